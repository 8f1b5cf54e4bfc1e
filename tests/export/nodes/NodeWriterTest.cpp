#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>

#include "DeckHostFixture.h"
#include "export/deck/KeywordSummary.h"
#include "export/deck/wabDeck.h"
#include "export/nodes/SystemAndTransform.h"
#include "pelmor_api/attributes/Attributes.h"
#include "pelmor_api/errors/Exception.h"
#include "pelmor_api/mesh/NodeManager.h"
#include "pelmor_api/model/FeModel.h"

namespace {

class NodeWriterTest : public DeckHostTest {
  protected:
    // The node section of the loaded model, written by the node writer alone.
    std::string Nodes(int analysisType = 0) {
        const std::string path = DeckPath("nodes.inp");
        {
            PelmorOrvia::wabDeck deck(model.get(), path.c_str(), 0, 0, kAllSections);
            deck.analysisType = analysisType;
            EXPECT_EQ(deck.writeNodes(), 0);
            summary = deck.keywordSummary();
            skipped = deck.skippedItems();
        }
        return ReadFile(path);
    }
    std::string Summary() {
        logged.str("");
        summary.print();
        return logged.str();
    }
};

TEST_F(NodeWriterTest, GlobalNodesMakeOneBlockAndNall) {
    HostWithSolution();
    builder.Node(12, 1, 2, 0).Node(3, -1.5, 0.25, 1e-3);
    LoadModel();
    EXPECT_EQ(Nodes(),
              "*NODE, NSET=nset_csys0\n"
              "         3,-1.5, 0.25, 0.001\n"
              "        12, 1., 2., 0.\n"
              "*NSET, NSET=NALL\n"
              " nset_csys0,\n");
}

// Host nodes are read from the host many at a time, across more than one window; a node the
// module added holds its own coordinates, which the host does not know, and is written among
// them all the same.
TEST_F(NodeWriterTest, HostNodesComeInWindowsAndAddedNodesFromTheModel) {
    HostWithSolution();
    constexpr int kHostNodes = 5000;
    for (int id = 1; id <= kHostNodes; ++id) {
        builder.Node(id, id, 0, 0);
    }
    LoadModel();
    const double added[3] = {7.0, 8.0, 9.0};
    model->GetNodeManager().Add(kHostNodes + 1, added, PelmorOrvia::Attributes(), false);
    const std::string deck = Nodes();
    EXPECT_NE(deck.find("\n         1, 1., 0., 0.\n"), std::string::npos);
    EXPECT_NE(deck.find("\n      4097, 4097., 0., 0.\n"), std::string::npos);
    EXPECT_NE(deck.find("\n      5000, 5000., 0., 0.\n"
                        "      5001, 7., 8., 9.\n"),
              std::string::npos)
        << deck.substr(deck.size() - 300);
}

TEST_F(NodeWriterTest, LocalSystemsPrecedeTheirBlocksAndTransformsFollowNall) {
    HostWithSolution();
    builder.Csys(3, "Cylinder", 1, {1, 2, 3}, {1, 0, 0}, {0, 1, 0})
        .Csys(4, "Turn", 1, {0, 0, 0}, {1, 0, 0}, {0, 1, 0})
        .Csys(5, "Rect", 0, {0, 0, 0}, {0, 1, 0}, {-1, 0, 0});
    builder.Node(1, 1, 0, 0, 3, 4).Node(2, 0, 1, 0, 0, 0).Node(7, 0, 0, 1, 3, 5);
    for (int id = 10; id < 18; ++id) {
        builder.Node(id, 0, 0, 0, 0, 4);
    }
    LoadModel();
    const std::string deck = Nodes();
    EXPECT_EQ(deck,
              "*NODE, NSET=nset_csys0\n"
              "         2, 0., 1., 0.\n"
              "        10, 0., 0., 0.\n"
              "        11, 0., 0., 0.\n"
              "        12, 0., 0., 0.\n"
              "        13, 0., 0., 0.\n"
              "        14, 0., 0., 0.\n"
              "        15, 0., 0., 0.\n"
              "        16, 0., 0., 0.\n"
              "        17, 0., 0., 0.\n"
              "*SYSTEM\n"
              "  1.,  2.,  3.,  2.,  2.,"
              "  3.\n"
              "  1.,  3.,  3.\n"
              // The nodes' global places (1, 0, 0) and (0, 0, 1) about the axis through
              // (1, 2, 3): r, theta, z.
              "*NODE, NSET=nset_csys3, SYSTEM=C\n"
              "         1, 2.,-90.,-3.\n"
              "         7, 2.23606797749979,-116.56505117707799,-2.\n"
              "*SYSTEM\n"
              "*NSET, NSET=NALL\n"
              " nset_csys0,\n"
              " nset_csys3,\n"
              "*TRANSFORM, NSET=nset_transform_by_csys4, TYPE=C\n"
              "  0.,  0.,  0.,  0.,  0.,"
              "  1.\n"
              "*NSET, NSET=nset_transform_by_csys4\n"
              "         1,        10,        11,        12,        13,        14,        15,"
              "        16,\n"
              "        17\n"
              "*TRANSFORM, NSET=nset_transform_by_csys5, TYPE=R\n"
              "  0.,  1.,  0., -1.,  0.,"
              "  0.\n"
              "*NSET, NSET=nset_transform_by_csys5\n"
              "         7\n");
    const std::string summary = Summary();
    for (const char* row : {"| NODE      |  -   |     11 |", "| NSET      |  -   |      2 |",
                            "| SYSTEM    |  -   |      1 |", "| TRANSFORM |  -   |      2 |"}) {
        EXPECT_NE(summary.find(row), std::string::npos) << row << "\n" << summary;
    }
}

// A system placed inside another is written by its global points: the deck has no nesting. The
// parent sits at (10, 0, 0) turned a quarter about z; the child at (1, 0, 0) in the parent, so
// at (10, 1, 0) with the parent's axes; its node, at the global (1, 0, 0), is (-1, 9, 0) in it.
TEST_F(NodeWriterTest, ANestedSystemIsWrittenInGlobalPoints) {
    HostWithSolution();
    builder.Csys(6, "Parent", 0, {10, 0, 0}, {0, 1, 0}, {-1, 0, 0})
        .Csys(7, "Child", 0, {1, 0, 0}, {1, 0, 0}, {0, 1, 0}, 6);
    builder.Node(1, 1, 0, 0, 7, 0);
    LoadModel();
    const std::string deck = Nodes();
    EXPECT_NE(deck.find("*SYSTEM\n"
                        "  10.,  1.,  0.,  10.,  2.,"
                        "  0.\n"
                        "  9.,  1.,  0.\n"
                        "*NODE, NSET=nset_csys7\n"
                        "         1,-1., 9., 0.\n"),
              std::string::npos)
        << deck;
}

TEST_F(NodeWriterTest, ASetOfEightIdsEndsWithoutAComma) {
    HostWithSolution();
    builder.Csys(4, "Turn", 2, {0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    for (int id = 1; id <= 8; ++id) {
        builder.Node(id, 0, 0, 0, -1, 4);
    }
    LoadModel();
    const std::string deck = Nodes();
    EXPECT_NE(deck.find("*TRANSFORM, NSET=nset_transform_by_csys4, TYPE=S\n"), std::string::npos);
    EXPECT_EQ(deck.substr(deck.size() - 88),
              "         1,         2,         3,         4,         5,         6,         7,"
              "         8\n");
}

TEST_F(NodeWriterTest, AxisymmetricAnalysesFlattenTheThirdCoordinate) {
    HostWithSolution();
    builder.Node(1, -5e-13, 1, 4).Node(2, -2e-12, 1, 4).Node(3, 2.5, 1, -4);
    LoadModel();
    const std::string flattened =
        "*NODE, NSET=nset_csys0\n"
        "         1, 0., 1., 0.\n"
        "         2,-2E-12, 1., 0.\n"
        "         3, 2.5, 1., 0.\n"
        "*NSET, NSET=NALL\n"
        " nset_csys0,\n";
    EXPECT_EQ(Nodes(2), flattened);
    EXPECT_EQ(Nodes(3), flattened);
    EXPECT_NE(Nodes(0).find("         1,-5E-13, 1., 4.\n"), std::string::npos);
}

TEST_F(NodeWriterTest, AModelWithoutNodesWritesNothing) {
    HostWithSolution();
    LoadModel();
    EXPECT_EQ(Nodes(), "");
}

TEST_F(NodeWriterTest, AnUnknownSystemLabelThrows) {
    HostWithSolution();
    builder.Node(1, 0, 0, 0);
    LoadModel();
    PelmorOrvia::wabDeck deck(model.get(), DeckPath("bad.inp").c_str(), 0, 0, kAllSections);
    try {
        PelmorOrvia::writeSystemAndTransform(model.get(), 0, 42, "nset_x", deck);
        ADD_FAILURE() << "no exception";
    } catch (const PelmorOrvia::Exception& e) {
        EXPECT_EQ(std::string(e.what()).find("Invalid Csys label"), 0u) << e.what();
    }
}

// Coordinates of a large model keep their digits: each written coordinate reads back within
// 1e-12 of its value (the same double where its shortest text fits the field).
TEST_F(NodeWriterTest, CoordinatesKeepTheirDigitsThroughTheDeck) {
    HostWithSolution();
    const double coordinates[][3] = {
        {1234.567890123, -98765.43210987654, 0.1 + 0.2},
        {7.123456789012345e-5, -1.2345678901234e+300, 3.0000000000000004e-14},
        {123456.78901234567, -0.000123456789012345, 2.0 / 3.0}};
    for (int id = 1; id <= 3; ++id) {
        const double* xyz = coordinates[id - 1];
        builder.Node(id, xyz[0], xyz[1], xyz[2]);
    }
    LoadModel();
    std::istringstream lines(Nodes());
    std::string line;
    int read = 0;
    while (std::getline(lines, line)) {
        int id = 0;
        char* at = nullptr;
        id = static_cast<int>(std::strtol(line.c_str(), &at, 10));
        if (id < 1 || id > 3 || *at != ',') {
            continue;
        }
        for (int k = 0; k < 3; ++k) {
            const double value = std::strtod(at + 1, &at);
            const double expected = coordinates[id - 1][k];
            EXPECT_NEAR(value, expected, 1e-12 * std::fabs(expected)) << line;
        }
        ++read;
    }
    EXPECT_EQ(read, 3);
}

// A transform system is written by two points of its axis (cylindrical, spherical) or by its X
// and Y axes (rectangular), in global terms; one whose axes give no directions would be written
// as zeros, which the solvers cannot read as a frame: it is named and its *TRANSFORM left out.
TEST_F(NodeWriterTest, ATransformSystemWithoutAFrameIsNamedNotWrittenAsZeros) {
    HostWithSolution();
    builder.Csys(6, "Parent", 0, {10, 0, 0}, {0, 1, 0}, {-1, 0, 0})
        .Csys(7, "Child", 1, {1, 0, 0}, {1, 0, 0}, {0, 1, 0}, 6)
        .Csys(8, "No axis", 1, {0, 0, 0}, {0, 0, 0}, {0, 0, 0})
        .Csys(9, "Parallel", 0, {0, 0, 0}, {1, 0, 0}, {2, 0, 0});
    builder.Node(1, 1, 0, 0, 0, 7).Node(2, 1, 0, 0, 0, 8).Node(3, 1, 0, 0, 0, 9);
    LoadModel();
    const std::string deck = Nodes();
    EXPECT_NE(deck.find("*TRANSFORM, NSET=nset_transform_by_csys7, TYPE=C\n"
                        "  10.,  1.,  0.,  10.,  1.,  1.\n"),
              std::string::npos)
        << deck;
    EXPECT_EQ(deck.find("nset_transform_by_csys8, TYPE"), std::string::npos) << deck;
    EXPECT_EQ(deck.find("nset_transform_by_csys9, TYPE"), std::string::npos) << deck;
    std::vector<std::string> named;
    for (const PelmorOrvia::SkippedItem& item : skipped) {
        named.push_back(item.kind + " " + item.name);
    }
    EXPECT_EQ(named, (std::vector<std::string>{"coordinate system No axis",
                                               "coordinate system Parallel"}));
}

}  // namespace
