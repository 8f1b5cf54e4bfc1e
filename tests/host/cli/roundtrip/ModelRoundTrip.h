#pragma once

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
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
    static const std::regex kReference(
        R"( \[group(#[0-9]+)? '(NALL|EALL|BC_[A-Z0-9_()]+|[A-Z0-9_]+_[0-9]+_[0-9]+|IMPORTED_[A-Z_]+\([0-9_]+\)_[0-9]+)'\])");
    static const std::regex kWriterGroup(
        R"(^group (#[0-9]+ )?'(NALL|EALL|BC_[A-Z0-9_()]+|[A-Z0-9_]+_[0-9]+_[0-9]+|IMPORTED_[A-Z_]+\([0-9_]+\)_[0-9]+)')");
    static const std::regex kGroupNumber(R"(group ?#[0-9]+)");
    static const std::regex kReal(R"(real=([-+0-9.eE]+))");
    std::istringstream in(content);
    std::ostringstream out;
    bool skipping = false;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line[0] != ' ') {
            skipping = std::regex_search(line, kWriterGroup) || line.rfind("lbc #", 0) == 0 ||
                       line.rfind("target set #", 0) == 0 ||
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
        line = std::regex_replace(line, kReference, "");
        line = std::regex_replace(line, kGroupNumber, "group #");
        if (line.substr(text == std::string::npos ? 0 : text) == "children groups =") {
            continue;
        }
        std::smatch match;
        std::string rounded;
        while (std::regex_search(line, match, kReal)) {
            char number[32];
            std::snprintf(number, sizeof number, "%.5g", std::stod(match[1].str()));
            rounded += match.prefix().str() + "real~" + number;
            line = match.suffix().str();
        }
        out << rounded << line << "\n";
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
