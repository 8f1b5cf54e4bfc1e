#include "export/lbc/wabLoads.h"
#include "export/lbc/OpNew.h"

#include <array>
#include <vector>

#include "export/deck/DeckText.h"
#include "export/deck/KeywordSummary.h"
#include "export/deck/SkippedItems.h"
#include "export/deck/wabDeck.h"
#include "export/lbc/BareKeywordLines.h"
#include "export/lbc/LbcAmplitude.h"
#include "export/lbc/LbcComments.h"
#include "export/lbc/SubsetExport.h"
#include "export/names/EntityNames.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/lbc/LbcCategory.h"
#include "pelmor_api/lbc/LbcTypeTable.h"
#include "pelmor_api/logging/TranslatorLoggers.h"
#include "pelmor_api/services/HostServices.h"

namespace PelmorOrvia {

namespace {

constexpr const char* kLoadItem = "load";

// The keyword kinds whose loads a later empty step ends, in the order it ends them.
enum KeywordKind { kCload, kDload, kTemperatureKeyword, kCflux, kDflux, kRadiate, kKeywordKinds };

constexpr const char* kClosingLines[kKeywordKinds] = {
    "*CLOAD, OP=NEW\n", "*DLOAD, OP=NEW\n", "*TEMPERATURE, OP=NEW\n",
    "*CFLUX, OP=NEW\n", "*DFLUX, OP=NEW\n", "*RADIATE, OP=NEW\n",
};

struct KeywordRow {
    const char* keyword;
    KeywordKind kind;
};
constexpr KeywordRow kKeywordRows[] = {
    {"CLOAD", kCload},     {"CLOAD/*BOUNDARY/*PRE-TENSION SECTION", kCload},
    {"DLOAD", kDload},     {"TEMPERATURE", kTemperatureKeyword},
    {"CFLUX", kCflux},     {"DFLUX", kDflux},
    {"RADIATE", kRadiate},
};

// The keyword kinds written since they were last ended: by the steps before the current one
// while a step starts, by the current step once its loads are written. The deck's book.
struct LoadKeywordKinds {
    std::array<bool, kKeywordKinds> written{};
};

std::array<bool, kKeywordKinds>& KeywordFlags(wabDeck& deck) {
    return deck.book<LoadKeywordKinds>().written;
}

// The family writer of each load family of the type table.
struct LoadFamilyRow {
    LbcFamily family;
    LoadWriters::Family LoadWriters::*writer;
};
constexpr LoadFamilyRow kLoadFamilies[] = {
    {LbcFamily::kForces, &LoadWriters::forces},
    {LbcFamily::kPressures, &LoadWriters::pressures},
    {LbcFamily::kBodyLoads, &LoadWriters::bodyLoads},
    {LbcFamily::kTemperatures, &LoadWriters::temperatures},
    {LbcFamily::kHeatLoads, &LoadWriters::heatLoads},
    {LbcFamily::kBoltPreLoads, &LoadWriters::boltPreLoads},
};

// The family writer of the type's row; null for a row no load family writes.
LoadWriters::Family FamilyOf(const LbcTypeRow* type, const LoadWriters& writers) {
    if (type == nullptr) {
        return nullptr;
    }
    for (const LoadFamilyRow& row : kLoadFamilies) {
        if (row.family == type->family) {
            return writers.*row.writer;
        }
    }
    return nullptr;
}

// The keyword kind of a block written in this step remembered.
void RememberKeywordKind(wabDeck& deck, const std::string& keyword) {
    for (const KeywordRow& row : kKeywordRows) {
        if (keyword == row.keyword) {
            KeywordFlags(deck)[row.kind] = true;
        }
    }
}

// The load's keyword counted; then its family writer's block, whose kind is remembered as
// written in this step when the writer wrote it.
int WriteLoadBlock(const LoadStep& step, const AttAccessProxy<LbcManager>& load,
                   const DistributedLbc& locations, const LoadWriters& writers) {
    const std::string& card = load.GetCard();
    const std::string keyword = card.empty() ? card : card.substr(1);
    if (!keyword.empty()) {
        step.deck.keywordSummary().countKeyword(keyword.c_str());
    }
    const LbcTypeRow* type = findLbcType(load.GetNeutralName());
    const LoadWriters::Family family = FamilyOf(type, writers);
    if (family == nullptr) {
        step.deck.skipItem(kLoadItem, load.GetName(), "no writer for its type");
        return 0;
    }
    // A family writer that left the load out with its own reason has named it already.
    const std::size_t named = step.deck.skippedItems().size();
    // A value that is not finite takes the load's block out whole (named there).
    step.deck.beginItem();
    const AmplitudeScope amplitudes(step.deck, step.stepNumber, load.GetIndex());
    const LoadCount written = family(step, type->row, load, locations);
    // A keyword line left without data lines goes; a condition with no block left is named.
    const BareKeywordLines bare = takeOutBareKeywordLines(step.deck);
    if (!step.deck.endItem(kLoadItem, load.GetName())) {
        return 0;
    }
    if (written == kLoadCounted && bare.taken > 0 && bare.withData == 0) {
        // Nothing of it is in the deck: named, but where a subset export leaves out every
        // location of it (each logged), as the subset asked. Its ending line ended its keyword
        // in the step: the step needs no second one.
        if (!subsetLeavesOutEveryLocation(step.model, locations)) {
            step.deck.skipItem(kLoadItem, load.GetName(), bareConditionReason(bare).c_str());
        }
        if (bare.endings > 0) {
            RememberKeywordKind(step.deck, keyword);
        }
        return 0;
    }
    if (written != kLoadCounted) {
        if (step.deck.skippedItems().size() == named) {
            step.deck.skipItem(kLoadItem, load.GetName(), "its writer could not write it");
        }
        return 0;
    }
    RememberKeywordKind(step.deck, keyword);
    return 1;
}

// A later step ends each keyword kind of the steps before it that it writes no block of: a
// kind it does write starts over with ", OP=NEW" already. The kinds remembered are then the
// step's own.
void EndKindsNotRewritten(wabDeck& deck, const std::array<bool, kKeywordKinds>& before,
                          int stepNumber) {
    const std::array<bool, kKeywordKinds>& written = KeywordFlags(deck);
    for (int kind = 0; kind < kKeywordKinds; ++kind) {
        if (before[kind] && !written[kind]) {
            // The step's first block of the keyword: a later one gets no second OP=NEW.
            opNewOnce(deck, stepNumber, kClosingLines[kind]);
            deck.writeText(kClosingLines[kind]);
        }
    }
}

}  // namespace

bool isPerturbationStepType(const std::string& type) {
    return type == StepTypes::kLinearPerturbationStaticAnalysisStep ||
           type == StepTypes::kEigenvalueBucklingStep ||
           type == StepTypes::kNaturalFrequencyExtractionStep;
}

int wabLoads(int analysisType, FeModel* model, AttAccessProxy<StepManager> step, wabDeck& deck,
             int mode, int stepNumber, bool reversedWinding, const LoadWriters& writers) {
    writers.startBoltStep(deck, stepNumber);
    const LoadStep call{analysisType, model, step, deck, mode, stepNumber, reversedWinding};
    const bool history = mode == kHistoryPass;
    const std::array<bool, kKeywordKinds> before = KeywordFlags(deck);
    if (history) {
        KeywordFlags(deck).fill(false);
    }
    LbcManager& loads = step.GetLbcManager();
    int count = 0;
    for (int index = 0; index < loads.NumLbcs(); ++index) {
        const AttAccessProxy<LbcManager> load(&loads, index);
        if (load.GetCategory() != eLOAD) {
            continue;
        }
        const DistributedLbc locations = load.GetDistributedLbc();
        if (locations.NumLocations() == 0) {
            if (!history) {
                logSkippedLbc("      Load set", load.GetName());
                deck.skipItem(kLoadItem, load.GetName(), "its geometry is not meshed");
            }
            continue;
        }
        if (history) {
            writeLbcComment(deck, load);
            count += WriteLoadBlock(call, load, locations, writers);
        } else {
            writeLbcDescription(deck, load);
            ++count;
        }
    }
    if (!history) {
        return count;
    }
    writers.writeInactiveAdjustmentRemovals(deck);
    deck.writeText("**%\n**% Number of Loads = ")
        .writeInt(count)
        .writeText(" in current step\n**%\n");
    const bool perturbation = isPerturbationStepType(step.GetType());
    if (stepNumber > 1) {
        if (!perturbation) {
            EndKindsNotRewritten(deck, before, stepNumber);
        }
        writers.writeInactiveBoltRemovals(deck);
    }
    if (perturbation) {
        std::array<bool, kKeywordKinds>& written = KeywordFlags(deck);
        for (int kind = 0; kind < kKeywordKinds; ++kind) {
            written[kind] = written[kind] || before[kind];
        }
    }
    return count;
}

void writeLoadKeywordLine(const LoadStep& step, const std::string& card,
                          const std::string& amplitudeName, const char* opNew) {
    step.deck.writeString(OneLine(card));
    if (!amplitudeName.empty()) {
        step.deck.writeText(", AMPLITUDE=")
            .writeString(amplitudeDeckName(step.deck, amplitudeName));
    }
    if (step.stepNumber != 1) {
        step.deck.writeText(opNewOnce(step.deck, step.stepNumber, card, opNew));
    }
    step.deck.writeText("\n");
}

void clearLoadKeywordFlags(wabDeck& deck) {
    KeywordFlags(deck).fill(false);
}

}  // namespace PelmorOrvia
