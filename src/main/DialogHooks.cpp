/*
 * Answers the host's dialog hooks by finding the dialog in a table and running the handler of the
 * matching row. The three entries at the end go through GuardHook, which keeps exceptions from the
 * host, and then RunHook, which picks the row by hook, dialog name and, where the row names one,
 * the touched item. Handlers work on the dialog's property table or show text through services
 * created for the call. They share a HookCall whose rejected flag lives in GuardHook, so it
 * outlasts an exception in a handler.
 */
#include "main/DialogHooks.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <memory>
#include <string>

#include "caeapi/IMaster.h"
#include "caeapi/IPropertyTable.h"
#include "caeapi/IServices.h"
#include "main/EntryGuard.h"
#include "pelmor_api/base/HostAnswer.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/base/HostText.h"
#include "pelmor_api/base/Tolerance.h"
#include "pelmor_api/errors/Need.h"
#include "pelmor_api/services/HostServices.h"
#include "pelmor_api/services/Stavel.h"
#include "pelmor_api/values/PropertyAccessRW.h"

namespace {

using PelmorOrvia::HostServices;
using PelmorOrvia::HostText;
using PelmorOrvia::Need;
using PelmorOrvia::PropertyAccess;
using PelmorOrvia::PropertyAccessRW;
using Tarvik::Caeapi::IMaster;
using Tarvik::Caeapi::IPropertyTable;
using Tarvik::Caeapi::IServices;

// Also the failure result given to GuardEntry, so an exception leaves the dialog accepted unless
// rejected was already set.
constexpr int kAccepted = 0;
constexpr int kRejected = 1;

enum class Hook { kCreate, kUpdate, kApply };

// What a dialog handler works on. rejected is set as soon as the input is known to be rejected,
// so that a failure after that point still answers the rejection.
struct HookCall {
    // Not checked by RunHook on create, whose handlers do not use it; NewServices passes it
    // through Need.
    IMaster* host;
    IPropertyTable& dialog;
    bool& rejected;
};

// ---- result-file toggles ----------------------------------------------------------------------

const char* const kResultFileType = PelmorOrvia::SsmoNames::kResultFileType;
const char* const kNoResultFile = "none";

struct ResultFileCode {
    const char* code;
    const char* toggle;
};
// In the order apply writes them.
constexpr ResultFileCode kResultFileCodes[] = {
    {"odb", PelmorOrvia::SsmoNames::kODBtoggle},
    {"fil", PelmorOrvia::SsmoNames::kFILtoggle},
    {"dat", PelmorOrvia::SsmoNames::kDATtoggle},
};
// HasCode compares groups of exactly this length, so a table code of another length would never
// match.
constexpr std::size_t kCodeLength = 3;

// Compares only at multiples of three, so a code that straddles two groups does not count:
// "xodbfi" splits into "xod" and "bfi" and holds no "odb".
bool HasCode(const std::string& text, const char* code) {
    for (std::size_t at = 0; at + kCodeLength <= text.size(); at += kCodeLength) {
        if (text.compare(at, kCodeLength, code) == 0) {
            return true;
        }
    }
    return false;
}

int TogglesFromResultFileType(const HookCall& call) {
    PropertyAccessRW access(&call.dialog);
    if (!access.Has(kResultFileType)) {
        return kAccepted;
    }
    const std::string text = access.GetString(kResultFileType);
    if (text == kNoResultFile) {
        return kAccepted;
    }
    // An empty text is not "none": it holds no code, so all three toggles are cleared.
    for (const ResultFileCode& code : kResultFileCodes) {
        access.SetBool(code.toggle, HasCode(text, code.code));
    }
    return kAccepted;
}

int ResultFileTypeFromToggles(const HookCall& call) {
    PropertyAccessRW access(&call.dialog);
    std::string text;
    for (const ResultFileCode& code : kResultFileCodes) {
        if (access.GetBool(code.toggle)) {
            text += code.code;
        }
    }
    // With the odb and dat toggles set the text is "odbdat", which TogglesFromResultFileType
    // splits back into the same two.
    access.SetString(kResultFileType, text.empty() ? kNoResultFile : text);
    return kAccepted;
}

// ---- plies summary ----------------------------------------------------------------------------

constexpr int kMaxPlies = 25;
// Radians to degrees as the summary has always printed them (slightly below 180/pi).
constexpr double kDegreesPerRadian = 57.29577866666166;
// A ply thinner than this, without a material, ends the laminate.
constexpr double kNoThickness = 1e-13;

// printf into a string of whatever length the values need.
std::string FormatLine(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string FormatLine(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list measure;
    va_copy(measure, args);
    // This pass only measures. It uses up its va_list, so it works on the copy and args stays
    // fresh for the writing pass.
    const int length = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    // A negative length reports a formatting error and gives an empty string.
    std::string text(length > 0 ? static_cast<std::size_t>(length) : 0, '\0');
    if (length > 0) {
        // The size passed to vsnprintf includes the terminating null, hence the + 1; that null
        // lands on the string's own terminator.
        std::vsnprintf(&text[0], text.size() + 1, format, args);
    }
    va_end(args);
    return text;
}

std::string Item(const char* stem, int ply) {
    return stem + std::to_string(ply);
}

// The caller owns the result, so the services object lives until the handler returns or throws.
std::unique_ptr<IServices> NewServices(IMaster* host) {
    std::unique_ptr<IServices> services(
        PelmorOrvia::ReadHostObject(Need(host, "No host")->CreateServices(),
                                    PelmorOrvia::kHostServices)
            .Release());
    Need(services.get(), "No host services");
    return services;
}

void WritePlies(IServices& services, const PropertyAccess& laminate) {
    std::string titles[4];
    const char* const kTitles[] = {"Ply", "Thickness", "Angle", "Material"};
    for (int i = 0; i < 4; ++i) {
        titles[i] = HostServices::TranslateWith(services, kTitles[i]);
    }
    services.WriteListingWindow(FormatLine("%10s %10s %10s %16s", titles[0].c_str(),
                                           titles[1].c_str(), titles[2].c_str(), titles[3].c_str())
                                    .c_str());
    for (int ply = 1; ply <= kMaxPlies; ++ply) {
        const std::string material =
            laminate.GetMaterialName(Item(PelmorOrvia::PhysicalNames::kMaterial, ply));
        const double thickness =
            laminate.GetDouble(Item(PelmorOrvia::PhysicalNames::kT, ply), PelmorOrvia::kUnsetValue);
        // Both conditions must hold: a ply of zero thickness with a material is still listed, and
        // so is one of thickness 0.5 without a material. The return drops the later plies too, so
        // an empty ply 3 hides ply 4.
        if (std::fabs(thickness) < kNoThickness && material.empty()) {
            return;
        }
        const double angle = laminate.GetDouble(Item(PelmorOrvia::PhysicalNames::kTheta, ply),
                                                PelmorOrvia::kUnsetValue);
        // The widths match the header's, so the columns line up; a material name over 16
        // characters widens its row instead of being cut. An angle of 0.7853982 prints as 45.00.
        services.WriteListingWindow(FormatLine("%10d %10.2f %10.2f %16s", ply, thickness,
                                               angle * kDegreesPerRadian, material.c_str())
                                        .c_str());
    }
}

int PrintPliesSummary(const HookCall& call) {
    const PropertyAccess laminate(&call.dialog);
    const std::unique_ptr<IServices> services = NewServices(call.host);
    services->OpenListingWindow();
    try {
        WritePlies(*services, laminate);
    } catch (...) {
        // The window is closed on the failure path too, and the rethrown exception ends in
        // GuardHook, which answers 0 because rejected is not set.
        services->CloseListingWindow();
        throw;
    }
    services->CloseListingWindow();
    return kAccepted;
}

// ---- bolt axis --------------------------------------------------------------------------------

int CheckBoltAxis(const HookCall& call) {
    if (PropertyAccess(&call.dialog).GetVectorFlag(PelmorOrvia::LbcNames::kLocalAxis)) {
        return kAccepted;
    }
    // Must come before NewServices: if that or the error box throws, the return below is not
    // reached and only this flag carries the answer.
    call.rejected = true;
    const std::unique_ptr<IServices> services = NewServices(call.host);
    const std::string message =
        HostServices::TranslateWith(
            *services,
            "The bolt axis should be defined with two points along the bolt hole center axis.") +
        "\n";
    services->ErrorBox("Form Validation", message.c_str());
    return kRejected;
}

// ---- the dialogs ------------------------------------------------------------------------------

struct DialogRow {
    const char* dialog;
    Hook hook;
    const char* item;  // the item an update must touch; null for any (and for create and apply)
    int (*handle)(const HookCall&);
};
// RunHook stops at the first match, so a second row for the same hook and dialog is reached only
// when the earlier row names an item that was not touched.
constexpr DialogRow kDialogRows[] = {
    {PelmorOrvia::SsmoTypes::kAbaqusStructuralOutputRequests, Hook::kCreate, nullptr,
     TogglesFromResultFileType},
    {PelmorOrvia::SsmoTypes::kAbaqusThermalOutputRequests, Hook::kCreate, nullptr,
     TogglesFromResultFileType},
    {PelmorOrvia::MeshCollectorNames::kLaminateProperty, Hook::kUpdate, "AbqPliesSummary",
     PrintPliesSummary},
    {PelmorOrvia::SsmoTypes::kAbaqusStructuralOutputRequests, Hook::kApply, nullptr,
     ResultFileTypeFromToggles},
    {PelmorOrvia::SsmoTypes::kAbaqusThermalOutputRequests, Hook::kApply, nullptr,
     ResultFileTypeFromToggles},
    {"AbaqusClearanceBoltContact", Hook::kApply, nullptr, CheckBoltAxis},
};

void BindDataManagement(IMaster* host) {
    PelmorOrvia::Stavel::Create(PelmorOrvia::ReadHostObject(Need(host, "No host")->GetStavel(),
                                                            "the host's data management")
                                    .Release());
}

int RunHook(Hook hook, IMaster* host, IPropertyTable* dialog, const char* item, bool& rejected) {
    // Create goes without the binding. For update and apply it comes before the table search, so
    // it is done for dialogs without a row too.
    if (hook != Hook::kCreate) {
        BindDataManagement(host);
    }
    const std::string name = HostText(Need(dialog, "No dialog")->GetName());
    const std::string touched = HostText(item);
    for (const DialogRow& row : kDialogRows) {
        // A null row item ends the test before touched is compared, so the create and apply rows
        // match although their entries pass no item.
        if (row.hook == hook && name == row.dialog &&
            (row.item == nullptr || touched == row.item)) {
            return row.handle(HookCall{host, *dialog, rejected});
        }
    }
    return kAccepted;
}

// The flag lies outside the guarded body and so survives a throw that discards the handler's
// answer. When the bolt check sets it and ErrorBox then throws, GuardEntry answers 0 but the
// result is still 1.
int GuardHook(Hook hook, IMaster* host, IPropertyTable* dialog, const char* item) noexcept {
    bool rejected = false;
    const int answer =
        GuardEntry(kAccepted, [&] { return RunHook(hook, host, dialog, item, rejected); });
    return rejected ? kRejected : answer;
}

}  // namespace

extern "C" {

int DialogCreate(IMaster* host, int, IPropertyTable* dialog, int) {
    return GuardHook(Hook::kCreate, host, dialog, nullptr);
}

int DialogUpdate(IMaster* host, int, IPropertyTable* dialog, int, const char* item) {
    return GuardHook(Hook::kUpdate, host, dialog, item);
}

// Only this entry can answer 1, since the one handler that sets rejected sits in an apply row.
int DialogApply(IMaster* host, int, IPropertyTable* dialog, int) {
    return GuardHook(Hook::kApply, host, dialog, nullptr);
}
}
