#pragma once

#include <utility>
#include <vector>

namespace PelmorOrvia {

// The shape of the parsed deck's interaction lists: one current record, which a keyword block
// fills, and the records stored when their blocks end, in deck order.
//
// At never fails: a position out of range gives the list's not-found record (type -1, valid 0
// or its like, as each list says). The references it hands out stay valid until the next
// record is stored; callers that keep a record copy it.
//
// Each list stores through StoreCurrent, giving the record the next block starts from (all
// that the list keeps of the current record between blocks); the current record itself is
// moved into the list, never copied.
template <class Record>
class abrRecordList {
  public:
    Record& Current() { return current_; }
    const Record& Current() const { return current_; }

    int Count() const { return static_cast<int>(stored_.size()); }
    const std::vector<Record>& Records() const { return stored_; }
    // The n-th stored record (1-based), or the not-found record.
    const Record& At(int n) const {
        return n >= 1 && n <= Count() ? stored_[static_cast<std::size_t>(n - 1)] : notFound_;
    }

    // Drops the stored records; the current record stays.
    void ClearStored() { stored_.clear(); }

  protected:
    explicit abrRecordList(Record notFound) : notFound_(std::move(notFound)) {}

    // Appends the current record; next becomes the current record.
    void StoreCurrent(Record next) {
        stored_.push_back(std::move(current_));
        current_ = std::move(next);
    }

    const Record& NotFound() const { return notFound_; }

    Record current_;
    std::vector<Record> stored_;

  private:
    Record notFound_;
};

}  // namespace PelmorOrvia
