// Every *COUPLING of a structural deck (with its *KINEMATIC or *DISTRIBUTING line) as an
// "AbaqusCoupling" object whose two Nodes target sets hold the reference node. A coupling without
// a reference node, and every coupling of a deck that is not structural, is left out and named at
// its keyword line; so is one whose SURFACE or ORIENTATION names no surface or orientation the
// import made (the solver refuses such a coupling).
//
// Degrees of freedom: "DOF1" to "DOF6" are the double 1.0 for every DOF that one of the data
// lines' ranges (first, last) covers, the unset integer otherwise. A range reaching beyond 1 to 6
// is clipped to it; an empty or reversed range covers nothing.

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "import/AbaqusImporter.h"
#include "import/ImportLedger.h"
#include "import/SimulationObjects.h"
#include "import/UploadOperation.h"
#include "pelmor_api/attributes/Attributes.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/base/Tolerance.h"
#include "pelmor_api/model/FeModel.h"

namespace PelmorOrvia {

namespace {

const char* const kCoupling = LbcTypes::kAbaqusCoupling;
const char* const kCouplingCard = "*COUPLING";
const char* const kCouplingSubtype = "Manual";
constexpr int kReferenceNodeSets = 2;
const char* const kDofNames[kNodeDofCount] = {LbcNames::kDof1, LbcNames::kDof2, LbcNames::kDof3,
                                              LbcNames::kDof4, LbcNames::kDof5, LbcNames::kDof6};

// Integer options by the deck's text; "Definition" is 1 for any text but "Distributing".
struct CodedOption {
    const char* deck;
    const char* property;
    WordCodes codes;
    bool otherwise;
    int otherCode;
};
const CodedOption kCodedOptions[] = {
    {"Type", LbcNames::kDefinition, {{"Distributing", 0}}, true, 1},
    {"Coupling", LbcNames::kCouplingOption, {{"STRUCTURAL", 1}}, false, 0},
    {LbcNames::kWeightingMethod,
     LbcNames::kWeightingMethod,
     {{"LINEAR", 1}, {"QUADRATIC", 2}, {"CUBIC", 3}},
     false,
     0},
};

// Why the coupling cannot be made of what the import made: a SURFACE or ORIENTATION that names
// nothing it made; empty when it can.
std::string MissingReference(AbaqusImporter& importer, const abrCoupling& coupling) {
    std::string surface;
    Uid region;
    if (coupling.GetText("Surface", surface) == PROPERTY_FOUND &&
        !FirstRegionNamed(importer.model->GetRegionManager(), surface, region)) {
        return "its SURFACE=" + surface + " names no surface the import made";
    }
    std::string orientation;
    if (coupling.GetText("Orientation", orientation) == PROPERTY_FOUND &&
        importer.orientationLabels.find(orientation) == importer.orientationLabels.end()) {
        return "its ORIENTATION=" + orientation + " names no orientation the import made";
    }
    return std::string();
}

void AddOrientation(const AbaqusImporter& importer, const abrCoupling& coupling, Attributes& out) {
    std::string name;
    if (coupling.GetText("Orientation", name) != PROPERTY_FOUND) {
        return;
    }
    const auto label = importer.orientationLabels.find(name);
    if (label != importer.orientationLabels.end()) {
        out.SetCsys(LbcNames::kCsys, label->second, true);
    }
    const auto kind = importer.orientationKinds.find(name);
    if (kind != importer.orientationKinds.end()) {
        out.SetInteger(LbcNames::kCSYSOption, kind->second + 1);
    }
}

void AddDofFlags(const abrCoupling& coupling, Attributes& out) {
    std::array<bool, kNodeDofCount> flags{};
    for (const abrCouplingDofRange& range : coupling.DofRanges()) {
        const int first = std::max(range.first, 1);
        const int last = std::min(range.last, kNodeDofCount);
        for (int dof = first; dof <= last; ++dof) {
            flags[static_cast<std::size_t>(dof - 1)] = true;
        }
    }
    for (int k = 0; k < kNodeDofCount; ++k) {
        if (flags[static_cast<std::size_t>(k)]) {
            out.SetDouble(kDofNames[k], 1.0);
        } else {
            out.SetInteger(kDofNames[k], kUnsetInteger);
        }
    }
}

// The coupling's properties in the order the object keeps them.
Attributes CouplingProperties(AbaqusImporter& importer, const abrCoupling& coupling) {
    Attributes out;
    double radius = 0.0;
    if (coupling.GetReal("Influence Radius", radius) == PROPERTY_FOUND) {
        out.SetDouble(LbcNames::kInfluenceRadius, radius);
    }
    std::string surface;
    Uid region;
    if (coupling.GetText("Surface", surface) == PROPERTY_FOUND &&
        FirstRegionNamed(importer.model->GetRegionManager(), surface, region)) {
        out.SetRegionUid(LbcNames::kSurface, region);
    }
    AddOrientation(importer, coupling, out);
    for (const CodedOption& row : kCodedOptions) {
        std::string text;
        if (coupling.GetText(row.deck, text) != PROPERTY_FOUND) {
            continue;
        }
        int code = row.otherCode;
        if (CodeOfWord(row.codes, text, code) || row.otherwise) {
            out.SetInteger(row.property, code);
        }
    }
    AddDofFlags(coupling, out);
    return out;
}

}  // namespace

int UploadCouplings(AbaqusImporter& importer) {
    const bool structural = importer.GetAnalysisType() == SolutionTypes::kStructural;
    LbcManager& lbcs = importer.model->GetLbcManager();
    for (int i = 1; i <= importer.couplings.Count(); ++i) {
        const abrCoupling& coupling = importer.couplings.At(i);
        const std::string what = "*COUPLING " + coupling.Name();
        if (!structural) {
            importer.PassOverRecord(ImportLedger::kCouplings, coupling.Line(), what,
                                    "couplings are imported in structural analyses only");
            continue;
        }
        int referenceNode = 0;
        if (coupling.GetInt("Ref Node", referenceNode) != PROPERTY_FOUND) {
            importer.PassOverRecord(ImportLedger::kCouplings, coupling.Line(), what,
                                    "it names no reference node");
            continue;
        }
        const std::string missing = MissingReference(importer, coupling);
        if (!missing.empty()) {
            importer.PassOverRecord(ImportLedger::kCouplings, coupling.Line(), what, missing);
            continue;
        }
        const Attributes attributes = CouplingProperties(importer, coupling);
        std::vector<TargetSet> targetSets(
            kReferenceNodeSets, TargetSet(TargetSet::kNodes, std::vector<int>{referenceNode}));
        AddSimulationObject(lbcs, {coupling.Name(), kCoupling, kCouplingCard, kCouplingSubtype, i},
                            attributes, targetSets);
        importer.ledger.Send(ImportLedger::kCouplings, 1);
    }
    return 0;
}

}  // namespace PelmorOrvia
