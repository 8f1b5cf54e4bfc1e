/*
 * Finds the log file the host asks for and has the host's services list it. Show splits the work
 * by the directory argument: with one, the file is built from directory and stem; without one, it
 * is sought beside the deck that the dialog names. A type that does not belong to the chosen
 * branch gives 0, and an exception ends in an error box.
 */
#include "main/ShowLogEntry.h"

#include <memory>
#include <string>

#include "caeapi/IMaster.h"
#include "caeapi/IPropList.h"
#include "caeapi/IServices.h"
#include "main/DatMessages.h"
#include "main/DiagnosticsPath.h"
#include "main/EntryGuard.h"
#include "pelmor_api/base/DerivedFile.h"
#include "pelmor_api/base/HostAnswer.h"
#include "pelmor_api/base/ModuleFiles.h"
#include "pelmor_api/base/PathText.h"
#include "pelmor_api/errors/Need.h"
#include "pelmor_api/mesh/AbaqusBeamDataBuilder.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/services/HostServices.h"
#include "pelmor_api/services/PropListReader.h"

namespace {

using PelmorOrvia::FeModel;
using PelmorOrvia::HostServices;

// Distinct from 1 for a file that was listed and 0 for one that was not.
constexpr int kShowLogFailed = 2;

// The first two types are served only with a directory, the last two only without one.
enum LogType { kDataFile = 1, kDiagnostics = 2, kImportListing = 3, kDeckDiagnostics = 4 };

int ListFile(const std::string& path) {
    return HostServices::ListFile(path.c_str()) ? 1 : 0;
}

int ShowInDirectory(const std::string& directory, const std::string& stem, int type) {
    const std::string prefix = directory + "/";
    // Without a stem the path would be the bare folder plus an extension, so nothing is looked
    // for.
    if (stem.empty()) {
        return 0;
    }
    if (type == kDataFile) {
        // This result is passed on as it comes, not reduced to 1 or 0 as ListFile does.
        return readDatMessages(prefix, stem, type);
    }
    return type == kDiagnostics ? ListFile(prefix + stem + PelmorOrvia::kDiagnosticsExtension) : 0;
}

int ShowBesideDeck(Tarvik::Caeapi::IMaster* host, int type) {
    // Null marks a type not served here, so the dialog is not even asked for its properties.
    const char* extension = type == kImportListing     ? PelmorOrvia::kListingExtension
                            : type == kDeckDiagnostics ? PelmorOrvia::kDiagnosticsExtension
                                                       : nullptr;
    if (extension == nullptr) {
        return 0;
    }
    const std::unique_ptr<Tarvik::Caeapi::IPropList> dialog = PelmorOrvia::Need(
        std::unique_ptr<Tarvik::Caeapi::IPropList>(host->GetPropList()), "No dialog property list");
    std::string deck;
    PelmorOrvia::PropListReader::ReadString(*dialog, "solverInputFileFullPath", deck, "");
    if (!deck.empty() && !PelmorOrvia::DerivedFileBaseAccepted(deck)) {
        // Nothing is made beside a deck that is no regular file (a descriptor such as
        // /dev/stdin, a device, a FIFO): there is no file to look for.
        HostServices::WriteListing(
            (HostServices::Translate("No file is written beside the deck") + " " + deck + ": " +
             HostServices::Translate("it is no regular file (a descriptor, a device or a FIFO)."))
                .c_str());
        // Counts as shown, since the listing has just received the explanation in place of a file.
        return 1;
    }
    return ListFile(PelmorOrvia::DerivedFilePath(deck, extension));
}

int Show(Tarvik::Caeapi::IMaster* host, const char* directory, const char* baseName, int type) {
    PelmorOrvia::Need(host, "ShowLog needs a host");
    // Declared before the model, which is given its address, so that it is destroyed after it. The
    // model is constructed but not loaded here, and lives until the listing is done.
    PelmorOrvia::AbaqusBeamDataBuilder beams;
    const FeModel model(host, &beams,
                        type == kImportListing ? FeModel::kImportNewMode : FeModel::kReadMode, "",
                        "", "", "", "", "", nullptr, -1, false, 0, false, true);
    const std::string& last = LastDiagnosticsPath();
    // Applies only when the caller gives no base name; a given name takes precedence over the last
    // export.
    if (directory != nullptr && baseName == nullptr && type == kDiagnostics &&
        PelmorOrvia::IsAbsolutePath(last)) {
        // An absolute path of the last export names its file completely: no folder goes in front.
        return ListFile(last);
    }
    // With directory "/tmp", base name "beam" and type 2, the file is "/tmp/beam" plus the
    // diagnostics extension.
    const std::string stem =
        baseName != nullptr ? std::string(baseName) : PelmorOrvia::WithoutExtension(last);
    return directory != nullptr ? ShowInDirectory(directory, stem, type)
                                : ShowBesideDeck(host, type);
}

// Also reached when Show rejects a null host, hence the first test: without a host there is nobody
// to show the box.
void ShowLogFailure(Tarvik::Caeapi::IMaster* host) {
    if (host == nullptr) {
        return;
    }
    const std::unique_ptr<Tarvik::Caeapi::IServices> services(
        PelmorOrvia::ReadHostObject(host->CreateServices(), PelmorOrvia::kHostServices).Release());
    if (services != nullptr) {
        services->ErrorBox("ABAQUS DLL error", "Exception caught by ABAQUS ShowLog");
    }
}

}  // namespace

extern "C" {

int ShowLog(Tarvik::Caeapi::IMaster* host, const char* directory, const char* baseName, int type) {
    return GuardEntry(
        kShowLogFailed, [&] { return Show(host, directory, baseName, type); },
        [host](const EntryFailure&) { ShowLogFailure(host); });
}
}
