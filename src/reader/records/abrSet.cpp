/*
 * Holds distinct ids in one vector: a sorted front part of sortedCount_ elements and an unsorted
 * tail of late arrivals. Insert extends either part, and Normalize folds the tail in and counts
 * the repeats it drops. Readers go through Ids, which normalizes first, so even a const call may
 * rewrite the vector; threads sharing a set need their own locking while a tail is pending. The
 * set's name is kept as an entry of the parameter list.
 */
#include "reader/records/abrSet.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <utility>

#include "reader/records/abrParameterId.h"

namespace PelmorOrvia {
namespace {

// A pending tail shorter than this waits for a read whatever the sorted part holds.
constexpr std::size_t kPendingFloor = 4096;

}  // namespace

// other.Ids() sorts the source before it is copied, so the whole copy counts as sorted.
// sortedCount_ reads ids_, which works because ids_ is declared before it.
abrSet::abrSet(const abrSet& other)
    : parameters_(other.parameters_),
      ids_(other.Ids()),
      sortedCount_(ids_.size()),
      definedByKeyword_(other.definedByKeyword_),
      line_(other.line_) {}

// A pending tail moves over unsorted, so the source's sortedCount_ goes with it. The source's
// count must then return to 0 along with its ids, or the size minus sortedCount_ would wrap
// around.
abrSet::abrSet(abrSet&& other) noexcept
    : parameters_(std::move(other.parameters_)),
      ids_(std::move(other.ids_)),
      sortedCount_(other.sortedCount_),
      definedByKeyword_(other.definedByKeyword_),
      line_(other.line_) {
    other.ids_.clear();
    other.sortedCount_ = 0;
}

abrSet& abrSet::operator=(const abrSet& other) {
    if (&other != this) {
        Clear();
        parameters_ = other.parameters_;
        ids_ = other.Ids();
        sortedCount_ = ids_.size();
        definedByKeyword_ = other.definedByKeyword_;
        line_ = other.line_;
    }
    return *this;
}

abrSet& abrSet::operator=(abrSet&& other) noexcept {
    if (&other != this) {
        Clear();
        parameters_ = std::move(other.parameters_);
        ids_ = std::move(other.ids_);
        sortedCount_ = other.sortedCount_;
        definedByKeyword_ = other.definedByKeyword_;
        line_ = other.line_;
        other.ids_.clear();
        other.sortedCount_ = 0;
    }
    return *this;
}

int abrSet::NameParameter() const {
    return PARAM_NSET;
}

int abrSet::SetName(const char* name) {
    // strnlen stops at kNameCapacity, so a longer name is cut there. Those 256 characters fit in a
    // parameter text, which takes 263.
    const std::string text = name != nullptr ? std::string(name, strnlen(name, kNameCapacity)) : "";
    return parameters_.Add(NameParameter(), abrParameterValue::OfText(text.c_str()));
}

std::string abrSet::GetName() const {
    abrParameterValue value;
    parameters_.Get(NameParameter(), value);
    return std::string(value.text, value.TextLength());
}

int abrSet::GenerateValue() const {
    abrParameterValue value;
    return parameters_.Get(PARAM_GENERATE, value) == 1 ? value.intValue : 0;
}

void abrSet::Clear() {
    parameters_.Clear();
    ids_.clear();
    sortedCount_ = 0;
    referencedNames_.clear();
    line_ = 0;
    repeats_ = 0;
    firstRepeat_ = 0;
}

void abrSet::Insert(int id) {
    // The shortcut holds only while no tail is pending, since otherwise the last element need not
    // be the largest. After 5, 9, 7, the 7 waits in the tail, and a following 12 joins it there;
    // the next read gives 5, 7, 9, 12.
    if (sortedCount_ == ids_.size()) {
        if (ids_.empty() || id > ids_.back()) {
            ids_.push_back(id);
            ++sortedCount_;
            return;
        }
        if (id == ids_.back()) {
            NoteRepeat(id);
            return;
        }
    }
    ids_.push_back(id);
    // Letting the tail grow as long as the sorted part keeps merges rare on large sets: with 10000
    // sorted ids, the 10001st pending one triggers the merge.
    if (ids_.size() - sortedCount_ > std::max(kPendingFloor, sortedCount_)) {
        Normalize();
    }
}

void abrSet::InsertRange(int first, int last, int step) {
    if (step <= 0) {
        return;
    }
    for (std::int64_t id = first; id <= last; id += step) {
        Insert(static_cast<int>(id));
    }
}

void abrSet::Normalize() const {
    if (sortedCount_ == ids_.size()) {
        return;
    }
    const auto middle = ids_.begin() + static_cast<std::ptrdiff_t>(sortedCount_);
    std::sort(middle, ids_.end());
    // inplace_merge needs both halves sorted: the front is so by the rule for sortedCount_, the
    // tail by the sort just done.
    std::inplace_merge(ids_.begin(), middle, ids_.end());
    // The predicate runs once for each neighbouring pair, so it counts one repeat per dropped
    // copy: 4, 4, 4 keeps one 4 and notes two.
    const auto end = std::unique(ids_.begin(), ids_.end(), [this](int a, int b) {
        if (a == b) {
            NoteRepeat(a);
        }
        return a == b;
    });
    ids_.erase(end, ids_.end());
    sortedCount_ = ids_.size();
}

void abrSet::NoteRepeat(int id) const {
    // The first repeat replaces the initial 0, which would otherwise win the minimum over positive
    // ids. Repeats of 9 and then 4 give 4.
    firstRepeat_ = repeats_ == 0 ? id : std::min(firstRepeat_, id);
    ++repeats_;
}

std::size_t abrSet::Repeats() const {
    // Repeats in the tail are not counted until it is merged.
    Normalize();
    return repeats_;
}

int abrSet::FirstRepeat() const {
    Normalize();
    return firstRepeat_;
}

const std::vector<int>& abrSet::Ids() const {
    Normalize();
    return ids_;
}

void abrSet::MergeIds(const abrSet& other) {
    if (&other == this) {
        return;
    }
    const std::vector<int>& theirs = other.Ids();
    const std::vector<int>& ours = Ids();
    if (theirs.empty()) {
        return;
    }
    // When their ids all lie above ours, as with 1, 2, 3 and 5, 6, appending keeps the order and
    // no merge is needed.
    if (ours.empty() || theirs.front() > ours.back()) {
        ids_.insert(ids_.end(), theirs.begin(), theirs.end());
    } else {
        std::vector<int> merged;
        merged.reserve(ours.size() + theirs.size());
        // ours refers to ids_ itself, so the union is built in a separate vector and swapped in
        // afterwards. Shared ids are dropped here without NoteRepeat.
        std::set_union(ours.begin(), ours.end(), theirs.begin(), theirs.end(),
                       std::back_inserter(merged));
        ids_.swap(merged);
    }
    sortedCount_ = ids_.size();
}

void abrSet::RemoveIds(const std::vector<int>& ascending) {
    const std::vector<int>& ours = Ids();
    // Ranges that do not overlap, such as 10 to 20 and 30 to 40, have nothing to remove; the empty
    // checks come first because front and back need an element.
    if (ours.empty() || ascending.empty() || ascending.front() > ours.back() ||
        ascending.back() < ours.front()) {
        return;
    }
    const auto removed = [&ascending](int id) {
        return std::binary_search(ascending.begin(), ascending.end(), id);
    };
    // remove_if keeps the order of the ids that stay, so the result is still sorted and distinct.
    ids_.erase(std::remove_if(ids_.begin(), ids_.end(), removed), ids_.end());
    sortedCount_ = ids_.size();
}

bool abrSet::Contains(int id) const {
    const std::vector<int>& ids = Ids();
    return std::binary_search(ids.begin(), ids.end(), id);
}

void abrSet::GetIds(std::vector<int>& out) const {
    const std::vector<int>& ids = Ids();
    out.insert(out.end(), ids.begin(), ids.end());
}

}  // namespace PelmorOrvia
