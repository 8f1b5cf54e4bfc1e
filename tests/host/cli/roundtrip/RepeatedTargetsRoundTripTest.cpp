#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <ostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "LoadLineForms.h"
#include "ModelRoundTrip.h"
#include "RoundTrip.h"
#include "reader/actions/HistoryKeywordActions.h"
#include "reader/parser/DeckBlock.h"

// A load or boundary line that names a target another line of its step named already: ccx adds
// concentrated and distributed loads and fluxes (*CLOAD, *DLOAD, *DSLOAD, gravity, *CFLUX,
// *DFLUX) and lets the later value replace the earlier one for held values (*BOUNDARY, a
// *TEMPERATURE, a film's or radiation's sink and coefficient), whether the lines stand in one
// block or in two. The sweep takes every load and boundary keyword of the reader's table, puts a
// line of it on a target and restates the target in the forms below (the element, node or face
// again, a set then one of its members, a member then its set, the set again, a set that shares
// part of the first one's members, a second block of the step (on a member, the set again or a
// set that shares part of its members), a block of the next step with
// OP=MOD or OP=NEW that restates its targets after the step before loaded them), imports and
// exports each deck and lets ccx compute the deck and its re-export: they agree, and the import
// names nothing of the deck.
//
// ORVIA_ALL_REPEATS=1 runs every form of every keyword; otherwise two restatements of each
// keyword's form run, taken in turn from the list so that every restatement runs for some
// keyword, which is what CI runs.

namespace {

using LoadLineForms::LineForm;
using LoadLineForms::RepeatForms;
using LoadLineForms::RepeatHeat;
using LoadLineForms::RepeatStructural;
using PelmorOrvia::DeckBlock;

// Where the second line names the target again.
struct Restatement {
    const char* name;
    // The targets of the first and the second line (M the member, S its set, O the set that
    // shares part of S's members).
    char firstTarget;
    char secondTarget;
    // The second line opens a block of its own in the step.
    bool secondBlock;
    // Null: both lines stand in the first step. Else the first step loads the first target with
    // the first value, and a block of the next step with this OP gives both lines.
    const char* nextStepOp;
};

bool RepeatSameTargets(const Restatement& again) {
    return again.firstTarget == again.secondTarget && again.nextStepOp == nullptr;
}

const Restatement kRestatements[] = {
    {"AgainInOneBlock", 'M', 'M', false, nullptr},
    {"AgainInASecondBlock", 'S', 'M', true, nullptr},
    {"SetThenMember", 'S', 'M', false, nullptr},
    {"MemberThenSet", 'M', 'S', false, nullptr},
    {"TheSetAgain", 'S', 'S', false, nullptr},
    {"OverlappingSets", 'S', 'O', false, nullptr},
    {"MemberAgainInASecondBlock", 'M', 'M', true, nullptr},
    {"TheSetAgainInASecondBlock", 'S', 'S', true, nullptr},
    {"OverlappingSetsInASecondBlock", 'S', 'O', true, nullptr},
    {"NextStepModAgain", 'M', 'M', false, "MOD"},
    {"NextStepModSetThenMember", 'S', 'M', false, "MOD"},
    {"NextStepModOverlap", 'O', 'S', false, "MOD"},
    {"NextStepNewAgain", 'M', 'M', false, "NEW"},
    {"NextStepNewSetThenMember", 'S', 'M', false, "NEW"},
    {"NextStepNewMemberThenSet", 'M', 'S', false, "NEW"},
};
constexpr int kRestatementCount =
    static_cast<int>(sizeof(kRestatements) / sizeof(kRestatements[0]));

struct RepeatCase {
    std::string name;
    std::string deck;
    bool solverReads;
    // Where ccx does not read the deck: what the host holds, and what it must not.
    std::string held;
    std::string notHeld;
};

// A failing case is named by its name, not by its bytes.
void PrintTo(const RepeatCase& c, std::ostream* out) {
    *out << c.name;
}

// A value as the host's description writes it ("200." is "200").
std::string RepeatHeld(const char* property, const char* value) {
    std::ostringstream text;
    text << property << ": real=" << std::stod(value);
    return text.str();
}

std::string RepeatLine(const LineForm& form, bool second, char target, const char* value) {
    std::string line = second && form.secondLine != nullptr ? form.secondLine : form.line;
    line.replace(line.find('@'), 1,
                 target == 'M' ? form.member : (target == 'S' ? form.set : form.overlap));
    line.replace(line.find('#'), 1, value);
    return line;
}

std::string RepeatLoads(const std::string& keyword, const LineForm& form,
                        const Restatement& again) {
    const std::string opening = keyword + form.parameters;
    const std::string lines = RepeatLine(form, false, again.firstTarget, form.first) +
                              (again.secondBlock ? opening + "\n" : "") +
                              RepeatLine(form, true, again.secondTarget, form.second);
    if (again.nextStepOp == nullptr) {
        return opening + "\n" + lines;
    }
    const bool fresh = std::string(again.nextStepOp) == "NEW";
    return opening + "\n" + RepeatLine(form, false, again.firstTarget, form.first) +
           *form.nextStep + opening + ", OP=" + again.nextStepOp + "\n" + (fresh ? form.kept : "") +
           lines;
}

std::vector<RepeatCase> RepeatCases() {
    const bool all = std::getenv("ORVIA_ALL_REPEATS") != nullptr;
    std::vector<RepeatCase> cases;
    int formIndex = 0;
    for (const auto& entry : RepeatForms()) {
        const std::string keyword = PelmorOrvia::DeckBlockName(entry.first);
        const LineForm& form = entry.second;
        for (int r = 0; r < kRestatementCount; ++r) {
            // CI: the target again in one block, and one more restatement in turn.
            if (!all && r != 0 && r != 1 + formIndex % (kRestatementCount - 1)) {
                continue;
            }
            const Restatement& again = kRestatements[r];
            std::string name = keyword.substr(1) + form.label + again.name;
            for (char& c : name) {
                c = (c == ' ' || c == '-') ? '_' : c;
            }
            RepeatCase made{name, form.model(RepeatLoads(keyword, form, again)), form.solverReads,
                            "", ""};
            if (!form.solverReads) {
                made.held = RepeatHeld(form.property, form.second);
                made.notHeld =
                    RepeatSameTargets(again) ? RepeatHeld(form.property, form.first) : "";
            }
            cases.push_back(made);
        }
        ++formIndex;
    }
    return cases;
}

// The rows of the listing's record table that do not send every record they hold.
std::string NamedRecords(const std::string& listing) {
    static const std::regex kRow(R"(^ +(.+?) +([0-9]+), ([0-9]+), ([0-9]+)$)");
    std::istringstream in(listing);
    std::string rows;
    for (std::string line; std::getline(in, line);) {
        std::smatch row;
        if (std::regex_match(line, row, kRow) && (row[2] != row[3] || row[4] != "0")) {
            rows += line + "\n";
        }
    }
    return rows;
}

class RepeatedTargetsRoundTrip : public ::testing::TestWithParam<RepeatCase> {};

TEST_P(RepeatedTargetsRoundTrip, TheReExportComputesWhatTheDeckComputes) {
    const RepeatCase& c = GetParam();
    RoundTrip::Scratch scratch;
    const auto deck = scratch.Write("model.inp", c.deck);
    const RoundTrip::Trip trip = RoundTrip::Run(deck);
    ASSERT_TRUE(ModelRoundTrip::WentThrough(trip));
    const std::string listing = ModelRoundTrip::ReadText(scratch.Folder() / "model.lis");
    EXPECT_EQ(NamedRecords(listing), "") << listing;
    // Where the import reads the deck as Abaqus does and ccx computes it otherwise, a note at
    // the line says so, and explains the difference.
    if (listing.find("CalculiX") != std::string::npos &&
        listing.find("     Note: ") != std::string::npos) {
        return;
    }
    if (!c.solverReads) {
        EXPECT_NE(trip.first.content.find(c.held), std::string::npos) << trip.first.content;
        if (!c.notHeld.empty()) {
            EXPECT_EQ(trip.first.content.find(c.notHeld), std::string::npos) << trip.first.content;
        }
        return;
    }
    ModelRoundTrip::ExpectSolvedAlike(deck, trip.exportedDeck);
}

INSTANTIATE_TEST_SUITE_P(EveryLoadKeyword, RepeatedTargetsRoundTrip,
                         ::testing::ValuesIn(RepeatCases()),
                         [](const ::testing::TestParamInfo<RepeatCase>& info) {
                             return info.param.name;
                         });

// The sweep covers the reader's table: every block that stores loads or boundaries has a form.
TEST(RepeatedTargetsSweep, EveryLoadKeywordOfTheReaderHasAForm) {
    for (int b = 0; b < PelmorOrvia::kDeckBlockCount; ++b) {
        const auto block = static_cast<DeckBlock>(b);
        if (PelmorOrvia::LoadKindOfBlock(block) != 0) {
            EXPECT_NE(RepeatForms().count(block), 0u) << PelmorOrvia::DeckBlockName(block);
        }
    }
}

}  // namespace

// The displacement of a node's DOF in the first displacement table of a ccx result; NaN when
// none.
double RepeatDisplacement(const std::vector<RoundTrip::DatBlock>& blocks, int node, int dof) {
    for (const RoundTrip::DatBlock& block : blocks) {
        if (block.heading.find("displacements") == std::string::npos) {
            continue;
        }
        for (const std::vector<double>& row : block.rows) {
            if (row.size() > static_cast<std::size_t>(dof) && row[0] == node) {
                return row[static_cast<std::size_t>(dof)];
            }
        }
    }
    return std::nan("");
}

// The far end held at 0.01 through its set, then node 11 at 0.02 on the next line: ccx holds
// node 11 at 0.02, and so does the re-export.
TEST(RepeatedTargetsHand, ALaterLineMovesTheNodeItNames) {
    RoundTrip::Scratch scratch;
    const auto deck = scratch.Write(
        "model.inp", RepeatStructural("*BOUNDARY\nTIP, 3, 3, 0.01\n11, 3, 3, 0.02\n"));
    const RoundTrip::Trip trip = RoundTrip::Run(deck);
    ASSERT_TRUE(ModelRoundTrip::WentThrough(trip));
    if (!RoundTrip::HaveCcx()) {
        GTEST_SKIP() << "ccx is not installed";
    }
    for (const auto& path : {deck, trip.exportedDeck}) {
        std::string failure;
        const auto results = RoundTrip::RunCcx(path, failure);
        ASSERT_EQ(failure, "") << path;
        EXPECT_DOUBLE_EQ(RepeatDisplacement(results, 11, 3), 0.02) << path;
        EXPECT_DOUBLE_EQ(RepeatDisplacement(results, 9, 3), 0.01) << path;
    }
}

// A *DLOAD or *DFLUX block that mixes face lines and body lines: ccx applies both, and so does
// the re-export; the import names no line of it.
struct MixedCase {
    const char* name;
    std::string deck;
};

class MixedBlocksRoundTrip : public ::testing::TestWithParam<MixedCase> {};

TEST_P(MixedBlocksRoundTrip, BothKindsAreKept) {
    const MixedCase& c = GetParam();
    RoundTrip::Scratch scratch;
    const auto deck = scratch.Write("model.inp", c.deck);
    const RoundTrip::Trip trip = RoundTrip::Run(deck);
    ASSERT_TRUE(ModelRoundTrip::WentThrough(trip));
    EXPECT_EQ(NamedRecords(ModelRoundTrip::ReadText(scratch.Folder() / "model.lis")), "");
    ModelRoundTrip::ExpectSolvedAlike(deck, trip.exportedDeck);
}

const MixedCase kMixedCases[] = {
    {"FaceThenGravity", RepeatStructural("*DLOAD\n2, P4, 10.\nBAR, GRAV, 9810., 1., 0., 0.\n")},
    {"GravityThenFace", RepeatStructural("*DLOAD\nBAR, GRAV, 9810., 1., 0., 0.\n2, P4, 10.\n")},
    {"GravityThenFaceSet", RepeatStructural("*DLOAD\nE2, GRAV, 9810., 0., 1., 0.\nE2, P4, 10.\n")},
    {"CentrifugalThenFace",
     RepeatStructural("*DLOAD\nBAR, CENTRIF, 1.e6, 0., 0., 0., 0., 0., 1.\n2, P4, 10.\n")},
    {"FaceFluxThenBodyFlux", RepeatHeat("*DFLUX\n2, S4, 10.\n2, BF, 5.\n")},
    {"BodyFluxThenFaceFlux", RepeatHeat("*DFLUX\n2, BF, 5.\n2, S4, 10.\n")},
};

INSTANTIATE_TEST_SUITE_P(Blocks, MixedBlocksRoundTrip, ::testing::ValuesIn(kMixedCases),
                         [](const ::testing::TestParamInfo<MixedCase>& info) {
                             return std::string(info.param.name);
                         });

// The temperature of a node in the ccx result's temperature table of the step time; NaN when
// none.
double RepeatTemperature(const std::vector<RoundTrip::DatBlock>& blocks, const char* time,
                         int node) {
    for (const RoundTrip::DatBlock& block : blocks) {
        if (block.heading.find("temperatures") == std::string::npos ||
            block.heading.find(time) == std::string::npos) {
            continue;
        }
        for (const std::vector<double>& row : block.rows) {
            if (row.size() > 1 && row[0] == node) {
                return row[1];
            }
        }
    }
    return std::nan("");
}

// A radiation goes on into the next step, whether that step gives no *RADIATE block or one
// without lines (OP=MOD): ccx computes the second step's temperatures as the first's, and so does
// the re-export.
TEST(RepeatedTargetsHand, ARadiationGoesOnIntoTheNextStep) {
    for (const char* next : {"", "*RADIATE, OP=MOD\n"}) {
        RoundTrip::Scratch scratch;
        const auto deck = scratch.Write(
            "model.inp", RepeatHeat("*RADIATE\n2, R4, 100., 0.5\n" +
                                    std::string(LoadLineForms::kHeatNextStep) + next));
        const RoundTrip::Trip trip = RoundTrip::Run(deck);
        ASSERT_TRUE(ModelRoundTrip::WentThrough(trip));
        if (!RoundTrip::HaveCcx()) {
            GTEST_SKIP() << "ccx is not installed";
        }
        for (const auto& path : {deck, trip.exportedDeck}) {
            std::string failure;
            const auto results = RoundTrip::RunCcx(path, failure);
            ASSERT_EQ(failure, "") << path;
            const double first = RepeatTemperature(results, "0.1000000E+01", 12);
            EXPECT_GT(first, 1.) << path;
            EXPECT_NEAR(RepeatTemperature(results, "0.2000000E+01", 12), first, 1e-6 * first)
                << next << path;
        }
    }
}

// The values of the loads and constraints a host description holds (the "real=" lines of its
// lbc records), in order.
std::vector<std::string> RepeatLbcValues(const std::string& content) {
    std::istringstream in(content);
    std::vector<std::string> values;
    bool lbc = false;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line[0] != ' ') {
            lbc = line.rfind("lbc #", 0) == 0;
        }
        const std::size_t real = line.find("real=");
        if (lbc && real != std::string::npos) {
            values.push_back(line.substr(line.find_first_not_of(' ')));
        }
    }
    std::sort(values.begin(), values.end());
    return values;
}

// A model-data *BOUNDARY value that the first step gives again: ccx takes the step's value for
// good, and the host holds it alone (never the two values for one DOF), so that a second round
// trip holds what the first did.
TEST(RepeatedTargetsHand, TheFirstStepReplacesAModelDataValue) {
    RoundTrip::Scratch scratch;
    const auto deck = scratch.Write(
        "model.inp",
        LoadLineForms::RepeatBar("C3D8", "*ELASTIC\n200000., 0.3\n") +
            "*BOUNDARY\nFIX, 1, 3\nTIP, 1, 1, 0.01\n*STEP\n*STATIC\n*BOUNDARY\nTIP, 1, 1, 0.02\n" +
            LoadLineForms::kStructuralPrint);
    const RoundTrip::Trip trip = RoundTrip::Run(deck);
    ASSERT_TRUE(ModelRoundTrip::WentThrough(trip));
    const std::vector<std::string> held = RepeatLbcValues(trip.first.content);
    EXPECT_EQ(std::count_if(held.begin(), held.end(),
                            [](const std::string& value) {
                                return value.find("real=0.01") != std::string::npos;
                            }),
              0)
        << trip.first.content;
    EXPECT_EQ(held, RepeatLbcValues(trip.second.content)) << trip.second.content;
    if (!RoundTrip::HaveCcx()) {
        GTEST_SKIP() << "ccx is not installed";
    }
    for (const auto& path : {deck, trip.exportedDeck}) {
        std::string failure;
        const auto results = RoundTrip::RunCcx(path, failure);
        ASSERT_EQ(failure, "") << path;
        EXPECT_DOUBLE_EQ(RepeatDisplacement(results, 9, 1), 0.02) << path;
    }
}
