/*
 * Checks the comment block that heads a deck, mostly by comparing single lines at fixed indexes
 * and the total line count. A test prepares the host entities, loads the model, and then builds
 * the banner text afresh with each call of the fixture's helper. Unit systems, host environment
 * and host name source live outside the model, so a test can change them between two banners of
 * one model. Indexes start at zero, and a line added to the banner shifts those after it.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "DeckHostFixture.h"
#include "export/deck/HostName.h"
#include "export/driver/DeckBanner.h"
#include "pelmor_api/units/Quantity.h"
#include "pelmor_api/units/UnitsConverter.h"

using PelmorOrvia::DeckBanner;

namespace {

// A newline at the end adds no empty entry: "a\nb\n" gives two lines. The counts below are
// therefore counts of banner lines.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// The path stays empty unless a test sets it before it asks for the banner; the solver kind
// defaults to the Abaqus one.
class DeckBannerTest : public DeckHostTest {
  protected:
    std::string Banner(int kind = 2) {
        return DeckBanner(model.get(), kind, "6.9-1", deckPath).Text();
    }

    std::string deckPath;
};

TEST_F(DeckBannerTest, AnAbaqusBannerIsTheGoldenDecksHead) {
    HostWithSolution();
    LoadModel();
    deckPath = "C:\\work\\plates/deck.inp";
    const std::string golden = Golden("banner_heading.inp");
    const std::string banner = Banner();
    EXPECT_EQ(Lines(banner).size(), 29U);
    // The golden file goes on past the banner, so it is cut to the banner's length. An empty
    // banner would pass this comparison, which is why the line count is checked as well.
    EXPECT_EQ(banner, golden.substr(0, banner.size()));
    EXPECT_EQ(Lines(banner).front(), "**%" + std::string(65, ' '));
}

// The banner names the system the deck's numbers are in: the export's when it converts, the
// host's declared system when it writes the numbers as held (units left unset); only a model
// that holds an imported deck's numbers as the deck gave them has none to name.
TEST_F(DeckBannerTest, AKnownUnitSystemIsNamed) {
    HostWithSolution();
    LoadModel();
    PelmorOrvia::UnitsConverter& units = PelmorOrvia::UnitsConverter::Instance();
    const struct {
        int source;
        int target;
        const char* line;
        std::size_t lines;
    } cases[] = {
        {10, -1, "**%                UNITS: Inch (pound f)", 29},
        {4, -1, "**%                UNITS: mm (milli-newton)", 29},
        {-1, -1, "**%                UNITS: as given in the deck", 23},
        {4, 4, "**%                UNITS: mm (milli-newton)", 29},
        {-1, 4, "**%                UNITS: mm (milli-newton)", 29},
        {10, 4, "**%                UNITS: mm (milli-newton)", 29},
        {4, 6, "**%                UNITS: Inch (pound f)", 29},
    };
    for (const auto& c : cases) {
        units.SetSourceSystem(c.source);
        units.SetTargetSystem(c.target);
        const std::vector<std::string> lines = Lines(Banner());
        EXPECT_EQ(lines[16], c.line) << c.source << " to " << c.target;
        EXPECT_EQ(lines.size(), c.lines) << c.source << " to " << c.target;
        // A number changes only when both systems are set and differ: 10 to 4 converts the length
        // 2.0, while 4 to 4 or a -1 on either side leaves it at 2.0. The banner has to agree with
        // what the converter really does.
        EXPECT_EQ(units.Convert(PelmorOrvia::kLengthQuantity, 2.0) == 2.0,
                  c.target == -1 || c.source == -1 || c.source == c.target);
    }
}

// A FEM an import made with units "none" holds the deck's numbers as given: whatever the
// converter's systems, the banner names none.
TEST_F(DeckBannerTest, AModelOfNumbersAsGivenNamesNoSystem) {
    HostWithSolution();
    db->Entity(femKey).SetInt("unitKind", 0);
    LoadModel();
    PelmorOrvia::UnitsConverter& units = PelmorOrvia::UnitsConverter::Instance();
    // The second pair sets a target as well, which would name a system for a model with declared
    // units; the model's own mark takes precedence.
    for (const auto& [source, target] : {std::make_pair(9, -1), std::make_pair(9, 9)}) {
        units.SetSourceSystem(source);
        units.SetTargetSystem(target);
        const std::vector<std::string> lines = Lines(Banner());
        EXPECT_EQ(lines[16], "**%                UNITS: as given in the deck") << target;
        EXPECT_EQ(lines.size(), 23U) << target;
    }
}

TEST_F(DeckBannerTest, TheDeckNameIsTheTextAfterTheLastSeparator) {
    const struct {
        const char* path;
        const char* name;
    } cases[] = {
        {"deck.inp", "deck.inp"},
        {"/tmp/run.1/deck.inp", "deck.inp"},
        {"C:\\Temp\\exporter.inp", "exporter.inp"},
        {"C:\\Temp\\", ""},
        {"", ""},
    };
    HostWithSolution();
    LoadModel();
    for (const auto& c : cases) {
        deckPath = c.path;
        const std::string banner = Banner();
        const std::string label = "    SOLVER INPUT FILE: ";
        const std::size_t at = banner.find(label);
        ASSERT_NE(at, std::string::npos) << banner;
        // The name runs from the end of the label to the end of that line. For a path that ends in
        // a separator the newline follows the label directly, so the length is 0.
        EXPECT_EQ(banner.substr(at + label.size(), banner.find('\n', at) - at - label.size()),
                  c.name)
            << c.path;
    }
}

TEST_F(DeckBannerTest, WithoutHostModelsTheFilesAndAnalysisAreUnknown) {
    // The model is built without a host master and is not loaded, so the banner has nothing to
    // take file names or an analysis type from.
    model = std::make_unique<FeModel>(nullptr, nullptr, 0, "", "", "", "", "", "", nullptr, -1,
                                      false, 0, false, true);
    const std::vector<std::string> lines = Lines(Banner());
    EXPECT_EQ(lines.size(), 21U);
    EXPECT_EQ(lines[5], "**%             FEM FILE: Unknown");
    EXPECT_EQ(lines[6], "**%             SIM FILE: Unknown");
    EXPECT_EQ(lines[7], "**%        ANALYSIS TYPE: Unknown");
    EXPECT_EQ(lines[8], "**%");
}

TEST_F(DeckBannerTest, AnUndefinedSolutionShowsTheFemAnalysisType) {
    builder.Fem("beam_fem1.fem", "Thermal");
    LoadModel();
    const std::vector<std::string> lines = Lines(Banner());
    EXPECT_EQ(lines[7], "**%        ANALYSIS TYPE: Thermal");
    EXPECT_EQ(lines[8], "**%");
}

TEST_F(DeckBannerTest, TheVersionComesFromTheHostEnvironment) {
    HostWithSolution();
    LoadModel();
    // Set after the model is loaded: the version is read when the banner is built.
    Services().environment["KESTI_FULL_VERSION"] = "8.0.3";
    EXPECT_EQ(Lines(Banner())[2], "**%                    ORVIA 8.0.3 TRANSLATOR");
}

TEST_F(DeckBannerTest, AMissingHostNameIsUnknownAndAskedForAgain) {
    static int asked = 0;
    PelmorOrvia::SetHostNameSource([](char* buffer, std::size_t size) {
        ++asked;
        // The first call fails after it has already put text in the buffer. That text must not
        // reach the banner, and the failure must not be remembered, or the second banner would say
        // Unknown too.
        if (asked == 1) {
            std::strncpy(buffer, "half-written", size);
            return -1;
        }
        std::strncpy(buffer, "node17", size);
        return 0;
    });
    HostWithSolution();
    LoadModel();
    EXPECT_EQ(Lines(Banner())[14], "**%             HOSTNAME: Unknown");
    EXPECT_EQ(Lines(Banner())[14], "**%             HOSTNAME: node17");
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(PelmorOrvia::GetHostName(), "node17");
}

TEST_F(DeckBannerTest, AnOverlongHostNameIsCutAndTerminated) {
    PelmorOrvia::SetHostNameSource([](char* buffer, std::size_t size) {
        // Fills the whole buffer and leaves no terminating zero, so the reader has to bound the
        // name itself.
        std::memset(buffer, 'h', size);
        return 0;
    });
    EXPECT_EQ(PelmorOrvia::GetHostName().size(), 1024U);
}

TEST_F(DeckBannerTest, HostTextsCannotBreakTheCommentLines) {
    // Left as they are, these line breaks would put "*STEP" and "*END STEP" at the start of a
    // line, where a solver reads keywords. A carriage return counts as a break too.
    builder.Fem("plate\n*STEP\r.fem");
    builder.Sim("plate_sim1.sim").Solution("Solution\n*END STEP", "x");
    LoadModel();
    const std::vector<std::string> lines = Lines(Banner());
    EXPECT_EQ(lines.size(), 29U);
    for (const std::string& line : lines) {
        EXPECT_EQ(line.rfind("**%", 0), 0U) << line;
    }
    EXPECT_EQ(lines[5], "**%             FEM FILE: plate *STEP .fem");
}

TEST_F(DeckBannerTest, ASubsetExportIsNamed) {
    HostWithSolution();
    model = std::make_unique<FeModel>(master.get(), &beams, FeModel::kReadMode, "", "", "", "", "",
                                      "", nullptr, 0, false, 0, false, true);
    const std::vector<int> elements = {1};
    // The subset has to be set before the model is read from the host, so this test builds and
    // loads the model itself.
    model->SetSubset(2, &elements, nullptr);
    model->GetFromORVIA(true, nullptr);
    const std::vector<std::string> lines = Lines(Banner());
    // The subset line and the bare line after it make 31 out of the usual 29.
    EXPECT_EQ(lines.size(), 31U);
    EXPECT_EQ(lines[24], "**%        SUBSET EXPORT: ON");
    EXPECT_EQ(lines[25], "**%");
    EXPECT_EQ(lines[26], "**% IMPORTANT NOTE:");
}

TEST_F(DeckBannerTest, SolverKindsHaveTheirPrefixesFillsAndNotes) {
    HostWithSolution();
    LoadModel();
    const struct {
        int kind;
        const char* rule;
        const char* title;
        std::size_t count;
    } cases[] = {
        {0, "$*$$$$$", "$*                    FOR ORVIA NASTRAN VERSION 6.9-1", 29},
        {1, "$*$$$$$", "$*                    FOR MSC NASTRAN VERSION 6.9-1", 29},
        {3, "/COM,  ", "/COM,                    FOR ANSYS VERSION 6.9-1", 29},
        {4, "$      ", "$                    FOR LS-DYNA VERSION 6.9-1", 25},
    };
    for (const auto& c : cases) {
        const std::vector<std::string> lines = Lines(Banner(c.kind));
        EXPECT_EQ(lines.size(), c.count) << c.kind;
        EXPECT_EQ(lines.front().substr(0, 7), c.rule) << c.kind;
        EXPECT_EQ(lines.front(), lines.back()) << c.kind;
        EXPECT_EQ(lines[3], c.title) << c.kind;
    }
}

}  // namespace
