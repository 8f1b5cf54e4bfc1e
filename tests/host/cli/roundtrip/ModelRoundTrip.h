#pragma once

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "RoundTrip.h"
#include "TwoBrickBar.h"

// Aids of the step and material round trips.
namespace ModelRoundTrip {

// A bar of two C3D8 bricks in the element set BAR, its end nodes in FIX and TIP.
inline const std::string kTwoBrickBar = std::string(orvia_test::kTwoBrickBarNodes) +
                                        orvia_test::kTwoBrickBarElements +
                                        "*NSET, NSET=FIX\n1, 4, 5, 8\n"
                                        "*NSET, NSET=TIP\n9, 10, 11, 12\n";

// A strip of two S8R shells, 20 by 10, with its held end FIX and its free end TIP.
inline const char* const kTwoShellStrip =
    "*NODE\n"
    "1, 0., 0., 0.\n2, 10., 0., 0.\n3, 20., 0., 0.\n4, 0., 10., 0.\n5, 10., 10., 0.\n"
    "6, 20., 10., 0.\n7, 5., 0., 0.\n8, 15., 0., 0.\n9, 0., 5., 0.\n10, 10., 5., 0.\n"
    "11, 20., 5., 0.\n12, 5., 10., 0.\n13, 15., 10., 0.\n"
    "*ELEMENT, TYPE=S8R, ELSET=PLATE\n"
    "1, 1, 2, 5, 4, 7, 10, 12, 9\n"
    "2, 2, 3, 6, 5, 8, 11, 13, 10\n"
    "*NSET, NSET=FIX\n1, 4, 9\n*NSET, NSET=TIP\n3, 6, 11\n";

inline std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Pieces of the host description's text that Comparable takes out or rewrites, matched by hand
// (a std::regex per line was most of the round trips' time under the sanitizers).
namespace comparable_detail {

// Whether text[from, to) is not empty and each of its characters an upper-case letter (when
// upper), a digit (when digits) or one of others.
inline bool AllOf(const std::string& text, std::size_t from, std::size_t to, bool upper,
                  bool digits, const std::string& others) {
    if (from >= to || to > text.size()) {
        return false;
    }
    for (std::size_t i = from; i < to; ++i) {
        const char c = text[i];
        if (!((upper && c >= 'A' && c <= 'Z') || (digits && c >= '0' && c <= '9') ||
              others.find(c) != std::string::npos)) {
            return false;
        }
    }
    return true;
}

// A name the deck writer gives the sets it makes: NALL, EALL, BC_<A-Z0-9_()>,
// <A-Z0-9_>_<digits>_<digits>, IMPORTED_<A-Z_>(<0-9_>)_<digits>.
inline bool WriterSetName(const std::string& name) {
    if (name == "NALL" || name == "EALL") {
        return true;
    }
    const std::size_t size = name.size();
    if (name.rfind("BC_", 0) == 0 && AllOf(name, 3, size, true, true, "_()")) {
        return true;
    }
    const std::size_t last = name.rfind('_');
    if (last != std::string::npos && last > 0 && AllOf(name, 0, size, true, true, "_")) {
        const std::size_t before = name.rfind('_', last - 1);
        if (before != std::string::npos && before > 0 &&
            AllOf(name, last + 1, size, false, true, "") &&
            AllOf(name, before + 1, last, false, true, "")) {
            return true;
        }
    }
    if (name.rfind("IMPORTED_", 0) == 0) {
        const std::size_t open = name.find('(');
        const std::size_t close = name.find(')');
        return open != std::string::npos && close != std::string::npos && open < close &&
               AllOf(name, 9, open, true, false, "_") &&
               AllOf(name, open + 1, close, false, true, "_") && close + 1 < size &&
               name[close + 1] == '_' && AllOf(name, close + 2, size, false, true, "");
    }
    return false;
}

// The end of "group" at `at`, an optional space and '#' with digits, or `at` when none follows.
inline std::size_t GroupNumberEnd(const std::string& line, std::size_t at) {
    std::size_t i = at + 5;
    if (i < line.size() && line[i] == ' ') {
        ++i;
    }
    if (i >= line.size() || line[i] != '#') {
        return at;
    }
    std::size_t end = i + 1;
    while (end < line.size() && line[end] >= '0' && line[end] <= '9') {
        ++end;
    }
    return end > i + 1 ? end : at;
}

// The end of the quoted writer's set name at `at` ("'NAME'"), or npos when none stands there.
inline std::size_t QuotedWriterNameEnd(const std::string& line, std::size_t at) {
    if (at >= line.size() || line[at] != '\'') {
        return std::string::npos;
    }
    const std::size_t close = line.find('\'', at + 1);
    if (close == std::string::npos || !WriterSetName(line.substr(at + 1, close - at - 1))) {
        return std::string::npos;
    }
    return close + 1;
}

// Whether the line begins with "group [#N ]'NAME'", a set the writer made.
inline bool StartsWithWriterGroup(const std::string& line) {
    if (line.rfind("group ", 0) != 0) {
        return false;
    }
    std::size_t at = 6;
    if (at < line.size() && line[at] == '#') {
        std::size_t end = at + 1;
        while (end < line.size() && line[end] >= '0' && line[end] <= '9') {
            ++end;
        }
        if (end > at + 1 && end < line.size() && line[end] == ' ') {
            at = end + 1;
        }
    }
    return QuotedWriterNameEnd(line, at) != std::string::npos;
}

// The line without its references " [group[#N] 'NAME']" to the writer's sets.
inline std::string WithoutWriterReferences(const std::string& line) {
    std::string out;
    std::size_t copied = 0;
    for (std::size_t at = line.find(" [group"); at != std::string::npos;
         at = line.find(" [group", at + 1)) {
        if (at < copied) {
            continue;
        }
        std::size_t i = at + 7;
        if (i < line.size() && line[i] == '#') {
            std::size_t end = i + 1;
            while (end < line.size() && line[end] >= '0' && line[end] <= '9') {
                ++end;
            }
            i = end > i + 1 ? end : std::string::npos;
        }
        if (i == std::string::npos || i >= line.size() || line[i] != ' ') {
            continue;
        }
        const std::size_t end = QuotedWriterNameEnd(line, i + 1);
        if (end == std::string::npos || end >= line.size() || line[end] != ']') {
            continue;
        }
        out.append(line, copied, at - copied);
        copied = end + 1;
    }
    return copied == 0 ? line : out + line.substr(copied);
}

// The line with every "group #N" and "group#N" as "group #".
inline std::string WithoutGroupNumbers(const std::string& line) {
    std::string out;
    std::size_t copied = 0;
    for (std::size_t at = line.find("group"); at != std::string::npos;) {
        const std::size_t end = GroupNumberEnd(line, at);
        if (end == at) {
            at = line.find("group", at + 1);
            continue;
        }
        out.append(line, copied, at - copied);
        out += "group #";
        copied = end;
        at = line.find("group", end);
    }
    return copied == 0 ? line : out + line.substr(copied);
}

// The line with the number of every "real=<number>" as "real~<five significant digits>".
inline std::string WithRealsRounded(const std::string& line) {
    static const std::string kRealCharacters = "-+0123456789.eE";
    std::string out;
    std::size_t copied = 0;
    for (std::size_t at = line.find("real="); at != std::string::npos;) {
        const std::size_t start = at + 5;
        std::size_t end = start;
        while (end < line.size() && kRealCharacters.find(line[end]) != std::string::npos) {
            ++end;
        }
        if (end == start) {
            at = line.find("real=", at + 1);
            continue;
        }
        char number[32];
        std::snprintf(number, sizeof number, "%.5g", std::stod(line.substr(start, end - start)));
        out.append(line, copied, at - copied);
        out += std::string("real~") + number;
        copied = end;
        at = line.find("real=", end);
    }
    return copied == 0 ? line : out + line.substr(copied);
}

}  // namespace comparable_detail

// A host description as these round trips compare it:
// - without the sets the deck writer makes for the loads and constraints it writes (BC_..., with
//   an imported constraint's name in them, parentheses and all, and a pressure's element sets
//   named after the load, <load>_<n>_<group>, and a body load's set on its elements,
//   IMPORTED_GRAVITY(<n>)_1 and the like), which come back as groups (none of these decks has a
//   set named so), and the host-assigned group numbers;
// - without the loads and constraints, the simulation's field tables they use and the steps'
//   OPBOUNDARY and OPLOAD switches;
// both are other round trips' concerns;
// - with every real number rounded to five significant digits: the deck's numbers carry seven,
//   so a value the importer derives (engineering constants from an orthotropic stiffness) comes
//   back within that resolution only.
inline std::string Comparable(const std::string& content) {
    std::istringstream in(content);
    std::ostringstream out;
    bool skipping = false;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line[0] != ' ') {
            skipping = comparable_detail::StartsWithWriterGroup(line) ||
                       line.rfind("lbc #", 0) == 0 || line.rfind("target set #", 0) == 0 ||
                       (line.rfind("field table #", 0) == 0 &&
                        line.find("owner [sim#") != std::string::npos);
        }
        const std::size_t text = line.find_first_not_of(' ');
        const std::string body = text == std::string::npos ? std::string() : line.substr(text);
        if (skipping || body.rfind("children lbcs", 0) == 0 ||
            body.rfind("children constraints", 0) == 0 || body.rfind("children loads", 0) == 0 ||
            body.rfind("children fieldTables", 0) == 0 || body.rfind("OPBOUNDARY:", 0) == 0 ||
            body.rfind("OPLOAD:", 0) == 0) {
            continue;
        }
        line = comparable_detail::WithoutGroupNumbers(
            comparable_detail::WithoutWriterReferences(line));
        if (line.substr(text == std::string::npos ? 0 : text) == "children groups =") {
            continue;
        }
        out << comparable_detail::WithRealsRounded(line) << "\n";
    }
    return out.str();
}

// The unknown properties written to the tables of steps, output requests, solutions and
// materials (the loads' tables are another round trip's concern).
inline std::set<std::string> UnknownModelWrites(const std::set<std::string>& written) {
    static const char* const kTypes[] = {
        "General Analysis Step",
        "Linear Perturbation Static Analysis Step",
        "Eigenvalue Buckling Step",
        "Natural Frequency Extraction Step",
        "Steady State",
        "abaqus structural output requests",
        "abaqus thermal output requests",
        "Structural",
        "Thermal",
        "IsotropicMaterial",
        "OrthotropicMaterial",
        "AnisotropicMaterial",
        "AbaqusElementRemoval",
    };
    std::set<std::string> model;
    for (const std::string& entry : written) {
        for (const char* type : kTypes) {
            if (entry.rfind(std::string(type) + ": ", 0) == 0) {
                model.insert(entry);
            }
        }
    }
    return model;
}

// Whether the trip's import, export and second import all went through; the failing step's
// status lines when one did not.
inline ::testing::AssertionResult WentThrough(const RoundTrip::Trip& trip) {
    if (!trip.first.done) {
        return ::testing::AssertionFailure()
               << "the import: " << ::testing::PrintToString(trip.first.status);
    }
    if (!trip.exported) {
        return ::testing::AssertionFailure()
               << "the export: " << ::testing::PrintToString(trip.exportStatus);
    }
    if (!trip.second.done) {
        return ::testing::AssertionFailure()
               << "the second import: " << ::testing::PrintToString(trip.second.status);
    }
    return ::testing::AssertionSuccess();
}

// The deck's round trip (Run) into trip: it must go through, and the import's listing (the .lis
// beside the deck) hold the note.
inline ::testing::AssertionResult NotedTrip(const std::filesystem::path& deck,
                                            const std::string& note, RoundTrip::Trip& trip) {
    trip = RoundTrip::Run(deck);
    ::testing::AssertionResult through = WentThrough(trip);
    if (!through) {
        return through;
    }
    std::filesystem::path listingPath = deck;
    const std::string listing = ReadText(listingPath.replace_extension(".lis"));
    if (listing.find(note) == std::string::npos) {
        return ::testing::AssertionFailure() << "the listing does not hold \"" << note << "\":\n"
                                             << listing;
    }
    return ::testing::AssertionSuccess();
}

// How the two hosts of the trip differ, as Comparable shows them; empty when they agree.
inline std::string ModelDifference(const RoundTrip::Trip& trip) {
    return RoundTrip::ContentDifference(Comparable(trip.first.content),
                                        Comparable(trip.second.content));
}

// Runs ccx on the deck and on its re-export and answers how their results differ; empty when
// they agree. exportedResults, when given, receives the re-export's results for checks against
// hand values.
inline std::string SolverDifference(const std::filesystem::path& deck,
                                    const std::filesystem::path& exported,
                                    std::vector<RoundTrip::DatBlock>* exportedResults = nullptr) {
    std::string failure;
    const auto before = RoundTrip::RunCcx(deck, failure);
    if (!failure.empty() || before.empty()) {
        return "the deck: " + failure;
    }
    auto after = RoundTrip::RunCcx(exported, failure);
    if (!failure.empty()) {
        return "the re-export: " + failure;
    }
    const std::string difference = RoundTrip::ResultDifference(before, after);
    if (exportedResults != nullptr) {
        *exportedResults = std::move(after);
    }
    return difference;
}

// The round-trip tests' last check: ccx computes the same on the deck and its re-export (the
// test is skipped where ccx is not installed). Call it last: a skip returns from here only.
inline void ExpectSolvedAlike(const std::filesystem::path& deck,
                              const std::filesystem::path& exported) {
    if (!RoundTrip::HaveCcx()) {
        GTEST_SKIP() << "ccx is not installed";
    }
    EXPECT_EQ(SolverDifference(deck, exported), "");
}

// The number of the deck's first line (after its first) that begins with the text; 0 for none.
inline int LineBeginningWith(const std::string& deck, const std::string& text) {
    const std::size_t at = deck.find("\n" + text);
    return at == std::string::npos
               ? 0
               : 2 + static_cast<int>(std::count(deck.begin(), deck.begin() + at, '\n'));
}

// The import's listing names nothing (named empty), or holds the text named, "@" in it standing
// for the number of the deck's line that begins with atLine (given where named holds one).
inline void ExpectListed(const std::string& listing, const std::string& deck, std::string named,
                         const char* atLine) {
    if (named.empty()) {
        EXPECT_EQ(listing.find("WARNING"), std::string::npos) << listing;
        return;
    }
    const std::size_t at = named.find('@');
    if (at != std::string::npos && atLine != nullptr) {
        named.replace(at, 1, std::to_string(LineBeginningWith(deck, atLine)));
    }
    EXPECT_NE(listing.find(named), std::string::npos) << named << "\n" << listing;
}

// What ccx says of a deck against its re-export.
enum class SolverVerdict {
    kAlike,    // both compute the same
    kDiffers,  // the deck computes otherwise than its re-export: the line the import names is why
    kRefused,  // ccx refuses the deck (or stops on it): what the import names is no solver's
};

// Runs the deck and its re-export in ccx and expects the verdict; answers the re-export's
// blocks (none where ccx refused the deck, or the test failed). The caller skips without ccx.
inline std::vector<RoundTrip::DatBlock> ExpectSolverVerdict(const std::filesystem::path& deck,
                                                            const std::filesystem::path& exported,
                                                            SolverVerdict verdict) {
    std::string failure;
    const std::vector<RoundTrip::DatBlock> before = RoundTrip::RunCcx(deck, failure);
    if (verdict == SolverVerdict::kRefused) {
        EXPECT_FALSE(failure.empty() && !before.empty()) << "ccx solved the deck";
        return {};
    }
    EXPECT_EQ(failure, "");
    if (!failure.empty()) {
        return {};
    }
    std::vector<RoundTrip::DatBlock> after = RoundTrip::RunCcx(exported, failure);
    EXPECT_EQ(failure, "");
    if (!failure.empty()) {
        return {};
    }
    const std::string difference = RoundTrip::ResultDifference(before, after);
    if (verdict == SolverVerdict::kAlike) {
        EXPECT_EQ(difference, "");
    } else {
        EXPECT_NE(difference, "") << "the named line changes nothing ccx computes";
    }
    return after;
}

}  // namespace ModelRoundTrip
