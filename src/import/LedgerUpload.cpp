// The import's ledger at work: the census after the parse, the load and boundary lines checked
// before the load operations run, the dispositions of the operations, and the balance.

#include <string>

#include "import/AbaqusImporter.h"
#include "import/AnalysisType.h"
#include "import/ImportLedger.h"
#include "reader/history/abrLoadBCKind.h"
#include "reader/listing/ImportListing.h"
#include "reader/listing/ListingMessage.h"

namespace PelmorOrvia {

namespace {

// Where the targets of a load kind's lines lie.
enum class Targets { kNodes, kElements, kFaces };

struct LoadKindRow {
    int kind;
    Targets targets;
    bool thermal;     // a heat load: read in a heat-transfer model only
    bool structural;  // read in a structural model only
};

constexpr LoadKindRow kLoadKinds[] = {
    {LOAD_BOUNDARY, Targets::kNodes, false, false},
    {LOAD_CLOAD, Targets::kNodes, false, true},
    {LOAD_DLOAD, Targets::kElements, false, true},
    {LOAD_TEMPERATURE, Targets::kNodes, false, true},
    {LOAD_CFLUX, Targets::kNodes, true, false},
    {LOAD_DFLUX, Targets::kElements, true, false},
    {LOAD_SFILM, Targets::kFaces, true, false},
    {LOAD_CFILM, Targets::kNodes, true, false},
    {LOAD_PRETENSION, Targets::kNodes, false, true},
    {LOAD_RADIATE, Targets::kFaces, true, false},
};

std::string LinesOf(int kind) {
    return ImportLedger::Lines(LoadKeyword(kind));
}

}  // namespace

void AbaqusImporter::TakeLedgerCensus() {
    TakeCensus(*this, ledger);
    const KeywordActionState::LoadLineTally& tally = actionState.loadLines;
    for (const auto& [kind, count] : tally.read) {
        ledger.Hold(LinesOf(kind), count);
    }
    for (const auto& [kind, count] : tally.named) {
        ledger.PassOver(LinesOf(kind), count);
    }
    for (const auto& [kind, count] : tally.pretension) {
        // Handed to the pre-tension loads, which the bolt pre-load operation takes.
        ledger.Send(LinesOf(kind), count);
    }
    for (const auto& [kind, count] : tally.settled) {
        // Their work is in the steps' state the host gets (a zero load removes an earlier one).
        ledger.Send(LinesOf(kind), count);
    }
    // Each *PRE-TENSION SECTION block is one record (it has no data lines of its own).
    for (const abrStep& step : history.Steps()) {
        for (const abrLoadBC& block : step.Loads()) {
            if (block.GetKind() == LOAD_PRETENSION) {
                ledger.Hold(LinesOf(LOAD_PRETENSION), 1);
            }
        }
    }
    // The lines of blocks after the last *END STEP reach no step: named here.
    for (const abrLoadBC& block : history.CurrentStep().Loads()) {
        const int count = block.GetKind() == LOAD_PRETENSION ? 1 : block.ItemCount();
        if (block.GetKind() == LOAD_PRETENSION) {
            ledger.Hold(LinesOf(LOAD_PRETENSION), 1);
        }
        const int line = block.ItemCount() > 0 ? block.ItemAt(0).Line() : 0;
        PassOverLoadLines(block.GetKind(), count, line,
                          "the block lies outside every step (after the last *END STEP, or in "
                          "a deck without one)");
    }
}

void AbaqusImporter::PassOverLoadLines(int kind, std::int64_t count, int line, const char* why) {
    if (count <= 0) {
        return;
    }
    ledger.PassOver(LinesOf(kind), count);
    if (line <= 0) {
        WriteListingMessage(Listing(),
                            TranslatedMessage("  ...WARNING : %s %s lines left out: %s",
                                              {std::to_string(count), LoadKeyword(kind), why}));
        return;
    }
    WriteListingMessage(
        Listing(),
        TranslatedMessage("  ...WARNING : %s, line %s: %s %s lines left out: %s",
                          {fields.lineMap.File(line), std::to_string(fields.lineMap.Line(line)),
                           std::to_string(count), LoadKeyword(kind), why}));
}

void AbaqusImporter::PassOverConvertedLine(int kind, const abrLoadBC& block,
                                           const abrLoadItem& item, const std::string& why) {
    if (block.Carried()) {
        return;
    }
    int s = 0;
    for (const abrStep& step : history.Steps()) {
        ++s;
        for (const abrLoadBC& stored : step.Loads()) {
            if (&stored != &block) {
                continue;
            }
            const auto pending = pendingLoadLines.find({s, kind});
            if (pending != pendingLoadLines.end() && pending->second > 0) {
                --pending->second;
            }
        }
    }
    ledger.PassOver(LinesOf(kind), 1);
    WriteListingMessage(
        Listing(), TranslatedMessage(
                       "  ...WARNING : %s, line %s: %s line left out: %s",
                       {fields.lineMap.File(item.Line()),
                        std::to_string(fields.lineMap.Line(item.Line())), LoadKeyword(kind), why}));
}

bool AbaqusImporter::LoadTargetDefined(int kind, const abrLoadItem& item) const {
    const LoadKindRow* row = nullptr;
    for (const LoadKindRow& r : kLoadKinds) {
        row = r.kind == kind ? &r : row;
    }
    if (row == nullptr || kind == LOAD_PRETENSION) {
        return true;
    }
    const std::string& name = item.Name();
    if (name.empty()) {
        if (item.Id() <= 0) {
            return true;  // a body load on the whole model
        }
        return row->targets == Targets::kNodes ? static_cast<bool>(nodes.FindNode(item.Id()))
                                               : static_cast<bool>(elements.FindElement(item.Id()));
    }
    if (row->targets == Targets::kNodes) {
        return nodes.NodeSetByName(name) != nullptr;
    }
    return elements.ElementSetByName(name) != nullptr ||
           surfaces.Find(name).Type() != abrSurface::kNotFound;
}

void AbaqusImporter::CheckLoadTargets() {
    pendingLoadLines.clear();
    int s = 0;
    const bool structural = IsStructuralAnalysis(GetAnalysisType());
    for (const abrStep& step : history.Steps()) {
        ++s;
        for (const abrLoadBC& block : step.Loads()) {
            const int kind = block.GetKind();
            if (block.Carried()) {
                continue;  // accounted in the step that gave it
            }
            if (kind == LOAD_PRETENSION) {
                ++pendingLoadLines[{s, kind}];
                continue;
            }
            bool heat = false;
            bool structuralOnly = false;
            for (const LoadKindRow& r : kLoadKinds) {
                if (r.kind == kind) {
                    heat = r.thermal;
                    structuralOnly = r.structural;
                }
            }
            const int first = block.ItemCount() > 0 ? block.ItemAt(0).Line() : 0;
            if (structural && heat) {
                PassOverLoadLines(kind, block.ItemCount(), first,
                                  "heat loads are not imported into a structural model");
                continue;
            }
            if (!structural && structuralOnly) {
                PassOverLoadLines(kind, block.ItemCount(), first,
                                  "the load is not imported into a heat-transfer model");
                continue;
            }
            for (const abrLoadItem& item : block.Items()) {
                if (LoadTargetDefined(kind, item)) {
                    ++pendingLoadLines[{s, kind}];
                    continue;
                }
                ledger.PassOver(LinesOf(kind), 1);
                const std::string target =
                    item.Name().empty() ? "id " + std::to_string(item.Id()) : item.Name();
                WriteListingMessage(
                    Listing(),
                    TranslatedMessage("  ...WARNING : %s, line %s: %s line on %s, which the "
                                      "deck does not define: the line is left out",
                                      {fields.lineMap.File(item.Line()),
                                       std::to_string(fields.lineMap.Line(item.Line())),
                                       LoadKeyword(kind), target}));
            }
        }
    }
}

void AbaqusImporter::SettleLoadLines(const std::vector<bool>& stepImported) {
    for (auto it = pendingLoadLines.begin(); it != pendingLoadLines.end();) {
        const auto [step, kind] = it->first;
        if (operatedLoadKinds.count(kind) == 0) {
            ++it;  // no operation took the kind: left unaccounted, a fault the balance names
            continue;
        }
        const auto index = static_cast<std::size_t>(step - 1);
        if (index < stepImported.size() && stepImported[index]) {
            ledger.Send(LinesOf(kind), it->second);
        } else {
            const std::string why = "their step " + std::to_string(step) + " is not imported";
            PassOverLoadLines(kind, it->second, 0, why.c_str());
        }
        it = pendingLoadLines.erase(it);
    }
}

void AbaqusImporter::PassOverPendingLoadLines(const char* why, int onlyKind) {
    std::map<int, std::int64_t> passed;
    for (auto it = pendingLoadLines.begin(); it != pendingLoadLines.end();) {
        if (onlyKind != 0 && it->first.second != onlyKind) {
            ++it;
            continue;
        }
        passed[it->first.second] += it->second;
        it = pendingLoadLines.erase(it);
    }
    for (const auto& [kind, count] : passed) {
        PassOverLoadLines(kind, count, 0, why);
    }
}

void AbaqusImporter::AccountOperation(UploadOperation operation) {
    static constexpr struct {
        UploadOperation operation;
        int kind;
    } kLoadOperations[] = {
        {UploadOperation::kConcentratedFluxes, LOAD_CFLUX},
        {UploadOperation::kDistributedFluxes, LOAD_DFLUX},
        {UploadOperation::kSurfaceFilms, LOAD_SFILM},
        {UploadOperation::kConcentratedFilms, LOAD_CFILM},
        {UploadOperation::kBoundaries, LOAD_BOUNDARY},
        {UploadOperation::kRadiation, LOAD_RADIATE},
        {UploadOperation::kConcentratedLoads, LOAD_CLOAD},
        {UploadOperation::kConcentratedLoadTables, LOAD_CLOAD},
        {UploadOperation::kDistributedLoads, LOAD_DLOAD},
        {UploadOperation::kDistributedLoadsAsFields, LOAD_DLOAD},
        {UploadOperation::kTemperatures, LOAD_TEMPERATURE},
        {UploadOperation::kTemperatureTables, LOAD_TEMPERATURE},
        {UploadOperation::kBoltPreLoads, LOAD_PRETENSION},
    };
    // The operations that take their kind whole, naming what they leave out.
    static constexpr struct {
        UploadOperation operation;
        const char* kind;
    } kWholeKinds[] = {
        {UploadOperation::kMaterials, ImportLedger::kMaterials},
        {UploadOperation::kPhysicalPropertyTables, ImportLedger::kSections},
        {UploadOperation::kContactPairs, ImportLedger::kContactPairs},
        {UploadOperation::kEquations, ImportLedger::kEquations},
        {UploadOperation::kTies, ImportLedger::kTies},
        {UploadOperation::kCouplings, ImportLedger::kCouplings},
    };
    if (!ledger.Taken()) {
        return;
    }
    if (operation == UploadOperation::kNodes) {
        ledger.Send(ImportLedger::kNodes, nodeCount);
    }
    for (const auto& row : kLoadOperations) {
        if (row.operation == operation) {
            operatedLoadKinds.insert(row.kind);
        }
    }
    for (const auto& row : kWholeKinds) {
        if (row.operation == operation) {
            ledger.SendRest(row.kind);
        }
    }
}

void AbaqusImporter::PassOverSimulationObjects(const char* why) {
    for (const char* kind : {ImportLedger::kContactPairs, ImportLedger::kEquations,
                             ImportLedger::kTies, ImportLedger::kCouplings}) {
        const std::int64_t count = ledger.Of(kind).Unaccounted();
        if (count > 0) {
            ledger.PassOver(kind, count);
            WriteListingMessage(Listing(), TranslatedMessage("  ...WARNING : %s %s left out: %s",
                                                             {std::to_string(count), kind, why}));
        }
    }
}

}  // namespace PelmorOrvia
