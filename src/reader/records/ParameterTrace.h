#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace PelmorOrvia {

// Which keyword parameters of the deck the import read: one entry per parameter a keyword line
// gave, opened when the parser hands it to its action (Open, Close) and marked as the import
// goes on, so that at its end every value the deck gave that nothing read can be named at its
// keyword line (the way a compiler names a variable it never saw used).
//
// Marks:
//   kStored    a parameter list kept the value (abrParameterList::Add during the call: the
//              entry remembers the trace's slot, and so does every copy of the record)
//   kRead      a parameter list gave the value back (Get, Matches, ParameterText), or the
//              action read it itself while the line was parsed (a call that stored nothing)
//   kRepeated  the list held the id already, with another value: the first one is kept
//   kUnheard   no action of the keyword takes the parameter
//   kLeftOut   its block was left out whole, named at its keyword line: the parameter goes
//              with it, and is not named again by itself
// A parameter stored and never read, repeated, or unheard is unread (Unread).
//
// The lists reach the trace of the import being run through Active: an import activates its
// own trace for its life (Activation). Outside an import there is none, and the lists keep no
// marks. Marking costs a bounds check and one OR on the value's read; the trace holds a dozen
// bytes and the keyword's name per keyword parameter of the deck, nothing per data line.
class ParameterTrace {
  public:
    enum Mark : std::uint8_t {
        kStored = 1,
        kRead = 2,
        kRepeated = 4,
        kUnheard = 8,
        kLeftOut = 16,
    };
    struct Entry {
        int line = 0;         // the deck line of the keyword (DeckLineMap numbering)
        std::string keyword;  // the keyword as the deck names it
        int id = 0;           // the parameter's id (abrParameterId)
        std::uint8_t marks = 0;
    };

    // The trace of the import being run; null when none is.
    static ParameterTrace* Active() { return active_; }
    // Makes a trace the active one for its life, and the earlier one active again after it.
    class Activation {
      public:
        explicit Activation(ParameterTrace& trace) : previous_(active_) { active_ = &trace; }
        ~Activation() { active_ = previous_; }
        Activation(const Activation&) = delete;
        Activation& operator=(const Activation&) = delete;

      private:
        ParameterTrace* previous_;
    };

    // A parameter call of the parser begins and ends; the lists' Add between them take its slot.
    // Close(heard): heard is false when no action of the keyword takes the parameter. A call
    // that stored nothing and was heard was read by its action.
    void Open(int line, std::string keyword, int id);
    void Close(bool heard);
    // The slot of the open call, or -1.
    int OpenSlot() const { return open_; }

    void SetMark(int slot, Mark mark) {
        if (slot >= 0 && static_cast<std::size_t>(slot) < entries_.size()) {
            entries_[static_cast<std::size_t>(slot)].marks |= mark;
        }
    }
    // Marks the slot of the active trace read (nothing without one).
    static void MarkRead(int slot) {
        if (slot >= 0 && active_ != nullptr) {
            active_->SetMark(slot, kRead);
        }
    }

    // Marks every parameter of the keyword line at line as left out with its block.
    void MarkLeftOut(int line) {
        for (Entry& entry : entries_) {
            if (entry.line == line) {
                entry.marks |= kLeftOut;
            }
        }
    }

    // Marks the open call's value read: for an action that uses the value itself as well as
    // storing it (nothing without an active trace).
    static void MarkOpenRead() {
        if (active_ != nullptr) {
            active_->SetMark(active_->open_, kRead);
        }
    }

    static bool Unread(const Entry& entry) {
        return (entry.marks & (kRepeated | kUnheard)) != 0 ||
               (entry.marks & (kStored | kRead)) == kStored;
    }
    const std::vector<Entry>& Entries() const { return entries_; }
    void Clear() {
        entries_.clear();
        open_ = -1;
    }

  private:
    static ParameterTrace* active_;
    std::vector<Entry> entries_;
    int open_ = -1;
};

// The deck name of a keyword parameter's id ("NSET", "TYPE"); "?" for an id no deck name has.
const char* abrParameterName(int id);

}  // namespace PelmorOrvia
