#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

namespace Memhost {

// The typed value interfaces a property value can answer to, one per interface.
enum class ValueKind {
    Bool,
    Integer,
    Double,
    ScalarField,
    VectorField,
    Field,
    String,
    MultiString,
    IntegerArray,
    DoubleArray,
    Vector,
    Point,
    Axis,
    Csys,
    Material,
    Physical,
    Ssmo,
    SsmoArray,
    Group,
    Region,
    Section,
    SectionOrientation,
    SectionOffset,
    RowColTable,
    DateTime,
    ExtMenu,
    DofSet,
    TargetSet,
    MaterialProp,
    GroupArray,
};

// A set of value kinds.
class ValueKinds {
  public:
    ValueKinds() = default;
    ValueKinds(std::initializer_list<ValueKind> kinds);

    bool Has(ValueKind kind) const { return (bits_ & Bit(kind)) != 0; }
    void Add(ValueKind kind) { bits_ |= Bit(kind); }
    bool Empty() const { return bits_ == 0; }
    std::uint64_t Bits() const { return bits_; }
    bool operator==(const ValueKinds& other) const { return bits_ == other.bits_; }

    // Parses one kind name of the schema files ("double", "scalar field" ...); throws
    // std::invalid_argument for an unknown name.
    static ValueKind Parse(const std::string& name);

  private:
    static std::uint64_t Bit(ValueKind kind) { return std::uint64_t{1} << static_cast<int>(kind); }

    std::uint64_t bits_ = 0;
};

}  // namespace Memhost
