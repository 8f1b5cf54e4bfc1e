#include "main/ModelCheckEntry.h"

#include <memory>
#include <string>
#include <vector>

#include "caeapi/IMaster.h"
#include "caeapi/IServices.h"
#include "check/driver/CheckerFactory.h"
#include "check/driver/RunModelSetupCheck.h"
#include "check/logging/ModelCheckLogger.h"
#include "main/EntryGuard.h"
#include "main/RefusedAnswers.h"
#include "pelmor_api/base/HostAnswer.h"
#include "pelmor_api/base/HostText.h"
#include "pelmor_api/base/ReadRefusals.h"
#include "pelmor_api/errors/Need.h"
#include "pelmor_api/mesh/AbaqusBeamDataBuilder.h"
#include "pelmor_api/model/FeModel.h"

namespace {

using PelmorOrvia::ModelCheckLogger;
using Services = ModelCheckLogger::Services;

constexpr int kCheckFailed = -1;
constexpr int kListWindowThreshold = 20;
constexpr int kInteractiveSyslogThreshold = 30;
constexpr int kBatchSyslogThreshold = 0;
constexpr const char* kAbortDefault = "CAE_DefaultModelSetupCheckAbort";

const PelmorOrvia::CheckerFactory*& FactoryHandle() {
    static const PelmorOrvia::CheckerFactory* factory = nullptr;
    return factory;
}

// The services objects of one call. The logger adopts them when it adds its destinations (the
// first call of the process); those it does not adopt stay here and are released with the call.
// Asked for a services object after both were adopted, it makes one of its own.
class CallServices {
  public:
    explicit CallServices(Tarvik::Caeapi::IMaster* host) : host_(host) {}

    void AddDestinations() {
        Services listing(
            PelmorOrvia::ReadHostObject(host_->CreateServices(), PelmorOrvia::kHostServices)
                .Release());
        Services syslog(
            PelmorOrvia::ReadHostObject(host_->CreateServices(), PelmorOrvia::kHostServices)
                .Release());
        const bool interactive = listing != nullptr && listing->IsInteractive();
        ModelCheckLogger& logger = ModelCheckLogger::Instance();
        logger.AddListWindowDestination(std::move(listing), kListWindowThreshold);
        logger.AddSyslogDestination(
            std::move(syslog), interactive ? kInteractiveSyslogThreshold : kBatchSyslogThreshold);
        kept_ = listing != nullptr ? std::move(listing) : std::move(syslog);
    }

    Tarvik::Caeapi::IServices* Get() {
        if (kept_ == nullptr && host_ != nullptr) {
            kept_.reset(
                PelmorOrvia::ReadHostObject(host_->CreateServices(), PelmorOrvia::kHostServices)
                    .Release());
        }
        return kept_.get();
    }

  private:
    Tarvik::Caeapi::IMaster* host_;
    Services kept_;
};

// The error count after the customer default: errors are ignored when the host knows the
// default and it is false.
int CountedErrors(int found, CallServices& services) {
    if (found <= 0) {
        return found;
    }
    Tarvik::Caeapi::IServices* host = services.Get();
    bool abort = true;
    if (host == nullptr || host->GetCustomerDefault(kAbortDefault, abort) != 1 || abort) {
        return found;
    }
    host->WriteSyslog("Model Setup Check errors will be ignored due to customer default\n");
    return 0;
}

// Loads the model and runs the checkers between the start and end lines; the logger counts. An
// answer the host refused or could not mean while the model was read leaves that part of the
// model unchecked: each is listed, and the check ends incomplete (HostRefusedAnswers), never
// "passed" over a model the host did not give.
void RunCheck(Tarvik::Caeapi::IMaster* host, int mode, int flags) {
    PelmorOrvia::ClearReadRefusals();
    PelmorOrvia::AbaqusBeamDataBuilder beams;
    PelmorOrvia::FeModel model(host, &beams, PelmorOrvia::FeModel::kReadMode, "", "", "", "", "",
                               "", nullptr, -1, false, 0, false, true);
    model.GetFromORVIA(true, nullptr);
    ModelCheckLogger& logger = ModelCheckLogger::Instance();
    logger.Log(ModelCheckLogger::kTimeStamped, "Start of Model Check");
    int foundWarnings = 0;
    int foundErrors = 0;
    const PelmorOrvia::CheckerFactory* factory = FactoryHandle();
    if (factory != nullptr) {
        PelmorOrvia::RunModelSetupCheck(model, &foundWarnings, &foundErrors, flags, mode, *factory);
    } else {
        PelmorOrvia::RunModelSetupCheck(model, &foundWarnings, &foundErrors, flags, mode);
    }
    const std::vector<PelmorOrvia::ReadRefusal>& refused = PelmorOrvia::ReadRefusals();
    if (!refused.empty()) {
        for (const PelmorOrvia::ReadRefusal& refusal : refused) {
            logger.LogNote(
                ("The host refused an answer the check needed: " + RefusedAnswerText(refusal))
                    .c_str());
        }
        throw HostRefusedAnswers(refused, "the model check");
    }
    logger.Log(ModelCheckLogger::kTimeStamped, "End of Model Check");
}

// The error box and the two closing lines of a failed check.
void ReportFailure(CallServices& services, const std::string& detail) {
    if (Tarvik::Caeapi::IServices* host = services.Get()) {
        const std::string title =
            PelmorOrvia::HostText(host->Translate("ABAQUS Model Setup Check error"));
        const std::string message =
            detail.empty() ? PelmorOrvia::HostText(
                                 host->Translate("Exception caught by ABAQUS Model Setup Check"))
                           : PelmorOrvia::HostText(host->Translate(
                                 "Exception caught by ABAQUS Model Setup Check: ")) +
                                 detail;
        host->ErrorBox(title.c_str(), message.c_str());
    }
    ModelCheckLogger& logger = ModelCheckLogger::Instance();
    logger.LogNote("ABAQUS Model Setup Check aborted");
    logger.Log(ModelCheckLogger::kTimeStamped, "Model Check ***INCOMPLETE***");
}

int Check(Tarvik::Caeapi::IMaster* host, int mode, int flags, int* warnings, int* errors) {
    PelmorOrvia::Need(host, "ModelCheck needs a host");
    CallServices services(host);
    services.AddDestinations();
    ModelCheckLogger::Instance().SetLevels((flags & 1) == 0, mode == 1, true);
    try {
        PelmorOrvia::Need(warnings, "ModelCheck needs a warnings counter");
        PelmorOrvia::Need(errors, "ModelCheck needs an errors counter");
        RunCheck(host, mode, flags);
        *warnings += ModelCheckLogger::TotalWarnings();
        *errors += CountedErrors(ModelCheckLogger::TotalErrors(), services);
        return *errors > 0 ? 2 : *warnings > 0 ? 1 : 0;
    } catch (const PelmorOrvia::Exception& e) {
        ReportFailure(services, e.title());
    } catch (...) {
        ReportFailure(services, "");
    }
    return kCheckFailed;
}

}  // namespace

void SetModelCheckFactory(const PelmorOrvia::CheckerFactory* factory) {
    FactoryHandle() = factory;
}

extern "C" {

int ModelCheck(Tarvik::Caeapi::IMaster* host, int mode, int flags, int* warnings, int* errors) {
    return GuardEntry(kCheckFailed, [&] { return Check(host, mode, flags, warnings, errors); });
}
}
