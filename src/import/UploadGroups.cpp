// The element and node sets of the deck as groups. The element set at position j (from 1) is
// group j and the node set at position j is group E + j, E the number of element sets, so ids
// follow positions whatever was skipped. A set becomes a group when it holds ids; *ELSET and
// *NSET define sets, and so do ELSET= of *ELEMENT and NSET= of *NODE and the generation
// keywords (a set only named by another keyword holds no ids of its own). The deck writer's own
// sets (catalog/WriterSets.h) are no groups: the writer defines them again in every deck, so a
// deck written from a host and imported again gives the host's groups back. NALL and EALL are the
// writer's only as it writes them, a node set of every node and an element set of every element
// the host holds: a deck's NALL of fewer nodes (or an element set of that name) is the user's set,
// a group like any other, which the writer writes under a name of its own. Names are one list,
// element sets first. Node sets and element sets have names of their own in a deck, and mesh
// generators name both after one physical group: a node set named as an element set joins that
// set's group (a group holds nodes and elements, and the deck writer writes both sets of it
// again). Any other set whose name a group has already is skipped and counted (one
// untranslated warning at the end).
// Element set members the import left out (of an element type it does not read, or on nodes the
// deck does not define) are left out of the group too, counted in one warning: the host could not
// hold them, and the elements were named when they were left out.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "catalog/WriterSets.h"
#include "import/AbaqusImporter.h"
#include "import/ContactGaps.h"
#include "import/UploadOperation.h"
#include "pelmor_api/mesh/ElemManager.h"
#include "pelmor_api/mesh/ElementCollectorData.h"
#include "pelmor_api/mesh/NodeManager.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/sets/GroupManager.h"
#include "reader/base/DeckLineMap.h"
#include "reader/base/DeckText.h"
#include "reader/listing/ImportListing.h"
#include "reader/listing/ListingMessage.h"
#include "reader/records/abrElementSet.h"
#include "reader/records/abrNodeSet.h"

namespace PelmorOrvia {

namespace {

// Whether the set becomes a group under that name; a taken name is counted. taken holds the
// names of groupNames, so that each check is one look-up however many sets the deck has.
// writers: the set is one of the deck writer's own (WritersOwn), which becomes no group.
bool TakeSet(AbaqusImporter& importer, const abrSet& set, bool writers,
             std::unordered_set<std::string>& taken, int& duplicates) {
    std::string name = set.GetName();
    if (set.Count() == 0 || writers) {
        return false;
    }
    if (!taken.insert(name).second) {
        ++duplicates;
        return false;
    }
    importer.groupNames.push_back(std::move(name));
    return true;
}

// Whether the ids, duplicates aside, are exactly the count ids that held answers for.
template <typename Held>
bool HoldsEvery(std::vector<int> ids, int count, Held held) {
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return static_cast<int>(ids.size()) == count && std::all_of(ids.begin(), ids.end(), held);
}

// Whether the deck's set is one the deck writer defines again in every deck: NALL only as a node
// set of every node the host holds, EALL only as an element set of every element it holds or of
// every element it holds that the writer lists under EALL (whole: the set's members, those the
// host holds, are all of them; the writer's EALL of a model with springs, gaps or couplings is
// without them, and either names the whole part), and the writer's other sets by name. A NALL or
// EALL of anything else is the user's: read as the whole model, it would stand for more than the
// deck gives it.
bool WritersOwn(const std::string& name, bool nodeSet, const std::function<bool()>& whole) {
    if (SameWithoutBlanks(name, kAllNodesSetName)) {
        return nodeSet && whole();
    }
    if (SameWithoutBlanks(name, kAllElementsSetName)) {
        return !nodeSet && whole();
    }
    return IsWriterSetName(name);
}

// The elements the host holds that the deck writer writes in no element block, and so lists
// under no EALL: those of the collectors of the types its own writers take (springs, gaps,
// couplings), by WrittenInElementBlocks, the one rule the writer follows too.
struct WrittenBlocks {
    explicit WrittenBlocks(const ElemManager& elements) {
        for (int i = 0; i < elements.NumCollectors(); ++i) {
            const ElementCollectorData& collector = elements.GetCollector(i);
            if (!WrittenInElementBlocks(collector.elementType)) {
                outside.insert(collector.GetElementIds().begin(), collector.GetElementIds().end());
            }
        }
        others = static_cast<int>(outside.size());
    }
    bool Lists(int id) const { return outside.count(id) == 0; }
    std::unordered_set<int> outside;
    int others = 0;
};

// A set with members that became no group (one of the deck writer's own sets, or a name a group
// has already): the writer's own come back as the writer defines them in every deck (a deck the
// writer wrote holds them), their members count as sent; any other set's members are passed over,
// and the set named.
void NotTaken(AbaqusImporter& importer, const char* kind, const abrSet& set, bool writers) {
    if (set.Count() == 0) {
        return;
    }
    const std::string& name = set.GetName();
    if (writers) {
        importer.ledger.Send(kind, set.Count());
        WriteListingLine(importer.Listing(),
                         TranslatedMessage("     Note: set %s is not made a group: the deck "
                                           "writer defines it again in every deck",
                                           name));
        return;
    }
    importer.ledger.PassOver(kind, set.Count());
    importer.WarnAtLine(set.Line(), "set " + name +
                                        " is not made a group: a group of that name exists "
                                        "already; the set is left out");
}

// Names, at the set's keyword line, the members of a set that are no node (no element) the deck
// defines, the first few of them in the message, each in the fate's part: the set is held
// without them, as the solver, which warns and passes them over, holds it.
void NameUndefinedMembers(AbaqusImporter& importer, const abrSet& set, const char* kind,
                          const char* member, const std::vector<int>& undefined) {
    if (undefined.empty()) {
        return;
    }
    constexpr std::size_t kNamedIds = 5;
    std::string named;
    for (std::size_t i = 0; i < undefined.size() && i < kNamedIds; ++i) {
        named += (i == 0 ? "" : ", ") + std::to_string(undefined[i]);
    }
    named += undefined.size() > kNamedIds ? ", ..." : "";
    importer.LeaveOutMembersAtLine(set.Line(), undefined,
                                   std::string(kind) + " set " + set.GetName() + ": " +
                                       std::to_string(undefined.size()) + " members are " + member +
                                       "s the deck does not define (" + named +
                                       "); they are left out of the set");
}

// The members of the set the model holds, when some are missing: true and the kept ids in kept,
// the count of the others added to leftOut. False when the model holds every member. Members
// that are no element of the deck are named with the set (NameUndefinedMembers) and counted in
// undefinedCount too; the others went with their elements, each named at its line.
bool KeptElementIds(AbaqusImporter& importer, const abrElementSet& set, std::vector<int>& kept,
                    long long& leftOut, long long& undefinedCount) {
    const ElemManager& elements = importer.model->GetElemManager();
    const std::vector<int>& ids = set.Ids();
    const auto held = [&elements](int id) { return id > 0 && elements.HasElement(id); };
    if (std::all_of(ids.begin(), ids.end(), held)) {
        return false;
    }
    kept.clear();
    std::vector<int> undefined;
    std::size_t folded = 0;
    for (const int id : ids) {
        if (held(id)) {
            kept.push_back(id);
        } else if (importer.rotaryElementsHeld.count(id) != 0) {
            ++folded;  // held by the mass element at its node, in no group of the host's
        } else if (!importer.elements.DefinesElement(id)) {
            undefined.push_back(id);
        }
    }
    importer.ledger.Send(ImportLedger::kElementSetMembers, static_cast<std::int64_t>(folded));
    leftOut += static_cast<long long>(ids.size() - kept.size() - folded);
    undefinedCount += static_cast<long long>(undefined.size());
    NameUndefinedMembers(importer, set, "element", "element", undefined);
    return true;
}

// The same for the members of a node set: every member the model lacks is one the deck does
// not define as a node.
bool KeptNodeIds(AbaqusImporter& importer, const abrNodeSet& set, std::vector<int>& kept,
                 long long& leftOut) {
    const NodeManager& nodes = importer.model->GetNodeManager();
    const std::vector<int>& ids = set.Ids();
    const auto held = [&nodes](int id) { return id > 0 && nodes.HasNode(id); };
    if (std::all_of(ids.begin(), ids.end(), held)) {
        return false;
    }
    kept.clear();
    std::vector<int> undefined;
    for (const int id : ids) {
        (held(id) ? kept : undefined).push_back(id);
    }
    leftOut += static_cast<long long>(undefined.size());
    NameUndefinedMembers(importer, set, "node", "node", undefined);
    return true;
}

}  // namespace

int UploadGroups(AbaqusImporter& importer) {
    GroupManager& groups = importer.model->GetGroupManager();
    importer.groupNames.clear();
    importer.nallIsEveryNode = false;
    importer.eallIsWritersOwn = false;
    std::unordered_set<std::string> taken;
    int duplicates = 0;
    // The sets are read in place: a copy of each would double the memory of a large set.
    const std::vector<abrElementSet>& elementSets = importer.elements.ElementSets();
    const std::vector<abrNodeSet>& nodeSets = importer.nodes.NodeSets();
    const int elementCount = static_cast<int>(elementSets.size());
    // Members the conversion passes took out of the sets with the blocks they removed (element
    // types the import does not read, named at their first block): passed over with them, set by
    // set.
    for (const abrElementList::RemovedMembers& removed : importer.elements.RemovedSetMembers()) {
        importer.ledger.PassOver(ImportLedger::kElementSetMembers, removed.count);
        WriteListingLine(importer.Listing(),
                         TranslatedMessage("     Warning: %s members of element set %s have been "
                                           "left out with the element blocks the import does not "
                                           "read.",
                                           {std::to_string(removed.count), removed.set}));
    }
    const ElemManager& elements = importer.model->GetElemManager();
    std::optional<WrittenBlocks> blocks;
    const auto writtenBlocks = [&]() -> const WrittenBlocks& {
        if (!blocks) {
            blocks.emplace(elements);
        }
        return *blocks;
    };
    long long leftOut = 0;
    long long undefinedMembers = 0;
    // The element sets that became groups, by name: the members the model holds when some are
    // missing, and the node set that joins it.
    struct ElementGroup {
        bool missing;
        std::vector<int> kept;
        const abrNodeSet* nodes;
        int nodePosition;
    };
    std::unordered_map<std::string, ElementGroup> elementGroups;
    std::vector<int> takenPositions;
    std::vector<int> kept;
    for (int j = 1; j <= elementCount; ++j) {
        const abrElementSet& set = elementSets[static_cast<std::size_t>(j - 1)];
        const long long before = leftOut;
        const long long undefinedBefore = undefinedMembers;
        const bool missing = KeptElementIds(importer, set, kept, leftOut, undefinedMembers);
        if (missing && kept.empty()) {
            continue;  // every member left out, and counted
        }
        const bool writers = WritersOwn(set.GetName(), false, [&] {
            const std::vector<int>& ids = missing ? kept : set.Ids();
            const auto held = [&elements](int id) { return elements.HasElement(id); };
            if (HoldsEvery(ids, elements.NumElements(), held)) {
                return true;
            }
            const WrittenBlocks& blocks = writtenBlocks();
            return blocks.others > 0 &&
                   HoldsEvery(ids, elements.NumElements() - blocks.others,
                              [&held, &blocks](int id) { return held(id) && blocks.Lists(id); });
        });
        if (TakeSet(importer, set, writers, taken, duplicates)) {
            elementGroups.emplace(
                set.GetName(),
                ElementGroup{missing, missing ? kept : std::vector<int>(), nullptr, 0});
            takenPositions.push_back(j);
        } else {
            importer.eallIsWritersOwn =
                importer.eallIsWritersOwn ||
                (writers && SameWithoutBlanks(set.GetName(), kAllElementsSetName));
            NotTaken(importer, ImportLedger::kElementSetMembers, set, writers);
            leftOut = before;  // the set's members are named with it
            undefinedMembers = undefinedBefore;
        }
    }
    // Node set members the deck does not define as nodes are left out of the group too: the
    // host could not hold them. The kept members of each node set, by position, when some are
    // missing.
    const NodeManager& modelNodes = importer.model->GetNodeManager();
    long long nodesLeftOut = 0;
    std::unordered_map<int, std::vector<int>> keptNodes;
    std::vector<int> nodeGroups;
    for (int j = 1; j <= static_cast<int>(nodeSets.size()); ++j) {
        const abrNodeSet& set = nodeSets[static_cast<std::size_t>(j - 1)];
        const long long before = nodesLeftOut;
        if (KeptNodeIds(importer, set, kept, nodesLeftOut)) {
            keptNodes[j] = kept;
            if (kept.empty()) {
                continue;  // every member left out, and counted
            }
        }
        const auto whole = [&] {
            const auto found = keptNodes.find(j);
            return HoldsEvery(found != keptNodes.end() ? found->second : set.Ids(),
                              modelNodes.NumNodes(),
                              [&modelNodes](int id) { return modelNodes.HasNode(id); });
        };
        // A bolt clearance's node set of its slave faces' nodes is the writer's too.
        const bool writers =
            WritersOwn(set.GetName(), true, whole) || IsBoltClearanceNodeSet(importer, set);
        const auto joined =
            set.Count() > 0 && !writers ? elementGroups.find(set.GetName()) : elementGroups.end();
        if (joined != elementGroups.end() && joined->second.nodes == nullptr) {
            joined->second.nodes = &set;
            joined->second.nodePosition = j;
        } else if (TakeSet(importer, set, writers, taken, duplicates)) {
            nodeGroups.push_back(j);
        } else {
            importer.nallIsEveryNode =
                importer.nallIsEveryNode ||
                (writers && SameWithoutBlanks(set.GetName(), kAllNodesSetName));
            NotTaken(importer, ImportLedger::kNodeSetMembers, set, writers);
            nodesLeftOut = before;  // the set's members are named with it
        }
    }
    const auto nodeIds = [&](int j, const abrNodeSet& set) -> const std::vector<int>& {
        const auto found = keptNodes.find(j);
        return found != keptNodes.end() ? found->second : set.Ids();
    };
    static const std::vector<int> kNone;
    ImportLedger& ledger = importer.ledger;
    for (int j : takenPositions) {
        const abrElementSet& set = elementSets[static_cast<std::size_t>(j - 1)];
        const ElementGroup& group = elementGroups.at(set.GetName());
        const std::vector<int>& members = group.missing ? group.kept : set.Ids();
        const std::vector<int>& nodeMembers =
            group.nodes != nullptr ? nodeIds(group.nodePosition, *group.nodes) : kNone;
        groups.Add(j, set.GetName(), nodeMembers, members);
        ledger.Send(ImportLedger::kElementSetMembers, static_cast<std::int64_t>(members.size()));
        ledger.Send(ImportLedger::kNodeSetMembers, static_cast<std::int64_t>(nodeMembers.size()));
    }
    for (int j : nodeGroups) {
        const abrNodeSet& set = nodeSets[static_cast<std::size_t>(j - 1)];
        const std::vector<int>& members = nodeIds(j, set);
        groups.Add(elementCount + j, set.GetName(), members, {});
        ledger.Send(ImportLedger::kNodeSetMembers, static_cast<std::int64_t>(members.size()));
    }
    // A set named as members of another whose elements all go: the name is named where it
    // stands, a field the host holds nothing of (its members are counted with their elements).
    for (const abrElementList::SetReference& reference : importer.elements.SetReferences()) {
        if (importer.EveryElementLeftOut(reference.name)) {
            importer.LeaveOutFieldsAtLine(
                reference.line, {reference.field},
                "*ELSET data line: field " + std::to_string(reference.field) + " ('" +
                    reference.name +
                    "') is not read by the import: every element of the set is "
                    "left out");
        }
    }
    ledger.PassOver(ImportLedger::kElementSetMembers, leftOut);
    ledger.PassOver(ImportLedger::kNodeSetMembers, nodesLeftOut);
    if (leftOut > undefinedMembers) {
        importer.Listing().WriteText("     Warning: total " +
                                     std::to_string(leftOut - undefinedMembers) +
                                     " element set members have been left out with their "
                                     "elements.\n");
    }
    if (duplicates > 0) {
        importer.Listing().WriteText("     Warning: total " + std::to_string(duplicates) +
                                     " groups with duplicated name have been skipped.\n");
    }
    return 0;
}

}  // namespace PelmorOrvia
