#include "main/DatMessages.h"

#include <fstream>

#include "pelmor_api/services/HostServices.h"

using PelmorOrvia::HostServices;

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

// The next line without a trailing carriage return; false at the end of the file or on a read
// error.
bool ReadLine(std::ifstream& file, std::string& line) {
    if (!std::getline(file, line)) {
        return false;
    }
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    return true;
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

// The solver's word that a run ended as it should: Abaqus ends its data file with the first
// line and its log with a "JOB <name> COMPLETED" line; CalculiX ends its output (the job's log,
// as the launcher keeps it) with "Job finished". A run whose files hold none of them did not
// complete, whatever else they hold (an empty data file is a run that stopped early).
constexpr const char* kDataFileCompletion = "THE ANALYSIS HAS BEEN COMPLETED";
constexpr const char* kLogCompletions[] = {"COMPLETED", "Job finished"};
// CalculiX writes its errors to its output, not to the data file.
constexpr const char* kLogError = "*ERROR";

bool EndsWithWord(const std::string& line, const char* word) {
    const std::size_t end = line.find_last_not_of(" \t");
    const std::string trimmed = end == std::string::npos ? std::string() : line.substr(0, end + 1);
    const std::string text = word;
    return trimmed.size() >= text.size() &&
           trimmed.compare(trimmed.size() - text.size(), text.size(), text) == 0;
}

bool IsLogCompletion(const std::string& line) {
    const bool abaqus = line.find("JOB") != std::string::npos &&
                        EndsWithWord(line, kLogCompletions[0]) &&
                        line.find("NOT COMPLETED") == std::string::npos;
    return abaqus || EndsWithWord(line, kLogCompletions[1]);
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
    std::ifstream file(prefix + "/" + stem + ".dat");
    if (!file.is_open()) {
        HostServices::WriteListing(
            HostServices::Translate("Error opening ABAQUS msg file.").c_str());
        return 2;
    }
    int warnings = 0;
    int errors = 0;
    bool completed = false;
    std::string line;
    bool have = ReadLine(file, line);
    while (have) {
        const LineKind kind = KindOf(line);
        completed = completed || line.find(kDataFileCompletion) != std::string::npos;
        if (kind == LineKind::kOther) {
            have = ReadLine(file, line);
            continue;
        }
        (kind == LineKind::kError ? errors : warnings) += 1;
        HostServices::WriteListing("ABAQUS Msg:");
        HostServices::WriteListing(line.c_str());
        while ((have = ReadLine(file, line)) && IsContinuation(line)) {
            HostServices::WriteListing(line.c_str());
        }
        // The line that ended the block is examined next: it may open the next message.
    }
    if (file.bad()) {
        HostServices::WriteListing(
            HostServices::Translate("Error reading from ABAQUS data file.").c_str());
        return 2;
    }
    // The job's log: its completion line, and the errors a solver writes there only.
    std::ifstream log(prefix + "/" + stem + ".log");
    while (log.is_open() && ReadLine(log, line)) {
        completed = completed || IsLogCompletion(line);
        if (line.find(kLogError) != std::string::npos && KindOf(line) == LineKind::kOther) {
            ++errors;
            HostServices::WriteListing("ABAQUS Msg:");
            HostServices::WriteListing(line.c_str());
        }
    }
    if (!completed) {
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
    return 0;
}
