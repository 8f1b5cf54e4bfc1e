#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "catalog/ElementCatalog.h"
#include "export/deck/wabDeck.h"
#include "export/lbc/FaceNumber.h"
#include "export/lbc/LbcRegionName.h"
#include "export/lbc/SubsetExport.h"
#include "export/names/EntityNames.h"
#include "export/surfaces/RegionSurfaces.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/base/ReadRefusals.h"
#include "pelmor_api/base/Tolerance.h"
#include "pelmor_api/mesh/ElemManager.h"
#include "pelmor_api/mesh/GlobalElementIterator.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/sets/Region.h"

namespace PelmorOrvia {

namespace {

// What a region's surface block holds, from its "SurfaceDefType" and the kind of its first
// target set.
enum class SurfaceForm { kNone, kElement, kNode, kNodeKeywordOnly };

constexpr int kElementBased = 0;
constexpr int kNodeBased = 1;
// Target-set kinds of an element-based surface; kind 8 is a host entity kind without items.
constexpr int kElementSurfaceKinds[] = {TargetSet::kElements, TargetSet::kElementFaces, 8};
// Target-set kinds of a rigid body's reference node set.
constexpr int kReferenceKinds[] = {TargetSet::kNodes, 5};
constexpr int kTieIdsPerLine = 8;

template <std::size_t N>
bool OneOf(int value, const int (&values)[N]) {
    for (int v : values) {
        if (v == value) {
            return true;
        }
    }
    return false;
}

SurfaceForm FormOf(int definition, int kind) {
    if (definition == kElementBased) {
        return OneOf(kind, kElementSurfaceKinds) ? SurfaceForm::kElement : SurfaceForm::kNone;
    }
    if (definition == kNodeBased) {
        return kind == TargetSet::kNodes ? SurfaceForm::kNode : SurfaceForm::kNone;
    }
    return SurfaceForm::kNodeKeywordOnly;
}

// A region attribute read as a code the host gives in [0, highest] (0 when absent); a value left
// unset (kUnsetInteger) and another value, which no host region holds and is named, read as they
// stand.
int CodeOrZero(Region& region, const char* name, int highest) {
    if (!region.Has(name)) {
        return 0;
    }
    const int code = region.GetInteger(name);
    if (code == kUnsetInteger) {
        return code;
    }
    return NotedHostCode(code, 0, highest, [&region, name] {
        return std::string("the \"") + name + "\" of surface \"" + region.GetName() + "\"";
    });
}

// The codes a region's surface attributes take: "SurfaceDefType" 0 element-based and 1
// node-based; "Trim" 0 YES, 1 NO and 2 the solver's default; "ElemFreeFace" 0 and 1.
constexpr int kMostSurfaceDefinition = kNodeBased;
constexpr int kMostTrim = 2;
constexpr int kMostFreeFace = 1;

// The face identifier of an element-based surface line. Shells have a positive and a negative
// side (shellSideLabel; their edges from S3 on), gaskets the other way round.
std::string FaceIdentifier(ElementFamily family, int label) {
    if (IsShellFamily(family)) {
        return shellSideLabel('S', label);
    }
    if (IsGasketFamily(family)) {
        return label == 1 ? "SNEG" : "SPOS";
    }
    return "S" + std::to_string(label);
}

// An element face of the surface that is in the export: its element's type, family, node ids
// and the solver's face label (kNoFace when the element has no such face).
struct SurfaceFace {
    int elementId;
    ElementFamily family;
    // The host's face number plus 1 (what abqHostFaceNodes reads) and the solver's label of it on
    // the host's node order.
    int faceNumber;
    int label;
    std::string typeName;
    std::vector<int> nodes;
    // The label the deck line carries: the element's own turn applied (an axisymmetric element
    // written with its node order reversed).
    int writtenLabel;
};

std::vector<SurfaceFace> ExportedFaces(FeModel* model, const TargetSet& set, const wabDeck& deck) {
    std::vector<SurfaceFace> faces;
    ElemManager& elements = model->GetElemManager();
    for (const TargetSet::Item& item : set.GetElementFaces()) {
        if (!isInSubsetExport(model, kSubsetElement, item.first)) {
            continue;
        }
        GlobalElementIterator element = elements.Find(item.first);
        if (element.Done()) {
            continue;
        }
        SurfaceFace face{item.first,
                         FamilyOfType(element.GetElementType()),
                         item.second + 1,
                         kNoFace,
                         element.GetElementType(),
                         element.GetNodeIds(),
                         kNoFace};
        face.label = abqFaceNumber(face.family, face.faceNumber, false);
        face.writtenLabel = deckFaceLabel(deck, item.first, face.family, face.faceNumber);
        faces.push_back(std::move(face));
    }
    return faces;
}

// Ids that are in the export, eight to a line: "," after every id but the last, a line end after
// every eighth and after the last.
void WriteTieNodes(FeModel* model, const std::set<int>& nodes, wabDeck& deck) {
    std::vector<int> written;
    for (int node : nodes) {
        if (isInSubsetExport(model, kSubsetNode, node)) {
            written.push_back(node);
        }
    }
    for (std::size_t i = 0; i < written.size(); ++i) {
        deck.writeInt(written[i]);
        if (i + 1 == written.size()) {
            deck.writeText("\n");
        } else {
            deck.writeText((i + 1) % kTieIdsPerLine == 0 ? ",\n" : ",");
        }
    }
}

}  // namespace

int wabDeck::writeSurfaces(bool allRegions) {
    wabSurfaces(model, *this, allRegions);
    return 0;
}

void wabDeck::writeRegionSurface(FeModel* fe, const Region& region) {
    Region reader = region;
    const TargetSet surfaceSet = reader.GetTargetSet(0);
    const int kind = surfaceSet.GetKind();
    const int definition = CodeOrZero(reader, RegionNames::kSurfaceDefType, kMostSurfaceDefinition);
    const SurfaceForm form = FormOf(definition, kind);
    if (form == SurfaceForm::kNone) {
        return;
    }
    const std::string name = regionSurfaceName(*this, region);
    writeText(form == SurfaceForm::kElement ? "*SURFACE, TYPE=ELEMENT, NAME="
                                            : "*SURFACE, TYPE=NODE, NAME=")
        .writeString(name)
        .writeText(CodeOrZero(reader, RegionNames::kTrim, kMostTrim) == 1 ? ", TRIM=NO\n" : "\n");

    std::optional<std::vector<SurfaceFace>> faces;
    if (form == SurfaceForm::kNode) {
        for (const TargetSet::Item& item : surfaceSet.GetNodes()) {
            if (isInSubsetExport(fe, kSubsetNode, item.first)) {
                // The node alone: its area defaults to 1 in Abaqus, and CalculiX refuses a
                // second entry on the line.
                writeInt(item.first).writeText("\n");
            }
        }
    } else if (form == SurfaceForm::kElement) {
        const bool freeFaces = CodeOrZero(reader, RegionNames::kElemFreeFace, kMostFreeFace) != 0;
        faces = ExportedFaces(fe, surfaceSet, *this);
        for (const SurfaceFace& face : *faces) {
            if (freeFaces) {
                writeInt(face.elementId).writeText(", \n");
            } else if (face.label == kNoFace) {
                logNoFace(*this, face.elementId, face.faceNumber);
            } else {
                writeInt(face.elementId).writeText(", ");
                writeString(FaceIdentifier(face.family, face.writtenLabel)).writeText("\n");
            }
        }
    }

    if (!reader.Has(RegionNames::kType) || reader.GetInteger(RegionNames::kType) != 1) {
        return;
    }
    const TargetSet referenceSet = reader.GetTargetSet(1);
    if (!OneOf(referenceSet.GetKind(), kReferenceKinds) || referenceSet.GetNodes().empty()) {
        return;
    }
    const int referenceNode = referenceSet.GetNodes().begin()->first;
    if (!isInSubsetExport(fe, kSubsetNode, referenceNode)) {
        return;
    }
    const std::string tieSet = madeDeckName(*this, "Tie_Nset_" + name);
    writeText("*RIGID BODY, REF NODE=").writeInt(referenceNode);
    writeText(", TIE NSET=").writeString(tieSet).writeText("\n");
    writeText("*NSET, NSET=").writeString(tieSet).writeText("\n");
    std::set<int> tieNodes;
    if (kind == TargetSet::kNodes) {
        for (const TargetSet::Item& item : surfaceSet.GetNodes()) {
            tieNodes.insert(item.first);
        }
    } else {
        if (!faces) {
            faces = ExportedFaces(fe, surfaceSet, *this);
        }
        for (const SurfaceFace& face : *faces) {
            int count = 0;
            int faceNodes[8] = {};
            abqHostFaceNodes(face.typeName.c_str(), face.nodes, face.faceNumber, count, faceNodes);
            tieNodes.insert(faceNodes, faceNodes + count);
        }
    }
    WriteTieNodes(fe, tieNodes, *this);
}

}  // namespace PelmorOrvia
