#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "CcxRun.h"
#include "DeckHostFixture.h"
#include "DeckNames.h"
#include "caeapi/names/LbcNames.h"
#include "caeapi/names/MaterialNames.h"
#include "caeapi/names/MeshCollectorNames.h"
#include "caeapi/names/PhysicalNames.h"
#include "caeapi/names/StepNames.h"
#include "export/driver/RunDeckWriter.h"
#include "export/names/EntityNames.h"

namespace {

namespace Names = Tarvik::Caeapi::Names;
using PelmorOrvia::DeckNameBook;

// The deck check itself: what the solvers read as one name is found, what they keep apart is
// left alone.
TEST(DeckNamesCheck, FindsDefinitionsTheSolverReadsAsOne) {
    const struct {
        const char* label;
        const char* deck;
        bool apart;
    } cases[] = {
        {"materials in another case", "*MATERIAL, NAME=Steel\n*MATERIAL, NAME=STEEL\n", false},
        {"materials apart by blanks only", "*MATERIAL, NAME=Mild Steel\n*MATERIAL,NAME=MildSteel\n",
         false},
        {"one material twice", "*MATERIAL, NAME=Steel\n*MATERIAL, NAME=Steel\n", false},
        {"amplitudes", "*AMPLITUDE, Name=Ramp Up\n0.,0.\n*AMPLITUDE, NAME=RampUp\n0.,0.\n", false},
        {"a node set defined twice", "*NSET, NSET=nset_1\n1,\n*NSET, NSET=nset_1\n2,\n", false},
        {"element sets apart by blanks", "*ELSET, ELSET=Face A\n1,\n*ELSET, ELSET=FaceA\n2,\n",
         false},
        {"a set without a name", "*ELSET, ELSET=\n1,\n", false},
        {"a section without a set", "*SOLID SECTION, ELSET=, MATERIAL=Steel\n", false},
        {"sections on sets spelt two ways",
         "*SOLID SECTION, ELSET=A, MATERIAL=S\n*SOLID SECTION, ELSET=a, MATERIAL=S\n", false},
        {"steps", "*STEP, NAME=Step 1\n*END STEP\n*STEP, NAME=STEP1\n*END STEP\n", false},
        {"a keyword line continued",
         "*SURFACE INTERACTION, NAME=Pair,\n*SURFACE INTERACTION,\n NAME=PAIR\n", false},
        {"an element set given in blocks",
         "*ELEMENT, TYPE=C3D8, ELSET=Bar\n1,1,2,3,4,5,6,7,8\n*ELSET, ELSET=Bar\n2,\n", true},
        {"a node set and an element set of one name",
         "*NSET, NSET=Top\n1,\n*ELSET, ELSET=Top\n1,\n", true},
        {"quoted names keep their case", "*MATERIAL, NAME=\"a b\"\n*MATERIAL, NAME=\"A B\"\n",
         true},
        {"comments and data lines", "** *MATERIAL, NAME=Steel\n*MATERIAL, NAME=Steel\n1., 2.\n",
         true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DeckNames::Meetings(c.deck).empty(), c.apart) << c.label << "\n"
                                                                << DeckNames::Meetings(c.deck);
    }
}

// One namespace's book: a reading belongs to the first identity that reserved or claimed it, the
// others get the first free suffix, and an identity asked again answers what it got.
TEST(DeckNameBook, ReadingsBelongToTheirFirstOwner) {
    DeckNameBook book;
    book.reserve("material:0", "Steel", true);
    book.reserve("material:1", "STEEL", true);
    book.reserve("material:2", "Steel_1", true);
    book.reserve("material:3", "Mild Steel", true);
    book.reserve("material:4", "MildSteel", true);
    book.reserve("material:5", "Mild.Steel", true);
    book.reserve("material:6", "Mild_Steel", true);
    const struct {
        const char* identity;
        const char* text;
        const char* expected;
    } claims[] = {
        {"material:1", "STEEL", "STEEL_2"},  // "_1" reads like the third material's name
        {"material:0", "Steel", "Steel"},
        {"material:2", "Steel_1", "Steel_1"},
        {"material:3", "Mild Steel", "Mild Steel"},
        {"material:4", "MildSteel", "MildSteel_1"},
        {"material:5", "Mild.Steel", "Mild.Steel"},  // written "Mild_Steel"
        {"material:6", "Mild_Steel", "Mild_Steel_1"},
        {"material:1", "STEEL", "STEEL_2"},
        {"material:7", "\"Steel\"", "\"Steel\""},  // a quoted name reads as it stands
    };
    for (const auto& c : claims) {
        EXPECT_EQ(book.claim(c.identity, c.text, true), c.expected) << c.identity;
    }
    book.clear();
    EXPECT_EQ(book.claim("material:1", "STEEL", true), "STEEL");
}

// A whole export of a model whose names meet in every way the solver would merge: every
// definition stands apart (WriteDeck checks the deck), and ccx computes each brick with its own
// material.
class DeckNamesApartTest : public DeckHostTest {
  protected:
    // Two unit bricks side by side (not joined), the first of material `first`, the second of
    // `second`; each held at x = 0 and pulled at its x = 1 face by 1000 in all. Poisson's ratio 0:
    // the pull stretches each brick by F L / (E A) exactly.
    void TwoBricks(const std::string& first, double firstModulus, const std::string& second,
                   double secondModulus, const std::string& firstProperty = "Brick Solid") {
        HostWithSolution();
        builder.Material(first, Names::MaterialTypes::kIsotropicMaterial, 1)
            .Set(Names::Material::kYoungsModulus, firstModulus)
            .Set(Names::Material::kPoissonsRatio, 0.0);
        builder.Material(second, Names::MaterialTypes::kIsotropicMaterial, 2)
            .Set(Names::Material::kYoungsModulus, secondModulus)
            .Set(Names::Material::kPoissonsRatio, 0.0);
        builder.Physical(firstProperty, Names::PhysicalTypes::kSolidProperty, 1)
            .SetRef(Names::Physical::kMaterial, EntityKind::Material, first);
        builder.Physical("BrickSolid", Names::PhysicalTypes::kSolidProperty, 2)
            .SetRef(Names::Physical::kMaterial, EntityKind::Material, second);
        for (int brick = 0; brick < 2; ++brick) {
            const double y = 2.0 * brick;
            const int base = 8 * brick;
            builder.Node(base + 1, 0, y, 0).Node(base + 2, 1, y, 0).Node(base + 3, 1, y + 1, 0);
            builder.Node(base + 4, 0, y + 1, 0).Node(base + 5, 0, y, 1).Node(base + 6, 1, y, 1);
            builder.Node(base + 7, 1, y + 1, 1).Node(base + 8, 0, y + 1, 1);
        }
        builder.MeshCollector("Brick A", "Solid Collector")
            .SetRef(Names::MeshCollector::kSolidProperty, EntityKind::Physical, firstProperty)
            .ElementCollector("Brick A", "C3D8")
            .Element(1, {1, 2, 3, 4, 5, 6, 7, 8});
        builder.MeshCollector("BrickA", "Solid Collector")
            .SetRef(Names::MeshCollector::kSolidProperty, EntityKind::Physical, "BrickSolid")
            .ElementCollector("BrickA", "C3D8")
            .Element(2, {9, 10, 11, 12, 13, 14, 15, 16});
        const std::vector<int> held = {1, 4, 5, 8, 9, 12, 13, 16};
        const std::vector<int> pulled = {2, 3, 6, 7, 10, 11, 14, 15};
        // Groups that read like each other and like a set the writer makes.
        builder.Group("Held End", 1, held, {}).Group("HeldEnd", 2, pulled, {});
        builder.Group("BC_NSET1_1_S1", 3, {1}, {});
        builder.Step("Step 1", Names::StepTypes::kGeneralAnalysisStep).Set("Time Period", 1.0);
        builder.StepConstraint("Held", Names::LbcTypes::kFixedConstraint, "*BOUNDARY", "Fixed")
            .OnNodes(held)
            .Distribute({});
        for (int node : held) {
            builder.Location(0, node, 0, {});
        }
        builder.Load("Pull", Names::LbcTypes::kMagnitudeDirectionForce, "*CLOAD", "Force")
            .Set(Names::Lbc::kTotalForce, 2000.0)
            .SetVector("Direction", {1.0, 0.0, 0.0})
            .OnNodes(pulled)
            .Distribute({Names::Lbc::kTotalForce});
        for (int node : pulled) {
            builder.Location(0, node, 0, {250.0}, {1.0, 0.0, 0.0});
        }
    }

    // Writes the whole deck and answers ccx's x displacements by node (empty when ccx is not
    // installed or failed).
    std::vector<double> Solve(const std::string& stem) {
        const std::string path = DeckPath(stem + ".inp");
        EXPECT_EQ(PelmorOrvia::runDeckWriter(model.get(), path.c_str(), 0, 4, kAllSections), 0);
        std::string deck = Deck(stem + ".inp");
        DeckNames::ExpectApart(path);
        if (!CcxRun::HaveCcx()) {
            return {};
        }
        const std::size_t end = deck.rfind("*END STEP");
        EXPECT_NE(end, std::string::npos) << deck;
        if (end == std::string::npos) {
            return {};
        }
        deck.insert(end, "*NODE PRINT, NSET=NALL\nU\n");
        std::ofstream(DeckPath(stem + "_ccx.inp")) << deck;
        const std::string output = CcxRun::RunCcx(folder, stem + "_ccx");
        EXPECT_EQ(output.find("*ERROR"), std::string::npos) << output << deck;
        const std::string results = Deck(stem + "_ccx.dat");
        const std::size_t table = results.rfind("displacements");
        EXPECT_NE(table, std::string::npos) << results;
        if (table == std::string::npos) {
            return {};
        }
        std::istringstream lines(results.substr(results.find('\n', table)));
        std::vector<double> ux(17, 0.0);
        int node = 0;
        double x = 0, y = 0, z = 0;
        while (lines >> node >> x >> y >> z) {
            if (node > 0 && node < 17) {
                ux[static_cast<std::size_t>(node)] = x;
            }
        }
        return ux;
    }
};

TEST_F(DeckNamesApartTest, MaterialsInAnotherCaseKeepTheirOwnStiffness) {
    TwoBricks("Steel", 2.0e5, "STEEL", 1.0e5);
    LoadModel();
    const std::vector<double> ux = Solve("cased");
    const std::string deck = Deck("cased.inp");
    EXPECT_NE(deck.find("*MATERIAL, NAME=Steel\n"), std::string::npos) << deck;
    EXPECT_NE(deck.find("*MATERIAL, NAME=STEEL_1\n"), std::string::npos) << deck;
    if (ux.empty()) {
        GTEST_SKIP() << "ccx (CalculiX) is not installed";
    }
    // u = F L / (E A): 1000 / 2e5 and 1000 / 1e5.
    for (int node : {2, 3, 6, 7}) {
        EXPECT_NEAR(ux[node], 5e-3, 1e-9) << node;
        EXPECT_NEAR(ux[node + 8], 1e-2, 1e-9) << node + 8;
    }
}

TEST_F(DeckNamesApartTest, NamesThatReadAlikeByBlanksOrSuffixStayApart) {
    TwoBricks("Mild Steel", 2.0e5, "MildSteel", 1.0e5);
    builder.Material("MILDSTEEL_1", Names::MaterialTypes::kIsotropicMaterial, 3);
    LoadModel();
    const std::vector<double> ux = Solve("blanks");
    const std::string deck = Deck("blanks.inp");
    for (const char* line :
         {"*MATERIAL, NAME=Mild Steel\n", "*MATERIAL, NAME=MildSteel_2\n", "ELSET=Brick A\n",
          "ELSET=BrickA_1\n", "*ELSET, ELSET=Brick Solid\n", "*ELSET, ELSET=BrickSolid_1\n",
          "*NSET,NSET=Held End\n", "*NSET,NSET=HeldEnd_1\n", "*NSET,NSET=BC_NSET1_1_S1\n"}) {
        EXPECT_NE(deck.find(line), std::string::npos) << line << "\n" << deck;
    }
    if (ux.empty()) {
        GTEST_SKIP() << "ccx (CalculiX) is not installed";
    }
    for (int node : {2, 3, 6, 7}) {
        EXPECT_NEAR(ux[node], 5e-3, 1e-9) << node;
        EXPECT_NEAR(ux[node + 8], 1e-2, 1e-9) << node + 8;
    }
}

// A physical property without a name gets a set name of its own, used by its *ELSET and its
// section alike.
TEST_F(DeckNamesApartTest, AnUnnamedPropertyGetsAGeneratedSetName) {
    TwoBricks("Steel", 2.0e5, "Iron", 1.0e5, "");
    LoadModel();
    const std::vector<double> ux = Solve("unnamed_property");
    const std::string deck = Deck("unnamed_property.inp");
    for (const char* empty : {"ELSET=\n", "ELSET=,"}) {
        EXPECT_EQ(deck.find(empty), std::string::npos) << empty << "\n" << deck;
    }
    EXPECT_NE(deck.find("*ELSET, ELSET=ORVIA_PROPERTY_"), std::string::npos) << deck;
    EXPECT_NE(deck.find("*SOLID SECTION, ELSET=ORVIA_PROPERTY_"), std::string::npos) << deck;
    if (ux.empty()) {
        GTEST_SKIP() << "ccx (CalculiX) is not installed";
    }
    for (int node : {2, 3, 6, 7}) {
        EXPECT_NEAR(ux[node], 5e-3, 1e-9) << node;
        EXPECT_NEAR(ux[node + 8], 1e-2, 1e-9) << node + 8;
    }
}

}  // namespace
