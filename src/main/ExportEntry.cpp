#include "main/ExportEntry.h"

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "caeapi/IMaster.h"
#include "caeapi/IPropList.h"
#include "caeapi/IServices.h"
#include "export/deck/wabDeck.h"
#include "main/DeckWriterSeam.h"
#include "main/DiagnosticsPath.h"
#include "main/EntryGuard.h"
#include "main/ExportOptions.h"
#include "pelmor_api/base/DerivedFile.h"
#include "pelmor_api/base/HostAnswer.h"
#include "pelmor_api/base/HostText.h"
#include "pelmor_api/base/PathText.h"
#include "pelmor_api/base/Platform.h"
#include "pelmor_api/base/ReadRefusals.h"
#include "pelmor_api/base/Uid.h"
#include "pelmor_api/errors/Exception.h"
#include "pelmor_api/errors/Invariant.h"
#include "pelmor_api/errors/Need.h"
#include "pelmor_api/logging/Logger.h"
#include "pelmor_api/logging/TranslatorLoggers.h"
#include "pelmor_api/mesh/AbaqusBeamDataBuilder.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/services/HostServices.h"
#include "pelmor_api/sets/GroupManager.h"
#include "pelmor_api/units/UnitsConverter.h"

using PelmorOrvia::FeModel;
using PelmorOrvia::GetAbaqusLogger;
using PelmorOrvia::HostServices;
using PelmorOrvia::TranslatorLoggers;
using Tarvik::Caeapi::IMaster;
using Tarvik::Caeapi::IServices;

namespace {

constexpr int kDeckWritten = -1;
constexpr int kExportFailed = -2;

constexpr int kCodeWritten = 0;
// Every failure that is not one of the writer's own codes.
constexpr int kCodeFailed = 10;
// The deck was written without the items the writers skipped.
constexpr int kCodeItemsSkipped = PelmorOrvia::kItemsSkipped;

// The host's model units: inch and pound-force, or millimetre and milli-newton.
constexpr int kEnglishHostUnits = 10;
constexpr int kMetricHostUnits = 4;

constexpr int kUserLevel = 30;

// The status shown after the export's own when the diagnostics file does not hold the
// messages (orvia_abaqus.h).
const char* const kDiagnosticsNotWritten = "The diagnostics file could not be written:";

// What the user reads for each code, in the log and on the status line; the text of code 0 is
// followed by the deck path, that of code 15 is made by ItemsSkippedText.
constexpr struct {
    int code;
    const char* text;
} kCodeTexts[] = {
    {kCodeWritten, "Abaqus Deck Successfully Written to"},
    {1, "Error writing Abaqus file : Missing Nodes"},
    {2, "Error writing Abaqus file : Missing Elements"},
    {3, "Error writing Abaqus file : Missing Material"},
    {4, "Error writing Abaqus file : No Active Solution"},
    {kCodeFailed, "Abaqus exporter quits with error."},
    {11, "Error writing Abaqus file : Update pending is to be solved"},
    {12, "Error writing Abaqus file : Fem data label conflict is to be solved"},
    {PelmorOrvia::kDeckPathRefused,
     "Error writing Abaqus file : The deck path is not a regular file"},
    {PelmorOrvia::kDeckReadOnly, "Error writing Abaqus file : The deck file is read-only"},
    {PelmorOrvia::kDeckIsInput,
     "Error writing Abaqus file : The deck path is a file this run read (an imported deck or one "
     "of its include files)"},
};

// The text of a code; a code the table does not know is a failure like code 10.
const char* TextOfCode(int code) {
    for (const auto& row : kCodeTexts) {
        if (row.code == code) {
            return row.text;
        }
    }
    return TextOfCode(kCodeFailed);
}

// "Abaqus deck written with N errors; see <diagnostics path>": N the items the writers skipped;
// the system log is named instead when the diagnostics file does not hold them.
template <class Translate>
std::string ItemsSkippedText(std::size_t count, const std::string& diagnosticsPath,
                             Translate translate) {
    return translate("Abaqus deck written with") + " " + std::to_string(count) + " " +
           translate("errors; see") + " " +
           (diagnosticsPath.empty() ? translate("the system log") : diagnosticsPath);
}

// Why the diagnostics file does not hold the export's messages.
const char* DiagnosticsRefusalText(PelmorOrvia::WriteRefusal refusal) {
    using PelmorOrvia::WriteRefusal;
    switch (refusal) {
        case WriteRefusal::kNotAccepted:
            return "nothing is made beside a deck that is no regular file";
        case WriteRefusal::kLink:
            return "a symbolic link lies at its path";
        case WriteRefusal::kDanglingLink:
            return "a symbolic link that leads nowhere lies at its path";
        case WriteRefusal::kNotWritable:
            return "no file may be written at its path";
        case WriteRefusal::kNoReader:
            return "it is a FIFO that no program reads";
        case WriteRefusal::kKept:
            return "it is the deck or a file this run read";
        case WriteRefusal::kAttributesNotKept:
            return "its access list or extended attributes cannot be kept";
        case WriteRefusal::kDescriptorNotOpen:
            return "it names a descriptor that is not open";
        case WriteRefusal::kNotOpened:
        case WriteRefusal::kNone:
            break;
    }
    return "it could not be made or written";
}

template <class Translate>
std::string MessageOfCode(int code, std::size_t skippedItems, const std::string& deckPath,
                          const std::string& diagnosticsPath, Translate translate) {
    if (code == kCodeItemsSkipped) {
        return ItemsSkippedText(skippedItems, diagnosticsPath, translate);
    }
    std::string message = translate(TextOfCode(code));
    if (code == kCodeWritten) {
        message += " " + deckPath;
    }
    return message;
}

std::string Translated(const char* text) {
    return HostServices::Translate(text);
}

// A trace line: a time stamp and the text, both at level 0, so that only a debugging root lets
// them through.
void Trace(const char* text) {
    PelmorOrvia::LogIndentedTimeStamp("", 0);
    GetAbaqusLogger()->Log(0, text);
}

// A line for the user: a time stamp at the root's default level, then the text at level 30.
void TellUser(const std::string& text) {
    PelmorOrvia::LogTimeStamp();
    GetAbaqusLogger()->Log(kUserLevel, text);
}

const char* Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : nullptr;
}

// One Export call: the diagnostics stream and the translator loggers it owns for the length of
// the call, released in the reverse order (loggers first, the stream they write into last).
class ExportRun {
  public:
    ExportRun(IMaster* host, int direct, const char* deckPath)
        : host(host), direct(direct != 0), given(deckPath) {}

    int Run() {
        // The refusals of this export's reads only.
        PelmorOrvia::ClearReadRefusals();
        StartLoggers();
        bool outOfMemory = false;
        int code = kCodeFailed;
        try {
            code = WriteDeck(outOfMemory);
        } catch (const PelmorOrvia::Exception& e) {
            TellUser(Translated("Exception caught by Export"));
            TellUser(e.title());
        } catch (const Pelmor::Invariant&) {
            TellUser(Translated("Assertion failed during Export"));
        } catch (...) {
            TellUser(Translated("Global Exception caught by Export"));
        }
        if (outOfMemory) {
            return kExportFailed;
        }
        Trace("FeModel object deleted\n");
        CloseDiagnostics();
        ShowStatus(code);
        // A deck written without some items has replaced the earlier deck all the same: the
        // answer says a deck is there, the status line and the .diag what it lacks.
        return code == kCodeWritten || code == kCodeItemsSkipped ? kDeckWritten : kExportFailed;
    }

  private:
    // The system-log logger and the holding window: until the diagnostics file is open every
    // message is kept in memory as well.
    void StartLoggers() {
        loggers.reset(PelmorOrvia::CreateTranslatorLoggers());
        // Any value, an empty one included, turns debugging on.
        const bool debugging = std::getenv("KESTI_TRANSLATOR_DEBUG") != nullptr;
        if (debugging) {
            GetAbaqusLogger()->SetThreshold(0);
            debugLogger = GetAbaqusLogger();
        }
        if (host != nullptr) {
            std::unique_ptr<IServices> services(
                PelmorOrvia::ReadHostObject(host->CreateServices(), PelmorOrvia::kHostServices)
                    .Release());
            if (services != nullptr) {
                loggers->AddOrviaLogger(std::move(services),
                                        debugging ? 0 : PelmorOrvia::kSystemLogThreshold);
            }
        }
        loggers->SetHolding(true);
        Trace("Begin ABAQUS Export\n");
    }

    // Builds and loads the model and runs the writer; answers the writer's code. Out of memory
    // while loading sets outOfMemory and answers at once.
    int WriteDeck(bool& outOfMemory) {
        PelmorOrvia::AbaqusBeamDataBuilder beamData;
        FeModel model(host, &beamData, FeModel::kReadMode, "", "", "", "", "", "", debugLogger, 0,
                      false, 2, false, true);
        Trace("ORVIA fem connection ready\n");

        ExportOptions options;
        // The system the host declares the model's numbers in: its FEM's.
        const int hostUnits = model.FemIsEnglish() ? kEnglishHostUnits : kMetricHostUnits;
        PelmorOrvia::UnitsConverter& units = PelmorOrvia::UnitsConverter::Instance();
        units.SetSourceSystem(hostUnits);
        const bool continueOnError = !direct;
        WriterFlags sections = {1, 1, 1, 1, 1, 1, 0};
        if (direct) {
            TakeDirectPath(model, options);
            options.units = hostUnits;
        } else {
            TakeDialogOptions(model, options);
            sections = options.Sections();
        }
        OpenDiagnostics();
        // A model that holds an imported deck's numbers as the deck gave them has no system to
        // convert from: its numbers are written as held, and the banner says so.
        const bool keepNumbers =
            model.NumbersAsGiven() && options.units != -1 && options.units != hostUnits;
        if (model.NumbersAsGiven()) {
            options.units = -1;
        }
        units.SetTargetSystem(options.units);

        PelmorOrvia::LogTimeStamp();
        GetAbaqusLogger()->Log(kUserLevel, Translated("Starting ABAQUS Exporter"));
        if (keepNumbers) {
            GetAbaqusLogger()->Log(
                kUserLevel, Translated("The model holds an imported deck's numbers as the deck "
                                       "gave them: they are written unconverted."));
        }
        try {
            model.GetFromORVIA(true, debugLogger);
        } catch (const std::bad_alloc&) {
            GetAbaqusLogger()->Log(kUserLevel,
                                   Translated("There is not enough memory for this model."));
            GetAbaqusLogger()->Log(kUserLevel, Translated("Abaqus exporter quits with error."));
            outOfMemory = true;
            return kCodeFailed;
        }
        Trace("FeModel->GetFromORVIA done\n");

        const int code = CurrentDeckWriter()(&model, deckPath, continueOnError, options.units,
                                             sections, skippedItems);
        TellUser(MessageOfCode(code, skippedItems, deckPath,
                               diagnostics.IsOpen() ? diagnosticsPath : std::string(), Translated));
        return code;
    }

    void TakeDirectPath(FeModel& model, ExportOptions& options) {
        deckPath = given != nullptr ? std::string(given) : DefaultExportDeckPath();
        model.SetSolverInputFile(deckPath);
        const std::string workingDirectory = PelmorOrvia::CurrentDirectory();
        if (!workingDirectory.empty() && !PelmorOrvia::IsAbsolutePath(deckPath)) {
            deckPath = workingDirectory + PelmorOrvia::PathSeparator() + deckPath;
        }
        options.solverInputFileFullPath = deckPath;
    }

    void TakeDialogOptions(FeModel& model, ExportOptions& options) {
        std::unique_ptr<Tarvik::Caeapi::IPropList> dialog(
            PelmorOrvia::Need(host->GetPropList(), "No export dialog options"));
        ReadExportOptions(*dialog, options);
        deckPath = options.solverInputFileFullPath;
        model.SetSolverInputFile(options.deckFileName);
        if (options.subsetExportIndex == ExportOptions::kActiveMeshCollectors) {
            model.SetSubset(ExportOptions::kActiveMeshCollectors, nullptr, nullptr);
        } else if (options.subsetExportIndex == ExportOptions::kListedGroups) {
            std::vector<int> elements;
            std::vector<int> nodes;
            CollectGroupMembers(model, options.subsetExportGroups, nodes, elements);
            model.SetSubset(ExportOptions::kListedGroups, &elements, &nodes);
        }
        model.SetLbcMask(options.LbcMask());
    }

    // The union of the members of the groups the dialog lists by the labels the user sees.
    static void CollectGroupMembers(FeModel& model, const std::vector<int>& labels,
                                    std::vector<int>& nodes, std::vector<int>& elements) {
        model.GetGroupsFromORVIA();
        PelmorOrvia::GroupManager& groups = model.GetGroupManager();
        std::vector<PelmorOrvia::Uid> uids;
        uids.reserve(labels.size());
        for (int label : labels) {
            uids.push_back(groups.UidOfLabel(label));
        }
        groups.CollectMembers(uids, nodes, elements);
    }

    // Opens the diagnostics file and ends the holding window: what was held goes to the file
    // once. A file that cannot be opened (or may not be: a link planted at its path, the deck
    // itself under another name) only loses the file's copy of the messages.
    void OpenDiagnostics() {
        diagnosticsPath = DiagnosticsPathFor(deckPath);
        diagnosticsOpened = diagnostics.Open(diagnosticsPath, {deckPath});
        if (!diagnosticsOpened) {
            diagnosticsRefusal = diagnostics.Refusal();
        }
        SetLastDiagnosticsPath(diagnosticsPath);
        loggers->AddFileLogger(diagnostics);
        loggers->SetHolding(false);
    }

    // Puts the diagnostics file in place before the status is shown, so that the status names
    // it only when it holds the messages, and says so when it does not (in the system log too).
    void CloseDiagnostics() {
        if (diagnosticsPath.empty()) {
            return;
        }
        diagnosticsWritten = diagnosticsOpened && diagnostics.Close();
        if (!diagnosticsWritten) {
            TellUser(DiagnosticsNotWrittenText(Translated));
        }
    }

    template <class Translate>
    std::string DiagnosticsNotWrittenText(Translate translate) const {
        return translate(kDiagnosticsNotWritten) + " " + diagnosticsPath + " (" +
               translate(DiagnosticsRefusalText(diagnosticsRefusal)) + ")";
    }

    void ShowStatus(int code) {
        if (host == nullptr) {
            return;
        }
        std::unique_ptr<IServices> services(
            PelmorOrvia::ReadHostObject(host->CreateServices(), PelmorOrvia::kHostServices)
                .Release());
        if (services == nullptr) {
            return;
        }
        const auto translate = [&services](const char* text) {
            return PelmorOrvia::HostServices::TranslateWith(*services, text);
        };
        const std::string message =
            MessageOfCode(code, skippedItems, deckPath,
                          diagnosticsWritten ? diagnosticsPath : std::string(), translate);
        services->ShowStatus(message.c_str());
        if (!diagnosticsPath.empty() && !diagnosticsWritten) {
            services->ShowStatus(DiagnosticsNotWrittenText(translate).c_str());
        }
    }

    IMaster* host;
    bool direct;
    const char* given;
    std::string deckPath;
    // The items the deck writer left out of the deck.
    std::size_t skippedItems = 0;
    std::string diagnosticsPath;
    bool diagnosticsOpened = false;
    // Whether the diagnostics file holds the export's messages (known once it is closed).
    bool diagnosticsWritten = false;
    PelmorOrvia::WriteRefusal diagnosticsRefusal = PelmorOrvia::WriteRefusal::kNotOpened;
    Pelmor::Logger* debugLogger = nullptr;
    // Declared before the loggers: the file logger writes into it until the loggers go.
    PelmorOrvia::DerivedFileStream diagnostics;
    std::unique_ptr<TranslatorLoggers, PelmorOrvia::TranslatorLoggersRelease> loggers;
};

}  // namespace

std::string DefaultExportDeckPath() {
    const char* directory = Environment("KESTI_TMP_DIR");
    if (directory == nullptr) {
        directory = Environment("TMPDIR");
    }
    return std::string(directory != nullptr ? directory : "/tmp") + PelmorOrvia::PathSeparator() +
           "exporter.inp";
}

extern "C" {

int Export(IMaster* host, int direct, const char* deckPath) {
    return GuardEntry(kExportFailed, [&] { return ExportRun(host, direct, deckPath).Run(); });
}
}
