#include <gtest/gtest.h>

#include <string>

#include "CcxRun.h"
#include "DeckHostFixture.h"
#include "export/driver/RunDeckWriter.h"
#include "memhost/samples/Cantilever.h"

namespace {

// CalculiX reads the decks we write: a deck of a sample model runs without an "*ERROR" line and
// without a line it "cannot interpret" (ccx's exit code says nothing reliable). Keywords ccx
// does not know would be listed here; the spine writes none.
class CcxDeckTest : public DeckHostTest {
  protected:
    static bool HaveCcx() { return CcxRun::HaveCcx(); }
    std::string RunCcx(const std::string& stem) { return CcxRun::RunCcx(folder, stem); }
};

TEST_F(CcxDeckTest, TheCantileverDeckRuns) {
    if (!HaveCcx()) {
        GTEST_SKIP() << "ccx (CalculiX) is not installed";
    }
    db = Memhost::Samples::BuildCantilever();
    master = std::make_unique<Memhost::MemMaster>(db);
    LoadModel();
    const std::string path = DeckPath("cantilever.inp");
    // The whole export: nodes, elements, material, section, the fixed end and the tip force.
    ASSERT_EQ(PelmorOrvia::runDeckWriter(model.get(), path.c_str(), 0, 4, kAllSections), 0);
    EXPECT_NE(Deck("cantilever.inp")
                  .find("*ELSET, ELSET=Steel Solid\n Solid(1),\n"
                        "*SOLID SECTION, ELSET=Steel Solid, MATERIAL=Steel S355\n"),
              std::string::npos)
        << Deck("cantilever.inp");
    std::string output = RunCcx("cantilever");
    // ccx does not know the NAME= parameter of *STEP nor the step's title line: it warns about
    // both ("parameter not recognized"; the title line "cannot be interpreted"). Only that
    // warning of the title is taken out; any other line ccx cannot interpret fails.
    const std::string titleWarning =
        "Card image cannot be inter    preted:\n *WARNING reading the input file. Card "
        "image:\n          STEP-1\n";
    for (auto at = output.find(titleWarning); at != std::string::npos;
         at = output.find(titleWarning)) {
        output.erase(at, titleWarning.size());
    }
    EXPECT_NE(output.find("Job finished"), std::string::npos) << output;
    EXPECT_EQ(output.find("*ERROR"), std::string::npos) << output;
    EXPECT_EQ(output.find("cannot be interpreted"), std::string::npos) << output;
    // This ccx prints the phrase broken: "Card image cannot be inter    preted".
    EXPECT_EQ(output.find("cannot be inter"), std::string::npos) << output;
}

// Nodes in a displacement system: "*TRANSFORM" over its node set, which ccx knows. Reference
// systems ("*SYSTEM" and the "SYSTEM=" parameter of "*NODE") are keywords ccx does not know, so
// this model keeps every node's coordinates global.
TEST_F(CcxDeckTest, ADeckWithTransformedNodesRuns) {
    if (!HaveCcx()) {
        GTEST_SKIP() << "ccx (CalculiX) is not installed";
    }
    HostWithSolution();
    builder.Csys(4, "Turn", 1, {0, 0, 0}, {1, 0, 0}, {0, 1, 0})
        .Csys(5, "Rect", 0, {0, 0, 0}, {0, 1, 0}, {-1, 0, 0});
    for (int id = 1; id <= 10; ++id) {
        builder.Node(id, id, 0.5 * id, 0, 0, id <= 9 ? 4 : 5);
    }
    // A beam needs a material, or the materials section ends the deck with code 3.
    builder.Material("Steel", "IsotropicMaterial", 1)
        .Set("YoungsModulus", 2.1e5)
        .Set("PoissonsRatio", 0.3);
    // Without an element collector the nodal thickness would end the deck with code 2, and
    // without its property and section the sections would end it with code 5.
    RodBeamCollector();
    LoadModel();
    const std::string path = DeckPath("transformed.inp");
    // The model has no step: the deck is written whole without one, and that is success.
    ASSERT_EQ(PelmorOrvia::runDeckWriter(model.get(), path.c_str(), 0, 4, kAllSections), 0);
    ASSERT_NE(Deck("transformed.inp").find("*TRANSFORM, NSET=nset_transform_by_csys5, TYPE=R"),
              std::string::npos);
    const std::string output = RunCcx("transformed");
    EXPECT_NE(output.find("Job finished"), std::string::npos) << output;
    EXPECT_EQ(output.find("*ERROR"), std::string::npos) << output;
    EXPECT_EQ(output.find("cannot be interpreted"), std::string::npos) << output;
    // This ccx prints the phrase broken: "Card image cannot be inter    preted".
    EXPECT_EQ(output.find("cannot be inter"), std::string::npos) << output;
}

// Host entities without a name: the collector, the beam's material and the groups each get a
// generated name, used wherever the deck refers to them, so no "NAME=", "ELSET=", "NSET=" or
// "MATERIAL=" goes without a value and no member line is empty; ccx reads the deck.
TEST_F(CcxDeckTest, UnnamedEntitiesGetGeneratedNamesTheDeckUsesThroughout) {
    if (!HaveCcx()) {
        GTEST_SKIP() << "ccx (CalculiX) is not installed";
    }
    HostWithSolution();
    builder.Node(1, 0, 0, 0).Node(2, 1, 0, 0);
    builder.Material("", "IsotropicMaterial", 1)
        .Set("YoungsModulus", 2.1e5)
        .Set("PoissonsRatio", 0.3);
    builder.Section("Rod", "Rod", 1).Set("r", 1.0);
    builder.Physical("Bar", "Beam Property", 1).SetRef("material", EntityKind::Material, "");
    builder.Value("section").isNull = false;
    builder.Value("section").ref = builder.Find(EntityKind::Section, "Rod");
    builder.MeshCollector("", "Beam Collector")
        .SetRef("Beam Property", EntityKind::Physical, "Bar")
        .ElementCollector("", "B31")
        .Element(1, {1, 2});
    db->Entity(builder.Current()).elements->beams[1] = {
        builder.Find(EntityKind::Section, "Rod"), 0, {0, 0, 1}, {0, 1, 0}, {}, {}};
    // Two unnamed groups; the second's first choice is the name of the third, in another case.
    builder.Group("", 1, {1, 2}, {1});
    builder.Group("", 2, {2}, {});
    builder.Group("orvia_nset_2", 3, {1}, {});
    LoadModel();
    const std::string path = DeckPath("unnamed.inp");
    // The model has no step: the deck is written whole without one, and that is success.
    ASSERT_EQ(PelmorOrvia::runDeckWriter(model.get(), path.c_str(), 0, 4, kAllSections), 0);
    const std::string deck = Deck("unnamed.inp");
    for (const char* empty : {"NAME=\n", "NAME=,", "ELSET=\n", "ELSET=,", "NSET=\n", "NSET=,",
                              "MATERIAL=\n", "MATERIAL=,", "\n ,", "\n,", "=ORVIA_\n"}) {
        EXPECT_EQ(deck.find(empty), std::string::npos) << empty << "\n" << deck;
    }
    for (const char* line :
         {"*MATERIAL, NAME=ORVIA_MATERIAL_1\n", "MATERIAL=ORVIA_MATERIAL_1",
          "ELSET=ORVIA_ELSET_1\n", "*NSET,NSET=ORVIA_NSET_1\n", "*ELSET,ELSET=ORVIA_ELSET_1_1\n",
          "*NSET,NSET=ORVIA_NSET_2_1\n", "*NSET,NSET=orvia_nset_2\n"}) {
        EXPECT_NE(deck.find(line), std::string::npos) << line << "\n" << deck;
    }
    const std::string output = RunCcx("unnamed");
    EXPECT_NE(output.find("Job finished"), std::string::npos) << output;
    EXPECT_EQ(output.find("*ERROR"), std::string::npos) << output;
}

}  // namespace
