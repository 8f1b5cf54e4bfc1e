// Every *TIE of a structural deck as a surface tie between the regions of its two surfaces: the
// data line's first surface is the target (slave), its second the source (master). A tie with
// TIED NSET is an "Abaqus Surface Tie" whose three Nodes target sets hold the tied nodes;
// otherwise a "Manual Abaqus Surface Tie" without target sets. The two kinds spell their region
// properties differently ("SourceRegion" / "Source Region"). A tie whose surfaces do not both
// name regions, and every tie of a deck that is not structural, is left out and named.

#include <string>
#include <vector>

#include "import/AbaqusImporter.h"
#include "import/ImportLedger.h"
#include "import/SimulationObjects.h"
#include "import/UploadOperation.h"
#include "pelmor_api/attributes/Attributes.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/model/FeModel.h"

namespace PelmorOrvia {

namespace {

const char* const kTie = LbcTypes::kAbaqusSurfaceTie;
const char* const kManualTie = LbcTypes::kManualAbaqusSurfaceTie;
const char* const kTieCard = "*TIE";
const char* const kTieSubtype = "Manual";
constexpr int kTiedNodeSets = 3;

// Bool options: true when the deck's text is exactly "YES".
struct YesOption {
    const char* deck;
    const char* property;
};
constexpr YesOption kYesOptions[] = {
    {"Nothickness", LbcNames::kNoThicknessOption},
    {"Norotation", LbcNames::kNoRotationOption},
};

// Integer options: set only for a word of their table.
struct TieOption {
    const char* deck;
    const char* property;
    WordCodes codes;
};
const TieOption kTieOptions[] = {
    {"Adjust", LbcNames::kAdjustOption, {{"YES", 2}, {"NO", 1}}},
    {"Type", LbcNames::kOptionType, {{"NODETOSURFACE", 1}}},
};

// Doubles copied as they stand.
struct RealOption {
    const char* deck;
    const char* property;
};
constexpr RealOption kRealOptions[] = {
    {"ConstraintRatio", LbcNames::kConstraintRatio},
    {LbcNames::kPositionTolerance, LbcNames::kPositionTolerance},
};

// The option rows of the tie, each only when the deck gave its parameter.
Attributes TieOptions(const abrTie& tie) {
    Attributes out;
    std::string text;
    for (const YesOption& row : kYesOptions) {
        if (tie.GetText(row.deck, text) == PROPERTY_FOUND) {
            out.SetBool(row.property, text == "YES");
        }
    }
    for (const TieOption& row : kTieOptions) {
        int code = 0;
        if (tie.GetText(row.deck, text) == PROPERTY_FOUND && CodeOfWord(row.codes, text, code)) {
            out.SetInteger(row.property, code);
        }
    }
    for (const RealOption& row : kRealOptions) {
        double value = 0.0;
        if (tie.GetReal(row.deck, value) == PROPERTY_FOUND) {
            out.SetDouble(row.property, value);
        }
    }
    return out;
}

}  // namespace

int UploadTies(AbaqusImporter& importer) {
    const bool structural = importer.GetAnalysisType() == SolutionTypes::kStructural;
    RegionManager& regions = importer.model->GetRegionManager();
    LbcManager& lbcs = importer.model->GetLbcManager();
    for (int i = 1; i <= importer.ties.Count(); ++i) {
        const abrTie& tie = importer.ties.At(i);
        const std::string what = "*TIE " + tie.Name();
        if (!structural) {
            importer.PassOverRecord(ImportLedger::kTies, tie.Line(), what,
                                    "ties are imported in structural analyses only");
            continue;
        }
        Attributes attributes = TieOptions(tie);
        std::string tiedSetName;
        const bool tiedNodes = tie.GetText("Tied Nset", tiedSetName) == PROPERTY_FOUND;
        Uid target;
        Uid source;
        if (!FirstRegionNamed(regions, tie.Slave(), target) ||
            !FirstRegionNamed(regions, tie.Master(), source)) {
            importer.PassOverRecord(ImportLedger::kTies, tie.Line(), what,
                                    "its surfaces " + tie.Slave() + ", " + tie.Master() +
                                        " are not both surfaces the host got");
            continue;
        }
        std::vector<TargetSet> targetSets;
        if (tiedNodes) {
            const std::vector<int> ids = importer.FindNodeSet(tiedSetName).Ids();
            targetSets.assign(kTiedNodeSets, TargetSet(TargetSet::kNodes, ids));
        }
        attributes.SetRegionUid(
            tiedNodes ? LbcNames::kSourceRegionUnspaced : LbcNames::kSourceRegion, source);
        attributes.SetRegionUid(
            tiedNodes ? LbcNames::kTargetRegionUnspaced : LbcNames::kTargetRegion, target);
        AddSimulationObject(lbcs,
                            {tie.Name(), tiedNodes ? kTie : kManualTie, kTieCard, kTieSubtype, i},
                            attributes, targetSets);
        importer.ledger.Send(ImportLedger::kTies, 1);
    }
    return 0;
}

}  // namespace PelmorOrvia
