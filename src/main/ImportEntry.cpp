#include "main/ImportEntry.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "caeapi/IElementCollector.h"
#include "caeapi/IFem.h"
#include "caeapi/IMaster.h"
#include "caeapi/IMeshCollector.h"
#include "caeapi/IMeshManager.h"
#include "caeapi/INodeCollector.h"
#include "caeapi/IPropList.h"
#include "caeapi/IServices.h"
#include "import/AbaqusImporter.h"
#include "import/ImportOptions.h"
#include "import/ProcessImportListing.h"
#include "main/EntryGuard.h"
#include "main/ImportDialog.h"
#include "main/RefusedAnswers.h"
#include "pelmor_api/base/HostAnswer.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/base/HostText.h"
#include "pelmor_api/base/ImportOffsets.h"
#include "pelmor_api/base/SendRefusals.h"
#include "pelmor_api/errors/Need.h"
#include "pelmor_api/logging/Logger.h"
#include "pelmor_api/logging/TranslatorLoggers.h"
#include "pelmor_api/mesh/AbaqusBeamDataBuilder.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/units/UnitsConverter.h"
#include "reader/listing/ImportListing.h"

using PelmorOrvia::AbaqusImporter;
using PelmorOrvia::FeModel;
using PelmorOrvia::ImportOffsets;
using PelmorOrvia::ImportOptions;
using PelmorOrvia::TranslatorLoggers;
using Tarvik::Caeapi::IMaster;
using Tarvik::Caeapi::IServices;

namespace {

// Import's answer when it ran to its end or the importer gave up, and when a failure was caught.
constexpr int kImportEnded = -1;
constexpr int kImportFailed = 1;

// Whether this process ran an Import (ImportFateCounts), and how the last one ended
// (ImportEnding): set where the import shows its outcome, so a host never reads it from the
// status text. A call that throws keeps kImportEndingCaught, set when it starts.
bool importRan = false;
int importEnding = kImportEndingNone;

// Node coordinates as the host answers them in global form.
constexpr PelmorOrvia::RefCSOption kGlobalCoordinates = 0;

const char* const kImportDone = "Importing Abaqus deck data is done";
const char* const kImportProblems = "Problems Importing Abaqus deck";
// The status of an import done without some records of the deck (orvia_abaqus.h).
const char* const kDeckLineWarningMark = "WARNING : ";
const char* const kImportPassedOver = "of the deck's lines were not held as given";

// The nodes and elements of the host's work FEM, and its file name; a count the host does not
// answer is -1.
struct HostMesh {
    std::string femFile;
    long nodes = 0;
    long elements = 0;
};

// The counts of the host's mesh are only counted here: a refused one is not noted, it makes the
// total unknown (-1), and so does an item the host answered null for.
using PelmorOrvia::HostCount;

void AddCount(long& total, const HostCount& count) {
    total = total < 0 || count.Refused() ? -1 : total + count.Value();
}

HostMesh CountHostMesh(const IMaster& host) {
    HostMesh counted;
    // Before a new model is imported the host has no work FEM.
    const std::unique_ptr<Tarvik::Caeapi::IFem> fem =
        PelmorOrvia::HostObjectOrNone(host.GetWorkFem()).Take();
    if (fem == nullptr) {
        return counted;
    }
    counted.femFile = PelmorOrvia::HostText(fem->GetFileName());
    // What the host refuses here leaves a count unknown, which the holdings line shows.
    const std::unique_ptr<Tarvik::Caeapi::IMeshManager> mesh =
        PelmorOrvia::RereadHostObject(fem->GetMeshManager(0)).Take();
    if (mesh == nullptr) {
        counted.nodes = -1;
        counted.elements = -1;
        return counted;
    }
    const HostCount unknown = HostCount::Unnoted(-1, 0);
    const HostCount nodeCollectors =
        HostCount::Unnoted(mesh->GetNumNodeCollectors(), PelmorOrvia::kMostHostItems);
    if (nodeCollectors.Refused()) {
        counted.nodes = -1;
    }
    // Once a count is refused the total is unknown: the walk ends there (also for a count of
    // collectors beyond what the host holds).
    for (int i = 0; i < nodeCollectors.Value() && counted.nodes >= 0; ++i) {
        const std::unique_ptr<Tarvik::Caeapi::INodeCollector> nodes =
            PelmorOrvia::RereadHostObject(mesh->GetNodeCollector(i)).Take();
        AddCount(counted.nodes, nodes != nullptr ? HostCount::Unnoted(nodes->GetNumNodes(),
                                                                      PelmorOrvia::kMostHostItems)
                                                 : unknown);
    }
    const HostCount meshCollectors =
        HostCount::Unnoted(mesh->GetNumMeshCollectors(), PelmorOrvia::kMostHostItems);
    if (meshCollectors.Refused()) {
        counted.elements = -1;
    }
    for (int i = 0; i < meshCollectors.Value() && counted.elements >= 0; ++i) {
        const std::unique_ptr<Tarvik::Caeapi::IMeshCollector> collector =
            PelmorOrvia::RereadHostObject(mesh->GetMeshCollector(i)).Take();
        const HostCount elementCollectors =
            collector != nullptr ? HostCount::Unnoted(collector->GetNumElementCollectors(),
                                                      PelmorOrvia::kMostHostItems)
                                 : unknown;
        if (elementCollectors.Refused()) {
            counted.elements = -1;
        }
        for (int k = 0; k < elementCollectors.Value() && counted.elements >= 0; ++k) {
            const std::unique_ptr<Tarvik::Caeapi::IElementCollector> elements =
                PelmorOrvia::RereadHostObject(collector->GetElementCollector(k)).Take();
            AddCount(counted.elements, elements != nullptr
                                           ? HostCount::Unnoted(elements->GetNumElements(),
                                                                PelmorOrvia::kMostHostItems)
                                           : unknown);
        }
    }
    return counted;
}

// What the send added to the host: the counts after it, less those before when the work FEM is
// still the one it was (an import into the existing model, or a new model the host did not make).
HostMesh SentToHost(const HostMesh& before, const HostMesh& after, bool hadFem) {
    if (!hadFem || after.femFile != before.femFile) {
        return after;
    }
    HostMesh added = after;
    added.nodes = after.nodes < 0 || before.nodes < 0 ? -1 : after.nodes - before.nodes;
    added.elements =
        after.elements < 0 || before.elements < 0 ? -1 : after.elements - before.elements;
    return added;
}

// "The host holds 20 of the deck's 20 nodes and 0 of its 4 elements", or that it did not say.
std::string HoldingsLine(const HostMesh& held, int nodes, int elements) {
    if (held.nodes < 0 || held.elements < 0) {
        return "The host did not tell how many of the deck's " + std::to_string(nodes) +
               " nodes and " + std::to_string(elements) + " elements it holds";
    }
    return "The host holds " + std::to_string(held.nodes) + " of the deck's " +
           std::to_string(nodes) + " nodes and " + std::to_string(held.elements) + " of its " +
           std::to_string(elements) + " elements";
}

// "The host refused 2 items of the deck: a target set of "Force(1)", the settings and loads of
// step "LOAD"", the first three named.
std::string RefusalLine(const std::vector<std::string>& refused) {
    constexpr std::size_t kNamed = 3;
    std::string line =
        "The host refused " + std::to_string(refused.size()) + " items of the deck: ";
    for (std::size_t i = 0; i < refused.size() && i < kNamed; ++i) {
        line += (i == 0 ? "" : ", ") + refused[i];
    }
    if (refused.size() > kNamed) {
        line += " and " + std::to_string(refused.size() - kNamed) + " more";
    }
    return line;
}

// One Import call, with the translator loggers it owns for the length of the call.
class ImportRun {
  public:
    explicit ImportRun(IMaster* master) : host(PelmorOrvia::Need(master, "Null Imaster")) {}

    int Run() {
        // The listing is complete when the entry ends, whichever way: it is put in place then
        // (it is written beside its path), for the host to show.
        struct ListingClosed {
            ~ListingClosed() { PelmorOrvia::ProcessImportListing().Close(); }
        } listingClosed;
        PelmorOrvia::ProcessImportListing().Fates().Clear();
        PelmorOrvia::ProcessImportListing().ForgetWriteFailure();
        importRan = true;
        StartLoggers();
        services.reset(
            PelmorOrvia::ReadHostObject(host->CreateServices(), PelmorOrvia::kHostServices)
                .Release());
        // What the host refuses from here on is this import's (the services' refusal above leaves
        // nothing to tell the user with).
        PelmorOrvia::ClearReadRefusals();
        ImportOptions options;
        ImportOffsets offsets;
        std::unique_ptr<Tarvik::Caeapi::IPropList> dialog(
            PelmorOrvia::Need(host->GetPropList(), "No import dialog options"));
        ReadImportOptions(*dialog, services.get(), options, offsets);
        bool laminate = false;
        if (services == nullptr ||
            services->GetCustomerDefault("CAE_DefaultLaminateImport", laminate) != 1) {
            laminate = false;
        }

        PelmorOrvia::AbaqusBeamDataBuilder beamData;
        FeModel model(
            host, &beamData,
            offsets.importToExisting ? FeModel::kImportExistingMode : FeModel::kImportNewMode, "",
            "", "", "", "", "", nullptr, options.units, false, kGlobalCoordinates,
            options.useBtuThermalEnergyUnits, true);
        AbaqusImporter importer(options.solverInputFileFullPath.c_str(), &model, !laminate);

        ShowStatus("Abaqus Input File Parser is working...");
        importer.ParseAndConvert();
        PelmorOrvia::UnitsConverter::Instance().SetSourceSystem(options.units);
        model.SetSolverName(PelmorOrvia::SolutionTypes::kAbaqusSolver);
        model.SetAnalysisType(importer.GetAnalysisType());
        if (!offsets.importToExisting) {
            model.SetFemFileName(options.femFileName);
            model.SetSimFileName(options.simFileName);
            model.SetIdealizedPartFileName(options.idealizedPartFileName);
        }

        ShowStatus("Prepare loading data to ORVIA...");
        if (importer.Upload(options.importElsetAsGroup, options.import3dMovAsField,
                            options.importSelectiveLoadAsField) != 0) {
            ShowStatus("Abaqus Importer aborted.");
            importEnding = kImportEndingAborted;
            ShowListingFailure();
            return kImportEnded;
        }
        ShowStatus("Sending Abaqus deck data to ORVIA......");
        Send(importer, offsets);
        ShowListingFailure();
        return kImportEnded;
    }

  private:
    // A listing that could not be written whole (no space left, the file size limit) is not put
    // in place, and the import does not end as done: the user learns that the earlier listing
    // stays and why.
    void ShowListingFailure() {
        PelmorOrvia::ImportListing& listing = PelmorOrvia::ProcessImportListing();
        listing.Close();
        if (!listing.WriteFailed()) {
            return;
        }
        const int error = listing.WriteError();
        if (importEnding == kImportEndingDone) {
            importEnding = kImportEndingListingNotWritten;
        }
        ShowStatus(("The import listing " + listing.FilePath() +
                    " could not be written; what lay at its path is left as it was" +
                    (error != 0 ? std::string(" (") + std::strerror(error) + ")" : std::string()))
                       .c_str());
    }

    // The send, and what the host holds after it. "done" only when the send answered success, the
    // host refused nothing it was sent and it holds every node and element of the deck (after a
    // warning status when the import passed over records of the deck);
    // otherwise (a refusal the send went on past, a failed send, or one that threw) lines name
    // what the host refused and what it holds, and "Problems Importing Abaqus deck" follows.
    // What threw passes on.
    void Send(AbaqusImporter& importer, const ImportOffsets& offsets) {
        const bool hadFem = PelmorOrvia::HostObjectOrNone(host->GetWorkFem()).Held();
        const HostMesh before = CountHostMesh(*host);
        bool sent = false;
        try {
            sent = importer.SendToORVIA(offsets, debugLogger);
        } catch (const std::bad_alloc&) {
            ShowStatus(
                PelmorOrvia::OutOfMemoryLine("sending the model to ORVIA", importer.InputFileName())
                    .c_str());
            ShowHoldings(SentToHost(before, CountHostMesh(*host), hadFem), importer);
            return;
        } catch (...) {
            ShowHoldings(SentToHost(before, CountHostMesh(*host), hadFem), importer);
            throw;
        }
        const HostMesh held = SentToHost(before, CountHostMesh(*host), hadFem);
        if (importer.unaccountedRecords != 0) {
            // A record of the deck without a disposition is a fault of the import, never "done".
            ShowStatus(PelmorOrvia::UnaccountedRecordsLine(importer.unaccountedRecords).c_str());
            importEnding = kImportEndingNotDone;
        } else if (sent && held.nodes == importer.nodeCount &&
                   held.elements == importer.elementCount && PelmorOrvia::SendRefusals().empty() &&
                   PelmorOrvia::ReadRefusals().empty()) {
            if (importer.passedOverRecords > 0) {
                // Done, but not whole: the user sees that before "done".
                ShowStatus((std::string(kDeckLineWarningMark) +
                            std::to_string(importer.passedOverRecords) + " " + kImportPassedOver +
                            " (each is named in the import listing)")
                               .c_str());
            }
            ShowStatus(kImportDone);
            importEnding = kImportEndingDone;
            return;
        }
        ShowHoldings(held, importer);
    }

    // What the host refused during the send, the answers it refused or could not mean (a read of
    // the host's model while the deck was sent), what it holds, then the failure.
    void ShowHoldings(const HostMesh& held, const AbaqusImporter& importer) {
        if (!PelmorOrvia::SendRefusals().empty()) {
            ShowStatus(RefusalLine(PelmorOrvia::SendRefusals()).c_str());
        }
        if (!PelmorOrvia::ReadRefusals().empty()) {
            ShowStatus(RefusedAnswersLine(PelmorOrvia::ReadRefusals(), "the import").c_str());
        }
        ShowStatus(HoldingsLine(held, importer.nodeCount, importer.elementCount).c_str());
        ShowStatus(kImportProblems);
        importEnding = kImportEndingNotDone;
    }

    // The system-log logger and the holding window, which stays open: nothing of an import is
    // written to a file by the loggers.
    void StartLoggers() {
        loggers.reset(PelmorOrvia::CreateTranslatorLoggers());
        const bool debugging = std::getenv("KESTI_TRANSLATOR_DEBUG") != nullptr;
        if (debugging) {
            PelmorOrvia::GetAbaqusLogger()->SetThreshold(0);
            debugLogger = PelmorOrvia::GetAbaqusLogger();
        }
        std::unique_ptr<IServices> logServices(
            PelmorOrvia::ReadHostObject(host->CreateServices(), PelmorOrvia::kHostServices)
                .Release());
        if (logServices != nullptr) {
            loggers->AddOrviaLogger(std::move(logServices),
                                    debugging ? 0 : PelmorOrvia::kSystemLogThreshold);
        }
        loggers->SetHolding(true);
    }

    void ShowStatus(const char* text) {
        if (services != nullptr) {
            // A text the host does not translate shows as written, never as an empty line.
            const char* translated = services->Translate(text);
            const std::string message = translated != nullptr ? translated : text;
            services->ShowStatus(message.c_str());
        }
    }

    IMaster* host;
    Pelmor::Logger* debugLogger = nullptr;
    std::unique_ptr<TranslatorLoggers, PelmorOrvia::TranslatorLoggersRelease> loggers;
    std::unique_ptr<IServices> services;
};

}  // namespace

extern "C" {

int Import(IMaster* host) {
    // Until the import shows how it ended, it ends by a failure caught (a null host included).
    importEnding = kImportEndingCaught;
    return GuardEntry(kImportFailed, [&] { return ImportRun(host).Run(); });
}

int ImportFateCounts(int* notHeld, int* noted) {
    return GuardEntry(-1, [&] {
        const PelmorOrvia::ImportFates& fates = PelmorOrvia::ProcessImportListing().Fates();
        if (notHeld != nullptr) {
            *notHeld = importRan ? static_cast<int>(fates.NotHeld()) : 0;
        }
        if (noted != nullptr) {
            *noted = importRan ? static_cast<int>(fates.Count(PelmorOrvia::Fate::kNoted)) : 0;
        }
        return importRan ? 0 : -1;
    });
}

int ImportEnding() {
    return importEnding;
}
}
