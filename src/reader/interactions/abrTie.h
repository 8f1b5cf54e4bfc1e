#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "reader/interactions/PropertyLookup.h"
#include "reader/interactions/abrTieProperty.h"

namespace PelmorOrvia {

// One *TIE block: its NAME, its properties in the order given, and the surfaces of its data
// line (the slave is the line's first field, the master its second).
//
// Look-ups take the first property of exactly that name whatever value it holds:
// PROPERTY_FOUND with the value copied to out, PROPERTY_NONE_STORED or PROPERTY_NOT_FOUND.
// Properties are stored as copies, so a name of more than 40 characters is stored empty and
// never found (abrTieProperty).
//
// Valid is 1 in every record but the out-of-range result of abrTieList::At.
class abrTie {
  public:
    const std::string& Name() const { return name_; }
    void SetName(const std::string& name) { name_ = name; }
    const std::string& Master() const { return master_; }
    void SetMaster(const std::string& name) { master_ = name; }
    const std::string& Slave() const { return slave_; }
    void SetSlave(const std::string& name) { slave_ = name; }
    // The parsed deck's line of the block's keyword; 0 when not known.
    int Line() const { return line_; }
    void SetLine(int line) { line_ = line; }

    void AddReal(const std::string& name, double value);
    void AddText(const std::string& name, const std::string& text);
    const abrTieProperty& CurrentProperty() const { return currentProperty_; }
    const std::vector<abrTieProperty>& Properties() const { return properties_; }
    PropertyLookup GetReal(const std::string& name, double& out) const;
    PropertyLookup GetText(const std::string& name, std::string& out) const;

    std::uint8_t Valid() const { return valid_; }
    void SetValid(std::uint8_t valid) { valid_ = valid; }

    // The record the next block starts from: the surfaces stay, the name and the properties
    // do not.
    abrTie NextBlock() const;

  private:
    std::string name_;
    abrTieProperty currentProperty_;
    std::vector<abrTieProperty> properties_;
    std::string master_;
    std::string slave_;
    int line_ = 0;
    std::uint8_t valid_ = 1;
};

}  // namespace PelmorOrvia
