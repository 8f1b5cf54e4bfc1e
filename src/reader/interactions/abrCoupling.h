#pragma once

#include <string>
#include <vector>

#include "reader/interactions/PropertyLookup.h"
#include "reader/interactions/abrCouplingDofRange.h"
#include "reader/interactions/abrCouplingProperty.h"

namespace PelmorOrvia {

// One coupling constraint: a *COUPLING block with its *KINEMATIC or *DISTRIBUTING line, or one
// *KINEMATIC COUPLING block. Its name is the CONSTRAINT NAME; its properties are kept in the
// order given; each *KINEMATIC or *DISTRIBUTING data line adds a degree-of-freedom range.
//
// Look-ups take the first property of exactly that name whatever value it holds:
// PROPERTY_FOUND with the value copied to out, PROPERTY_NONE_STORED or PROPERTY_NOT_FOUND.
//
// Valid is 1 in every record but the out-of-range result of abrCouplingList::At.
class abrCoupling {
  public:
    const std::string& Name() const { return name_; }
    void SetName(const std::string& name) { name_ = name; }
    // The parsed deck's line of the *COUPLING keyword; 0 when not known.
    int Line() const { return line_; }
    void SetLine(int line) { line_ = line; }

    void AddInt(const std::string& name, int value);
    void AddReal(const std::string& name, double value);
    void AddText(const std::string& name, const std::string& text);
    const abrCouplingProperty& CurrentProperty() const { return currentProperty_; }
    const std::vector<abrCouplingProperty>& Properties() const { return properties_; }
    PropertyLookup GetInt(const std::string& name, int& out) const;
    PropertyLookup GetReal(const std::string& name, double& out) const;
    PropertyLookup GetText(const std::string& name, std::string& out) const;

    void AddDofRange(int first, int last);
    const abrCouplingDofRange& CurrentDofRange() const { return currentDofRange_; }
    const std::vector<abrCouplingDofRange>& DofRanges() const { return dofRanges_; }

    int Valid() const { return valid_; }
    void SetValid(int valid) { valid_ = valid; }

    // The record the next block starts from: everything stays but the properties and the
    // degree-of-freedom ranges.
    abrCoupling NextBlock() const;

  private:
    void AddProperty(abrCouplingProperty property);

    std::string name_;
    abrCouplingProperty currentProperty_;
    std::vector<abrCouplingProperty> properties_;
    abrCouplingDofRange currentDofRange_;
    std::vector<abrCouplingDofRange> dofRanges_;
    int line_ = 0;
    int valid_ = 1;
};

}  // namespace PelmorOrvia
