#include <gtest/gtest.h>

#include <algorithm>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "RoundTrip.h"
#include "TwoBrickBar.h"

namespace {

// Two bricks of steel, one fixed face: the smallest model that walks the whole road.
const std::string kBrickPair = std::string("*HEADING\ntwo bricks\n") +
                               orvia_test::kTwoBrickBarNodes +
                               R"(*ELEMENT, TYPE=C3D8
1, 1, 2, 3, 4, 5, 6, 7, 8
2, 2, 9, 10, 3, 6, 11, 12, 7
*ELSET, ELSET=BRICKS
1, 2
*MATERIAL, NAME=STEEL
*ELASTIC
210000., 0.3
*SOLID SECTION, ELSET=BRICKS, MATERIAL=STEEL
*NSET, NSET=FIXED
1, 4, 5, 8
*NSET, NSET=TIP
9, 10, 11, 12
)";

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

bool IsKeywordLine(const std::string& line, const char* keyword) {
    std::string squeezed;
    for (char c : line) {
        if (c == ',') {
            break;
        }
        if (c != ' ') {
            squeezed += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
    }
    return squeezed == keyword;
}

// The elements of every *ELEMENT block of a deck: id -> node ids in the deck's order (a data
// line that ends in a comma goes on on the next line).
std::map<int, std::vector<int>> DeckElements(const std::string& deck) {
    std::map<int, std::vector<int>> elements;
    std::istringstream in(deck);
    bool inBlock = false;
    std::vector<int> current;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.rfind("*", 0) == 0) {
            inBlock = IsKeywordLine(line, "*ELEMENT");
            continue;
        }
        if (!inBlock || line.find_first_not_of(" ,") == std::string::npos) {
            continue;
        }
        std::istringstream fields(Replaced(line, ",", " "));
        for (int id = 0; fields >> id;) {
            current.push_back(id);
        }
        if (line.find_last_not_of(' ') != line.rfind(',')) {
            elements[current.front()].assign(current.begin() + 1, current.end());
            current.clear();
        }
    }
    return elements;
}

// The first line of the text that holds the piece, empty when none does.
std::string LineWith(const std::string& text, const std::string& piece) {
    const std::size_t at = text.find(piece);
    if (at == std::string::npos) {
        return "";
    }
    const std::size_t begin = text.rfind('\n', at);
    const std::size_t end = text.find('\n', at);
    return text.substr(begin == std::string::npos ? 0 : begin + 1,
                       end == std::string::npos
                           ? std::string::npos
                           : end - (begin == std::string::npos ? 0 : begin + 1));
}

std::filesystem::path DiagnosticsOf(const RoundTrip::Trip& trip) {
    std::filesystem::path diag = trip.exportedDeck;
    return diag.replace_extension(".diag");
}

// A one-step model around one element block: the material holds what the writer writes for it,
// so the tests see only the mesh.
std::string OneBlockDeck(const std::string& nodes, const std::string& elementHeader,
                         const std::string& elements, const std::string& section) {
    return "*NODE\n" + nodes + elementHeader + "\n" + elements +
           "*MATERIAL, NAME=STEEL\n*ELASTIC\n210000., 0.3\n*EXPANSION\n1.2E-5\n" + section +
           "*STEP\n*STATIC\n*END STEP\n";
}

const char* const kCubeNodes = R"(101, 0., 0., 0.
102, 1., 0., 0.
103, 1., 1., 0.
104, 0., 1., 0.
105, 0., 0., 1.
106, 1., 0., 1.
107, 1., 1., 1.
108, 0., 1., 1.
109, .5, 0., 0.
110, 1., .5, 0.
111, .5, 1., 0.
112, 0., .5, 0.
113, .5, 0., 1.
114, 1., .5, 1.
115, .5, 1., 1.
116, 0., .5, 1.
117, 0., 0., .5
118, 1., 0., .5
119, 1., 1., .5
120, 0., 1., .5
)";

const char* const kWedgeNodes = R"(101, 0., 0., 0.
102, 1., 0., 0.
103, 0., 1., 0.
104, 0., 0., 1.
105, 1., 0., 1.
106, 0., 1., 1.
107, .5, 0., 0.
108, .5, .5, 0.
109, 0., .5, 0.
110, .5, 0., 1.
111, .5, .5, 1.
112, 0., .5, 1.
113, 0., 0., .5
114, 1., 0., .5
115, 0., 1., .5
)";

struct RevisedType {
    const char* type;
    const char* nodes;
    const char* element;
    const char* section;
};

const RevisedType kRevisedTypes[] = {
    {"C3D20", kCubeNodes,
     "1, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115,\n"
     "116, 117, 118, 119, 120\n",
     "*SOLID SECTION, ELSET=BODY, MATERIAL=STEEL\n"},
    {"C3D20R", kCubeNodes,
     "1, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115,\n"
     "116, 117, 118, 119, 120\n",
     "*SOLID SECTION, ELSET=BODY, MATERIAL=STEEL\n"},
    {"C3D15", kWedgeNodes,
     "1, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115\n",
     "*SOLID SECTION, ELSET=BODY, MATERIAL=STEEL\n"},
    {"SC8R", kCubeNodes, "1, 101, 102, 103, 104, 105, 106, 107, 108\n",
     "*SHELL SECTION, ELSET=BODY, MATERIAL=STEEL\n1.\n"},
    {"SC6R", kWedgeNodes, "1, 101, 102, 103, 104, 105, 106\n",
     "*SHELL SECTION, ELSET=BODY, MATERIAL=STEEL\n1.\n"},
};

// Every element type whose nodes the importer reorders comes back in the deck's own node order,
// with its section (a continuum shell's homogeneous *SHELL SECTION included).
TEST(MeshRoundTrip, RevisedElementTypesComeBackInTheDecksNodeOrder) {
    for (const RevisedType& revised : kRevisedTypes) {
        SCOPED_TRACE(revised.type);
        RoundTrip::Scratch scratch;
        const std::string deck = OneBlockDeck(
            revised.nodes, std::string("*ELEMENT, TYPE=") + revised.type + ", ELSET=BODY",
            revised.element, revised.section);
        const RoundTrip::Trip trip = RoundTrip::Run(scratch.Write("one.inp", deck));
        ASSERT_TRUE(trip.first.done) << trip.first.status.back();
        ASSERT_TRUE(trip.exported) << ::testing::PrintToString(trip.exportStatus);
        const std::string exported = ReadText(trip.exportedDeck);
        EXPECT_NE(exported.find(std::string("*ELEMENT, TYPE=") + revised.type + ","),
                  std::string::npos);
        const std::string sectionLine(revised.section, std::strchr(revised.section, '\n') + 1);
        EXPECT_NE(exported.find(sectionLine), std::string::npos) << exported;
        EXPECT_EQ(DeckElements(exported), DeckElements(deck));
        EXPECT_EQ(RoundTrip::ContentDifference(trip.first.content, trip.second.content), "");
    }
}

// What a solver makes of a continuum shell's node order: the brick of the same corners under a
// pressure on face 2 (the top, nodes 5 to 8), its bottom face held. Turned over, the pressure
// lands on the held face and the brick does not move.
std::string PressedBrick(const std::map<int, std::vector<int>>& elements) {
    std::string deck =
        std::string("*NODE, NSET=ALL\n") + kCubeNodes + "*ELEMENT, TYPE=C3D8, ELSET=BODY\n";
    for (const auto& [id, nodes] : elements) {
        deck += std::to_string(id);
        for (int node : nodes) {
            deck += ", " + std::to_string(node);
        }
        deck += "\n";
    }
    return deck +
           "*MATERIAL, NAME=STEEL\n*ELASTIC\n210000., 0.3\n"
           "*SOLID SECTION, ELSET=BODY, MATERIAL=STEEL\n"
           "*BOUNDARY\n101, 1, 3\n102, 1, 3\n103, 1, 3\n104, 1, 3\n"
           "*STEP\n*STATIC\n*DLOAD\n1, P2, 1000.\n*NODE PRINT, NSET=ALL\nU\n*END STEP\n";
}

TEST(MeshRoundTrip, AContinuumShellKeepsItsThicknessDirectionForTheSolver) {
    if (!RoundTrip::HaveCcx()) {
        GTEST_SKIP() << "ccx is not installed";
    }
    RoundTrip::Scratch scratch;
    const std::string deck = OneBlockDeck(kCubeNodes, "*ELEMENT, TYPE=SC8R, ELSET=BODY",
                                          "1, 101, 102, 103, 104, 105, 106, 107, 108\n",
                                          "*SHELL SECTION, ELSET=BODY, MATERIAL=STEEL\n1.\n");
    const RoundTrip::Trip trip = RoundTrip::Run(scratch.Write("shell.inp", deck));
    ASSERT_TRUE(trip.first.done) << trip.first.status.back();
    const std::map<int, std::vector<int>> exported = DeckElements(ReadText(trip.exportedDeck));
    ASSERT_EQ(exported.size(), 1u);

    std::string failure;
    const auto before =
        RoundTrip::RunCcx(scratch.Write("before.inp", PressedBrick(DeckElements(deck))), failure);
    ASSERT_EQ(failure, "");
    const auto after =
        RoundTrip::RunCcx(scratch.Write("after.inp", PressedBrick(exported)), failure);
    ASSERT_EQ(failure, "");
    EXPECT_EQ(RoundTrip::ResultDifference(before, after), "");
    // The order the host stores (the importer's turn-over) moves the pressure to the held face.
    const auto turned = RoundTrip::RunCcx(
        scratch.Write("turned.inp", PressedBrick({{1, {105, 108, 107, 106, 101, 104, 103, 102}}})),
        failure);
    ASSERT_EQ(failure, "");
    EXPECT_NE(RoundTrip::ResultDifference(before, turned), "");
}

// The face labels and magnitudes of a deck's *DLOAD data lines, label by label.
std::map<std::string, double> DloadsByLabel(const std::string& deck) {
    std::map<std::string, double> loads;
    std::istringstream in(deck);
    bool inBlock = false;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("*", 0) == 0) {
            inBlock = IsKeywordLine(line, "*DLOAD");
            continue;
        }
        const std::size_t first = line.find(',');
        const std::size_t second = line.find(',', first + 1);
        if (!inBlock || second == std::string::npos) {
            continue;
        }
        std::string label = line.substr(first + 1, second - first - 1);
        label.erase(std::remove(label.begin(), label.end(), ' '), label.end());
        loads[label] = std::stod(line.substr(second + 1));
    }
    return loads;
}

// A continuum shell's pressures come back on the faces the deck put them on: the import turns
// the element over and the export turns it back, labels with it (bottom P1 and top P2 change
// places in the host, and so do the side faces).
TEST(MeshRoundTrip, AContinuumShellsPressuresKeepTheirFaces) {
    struct Shell {
        const char* type;
        const char* nodes;
        const char* element;
        int faces;
    };
    for (const Shell& shell :
         {Shell{"SC8R", kCubeNodes, "1, 101, 102, 103, 104, 105, 106, 107, 108\n", 6},
          Shell{"SC6R", kWedgeNodes, "1, 101, 102, 103, 104, 105, 106\n", 5}}) {
        SCOPED_TRACE(shell.type);
        std::string deck =
            OneBlockDeck(shell.nodes, std::string("*ELEMENT, TYPE=") + shell.type + ", ELSET=BODY",
                         shell.element, "*SHELL SECTION, ELSET=BODY, MATERIAL=STEEL\n1.\n");
        std::string loads = "*DLOAD\n";
        for (int face = 1; face <= shell.faces; ++face) {
            loads += "1, P" + std::to_string(face) + ", " + std::to_string(10 * face) + ".\n";
        }
        deck.insert(deck.find("*END STEP"), loads);
        RoundTrip::Scratch scratch;
        const RoundTrip::Trip trip = RoundTrip::Run(scratch.Write("shell.inp", deck));
        ASSERT_TRUE(trip.first.done) << trip.first.status.back();
        ASSERT_TRUE(trip.exported) << ::testing::PrintToString(trip.exportStatus);
        EXPECT_EQ(DloadsByLabel(ReadText(trip.exportedDeck)), DloadsByLabel(deck));
    }
}

// The host holds an S8 shell; the deck carries it as S8R, and the export says so.
TEST(MeshRoundTrip, AnElementWrittenAsAnotherTypeIsNamedInTheDiagnostics) {
    RoundTrip::Scratch scratch;
    const std::string deck = OneBlockDeck(
        "1, 0., 0., 0.\n2, 1., 0., 0.\n3, 1., 1., 0.\n4, 0., 1., 0.\n"
        "5, .5, 0., 0.\n6, 1., .5, 0.\n7, .5, 1., 0.\n8, 0., .5, 0.\n",
        "*ELEMENT, TYPE=S8, ELSET=PLATE", "1, 1, 2, 3, 4, 5, 6, 7, 8\n",
        "*SHELL SECTION, ELSET=PLATE, MATERIAL=STEEL\n0.1\n");
    const RoundTrip::Trip trip = RoundTrip::Run(scratch.Write("plate.inp", deck));
    ASSERT_TRUE(trip.first.done) << trip.first.status.back();
    ASSERT_TRUE(trip.exported) << trip.exportAnswer;
    EXPECT_NE(ReadText(trip.exportedDeck).find("*ELEMENT, TYPE=S8R, ELSET=PLATE"),
              std::string::npos);
    EXPECT_NE(LineWith(ReadText(DiagnosticsOf(trip)),
                       "Warning: Elements of type S8 in element set PLATE are written as type "
                       "S8R."),
              "");
    EXPECT_NE(trip.second.content.find("element collector #0 'PLATE' type 'S8R'"),
              std::string::npos);
}

// Sets named on the *NODE and *ELEMENT lines are groups, as *NSET and *ELSET sets are (a node set
// named as an element set, as mesh generators write them, joins its group), and the writer's own
// sets (NALL, EALL, the node block and transform sets) come back as nothing.
TEST(MeshRoundTrip, SetsOfNodeAndElementLinesSurviveAndTheWritersOwnSetsAddNothing) {
    RoundTrip::Scratch scratch;
    const std::string deck =
        "*NODE, NSET=BASE\n1, 0., 0., 0.\n2, 1., 0., 0.\n3, 1., 1., 0.\n4, 0., 1., 0.\n"
        "*NODE, NSET=TOP\n5, 0., 0., 1.\n6, 1., 0., 1.\n7, 1., 1., 1.\n8, 0., 1., 1.\n"
        "*NSET, NSET=CORNER\n1\n"
        "*TRANSFORM, NSET=CORNER\n0., 1., 0., -1., 0., 0.\n"
        "*ELEMENT, TYPE=C3D8, ELSET=WEB\n1, 1, 2, 3, 4, 5, 6, 7, 8\n*NSET, NSET=WEB\n2, 3\n"
        "*MATERIAL, NAME=STEEL\n*ELASTIC\n210000., 0.3\n*EXPANSION\n1.2E-5\n"
        "*SOLID SECTION, ELSET=WEB, MATERIAL=STEEL\n*STEP\n*STATIC\n*END STEP\n";
    const RoundTrip::Trip trip = RoundTrip::Run(scratch.Write("sets.inp", deck));
    ASSERT_TRUE(trip.first.done) << trip.first.status.back();
    EXPECT_NE(trip.first.content.find(
                  "children groups = [group 'BASE'] [group 'CORNER'] [group 'TOP'] [group 'WEB']"),
              std::string::npos)
        << trip.first.content;
    ASSERT_TRUE(trip.exported) << trip.exportAnswer;
    EXPECT_NE(ReadText(trip.exportedDeck).find("*NSET,NSET=WEB\n         2,         3,\n"),
              std::string::npos);
    ASSERT_TRUE(trip.second.done) << trip.second.status.back();
    EXPECT_EQ(RoundTrip::ContentDifference(trip.first.content, trip.second.content), "");
}

// A node's displacement system comes back as it went: the transform holds node 1 only, the nodes
// after it keep the global system.
TEST(MeshRoundTrip, OnlyTheNodesOfATransformSetComeBackTransformed) {
    RoundTrip::Scratch scratch;
    const std::string deck =
        "*NODE\n1, 0., 0., 0.\n2, 1., 0., 0.\n3, 1., 1., 0.\n4, 0., 1., 0.\n"
        "5, 0., 0., 1.\n6, 1., 0., 1.\n7, 1., 1., 1.\n8, 0., 1., 1.\n"
        "*NSET, NSET=TURNED\n1, 7\n"
        "*TRANSFORM, NSET=TURNED\n0., 1., 0., -1., 0., 0.\n"
        "*ELEMENT, TYPE=C3D8, ELSET=WEB\n1, 1, 2, 3, 4, 5, 6, 7, 8\n"
        "*MATERIAL, NAME=STEEL\n*ELASTIC\n210000., 0.3\n*EXPANSION\n1.2E-5\n"
        "*SOLID SECTION, ELSET=WEB, MATERIAL=STEEL\n*STEP\n*STATIC\n*END STEP\n";
    const RoundTrip::Trip trip = RoundTrip::Run(scratch.Write("turned.inp", deck));
    ASSERT_TRUE(trip.first.done) << trip.first.status.back();
    ASSERT_TRUE(trip.exported) << trip.exportAnswer;
    const std::string exported = ReadText(trip.exportedDeck);
    const std::size_t set = exported.find("*NSET, NSET=nset_transform_by_csys");
    ASSERT_NE(set, std::string::npos) << exported;
    EXPECT_EQ(LineWith(exported.substr(set + 1), "1,"), "         1,         7");
    ASSERT_TRUE(trip.second.done) << trip.second.status.back();
    EXPECT_EQ(RoundTrip::ContentDifference(trip.first.content, trip.second.content), "");
}

// A cylindrical displacement system is written by two points of its axis, as the solver reads
// it: a radial displacement of 0.01 on the far face of a brick off the axis (x from 1 to 2) moves
// each node of that face 0.01 along its own radius, in ccx, the same through the re-export
// as from the deck.
TEST(MeshRoundTrip, ACylindricalTransformComputesTheSameRadialDisplacements) {
    if (!RoundTrip::HaveCcx()) {
        GTEST_SKIP() << "ccx (CalculiX) is not installed";
    }
    RoundTrip::Scratch scratch;
    const std::string deck =
        "*NODE, NSET=NALL\n1, 1., 0., 0.\n2, 2., 0., 0.\n3, 2., 1., 0.\n4, 1., 1., 0.\n"
        "5, 1., 0., 1.\n6, 2., 0., 1.\n7, 2., 1., 1.\n8, 1., 1., 1.\n"
        "*ELEMENT, TYPE=C3D8, ELSET=EALL\n1, 1, 2, 3, 4, 5, 6, 7, 8\n"
        "*NSET, NSET=TOP\n5, 6, 7, 8\n*NSET, NSET=BASE\n1, 2, 3, 4\n"
        "*TRANSFORM, NSET=TOP, TYPE=C\n 0., 0., 0., 0., 0., 1.\n"
        "*MATERIAL, NAME=STEEL\n*ELASTIC\n210000., 0.3\n"
        "*SOLID SECTION, ELSET=EALL, MATERIAL=STEEL\n*BOUNDARY\nBASE, 1, 3\n"
        "*STEP\n*STATIC\n*BOUNDARY\nTOP, 1, 1, 0.01\n*NODE PRINT, NSET=TOP\nU\n*END STEP\n";
    const std::filesystem::path original = scratch.Write("cylinder.inp", deck);
    std::string failure;
    const std::vector<RoundTrip::DatBlock> before = RoundTrip::RunCcx(original, failure);
    ASSERT_TRUE(failure.empty()) << failure;
    ASSERT_FALSE(before.empty());
    // The nodes' displacements in the cylindrical system: the radial one is the 0.01 given.
    for (const std::vector<double>& row : before.front().rows) {
        ASSERT_GE(row.size(), 2u);
        EXPECT_NEAR(row[1], 0.01, 1e-12) << row[0];
    }
    const RoundTrip::Trip trip = RoundTrip::Run(original);
    ASSERT_TRUE(trip.exported) << trip.exportAnswer;
    std::string exported = ReadText(trip.exportedDeck);
    EXPECT_NE(exported.find("TYPE=C\n  0.,  0.,  0.,  0.,  0.,  1.\n"), std::string::npos)
        << exported;
    const std::size_t end = exported.rfind("*END STEP");
    ASSERT_NE(end, std::string::npos);
    exported.insert(end, "*NODE PRINT, NSET=TOP\nU\n");
    const std::filesystem::path again = scratch.Write("cylinder_again.inp", exported);
    const std::vector<RoundTrip::DatBlock> after = RoundTrip::RunCcx(again, failure);
    ASSERT_TRUE(failure.empty()) << failure;
    ASSERT_FALSE(after.empty());
    EXPECT_EQ(RoundTrip::ResultDifference({before.front()}, {after.back()}), "");
}

// A rectangular displacement system's axes read as the solver reads them at any scale: ccx
// divides each point by its length, so points a thousandth of a millionth long, or 1e100, turn
// node 7 as points of length 1 do. A displacement of 0.01 along the local x axis (1, 1, 0)/|..|
// moves node 7 by 0.01/sqrt(2) in x and in y, from the deck and from its re-export alike.
TEST(MeshRoundTrip, TransformAxesOfAnyScaleTurnTheNodeAsInTheSolver) {
    if (!RoundTrip::HaveCcx()) {
        GTEST_SKIP() << "ccx (CalculiX) is not installed";
    }
    const char* const scales[] = {"1.e-8", "1.e-100", "1.e100", "3."};
    for (const char* scale : scales) {
        SCOPED_TRACE(scale);
        const std::string s = scale;
        RoundTrip::Scratch scratch;
        const std::string deck =
            "*NODE\n1, 0., 0., 0.\n2, 1., 0., 0.\n3, 1., 1., 0.\n4, 0., 1., 0.\n"
            "5, 0., 0., 1.\n6, 1., 0., 1.\n7, 1., 1., 1.\n8, 0., 1., 1.\n"
            "*ELEMENT, TYPE=C3D8, ELSET=E\n1, 1, 2, 3, 4, 5, 6, 7, 8\n"
            "*NSET, NSET=FIX\n1, 2, 3, 4, 5, 6, 8\n*NSET, NSET=N7\n7\n"
            "*TRANSFORM, NSET=N7\n" +
            s + ", " + s + ", 0., -" + s + ", " + s +
            ", 0.\n"
            "*MATERIAL, NAME=M\n*ELASTIC\n1000., 0.3\n*SOLID SECTION, ELSET=E, MATERIAL=M\n"
            "*STEP\n*STATIC\n*BOUNDARY\nFIX, 1, 3, 0.\nN7, 1, 1, 0.01\nN7, 2, 3, 0.\n"
            "*END STEP\n";
        const std::string print = "*NODE PRINT, NSET=N7, GLOBAL=YES\nU\n";
        std::string printed = deck;
        printed.insert(printed.rfind("*END STEP"), print);
        const std::filesystem::path original = scratch.Write("axes.inp", printed);
        std::string failure;
        const std::vector<RoundTrip::DatBlock> before = RoundTrip::RunCcx(original, failure);
        ASSERT_TRUE(failure.empty()) << failure;
        ASSERT_FALSE(before.empty());
        ASSERT_EQ(before.front().rows.size(), 1u);
        ASSERT_GE(before.front().rows[0].size(), 4u);
        EXPECT_NEAR(before.front().rows[0][1], 0.01 / std::sqrt(2.0), 1e-9);
        EXPECT_NEAR(before.front().rows[0][2], 0.01 / std::sqrt(2.0), 1e-9);

        const RoundTrip::Trip trip = RoundTrip::Run(scratch.Write("plain.inp", deck));
        ASSERT_TRUE(trip.first.done) << trip.first.status.back();
        ASSERT_TRUE(trip.exported) << trip.exportAnswer;
        std::string exported = ReadText(trip.exportedDeck);
        exported.insert(exported.rfind("*END STEP"), print);
        const std::vector<RoundTrip::DatBlock> after =
            RoundTrip::RunCcx(scratch.Write("again.inp", exported), failure);
        ASSERT_TRUE(failure.empty()) << failure;
        ASSERT_FALSE(after.empty());
        EXPECT_EQ(RoundTrip::ResultDifference({before.front()}, {after.back()}), "") << exported;
    }
}

// The mesh, its sets and its material in a step that loads nothing: the second host holds what the
// first held, and a third trip what the second held. (A deck without a step is exported without
// one and answered with a warning: the solver would compute nothing from it.)
TEST(MeshRoundTrip, NodesElementsSetsAndAnIsotropicMaterialComeBackAsTheyWent) {
    RoundTrip::Scratch scratch;
    const RoundTrip::Trip trip =
        RoundTrip::Run(scratch.Write("bricks.inp", kBrickPair + "*STEP\n*STATIC\n*END STEP\n"));
    ASSERT_TRUE(trip.first.done) << trip.first.status.back();
    ASSERT_TRUE(trip.exported) << trip.exportAnswer;
    ASSERT_TRUE(trip.second.done) << trip.second.status.back();
    EXPECT_EQ(RoundTrip::ContentDifference(trip.first.content, trip.second.content), "");

    const RoundTrip::Trip again = RoundTrip::Run(trip.exportedDeck);
    ASSERT_TRUE(again.exported) << again.exportAnswer;
    EXPECT_EQ(RoundTrip::ContentDifference(again.first.content, again.second.content), "");
}

// Coordinates of a large model come back with their digits: every coordinate of the re-exported
// deck is within 1e-12 of the one the first deck gave, and the host of the second import equals
// the first (these coordinates' shortest texts fit the field, so they come back as the same
// doubles).
TEST(MeshRoundTrip, CoordinatesKeepTheirDigitsThereAndBack) {
    // Nodes 9, 10 and 11 of the brick pair, moved far out.
    const double coordinates[][3] = {{1234.567890123, -98765.43210987654, 0.1},
                                     {123456.78901234567, -0.00012345678901, 2.5e-7},
                                     {1234.567890123, 1.2345678901234e+5, 7.0}};
    std::string deck = kBrickPair + "*STEP\n*STATIC\n*END STEP\n";
    const char* const lines[] = {"9, 2., 0., 0.\n", "10, 2., 1., 0.\n", "11, 2., 0., 1.\n"};
    for (int i = 0; i < 3; ++i) {
        std::ostringstream line;
        line.precision(17);
        line << 9 + i << ", " << coordinates[i][0] << ", " << coordinates[i][1] << ", "
             << coordinates[i][2] << "\n";
        deck = Replaced(deck, lines[i], line.str());
    }
    RoundTrip::Scratch scratch;
    const RoundTrip::Trip trip = RoundTrip::Run(scratch.Write("digits.inp", deck));
    ASSERT_TRUE(trip.first.done) << ::testing::PrintToString(trip.first.status);
    ASSERT_TRUE(trip.exported) << ::testing::PrintToString(trip.exportStatus);
    std::istringstream written(ReadText(trip.exportedDeck));
    int read = 0;
    bool inNodes = false;
    for (std::string line; std::getline(written, line);) {
        if (!line.empty() && line[0] == '*') {
            inNodes = IsKeywordLine(line, "*NODE");
            continue;
        }
        char* at = nullptr;
        const long id = std::strtol(line.c_str(), &at, 10);
        if (!inNodes || id < 9 || id > 11 || *at != ',') {
            continue;
        }
        for (int k = 0; k < 3; ++k) {
            const double value = std::strtod(at + 1, &at);
            const double expected = coordinates[id - 9][k];
            EXPECT_NEAR(value, expected, 1e-12 * std::fabs(expected)) << line;
        }
        ++read;
    }
    EXPECT_EQ(read, 3) << ReadText(trip.exportedDeck);
    ASSERT_TRUE(trip.second.done) << ::testing::PrintToString(trip.second.status);
    EXPECT_EQ(RoundTrip::ContentDifference(trip.first.content, trip.second.content), "");
}

}  // namespace
