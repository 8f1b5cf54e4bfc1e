/*
 * Checks the *ORIENTATION records of a deck: first the record by itself, then the functions that
 * choose axes for an element or a system, then whole sections and a CalculiX run. The fixture
 * fills a host through its builder, loads a model from it and opens a deck on that model; tests
 * write through the deck, close it and compare the file's text. Entities must reach the builder
 * before the model is loaded, and the deck must be closed before its file is read.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "CcxRun.h"
#include "DeckHostFixture.h"
#include "PrintedSummary.h"
#include "WrittenByDeck.h"
#include "export/driver/RunDeckWriter.h"
#include "export/orientations/OrientationWriters.h"
#include "export/orientations/abqOrientation.h"
#include "pelmor_api/errors/Exception.h"

namespace {

using PelmorOrvia::abqOrientation;
using PelmorOrvia::abqVector;
using PelmorOrvia::wabDeck;

// Kind 1 writes no SYSTEM parameter, 2 writes CYLINDRICAL and 3 SPHERICAL. In the last row the
// comma, equals sign and line break of the name become underscores, so it cannot open a parameter
// or a keyword line; its asterisk stays, as it no longer starts a line.
TEST(OrientationRecordTest, KeywordDataAndRotationLinesOnce) {
    struct Case {
        const char* label;
        int kind;
        // Decides alone whether the third line is written: axis 3 and angle -30 are passed for
        // each row.
        bool rotation;
        const char* name;
        std::string expected;
    };
    const Case cases[] = {
        {"rectangular with rotation", 1, true, "Orientation1",
         "*ORIENTATION, NAME=Orientation1\n"
         " 1., 0., 0., 0., 1., 0.\n"
         "         3,-30.\n"},
        {"cylindrical", 2, false, "Cyl",
         "*ORIENTATION, NAME=Cyl, SYSTEM=CYLINDRICAL\n"
         " 1., 0., 0., 0., 1., 0.\n"},
        {"spherical", 3, false, "Ball",
         "*ORIENTATION, NAME=Ball, SYSTEM=SPHERICAL\n"
         " 1., 0., 0., 0., 1., 0.\n"},
        {"a name that would add a parameter", 1, false, "A, SYSTEM=X\n*NODE",
         "*ORIENTATION, NAME=A_ SYSTEM_X_*NODE\n"
         " 1., 0., 0., 0., 1., 0.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        abqOrientation record(c.kind, 1, abqVector{1.0, 0.0, 0.0}, abqVector{0.0, 1.0, 0.0},
                              c.rotation, 3, -30.0);
        EXPECT_EQ(record.getName(), "ORIENT");
        record.setName(c.name);
        EXPECT_EQ(WrittenByDeck([&](wabDeck& deck) {
                      record.wabFormat(deck);
                      record.wabFormat(deck);
                  }),
                  c.expected);
        EXPECT_TRUE(record.written);
    }
}

// Nodes 1..3 for beams and shells, 4 a spring's first node in the system "Local"; systems CS
// (rectangular, 7), Cyl (cylindrical about (1, 2, 3), 8), Local (rectangular, 9), "A,B=C"
// (rectangular, 10), cyl (rectangular, 11: Cyl as the solvers read names).
class OrientationWritersTest : public DeckHostTest {
  protected:
    OrientationWritersTest() {
        HostWithSolution();
        builder.Material("Steel", "IsotropicMaterial", 1);
        // After the name come the type (0 rectangular, 1 cylindrical), the origin and the first
        // two axes. For Cyl, X and Y give Z as the cylinder's axis, so its record holds the origin
        // 1, 2, 3 and a point one unit along that axis, 1, 2, 4.
        builder.Csys(7, "CS", 0, {0.0, 0.0, 0.0}, {1.0, 0.0, 0.0}, {0.0, 1.0, 0.0})
            .Csys(8, "Cyl", 1, {1.0, 2.0, 3.0}, {1.0, 0.0, 0.0}, {0.0, 1.0, 0.0})
            .Csys(9, "Local", 0, {0.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {-1.0, 0.0, 0.0})
            .Csys(10, "A,B=C", 0, {0.0, 0.0, 0.0}, {1.0, 0.0, 0.0}, {0.0, 1.0, 0.0})
            .Csys(11, "cyl", 0, {0.0, 0.0, 0.0}, {1.0, 0.0, 0.0}, {0.0, 1.0, 0.0});
    }

    // A property of the type naming its own material, oriented by the system (menu 0).
    void OrientedProperty(const std::string& name, const char* type, int label, const char* csys) {
        // Leaves the builder on the property, so a caller can go on setting values there, such as
        // the shell thickness.
        builder.Physical(name, type, label)
            .SetRef("material", EntityKind::Material, "Steel")
            .Set("material orientation toggle", true)
            .Set("mov method menu", 0)
            .SetRef("material orientation", EntityKind::Csys, csys);
    }
    // Ends with the element collector as the current entity, so elements and texts added next
    // belong to it. A null attribute leaves the mesh collector without a property, as for beams,
    // springs and the shell whose property cannot be read.
    void Collector(const std::string& name, const std::string& type, const char* attribute,
                   const std::string& property) {
        builder.MeshCollector(name + " mesh", "Collector");
        if (attribute != nullptr) {
            builder.SetRef(attribute, EntityKind::Physical, property);
        }
        builder.ElementCollector(name, type);
    }

    // Loads a model only if there is none, so entities added after that do not reach it through
    // here. A later call constructs the new deck on the same path before the old one is destroyed;
    // call Written first, which closes the old one.
    wabDeck& Deck() {
        if (!model) {
            LoadModel();
        }
        deck = std::make_unique<wabDeck>(model.get(), DeckPath("orient.inp").c_str(), 0, 0,
                                         kAllSections);
        return *deck;
    }
    std::string Written() {
        deck->close();
        // Qualified because the Deck above hides the base class function that reads a file back by
        // name.
        return DeckHostTest::Deck("orient.inp");
    }
    // The name goes in as a proposal and comes out as the one to cite. 0 means the element has an
    // orientation, -1 that it has none and the name is unchanged.
    int Orient(int number, int element, std::string& name) {
        return PelmorOrvia::writeElementMaterialOrientation(model.get(), number, element, name,
                                                            *deck);
    }
    // The "Orientation" count of the keyword summary (its table ends the logger capture).
    int Counted() const { return PrintedSummaryCount(deck->keywordSummary(), "Orientation"); }

    std::unique_ptr<wabDeck> deck;
};

// A beam gets its own direction as first axis and a perpendicular global axis as second. A shell
// in a rectangular system gets axes along its first edge and a rotation line, while a solid gets
// the system's own axes without one. Rows with -1 keep the proposed name and leave the deck empty.
TEST_F(OrientationWritersTest, EachFamilyWritesItsOrientation) {
    const double half = 0.5;
    const double root = std::sqrt(3.0) / 2.0;
    struct Case {
        const char* label;
        std::vector<std::array<double, 3>> nodes;
        const char* type;
        const char* attribute;
        const char* property;  // a property oriented by "CS", "Cyl", or none
        int result;
        std::string name;
        std::string expected;
    };
    // In the first 30 degree row the edge from node 1 to node 2 lies at +30. CS X has the
    // component -0.5 along the shell's second axis (-0.5, 0.866), so the angle is -30, which turns
    // the edge back onto X. With the edge at -30 the component is +0.5 and the angle +30. The text
    // is compared exactly, so a changed order of arithmetic can fail a row by its last digit.
    const Case cases[] = {
        {"beam along Y",
         {{0, 0, 0}, {0, 2, 0}},
         "B31",
         nullptr,
         nullptr,
         0,
         "Orientation1",
         "*ORIENTATION, NAME=Orientation1\n"
         " 0., 1., 0., 1., 0., 0.\n"},
        {"beam along X",
         {{0, 0, 0}, {3, 0, 0}},
         "B31",
         nullptr,
         nullptr,
         0,
         "Orientation1",
         "*ORIENTATION, NAME=Orientation1\n"
         " 1., 0., 0., 0., 1., 0.\n"},
        {"beam along Z",
         {{0, 0, 0}, {0, 0, 1}},
         "B31",
         nullptr,
         nullptr,
         0,
         "Orientation1",
         "*ORIENTATION, NAME=Orientation1\n"
         " 0., 0., 1., 1., 0., 0.\n"},
        {"shell at 30 degrees to CS, projection on the negative side",
         {{0, 0, 0}, {root, half, 0}, {-half, root, 0}},
         "S3",
         "Shell Property",
         "CS",
         0,
         "CS",
         "*ORIENTATION, NAME=CS\n"
         " 0.8660254037844387, 0.5000000000000001, 0.,-0.5000000000000001, 0.8660254037844387, "
         "0.\n"
         "         3,-30.000000000000004\n"},
        {"shell at 30 degrees to CS, projection on the positive side",
         {{0, 0, 0}, {root, -half, 0}, {half, root, 0}},
         "S3",
         "Shell Property",
         "CS",
         0,
         "CS",
         "*ORIENTATION, NAME=CS\n"
         " 0.8660254037844387,-0.5000000000000001, 0., 0.5000000000000001, 0.8660254037844387, "
         "0.\n"
         "         3, 30.000000000000004\n"},
        {"shell along CS: angle 0",
         {{0, 0, 0}, {2, 0, 0}, {0, 1, 0}},
         "S3",
         "Shell Property",
         "CS",
         0,
         "CS",
         "*ORIENTATION, NAME=CS\n"
         " 1., 0., 0., 0., 1., 0.\n"
         "         3, 0.\n"},
        {"shell in a cylindrical system",
         {{0, 0, 0}, {2, 0, 0}, {0, 1, 0}},
         "S3",
         "Shell Property",
         "Cyl",
         0,
         "Cyl",
         "*ORIENTATION, NAME=Cyl, SYSTEM=CYLINDRICAL\n"
         " 1., 2., 3., 1., 2., 4.\n"
         "         3, 0.\n"},
        {"solid in a cylindrical system: no rotation line",
         {{0, 0, 0}, {2, 0, 0}, {0, 1, 0}, {0, 0, 1}},
         "C3D4",
         "Solid Property",
         "Cyl",
         0,
         "Cyl",
         "*ORIENTATION, NAME=Cyl, SYSTEM=CYLINDRICAL\n"
         " 1., 2., 3., 1., 2., 4.\n"},
        {"solid in a rectangular system: its axes",
         {{0, 0, 0}, {2, 0, 0}, {0, 1, 0}, {0, 0, 1}},
         "C3D4",
         "Solid Property",
         "Local",
         0,
         "Local",
         "*ORIENTATION, NAME=Local\n"
         " 0., 1., 0.,-1., 0., 0.\n"},
        {"system name made deck-safe",
         {{0, 0, 0}, {2, 0, 0}, {0, 1, 0}, {0, 0, 1}},
         "C3D4",
         "Solid Property",
         "A,B=C",
         0,
         "A_B_C",
         "*ORIENTATION, NAME=A_B_C\n"
         " 1., 0., 0., 0., 1., 0.\n"},
        {"shell whose property cannot be read",
         {{0, 0, 0}, {2, 0, 0}, {0, 1, 0}},
         "S3",
         nullptr,
         nullptr,
         -1,
         "Orientation1",
         ""},
        {"a point mass has none", {{0, 0, 0}}, "MASS", nullptr, nullptr, -1, "Orientation1", ""},
    };
    // Each case also with its nodes given in the cylindrical system Cyl and in the turned
    // system Local, as Export loads them: the directions are taken between global points.
    for (const Case& c : cases) {
        for (int system : {-1, 8, 9}) {
            SCOPED_TRACE(std::string(c.label) + " nodes in system " + std::to_string(system));
            // A fresh host lets node numbers, element 50 and property P be used again. It does not
            // hold what the constructor built, so the material and the five systems are built
            // again with the same values.
            NewHost();
            HostWithSolution();
            builder.Material("Steel", "IsotropicMaterial", 1);
            builder.Csys(7, "CS", 0, {0.0, 0.0, 0.0}, {1.0, 0.0, 0.0}, {0.0, 1.0, 0.0})
                .Csys(8, "Cyl", 1, {1.0, 2.0, 3.0}, {1.0, 0.0, 0.0}, {0.0, 1.0, 0.0})
                .Csys(9, "Local", 0, {0.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {-1.0, 0.0, 0.0})
                .Csys(10, "A,B=C", 0, {0.0, 0.0, 0.0}, {1.0, 0.0, 0.0}, {0.0, 1.0, 0.0})
                .Csys(11, "cyl", 0, {0.0, 0.0, 0.0}, {1.0, 0.0, 0.0}, {0.0, 1.0, 0.0});
            std::vector<int> nodes;
            for (const auto& point : c.nodes) {
                nodes.push_back(static_cast<int>(nodes.size()) + 1);
                builder.Node(nodes.back(), point[0], point[1], point[2], system);
            }
            if (c.property != nullptr) {
                OrientedProperty("P", c.attribute, 1, c.property);
            }
            Collector("E", c.type, c.property != nullptr ? c.attribute : nullptr, "P");
            builder.Element(50, nodes);
            // Called here because Deck would keep a model that is already loaded.
            LoadModel(2);
            Deck();
            std::string name = "Orientation1";
            EXPECT_EQ(Orient(1, 50, name), c.result);
            EXPECT_EQ(name, c.name);
            EXPECT_EQ(Written(), c.expected);
            EXPECT_EQ(Counted(), c.result == 0 ? 1 : 0);
        }
    }
}

// The property differs from OrientedProperty in its method, 1 in place of 0, and that leaves the
// shell without an orientation. Element 51 is not in the model; asking for it gives -1 too and
// does not throw.
TEST_F(OrientationWritersTest, AShellNeedsMethodZeroForItsOwnMaterialAndAnUnknownElementHasNone) {
    builder.Node(1, 0.0, 0.0, 0.0).Node(2, 1.0, 0.0, 0.0).Node(3, 0.0, 1.0, 0.0);
    builder.Physical("P", "Shell Property", 1)
        .SetRef("material", EntityKind::Material, "Steel")
        .Set("material orientation toggle", true)
        .Set("mov method menu", 1)
        .SetRef("material orientation", EntityKind::Csys, "CS");
    Collector("E", "S3", "Shell Property", "P");
    builder.Element(50, {1, 2, 3});
    Deck();
    std::string name = "Orientation1";
    EXPECT_EQ(Orient(1, 50, name), -1);
    EXPECT_EQ(Orient(1, 51, name), -1);
    EXPECT_EQ(name, "Orientation1");
    EXPECT_EQ(Written(), "");
}

TEST_F(OrientationWritersTest, ASpringTakesItsFirstNodesDisplacementSystemByName) {
    // For node 1 the -1 leaves the coordinates global and the 9 makes Local its displacement
    // system. Node 2 has no such system, so Local can only come from the first node.
    builder.Node(1, 0.0, 0.0, 0.0, -1, 9).Node(2, 1.0, 0.0, 0.0).Node(3, 0.0, 1.0, 0.0);
    Collector("Springs", "SPRING2", nullptr, "");
    builder.Element(50, {1, 2});
    Deck();
    std::string name = "Orientation1";
    EXPECT_EQ(Orient(1, 50, name), 0);
    EXPECT_EQ(name, "Local");
    std::string other = "Orientation2";
    // Another proposed name for the same system is replaced by Local as well, and a record the
    // deck already holds still counts as success.
    EXPECT_EQ(Orient(2, 50, other), 0);
    EXPECT_EQ(other, "Local");
    EXPECT_EQ(Written().find("*ORIENTATION, NAME=Local\n"
                             " 0., 1., 0.,-1., "
                             "0., 0.\n"),
              0u);
}

// The deck remembers what it has written, while the caller owns the counter. Writing Cyl moves the
// counter from 1 to 2; asking again returns 0 with the same name and leaves the counter alone.
TEST_F(OrientationWritersTest, ACoordinateSystemIsWrittenOncePerNameAndDeck) {
    wabDeck& d = Deck();
    int count = 1;
    std::string name;
    EXPECT_EQ(PelmorOrvia::writeCsysOrientation(model.get(), 99, 8, &count, name, d), 0);
    EXPECT_EQ(name, "Cyl");
    EXPECT_EQ(count, 2);
    EXPECT_EQ(PelmorOrvia::writeCsysOrientation(model.get(), 99, 8, &count, name, d), 0);
    EXPECT_EQ(count, 2);
    // Number 1 again does not forget what this deck holds.
    count = 1;
    EXPECT_EQ(PelmorOrvia::writeCsysOrientation(model.get(), 0, 8, &count, name, d), 0);
    EXPECT_EQ(count, 1);
    std::string hostile;
    // System 10 is named A,B=C. The comma and equals sign would split the keyword line, so the
    // caller gets back the name as written, with underscores.
    EXPECT_EQ(PelmorOrvia::writeCsysOrientation(model.get(), 0, 10, &count, hostile, d), 0);
    EXPECT_EQ(hostile, "A_B_C");
    // The forwarder advances only its own copy.
    std::string given = "Given";
    // A name that arrives filled is kept: system 7 goes out as Given and not as CS.
    EXPECT_EQ(d.writeCsysOrientation(d.orientationCounter, 0, 7, given), 0);
    EXPECT_EQ(d.orientationCounter, 0);
    // No system 42 exists. The call throws and adds nothing, as the count of three and the text
    // below confirm.
    EXPECT_THROW(PelmorOrvia::writeCsysOrientation(model.get(), 0, 42, &count, name, d),
                 PelmorOrvia::Exception);
    EXPECT_EQ(Counted(), 3);
    EXPECT_EQ(Written(),
              "*ORIENTATION, NAME=Cyl, SYSTEM=CYLINDRICAL\n"
              " 1., 2., 3., 1., 2., "
              "4.\n"
              "*ORIENTATION, NAME=A_B_C\n"
              " 1., 0., 0., 0., 1., "
              "0.\n"
              "*ORIENTATION, NAME=Given\n"
              " 1., 0., 0., 0., 1., "
              "0.\n");
    // A new deck starts with no names written.
    Deck();
    count = 5;
    EXPECT_EQ(PelmorOrvia::writeCsysOrientation(model.get(), 0, 8, &count, name, *deck), 0);
    EXPECT_EQ(count, 6);
    EXPECT_EQ(Written().rfind("*ORIENTATION, NAME=Cyl, SYSTEM=CYLINDRICAL\n", 0), 0u);
}

// An orientation is named after its system alone, as a deck's import names the system after the
// orientation, so the name comes back unchanged; a second system of the same name, as the
// solvers read names, is another orientation.
TEST_F(OrientationWritersTest, TheSystemsNameIsTheOrientationsName) {
    wabDeck& d = Deck();
    int count = 1;
    std::string first;
    std::string second;
    std::string again;
    EXPECT_EQ(PelmorOrvia::writeCsysOrientation(model.get(), 0, 8, &count, first, d), 0);
    // The name of system 11 differs from that of system 8 only in case. A solver would take the
    // two for one orientation, so the second gets the suffix _1.
    EXPECT_EQ(PelmorOrvia::writeCsysOrientation(model.get(), 0, 11, &count, second, d), 0);
    EXPECT_EQ(PelmorOrvia::writeCsysOrientation(model.get(), 0, 8, &count, again, d), 0);
    EXPECT_EQ(first, "Cyl");
    EXPECT_EQ(second, "cyl_1");
    EXPECT_EQ(again, "Cyl");
    EXPECT_EQ(count, 3);
}

// Two shell properties oriented by CS share one *ORIENTATION; a second export in the same
// process writes it again.
TEST_F(OrientationWritersTest, SectionsSharingASystemShareItsOrientationInEveryExport) {
    builder.Node(1, 0.0, 0.0, 0.0)
        .Node(2, 1.0, 0.0, 0.0)
        .Node(3, 1.0, 1.0, 0.0)
        .Node(4, 0.0, 1.0, 0.0);
    // The expression name[0] - 'A' + 1 gives 1 for A and 2 for B, as property label and element
    // number. Both elements lie on the same four nodes, so their axes and angle agree.
    for (const char* name : {"A", "B"}) {
        OrientedProperty(std::string("Skin ") + name, "Shell Property", name[0] - 'A' + 1, "CS");
        builder.Set("element thickness", 2.0);
        Collector(name, "S4R", "Shell Property", std::string("Skin ") + name);
        db->Entity(builder.Current()).texts["orientationName"] = name;
        builder.Element(name[0] - 'A' + 1, {1, 2, 3, 4});
    }
    LoadModel();
    const std::string expected =
        "*ELSET, ELSET=Skin A\n A,\n*ELSET, ELSET=Skin B\n B,\n"
        "*ORIENTATION, NAME=CS\n"
        " 1., 0., 0., 0., 1., 0.\n"
        "         3, 0.\n"
        "*SHELL SECTION, ELSET=Skin A, MATERIAL=STEEL, ORIENTATION=CS\n 2., \n"
        "*SHELL SECTION, ELSET=Skin B, MATERIAL=STEEL, ORIENTATION=CS\n 2., \n";
    for (int export_ = 1; export_ <= 2; ++export_) {
        SCOPED_TRACE(export_);
        wabDeck& d = Deck();
        // Only the property stage runs here, so what it needs from earlier stages is filled in by
        // hand. The three material lists go by position: id 1, deck name STEEL, type
        // IsotropicMaterial.
        d.analysisType = d.analysisTypeOf();
        d.writtenMaterialIds = {1};
        d.writtenMaterialNames = {"STEEL"};
        d.writtenMaterialTypes = {"IsotropicMaterial"};
        EXPECT_EQ(d.writePhysicalProperties(), 0);
        // The same count in both rounds shows that nothing is carried from one deck to the next.
        EXPECT_EQ(d.orientationCounter, 2);
        EXPECT_EQ(Written(), expected);
    }
}

// CalculiX reads a solid section oriented by a cylindrical system and one by a rectangular
// system whose orientation carries the rotation line.
TEST_F(OrientationWritersTest, CalculixRunsOrientedSections) {
    if (!CcxRun::HaveCcx()) {
        GTEST_SKIP() << "ccx (CalculiX) is not installed";
    }
    builder.Material("Steel", "IsotropicMaterial", 1)
        .Set("YoungsModulus", 2.1e5)
        .Set("PoissonsRatio", 0.3);
    // Bottom face first, then the top face in the same turn, which is the node order C3D8 expects.
    // Row 0 is node 1.
    const double corners[8][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},
                                  {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
    for (int id = 1; id <= 8; ++id) {
        builder.Node(id, corners[id - 1][0], corners[id - 1][1], corners[id - 1][2]);
    }
    OrientedProperty("Block", "Solid Property", 1, "Cyl");
    Collector("Brick", "C3D8", "Solid Property", "Block");
    db->Entity(builder.Current()).texts["orientationName"] = "Brick";
    builder.Element(1, {1, 2, 3, 4, 5, 6, 7, 8});
    OrientedProperty("Skin", "Shell Property", 2, "CS");
    builder.Set("element thickness", 0.1);
    Collector("Plate", "S4", "Shell Property", "Skin");
    db->Entity(builder.Current()).texts["orientationName"] = "Plate";
    builder.Element(2, {1, 2, 3, 4});
    LoadModel();
    const std::string path = DeckPath("oriented.inp");
    // The model has no step: the deck is written whole without one, and that is success.
    ASSERT_EQ(PelmorOrvia::runDeckWriter(model.get(), path.c_str(), 0, 4, kAllSections), 0);
    const std::string deckText = DeckHostTest::Deck("oriented.inp");
    // Checked before the run, since a finished job would prove nothing if the deck cited no
    // orientations.
    ASSERT_NE(deckText.find("ORIENTATION=Cyl"), std::string::npos) << deckText;
    ASSERT_NE(deckText.find("ORIENTATION=CS"), std::string::npos) << deckText;
    const std::string output = CcxRun::RunCcx(folder, "oriented");
    // A finished job is not enough: ccx can pass over a line it cannot interpret and go on, so the
    // output is searched for that message too.
    EXPECT_NE(output.find("Job finished"), std::string::npos) << output;
    EXPECT_EQ(output.find("*ERROR"), std::string::npos) << output;
    EXPECT_EQ(output.find("cannot be inter"), std::string::npos) << output;
}

}  // namespace
