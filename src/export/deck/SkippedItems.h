#pragma once

#include <string>
#include <vector>

namespace PelmorOrvia {

// The items one export could not write and left out of the deck: a load or constraint without a
// writer for its kind or without locations, a contact pair, a section, a set, a step's loads cut
// short by an error, and every part of the model the host refused to give while the model was
// read or the deck written (pelmor_api/base/ReadRefusals.h), as the kind "host answer":
//
//     "   ERROR: host answer "the steps of solution "Static Bending"" is not written: the host
//     refused it."
// Each is logged once, as an error line naming its kind and name:
//
//     "   ERROR: load "Uniform Pressure" is not written: it has no value."
//
// and counted. A deck otherwise whole then ends with kItemsSkipped, and the export reports
// "Abaqus deck written with N errors; see <diagnostics path>" and fails, so that a deck missing
// items never reads as written.
//
// The deck holds the list of its export (wabDeck::skipItem, wabDeck::skippedItems), like the
// keyword summary. The same kind and name given again (a load met in two steps) is one item.
struct SkippedItem {
    std::string kind;
    std::string name;
};

class SkippedItems {
  public:
    // Logs and counts the item; `reason` (translated) follows ": " in the log line when not
    // empty.
    void skip(const char* kind, const std::string& name, const char* reason = nullptr);
    const std::vector<SkippedItem>& items() const { return items_; }
    void clear() { items_.clear(); }

  private:
    std::vector<SkippedItem> items_;
};

}  // namespace PelmorOrvia
