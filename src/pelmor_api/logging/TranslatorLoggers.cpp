#include "pelmor_api/logging/TranslatorLoggers.h"

#include "pelmor_api/base/Platform.h"
#include "pelmor_api/errors/CheckSite.h"
#include "pelmor_api/logging/OrviaSysLogDest.h"
#include "pelmor_api/logging/StreamLogDest.h"

namespace PelmorOrvia {

namespace {

std::shared_ptr<Pelmor::Logger>& RootHandle() {
    static std::shared_ptr<Pelmor::Logger> root;
    return root;
}

std::shared_ptr<Pelmor::Logger> MakeLogger(const char* name, int threshold, int defaultLevel,
                                           std::shared_ptr<Pelmor::LogDest> dest) {
    auto logger = std::make_shared<Pelmor::Logger>(name);
    logger->SetThreshold(threshold);
    logger->SetDefaultLevel(defaultLevel);
    logger->AddDest(std::move(dest));
    return logger;
}

std::string TimeStampLine() {
    return "\n*** " + CurrentTimeString() + " ***";
}

// The reporter of failed checks: "<file>:<line>: check failed: <text>" to the diagnostics file
// logger, or, before the file exists, to the holding logger, whose text reaches the file later.
// Without either (no root, or no export or import running) nothing is written.
void ReportToDiagnostics(const Pelmor::CheckSite& site, const char* what) {
    const std::shared_ptr<Pelmor::Logger>& root = RootHandle();
    if (root == nullptr) {
        return;
    }
    Pelmor::Logger* target = root->GetChild(TranslatorLoggers::kFileLogger);
    if (target == nullptr) {
        target = root->GetChild(TranslatorLoggers::kHoldingLogger);
    }
    if (target == nullptr) {
        return;
    }
    target->Log(target->GetDefaultLevel(), std::string(Pelmor::ShortSourcePath(site.file)) + ":" +
                                               std::to_string(site.line) +
                                               ": check failed: " + what);
}

}  // namespace

Pelmor::Logger* GetAbaqusLogger() {
    auto& root = RootHandle();
    if (root == nullptr) {
        root = std::make_shared<Pelmor::Logger>("AbaqusLogger");
        root->SetThreshold(20);
        root->SetDefaultLevel(20);
        Pelmor::SetCheckReporter(&ReportToDiagnostics);
    }
    return root.get();
}

TranslatorLoggers::TranslatorLoggers() {
    Pelmor::Logger* root = GetAbaqusLogger();
    for (std::size_t i = 0; i < names_.size(); ++i) {
        existed_[i] = root->GetChild(names_[i]) != nullptr;
    }
}

TranslatorLoggers::~TranslatorLoggers() {
    // The holding logger writes into this record's stream: a root that outlives the record must
    // not keep it. A root made after this record's went holds someone else's logger.
    const std::shared_ptr<Pelmor::Logger>& root = RootHandle();
    const std::shared_ptr<Pelmor::Logger> mine = holdingLogger_.lock();
    if (root != nullptr && mine != nullptr && root->GetChildHandle(kHoldingLogger) == mine) {
        root->RemoveChild(kHoldingLogger);
    }
}

void TranslatorLoggers::AddOrviaLogger(std::unique_ptr<Tarvik::Caeapi::IServices> services,
                                       int threshold) {
    if (existed_[2]) {
        return;  // the services object is released here
    }
    GetAbaqusLogger()->AddChild(MakeLogger(
        kOrviaLogger, threshold, 30, std::make_shared<OrviaSysLogDest>(std::move(services), true)));
}

void TranslatorLoggers::AddFileLogger(std::ostream& stream) {
    if (stream.fail()) {
        return;
    }
    GetAbaqusLogger()->AddChild(MakeLogger(
        kFileLogger, 0, 20, std::make_shared<Pelmor::StreamLogDest>(stream, true, true)));
}

void TranslatorLoggers::SetHolding(bool on) {
    Pelmor::Logger* root = GetAbaqusLogger();
    if (existed_[3] && !on) {
        // A holding logger that was there before this record belongs to someone else: leave it.
        if (holding_ == nullptr) {
            return;
        }
        const std::string held = holding_->str();
        root->RemoveChild(kHoldingLogger);
        root->Log(held);
        holding_.reset();
        holdingLogger_.reset();
        existed_[3] = false;
        return;
    }
    if (existed_[3] || !on) {
        return;
    }
    holding_ = std::make_unique<std::ostringstream>();
    std::shared_ptr<Pelmor::Logger> holdingLogger = MakeLogger(
        kHoldingLogger, 0, 30, std::make_shared<Pelmor::StreamLogDest>(*holding_, false, true));
    holdingLogger_ = holdingLogger;
    root->AddChild(std::move(holdingLogger));
    existed_[3] = true;
}

std::string TranslatorLoggers::HeldText() const {
    return holding_ != nullptr ? holding_->str() : std::string();
}

TranslatorLoggers* CreateTranslatorLoggers() {
    return new TranslatorLoggers();
}

void DestroyTranslatorLoggers(TranslatorLoggers* loggers) {
    // The root goes first: its holding logger writes into the record's stream.
    RootHandle().reset();
    delete loggers;
}

void LogIndentedTimeStamp(const char* text, int level) {
    std::string line;
    for (const char* c = text; c != nullptr && *c == ' '; ++c) {
        line.push_back(' ');
    }
    line += TimeStampLine();
    GetAbaqusLogger()->Log(level, line);
}

void LogTimeStamp() {
    GetAbaqusLogger()->Log(TimeStampLine());
}

}  // namespace PelmorOrvia
