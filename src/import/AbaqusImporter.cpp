#include "import/AbaqusImporter.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <new>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "catalog/ElementCatalog.h"
#include "catalog/ElementTypeTable.h"
#include "catalog/WriterSets.h"
#include "import/AnalysisType.h"
#include "import/ElementTypeRevision.h"
#include "import/ProcessImportListing.h"
#include "pelmor_api/base/FileStatus.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/base/HostText.h"
#include "pelmor_api/base/ImportOffsets.h"
#include "pelmor_api/base/Platform.h"
#include "pelmor_api/mesh/ElemManager.h"
#include "pelmor_api/mesh/NodeManager.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/services/HostServices.h"
#include "reader/actions/KeywordActions.h"
#include "reader/base/DeckText.h"
#include "reader/history/abrLoadBCKind.h"
#include "reader/input/ExpandIncludeFiles.h"
#include "reader/listing/ImportListing.h"
#include "reader/listing/ListingMessage.h"
#include "reader/model/DebugTrace.h"
#include "reader/parser/DeckParser.h"
#include "reader/scanner/DeckScanner.h"
#include "reader/summary/InputFileSummary.h"

namespace PelmorOrvia {
std::string OutOfMemoryLine(const char* step, const std::string& deck) {
    std::string what = step != nullptr ? step : "";
    const std::size_t first = what.find_first_not_of(' ');
    what = first == std::string::npos ? std::string() : what.substr(first);
    what.erase(what.find_last_not_of(' ') + 1);
    return TranslatedMessage("  ...ERROR : out of memory while %s (%s); the import stops",
                             {what, deck});
}

namespace {

const char* const kDashLine =
    "----------------------------------------------------------------------------";

// Stamp leads: the upload and send steps, the sub-steps of the load chain and the step kind,
// and the end of the upload.
const char* const kStepStamp = "\n   ***";
const char* const kSubStepStamp = "\n      ***";
const char* const kFinalStamp = "\n***";

const char* const kInvalidModelHint =
    "   Please check the model to see if the node/element data is missing. ";

void Line(ImportListing& listing, const char* text) {
    WriteListingLine(listing, TranslatedMessage(text));
}

void Stamp(ImportListing& listing, const char* lead) {
    listing.WriteText(lead).WriteText(CurrentTimeString()).WriteText("***\n");
}

void ParseStamp(ImportListing& listing) {
    listing.WriteText("***").WriteText(CurrentTimeString()).WriteText("***").EndLine();
}

bool CustomerDefault(const char* name, bool fallback) {
    bool value = fallback;
    return HostServices::GetDefaultSetting(name, value) ? value : fallback;
}

// A field "<instance>.<name or id>" (one word, a letter first): a reference into an instance
// of a part.
bool IsInstanceQualified(const std::string& field) {
    const std::size_t begin = field.find_first_not_of(" \t");
    if (begin == std::string::npos) {
        return false;
    }
    const std::string word = field.substr(begin, field.find_last_not_of(" \t") - begin + 1);
    const std::size_t dot = word.find('.');
    const char first = word[0];
    return ((first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z')) &&
           dot != std::string::npos && dot + 1 < word.size() &&
           word.find_first_of(" \t") == std::string::npos;
}

// A deck in part and assembly form (*PART, *ASSEMBLY, *INSTANCE) is outside what the import
// reads: one line says so before the parse, with the count of instance-qualified references on
// its data lines, which the flat import cannot resolve. The expansion saw whether a keyword line
// is of that form, so a flat deck (nearly every deck) is not read again here.
void NotePartAssemblyForm(ImportListing& listing, const ExpandedDeck& deck) {
    if (!deck.PartForm()) {
        return;
    }
    bool title = false;  // the lines after *HEADING are text
    long references = 0;
    deck.ForEachLine([&](std::string_view view) {
        const std::string line(view);
        if (!line.empty() && line[0] == '*') {
            title = BeginsWith(UpperCaseCopy(line.substr(0, 10)), "*HEADING");
            return;
        }
        if (title) {
            return;
        }
        std::size_t from = 0;
        while (from <= line.size()) {
            const std::size_t comma = std::min(line.find(',', from), line.size());
            if (IsInstanceQualified(line.substr(from, comma - from))) {
                ++references;
            }
            from = comma + 1;
        }
    });
    WriteFateMessage(listing, Fate::kLeftOut, std::string(), 0,
                     TranslatedMessage("  ...WARNING : the deck is in part and assembly form "
                                       "(*PART, *ASSEMBLY, *INSTANCE), which this import does "
                                       "not read; %s instance-qualified references cannot "
                                       "be resolved",
                                       std::to_string(references)));
}

// Element types the import does not read (no row of the element-type table, or a type the
// upload refuses): each named once, with the file and line of its first *ELEMENT block, and
// its elements taken off the summary's Elements row, which then counts what the host gets.
void NoteUnreadElementTypes(const abrElementList& elements, const abrModelFields& fields,
                            KeywordActionState& state, ImportListing& listing,
                            ImportLedger& ledger) {
    for (const auto& [type, line] : state.readers.element.typeLines) {
        std::string revised = type;
        if (LookUpElementType(type).codes != nullptr && ReviseElementType(revised) != 2) {
            continue;
        }
        int count = 0;
        std::string blockType;
        for (int i = 0; i < elements.BlockCount(); ++i) {
            elements.BlockAt(i).GetType(blockType);
            count += blockType == type ? elements.BlockAt(i).ElementCount() : 0;
        }
        state.counters.elements -= std::min(count, state.counters.elements);
        // A point's rotary inertia is no host element: the element upload gives it to the mass
        // element at its node and names each it cannot.
        if (type == kRotaryInertiaType) {
            continue;
        }
        ledger.PassOver(ImportLedger::Elements(type), count);
        WriteFateMessage(
            listing, Fate::kLeftOut, fields.lineMap.File(line), fields.lineMap.Line(line),
            TranslatedMessage("  ...WARNING : %s, line %s: element type %s is "
                              "not one the import reads: its %s elements are "
                              "left out",
                              {fields.lineMap.File(line), std::to_string(fields.lineMap.Line(line)),
                               type, std::to_string(count)}));
    }
}

// The elements of read types that use a node the deck does not define (an id of 0 stands for a
// node left out, as a mid-side node may be), taken off the summary's Elements row.
// Elements on a node the deck does not define are left out (the host holds no such node): each
// is named at the line that gave it (the messages of a block bounded, kMessagesOfAKind).

void FindElementsOnUndefinedNodes(const abrElementList& elements, const abrNodePart& nodes,
                                  const abrModelFields& fields, KeywordActionState& state,
                                  ImportListing& listing, std::unordered_set<int>& found) {
    found.clear();
    std::string type;
    for (int b = 0; b < elements.BlockCount(); ++b) {
        const abrElementBlock& block = elements.BlockAt(b);
        block.GetType(type);
        std::string revised = type;
        if (LookUpElementType(type).codes == nullptr || ReviseElementType(revised) == 2) {
            continue;  // taken off with its type
        }
        for (int i = 0; i < block.ElementCount(); ++i) {
            const abrElementView element = block.ElementAt(i);
            if (element.Id() <= 0) {
                continue;
            }
            for (const int node : element) {
                if (node != 0 && !nodes.DefinesNode(node)) {
                    const bool first = found.insert(element.Id()).second;
                    const int line = state.readers.element.lines.LineOf(element.Id());
                    const int blockLine = fields.lineMap.KeywordLineAtOrBefore(line);
                    if (first) {
                        WriteFateMessageOfKind(
                            listing, Fate::kLeftOut, fields.lineMap.File(line),
                            fields.lineMap.Line(line),
                            TranslatedMessage(
                                "  ...WARNING : %s, line %s: element %s is left out: its node %s "
                                "is not defined in the deck",
                                {fields.lineMap.File(line),
                                 std::to_string(fields.lineMap.Line(line)),
                                 std::to_string(element.Id()), std::to_string(node)}),
                            "element on a node not defined", blockLine,
                            fields.lineMap.Place(blockLine));
                    }
                    break;
                }
            }
        }
    }
    const int count = static_cast<int>(found.size());
    state.counters.elements -= std::min(count, state.counters.elements);
}

// *MPC constraints are read but have no host form the import sends: each block is named at its
// keyword line with the count of its constraints, and each of its data lines goes with it, so a
// deck's constraints never vanish unsaid.
void NoteUnsentMpcs(const abrModelFields& fields, KeywordActionState& state,
                    ImportListing& listing) {
    const DeckLineMap& lines = fields.lineMap;
    for (const auto& [line, constraints] : state.readers.element.mpcBlocks) {
        WriteFateMessage(
            listing, Fate::kLeftOut, lines.File(line), lines.Line(line),
            TranslatedMessage(
                "  ...WARNING : %s, line %s: *MPC is not imported: its %s "
                "left out",
                {lines.File(line), std::to_string(lines.Line(line)),
                 constraints == 1 ? "1 constraint is"
                                  : std::to_string(constraints) + " constraints are"}));
        const int count = lines.DataLinesFrom(line + 1);
        for (int n = line + 1; n <= line + count; ++n) {
            WriteFateNamedWith(listing, Fate::kLeftOut, lines, n, line);
        }
    }
}

// Heat loads (*CFLUX, *DFLUX, *FILM, *CFILM, *RADIATE) in a structural model have no host form:
// named once, with the first one's line.
void NoteHeatLoadsOfAStructuralModel(abrHistory& history, const abrModelFields& fields,
                                     KeywordActionState& state, ImportListing& listing) {
    const int blocks = history.CfluxCount() + history.DfluxCount() + history.SfilmCount() +
                       history.CfilmCount() + history.RadiateCount();
    if (blocks == 0) {
        return;
    }
    const int line = state.readers.firstHeatLoadLine;
    // (The upload passes each of their lines over, and records its fate there.)
    WriteFollowUpMessage(
        listing,
        TranslatedMessage("  ...WARNING : %s, line %s: heat loads (*CFLUX, *DFLUX, *FILM, *CFILM, "
                          "*RADIATE) are not imported into a structural model: %s blocks are "
                          "left out",
                          {fields.lineMap.File(line), std::to_string(fields.lineMap.Line(line)),
                           std::to_string(blocks)}));
}

}  // namespace

AbaqusImporter::AbaqusImporter(const char* inputFileName, FeModel* feModel, bool laminate)
    : abrModel(inputFileName), model(feModel), laminateImport(laminate) {}

AbaqusImporter::~AbaqusImporter() = default;

int AbaqusImporter::ParseAndConvert() {
    const ParameterTrace::Activation tracing(parameterTrace);
    ParseInputFile();
    // A parse stopped by a syntax error holds only part of the deck: a conversion of that part
    // would diagnose what the deck's unread lines define (a material after the error line) as
    // missing. The import stops at the syntax error, which the listing names.
    if (inputOpened_ && parseResult_ != kDeckSyntaxError) {
        ConvertModel();
    }
    return 0;
}

int AbaqusImporter::ParseInputFile() {
    ImportListing& listing = Listing();
    // The fates of this import start here (the host asks for them after the import).
    listing.Fates().Clear();
    // The listing waits in memory until the deck is known to be a regular file and every file
    // the expansion read is known: it is never opened in place of one of them.
    listing.Hold();
    listing.WriteText("\n").WriteText(kDashLine).WriteText("\n");
    // The host's version as it gives it; a host that gives none is named so, never a blank.
    const std::string hostVersion = HostText(HostServices::GetEnv("KESTI_FULL_VERSION"));
    listing.WriteText(HostServices::Translate("ABAQUS to ORVIA Translator :  ORVIA version "))
        .WriteText(hostVersion.find_first_not_of(" \t") != std::string::npos
                       ? hostVersion
                       : HostServices::Translate("(the host gives no version)"))
        .EndLine();
    listing.WriteText(HostServices::Translate("ABAQUS Input File Name : "))
        .WriteText(InputFileName())
        .WriteText("\n");
    listing.WriteText(kDashLine).WriteText("\n");

    // Only the expanded deck is parsed: the deck itself lacks the lines of its includes. The
    // expansion wrote why it failed (a deck it refused: no regular file, a NUL, a line too
    // long, too large once expanded; or a file that could not be read).
    // What the generating lines ask for is added up from the text as the expansion checks it,
    // so that a deck that would generate past its bound is refused at its line before anything
    // is made, and the files are walked once more only by the parse.
    KeywordActions actions(Targets(), actionState);
    GenerationDemand demand = actions.Demand();
    ExpandedDeck expanded =
        ExpandIncludeFiles(InputFileName(), listing, kExpandedSizeFloor, &fields.lineMap,
                           [&demand](std::string_view line) { demand.Read(line); });
    if (expanded.DeckOpened()) {
        const std::string listingPath =
            ListingPathBesideFiles(ImportListingName(InputFileName()), expanded.FilesRead());
        if (!listing.OpenFile(listingPath, InputFileName(), expanded.FilesRead())) {
            // A folder, a link or another file that may not be replaced at the listing's path:
            // the import goes on, and the user learns where its listing is not.
            // (No line of the deck is concerned: the listing's own file.)
            WriteRunMessage(listing, TranslatedMessage("  ...WARNING : the import listing %s "
                                                       "cannot be written; the import goes "
                                                       "on without it",
                                                       listingPath));
        }
    } else {
        listing.Release();
    }
    const int missingIncludes = expanded.MissingFiles();
    inputOpened_ = expanded.Expanded();
    parseResult_ = kInputUnreadable;
    if (!inputOpened_) {
        const std::string fatal =
            TranslatedMessage(FileExists(InputFileName()) ? "**FATAL** CANNOT EXPAND INPUT FILE %s"
                                                          : "**FATAL** CANNOT OPEN INPUT FILE %s",
                              InputFileName());
        if (expanded.DeckOpened()) {
            // The expansion refused the line it stopped at, where it stopped.
            WriteFollowUpMessage(listing, fatal);
        } else {
            WriteFateMessage(listing, Fate::kRefused, InputFileName(), 0, fatal);
        }
        // No parse, so no summary: the listing still ends with what became of the deck.
        WriteFateLines(listing);
    } else {
        NotePartAssemblyForm(listing, expanded);
        ParseStamp(listing);
        Line(listing, "Begin parsing of ABAQUS Input File...");
        DeckScanner scanner(DebugTrace(fields, listing));
        parseResult_ = actions.RefusedAhead(demand)
                           ? kDeckRefused
                           : ParseDeck(expanded.Stream(), scanner, actions);
        if (expanded.ChangedWhileRead()) {
            // The files gave the parser other lines than the expansion checked.
            WriteFateMessage(listing, Fate::kRefused, InputFileName(), 0,
                             TranslatedMessage("  ...ERROR : %s or a file it includes changed "
                                               "while it was read; the deck is not imported",
                                               InputFileName()));
            parseResult_ = kDeckRefused;
        }
        if (missingIncludes > 0 && parseResult_ == kDeckAccepted) {
            // The deck lacks the lines of the files it names: never imported as if whole.
            // (Each include line was refused where it stands.)
            WriteFollowUpMessage(listing,
                                 TranslatedMessage("  ...ERROR : %s include file(s) could "
                                                   "not be opened; the deck is not imported",
                                                   std::to_string(missingIncludes)));
            parseResult_ = kDeckRefused;
        }
        if (parseResult_ == kDeckAccepted) {
            TakeLedgerCensus();
        }
        NoteUnreadElementTypes(elements, fields, actionState, listing, ledger);
        FindElementsOnUndefinedNodes(elements, nodes, fields, actionState, listing,
                                     elementsOnUndefinedNodes);
        NoteUnsentMpcs(fields, actionState, listing);
        if (IsStructuralAnalysis(GetAnalysisType()) && !EveryStepIsAHeatTransfer()) {
            NoteHeatLoadsOfAStructuralModel(history, fields, actionState, listing);
        }
        ParseStamp(listing);
        if (parseResult_ == kDeckAccepted) {
            Line(listing, "ABAQUS Input File parsing completed...");
        } else {
            Line(listing, "ABAQUS Input File parsing failed...");
            listing.WriteText(std::to_string(parseResult_));
        }
        elementTypeLines = actionState.readers.element.typeLines;
        elementLines = actionState.readers.element.lines;
        globalElementPrints = actionState.history.globalElementPrints;
        definedAgain = actionState.definedAgain;
        summary_ = TakeInputFileSummary(fields, actionState);
        summaryPending_ = true;
        if (parseResult_ != kDeckAccepted) {
            WriteSummary();
        }
    }
    return parseResult_;
}

void AbaqusImporter::WriteSummary() {
    if (summaryPending_) {
        summaryPending_ = false;
        WriteInputFileSummary(Listing(), summary_);
        WriteFateLines(Listing());
    }
}

void AbaqusImporter::ConvertModel() {
    struct Pass {
        const char* line;
        int (*run)(AbaqusImporter& importer);
        // The line for the blocks a pass removed, null for a pass that removes none.
        const char* removed;
        // The ledger kind of the records a pass removes, each named by the pass; null for a
        // pass that removes none or whose removals the ledger meets elsewhere.
        const char* ledgerKind = nullptr;
    };
    static const Pass kPasses[] = {
        {"   Updating node displacement coordinate systems...",
         [](AbaqusImporter& i) {
             i.nodes.UpdateNodeTransforms();
             return 0;
         },
         nullptr},
        {"   Updating element data structure. Initial pass...",
         [](AbaqusImporter& i) { return i.elements.UpdateInitial(i.sections); },
         "      ...Number of *Element blocks removed : %d "},
        {"   Updating Material data structure...",
         [](AbaqusImporter& i) {
             i.materials.Update();
             return 0;
         },
         nullptr},
        {"   Updating physical property data structure...",
         [](AbaqusImporter& i) { return i.sections.Update(i.materials, &i.fields.lineMap); },
         "      ...Number of physical property blocks removed : %d ", ImportLedger::kSections},
        {"   Updating element data structure. Final pass...",
         [](AbaqusImporter& i) { return i.elements.UpdateFinal(i.sections); },
         "      ...Number of *ELEMENT blocks removed : %d"},
    };
    ImportListing& listing = Listing();
    listing.EndLine();
    Line(listing, "Converting ABAQUS FE Model...");
    for (const Pass& pass : kPasses) {
        Line(listing, pass.line);
        const int removed = pass.run(*this);
        if (pass.removed != nullptr && removed > 0) {
            WriteListingLine(listing, TranslatedMessage(pass.removed, removed));
        }
        if (pass.ledgerKind != nullptr) {
            ledger.PassOver(pass.ledgerKind, removed);
        }
    }
    TakeHeatTransferSteps();
}

// The element types decide the analysis type; a deck whose every step is a heat transfer is a
// heat-transfer model over whichever elements it has (C3D8 as well as DC3D8), so that its
// DOF-11 boundaries are fixed temperatures and its fluxes and films are read.
bool AbaqusImporter::EveryStepIsAHeatTransfer() {
    const int count = history.StepCount();
    for (int s = 1; s <= count; ++s) {
        std::string procedure;
        history.StepProcedure(s, procedure);
        if (procedure != "HEAT TRANSFER") {
            return false;
        }
    }
    return count > 0;
}

void AbaqusImporter::TakeHeatTransferSteps() {
    if (!IsStructuralAnalysis(GetAnalysisType()) || !EveryStepIsAHeatTransfer()) {
        return;
    }
    elements.SetAnalysisTypeName(IsAxisymmetricStructural(GetAnalysisType())
                                     ? kAxisymmetricThermalAnalysis
                                     : kThermalAnalysis);
    Line(Listing(),
         "   Every step is a heat transfer: the model is imported as a heat-transfer "
         "model.");
}

int AbaqusImporter::Upload(bool elsetAsGroup, bool movAsField, bool selectiveLoadAsField) {
    importElsetAsGroup = elsetAsGroup;
    import3dMovAsField = movAsField;
    importSelectiveLoadAsField = selectiveLoadAsField;
    nodeCount = 0;
    elementCount = 0;
    int result = 0;
    const ParameterTrace::Activation tracing(parameterTrace);
    try {
        result = !inputOpened_       ? kInputUnreadable
                 : parseResult_ != 0 ? parseResult_
                                     : UploadModel();
    } catch (...) {
        Abandon();
        throw;
    }
    if (result != 0) {
        WriteSummary();
        Listing().Close();
    } else if (ledger.Taken() && !runner_) {
        // (A test's runner in place of the operations gives no dispositions to balance.)
        SettlePretensionLoads();
        SettleBlockRecords();
        NameUnreadParameters();
        if (ledger.PassedOver() > 0 && Listing().Fates().NotHeld() == 0) {
            // Every record passed over is named with its fate: records passed over without one
            // are a fault of the import, never an import held whole.
            NameAt(Fate::kLeftOut, 0,
                   TranslatedMessage("  ...ERROR : %s records of the deck were passed over "
                                     "without a fate (a fault of the import)",
                                     std::to_string(ledger.PassedOver())));
        }
        WriteSummary();
        unaccountedRecords = ledger.WriteBalance(Listing());
    } else {
        WriteSummary();
    }
    passedOverRecords = Listing().Fates().NotHeld();
    ReleaseParsedDeck();
    return result;
}

void AbaqusImporter::Abandon() {
    Listing().Close();
    ReleaseParsedDeck();
}

void AbaqusImporter::ReleaseParsedDeck() {
    // The model reads the deck's element node lists and node coordinates in place where it
    // could: they go over to it before the parsed deck is let go.
    if (model != nullptr && model->GetElemManager().ReadsLastingNodes()) {
        model->GetElemManager().KeepLastingNodes(elements.TakeNodeLists());
    }
    if (model != nullptr && model->GetNodeManager().ReadsLastingCoordinates()) {
        model->GetNodeManager().KeepLastingCoordinates(nodes.TakeCoordinateLists());
        // Nothing of the import reads a node's coordinates after the send: the deck's go piece
        // by piece as the host takes them, so the two are never both held whole.
        model->GetNodeManager().LetGoOfLastingOnSend();
    }
    Reset();
}

int AbaqusImporter::Run(UploadOperation operation) {
    const int result = runner_ ? runner_(operation) : RunUploadOperation(operation, *this);
    AccountOperation(operation);
    return result;
}

struct AbaqusImporter::Step {
    const char* line;
    const char* error;
    // Null: the step always runs. Else false skips the step's work (the gate wrote why).
    bool (*gate)(AbaqusImporter& importer);
    int (*run)(AbaqusImporter& importer);
};

struct AbaqusImporter::ChainStep {
    // Null: the sub-step writes no stamp and no line.
    const char* line;
    // Null: the sub-step always runs.
    bool (*applies)(const AbaqusImporter& importer);
    int (*run)(AbaqusImporter& importer);
};

int AbaqusImporter::UploadModel() {
    const int result = RunSteps();
    if (result == 0) {
        Stamp(Listing(), kFinalStamp);
        Line(Listing(), "ABAQUS FE Model converted ");
    }
    return result;
}

int AbaqusImporter::RunSteps() {
    static const Step kSteps[] = {
        {"   importing nodes to ORVIA ", "   Error occured in importing nodes to ORVIA", nullptr,
         [](AbaqusImporter& i) { return i.UploadOneKind(UploadKind::Nodes); }},
        {"   importing sections to ORVIA ", "   Error occured in importing sections to ORVIA ",
         nullptr, [](AbaqusImporter& i) { return i.UploadOneKind(UploadKind::Sections); }},
        {"   importing materials to ORVIA ", "   Error occured in importing materials to ORVIA ",
         nullptr, [](AbaqusImporter& i) { return i.UploadOneKind(UploadKind::Materials); }},
        {"   importing physical property tables to ORVIA ",
         "   Error occured in importing physical property tables to ORVIA ", nullptr,
         [](AbaqusImporter& i) {
             i.Run(UploadOperation::kOrientations);
             return i.Run(UploadOperation::kPhysicalPropertyTables);
         }},
        {"   importing elements to ORVIA ", "   Error occured in importing elements to ORVIA ",
         nullptr, [](AbaqusImporter& i) { return i.UploadOneKind(UploadKind::Elements); }},
        {"   importing sets to ORVIA ", "   Error occured in importing sets to ORVIA ", nullptr,
         [](AbaqusImporter& i) { return i.UploadOneKind(UploadKind::Sets); }},
        {"   importing simulation objects to ORVIA ",
         "   Error occured in importing simulation objects to ORVIA ",
         [](AbaqusImporter& i) { return i.SimulationObjectsGate(); },
         [](AbaqusImporter& i) { return i.UploadOneKind(UploadKind::SimulationObjects); }},
        {"   importing load and boundary constraint to ORVIA ",
         "   Error occured in importing load and boundary constraint to ORVIA ",
         [](AbaqusImporter& i) { return i.LoadsGate(); },
         [](AbaqusImporter& i) { return i.UploadOneKind(UploadKind::Lbcs); }},
        {"   importing Change Friction to ORVIA ",
         "   Error occured in importing Change Friction to ORVIA ", nullptr,
         [](AbaqusImporter& i) { return i.Run(UploadOperation::kChangeFriction); }},
        {"   importing solution step to ORVIA ",
         "   Error occured in importing Solution Step to ORVIA ", nullptr,
         [](AbaqusImporter& i) { return i.UploadOneKind(UploadKind::Steps); }},
    };
    ImportListing& listing = Listing();
    for (const Step& step : kSteps) {
        Stamp(listing, kStepStamp);
        Line(listing, step.line);
        if (step.gate != nullptr && !step.gate(*this)) {
            continue;
        }
        int result = 0;
        try {
            result = step.run(*this);
        } catch (const std::bad_alloc&) {
            // The upload keeps nothing it could not finish: the user learns which step ran out
            // of memory on which deck, as the parse says where it ran out.
            WriteFateMessage(listing, Fate::kRefused, InputFileName(), 0,
                             OutOfMemoryLine(step.line, InputFileName()));
            result = kOutOfMemory;
        }
        if (result == kOutOfMemory) {
            Line(listing, step.error);
            return result;
        }
        if (result != 0) {
            // The upload stops here: the deck is not imported.
            WriteFateMessage(listing, Fate::kRefused, InputFileName(), 0,
                             TranslatedMessage(step.error));
            return result;
        }
    }
    return 0;
}

bool AbaqusImporter::SimulationObjectsGate() {
    if (nodeCount != 0 && elementCount != 0) {
        return true;
    }
    Stamp(Listing(), kStepStamp);
    Line(Listing(), "   Can not import simulation objects to ORVIA due to invalid model. ");
    PassOverSimulationObjects("the model has no nodes or no elements");
    Line(Listing(), kInvalidModelHint);
    return false;
}

bool AbaqusImporter::LoadsGate() {
    importLoads = CustomerDefault("CAE_DefaultLBCImport", importLoads);
    ImportListing& listing = Listing();
    CheckLoadTargets();
    if (!importLoads) {
        Line(listing, "      Skipping import of load and boundary constraint to ORVIA. ");
        Line(listing, "      O load and boundary constraint imported. ");
        PassOverPendingLoadLines("loads are not imported (customer default CAE_DefaultLBCImport)");
        return false;
    }
    if (nodeCount == 0) {
        Stamp(listing, kStepStamp);
        Line(listing, "   Can not import loads and constraints to ORVIA due to invalid model. ");
        Line(listing, kInvalidModelHint);
        PassOverPendingLoadLines("the model has no nodes");
        return false;
    }
    if (elementCount == 0) {
        Stamp(listing, kStepStamp);
        Line(listing, "   Can not import distributed load due to missing elements. ");
        for (const int kind : {LOAD_DLOAD, LOAD_DFLUX, LOAD_SFILM}) {
            PassOverPendingLoadLines("the model has no elements", kind);
        }
    }
    return true;
}

int AbaqusImporter::UploadOneKind(UploadKind kind) {
    static constexpr struct {
        UploadKind kind;
        int (*run)(AbaqusImporter& importer);
    } kKinds[] = {
        {UploadKind::Nodes, [](AbaqusImporter& i) { return i.Run(UploadOperation::kNodes); }},
        {UploadKind::Elements, [](AbaqusImporter& i) { return i.Run(UploadOperation::kElements); }},
        {UploadKind::Sets, [](AbaqusImporter& i) { return i.Run(UploadOperation::kGroups); }},
        {UploadKind::Materials,
         [](AbaqusImporter& i) { return i.Run(UploadOperation::kMaterials); }},
        {UploadKind::Sections,
         [](AbaqusImporter& i) { return i.Run(UploadOperation::kBeamSections); }},
        {UploadKind::Lbcs, [](AbaqusImporter& i) { return i.UploadLoadChain(); }},
        {UploadKind::Steps, [](AbaqusImporter& i) { return i.UploadStepsKind(); }},
        {UploadKind::SimulationObjects,
         [](AbaqusImporter& i) { return i.UploadSimulationObjects(); }},
    };
    for (const auto& row : kKinds) {
        if (row.kind == kind) {
            return row.run(*this);
        }
    }
    return 0;
}

int AbaqusImporter::UploadSimulationObjects() {
    static constexpr UploadOperation kChain[] = {
        UploadOperation::kContactPairs, UploadOperation::kEquations,    UploadOperation::kTies,
        UploadOperation::kCouplings,    UploadOperation::kModelChanges,
    };
    Run(UploadOperation::kSurfaces);
    for (const UploadOperation operation : kChain) {
        if (const int result = Run(operation); result != 0) {
            return result;
        }
    }
    return 0;
}

int AbaqusImporter::UploadStepsKind() {
    Stamp(Listing(), kSubStepStamp);
    Line(Listing(), "      importing solution step data to ORVIA ");
    return Run(UploadOperation::kSteps);
}

int AbaqusImporter::UploadLoadChain() {
    using I = const AbaqusImporter&;
    static const ChainStep kThermal[] = {
        {"      importing heat flux to ORVIA ", nullptr,
         [](AbaqusImporter& i) {
             const int result = i.Run(UploadOperation::kConcentratedFluxes);
             return i.elementCount != 0 ? i.Run(UploadOperation::kDistributedFluxes) : result;
         }},
        {"      importing convection data to ORVIA ", nullptr,
         [](AbaqusImporter& i) {
             if (i.elementCount != 0) {
                 i.Run(UploadOperation::kSurfaceFilms);
             }
             return i.Run(UploadOperation::kConcentratedFilms);
         }},
        {"      importing boundary set data to ORVIA ", nullptr,
         [](AbaqusImporter& i) { return i.Run(UploadOperation::kBoundaries); }},
        {"      importing radiation data to ORVIA ", nullptr,
         [](AbaqusImporter& i) { return i.Run(UploadOperation::kRadiation); }},
    };
    static const ChainStep kStructural[] = {
        {"      importing concentrated load data to ORVIA ", nullptr,
         [](AbaqusImporter& i) {
             const std::string withoutTable =
                 HostText(HostServices::GetEnv("KESTI_CAE_IMPORT_LOAD_WO_TABLE"));
             const bool plain = !CustomerDefault("CAE_DefaultLBCFieldImport", false) ||
                                withoutTable == "YES" || withoutTable == "1";
             return i.Run(plain ? UploadOperation::kConcentratedLoads
                                : UploadOperation::kConcentratedLoadTables);
         }},
        {"      importing distributed load data to ORVIA ", [](I i) { return i.elementCount != 0; },
         [](AbaqusImporter& i) {
             const bool asFields = i.importSelectiveLoadAsField &&
                                   i.GetAnalysisType() != SolutionTypes::kAxisymmetricStructural;
             return i.Run(asFields ? UploadOperation::kDistributedLoadsAsFields
                                   : UploadOperation::kDistributedLoads);
         }},
        {"      importing temperature load data to ORVIA ", nullptr,
         [](AbaqusImporter& i) {
             return i.Run(i.importSelectiveLoadAsField ? UploadOperation::kTemperatureTables
                                                       : UploadOperation::kTemperatures);
         }},
        {"      importing boundary set data to ORVIA ", nullptr,
         [](AbaqusImporter& i) { return i.Run(UploadOperation::kBoundaries); }},
        {"      importing bolt pre-load data to ORVIA ",
         [](I i) { return i.GetAnalysisType() == SolutionTypes::kStructural; },
         [](AbaqusImporter& i) { return i.Run(UploadOperation::kBoltPreLoads); }},
        {nullptr, nullptr,
         [](AbaqusImporter& i) { return i.Run(UploadOperation::kContactInterferences); }},
    };
    const std::string& type = GetAnalysisType();
    const int result =
        type == SolutionTypes::kStructural || type == SolutionTypes::kAxisymmetricStructural
            ? RunChain(kStructural, std::size(kStructural))
            : RunChain(kThermal, std::size(kThermal));
    // The lines of a kind no operation of this model's chain takes (a bolt pre-load outside a
    // 3-D structural model) are named, never left without a word.
    if (result == 0) {
        for (const int kind : {LOAD_BOUNDARY, LOAD_CLOAD, LOAD_DLOAD, LOAD_TEMPERATURE, LOAD_CFLUX,
                               LOAD_DFLUX, LOAD_SFILM, LOAD_CFILM, LOAD_PRETENSION, LOAD_RADIATE}) {
            if (!LoadKindOperated(kind)) {
                const std::string why = "a model of analysis type " + type + " does not take them";
                PassOverPendingLoadLines(why.c_str(), kind);
            }
        }
    }
    return result;
}

int AbaqusImporter::RunChain(const ChainStep* steps, std::size_t count) {
    int result = 0;
    for (std::size_t n = 0; n < count; ++n) {
        const ChainStep& step = steps[n];
        if (step.applies != nullptr && !step.applies(*this)) {
            continue;
        }
        if (step.line != nullptr) {
            Stamp(Listing(), kSubStepStamp);
            Line(Listing(), step.line);
        }
        result = step.run(*this);
        if (result != 0) {
            return result;
        }
    }
    return result;
}

bool AbaqusImporter::SendToORVIA(const ImportOffsets& offsets, Pelmor::Logger* debugLogger) {
    ImportListing& listing = Listing();
    int result = 0;
    try {
        Stamp(listing, kStepStamp);
        Line(listing, "   Uploading Abaqus model to ORVIA ");
        result = model->SendToORVIA(offsets, debugLogger);
        Stamp(listing, kStepStamp);
        Line(listing, "   Abaqus model uploaded to ORVIA");
    } catch (...) {
        Abandon();
        throw;
    }
    listing.Close();
    return result == 0;
}

bool AbaqusImporter::NamesTheWholeModel(const std::string& setName) const {
    return (nallIsEveryNode && SameWithoutBlanks(setName, kAllNodesSetName)) ||
           (eallIsWritersOwn && SameWithoutBlanks(setName, kAllElementsSetName));
}

bool AbaqusImporter::EveryElementLeftOut(const std::string& elset) const {
    // (A ROTARYI element counts as read: the mass element at its node takes it.)
    const abrElementSet* set = elements.ElementSetByName(elset);
    if (set == nullptr || set->Ids().empty()) {
        return false;
    }
    std::string type;
    std::unordered_map<const abrElementBlock*, bool> read;
    for (const int id : set->Ids()) {
        int index = 0;
        const abrElementBlock* block = elements.FindBlockOfElement(id, index);
        if (block == nullptr) {
            continue;
        }
        auto known = read.find(block);
        if (known == read.end()) {
            block->GetType(type);
            known = read.emplace(block, ReviseElementType(type) != 2 || type == kRotaryInertiaType)
                        .first;
        }
        if (known->second && elementsOnUndefinedNodes.count(id) == 0) {
            return false;
        }
    }
    return true;
}

}  // namespace PelmorOrvia
