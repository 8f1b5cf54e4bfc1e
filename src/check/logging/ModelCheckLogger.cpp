/*
 * Formats the findings of the model check, counts them and passes them to a tree of loggers. A
 * message enters through vLog, has its printf conversions renumbered and its arguments typed, and
 * then goes to the root logger, or straight to named children when it is time-stamped. The section
 * counters and output levels belong to the context object, while the root logger and the totals
 * are shared by the whole process. A section starts with BeginSection and has to be closed with
 * WriteTotals before the next one clears its counters.
 */
#include "check/logging/ModelCheckLogger.h"

#include <any>
#include <cstring>
#include <utility>

#include "pelmor_api/base/Platform.h"
#include "pelmor_api/errors/Invariant.h"
#include "pelmor_api/logging/OrviaListWindowLogDest.h"
#include "pelmor_api/logging/OrviaSysLogDest.h"

namespace PelmorOrvia {

namespace {

constexpr const char* kLoggerName = "ModelCheckLogger";
constexpr const char* kConversionLetters = "idscf";

// The static holder outlives its content: Release empties it, and the next Instance call fills it
// again.
std::unique_ptr<ModelCheckLogger>& Context() {
    static std::unique_ptr<ModelCheckLogger> context;
    return context;
}

std::unique_ptr<Pelmor::Logger>& RootLogger() {
    static std::unique_ptr<Pelmor::Logger> logger;
    return logger;
}

// Kept outside the context, so they can be read without creating one; for the same reason Release
// has to clear them by hand.
int totalWarnings = 0;
int totalErrors = 0;

// The totals texts by (section errors == 1, section warnings == 1).
const char* TotalsText(bool oneError, bool oneWarning) {
    static const char* const kTexts[2][2] = {
        {"Total: %1 errors and %2 warnings", "Total: %1 errors and %2 warning"},
        {"Total: %1 error and %2 warnings", "Total: %1 error and %2 warning"},
    };
    // One error and three warnings pick kTexts[1][0], "error" with "warnings"; a count of 0 takes
    // the plural.
    return kTexts[oneError ? 1 : 0][oneWarning ? 1 : 0];
}

}  // namespace

ModelCheckLogger& ModelCheckLogger::Instance() {
    std::unique_ptr<ModelCheckLogger>& context = Context();
    if (context == nullptr) {
        // The constructor is private, which rules out std::make_unique.
        context.reset(new ModelCheckLogger());
    }
    return *context;
}

Pelmor::Logger* ModelCheckLogger::GetLogger() {
    std::unique_ptr<Pelmor::Logger>& logger = RootLogger();
    if (logger == nullptr) {
        logger = std::make_unique<Pelmor::Logger>(kLoggerName);
        logger->SetThreshold(0);
        logger->SetDefaultLevel(20);
    }
    return logger.get();
}

// Pointers from GetLogger and references from Instance are dead after this call, so callers must
// fetch them again.
void ModelCheckLogger::Release() {
    RootLogger().reset();
    Context().reset();
    totalWarnings = 0;
    totalErrors = 0;
}

int ModelCheckLogger::TotalWarnings() {
    return totalWarnings;
}

int ModelCheckLogger::TotalErrors() {
    return totalErrors;
}

// Rewrites "Load %s has %d nodes" as "Load %1 has %2 nodes" and returns the kinds "sd". The
// position of a letter in kinds is the position of its argument, which vLog relies on.
ModelCheckLogger::Renumbered ModelCheckLogger::RenumberConversions(const char* format) {
    Pelmor::CheckInvariant(format != nullptr, "model-check message format given");
    Renumbered result{format, ""};
    std::string& text = result.format;
    std::size_t scan = 0;
    while (true) {
        const std::size_t percent = text.find('%', scan);
        if (percent == std::string::npos) {
            break;
        }
        const std::size_t letter = text.find_first_of(kConversionLetters, percent + 1);
        if (letter == std::string::npos) {
            break;
        }
        if (letter == percent + 1) {
            result.kinds.push_back(text[letter]);
            // The letter alone is replaced and the '%' stays. The number is the size of kinds
            // after the push, so counting starts at 1.
            text.replace(letter, 1, std::to_string(result.kinds.size()));
        }
        // Resuming at the letter, not after the '%', ensures progress and passes over whatever lay
        // between them.
        scan = letter;
    }
    return result;
}

// SetLevels(true, false, true) gives 20 for errors, warnings and information, 0 for detail and 30
// for time-stamped lines. It also clears the counts, so calling it during a check loses them.
void ModelCheckLogger::SetLevels(bool normal, bool detail, bool stamped) {
    errorLevel = normal ? 20 : 0;
    warningLevel = errorLevel;
    informationLevel = errorLevel;
    detailLevel = normal && detail ? 20 : 0;
    timeStampedLevel = stamped ? 30 : 0;
    totalWarnings = 0;
    totalErrors = 0;
    sectionWarnings = 0;
    sectionErrors = 0;
}

// The rvalue reference moves nothing by itself, so both early returns leave the services object
// with the caller. An existing child is answered before services is tested, so a null pointer
// still finds it.
ModelCheckLogger::Destination ModelCheckLogger::AddDestination(const char* name,
                                                               Services&& services, int threshold,
                                                               const MakeDest& make) {
    if (Pelmor::Logger* present = GetLogger()->GetChild(name)) {
        return {present, false};
    }
    if (services == nullptr) {
        return {};
    }
    auto child = std::make_shared<Pelmor::Logger>(name);
    child->SetThreshold(threshold);
    child->SetDefaultLevel(20);
    // The destination is attached before the child joins the root logger, so a failure while
    // making it leaves no half-built child behind.
    child->AddDest(make(std::move(services)));
    GetLogger()->AddChild(child);
    return {child.get(), true};
}

ModelCheckLogger::Destination ModelCheckLogger::AddListWindowDestination(Services&& services,
                                                                         int threshold) {
    return AddDestination(listWindowName, std::move(services), threshold, [](Services adopted) {
        return std::make_shared<OrviaListWindowLogDest>(std::move(adopted), true, true, true);
    });
}

ModelCheckLogger::Destination ModelCheckLogger::AddSyslogDestination(Services&& services,
                                                                     int threshold) {
    return AddDestination(syslogName, std::move(services), threshold, [](Services adopted) {
        return std::make_shared<OrviaSysLogDest>(std::move(adopted), true);
    });
}

// The array order must match kInformation, kWarning and kError, and level must be 0 to 2; vLog
// deals with other values before it calls this. The table is built on each call because SetLevels
// can change the levels.
ModelCheckLogger::Channel ModelCheckLogger::ChannelOf(int level) {
    const Channel channels[] = {
        {informationLevel, "INFORMATION", nullptr, nullptr},
        {warningLevel, "WARNING", &sectionWarnings, &totalWarnings},
        {errorLevel, "ERROR", &sectionErrors, &totalErrors},
    };
    return channels[level];
}

void ModelCheckLogger::vLog(const char* header, int level, const char* format,
                            const std::vector<MessageArg>& args) {
    if (level < kInformation || level > kTimeStamped) {
        return;
    }
    const Renumbered renumbered = RenumberConversions(format);
    Pelmor::CheckInvariant(args.size() >= renumbered.kinds.size(),
                           "one argument for each conversion of a model-check message");
    std::vector<std::any> values;
    values.reserve(renumbered.kinds.size());
    for (std::size_t at = 0; at < renumbered.kinds.size(); ++at) {
        // Arguments are checked and converted before anything is counted or written, so a mismatch
        // is met before a header goes out.
        values.push_back(args[at].For(renumbered.kinds[at]));
    }

    Pelmor::Logger* logger = GetLogger();
    if (level == kDetail) {
        logger->Log(detailLevel, renumbered.format, values);
        return;
    }
    if (level == kTimeStamped) {
        // The time is put in front after the renumbering, so it is not scanned for conversions and
        // the placeholders keep their numbers.
        const std::string text = CurrentTimeString() + "   " + renumbered.format;
        for (const char* name : {syslogName, screenName}) {
            if (Pelmor::Logger* child = logger->GetChild(name)) {
                child->Log(timeStampedLevel, text, values);
            }
        }
        return;
    }
    const Channel channel = ChannelOf(level);
    // Counting ignores channel.level, so findings are counted even when SetLevels has lowered
    // their output to 0.
    if (channel.section != nullptr) {
        ++*channel.section;
        ++*channel.total;
    }
    const bool ownHeader = header != nullptr && header[0] != '\0';
    logger->Log(channel.level, "");
    logger->Log(channel.level, ownHeader ? header : channel.header);
    logger->Log(channel.level, renumbered.format, values);
}

void ModelCheckLogger::BeginSection(const char* title) {
    Pelmor::CheckInvariant(title != nullptr, "section title given");
    sectionWarnings = 0;
    sectionErrors = 0;
    Pelmor::Logger* logger = GetLogger();
    logger->Log(informationLevel, "\n");
    logger->Log(informationLevel, title);
    // The underline matches the title's length: "Loads" gets five dashes.
    logger->Log(informationLevel, std::string(std::strlen(title), '-'));
}

void ModelCheckLogger::WriteTotals() {
    Pelmor::Logger* logger = GetLogger();
    logger->Log(informationLevel, "");
    // Errors fill %1 and warnings %2, so the order of the values must follow the texts.
    logger->Log(informationLevel, TotalsText(sectionErrors == 1, sectionWarnings == 1),
                {std::any(sectionErrors), std::any(sectionWarnings)});
}

void ModelCheckLogger::LogNote(const char* text) {
    Pelmor::CheckInvariant(text != nullptr, "note text given");
    Pelmor::Logger* logger = GetLogger();
    logger->Log(informationLevel, "");
    logger->Log(informationLevel, text);
}

}  // namespace PelmorOrvia
