#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

#include "caeapi/EADRecord.h"
#include "memhost/EntityRecord.h"

namespace Memhost {

// One element as its block holds it: its id, its node ids (the node slots it was given, without
// trailing empty ones) and its associated data, or null when it has none. The pointers stay valid
// until the next element is added to the block.
struct ElementView {
    int id = 0;
    const int* nodes = nullptr;
    int count = 0;
    const Tarvik::Caeapi::EADRecord* data = nullptr;

    const int* begin() const { return nodes; }
    const int* end() const { return nodes + count; }
    std::vector<int> NodeList() const { return std::vector<int>(nodes, nodes + count); }
};

// One entry of a thickness map.
struct ThicknessEntry {
    int element = 0;
    int node = 0;
    double thickness = 0.0;
};

// One entry of a material orientation map: an angle, or a coordinate system when csys is set.
struct OrientationEntry {
    int element = 0;
    double angle = 0.0;
    Key csys = 0;
};

// The beam section data of one element: fore and aft sections, orientation and end offsets.
struct BeamEntry {
    Key fore = 0;
    Key aft = 0;
    std::array<double, 3> orientation = {0.0, 0.0, 0.0};
    std::array<double, 3> secondOrientation = {0.0, 0.0, 0.0};
    std::array<double, 3> foreOffset = {0.0, 0.0, 0.0};
    std::array<double, 3> aftOffset = {0.0, 0.0, 0.0};
};

// The shape of one add call an element collector took: AddElements gives its count and width,
// a single add 1 and the record's capacity.
struct AddCall {
    bool bulk = false;
    int count = 0;
    int width = 0;

    bool operator==(const AddCall& other) const {
        return bulk == other.bulk && count == other.count && width == other.width;
    }
};

// The add calls a collector took, in order, a call repeated one after the other kept once with
// its number (a module that adds its elements one by one makes one entry, not one a element).
class AddCalls {
  public:
    void push_back(const AddCall& call) {
        if (!runs_.empty() && runs_.back().first == call) {
            ++runs_.back().second;
        } else {
            runs_.emplace_back(call, 1);
        }
    }
    // Each call with how many times it came in a row.
    const std::vector<std::pair<AddCall, std::size_t>>& Runs() const { return runs_; }

  private:
    std::vector<std::pair<AddCall, std::size_t>> runs_;
};

// The elements of an element collector with their per-element data. The elements sit in flat
// arrays: their ids and the node ids of all of them one after the other, with where each one's
// node ids end only once the block holds elements of different widths; associated data is kept
// as runs of elements that have the same (or none), each record once a run, so a block of a
// million beams with one orientation keeps one record, not a million. Ids that only ever grow are
// looked up by bisection; a hash index is built only once an id arrives out of order.
struct ElementBlock {
    // Every add call that reached the store, in order, for tests.
    AddCalls addCalls;
    std::map<std::pair<int, int>, std::vector<ThicknessEntry>> thicknessMaps;
    std::map<int, std::vector<OrientationEntry>> orientationMaps;
    std::map<int, BeamEntry> beams;
    bool tapered = false;
    // The beam data's connectivity answers.
    std::vector<int> multiplyConnectedNodes;
    std::vector<int> ringElements;

    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    std::size_t Size() const { return ids_.size(); }
    bool Empty() const { return ids_.empty(); }

    // The element at that position (below Size()).
    ElementView At(std::size_t position) const {
        const std::size_t first = ends_.empty()   ? position * uniformCount_
                                  : position == 0 ? 0
                                                  : ends_[position - 1];
        const std::size_t end = ends_.empty() ? first + uniformCount_ : ends_[position];
        ElementView view;
        view.id = ids_[position];
        view.nodes = nodes_.data() + first;
        view.count = static_cast<int>(end - first);
        view.data = DataAt(position);
        return view;
    }

    // Room for count more elements of up to width node ids each, taken before they are appended
    // so a block sent in one piece is sized once; later pieces grow the room at least twice over,
    // so repeated adds stay amortised.
    void Reserve(std::size_t count, std::size_t width) {
        Grow(ids_, count);
        if (!ends_.empty()) {
            Grow(ends_, count);
        }
        Grow(nodes_, count * width);
    }

    // Appends an element as given (the caller has checked its id); data is copied when not null.
    void Append(int id, const int* nodes, int count, const Tarvik::Caeapi::EADRecord* data) {
        if (!ids_.empty() && id <= ids_.back()) {
            ascending_ = false;
        }
        AppendData(data);
        const auto width = static_cast<std::size_t>(std::max(count, 0));
        if (ids_.empty()) {
            uniformCount_ = width;
        } else if (ends_.empty() && width != uniformCount_) {
            // The first element of another width: from now on each element's end is kept.
            ends_.reserve(std::max(ids_.capacity(), ids_.size() + 1));
            for (std::size_t i = 1; i <= ids_.size(); ++i) {
                ends_.push_back(i * uniformCount_);
            }
        }
        ids_.push_back(id);
        if (count > 0) {
            nodes_.insert(nodes_.end(), nodes, nodes + count);
        }
        if (!ends_.empty() || width != uniformCount_) {
            ends_.push_back(nodes_.size());
        }
    }

    // The position of the element of that id (the first one added), or kNone.
    std::size_t IndexOf(int id) const {
        if (ascending_) {
            // Ascending ids without a gap (the usual block): the position is the distance from
            // the first.
            if (!ids_.empty() && static_cast<long long>(ids_.back()) - ids_.front() + 1 ==
                                     static_cast<long long>(ids_.size())) {
                return id >= ids_.front() && id <= ids_.back()
                           ? static_cast<std::size_t>(id - ids_.front())
                           : kNone;
            }
            const auto it = std::lower_bound(ids_.begin(), ids_.end(), id);
            return it != ids_.end() && *it == id ? static_cast<std::size_t>(it - ids_.begin())
                                                 : kNone;
        }
        // Elements are only ever appended, so the index catches up with the new ones on each
        // lookup.
        for (; indexed_ < ids_.size(); ++indexed_) {
            index_.emplace(ids_[indexed_], indexed_);
        }
        const auto it = index_.find(id);
        return it == index_.end() ? kNone : it->second;
    }

    bool Holds(int id) const { return IndexOf(id) != kNone; }

  private:
    template <typename T>
    static void Grow(std::vector<T>& values, std::size_t count) {
        const std::size_t wanted = values.size() + count;
        if (wanted > values.capacity()) {
            values.reserve(values.empty() ? wanted : std::max(wanted, 2 * values.capacity()));
        }
    }

    static bool SameData(const Tarvik::Caeapi::EADRecord* a, const Tarvik::Caeapi::EADRecord* b) {
        // Every byte of the record is a named member (padding included), so bytes compare.
        return a == nullptr
                   ? b == nullptr
                   : b != nullptr && std::memcmp(a, b, sizeof(Tarvik::Caeapi::EADRecord)) == 0;
    }

    // The data of the element about to be appended at position Size().
    void AppendData(const Tarvik::Caeapi::EADRecord* data) {
        const Tarvik::Caeapi::EADRecord* last = data_.empty() || data_.back().second == kNone
                                                    ? nullptr
                                                    : &records_[data_.back().second];
        if (!data_.empty() && SameData(last, data)) {
            return;
        }
        if (data_.empty() && data == nullptr) {
            return;
        }
        if (data == nullptr) {
            data_.emplace_back(ids_.size(), kNone);
            return;
        }
        records_.push_back(*data);
        data_.emplace_back(ids_.size(), records_.size() - 1);
    }

    const Tarvik::Caeapi::EADRecord* DataAt(std::size_t position) const {
        const auto it = std::upper_bound(
            data_.begin(), data_.end(), position,
            [](std::size_t wanted, const std::pair<std::size_t, std::size_t>& run) {
                return wanted < run.first;
            });
        if (it == data_.begin() || (it - 1)->second == kNone) {
            return nullptr;
        }
        return &records_[(it - 1)->second];
    }

    std::vector<int> ids_;
    // Where each element's node ids end in nodes_; empty while every element has uniformCount_
    // node ids (the usual block), so that such a block keeps no per-element offsets.
    std::vector<std::size_t> ends_;
    std::size_t uniformCount_ = 0;
    std::vector<int> nodes_;
    // Runs of elements with the same associated data: the position each starts at and its
    // record in records_ (kNone: none); the elements before the first run have none.
    std::vector<std::pair<std::size_t, std::size_t>> data_;
    std::vector<Tarvik::Caeapi::EADRecord> records_;
    bool ascending_ = true;
    mutable std::unordered_map<int, std::size_t> index_;
    mutable std::size_t indexed_ = 0;
};

}  // namespace Memhost
