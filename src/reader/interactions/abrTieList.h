#pragma once

#include <string>

#include "reader/interactions/abrRecordList.h"
#include "reader/interactions/abrTie.h"

namespace PelmorOrvia {

// The ties of the parsed deck. The *TIE parameters set the current tie's name and properties,
// its data line the two surfaces; AddCurrent stores the tie, and the next *TIE starts with
// the same surfaces but no name and no properties (a tie without NAME stays unnamed rather
// than taking the previous tie's name). At (n) out of range gives an empty tie with
// valid 0.
class abrTieList : public abrRecordList<abrTie> {
  public:
    abrTieList();

    void AddReal(const std::string& name, double value) { current_.AddReal(name, value); }
    void AddText(const std::string& name, const std::string& text) { current_.AddText(name, text); }
    void AddCurrent() { StoreCurrent(current_.NextBlock()); }
    // The current tie is not stored: the next *TIE starts as after AddCurrent.
    void DropCurrent() { current_ = current_.NextBlock(); }

  private:
    static abrTie OutOfRange();
};

}  // namespace PelmorOrvia
