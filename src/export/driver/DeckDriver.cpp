// The deck driver: the fixed order of the deck, the model checks, and what a section's result
// or exception does to the export.

#include <algorithm>
#include <array>
#include <cstddef>

#include "catalog/WriterSets.h"
#include "export/deck/DeckLog.h"
#include "export/deck/DeckText.h"
#include "export/deck/KeywordSummary.h"
#include "export/deck/SkippedItems.h"
#include "export/deck/wabDeck.h"
#include "export/driver/DeckBanner.h"
#include "export/history/wabSolHisData.h"
#include "export/names/EntityNames.h"
#include "export/orientations/OrientationWriters.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/base/ReadRefusals.h"
#include "pelmor_api/base/Tolerance.h"
#include "pelmor_api/errors/Need.h"
#include "pelmor_api/logging/TranslatorLoggers.h"
#include "pelmor_api/mesh/ElemManager.h"
#include "pelmor_api/mesh/NodeManager.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/services/HostServices.h"
#include "pelmor_api/solution/Solution.h"
#include "pelmor_api/units/Quantity.h"
#include "pelmor_api/units/UnitsConverter.h"

namespace PelmorOrvia {

namespace {

constexpr const char* kHeading[] = {
    "*HEADING",
    " Abaqus 6.9-1 deck file",
    "**%",
    "**%==========================",
    "**%       MODEL DATA         ",
    "**%==========================",
    "**%",
};

constexpr const char* kUserTextAttribute = SolutionNames::kUserDefinedTextBeforeStep;

// What an exception out of a section does.
enum class OnException {
    Pass,     // leaves writeDeck; the writer's destructor closes the deck
    Swallow,  // the section counts as written
    EndDeck,  // the deck ends as after the last section, with the history cut short
};

// One step of the model and history data. A section runs when `runs` says so: first its log
// line (with a time stamp) or debug line, then its writer (an entry of the deck's DeckWriters)
// or one of this file's own steps. A non-zero result stops the deck without continueOnError;
// with it, the warning is logged (none: the section reports no failure) and, where `records`
// is set, the code becomes the export's result. A section that does not record its failure,
// or whose exception is swallowed, is left out of the deck as the skipped item `item` (a deck
// section of that name), so that the export still fails.
struct DeckSection {
    bool (*runs)(wabDeck& deck);
    const char* stampedLog;
    const char* debugLine;
    DeckWriters::Section DeckWriters::*writer;
    int (*own)(wabDeck& deck);
    const char* warning;
    bool records;
    OnException onException;
    const char* item;
};

constexpr const char* kSectionKind = "deck section";
constexpr const char* kRefusalKind = "host answer";

// Every answer the host refused or could not mean while the model was read or the deck written:
// the part of the model it held is missing from the deck, so each is a skipped item.
void SkipRefusedAnswers(wabDeck& deck) {
    for (const ReadRefusal& refusal : ReadRefusals()) {
        deck.skipItem(kRefusalKind, refusal.what, refusal.reason.c_str());
    }
}

// A section whose failure the deck does not record: its items are missing from the deck.
void SkipSection(wabDeck& deck, const DeckSection& section, const char* reason) {
    if (section.item != nullptr) {
        deck.skipItem(kSectionKind, section.item, reason);
    }
}

// The user text id of the solution; 0 when the solution has none.
int UserTextId(wabDeck& deck) {
    Solution* solution = deck.model->GetActiveSolution();
    if (solution == nullptr || !solution->IsDefined() || !solution->Has(kUserTextAttribute)) {
        return 0;
    }
    return std::max(solution->GetInteger(kUserTextAttribute), 0);
}

int UserTextStart(wabDeck& deck) {
    return deck.writers.userDefinedText(deck.model, deck, UserTextId(deck), 1);
}
int UserTextEnd(wabDeck& deck) {
    return deck.writers.userDefinedText(deck.model, deck, UserTextId(deck), 2);
}
int EmptyEallSet(wabDeck& deck) {
    deck.eallSetNames.clear();
    return 0;
}

// Set EALL: every element set the element writer wrote, one line each.
int WriteEallSet(wabDeck& deck) {
    deck.writeText("*ELSET, ELSET=EALL\n");
    for (const std::string& name : deck.eallSetNames) {
        std::string fixed = name;
        fixEntityName(fixed);
        deck.writeText(" ").writeString(fixed).writeText(",\n");
    }
    return 0;
}

// The model's physical constants: one row per parameter, the solution's property that holds
// the deck's value and the SI value with its quantity.
struct PhysicalConstant {
    const char* parameter;
    const char* property;
    int quantity;
    double si;
};
const PhysicalConstant kPhysicalConstants[] = {
    {"ABSOLUTE ZERO", SolutionNames::kAbsoluteZero, kTemperatureQuantity, -273.15},
    {"STEFAN BOLTZMANN", SolutionNames::kStefanBoltzmann, kStefanBoltzmannQuantity, 5.669e-8},
    {"UNIVERSAL GAS CONSTANT", SolutionNames::kUniversalGasConstant, kThermalCapacitanceQuantity,
     8.31434},
};
constexpr std::size_t kConstantCount = sizeof kPhysicalConstants / sizeof kPhysicalConstants[0];

// The constants the active solution holds (an imported deck's, as the deck gave them); unset
// for each it does not hold.
std::array<double, kConstantCount> HeldConstants(wabDeck& deck) {
    std::array<double, kConstantCount> held;
    held.fill(kUnsetValue);
    Solution* solution = deck.model->GetActiveSolution();
    if (solution == nullptr || !solution->IsDefined()) {
        return held;
    }
    for (std::size_t i = 0; i < kConstantCount; ++i) {
        if (solution->Has(kPhysicalConstants[i].property)) {
            held[i] = solution->GetDouble(kPhysicalConstants[i].property, kUnsetValue);
        }
    }
    return held;
}

bool AnyHeld(const std::array<double, kConstantCount>& held) {
    return std::any_of(held.begin(), held.end(), [](double v) { return !IsUnsetValue(v); });
}

bool HoldsConstants(wabDeck& deck) {
    return AnyHeld(HeldConstants(deck));
}

// The physical constants, each from what the model holds:
//   - the ones the solution holds (an imported deck's), as held: they are in the deck's units;
//   - else, for a model in a declared unit system, the SI values converted into the deck's
//     system (the export's, or with units "none" the model's own);
//   - else (a model whose numbers are as a deck gave them, which gave none) none: no unit
//     system to convert into, and the log says so.
int WritePhysicalConstants(wabDeck& deck) {
    const std::array<double, kConstantCount> held = HeldConstants(deck);
    const bool holds = AnyHeld(held);
    UnitsConverter& units = UnitsConverter::Instance();
    const int system = deck.unitSystem == -1 ? units.GetSourceSystem() : deck.unitSystem;
    if (!holds && (deck.model->NumbersAsGiven() || system == -1)) {
        LogIndentedTimeStamp("   ", 20);
        logDeckText(
            "   Note: the model holds its numbers as a deck gave them and no physical constants: "
            "no *PHYSICAL CONSTANTS is written.");
        return 0;
    }
    deck.writeText("*PHYSICAL CONSTANTS");
    for (std::size_t i = 0; i < kConstantCount; ++i) {
        const PhysicalConstant& constant = kPhysicalConstants[i];
        if (holds && IsUnsetValue(held[i])) {
            continue;
        }
        const double value =
            holds ? held[i] : units.ConvertBetween(constant.quantity, constant.si, 0, system);
        deck.writeText(", ").writeText(constant.parameter).writeText("=").writeReal(value);
    }
    deck.writeText("\n");
    return 0;
}

int ModelLbcs(wabDeck& deck) {
    return deck.writeModelLbcs();
}
int HistoryData(wabDeck& deck) {
    return deck.writeHistoryData();
}

bool Always(wabDeck&) {
    return true;
}
bool HasUserText(wabDeck& deck) {
    return UserTextId(deck) > 0;
}
bool Nodes(wabDeck& d) {
    return d.exportNodes;
}
bool Elements(wabDeck& d) {
    return d.exportElements;
}
bool SimObjects(wabDeck& d) {
    return d.exportSimObjects;
}

using W = DeckWriters;
using OE = OnException;

// The model and history data, in deck order (the letters are the rows' names in comments and
// messages of the section writers).
const DeckSection kSections[] = {
    // user text, start part
    {HasUserText, nullptr, nullptr, nullptr, UserTextStart, nullptr, false, OE::Pass, nullptr},
    // a: nodes
    {Nodes, "   Writing nodes...", nullptr, &W::nodes, nullptr, nullptr, false, OE::Pass, nullptr},
    // b: the EALL names start empty
    {Always, nullptr, nullptr, nullptr, EmptyEallSet, nullptr, false, OE::Pass, nullptr},
    // c: elements
    {Elements, "   Writing Elements...", nullptr, &W::elements, nullptr,
     "   Warning: Error in Writing Elements.", true, OE::Pass, nullptr},
    // d, e: the mixed-collector passes
    {[](wabDeck& d) { return d.mixedPass1Needed; }, nullptr, nullptr, &W::mixedPass1, nullptr,
     nullptr, false, OE::Pass, "mixed collectors"},
    {[](wabDeck& d) { return d.mixedPass2Needed; }, nullptr, nullptr, &W::mixedPass2, nullptr,
     nullptr, false, OE::Pass, "mixed collectors, full shapes"},
    // f: set EALL
    {[](wabDeck& d) { return !d.eallSetNames.empty(); }, nullptr, nullptr, nullptr, WriteEallSet,
     nullptr, false, OE::Pass, nullptr},
    // g: materials
    {[](wabDeck& d) { return d.exportMaterials; }, "   Writing materials...", nullptr,
     &W::materials, nullptr, nullptr, false, OE::Pass, nullptr},
    // h: nodal thickness, not for axisymmetric analyses
    {[](wabDeck& d) { return d.exportNodes && d.analysisType != 2 && d.analysisType != 3; },
     nullptr, nullptr, &W::nodalThickness, nullptr,
     "   Warning : Error in Writing Nodal thickness.", false, OE::Swallow, "nodal thickness"},
    // i: physical properties
    {[](wabDeck& d) { return d.exportMaterials && d.exportElements; },
     "   Writing physical properties...", nullptr, &W::physicalProperties, nullptr,
     "   Warning : Error in Writing Physical Properties.", true, OE::Pass, nullptr},
    // j: physical constants: a thermal analysis's, and any the model holds
    {[](wabDeck& d) { return d.analysisType == 1 || d.analysisType == 3 || HoldsConstants(d); },
     nullptr, nullptr, nullptr, WritePhysicalConstants, nullptr, false, OE::Pass, nullptr},
    // k to r: collectors of special kinds
    {[](wabDeck& d) { return d.hasTaperedBeams && d.exportElements; }, nullptr,
     "exporting tapered beams\n", &W::taperedBeams, nullptr, nullptr, false, OE::Pass,
     "tapered beams"},
    {[](wabDeck& d) { return d.hasGroundSprings && d.exportElements; }, nullptr,
     "exporting node-to-ground springs\n", &W::groundSprings, nullptr,
     "   Warning : Error in Writing Springs.", false, OE::Pass, "node-to-ground springs"},
    {[](wabDeck& d) { return d.hasNodeSprings && d.exportElements; }, nullptr,
     "exporting node-to-node springs\n", &W::nodeSprings, nullptr,
     "   Warning : Error in Writing Springs.", false, OE::Pass, "node-to-node springs"},
    {[](wabDeck& d) { return d.hasConnectionMesh && d.exportElements; }, nullptr,
     "writing Edge-Face connect\n", &W::connectionMesh, nullptr, nullptr, false, OE::Pass,
     "edge-face connections"},
    {[](wabDeck& d) { return d.hasKinematicCouplings && d.exportElements; }, nullptr,
     "exporting constraints\n", &W::kinematicCouplings, nullptr,
     "   Warning : Error in Writing Kinematic Coupling.", false, OE::Pass, "kinematic couplings"},
    {[](wabDeck& d) { return d.hasConductors && d.exportElements; }, nullptr,
     "exporting conductors\n", &W::conductors, nullptr, nullptr, false, OE::Pass, "conductors"},
    {Elements, nullptr, "exporting mesh-matings\n", &W::meshMatings, nullptr, nullptr, false,
     OE::Pass, "mesh matings"},
    {[](wabDeck& d) { return d.hasGaps && d.exportElements; }, nullptr, "exporting gaps\n",
     &W::gaps, nullptr, nullptr, false, OE::Pass, "gaps"},
    // s, t: the groups of the output requests, then the reference sets
    {Always, nullptr, nullptr, &W::outputRequestGroups, nullptr, nullptr, false, OE::Pass,
     "output request groups"},
    {[](wabDeck& d) {
         return d.exportElements && d.exportNodes &&
                (d.writeGroupData || !d.outputRequestGroups.empty());
     },
     nullptr, "exporting Reference Sets\n", &W::referenceSets, nullptr, nullptr, false, OE::Pass,
     nullptr},
    // u to y: surfaces, contact and the simulation objects
    {Always, nullptr, "exporting surfaces\n", &W::surfaces, nullptr, nullptr, false, OE::Pass,
     nullptr},
    {SimObjects, nullptr, "exporting surf-contact\n", &W::contactPairs, nullptr, nullptr, false,
     OE::Pass, "reference sets"},
    {SimObjects, nullptr, "exporting cyclic symmetry\n", &W::couplingObjects, nullptr, nullptr,
     false, OE::Swallow, "cyclic symmetry objects"},
    {SimObjects, nullptr, "exporting surface based coupling\n", &W::surfaceCouplings, nullptr,
     nullptr, false, OE::Swallow, "surface-based couplings"},
    {SimObjects, nullptr, "exporting tied surface\n", &W::surfaceTies, nullptr, nullptr, false,
     OE::Swallow, "tied surfaces"},
    // z: model-data loads and constraints
    {[](wabDeck& d) { return d.exportLoads || d.exportConstraints; }, nullptr,
     "exporting model lbcs\n", nullptr, ModelLbcs, nullptr, false, OE::EndDeck, "surfaces"},
    // user text, end part
    {HasUserText, nullptr, nullptr, nullptr, UserTextEnd, nullptr, false, OE::EndDeck,
     "contact pairs"},
    // the history data
    {Always, nullptr, "exporting history & soln\n", nullptr, HistoryData,
     "   Warning : Error in Writing history data.", true, OE::EndDeck, nullptr},
};

// Steps 9 to 11, after a check for nodes: a check that fails logs its message with a time stamp
// indented by three blanks; without continueOnError the deck ends with the check's code.
int CheckModel(wabDeck& deck) {
    auto report = [](const char* message) {
        LogIndentedTimeStamp("   ", 20);
        logDeckText(message);
    };
    // Elements without any node: the host refused the nodes (their collectors, their count).
    // No deck can be written from that, whatever continueOnError says.
    if (deck.exportNodes && deck.model->GetNodeManager().NumNodes() == 0 &&
        deck.model->GetElemManager().NumElements() > 0) {
        report("   Error writing Abaqus file : Missing Nodes");
        return kMissingNodes;
    }
    if (deck.model->HasLabelConflict()) {
        if (!deck.continueOnError) {
            report("   Conflict label has been found in the model.Abort exporting.");
            return kLabelConflict;
        }
        report("   Conflict label has been found in the model.Proceed with caution.");
    }
    if (deck.model->IsUpdatePending()) {
        report(
            "   There is a pending design change requiring an update of the finite element "
            "model");
        if (!deck.continueOnError) {
            return kUpdatePending;
        }
    }
    const Solution* solution = deck.model->GetActiveSolution();
    if (solution != nullptr && solution->HasOverlappingConstraints()) {
        report("There are overlapping constraints in the model");
        if (!deck.continueOnError) {
            return kUpdatePending;
        }
    }
    return kDeckWritten;
}

}  // namespace

int wabDeck::writeDeck() {
    if (file == nullptr) {
        return kDeckNotOpened;
    }
    Need(model, "Null model for the deck writer");

    // Preparation.
    hasConnectionMesh = hasNodeSprings = hasGroundSprings = hasKinematicCouplings = false;
    hasConductors = hasGaps = hasTaperedBeams = false;
    mixedPass1Needed = mixedPass2Needed = materialsOptional = false;
    smartDiff = compositeWritten = elementsReversed = false;
    turnedElements.clear();
    sectionPointCount = 0;
    smartDiff = HostServices::GetEnv("KESTI_NASTRAN_SMART_DIFF") != nullptr;
    if (Solution* solution = model->GetActiveSolution()) {
        if (solution->HasSolverParam(SolverParamNames::kRealDataFilter)) {
            zeroFilter = solution->GetSolverParamBool(SolverParamNames::kRealDataFilter);
        }
        if (solution->HasSolverParam(SolverParamNames::kRealFilterValue)) {
            zeroThreshold = solution->GetSolverParamDouble(SolverParamNames::kRealFilterValue);
        }
        if (solution->HasSolverParam(SolverParamNames::kWriteGroupData)) {
            writeGroupData = solution->GetSolverParamBool(SolverParamNames::kWriteGroupData);
        }
    }
    // Everything the writers remember starts empty (amplitude blocks, for one, are written once
    // per export, whichever sections write them).
    startExport();
    clearMadeDeckNames(*this);
    // What the model's read already lacks.
    SkipRefusedAnswers(*this);
    LogTimeStamp();
    logDeckText("Export Starts.");

    // Banner and heading.
    logDeckStamped("   Writing banner...");
    writeString(DeckBanner(model, 2, "6.9-1", deckPath).Text());
    for (const char* line : kHeading) {
        writeText(line).writeText("\n");
    }

    if (const int check = CheckModel(*this); check != kDeckWritten) {
        close();
        return check;
    }

    int recorded = kDeckWritten;
    for (const DeckSection& section : kSections) {
        if (!section.runs(*this)) {
            continue;
        }
        if (section.stampedLog != nullptr) {
            logDeckStamped(section.stampedLog);
        }
        if (section.debugLine != nullptr) {
            logDeckDebug(section.debugLine);
        }
        int result = 0;
        try {
            result =
                section.writer != nullptr ? (writers.*section.writer)(*this) : section.own(*this);
        } catch (...) {
            if (section.onException == OnException::Pass) {
                throw;
            }
            if (section.onException == OnException::EndDeck) {
                // What follows in the deck is lost: the export has failed.
                recorded = kNoActiveSolution;
                break;
            }
            SkipSection(*this, section, "its writer met an error");
        }
        if (result == 0) {
            continue;
        }
        if (!continueOnError) {
            SkipRefusedAnswers(*this);
            close();
            return result;
        }
        if (section.warning != nullptr) {
            logDeckText(section.warning);
        }
        if (section.records) {
            recorded = result;
        } else if (result != kMissingElements) {
            // (Without elements there is nothing such a section could hold; the element
            // section reports that.)
            SkipSection(*this, section, "its writer met an error");
        }
    }

    SkipRefusedAnswers(*this);
    const bool written = close();
    logDeckStamped("Export ends.");
    keywordSummary().print();
    if (!written) {
        return kDeckNotWritten;
    }
    return recorded == kDeckWritten && !skippedItems().empty() ? kItemsSkipped : recorded;
}

int wabDeck::writeModelLbcs() {
    logDeckStamped("   Writing LBC data in model data...");
    try {
        if (exportConstraints) {
            writers.modelConstraints(analysisType, model, *this);
        }
        if (exportLoads) {
            writers.modelLoads(analysisType, model, *this);
        }
    } catch (...) {
        LogIndentedTimeStamp("   WARNING: Exception writing loads & constraints", 20);
        GetAbaqusLogger()->Log("Exception writing loads & constraints");
        throw;
    }
    return 0;
}

int wabDeck::writeHistoryData() {
    logDeckDebug("Getting solution from ORVIA...\n");
    Solution* solution = model->GetActiveSolution();
    if (solution == nullptr || !solution->IsDefined()) {
        LogIndentedTimeStamp("   ", 20);
        logDeckText("Error writing Abaqus file : No Active Solution");
        return kNoActiveSolution;
    }
    logDeckStamped("   Writing step data...");
    wabSolHisData history(model, solution, sectionPointCount, elementsReversed);
    history.exportLoads = exportLoads;
    history.exportConstraints = exportConstraints;
    logDeckDebug("Step data ready to be written\n");
    // A step writer that failed left the history short of its remaining steps.
    return writers.historySteps(history, *this) == 0 ? 0 : kNoActiveSolution;
}

int wabDeck::writeElementMaterialOrientation(int orientationNumber, int elementId,
                                             std::string& name) {
    return PelmorOrvia::writeElementMaterialOrientation(model, orientationNumber, elementId, name,
                                                        *this);
}

int wabDeck::writeCsysOrientation(int count, int passedOn, int csysId, std::string& name) {
    return PelmorOrvia::writeCsysOrientation(model, passedOn, csysId, &count, name, *this);
}

bool wabDeck::isSpring1(const std::string& elementType) {
    return BeginsWith(elementType, "SPRING1");
}

bool wabDeck::isSpring2(const std::string& elementType) {
    return BeginsWith(elementType, "SPRING2");
}

bool wabDeck::isStandardElementType(const std::string& elementType) {
    return WrittenInElementBlocks(elementType);
}

}  // namespace PelmorOrvia
