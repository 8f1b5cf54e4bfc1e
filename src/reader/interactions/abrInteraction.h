#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "reader/interactions/PropertyLookup.h"
#include "reader/interactions/abrInteractionProperty.h"

namespace PelmorOrvia {

// One *CONTACT PAIR block, or one surface interaction (*SURFACE INTERACTION with the *FRICTION
// and *SURFACE BEHAVIOR lines that follow it).
//
// The name is a surface interaction's NAME, or the interaction a contact pair uses. A contact
// pair's data lines give its surface pairs: entry i of the first and of the second surfaces
// come from the same line. Properties are kept in the order given; the Add operations set the
// current property and append it.
//
// Look-ups take the first property of exactly that name: PROPERTY_FOUND with the value copied
// to out, PROPERTY_NONE_STORED, PROPERTY_OTHER_KIND (out untouched) or PROPERTY_NOT_FOUND.
//
// Valid is 1 in every record but the not-found result of abrInteractionList::FindInteraction.
class abrInteraction {
  public:
    static constexpr char kInvalidName[] = "InValid";

    const std::string& Name() const { return name_; }
    void SetName(const std::string& name) { name_ = name; }

    void AddSurfacePair(const std::string& first, const std::string& second);
    const std::vector<std::string>& FirstSurfaces() const { return firstSurfaces_; }
    const std::vector<std::string>& SecondSurfaces() const { return secondSurfaces_; }

    void AddInt(const std::string& name, int value);
    void AddReal(const std::string& name, double value);
    void AddText(const std::string& name, const std::string& value);
    void AppendProperties(const std::vector<abrInteractionProperty>& properties);
    const abrInteractionProperty& CurrentProperty() const { return currentProperty_; }
    const std::vector<abrInteractionProperty>& Properties() const { return properties_; }

    PropertyLookup GetInt(const std::string& name, int& out) const;
    PropertyLookup GetReal(const std::string& name, double& out) const;
    PropertyLookup GetText(const std::string& name, std::string& out) const;

    // The deck line of the block's keyword (of the expanded deck; 0 when not known).
    int Line() const { return line_; }
    void SetLine(int line) { line_ = line; }

    std::uint8_t Valid() const { return valid_; }
    void SetValid(std::uint8_t valid) { valid_ = valid; }

    // The record the next block starts from: the name and the current property stay; the
    // surfaces and the properties are empty.
    abrInteraction NextBlock() const;

  private:
    void AddProperty(abrInteractionProperty property);
    // The first property of that name, when it holds a value of that kind, copied to out.
    template <class Value>
    PropertyLookup Get(const std::string& name, std::int32_t kind,
                       Value abrInteractionProperty::*member, Value& out) const;

    std::string name_;
    std::vector<std::string> firstSurfaces_;
    std::vector<std::string> secondSurfaces_;
    abrInteractionProperty currentProperty_;
    std::vector<abrInteractionProperty> properties_;
    std::uint8_t valid_ = 1;
    std::int32_t line_ = 0;
};

}  // namespace PelmorOrvia
