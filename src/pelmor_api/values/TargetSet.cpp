/*
 * Represents a group of nodes, elements, element faces or edges, or the whole part, backed either
 * by a host set or by a sorted local list of pairs. Both forms meet in one list: the getters fill
 * it from the host on demand, and the cursor, the set operations and the export then work on it.
 * Counts and the kind of a host-backed set come from the host without reading labels. The cursor
 * reads only the list, so a host-backed set has to be loaded by a getter before it is walked.
 * Comparing, intersecting and merging rely on the pairs being sorted and distinct, which the list
 * type keeps up.
 */
#include "pelmor_api/values/TargetSet.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <iterator>

#include "caeapi/ITargetSet.h"
#include "pelmor_api/base/HostAnswer.h"
#include "pelmor_api/base/ReadRefusals.h"
#include "pelmor_api/errors/Exception.h"
#include "pelmor_api/errors/Invariant.h"

namespace PelmorOrvia {

namespace {

using Tarvik::Caeapi::kTargetSetElementEdges;
using Tarvik::Caeapi::kTargetSetElementFaces;
using Tarvik::Caeapi::kTargetSetElements;
using Tarvik::Caeapi::kTargetSetNodes;
using Tarvik::Caeapi::kTargetSetPart;

// Host codes 3 to 7 move up by two, so 3 becomes 5 and 7 becomes 9, which leaves 3 and 4 free for
// element faces and element edges in the module's numbering. A code not listed here counts as no
// kind.
int MapHostKind(int hostKind) {
    switch (hostKind) {
        case kTargetSetNodes:
            return TargetSet::kNodes;
        case kTargetSetElements:
            return TargetSet::kElements;
        case kTargetSetElementFaces:
            return TargetSet::kElementFaces;
        case kTargetSetElementEdges:
            return TargetSet::kElementEdges;
        case kTargetSetPart:
            return TargetSet::kPart;
        case 3:
        case 4:
        case 5:
        case 6:
        case 7:
            return hostKind + 2;
        default:
            return TargetSet::kNone;
    }
}

// The host's add and assign calls report success as exactly 1; any other result becomes an
// exception that names what was being assigned.
void CheckAssigned(int result, const char* what) {
    if (result != 1) {
        throw Exception(
            (std::string("TargetSet::SendToORVIA: Error assigning ") + what + " to target set.")
                .c_str());
    }
}

}  // namespace

// The member defined is declared before host and so is initialized first: the null test reads
// hostSet before the move empties it.
TargetSet::TargetSet(std::shared_ptr<Tarvik::Caeapi::ITargetSet> hostSet)
    : defined(hostSet != nullptr), host(std::move(hostSet)) {}

TargetSet::TargetSet(int kind, const std::vector<Item>& pairs)
    : defined(true), kind(kind), items(pairs.begin(), pairs.end()) {}

// Ids without a number get -1, the same filler LoadFromHost uses for nodes and elements. The ids
// 7, 3, 7 end up as (3, -1), (7, -1).
TargetSet::TargetSet(int kind, const std::vector<int>& ids) : defined(true), kind(kind) {
    std::vector<Item> pairs;
    pairs.reserve(ids.size());
    for (int id : ids) {
        pairs.emplace_back(id, -1);
    }
    items = Items(std::move(pairs));
}

int TargetSet::GetKind() const {
    if (!defined) {
        return kNone;
    }
    if (host) {
        return MapHostKind(NotedHostCode(host->GetKind(), 0, Tarvik::Caeapi::kTargetSetElementEdges,
                                         "the kind of a target set"));
    }
    return kind;
}

std::string TargetSet::KindName(int kind) {
    switch (kind) {
        case kNodes:
            return "Nodes";
        case kElements:
            return "Elements";
        case kElementFaces:
            return "Element Faces";
        case kElementEdges:
            return "Element Edges";
        case kPart:
            return "Part";
        default:
            return "Unknown";
    }
}

// The part counts as one item although it keeps no pairs, so a local part set made without items
// gives 1 here and 0 from NumEntities.
int TargetSet::NumItems() const {
    switch (GetKind()) {
        case kNodes:
            return host ? HostCount::Unnoted(host->GetNumNodes(), kMostHostLabels).Value()
                        : static_cast<int>(items.size());
        case kElements:
            return host ? HostCount::Unnoted(host->GetNumElements(), kMostHostLabels).Value()
                        : static_cast<int>(items.size());
        case kElementFaces:
            return host ? HostCount::Unnoted(host->GetNumElementFaces(), kMostHostLabels).Value()
                        : static_cast<int>(items.size());
        case kElementEdges:
            return host ? HostCount::Unnoted(host->GetNumElementEdges(), kMostHostLabels).Value()
                        : static_cast<int>(items.size());
        case kPart:
            return 1;
        default:
            return 0;
    }
}

// A host set is asked for its nodes whatever its kind, while a local set of another kind answers
// 0. NumElements follows the same pattern.
int TargetSet::NumNodes() const {
    if (host) {
        return HostCount::Unnoted(host->GetNumNodes(), kMostHostLabels).Value();
    }
    return GetKind() == kNodes ? static_cast<int>(items.size()) : 0;
}

int TargetSet::NumElements() const {
    if (host) {
        return HostCount::Unnoted(host->GetNumElements(), kMostHostLabels).Value();
    }
    return GetKind() == kElements ? static_cast<int>(items.size()) : 0;
}

int TargetSet::NumEntities() const {
    return host ? HostCount::Unnoted(host->GetNumItems(), kMostHostLabels).Value()
                : static_cast<int>(items.size());
}

// Const because it only fills the mutable list. It returns at once for a local set or when items
// are already held, so the getters can call it every time. After an empty or refused read the list
// is still empty, and the next getter asks the host again.
void TargetSet::LoadFromHost(int hostKind) const {
    if (!host || !items.empty()) {
        return;
    }
    const bool nodes = hostKind == kTargetSetNodes;
    const char* what = nodes                            ? "the nodes of a target set"
                       : hostKind == kTargetSetElements ? "the elements of a target set"
                                                        : "the element faces of a target set";
    if (nodes || hostKind == kTargetSetElements) {
        const int count = NotedHostValueCount(nodes ? host->GetNumNodes() : host->GetNumElements(),
                                              what, kMostHostLabels);
        const std::vector<int> labels = ReadHostLabels(
            count,
            [&](int* out) {
                if (nodes) {
                    host->GetNodes(out);
                } else {
                    host->GetElements(out);
                }
            },
            what);
        std::vector<Item> pairs;
        pairs.reserve(labels.size());
        for (int label : labels) {
            pairs.emplace_back(label, -1);
        }
        items = Items(std::move(pairs));
    } else {
        const int count = NotedHostValueCount(host->GetNumElementFaces(), what, kMostHostLabels);
        if (count == 0) {
            return;
        }
        // Each slot starts with a marker value, so a face number the host did not write can be
        // recognized after the call.
        std::vector<int> faces(static_cast<std::size_t>(count), kUnfilledLabel);
        // One host call fills two parallel arrays: the element labels go to the buffer
        // ReadHostLabels hands in, the face numbers straight into faces.
        const std::vector<int> elements = ReadHostLabels(
            count, [&](int* out) { host->GetElementFaces(out, faces.data()); }, what);
        // Faces are taken all or not at all. If the lists differ in length or a marker is left, no
        // pair can be trusted to match, and the items stay empty. The refusal is noted here only
        // when the element list has its full length, that is, when the face numbers are what is
        // missing.
        if (elements.size() != faces.size() ||
            std::find(faces.begin(), faces.end(), kUnfilledLabel) != faces.end()) {
            if (elements.size() == faces.size()) {
                NoteReadRefusal(what);
            }
            return;
        }
        std::vector<Item> pairs;
        pairs.reserve(elements.size());
        // Element and face are paired by index before Items sorts them, because sorting either
        // array alone would break the match.
        for (std::size_t i = 0; i < elements.size(); ++i) {
            pairs.emplace_back(elements[i], faces[i]);
        }
        items = Items(std::move(pairs));
    }
}

const TargetSet::Items& TargetSet::GetNodes() const {
    LoadFromHost(kTargetSetNodes);
    return items;
}

const TargetSet::Items& TargetSet::GetElements() const {
    LoadFromHost(kTargetSetElements);
    return items;
}

const TargetSet::Items& TargetSet::GetElementFaces() const {
    LoadFromHost(kTargetSetElementFaces);
    return items;
}

// One id is written per item, so a local set holding (12, 1) and (12, 3) gives 12 twice.
void TargetSet::GetElementIds(std::vector<int>& ids) const {
    ids.clear();
    for (const Item& item : GetElements()) {
        ids.push_back(item.first);
    }
}

// No pair sorts below (INT_MIN, INT_MIN), so the next search lands on the first item, whatever has
// been added in the meantime.
void TargetSet::Rewind() {
    cursorKey = {INT_MIN, INT_MIN};
    cursorAtEnd = false;
}

bool TargetSet::Done() const {
    return cursorAtEnd || items.lower_bound(cursorKey) == items.end();
}

int TargetSet::NextId() {
    return NextPair().first;
}

// The position is searched anew by key on each call, so the walk survives changes to the list: if
// the item at the key has been extracted, the next larger one is returned. With (3, -1) and (8,
// -1), the first call returns 3 and stores (8, -1) as key; the second returns 8 and sets
// cursorAtEnd.
TargetSet::Item TargetSet::NextPair() {
    if (cursorAtEnd) {
        return kNoItem;
    }
    auto at = items.lower_bound(cursorKey);
    if (at == items.end()) {
        cursorAtEnd = true;
        return kNoItem;
    }
    const Item item = *at;
    ++at;
    if (at == items.end()) {
        // A flag marks the end because every possible key could also be a real item. It stays set
        // until Rewind, so items merged in after the end was reached are not visited before then.
        cursorAtEnd = true;
    } else {
        cursorKey = *at;
    }
    return item;
}

void TargetSet::CheckLocal() const {
    if (host) {
        throw Exception("Set operations not valid on ORVIA target sets.");
    }
}

bool TargetSet::SameItems(const TargetSet& other) const {
    CheckLocal();
    other.CheckLocal();
    return defined == other.defined && kind == other.kind && items == other.items;
}

// The mix depends on order, which works because equal sets keep their items in the same sorted
// order.
std::size_t TargetSet::ItemsHash() const {
    const auto mix = [](std::size_t seed, std::size_t value) {
        return seed ^ (value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
    };
    std::size_t hash = mix(defined ? 1 : 0, static_cast<std::size_t>(kind));
    // Leaving before the items keeps the hash of a host set the same before and after its labels
    // are loaded.
    if (host) {
        return hash;
    }
    for (const Item& item : items) {
        // Going through unsigned keeps a negative number such as -1 from being sign-extended when
        // std::size_t is wider than int.
        hash = mix(hash, static_cast<std::size_t>(static_cast<unsigned>(item.first)));
        hash = mix(hash, static_cast<std::size_t>(static_cast<unsigned>(item.second)));
    }
    return hash;
}

TargetSet::Item TargetSet::FirstCommon(const TargetSet& other) const {
    CheckLocal();
    if (kind != other.kind) {
        return kNoItem;
    }
    // Items are walked in ascending order, so the first hit is the smallest common one; each test
    // is a binary search in other.
    for (const Item& item : items) {
        if (other.items.count(item) != 0) {
            return item;
        }
    }
    return kNoItem;
}

bool TargetSet::Intersects(const TargetSet& other) const {
    CheckLocal();
    if (other.items.size() == 1) {
        return items.count(*other.items.begin()) != 0;
    }
    return FirstCommon(other) != kNoItem;
}

// The common items are collected before either list changes, since both differences are taken
// against them. Sets {1, 2, 3} and {2, 3, 4} return {2, 3} and keep {1} and {4}. With equal kinds
// both cursors are rewound even when nothing was common.
TargetSet TargetSet::ExtractCommon(TargetSet& other) {
    CheckLocal();
    if (kind != other.kind) {
        return TargetSet();
    }
    std::vector<Item> common;
    std::set_intersection(items.begin(), items.end(), other.items.begin(), other.items.end(),
                          std::back_inserter(common));
    const auto without = [&common](const Items& from) {
        std::vector<Item> kept;
        kept.reserve(from.size() - common.size());
        std::set_difference(from.begin(), from.end(), common.begin(), common.end(),
                            std::back_inserter(kept));
        return Items(std::move(kept));
    };
    if (!common.empty()) {
        items = without(items);
        other.items = without(other.items);
    }
    Rewind();
    other.Rewind();
    return TargetSet(kind, common);
}

int TargetSet::Merge(const TargetSet& other) {
    CheckLocal();
    // Inserting a set into itself would invalidate the iterators of the loop below, and it could
    // add nothing anyway.
    if (&other == this) {
        return 0;
    }
    // A few items go in one by one (an item above every other one is appended: a set grown node
    // by node in ascending order costs one pass); more, in one union of the two.
    constexpr std::size_t kFewItems = 16;
    if (other.items.size() <= kFewItems) {
        int added = 0;
        for (const Item& item : other.items) {
            added += items.insert(item).second ? 1 : 0;
        }
        return added;
    }
    std::vector<Item> merged;
    merged.reserve(items.size() + other.items.size());
    std::set_union(items.begin(), items.end(), other.items.begin(), other.items.end(),
                   std::back_inserter(merged));
    // The union holds shared items once, so its growth is the number of new ones: 100 items merged
    // with 40, of which 10 are shared, give 130 and an answer of 30. Without growth the union
    // equals the present list, which is then kept.
    const int added = static_cast<int>(merged.size() - items.size());
    if (added > 0) {
        items = Items(std::move(merged));
    }
    return added;
}

bool TargetSet::SendToORVIA(const std::shared_ptr<Tarvik::Caeapi::ITargetSet>& hostSet,
                            const ImportOffsets& offsets) const {
    if (!defined || !hostSet) {
        return false;
    }
    std::vector<int> ids;
    std::vector<int> numbers;
    const auto collect = [&](int offset) {
        for (const Item& item : items) {
            // The sum is formed in 64 bits so that an overflow can be detected instead of
            // wrapping. Only the id is shifted: item (12, 3) with offset 1000 is sent as id 1012,
            // number 3.
            const std::int64_t id = static_cast<std::int64_t>(item.first) + offset;
            Pelmor::CheckInvariant(id >= INT_MIN && id <= INT_MAX,
                                   "target-set id plus its offset inside the int range");
            ids.push_back(static_cast<int>(id));
            numbers.push_back(item.second);
        }
    };
    switch (GetKind()) {
        case kNodes:
            if (NumNodes() > 0) {
                collect(offsets.nodeOffset);
                CheckAssigned(hostSet->AddNodes(static_cast<int>(ids.size()), ids.data()), "nodes");
            }
            break;
        case kElements:
            if (NumElements() > 0) {
                collect(offsets.elementOffset);
                CheckAssigned(hostSet->AddElements(static_cast<int>(ids.size()), ids.data()),
                              "elements");
            }
            break;
        // Faces and edges take the element offset because their id is the element's; the face or
        // edge number goes along unchanged in the parallel array.
        case kElementFaces:
            if (!items.empty()) {
                collect(offsets.elementOffset);
                CheckAssigned(hostSet->AddElementFaces(static_cast<int>(ids.size()), ids.data(),
                                                       numbers.data()),
                              "element faces");
            }
            break;
        case kElementEdges:
            if (!items.empty()) {
                collect(offsets.elementOffset);
                CheckAssigned(hostSet->AddElementEdges(static_cast<int>(ids.size()), ids.data(),
                                                       numbers.data()),
                              "element edges");
            }
            break;
        case kPart:
            CheckAssigned(hostSet->AssignPart(), "part");
            break;
        // A kind without items sends nothing and still returns true, as does an empty set of the
        // kinds above.
        default:
            break;
    }
    return true;
}

}  // namespace PelmorOrvia
