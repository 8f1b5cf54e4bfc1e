/*
 * Goes through the loads of one step and turns each load whose neutral name is in the kind table
 * into pre-tension records, writing accepted ones straight to the deck. newRecord fills what the
 * kinds share, then the 3-D or 1-D writer adds faces or a beam and may replace the generated node
 * by a picked one. The book carries the nodes, surfaces and beams used so far from one load to the
 * next, and from one call to the next when the caller passes the same book. Screening has to come
 * before wabFormat, because written text is not taken back.
 */
#include "export/pretension/BoltPreTensions.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "catalog/ElementCatalog.h"
#include "export/deck/DeckLog.h"
#include "export/lbc/FaceNumber.h"
#include "export/lbc/LbcRegionName.h"
#include "export/lbc/PreTensionBook.h"
#include "export/lbc/SubsetExport.h"
#include "export/pretension/abqPreTension.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/lbc/LbcManager.h"
#include "pelmor_api/mesh/ElemManager.h"
#include "pelmor_api/mesh/GlobalElementIterator.h"
#include "pelmor_api/mesh/NodeManager.h"
#include "pelmor_api/model/FeModel.h"

namespace PelmorOrvia {

namespace {

using LbcProxy = AttAccessProxy<LbcManager>;

// A bolt kind: its neutral name, the pre-tension kind and the load attribute of its value.
struct BoltKind {
    const char* neutralName;
    abqPreTension::Kind kind;
    const char* valueName;
};
// writeStepPreTensions compares a load with each row and does not stop at a match, so a neutral
// name entered twice would have its load handled twice.
const BoltKind kBoltKinds[] = {
    {LbcTypes::kAbaqus1DBoltPreLoadForce, abqPreTension::kForce1D, LbcNames::kForce},
    {LbcTypes::kAbaqus1DBoltPreLoadAdjustment, abqPreTension::kAdjustment1D, LbcNames::kAdjustment},
    {LbcTypes::kAbaqus3DBoltPreLoadForce, abqPreTension::kForce3D, LbcNames::kForce},
};

// The warnings of a skipped section, one logged line each.
const char* const kSharedNode3D[] = {
    "      WARNING: Different bolt sections have the same reference node.",
    "      Only the first section is exported with the user-picked reference node.",
    ("      It is recommanded that you do not pick reference node if you have multiple beam "
     "elements in one bolt definition."),
    "      ......Skipping Abaqus 3D bolt pretension section.",
};
const char* const kOtherNode3D[] = {
    "      WARNING: The same bolt sections have different reference node.",
    "      ......Skipping Abaqus 3D bolt pretension section.",
};
const char* const kSharedNode1D[] = {
    ("      WARNING: Multiple beam elements in the same bolt definition can't share the same "
     "user-defined reference node."),
    ("      Only the bolt from the first beam element is exported with the user-picked reference "
     "node."),
    ("      It is recommanded that you do not pick reference node if you have multiple beam "
     "elements in one bolt definition."),
    "      ......Skipping Abaqus 1D bolt pretension section.",
};

// The array is taken by reference so that its length is deduced; the warnings have two or four
// lines. A literal in parentheses above is one logged line split over two source lines.
template <std::size_t N>
void logLines(const char* const (&lines)[N]) {
    for (const char* line : lines) {
        logDeckText(line);
    }
}

template <class T>
bool contains(const std::vector<T>& list, const T& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The load's locations as (target set number, id, face or edge), in order.
struct BoltLocation {
    int targetSet;
    int id;
    int faceOrEdge;
};
std::vector<BoltLocation> locations(const LbcProxy& load) {
    // GetNextLocation steps through the distribution, so the reading starts with Rewind and takes
    // exactly count locations. An empty distribution is neither rewound nor read and gives an
    // empty list.
    DistributedLbc distribution = load.GetDistributedLbc();
    std::vector<BoltLocation> found;
    const int count = distribution.NumLocations();
    if (count > 0) {
        distribution.Rewind();
    }
    for (int i = 0; i < count; ++i) {
        const LbcLocation location = distribution.GetNextLocation();
        found.push_back(
            {location.GetTargetSetNumber(), location.GetId(), location.GetFaceOrEdge()});
    }
    return found;
}

// A record with what every bolt kind shares: kind, step, value, local axis and a generated node.
abqPreTension newRecord(FeModel* model, const LbcProxy& load, const BoltKind& kind, int stepNumber,
                        const PreTensionBook& book) {
    abqPreTension record(model);
    record.kind = kind.kind;
    record.step = stepNumber;
    // A load without the attribute gives kUnsetValue. The value goes to adjustment for
    // kAdjustment1D and to force for the other two kinds; the field not chosen keeps its unset
    // default.
    const double value =
        load.Has(kind.valueName) ? load.GetDouble(kind.valueName, kUnsetValue) : kUnsetValue;
    (kind.kind == abqPreTension::kAdjustment1D ? record.adjustment : record.force) = value;
    if (load.Has(LbcNames::kCSYSOption) && load.GetInteger(LbcNames::kCSYSOption) == 5) {
        record.hasLocalAxis = true;
        record.localAxis = load.GetVector(LbcNames::kLocalAxis);
    }
    // With a largest node id of 500 and the counter at 3 the generated node is 503, and the next
    // bolt gets 504. The node is not added to the model here, so the counter alone keeps generated
    // ids apart.
    record.referenceNode = model->GetNodeManager().MaxNodeId() + book.boltCounter;
    return record;
}

void writeBolt3D(FeModel* model, const LbcProxy& load, const BoltKind& kind, int stepNumber,
                 PreTensionBook& book, wabDeck& deck) {
    abqPreTension record = newRecord(model, load, kind, stepNumber, book);
    ElemManager& elements = model->GetElemManager();
    for (const BoltLocation& location : locations(load)) {
        if (location.targetSet == 1 && isInSubsetExport(model, kSubsetElement, location.id)) {
            const ElementFamily family = FamilyOfType(elements.Find(location.id).GetElementType());
            // The stored face number is raised by one for the lookup and for the log: a stored 2
            // is looked up as face 3. A face without a label is dropped alone, and the loop goes
            // on with the other locations.
            const int face = deckFaceLabel(deck, location.id, family, location.faceOrEdge + 1);
            if (face == kNoFace) {
                logNoFace(deck, location.id, location.faceOrEdge + 1);
                continue;
            }
            // Element id and face label go in as a pair, the layout referencePosition reads back
            // two at a time. The faces only place a generated node; the section line names the
            // surface instead.
            record.faces.push_back(location.id);
            record.faces.push_back(face);
        } else if (location.targetSet == 2 && isInSubsetExport(model, kSubsetNode, location.id)) {
            record.referenceNode = location.id;
            record.userNode = true;
        }
    }
    getLbcRegionName(model, deck, load, LbcNames::kSourceRegion, record.surfaceName);
    // When node and surface are both used, none of the branches below applies: the bolt is passed
    // over without a warning.
    const bool nodeUsed = contains(book.usedReferenceNodes, record.referenceNode);
    const bool nameUsed = contains(book.usedSurfaceNames, record.surfaceName);
    if (nodeUsed && !nameUsed) {
        logLines(kSharedNode3D);
    } else if (!nodeUsed && nameUsed) {
        logLines(kOtherNode3D);
    } else if (!nodeUsed && !nameUsed) {
        record.wabFormat(deck);
        // The book is filled only for a written section, so a skipped one does not block later
        // bolts. The node goes into surfaceNodes together with the surface name, which keeps the
        // entries added here in the same order in both lists.
        book.usedReferenceNodes.push_back(record.referenceNode);
        book.usedSurfaceNames.push_back(record.surfaceName);
        book.surfaceNodes.push_back(record.referenceNode);
    }
    ++book.boltCounter;
}

void writeBolt1D(FeModel* model, const LbcProxy& load, const BoltKind& kind, int stepNumber,
                 PreTensionBook& book, wabDeck& deck) {
    // Beams and nodes are collected before any section is written, because a picked node counts
    // only if it is the sole candidate, and that is known after the last location. Any target set
    // other than 1 is taken as a node here, while writeBolt3D asks for set 2.
    std::vector<int> beams;
    std::vector<int> candidates;
    for (const BoltLocation& location : locations(load)) {
        if (location.targetSet == 1) {
            if (isInSubsetExport(model, kSubsetElement, location.id)) {
                beams.push_back(location.id);
            }
        } else if (isInSubsetExport(model, kSubsetNode, location.id)) {
            candidates.push_back(location.id);
        }
    }
    for (int beam : beams) {
        abqPreTension record = newRecord(model, load, kind, stepNumber, book);
        record.element = beam;
        // With three new beams and the single unused node 900, the first beam is written with 900
        // and the other two find it used and are skipped with the warning. With two candidates
        // neither is taken, and each beam keeps its generated node.
        if (candidates.size() == 1) {
            record.referenceNode = candidates.front();
            record.userNode = true;
        }
        const bool nodeUsed = contains(book.usedReferenceNodes, record.referenceNode);
        // A beam that is already used is passed over without a warning, whatever its node is.
        const bool elementUsed = contains(book.usedBeamElements, beam);
        if (nodeUsed && !elementUsed) {
            logLines(kSharedNode1D);
        } else if (!nodeUsed && !elementUsed) {
            record.wabFormat(deck);
            book.usedReferenceNodes.push_back(record.referenceNode);
            book.usedBeamElements.push_back(beam);
            book.beamNodes.push_back(record.referenceNode);
        }
        ++book.boltCounter;
    }
}

}  // namespace

int writeStepPreTensions(FeModel* model, AttAccessProxy<StepManager>& step, int stepNumber,
                         PreTensionBook& book, wabDeck& deck) {
    LbcManager& lbcs = step.GetLbcManager();
    for (int i = 0; i < lbcs.NumLbcs(); ++i) {
        const LbcProxy load(&lbcs, i);
        // Both one-dimensional kinds go to writeBolt1D, which tells force from adjustment by the
        // row it is given. A load that matches no row writes nothing.
        for (const BoltKind& kind : kBoltKinds) {
            if (load.GetNeutralName() != kind.neutralName) {
                continue;
            }
            (kind.kind == abqPreTension::kForce3D ? writeBolt3D : writeBolt1D)(
                model, load, kind, stepNumber, book, deck);
        }
    }
    return 0;
}

}  // namespace PelmorOrvia
