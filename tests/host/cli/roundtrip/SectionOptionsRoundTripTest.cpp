#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <sstream>
#include <string>

#include "ModelRoundTrip.h"
#include "RoundTrip.h"

// Section options imported, exported and imported again: a solid or shell section's material
// orientation and a shell section's offset come back in the host and in the deck, and where ccx
// reads them both decks compute the same displacements.

namespace {

// The bar of two bricks in a material stiff along its first axis, turned so that axis lies
// along global y: pulled along x, the bar stretches as its soft direction says.
std::string OrientedBar() {
    return std::string(ModelRoundTrip::kTwoBrickBar) +
           "*NSET, NSET=ALLN, GENERATE\n1, 12, 1\n"
           "*MATERIAL, NAME=ORT\n*ELASTIC, TYPE=ENGINEERING CONSTANTS\n"
           "100000., 20000., 20000., 0.3, 0.3, 0.3, 8000., 8000.\n8000.\n"
           "*ORIENTATION, NAME=TURNED\n0., 1., 0., -1., 0., 0.\n"
           "*SOLID SECTION, ELSET=BAR, MATERIAL=ORT, ORIENTATION=TURNED\n"
           "*BOUNDARY\nFIX, 1, 3\n*STEP\n*STATIC\n*CLOAD\nTIP, 1, 100.\n"
           "*NODE PRINT, NSET=ALLN\nU\n*END STEP\n";
}

// Two S4R shells with the offset given; ccx does not offset S4R shells, so only the host and the
// deck text tell.
std::string OffsetPlate(const std::string& offset) {
    return "*NODE\n1, 0., 0., 0.\n2, 10., 0., 0.\n3, 20., 0., 0.\n4, 0., 10., 0.\n"
           "5, 10., 10., 0.\n6, 20., 10., 0.\n"
           "*ELEMENT, TYPE=S4R, ELSET=PLATE\n1, 1, 2, 5, 4\n2, 2, 3, 6, 5\n"
           "*NSET, NSET=FIX\n1, 4\n*NSET, NSET=TIP\n3, 6\n"
           "*MATERIAL, NAME=STEEL\n*ELASTIC\n210000., 0.3\n"
           "*SHELL SECTION, ELSET=PLATE, MATERIAL=STEEL, OFFSET=" +
           offset + "\n1.\n*BOUNDARY\nFIX, 1, 6\n*STEP\n*STATIC\n*CLOAD\nTIP, 3, -1.\n*END STEP\n";
}

// The two shells in that material turned 45 degrees about their normal, pulled and bent at
// their free edge.
std::string TurnedPlate() {
    return "*NODE\n1, 0., 0., 0.\n2, 10., 0., 0.\n3, 20., 0., 0.\n4, 0., 10., 0.\n"
           "5, 10., 10., 0.\n6, 20., 10., 0.\n"
           "*ELEMENT, TYPE=S4R, ELSET=PLATE\n1, 1, 2, 5, 4\n2, 2, 3, 6, 5\n"
           "*NSET, NSET=FIX\n1, 4\n*NSET, NSET=TIP\n3, 6\n*NSET, NSET=ALLN, GENERATE\n1, 6, 1\n"
           "*MATERIAL, NAME=ORT\n*ELASTIC, TYPE=ENGINEERING CONSTANTS\n"
           "100000., 10000., 10000., 0.3, 0.3, 0.3, 5000., 5000.\n5000.\n"
           "*ORIENTATION, NAME=TURNED\n0.7071, 0.7071, 0., -0.7071, 0.7071, 0.\n"
           "*SHELL SECTION, ELSET=PLATE, MATERIAL=ORT, ORIENTATION=TURNED\n1.\n"
           "*BOUNDARY\nFIX, 1, 6\n*STEP\n*STATIC\n*CLOAD\nTIP, 1, 100.\nTIP, 3, -1.\n"
           "*NODE PRINT, NSET=ALLN\nU\n*END STEP\n";
}

// The content with the numbers of its "reals" lines (a system's axes) to five digits: an
// orientation comes back through the angle the writer turns it by.
std::string RoundedAxes(const std::string& content) {
    std::istringstream in(content);
    std::ostringstream out;
    for (std::string line; std::getline(in, line);) {
        if (line.find("reals ") != std::string::npos && line.find(" = ") != std::string::npos) {
            std::istringstream numbers(line.substr(line.find(" = ") + 3));
            line.erase(line.find(" = ") + 3);
            for (double number = 0.0; numbers >> number;) {
                char text[32];
                std::snprintf(text, sizeof text, "%.5g ", std::fabs(number) < 1e-12 ? 0.0 : number);
                line += text;
            }
        }
        out << line << "\n";
    }
    return out.str();
}

struct SectionCase {
    const char* label;
    std::string deck;
    // What the first host holds of the option and the section line the export writes.
    const char* held;
    const char* written;
    bool solved;
};

class SectionOptionsRoundTrip : public ::testing::TestWithParam<SectionCase> {};

TEST_P(SectionOptionsRoundTrip, TheOptionComesBack) {
    const SectionCase& c = GetParam();
    RoundTrip::Scratch scratch;
    const auto deck = scratch.Write("section.inp", c.deck);
    const RoundTrip::Trip trip = RoundTrip::Run(deck);
    ASSERT_TRUE(ModelRoundTrip::WentThrough(trip));
    EXPECT_NE(trip.first.content.find(c.held), std::string::npos) << trip.first.content;
    // The writer names an orientation after its system and the system's number: TURNED comes
    // back as TURNED2.
    std::string second = trip.second.content;
    for (std::size_t at = second.find("'TURNED2'"); at != std::string::npos;
         at = second.find("'TURNED2'", at)) {
        second.erase(at + 7, 1);
    }
    EXPECT_EQ(
        RoundTrip::ContentDifference(RoundedAxes(ModelRoundTrip::Comparable(trip.first.content)),
                                     RoundedAxes(ModelRoundTrip::Comparable(second))),
        "");
    const std::string exported = ModelRoundTrip::ReadText(trip.exportedDeck);
    EXPECT_NE(exported.find(c.written), std::string::npos) << exported;
    if (c.solved) {
        ModelRoundTrip::ExpectSolvedAlike(deck, trip.exportedDeck);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Options, SectionOptionsRoundTrip,
    ::testing::Values(
        SectionCase{"SolidOrientation", OrientedBar(), "material orientation toggle: bool=1",
                    "*SOLID SECTION, ELSET=BAR, MATERIAL=ORT, ORIENTATION=", true},
        SectionCase{"ShellOrientation", TurnedPlate(), "material orientation toggle: bool=1",
                    "*SHELL SECTION, ELSET=PLATE, MATERIAL=ORT, ORIENTATION=", true},
        SectionCase{"ShellOffsetNumber", OffsetPlate("0.25"), "Z0_ABQ: real=0.25",
                    "*SHELL SECTION, OFFSET= 0.25, ELSET=PLATE", false},
        SectionCase{"ShellOffsetTopSurface", OffsetPlate("SPOS"), "Z0_ABQ: real=0.5",
                    "*SHELL SECTION, OFFSET= 0.5, ELSET=PLATE", false},
        SectionCase{"ShellOffsetBottomSurface", OffsetPlate("SNEG"), "Z0_ABQ: real=-0.5",
                    "*SHELL SECTION, OFFSET=-0.5, ELSET=PLATE", false}),
    [](const ::testing::TestParamInfo<SectionCase>& info) { return info.param.label; });

// Two sections on one element: the solver lets the later one win, so the second brick of the
// bar comes back soft whether the later section names another set holding it or the bar's own
// set again; the earlier section is named, and ccx computes the same stretch from both decks.
TEST(SectionOptionsRoundTripOverride, ALaterSectionWins) {
    const struct {
        const char* label;
        const char* sections;
        const char* named;
    } cases[] = {
        {"AnotherSet",
         "*SOLID SECTION, ELSET=BAR, MATERIAL=STEEL\n*ELSET, ELSET=SECOND\n2\n"
         "*SOLID SECTION, ELSET=SECOND, MATERIAL=SOFT\n",
         "1 elements of *SOLID SECTION, ELSET=BAR take the later *SOLID SECTION, ELSET=SECOND"},
        {"TheSameSet",
         "*SOLID SECTION, ELSET=BAR, MATERIAL=STEEL\n*SOLID SECTION, ELSET=BAR, MATERIAL=SOFT\n",
         "*SOLID SECTION on element set BAR left out: a later section of the same element set "
         "takes its elements"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        RoundTrip::Scratch scratch;
        const auto deck = scratch.Write(
            "override.inp", std::string(ModelRoundTrip::kTwoBrickBar) +
                                "*NSET, NSET=ALLN, GENERATE\n1, 12, 1\n"
                                "*MATERIAL, NAME=STEEL\n*ELASTIC\n210000., 0.3\n"
                                "*MATERIAL, NAME=SOFT\n*ELASTIC\n1000., 0.3\n" +
                                c.sections +
                                "*BOUNDARY\nFIX, 1, 3\n*STEP\n*STATIC\n*CLOAD\nTIP, 1, 10.\n"
                                "*NODE PRINT, NSET=ALLN\nU\n*END STEP\n");
        const RoundTrip::Trip trip = RoundTrip::Run(deck);
        ASSERT_TRUE(ModelRoundTrip::WentThrough(trip));
        const std::string listing = ModelRoundTrip::ReadText(scratch.Folder() / "override.lis");
        EXPECT_NE(listing.find(c.named), std::string::npos) << listing;
        const std::string exported = ModelRoundTrip::ReadText(trip.exportedDeck);
        EXPECT_NE(exported.find("MATERIAL=SOFT"), std::string::npos) << exported;
        ModelRoundTrip::ExpectSolvedAlike(deck, trip.exportedDeck);
    }
}

}  // namespace
