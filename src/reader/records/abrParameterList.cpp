/*
 * Keeps a record's parameters in a vector and finds them by scanning it from the front. Add stores
 * a value in its normal form, text ended and upper-cased where the id's kind is text, and keeps
 * the trace slot beside it. Get and Set share Locate, so they address the same entry and return
 * the same number. Reads later use the stored slot to mark the deck value as read in whatever
 * trace is then active.
 */
#include "reader/records/abrParameterList.h"

#include <cstring>

#include "reader/base/DeckText.h"
#include "reader/records/ParameterTrace.h"
#include "reader/records/abrParameterId.h"

namespace PelmorOrvia {
namespace {

// What Get copies: every number, and the text only when the stored one is not empty.
void CopyOut(const abrParameterValue& stored, abrParameterValue& out) {
    out.intValue = stored.intValue;
    out.floatValue = stored.floatValue;
    out.doubleValue = stored.doubleValue;
    if (stored.text[0] != '\0') {
        out.SetText(stored.text);
    }
}

// Whether a repeated parameter gives the value kept: by its kind where the id has one, else every
// member alike (a name given twice, or a count such as FREQUENCY given again with the same number).
bool SameValue(int id, const abrParameterValue& kept, const abrParameterValue& given) {
    if (abrParameterValueKind(id) != PARAM_KIND_NONE) {
        return abrParameterValuesEqual(id, kept, given);
    }
    // abrParameterValuesEqual calls any two values of an id without a kind equal, so it could not
    // tell an intValue of 1 from a 2 here; the members are compared directly instead.
    return kept.intValue == given.intValue && kept.floatValue == given.floatValue &&
           kept.doubleValue == given.doubleValue && kept.TextLength() == given.TextLength() &&
           std::memcmp(kept.text, given.text, kept.TextLength()) == 0;
}

}  // namespace

// The slot is opened before the duplicate check, because a refused value needs a mark as well as a
// stored one. Without an active trace the slot is -1.
int abrParameterList::Add(int id, const abrParameterValue& value) {
    ParameterTrace* const trace = ParameterTrace::Active();
    const int slot = trace != nullptr ? trace->OpenSlot() : -1;
    if (!allowRepeats_) {
        for (const abrParameter& entry : entries_) {
            if (entry.id == id) {
                // A repeat that gives the value kept loses nothing.
                if (trace != nullptr && entry.slot != slot) {
                    // The kept text was upper-cased when it was stored, so the repeat is
                    // upper-cased too, on a copy. After a first text of "a", a second "A" is
                    // marked kRead and a "b" kRepeated; the call returns -1 either way.
                    abrParameterValue given = value;
                    if (abrParameterValueKind(id) == PARAM_KIND_TEXT) {
                        UpperCaseAscii(given.text, given.TextLength());
                    }
                    trace->SetMark(slot, SameValue(id, entry.value, given)
                                             ? ParameterTrace::kRead
                                             : ParameterTrace::kRepeated);
                }
                return -1;
            }
        }
    }
    if (trace != nullptr) {
        trace->SetMark(slot, ParameterTrace::kStored);
    }
    abrParameter entry;
    entry.id = id;
    entry.slot = slot;
    entry.value = value;
    // The terminator is forced before anything measures the text: CopyOut later hands it to
    // SetText, which runs strlen on it.
    entry.value.text[abrParameterValue::kTextCapacity - 1] = '\0';
    if (abrParameterValueKind(id) == PARAM_KIND_TEXT) {
        UpperCaseAscii(entry.value.text, entry.value.TextLength());
    }
    entries_.push_back(entry);
    return 1;
}

// With repeats, result is the count of entries with the id, whether or not the wanted one exists.
// For ids 5, 7, 5, occurrence 2 returns position 2 with result 2, while occurrence 3 returns -1,
// also with result 2.
int abrParameterList::Locate(int id, int occurrence, int& result) const {
    if (!allowRepeats_ && occurrence > 1) {
        result = -1;
        return -1;
    }
    int found = -1;
    int count = 0;
    for (int i = 0; i < Count(); ++i) {
        if (entries_[static_cast<std::size_t>(i)].id != id) {
            continue;
        }
        ++count;
        // The first match ends the scan, so if AppendAll has brought in a second entry of the id,
        // the earlier one is used and result is still 1.
        if (!allowRepeats_) {
            result = 1;
            return i;
        }
        if (count == occurrence) {
            found = i;
        }
    }
    result = count;
    return found;
}

int abrParameterList::Get(int id, abrParameterValue& out, int occurrence) const {
    out.text[0] = '\0';
    int result = 0;
    const int index = Locate(id, occurrence, result);
    if (index >= 0) {
        const abrParameter& entry = entries_[static_cast<std::size_t>(index)];
        ParameterTrace::MarkRead(entry.slot);
        CopyOut(entry.value, out);
    }
    return result;
}

int abrParameterList::Set(int id, const abrParameterValue& value, int occurrence) {
    int result = 0;
    const int index = Locate(id, occurrence, result);
    if (index >= 0) {
        abrParameterValue& stored = entries_[static_cast<std::size_t>(index)].value;
        // The entry's id and slot stay, so a later Get still marks the deck value that Add
        // recorded.
        stored = value;
        stored.text[abrParameterValue::kTextCapacity - 1] = '\0';
    }
    return result;
}

void abrParameterList::MarkAllLeftOut() const {
    if (ParameterTrace* trace = ParameterTrace::Active()) {
        for (const abrParameter& entry : entries_) {
            trace->SetMark(entry.slot, ParameterTrace::kLeftOut);
        }
    }
}

// The entry is marked read even when the comparison fails, since the probe has looked at it. For
// an id without a kind, this only tests whether the id is present.
bool abrParameterList::Matches(int id, const abrParameterValue& value) const {
    for (const abrParameter& entry : entries_) {
        if (entry.id == id) {
            ParameterTrace::MarkRead(entry.slot);
            return abrParameterValuesEqual(id, entry.value, value);
        }
    }
    return false;
}

void abrParameterList::AppendAll(const abrParameterList& other) {
    if (&other == this) {
        // Inserting a vector's own range into itself is not allowed, as growth invalidates the
        // source iterators. The copy avoids this: three entries become six.
        const std::vector<abrParameter> copy = entries_;
        entries_.insert(entries_.end(), copy.begin(), copy.end());
        return;
    }
    entries_.insert(entries_.end(), other.entries_.begin(), other.entries_.end());
}

void abrParameterList::Assign(const abrParameterList& other) {
    if (&other != this) {
        *this = other;
    }
}

}  // namespace PelmorOrvia
