/*
 * Removes keyword lines that have no data under them from a piece of deck text. The text is split
 * into lines, each keyword line looks ahead to the next one for data, and the result is joined
 * again with counts of what happened. takeOutBareKeywordLines applies this to the deck's open
 * item, and bareConditionReason turns the counts' first line into a message.
 */
#include "export/lbc/BareKeywordLines.h"

#include <cctype>
#include <vector>

#include "export/deck/wabDeck.h"

namespace PelmorOrvia {

namespace {

bool IsComment(const std::string& line) {
    return line.size() >= 2 && line[0] == '*' && line[1] == '*';
}

bool IsKeyword(const std::string& line) {
    // Only a '*' in the first column makes a keyword; an indented one falls through to IsData and
    // counts as data.
    return !line.empty() && line[0] == '*' && !IsComment(line);
}

bool IsData(const std::string& line) {
    return !IsKeyword(line) && !IsComment(line) &&
           line.find_first_not_of(" \t\r\n") != std::string::npos;
}

// The line's parameters, without case and blanks.
std::string Squeezed(const std::string& line) {
    std::string squeezed;
    for (char c : line) {
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') {
            squeezed += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
    }
    return squeezed;
}

// Whether the keyword line starts its keyword over: a parameter OP=NEW.
bool StartsOver(const std::string& line) {
    const std::string squeezed = Squeezed(line);
    // Starts at the first comma, so the keyword itself is not tested, and each parameter must
    // match whole. "*CLOAD, AMPLITUDE=A1, op = new" squeezes to the parameters "AMPLITUDE=A1" and
    // "OP=NEW", and the second one matches.
    std::size_t at = squeezed.find(',');
    while (at != std::string::npos) {
        const std::size_t end = squeezed.find(',', at + 1);
        if (squeezed.compare(at + 1, end == std::string::npos ? std::string::npos : end - at - 1,
                             "OP=NEW") == 0) {
            return true;
        }
        at = end;
    }
    return false;
}

// "*<KEYWORD>, OP=NEW\n": the keyword as written, up to its first ','.
std::string EndingLine(const std::string& line) {
    std::string keyword = line.substr(0, line.find(','));
    while (!keyword.empty() && (keyword.back() == '\n' || keyword.back() == '\r' ||
                                keyword.back() == ' ' || keyword.back() == '\t')) {
        keyword.pop_back();
    }
    return keyword + ", OP=NEW\n";
}

}  // namespace

std::string withoutBareKeywordLines(const std::string& text, BareKeywordLines* bare) {
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find('\n', at);
        const std::size_t next = end == std::string::npos ? text.size() : end + 1;
        // Each line keeps its '\n', so joining untouched lines gives back the text exactly,
        // including a last line without a line end.
        lines.push_back(text.substr(at, next - at));
        at = next;
    }
    BareKeywordLines found;
    std::string kept;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Comments and blank lines are kept even when the keyword line above them is taken out.
        if (!IsKeyword(lines[i])) {
            kept += lines[i];
            continue;
        }
        bool data = false;
        for (std::size_t j = i + 1; j < lines.size() && !IsKeyword(lines[j]) && !data; ++j) {
            data = IsData(lines[j]);
        }
        if (data) {
            ++found.withData;
            kept += lines[i];
            continue;
        }
        // Lines cut to their ending count as taken too, so endings is never larger than taken.
        if (found.taken++ == 0) {
            found.first = lines[i].substr(0, lines[i].find_first_of("\r\n"));
        }
        if (StartsOver(lines[i])) {
            kept += EndingLine(lines[i]);
            ++found.endings;
        }
    }
    if (bare != nullptr) {
        *bare = found;
    }
    return kept;
}

BareKeywordLines takeOutBareKeywordLines(wabDeck& deck) {
    BareKeywordLines bare;
    const std::string text = deck.openItemText();
    const std::string kept = withoutBareKeywordLines(text, &bare);
    // The item is replaced only if a line was removed or cut; otherwise it is left as it stands.
    if (bare.taken > 0) {
        deck.replaceOpenItemText(kept);
    }
    return bare;
}

// Meant for a result with taken above 0; otherwise first is empty and the message quotes nothing.
std::string bareConditionReason(const BareKeywordLines& bare) {
    return "its writer writes no value of it on its place: \"" + bare.first + "\" has no data line";
}

}  // namespace PelmorOrvia
