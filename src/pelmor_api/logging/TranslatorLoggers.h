#pragma once

#include <array>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>

#include "caeapi/IServices.h"
#include "pelmor_api/logging/Logger.h"

namespace PelmorOrvia {

// The process-wide root of the translator loggers, "AbaqusLogger" (threshold 20, default level
// 20), created on first use and again after DestroyTranslatorLoggers. Creating it also installs
// the reporter of failed checks (Pelmor::SetCheckReporter): from then on a failed Need or
// CheckInvariant writes "<file>:<line>: check failed: <text>" to the diagnostics file logger, or
// to the holding logger while the file is not open yet.
Pelmor::Logger* GetAbaqusLogger();

// The children an export or import adds under the root for the length of one entry-point call:
// the host's system log, the diagnostics file and a holding logger that keeps every message in
// memory until the diagnostics file exists.
class TranslatorLoggers {
  public:
    static constexpr const char* kScreenLogger = "AbaqusScreenLogger";
    static constexpr const char* kFileLogger = "AbaqusFileLogger";
    static constexpr const char* kOrviaLogger = "AbaqusOrviaLogger";
    static constexpr const char* kHoldingLogger = "AbaqusHoldingLogger";

    // Records which of the four children already exist under the root.
    TranslatorLoggers();
    // Takes the holding logger this record added off the root, when the root still has it.
    ~TranslatorLoggers();
    TranslatorLoggers(const TranslatorLoggers&) = delete;
    TranslatorLoggers& operator=(const TranslatorLoggers&) = delete;

    // Adds "AbaqusOrviaLogger" (default level 30) writing to the host's system log through the
    // services object, which it takes over. When that logger already existed the services
    // object is released and nothing is added.
    void AddOrviaLogger(std::unique_ptr<Tarvik::Caeapi::IServices> services, int threshold);
    // Adds "AbaqusFileLogger" (threshold 0, default level 20) over the stream, unless the stream
    // is in a failed state. The stream must outlive the logger.
    void AddFileLogger(std::ostream& stream);
    // On: starts keeping every message that reaches the root in memory. Off: removes the
    // holding logger and logs the held text once to the root at its default level.
    void SetHolding(bool on);

    bool Existed(int index) const { return existed_.at(static_cast<std::size_t>(index)); }
    bool IsHolding() const { return existed_[3]; }
    // The text held so far (empty when not holding).
    std::string HeldText() const;

  private:
    std::array<const char*, 4> names_{kScreenLogger, kFileLogger, kOrviaLogger, kHoldingLogger};
    std::array<bool, 4> existed_{};
    std::unique_ptr<std::ostringstream> holding_;
    // The holding logger this record added, which writes into holding_.
    std::weak_ptr<Pelmor::Logger> holdingLogger_;
};

// A new record over the current root.
TranslatorLoggers* CreateTranslatorLoggers();
// Detaches and destroys the root logger with its children, deletes the holding stream and the
// record (which may be null). The next GetAbaqusLogger creates a fresh root.
void DestroyTranslatorLoggers(TranslatorLoggers* loggers);
// The deleter of a std::unique_ptr that owns a record.
struct TranslatorLoggersRelease {
    void operator()(TranslatorLoggers* loggers) const { DestroyTranslatorLoggers(loggers); }
};
// The threshold of an entry point's Orvia logger outside debugging.
constexpr int kSystemLogThreshold = 30;

// Logs as many blanks as the text has leading blanks, then "\n*** hh:mm:ss ***", at the level.
void LogIndentedTimeStamp(const char* text, int level);
// Logs "\n*** hh:mm:ss ***" at the root's default level.
void LogTimeStamp();

}  // namespace PelmorOrvia
