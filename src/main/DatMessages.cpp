#include "main/DatMessages.h"

#include <algorithm>
#include <boost/algorithm/string/predicate.hpp>
#include <iterator>
#include <sstream>
#include <vector>

#include "pelmor_api/base/ModuleFiles.h"
#include "pelmor_api/base/ShownTextFile.h"
#include "pelmor_api/services/HostServices.h"

using PelmorOrvia::HostServices;
using PelmorOrvia::ShownTextFile;

namespace {

constexpr const char* kTotalsFormat = "\nTotal messages: %d %s and %d %s";
constexpr std::size_t kIndent = 10;

enum class LineKind { kOther, kWarning, kError };

LineKind KindOf(const std::string& line) {
    if (line.find("***ERROR:") != std::string::npos) {
        return LineKind::kError;
    }
    return line.find("***WARNING:") != std::string::npos ? LineKind::kWarning : LineKind::kOther;
}

bool IsContinuation(const std::string& line) {
    return line.size() > kIndent && line.compare(0, kIndent, std::string(kIndent, ' ')) == 0;
}

// The letters of a format's conversions in order, "%%" skipped; "" for a conversion with flags,
// width or precision (or a '%' at the end), which the totals never take.
bool PlainConversions(const std::string& format, std::string& letters) {
    letters.clear();
    for (std::size_t at = format.find('%'); at != std::string::npos;
         at = format.find('%', at + 2)) {
        if (at + 1 >= format.size()) {
            return false;
        }
        const char letter = format[at + 1];
        if (letter == '%') {
            continue;
        }
        if (letter != 'd' && letter != 's') {
            return false;
        }
        letters += letter;
    }
    return true;
}

// The format with its conversions replaced by the values in order ("%%" gives "%").
std::string Substitute(const std::string& format, const std::string (&values)[4]) {
    std::string text;
    std::size_t next = 0;
    for (std::size_t at = 0; at < format.size(); ++at) {
        if (format[at] != '%') {
            text += format[at];
        } else if (format[++at] == '%') {
            text += '%';
        } else {
            text += values[next++];
        }
    }
    return text;
}

// The solver's word that a run ended as it should, each a whole line (blanks around it aside):
// Abaqus ends its data file with the first and its log with "Abaqus JOB <name> COMPLETED";
// CalculiX ends its output (the job's log, as the launcher keeps it) with "Job finished". A run
// whose files hold none of them did not complete, whatever else they hold (an empty data file is
// a run that stopped early).
constexpr const char* kDataFileCompletion = "THE ANALYSIS HAS BEEN COMPLETED";
constexpr const char* kCalculixCompletion = "Job finished";
// Lines that say the run did not complete, wherever they stand in a line of either file.
constexpr const char* kNotCompleted[] = {"COULD NOT BE COMPLETED", "NOT ALL STEPS COMPLETED",
                                         "HAS NOT BEEN COMPLETED"};
// CalculiX writes its errors to its output, not to the data file.
constexpr const char* kLogError = "*ERROR";

std::string Trimmed(const std::string& line) {
    const std::size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos) {
        return std::string();
    }
    return line.substr(first, line.find_last_not_of(" \t") - first + 1);
}

std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    return words;
}

bool IsLogCompletion(const std::string& line) {
    const std::vector<std::string> words = Words(line);
    const bool abaqus = words.size() == 4 && boost::algorithm::iequals(words[0], "Abaqus") &&
                        words[1] == "JOB" && words[3] == "COMPLETED";
    return abaqus || Trimmed(line) == kCalculixCompletion;
}

bool SaysNotCompleted(const std::string& line) {
    return std::any_of(std::begin(kNotCompleted), std::end(kNotCompleted),
                       [&](const char* text) { return line.find(text) != std::string::npos; });
}

// A line CalculiX continues its message on: indented, not blank, and no new "*" message.
bool IsLogContinuation(const std::string& line) {
    const std::size_t first = line.find_first_not_of(" \t");
    return !line.empty() && (line[0] == ' ' || line[0] == '\t') && first != std::string::npos &&
           line[first] != '*';
}

void ShowMessage(const std::string& line) {
    HostServices::WriteListing("ABAQUS Msg:");
    HostServices::WriteListing(line.c_str());
}

// "<text> <path>: <why>." with the text in the host's language.
std::string FileMessage(const char* text, const std::string& path, const std::string& why) {
    return HostServices::Translate(text) + " " + path + ": " + why + ".";
}

std::string Plural(const char* word, int count) {
    return count > 1 ? std::string(word) + "S" : std::string(word);
}

}  // namespace

std::string DatMessageTotals(int warnings, int errors) {
    std::string format = HostServices::Translate(kTotalsFormat);
    std::string letters;
    if (!PlainConversions(format, letters) || letters != "dsds") {
        format = kTotalsFormat;
    }
    const std::string values[4] = {std::to_string(warnings), Plural("WARNING", warnings),
                                   std::to_string(errors), Plural("ERROR", errors)};
    return Substitute(format, values);
}

int readDatMessages(const std::string& prefix, const std::string& stem, int /*type*/) {
    // The folder's separator once, whether the prefix ends in one or not.
    const std::string folder = prefix.empty() || prefix.back() == '/' ? prefix : prefix + "/";
    const std::string dataPath = folder + stem + PelmorOrvia::kDataFileExtension;
    ShownTextFile file;
    if (file.Open(dataPath) != ShownTextFile::Opened::kYes) {
        HostServices::WriteListing(
            FileMessage("Error opening ABAQUS data file", dataPath, file.Reason()).c_str());
        return kDatUnreadable;
    }
    int warnings = 0;
    int errors = 0;
    bool completed = false;
    bool notCompleted = false;
    std::string line;
    bool have = file.ReadLine(line);
    while (have) {
        const LineKind kind = KindOf(line);
        completed = completed || Trimmed(line) == kDataFileCompletion;
        if (kind == LineKind::kOther) {
            if (SaysNotCompleted(line)) {
                notCompleted = true;
                ++errors;
                ShowMessage(line);
            }
            have = file.ReadLine(line);
            continue;
        }
        (kind == LineKind::kError ? errors : warnings) += 1;
        ShowMessage(line);
        while ((have = file.ReadLine(line)) && IsContinuation(line)) {
            HostServices::WriteListing(line.c_str());
        }
        // The line that ended the block is examined next: it may open the next message.
    }
    if (file.Failed()) {
        HostServices::WriteListing(
            FileMessage("Error reading from ABAQUS data file", dataPath, "a read failed").c_str());
        return kDatUnreadable;
    }
    // The job's log: its completion line, and the errors a solver writes there only, each with
    // the lines that continue it.
    const std::string logPath = folder + stem + PelmorOrvia::kJobLogExtension;
    ShownTextFile log;
    const ShownTextFile::Opened logOpened = log.Open(logPath);
    if (logOpened == ShownTextFile::Opened::kNotRegular ||
        logOpened == ShownTextFile::Opened::kUnreadable) {
        HostServices::WriteListing(
            FileMessage("The job's log is not read:", logPath, log.Reason()).c_str());
    }
    have = logOpened == ShownTextFile::Opened::kYes && log.ReadLine(line);
    while (have) {
        completed = completed || IsLogCompletion(line);
        const bool failure = SaysNotCompleted(line);
        notCompleted = notCompleted || failure;
        if ((line.find(kLogError) != std::string::npos && KindOf(line) == LineKind::kOther) ||
            failure) {
            ++errors;
            ShowMessage(line);
            while ((have = log.ReadLine(line)) && IsLogContinuation(line)) {
                HostServices::WriteListing(line.c_str());
            }
            continue;
        }
        have = log.ReadLine(line);
    }
    // A log that is there but was not read whole may hold the solver's errors: the run is not
    // reported as a success.
    const bool logUnread = logOpened == ShownTextFile::Opened::kNotRegular ||
                           logOpened == ShownTextFile::Opened::kUnreadable || log.Failed();
    if (log.Failed()) {
        HostServices::WriteListing(
            FileMessage("The job's log is not read:", logPath, "a read failed").c_str());
    }
    const bool seenCompleted = completed && !notCompleted;
    completed = seenCompleted && !logUnread;
    if (seenCompleted && logUnread) {
        HostServices::WriteListing(
            HostServices::Translate("ABAQUS analysis is not reported as completed: the job's log, "
                                    "which may hold the solver's errors, was not read.")
                .c_str());
    } else if (!completed) {
        HostServices::WriteListing(
            HostServices::Translate("ABAQUS analysis did not complete: neither the data file nor "
                                    "the job's log holds the solver's completion line.")
                .c_str());
    }
    if (warnings + errors == 0) {
        if (completed) {
            HostServices::WriteListing(
                HostServices::Translate("ABAQUS analysis completed successfully.").c_str());
        }
    } else {
        HostServices::WriteListing(DatMessageTotals(warnings, errors).c_str());
    }
    return completed && errors == 0 ? kDatShown : kDatRunFailed;
}
