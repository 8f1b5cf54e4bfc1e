/*
 * Forwards general requests such as translation, listing output, environment look-ups and progress
 * to the host services held by one process-wide object. The static functions fetch the services
 * through Bound on each call and fall back to a fixed answer when it gives null, so callers need
 * not test for a host. SetServices on the instance must come first for the host to be used, and
 * Release drops the binding again.
 */
#include "pelmor_api/services/HostServices.h"

#include <cstdlib>
#include <fstream>

#include "pelmor_api/base/FileStatus.h"
#include "pelmor_api/base/HostText.h"
#include "pelmor_api/base/ShownTextFile.h"

namespace PelmorOrvia {

namespace {

// The handle lives inside a function, so it is constructed on first use and is ready even for a
// call made during static initialization.
std::unique_ptr<HostServices>& InstanceHandle() {
    static std::unique_ptr<HostServices> instance;
    return instance;
}

// The translated message with the path put in place of its first "%s" by hand: a translation
// is never used as a printf format, so stray conversions in it cannot do harm.
std::string OpenErrorText(const char* path) {
    std::string text = HostServices::Translate("Error opening file %s");
    const std::size_t at = text.find("%s");
    if (at != std::string::npos) {
        // Only the two characters of the first "%s" are replaced: with the path "a.dat" the
        // untranslated text becomes "Error opening file a.dat". A translation without "%s" is
        // returned as it is, with no path.
        text.replace(at, 2, path != nullptr ? path : "");
    }
    return text;
}

}  // namespace

HostServices& HostServices::Instance() {
    auto& instance = InstanceHandle();
    if (instance == nullptr) {
        // The constructor is private, which std::make_unique could not reach, hence the plain new.
        instance.reset(new HostServices());
    }
    return *instance;
}

void HostServices::Release() {
    InstanceHandle().reset();
}

void HostServices::SetServices(std::shared_ptr<Tarvik::Caeapi::IServices> services) {
    services_ = std::move(services);
}

// Creates the empty instance if need be. The pointer shares no ownership, so it is for use within
// the current call and must not be kept across SetServices or Release.
Tarvik::Caeapi::IServices* HostServices::Bound() {
    return Instance().services_.get();
}

std::string HostServices::Translate(const char* text) {
    if (text == nullptr) {
        return std::string();
    }
    if (auto* services = Bound()) {
        return TranslateWith(*services, text);
    }
    return text;
}

std::string HostServices::TranslateWith(Tarvik::Caeapi::IServices& services, const char* text) {
    const char* translated = services.Translate(text);
    return translated != nullptr ? translated : HostText(text);
}

void HostServices::ShowStatus(const char* text) {
    if (auto* services = Bound()) {
        services->ShowStatus(text);
    }
}

void HostServices::WriteListing(const char* text) {
    if (auto* services = Bound()) {
        services->WriteListingWindow(text);
    }
}

const char* HostServices::GetEnv(const char* name) {
    if (auto* services = Bound()) {
        return services->GetEnv(name);
    }
    // std::getenv must not be given a null pointer, so a null name is answered like an unset
    // variable.
    const char* value = name != nullptr ? std::getenv(name) : nullptr;
    return value != nullptr ? value : "";
}

bool HostServices::IsInteractive() {
    auto* services = Bound();
    return services != nullptr && services->IsInteractive();
}

long long HostServices::FileTime(const char* path) {
    return FileModificationTime(HostText(path));
}

bool HostServices::GetDefaultSetting(const char* name, bool& out) {
    auto* services = Bound();
    // Only an answer of exactly 1 counts as known; any other code reads as false. With no services
    // bound, out is left untouched.
    return services != nullptr && services->GetCustomerDefault(name, out) == 1;
}

bool HostServices::BeginProgress() {
    auto* services = Bound();
    return services != nullptr && services->BeginProgress() == 1;
}

void HostServices::EndProgress() {
    if (auto* services = Bound()) {
        services->EndProgress();
    }
}

bool HostServices::UpdateProgress(const char* title, int low, int high, int value) {
    auto* services = Bound();
    // Both ends are allowed: for 0 to 10 the value 10 is passed on and 11 is not.
    if (services == nullptr || value < low || value > high || high < low) {
        return false;
    }
    return services->SetProgress(title, low, high, value) == 1;
}

bool HostServices::ListFile(const char* path) {
    auto* services = Bound();
    ShownTextFile file;
    // The file is opened and read even with no services bound, so the returned flag tells of the
    // file's state either way.
    if (file.Open(path != nullptr ? path : "") != ShownTextFile::Opened::kYes) {
        if (services != nullptr) {
            services->WriteListingWindow((OpenErrorText(path) + ": " + file.Reason()).c_str());
        }
        return true;
    }
    if (services != nullptr) {
        services->WriteListingWindow("\n");
    }
    std::string line;
    while (file.ReadLine(line)) {
        if (services != nullptr) {
            services->WriteListingWindow(line.c_str());
        }
    }
    // The loop above ends both at the end of the file and on a failed read; Failed tells the two
    // apart.
    if (file.Failed() && services != nullptr) {
        services->WriteListingWindow(
            (HostServices::Translate("Error reading file") + " " + path + ": a read failed")
                .c_str());
    }
    return file.Failed();
}

}  // namespace PelmorOrvia
