#pragma once

#include <algorithm>
#include <climits>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "pelmor_api/base/ImportOffsets.h"

namespace Tarvik {
namespace Caeapi {
class ITargetSet;
}  // namespace Caeapi
}  // namespace Tarvik

namespace PelmorOrvia {

// The items of a target set: distinct (id, number) pairs in ascending order, one after the other
// in memory, so a set of a large element set costs eight bytes an item and one allocation. Read
// as a std::set is read (begin, end, size, count, lower_bound); emplace and insert keep the
// order (each moves the items after it: for a few items, not for building a large set).
class TargetItems {
  public:
    using value_type = std::pair<int, int>;
    using const_iterator = std::vector<value_type>::const_iterator;
    using iterator = const_iterator;

    TargetItems() = default;
    TargetItems(std::initializer_list<value_type> items) : items_(items) { Normalize(); }
    // Any order, repeats allowed.
    template <class It>
    TargetItems(It first, It last) : items_(first, last) {
        Normalize();
    }
    explicit TargetItems(std::vector<value_type> items) : items_(std::move(items)) { Normalize(); }

    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }
    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    const_iterator lower_bound(const value_type& item) const {
        return std::lower_bound(items_.begin(), items_.end(), item);
    }
    std::size_t count(const value_type& item) const {
        const const_iterator at = lower_bound(item);
        return at != items_.end() && *at == item ? 1 : 0;
    }
    std::pair<const_iterator, bool> insert(const value_type& item) {
        const auto at = std::lower_bound(items_.begin(), items_.end(), item);
        if (at != items_.end() && *at == item) {
            return {at, false};
        }
        return {items_.insert(at, item), true};
    }
    std::pair<const_iterator, bool> emplace(int id, int number) { return insert({id, number}); }
    void clear() { items_.clear(); }
    bool operator==(const TargetItems& other) const { return items_ == other.items_; }
    bool operator!=(const TargetItems& other) const { return items_ != other.items_; }

  private:
    void Normalize() {
        if (!std::is_sorted(items_.begin(), items_.end())) {
            std::sort(items_.begin(), items_.end());
        }
        items_.erase(std::unique(items_.begin(), items_.end()), items_.end());
    }

    std::vector<value_type> items_;
};

// Where an LBC or a region applies: a view of a host target set, read lazily, or a local set of
// (id, number) items the module made. The number is -1 for nodes and elements and the face or
// edge number for element faces and edges.
//
// Kinds: 0 none, 1 nodes, 2 elements, 3 element faces, 4 element edges, 5-9 further host entity
// kinds (no items), 10 the whole part.
class TargetSet {
  public:
    using Item = std::pair<int, int>;
    using Items = TargetItems;

    enum Kind {
        kNone = 0,
        kNodes = 1,
        kElements = 2,
        kElementFaces = 3,
        kElementEdges = 4,
        kPart = 10,
    };

    // Marks the absence of an item.
    static constexpr Item kNoItem = {-1, -1};

    // Empty, not defined, kind 0.
    TargetSet() = default;
    // A view of the host set; defined when the handle is not empty.
    explicit TargetSet(std::shared_ptr<Tarvik::Caeapi::ITargetSet> hostSet);
    // Defined local sets; repeated items are dropped.
    TargetSet(int kind, const std::vector<Item>& items);
    TargetSet(int kind, const std::vector<int>& ids);
    // Copies keep their cursor on the same item; a move takes the items over (a set of a large
    // element set is moved into place, never copied).
    TargetSet(const TargetSet&) = default;
    TargetSet& operator=(const TargetSet&) = default;
    TargetSet(TargetSet&&) = default;
    TargetSet& operator=(TargetSet&&) = default;
    ~TargetSet() = default;

    // 0 when not defined; the host kind mapped to the module's kinds; else the local kind.
    int GetKind() const;
    static std::string KindName(int kind);

    // The item count for the kind: from the host for a host set, 1 for the part, 0 for kinds
    // without items.
    int NumItems() const;
    int NumNodes() const;
    int NumElements() const;
    int NumEntities() const;

    // The items. A host set reads its labels on the first call that finds the items empty and
    // the host count above 0, and serves them from then on.
    const Items& GetNodes() const;
    const Items& GetElements() const;
    const Items& GetElementFaces() const;
    // The element ids of GetElements, ascending.
    void GetElementIds(std::vector<int>& ids) const;

    // The cursor walks the items in order.
    void Rewind();
    bool Done() const;
    // The id at the cursor, then the cursor moves on; -1 past the end.
    int NextId();
    // The item at the cursor, then the cursor moves on; kNoItem past the end.
    Item NextPair();

    // Set operations on local sets; a set over a host set throws.
    //
    // The smallest item of both sets when their kinds are equal, else kNoItem.
    Item FirstCommon(const TargetSet& other) const;
    // Whether this set holds the one item of other (whatever its kind), else whether FirstCommon
    // finds an item.
    bool Intersects(const TargetSet& other) const;
    // Moves the items both sets hold into a new set of the same kind and rewinds both sets. Sets
    // of different kinds give an empty set and stay as they were.
    TargetSet ExtractCommon(TargetSet& other);
    // Whether both sets are defined alike, of one kind, with the same items.
    bool SameItems(const TargetSet& other) const;
    // A hash that sets SameItems finds alike share: whether defined, the kind and every item's
    // ids (a host set by its kind alone).
    std::size_t ItemsHash() const;
    // Adds the items of other, whatever its kind; answers how many were new.
    int Merge(const TargetSet& other);

    // Fills the host set from the items, ids increased by the offsets of their kind. False, with
    // nothing sent, when this set is not defined or the host set is empty. An id that its offset
    // takes outside the int range throws Pelmor::Invariant before anything is sent.
    bool SendToORVIA(const std::shared_ptr<Tarvik::Caeapi::ITargetSet>& hostSet,
                     const ImportOffsets& offsets) const;

  private:
    void CheckLocal() const;
    // Reads the host labels of a kind when the items are still empty.
    void LoadFromHost(int hostKind) const;

    bool defined = false;
    std::shared_ptr<Tarvik::Caeapi::ITargetSet> host;
    int kind = kNone;
    // Host labels are read into the items on demand.
    mutable Items items;
    // The cursor stands on the first item not below cursorKey, or past the end when cursorAtEnd
    // is set. Keeping a key rather than an iterator lets copies keep their position.
    Item cursorKey = {INT_MIN, INT_MIN};
    bool cursorAtEnd = false;
};

}  // namespace PelmorOrvia
