#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "CcxRun.h"
#include "DeckHostFixture.h"
#include "DeckNames.h"
#include "caeapi/ITargetSet.h"
#include "caeapi/names/LbcNames.h"
#include "caeapi/names/MaterialNames.h"
#include "caeapi/names/MeshCollectorNames.h"
#include "caeapi/names/PhysicalNames.h"
#include "caeapi/names/StepNames.h"
#include "export/driver/RunDeckWriter.h"
#include "export/names/EntityNames.h"
#include "pelmor_api/sets/SsmoManager.h"

namespace {

namespace Names = Tarvik::Caeapi::Names;
using PelmorOrvia::DeckNameBook;

// The deck check itself: what the solvers read as one name is found, what they keep apart is
// left alone.
TEST(DeckNamesCheck, FindsDefinitionsTheSolverReadsAsOne) {
    const struct {
        const char* label;
        std::string deck;
        bool apart;
    } cases[] = {
        {"materials in another case", "*MATERIAL, NAME=Steel\n*MATERIAL, NAME=STEEL\n", false},
        {"materials apart by blanks only", "*MATERIAL, NAME=Mild Steel\n*MATERIAL,NAME=MildSteel\n",
         false},
        {"materials apart by a tab only", "*MATERIAL, NAME=Mild\tSteel\n*MATERIAL,NAME=MildSteel\n",
         false},
        {"one material twice", "*MATERIAL, NAME=Steel\n*MATERIAL, NAME=Steel\n", false},
        {"amplitudes", "*AMPLITUDE, Name=Ramp Up\n0.,0.\n*AMPLITUDE, NAME=RampUp\n0.,0.\n", false},
        {"a node set defined twice", "*NSET, NSET=nset_1\n1,\n*NSET, NSET=nset_1\n2,\n", false},
        {"element sets apart by blanks", "*ELSET, ELSET=Face A\n1,\n*ELSET, ELSET=FaceA\n2,\n",
         false},
        {"a set without a name", "*ELSET, ELSET=\n1,\n", false},
        {"a material of blanks", "*MATERIAL, NAME=   \n", false},
        {"a material of a tab", "*MATERIAL, NAME=\t\n", false},
        {"a material of quotes only", "*MATERIAL, NAME=\"\"\n", false},
        {"a set of a quoted blank", "*NSET, NSET=\" \"\n1,\n", false},
        {"a section without a set", "*SOLID SECTION, ELSET=, MATERIAL=Steel\n", false},
        {"sections on sets spelt two ways",
         "*SOLID SECTION, ELSET=A, MATERIAL=S\n*SOLID SECTION, ELSET=a, MATERIAL=S\n", false},
        // One section a set: two on one set give its elements two (the solvers refuse them).
        {"a beam section and a solid section on one set",
         "*BEAM SECTION, ELSET=Bar, MATERIAL=S, SECTION=CIRC\n1.\n"
         "*SOLID SECTION, ELSET=Bar, MATERIAL=S\n",
         false},
        {"one section twice", "*MASS, ELSET=P\n1.\n*MASS, ELSET=P\n1.\n", false},
        {"a mass and a rotary inertia on sets of their own",
         "*MASS, ELSET=P\n1.\n*ROTARY INERTIA, ELSET=P_INERTIA\n1., 1., 1.\n", true},
        {"steps", "*STEP, NAME=Step 1\n*END STEP\n*STEP, NAME=STEP1\n*END STEP\n", false},
        {"a keyword line continued",
         "*SURFACE INTERACTION, NAME=Pair,\n*SURFACE INTERACTION,\n NAME=PAIR\n", false},
        {"an element set given in blocks",
         "*ELEMENT, TYPE=C3D8, ELSET=Bar\n1,1,2,3,4,5,6,7,8\n*ELSET, ELSET=Bar\n2,\n", true},
        {"a node set and an element set of one name",
         "*NSET, NSET=Top\n1,\n*ELSET, ELSET=Top\n1,\n", true},
        {"quoted names in another case", "*MATERIAL, NAME=\"a b\"\n*MATERIAL, NAME=\"A B\"\n",
         false},
        {"a quoted name and a plain one", "*MATERIAL, NAME=\"Steel\"\n*MATERIAL, NAME=Steel\n",
         false},
        {"a name of 81 characters", "*MATERIAL, NAME=" + std::string(81, 'M') + "\n", false},
        {"a name of 80 characters", "*MATERIAL, NAME=" + std::string(80, 'M') + "\n", true},
        {"comments and data lines", "** *MATERIAL, NAME=Steel\n*MATERIAL, NAME=Steel\n1., 2.\n",
         true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DeckNames::Meetings(c.deck).empty(), c.apart) << c.label << "\n"
                                                                << DeckNames::Meetings(c.deck);
    }
}

// The check of sections element by element: an element that two sections' sets hold (by an
// element block's set, ids, GENERATE or a nested set) has two sections, which the solvers refuse.
TEST(DeckNamesCheck, FindsElementsTwoSectionsTake) {
    const std::string elements =
        "*ELEMENT, TYPE=S4, ELSET=A\n1, 1, 2, 3,\n4\n2, 2, 5, 6, 3\n"
        "*ELEMENT, TYPE=S4, ELSET=B\n3, 5, 7, 8, 6\n";
    const struct {
        const char* label;
        std::string deck;
        bool once;
    } cases[] = {
        {"a section on each block's set",
         elements + "*SHELL SECTION, ELSET=A, MATERIAL=S\n1.\n*SHELL SECTION, ELSET=B, "
                    "MATERIAL=S\n1.\n",
         true},
        {"a set of ids across both",
         elements + "*ELSET, ELSET=C\n2, 3\n*SHELL SECTION, ELSET=A, MATERIAL=S\n1.\n"
                    "*SHELL SECTION, ELSET=C, MATERIAL=S\n1.\n",
         false},
        {"a generated set",
         elements + "*ELSET, ELSET=C, GENERATE\n1, 3, 2\n*SHELL SECTION, "
                    "ELSET=B, MATERIAL=S\n1.\n*MASS, ELSET=C\n1.\n",
         false},
        {"a nested set",
         elements + "*ELSET, ELSET=C\nB\n*SHELL SECTION, ELSET=C, MATERIAL=S\n"
                    "1.\n*SHELL SECTION, ELSET=A, MATERIAL=S\n1.\n",
         true},
        {"a nested set over another's",
         elements + "*ELSET, ELSET=C\nb, A\n*SHELL SECTION, ELSET=B, MATERIAL=S\n1.\n"
                    "*SHELL SECTION, ELSET=C, MATERIAL=S\n1.\n",
         false},
        // The continuation line of element 1 names no element 4.
        {"a continued element line",
         elements + "*ELSET, ELSET=D\n4\n*SHELL SECTION, ELSET=A, MATERIAL=S\n1.\n"
                    "*SHELL SECTION, ELSET=D, MATERIAL=S\n1.\n",
         true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DeckNames::SectionedTwice(c.deck).empty(), c.once)
            << c.label << "\n"
            << DeckNames::SectionedTwice(c.deck);
        // An export that gives an element the two sections its source deck gives it holds what
        // the deck gives.
        EXPECT_EQ(DeckNames::SectionedTwice(c.deck, c.deck), "") << c.label;
    }
}

// The check of the sets a load or boundary line names: each must be defined in the namespace its
// keyword reads, and the nodes held are those the lines and their node sets name.
TEST(DeckNamesCheck, FindsSetsALineNamesThatTheDeckDoesNotDefine) {
    const struct {
        const char* label;
        std::string deck;
        bool defined;
    } cases[] = {
        {"a boundary on a node set", "*NSET, NSET=Fix\n1, 2\n*BOUNDARY\nFIX, 1, 3\n", true},
        {"a boundary on an element set", "*ELSET, ELSET=Fix\n1,\n*BOUNDARY\nFix, 1, 3\n", false},
        {"a boundary on a surface",
         "*SURFACE, TYPE=ELEMENT, NAME=Fix\n1, S1\n*BOUNDARY\nFix, 1, 3\n", false},
        {"a boundary on a node", "*BOUNDARY\n 7, 1, 3\n", true},
        {"a node set of a node block", "*NODE, NSET=All\n1, 0., 0., 0.\n*CLOAD\nall, 1, 1.\n",
         true},
        {"a distributed load on an element set",
         "*ELEMENT, TYPE=C3D8, ELSET=Bar\n1,1,2,3,4,5,6,7,8\n*DLOAD\nBar, GRAV, 9.81, 0., 0., "
         "-1.\n",
         true},
        {"a surface load on an element set", "*ELSET, ELSET=Top\n1,\n*DSLOAD\nTop, P, 1.\n", false},
        {"a set defined after the line that names it",
         "*BOUNDARY\nG1, 1, 3\n*NSET, NSET=G1\n4, 5\n", true},
        {"an undefined temperature set", "*TEMPERATURE\nHot, 100.\n", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DeckNames::Undefined(c.deck).empty(), c.defined) << c.label << "\n"
                                                                   << DeckNames::Undefined(c.deck);
    }
    EXPECT_EQ(DeckNames::HeldNodes("*NSET, NSET=G1\n4, 5\n*NSET, NSET=G2, GENERATE\n10, 14, 2\n"
                                   "*BOUNDARY\n g1, 1, 3\n 7, 1, 1\n*TEMPERATURE\nG2, 20.\n"
                                   "*CLOAD\n 9, 1, 1.\n"),
              (std::set<int>{4, 5, 7, 10, 12, 14}));
    EXPECT_EQ(DeckNames::LoadedNodes("*NSET, NSET=G1\n4, 5\n*BOUNDARY\n 7, 1, 1\n"
                                     "*CLOAD, OP=NEW\n 9, 1, 1.\n g1, 3, -2.\n"
                                     "*CFLUX\n 11, 11, 5.\n*DLOAD\n 1, P, 1.\n"),
              (std::set<int>{4, 5, 9, 11}));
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
        {"material:7", "\"Steel\"", "\"Steel_3\""},  // quotes are read past
    };
    for (const auto& c : claims) {
        EXPECT_EQ(book.claim(c.identity, c.text, true), c.expected) << c.identity;
    }
    book.clear();
    EXPECT_EQ(book.claim("material:1", "STEEL", true), "STEEL");
}

// Every namespace's book gives a text the solvers would read as no name a made name of its kind,
// each identity its own, as the deck check reads them: none is written as given.
TEST(DeckNameBook, NamelessTextsGetMadeNamesInEveryNameSpace) {
    PelmorOrvia::DeckNameBooks books;
    DeckNameBook* const all[] = {&books.sets,         &books.materials,     &books.steps,
                                 &books.orientations, &books.amplitudes,    &books.constraints,
                                 &books.interactions, &books.filmProperties};
    static_assert(std::size(all) == static_cast<std::size_t>(PelmorOrvia::DeckNameSpace::kCount),
                  "a book for every namespace");
    const char* const nameless[] = {"", "   ", "\t", "\"\"", "\" \"", "\"", "[]", "{ }"};
    for (DeckNameBook* book : all) {
        std::string deck;
        int identity = 0;
        for (const bool hostForm : {true, false}) {
            for (const char* text : nameless) {
                const std::string name = book->claim(std::to_string(++identity), text, hostForm);
                EXPECT_TRUE(PelmorOrvia::readsAsName(name)) << "'" << text << "' gave " << name;
                EXPECT_EQ(name.rfind("ORVIA_", 0), 0U) << name;
                deck += "*MATERIAL, NAME=" + name + "\n";
            }
        }
        EXPECT_EQ(DeckNames::Meetings(deck), "") << deck;
    }
}

// Names longer than the solvers read are cut to 80 characters with a suffix that keeps them
// apart; so is a suffix that would make a name too long. A quoted name keeps its quotes.
TEST(DeckNameBook, LongNamesAreCutToTheLimitWithASuffix) {
    DeckNameBook book;
    const std::string l78(78, 'L');
    const std::string m79(79, 'M');
    const struct {
        const char* identity;
        std::string text;
        bool hostForm;
        std::string expected;
    } claims[] = {
        {"a", std::string(90, 'L'), true, l78 + "_1"},
        {"b", std::string(90, 'L') + "X", true, l78 + "_2"},
        {"c", "\"" + std::string(85, 'Q') + "\"", false, "\"" + std::string(76, 'Q') + "_1\""},
        {"d", std::string(80, 'E'), true, std::string(80, 'E')},
        {"e", m79, true, m79},
        {"f", m79, true, std::string(78, 'M') + "_1"},
        // fixEntityName's form counts: the prefix of a leading digit makes 77 digits 83 long.
        {"g", std::string(77, '7'), true, "ORVIA_" + std::string(72, '7') + "_1"},
        // A name the writer gives gets the prefix too, unless quoted.
        {"h", "1Glue", false, "ORVIA_1Glue"},
        {"i", "\"1Glue\"", false, "\"1Glue\""},
        {"j", std::string(77, '7'), false, "ORVIA_" + std::string(72, '7') + "_2"},
    };
    for (const auto& c : claims) {
        const std::string name = book.claim(c.identity, c.text, c.hostForm);
        EXPECT_EQ(name, c.expected) << c.identity;
        EXPECT_LE(name.size(), PelmorOrvia::kDeckNameLimit) << c.identity;
    }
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
        Bricks({first, second}, {firstModulus, secondModulus}, {firstProperty, "BrickSolid"},
               {"Brick A", "BrickA"}, {"Held End", "HeldEnd"});
    }

    // The same two bricks with the names given: materials, properties, collectors, and the
    // groups of the held and the pulled nodes.
    void Bricks(const std::array<std::string, 2>& materials, const std::array<double, 2>& moduli,
                const std::array<std::string, 2>& properties,
                const std::array<std::string, 2>& collectors,
                const std::array<std::string, 2>& groups) {
        // Made under names of their own and named as asked at the end: the stand-in finds the
        // entity a reference names by its name.
        const std::string first = "#material 1";
        const std::string second = "#material 2";
        const std::string firstProperty = "#property 1";
        const std::string secondProperty = "#property 2";
        HostWithSolution();
        builder.Material(first, Names::MaterialTypes::kIsotropicMaterial, 1)
            .Set(Names::Material::kYoungsModulus, moduli[0])
            .Set(Names::Material::kPoissonsRatio, 0.0);
        builder.Material(second, Names::MaterialTypes::kIsotropicMaterial, 2)
            .Set(Names::Material::kYoungsModulus, moduli[1])
            .Set(Names::Material::kPoissonsRatio, 0.0);
        builder.Physical(firstProperty, Names::PhysicalTypes::kSolidProperty, 1)
            .SetRef(Names::Physical::kMaterial, EntityKind::Material, first);
        builder.Physical(secondProperty, Names::PhysicalTypes::kSolidProperty, 2)
            .SetRef(Names::Physical::kMaterial, EntityKind::Material, second);
        for (int brick = 0; brick < 2; ++brick) {
            const double y = 2.0 * brick;
            const int base = 8 * brick;
            builder.Node(base + 1, 0, y, 0).Node(base + 2, 1, y, 0).Node(base + 3, 1, y + 1, 0);
            builder.Node(base + 4, 0, y + 1, 0).Node(base + 5, 0, y, 1).Node(base + 6, 1, y, 1);
            builder.Node(base + 7, 1, y + 1, 1).Node(base + 8, 0, y + 1, 1);
        }
        builder.MeshCollector(collectors[0], "Solid Collector")
            .SetRef(Names::MeshCollector::kSolidProperty, EntityKind::Physical, firstProperty)
            .ElementCollector(collectors[0], "C3D8")
            .Element(1, {1, 2, 3, 4, 5, 6, 7, 8});
        builder.MeshCollector(collectors[1], "Solid Collector")
            .SetRef(Names::MeshCollector::kSolidProperty, EntityKind::Physical, secondProperty)
            .ElementCollector(collectors[1], "C3D8")
            .Element(2, {9, 10, 11, 12, 13, 14, 15, 16});
        const std::vector<int> held = {1, 4, 5, 8, 9, 12, 13, 16};
        const std::vector<int> pulled = {2, 3, 6, 7, 10, 11, 14, 15};
        // Groups that read like each other and like a set the writer makes.
        builder.Group(groups[0], 1, held, {}).Group(groups[1], 2, pulled, {});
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
        db->Entity(builder.Find(EntityKind::Material, first)).name = materials[0];
        db->Entity(builder.Find(EntityKind::Material, second)).name = materials[1];
        db->Entity(builder.Find(EntityKind::Physical, firstProperty)).name = properties[0];
        db->Entity(builder.Find(EntityKind::Physical, secondProperty)).name = properties[1];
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
        // The first step's displacements: the loads are the first step's.
        const std::size_t end = deck.find("*END STEP");
        EXPECT_NE(end, std::string::npos) << deck;
        if (end == std::string::npos) {
            return {};
        }
        deck.insert(end, "*NODE PRINT, NSET=NALL\nU\n");
        std::ofstream(DeckPath(stem + "_ccx.inp")) << deck;
        const std::string output = CcxRun::RunCcx(folder, stem + "_ccx");
        EXPECT_EQ(output.find("*ERROR"), std::string::npos) << output << deck;
        const std::string results = Deck(stem + "_ccx.dat");
        const std::size_t table = results.find("displacements");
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
          "*NSET,NSET=Held End\n", "*NSET,NSET=HeldEnd_1\n",
          // A group spelt as a set the writer makes takes the prefix, as NALL would.
          "*NSET,NSET=ORVIA_BC_NSET1_1_S1\n"}) {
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

// Names the solvers would merge in every namespace the host fills: exact duplicates (two
// properties, two collectors and two groups of one name), a quoted name and its plain reading,
// and a material name longer than the solvers read. Each is written under a name of its own, none
// is left out, and ccx computes each brick with its own material.
TEST_F(DeckNamesApartTest, ExactDuplicatesQuotesAndLongNamesStandApart) {
    const std::string longName(90, 'L');
    const struct {
        const char* label;
        std::array<std::string, 2> materials;
        std::array<std::string, 2> properties;
        std::array<std::string, 2> collectors;
        std::array<std::string, 2> groups;
    } cases[] = {
        {"exact duplicates",
         {"Steel", "Steel"},
         {"Solid", "Solid"},
         {"Brick", "Brick"},
         {"Watch", "Watch"}},
        {"quotes",
         {"\"Steel A\"", "SteelA"},
         {"\"Solid\"", "Solid"},
         {"\"Brick\"", "BRICK"},
         {"\"Watch\"", "Watch"}},
        {"long names",
         {longName, longName + "2"},
         {longName, longName},
         {longName, longName},
         {longName, longName}},
        // Names the solvers read as no name: each entity gets a made name of its own.
        {"nameless", {"   ", "\"\""}, {"\t", "[]"}, {" ", "\" \""}, {"\"\"", "  "}},
    };
    int run = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        NewHost();
        Bricks(c.materials, {2.0e5, 1.0e5}, c.properties, c.collectors, c.groups);
        LoadModel();
        const std::vector<double> ux = Solve("apart" + std::to_string(++run));
        const std::string deck = Deck("apart" + std::to_string(run) + ".inp");
        // Two materials, two sections, and the three groups' sets: none left out.
        for (const auto& [keyword, expected] :
             {std::make_pair("*MATERIAL,", 2U), std::make_pair("*SOLID SECTION,", 2U),
              std::make_pair("*NSET,NSET=", 3U)}) {
            std::size_t count = 0;
            for (std::size_t at = deck.find(keyword); at != std::string::npos;
                 at = deck.find(keyword, at + 1)) {
                ++count;
            }
            EXPECT_EQ(count, expected) << keyword << "\n" << deck;
        }
        if (ux.empty()) {
            continue;
        }
        for (int node : {2, 3, 6, 7}) {
            EXPECT_NEAR(ux[node], 5e-3, 1e-9) << node;
            EXPECT_NEAR(ux[node + 8], 1e-2, 1e-9) << node + 8;
        }
    }
}

// Every namespace of the name authority (export/names/EntityNames.h), each with names that meet
// in every way the solvers would merge them: exact duplicates, case, blanks, quotes, commas,
// leading digits, 81 characters and more, and names like the writer's own sets. The table is
// indexed by the namespace enum, so a namespace added there needs a row here. Each row's model is
// the two bricks with its collisions added; the whole deck passes the deck-name check, every
// entity has a definition of its own (none merged, none left out), and where ccx reads the
// keywords each brick stretches by its own load and modulus.
class EveryNameSpaceTest : public DeckNamesApartTest {
  public:
    using Collide = void (EveryNameSpaceTest::*)();
    struct Row {
        PelmorOrvia::DeckNameSpace space;
        Collide collide;  // null: no entity of the stand-in's samples is named in it here
        std::vector<std::pair<std::string, std::size_t>> definitions;
        bool ccx;
        const char* elsewhere;  // the test that covers a namespace without a row of its own
    };

    static inline const std::string kLong = std::string(85, 'N');

    // The names every row tries in its namespace: names that meet, and names the solvers read as
    // no name at all (each gets a made name, as an empty one does).
    static std::vector<std::string> Colliding(const std::string& base) {
        // A tab inside a name is a blank to the solvers (ccx reads "Ste<tab>el" as "Steel").
        return {base,
                base,
                "\"" + base + "\"",
                Upper(base),
                " " + base + " ",
                base.substr(0, 1) + "\t" + base.substr(1),
                base + ",A",
                "1" + base,
                kLong,
                kLong + "X"};
    }
    static std::vector<std::string> Nameless() { return {"", "   ", "\t", "\"\"", "\" \"", "[]"}; }
    static std::vector<std::string> CollidingOrNameless(const std::string& base) {
        std::vector<std::string> names = Colliding(base);
        for (const std::string& name : Nameless()) {
            names.push_back(name);
        }
        return names;
    }
    static std::string Upper(std::string text) {
        for (char& c : text) {
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
        return text;
    }

    void Standard() {
        Bricks({"Steel", "STEEL"}, {2.0e5, 1.0e5}, {"Solid", "SOLID"}, {"Brick", "brick"},
               {"Held End", "HeldEnd"});
    }

    // Groups (node sets) and constraint sets of one name; a group named as the writer's own
    // node set of all nodes.
    void Sets() {
        int label = 10;
        for (const std::string& name : CollidingOrNameless("Watch")) {
            builder.Group(name, ++label, {1, 2}, {});
        }
        builder.Group("NALL", ++label, {3}, {});
        builder.Group("nset_csys1", ++label, {4}, {});
        // A second constraint named as the first, on the second brick's held nodes only.
        builder.StepConstraint("Held", Names::LbcTypes::kFixedConstraint, "*BOUNDARY", "Fixed")
            .OnNodes({9, 12, 13, 16})
            .Distribute({});
        for (int node : {9, 12, 13, 16}) {
            builder.Location(0, node, 0, {});
        }
    }

    void Materials() {
        int label = 10;
        for (const std::string& name : CollidingOrNameless("Steel")) {
            builder.Material(name, Names::MaterialTypes::kIsotropicMaterial, ++label)
                .Set(Names::Material::kYoungsModulus, 1.0)
                .Set(Names::Material::kPoissonsRatio, 0.0);
        }
    }

    void Steps() {
        for (const std::string& name : CollidingOrNameless("Step 1")) {
            builder.Step(name, Names::StepTypes::kGeneralAnalysisStep).Set("Time Period", 1.0);
        }
    }

    // Surfaces on the bricks' facing sides (never closer than 1): ties and couplings of names
    // that meet.
    void Regions() {
        builder.Region("Top", "Surface Region", 1).OnElementFaces({{1, 0}});
        builder.Region("TOP", "Surface Region", 2).OnElementFaces({{2, 0}});
    }
    void Constraints() {
        Regions();
        for (const std::string& name : CollidingOrNameless("Glue")) {
            builder
                .SimulationObject(name, "Manual Abaqus Surface Tie", "",
                                  "Manual Abaqus Surface Tie")
                .SetRef("Source Region", EntityKind::Region, "Top")
                .SetRef("Target Region", EntityKind::Region, "TOP")
                .Set("Adjust Option", 1)
                .Set("PositionTolerance", 0.01);
        }
        builder.Node(17, 2.5, 0.5, 0.5);
        for (const char* name : {"GLUE", "Pull"}) {
            builder.SimulationObject(name, "AbaqusCoupling", "", "AbaqusCoupling")
                .SetRef("Surface", EntityKind::Region, "Top")
                .Set("Definition", 1)
                .Set("DOF1", 1.0)
                .OnNodes({4});
            // The reference node is the object's second target set.
            Memhost::EntityRecord& object = builder.Db()->Entity(builder.Current());
            while (object.Children("targetSets").size() < 2) {
                Memhost::EntityRecord set;
                set.kind = EntityKind::TargetSet;
                set.owner = builder.Current();
                const Memhost::Key key = builder.Db()->Add(std::move(set));
                builder.Db()->Entity(builder.Current()).children["targetSets"].push_back(key);
            }
            Memhost::EntityRecord& reference = builder.Db()->Entity(
                builder.Db()->Entity(builder.Current()).Children("targetSets")[1]);
            reference.SetInt("kind", Tarvik::Caeapi::kTargetSetNodes);
            reference.ints["nodes"] = {17};
            builder.Db()->Entity(builder.Current()).SetInt("targetSetSlots", 2);
        }
    }

    // Contact pairs of names that meet, over parameter objects of names that meet (made in the
    // loaded model: AfterLoad).
    void Interactions() {
        Regions();
        const std::vector<std::string> names = CollidingOrNameless("Touch");
        for (std::size_t i = 0; i < names.size(); ++i) {
            builder
                .SimulationObject(names[i], "Manual Surface to Surface Contact", "",
                                  "Manual Surface to Surface Contact")
                .SetRef("Source Region", EntityKind::Region, "Top")
                .SetRef("Target Region", EntityKind::Region, "TOP")
                .Set("contact pair ssmo", static_cast<int>(i % 5) + 1);
            const Memhost::Key object = builder.Current();
            std::vector<Memhost::Key>& objects =
                builder.Db()->Entity(solutionKey).children["simulationObjects"];
            objects.erase(std::remove(objects.begin(), objects.end(), object), objects.end());
            const Memhost::Key step = builder.Db()->Entity(solutionKey).children["steps"].at(0);
            builder.Db()->Entity(step).children["simulationObjects"].push_back(object);
        }
    }
    void InteractionParameters() {
        // Four named parameter objects whose names meet, and one without a name (its pairs'
        // interactions take the pairs' names).
        const std::vector<std::string> names = {"Rough", "ROUGH", "\"Rough\"", kLong, ""};
        for (std::size_t i = 0; i < names.size(); ++i) {
            model->GetSsmoManager().Add(static_cast<int>(i) + 1, names[i], "contact pair param",
                                        PelmorOrvia::Attributes());
        }
    }

    // Counts the lines that begin with the text.
    static std::size_t Lines(const std::string& deck, const std::string& start) {
        std::size_t count = 0;
        for (std::size_t at = deck.find(start); at != std::string::npos;
             at = deck.find(start, at + 1)) {
            count += at == 0 || deck[at - 1] == '\n' ? 1 : 0;
        }
        return count;
    }
};

TEST_F(EveryNameSpaceTest, EachNameSpaceKeepsEveryEntityApart) {
    using Space = PelmorOrvia::DeckNameSpace;
    // 10 colliding names (Colliding) and 6 nameless ones (Nameless) in each namespace, beside the
    // two bricks' own. A step without a name is written without one (its *STEP line alone).
    const Row rows[] = {
        {Space::kSets,
         &EveryNameSpaceTest::Sets,
         {{"*NSET,NSET=", 3 + 12 + 6}, {"*NSET, NSET=BC_Held", 2}},
         true,
         nullptr},
        {Space::kMaterials,
         &EveryNameSpaceTest::Materials,
         {{"*MATERIAL, NAME=", 2 + 10 + 6}},
         true,
         nullptr},
        {Space::kSteps,
         &EveryNameSpaceTest::Steps,
         {{"*STEP, NAME=", 1 + 10}, {"*STEP\n", 6}},
         true,
         nullptr},
        {Space::kOrientations,
         nullptr,
         {},
         false,
         "OrientationWritersTest (numbered and system orientations in one book)"},
        {Space::kAmplitudes,
         nullptr,
         {},
         false,
         "CcxAcrossStepsDeckTest.TablesOfOneNameAreAmplitudesOfTheirOwn, "
         "CcxAcrossStepsDeckTest.AmplitudesWhoseNamesDifferOnlyInCaseStayApart"},
        {Space::kConstraints,
         &EveryNameSpaceTest::Constraints,
         {{"*TIE, NAME=", 10 + 6}, {"*COUPLING, CONSTRAINT NAME=", 2}},
         false,
         nullptr},
        {Space::kInteractions,
         &EveryNameSpaceTest::Interactions,
         // The four named parameter objects' interactions, and one for each pair over the
         // unnamed one (the 5th, 10th and 15th pair, the last two nameless).
         {{"*CONTACT PAIR", 10 + 6}, {"*SURFACE INTERACTION, NAME=", 4 + 3}},
         false,
         nullptr},
        {Space::kFilmProperties,
         nullptr,
         {},
         false,
         "FilmConstraintsTest (film property tables named by their condition)"},
    };
    static_assert(std::size(rows) == static_cast<std::size_t>(Space::kCount),
                  "a row for every namespace of the name authority");
    int run = 0;
    for (const Row& row : rows) {
        EXPECT_EQ(static_cast<int>(row.space), run) << "rows in the order of the enum";
        ++run;
        if (row.collide == nullptr) {
            EXPECT_NE(row.elsewhere, nullptr) << run;
            continue;
        }
        SCOPED_TRACE("namespace " + std::to_string(run - 1));
        NewHost();
        Standard();
        (this->*row.collide)();
        LoadModel();
        if (row.space == Space::kInteractions) {
            InteractionParameters();
        }
        const std::string stem = "space" + std::to_string(run);
        std::vector<double> ux;
        if (row.ccx) {
            ux = Solve(stem);
        } else {
            const std::string path = DeckPath(stem + ".inp");
            EXPECT_EQ(PelmorOrvia::runDeckWriter(model.get(), path.c_str(), 0, 4, kAllSections), 0);
            DeckNames::ExpectApart(path);
        }
        const std::string deck = Deck(stem + ".inp");
        for (const auto& [start, expected] : row.definitions) {
            EXPECT_EQ(Lines(deck, start), expected) << start << "\n" << deck;
        }
        for (std::size_t at = deck.find("NAME="); at != std::string::npos;
             at = deck.find("NAME=", at + 1)) {
            const std::size_t end = deck.find_first_of(",\n", at);
            EXPECT_LE(end - at - 5, PelmorOrvia::kDeckNameLimit) << deck.substr(at, end - at);
        }
        if (!row.ccx || ux.empty()) {
            continue;
        }
        for (int node : {2, 3, 6, 7}) {
            EXPECT_NEAR(ux[node], 5e-3, 1e-9) << node;
            EXPECT_NEAR(ux[node + 8], 1e-2, 1e-9) << node + 8;
        }
    }
}

}  // namespace
