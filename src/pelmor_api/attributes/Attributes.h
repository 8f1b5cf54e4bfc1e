#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "pelmor_api/attributes/Attribute.h"

namespace PelmorOrvia {

// The named, typed values of one entity, in insertion order. Names are compared byte for byte;
// every setter replaces an attribute of the same name, and lookups take the first attribute of a
// name.
//
// A setter on an existing name overwrites only the code and the fields it writes; every other
// field keeps what it held.
class Attributes {
  public:
    Attributes() = default;
    Attributes(const Attributes&) = default;
    Attributes& operator=(const Attributes&) = default;
    Attributes(Attributes&&) = default;
    Attributes& operator=(Attributes&&) = default;
    ~Attributes() = default;

    int Size() const { return static_cast<int>(attributes.size()); }
    void Add(const Attribute& attribute) { attributes.push_back(attribute); }
    void Clear() { attributes.clear(); }

    // Lookup by name. The getters do not check the code.
    int IndexOf(const std::string& name) const;
    bool Has(const std::string& name) const { return IndexOf(name) >= 0; }
    int GetType(const std::string& name) const;
    // The boolean as 0 or 1 for a boolean attribute, else the integer.
    int GetInteger(const std::string& name) const;
    bool GetBool(const std::string& name) const;
    double GetDouble(const std::string& name) const;
    Table* GetTable(const std::string& name) const;
    // Also fills values as TableAt does.
    Table* GetTable(const std::string& name, std::vector<double>& values) const;
    // The named component of the first vector field that has it.
    double GetVectorFieldComponent(const std::string& component) const;
    // The named sampled value of the first sampled table that has it; 1.0 when none has.
    double GetFieldComponent(const std::string& component) const;

    // Access by index, 0 to Size()-1.
    Attribute& operator[](int index);
    const Attribute& operator[](int index) const;
    int TypeAt(int index) const;
    int IntegerAt(int index) const;
    double DoubleAt(int index) const;
    // The chosen option's text for a menu choice (empty when the choice lies outside the
    // options), else the string.
    std::string StringAt(int index) const;
    const std::vector<double>& DoublesAt(int index) const;
    const std::vector<std::int32_t>& IntegerArrayAt(int index) const;
    Table* TableAt(int index) const;
    // Sets values to the sampled values when the attribute is sampled, else empties it.
    Table* TableAt(int index, std::vector<double>& values) const;
    const RowColTable& RowColTableAt(int index) const;

    // Setters: the name first. A setter takes its value by copy before the list may grow, so a
    // value read from this very list (list.SetDoubles("b", list.DoublesAt(0), 6)) is safe.
    void SetInteger(const std::string& name, int value);
    void SetBool(const std::string& name, bool value);
    void SetDouble(const std::string& name, double value);
    void SetString(const std::string& name, std::string value);
    void SetStringList(const std::string& name, std::vector<std::string> values);
    // Kind 0 gives a vector for three values, an axis for six and a double array otherwise;
    // kind 9 needs exactly three values and kind 10 exactly six (checked before anything
    // changes); any other kind is the code itself.
    void SetDoubles(const std::string& name, std::vector<double> values, int kind);
    // The first count values of the array, as SetDoubles.
    void SetDoubleArray(const std::string& name, int count, const double* values, int kind);
    void SetIntegerArray(const std::string& name, std::vector<std::int32_t> values);
    void SetSectionRef(const std::string& name, SectionRefValue value);
    void SetSectionOrientation(const std::string& name, SectionOrientationValue value);
    void SetSectionOffset(const std::string& name, SectionOffsetValue value);
    // Clears the sampled flag; the sampled values stay.
    void SetTable(const std::string& name, Table* table);
    void SetTableWithValues(const std::string& name, Table* table, std::vector<double> values);
    void SetRowColTable(const std::string& name, RowColTable table);
    // A new attribute takes label and flag; an existing one only the label.
    void SetCsys(const std::string& name, int label, bool flag);
    void SetMaterial(const std::string& name, int id, bool inherited);
    void SetRegionUid(const std::string& name, Uid uid);
    void SetSsmo(const std::string& name, int id);
    void SetGroup(const std::string& name, int id);
    void SetSsmoArray(const std::string& name, std::vector<std::int32_t> ids);
    // Group ids, one a position; an id the module knows no host group of is an empty position.
    void SetGroupArray(const std::string& name, std::vector<std::int32_t> ids);
    void SetPhysProp(const std::string& name, int id, bool flag);

    // Same size, and every attribute has an equal first namesake in other, in any order.
    bool Equals(const Attributes& other, ValueMatch match = ValueMatch::kWithinTolerance) const;
    // As Equals, but attributes of this list with an ignored name are not compared; they still
    // count in the size test.
    bool EqualsExcept(const Attributes& other, const std::vector<std::string>& ignored,
                      ValueMatch match = ValueMatch::kWithinTolerance) const;
    // Fewer attributes first, then position by position.
    bool Less(const Attributes& other) const;
    // A hash that lists Equals calls equal share (in any order, within any tolerance): the names,
    // codes and state flags, and the values that compare exactly (integers, references, flags,
    // texts and their lists); other values do not take part. For finding a list among many by
    // key, with Equals on the few of one hash.
    std::size_t Hash() const;
    // As Hash, for Equals with ValueMatch::kExact: the real numbers take part too, by their bits
    // (0 and -0 alike), so lists that differ only in a value hash apart.
    std::size_t ExactHash() const;

  private:
    // The first attribute of the name; a fresh attribute of that name is appended when there
    // is none. The code is set either way.
    Attribute& Slot(const std::string& name, int type, bool* created = nullptr);
    const Attribute& At(int index, const char* message) const;
    const Attribute& Named(const std::string& name, const char* message) const;

    std::vector<Attribute> attributes;
};

}  // namespace PelmorOrvia
