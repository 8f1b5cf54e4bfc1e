/*
 * Computes a model's mass properties for the host behind a C entry point. CalculateProps runs the
 * work inside GuardEntry, with ShowFailure as the handler for a failed call. RunCalculateProps
 * restricts the model, reads it and then hands it to the calculator together with the options.
 * Refused host answers and warnings gather in shared lists that outlive a call, so each run
 * empties them first.
 */
#include "main/CalculateProps.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "caeapi/IMaster.h"
#include "caeapi/IServices.h"
#include "main/EntryGuard.h"
#include "main/RefusedAnswers.h"
#include "massprops/calculator/MassPropCalculator.h"
#include "massprops/log/MassPropLog.h"
#include "massprops/log/MassPropMessages.h"
#include "pelmor_api/base/HostAnswer.h"
#include "pelmor_api/base/HostText.h"
#include "pelmor_api/base/ReadRefusals.h"
#include "pelmor_api/base/Tolerance.h"
#include "pelmor_api/mesh/AbaqusBeamDataBuilder.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/services/HostServices.h"
#include "pelmor_api/values/PropertyAccess.h"

namespace {

using PelmorOrvia::MassPropLog;
using PelmorOrvia::MassPropMessages;

constexpr int kCalculatePropsFailed = -1;

// Restricts the model as the dialog's "Subset" asks.
void ApplySubset(PelmorOrvia::FeModel& model, const PelmorOrvia::PropertyAccess& options) {
    // A missing option counts as 0, and any value other than 1 or 2 leaves the model whole.
    const int subset =
        options.Has("Subset") ? options.GetInteger("Subset", PelmorOrvia::kUnsetInteger) : 0;
    if (subset == 1) {
        MassPropLog("Processing Active Mesh Collectors");
        model.SetSubset(1, nullptr, nullptr);
    } else if (subset == 2) {
        MassPropLog("Processing Element List");
        std::vector<int> elements = options.GetIntegerArray("Subset Element List");
        std::sort(elements.begin(), elements.end());
        model.SetSubset(2, &elements, nullptr);
    } else {
        MassPropLog("Processing Full Model");
    }
}

// An answer the host refused or could not mean while the model was read or measured leaves that
// part out of the sums: each is logged, and the call fails (HostRefusedAnswers) rather than give
// mass properties of a model the host did not give.
void FailOnRefusedAnswers() {
    const std::vector<PelmorOrvia::ReadRefusal>& refused = PelmorOrvia::ReadRefusals();
    if (refused.empty()) {
        return;
    }
    // Each refusal is logged before the throw, so the log shows them all and not just the first.
    for (const PelmorOrvia::ReadRefusal& refusal : refused) {
        MassPropLog("The host refused an answer the mass properties needed: %s",
                    RefusedAnswerText(refusal).c_str());
    }
    throw HostRefusedAnswers(refused, "the mass properties");
}

int RunCalculateProps(Tarvik::Caeapi::IMaster* host, Tarvik::Caeapi::IPropertyTable* options) {
    // A refusal left from an earlier call would otherwise make this one fail at its first check.
    PelmorOrvia::ClearReadRefusals();
    MassPropMessages::Instance().Clear();
    MassPropLog("Begin Abaqus CalculateProps");
    // Declared before the model, which is given its address, so that it is destroyed after the
    // model.
    PelmorOrvia::AbaqusBeamDataBuilder beams;
    PelmorOrvia::FeModel model(host, &beams, PelmorOrvia::FeModel::kReadMode, "", "", "", "", "",
                               "", nullptr, -1, false, 0, false, true);
    const PelmorOrvia::PropertyAccess access(options);
    // The subset and the load mask are set before GetFromORVIA, since they govern what that read
    // brings in.
    ApplySubset(model, access);
    model.SetLbcMask(0);
    MassPropLog("Retrieving FeModel");
    model.GetFromORVIA(true, nullptr);
    MassPropLog("FeModel retrieved");
    // Checked before the model's state is asked for, so an incomplete read ends as an error and
    // not as a mere warning.
    FailOnRefusedAnswers();

    const bool conflict = model.HasLabelConflict();
    if (conflict) {
        MassPropMessages::Instance().WarnOnce("Assembly FEM labelling conflict detected");
    }
    const bool pending = model.IsUpdatePending();
    if (pending) {
        MassPropMessages::Instance().WarnOnce(
            "There is a pending design change requiring an update of the finite element model");
    }
    // Both states are tested before this point, so a model with both gets two warnings. Either one
    // skips the sums, yet the call still returns 0.
    if (!conflict && !pending) {
        MassPropLog("Computing mass properties");
        PelmorOrvia::MassPropCalculator calculator(model, options);
        // The check goes along as a callback so that answers refused during the measuring can fail
        // the call too.
        calculator.Run(FailOnRefusedAnswers);
        MassPropLog("Mass properties computed");
    }
    return 0;
}

// The error box of a failed call, over a services object of its own; for answers the host refused,
// the box names them.
void ShowFailure(Tarvik::Caeapi::IMaster* host, const EntryFailure& failure) {
    if (host == nullptr) {
        return;
    }
    // The unique_ptr takes over the pointer that Release gives up, so the early return below frees
    // nothing by hand.
    const std::unique_ptr<Tarvik::Caeapi::IServices> services(
        PelmorOrvia::ReadHostObject(host->CreateServices(), PelmorOrvia::kHostServices).Release());
    if (services == nullptr) {
        return;
    }
    const std::string title =
        PelmorOrvia::HostServices::TranslateWith(*services, "ABAQUS CalculateProps error");
    std::string message =
        PelmorOrvia::HostServices::TranslateWith(*services, "Exception caught by CalculateProps");
    // A dynamic_cast of a null pointer gives null, so a failure without an exception object keeps
    // the general text.
    if (dynamic_cast<const HostRefusedAnswers*>(failure.exception) != nullptr) {
        message += std::string(": ") + failure.exception->title();
    }
    services->ErrorBox(title.c_str(), message.c_str());
}

}  // namespace

extern "C" {

int CalculateProps(Tarvik::Caeapi::IMaster* host, Tarvik::Caeapi::IPropertyTable* options) {
    return GuardEntry(
        kCalculatePropsFailed,
        [&] {
            // Only the variable's presence counts, so an empty value also attaches the window. The
            // host is tested first because CreateServices is called through it.
            if (host != nullptr && std::getenv("KESTI_ABAQUS_MASS_PROPS") != nullptr) {
                MassPropMessages::AttachMassPropListWindow(
                    std::unique_ptr<Tarvik::Caeapi::IServices>(
                        PelmorOrvia::ReadHostObject(host->CreateServices(),
                                                    PelmorOrvia::kHostServices)
                            .Release()),
                    0, 0);
            }
            return RunCalculateProps(host, options);
        },
        [host](const EntryFailure& failure) { ShowFailure(host, failure); });
}
}
