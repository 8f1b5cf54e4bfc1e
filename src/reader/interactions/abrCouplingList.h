#pragma once

#include <string>

#include "reader/interactions/abrCoupling.h"
#include "reader/interactions/abrRecordList.h"

namespace PelmorOrvia {

// The couplings of the parsed deck. *COUPLING sets the current coupling's name and
// properties, the *KINEMATIC or *DISTRIBUTING line that follows adds its ranges and "Type",
// and its end stores the coupling (AddCurrent); the next coupling starts with the same name
// but no properties and no ranges. A *COUPLING that no such line follows is never stored: its
// name and properties become part of the next one. At (n) out of range gives an empty
// coupling with valid 0.
class abrCouplingList : public abrRecordList<abrCoupling> {
  public:
    abrCouplingList();

    void AddInt(const std::string& name, int value) { current_.AddInt(name, value); }
    void AddReal(const std::string& name, double value) { current_.AddReal(name, value); }
    void AddText(const std::string& name, const std::string& text) { current_.AddText(name, text); }
    void AddDofRange(int first, int last) { current_.AddDofRange(first, last); }
    void AddCurrent() { StoreCurrent(current_.NextBlock()); }
    // The current coupling's ranges and properties go unstored (its name stays).
    void DropCurrent() { current_ = current_.NextBlock(); }

  private:
    static abrCoupling OutOfRange();
};

}  // namespace PelmorOrvia
