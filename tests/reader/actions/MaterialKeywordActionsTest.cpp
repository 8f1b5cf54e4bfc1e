/*
 * Checks how material blocks of a deck are gathered into one pending material and when that
 * material is stored. Some tests call the actions directly, in the order a parser would, to look
 * at the state between calls; others parse a whole deck and check the stored materials and the
 * listing. A NAME on *MATERIAL starts a material, the blocks after it add to that one, and the
 * next start or the end of the deck stores it. State kept for one material, such as its pending
 * blocks or its count of unloading blocks, must not reach the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ParsedDeck.h"
#include "reader/materials/abrMaterialKind.h"
#include "reader/parser/DeckParser.h"
#include "reader/records/ParameterText.h"
#include "reader/records/abrParameterId.h"

using namespace PelmorOrvia;

namespace {

// Keeps the order in which the materials were stored. The tests rely on that order when they pick
// a material by index.
std::vector<std::string> MaterialNames(const ParsedDeck& deck) {
    std::vector<std::string> names;
    for (const abrMaterial& material : deck.materials.Materials()) {
        names.push_back(material.GetName());
    }
    return names;
}

// Gives -999 when the list does not hold the parameter, so that an absent one cannot pass for a
// stored 0, 1 or 2.
int IntParameter(const abrParameterList& parameters, int id) {
    abrParameterValue value;
    return parameters.Get(id, value) == 1 ? value.intValue : -999;
}

// NAME=STEEL only opens a material, and the count is still 0 after its density block has ended.
// NAME=AL stores STEEL and opens AL, and EndOfDeck stores AL, which no later material would push
// out.
TEST(MaterialKeywordActions, MaterialsAreStoredWhenTheNextStartsAndAtTheEnd) {
    ParsedDeck deck;
    deck.actions.StartOfDeck();
    deck.actions.Parameter(DeckBlock::Material, PARAM_NAME, "STEEL");
    deck.actions.DataLine(DeckBlock::Density, "7.8e-9", 0);
    deck.actions.EndBlock(DeckBlock::Density);
    EXPECT_EQ(deck.materials.Count(), 0);  // pending
    deck.actions.Parameter(DeckBlock::Material, PARAM_NAME, "AL");
    EXPECT_EQ(MaterialNames(deck), std::vector<std::string>{"STEEL"});
    deck.actions.EndOfDeck();
    EXPECT_EQ(MaterialNames(deck), (std::vector<std::string>{"STEEL", "AL"}));
    // The density came while STEEL was pending, so it must be STEEL's block.
    ASSERT_EQ(deck.materials.Materials()[0].Blocks().size(), 1u);
    EXPECT_EQ(deck.materials.Materials()[0].Blocks()[0].GetKind(), MATERIAL_DENSITY);
    EXPECT_EQ(deck.materials.MaterialParameterCount(), 0);
}

// A *MATERIAL line that gives NAME twice is one material to the solver, named by the first NAME
// (its property blocks are that material's); another value is named at the line, the same value
// again changes nothing.
TEST(MaterialKeywordActions, ANameGivenAgainOnTheLineStartsNoMaterial) {
    ParsedDeck deck;
    ASSERT_EQ(deck.Parse("*MATERIAL, NAME=A, NAME=B\n*ELASTIC\n1000., 0.3\n"
                         "*MATERIAL, NAME=C, NAME=C\n*DENSITY\n7.8e-9\n"),
              kDeckAccepted);
    EXPECT_EQ(MaterialNames(deck), (std::vector<std::string>{"A", "C"}));
    // The elastic block follows a line that names both A and B. Finding it under A shows that the
    // second NAME did not open a material of its own and take the block.
    ASSERT_EQ(deck.materials.Materials()[0].Blocks().size(), 1u);
    EXPECT_EQ(deck.materials.Materials()[0].Blocks()[0].GetKind(), MATERIAL_ELASTIC);
    EXPECT_EQ(
        deck.Count("  ...WARNING : deck.inp, line 1: *MATERIAL gives NAME twice, 'A' and then "
                   "'B': the import keeps the first (the solver keeps the first on some "
                   "keywords, the last on others)"),
        1)
        << deck.out;
    EXPECT_EQ(deck.out.find("line 4"), std::string::npos) << deck.out;
}

// A parameter the reader does not know on a *MATERIAL line never stops the import nor leaves the
// material out (the solver reads the material without it): it is named at the line.
TEST(MaterialKeywordActions, AnUnknownParameterIsNamedAndTheMaterialRead) {
    // The unknown parameter is tried with a value after NAME, and without one before NAME: neither
    // the form nor the order may keep the name from being read.
    ParsedDeck deck;
    ASSERT_EQ(deck.Parse("*MATERIAL, NAME=A, ZZPLANTED=7\n*ELASTIC\n1000., 0.3\n"
                         "*MATERIAL, FOO, NAME=B\n*DENSITY\n7.8e-9\n"),
              kDeckAccepted)
        << deck.out;
    EXPECT_EQ(MaterialNames(deck), (std::vector<std::string>{"A", "B"}));
    ASSERT_EQ(deck.materials.Materials()[0].Blocks().size(), 1u);
    EXPECT_EQ(deck.Count("  ...WARNING : deck.inp, line 1: *MATERIAL parameter ZZPLANTED is not "
                         "read by the import: the block is read without it"),
              1)
        << deck.out;
    EXPECT_EQ(deck.Count("  ...WARNING : deck.inp, line 4: *MATERIAL parameter FOO is not read "
                         "by the import: the block is read without it"),
              1)
        << deck.out;
}

TEST(MaterialKeywordActions, APendingMaterialOfAStoppedParseIsNotCarriedOver) {
    ParsedDeck deck;
    // This parse stops while OLD is still pending, before an end of deck could store it.
    EXPECT_NE(deck.Parse("*MATERIAL, NAME=OLD\n*DENSITY\n*NOT A KEYWORD, ,,=\n*NODE, NSET\n"),
              kDeckAccepted);
    // The same ParsedDeck is used again. If OLD were still pending, the start of NEW would store
    // it and the list would hold two names.
    ASSERT_EQ(deck.Parse("*MATERIAL, NAME=NEW\n"), kDeckAccepted);
    EXPECT_EQ(MaterialNames(deck), std::vector<std::string>{"NEW"});
}

TEST(MaterialKeywordActions, ThroughTheParser) {
    ParsedDeck deck;
    ASSERT_EQ(
        deck.Parse(
            "*MATERIAL, NAME=RUBBER\n*HYPERELASTIC, MOONEY-RIVLIN, FOO\n"
            "*MATERIAL, NAME=STEEL\n*ELASTIC, TYPE=ISOTROPIC\n210000., 0.3\n*DENSITY\n7.8e-9\n"
            "*MATERIAL, NAME=FOAM\n*HYPERFOAM, N=2\n0.16, 8.8, 2.3e-5, -4.8, 0., 0.\n"
            "*GASKET BEHAVIOR, NAME=gk\n"
            "*VISCOELASTIC, TIME=prony\n0.1, 0.2, 1.\n"),
        kDeckAccepted);
    // An unread parameter costs more here than on the *MATERIAL line itself: on *HYPERELASTIC it
    // leaves the whole material out, though the deck is still accepted.
    EXPECT_EQ(deck.Count("  ...WARNING : deck.inp, line 2: material RUBBER left out: its "
                         "*HYPERELASTIC line has a parameter the import does not read"),
              1);
    EXPECT_EQ(MaterialNames(deck), (std::vector<std::string>{"STEEL", "FOAM", "GK"}));
    // Counts the materials started, not those stored: three *MATERIAL lines and one *GASKET
    // BEHAVIOR make 4, while RUBBER is left out and 3 are stored.
    EXPECT_EQ(deck.state.counters.materials, 4);
    EXPECT_EQ(deck.Count("  ...Done parsing *MATERIAL Line"), 1);
    EXPECT_EQ(deck.Count("  ...Done parsing *GASKET BEHAVIOR Line"), 0);  // one line for both
    // The line is listed as parsed even though its material is left out.
    EXPECT_EQ(deck.Count("  ...Done parsing *HYPERELASTIC Line"), 1);
    EXPECT_EQ(deck.Count("  ...Done parsing *HYPERFOAM Line"), 1);

    // RUBBER takes no place in the list, so STEEL is at index 0.
    const abrMaterial& steel = deck.materials.Materials()[0];
    ASSERT_EQ(steel.Blocks().size(), 2u);
    EXPECT_EQ(steel.Blocks()[0].GetKind(), MATERIAL_ELASTIC);
    EXPECT_EQ(ParameterText(steel.Blocks()[0].Parameters(), PARAM_TYPE_ELASTIC), "ISOTROPIC");
    const abrMaterial& foam = deck.materials.Materials()[1];
    // The class and N of a hyperfoam are kept on the material itself, unlike the TYPE of *ELASTIC
    // above, which is kept on its block.
    EXPECT_EQ(ParameterText(foam.Parameters(), PARAM_MATERIAL_CLASS), "HYPERFOAM");
    EXPECT_EQ(IntParameter(foam.Parameters(), PARAM_N), 2);
    const abrMaterial& gasket = deck.materials.Materials()[2];
    EXPECT_EQ(ParameterText(gasket.Parameters(), PARAM_MATERIAL_CLASS), "GASKET");
    EXPECT_EQ(ParameterText(gasket.Parameters(), PARAM_TIME), "PRONY");
    // TIME on *VISCOELASTIC marks the domain as 1; FREQUENCY marks it as 2, as the substitutes
    // test below shows.
    EXPECT_EQ(IntParameter(gasket.Parameters(), PARAM_VISCOELASTIC_DOMAIN), 1);
    EXPECT_EQ(gasket.Blocks().back().GetKind(), MATERIAL_VISCOELASTIC);
}

// *GASKET BEHAVIOR starts a material just as *MATERIAL does, so it must also end the skipping of
// R. If the skip carried on, G would be lost with it.
TEST(MaterialKeywordActions, GasketBehaviorAfterASkippedMaterialDropsIt) {
    ParsedDeck deck;
    ASSERT_EQ(deck.Parse("*MATERIAL, NAME=R\n*HYPERELASTIC, BAD\n*GASKET BEHAVIOR, NAME=G\n"),
              kDeckAccepted);
    EXPECT_EQ(MaterialNames(deck), std::vector<std::string>{"G"});
    EXPECT_TRUE(deck.materials.Materials()[0].Blocks().empty());  // nothing of R's left
}

TEST(MaterialKeywordActions, UnloadingBlocksCountPerMaterial) {
    ParsedDeck deck;
    // Sends only the DIRECTION parameter and no block end, so the count must rise as the parameter
    // is read. The block end can then use it to work out its own kind.
    const auto direction = [&deck](const char* value) {
        deck.actions.Parameter(DeckBlock::GasketThicknessBehavior, PARAM_DIRECTION, value);
    };
    deck.actions.Parameter(DeckBlock::Material, PARAM_NAME, "G1");
    direction("UNLOADING");
    direction("LOADING");
    EXPECT_TRUE(deck.state.materials.loadingDirection);
    direction("unloading");  // values are upper-cased first
    direction("UNLOADING");
    // The block end reads 2511 + the count: 2512 to 2514 for the three unloading blocks.
    EXPECT_EQ(deck.state.materials.unloadingCount, 3);
    EXPECT_FALSE(deck.state.materials.loadingDirection);
    // A new material sets the count back to 0, so G2's first unloading block is 2511 + 1 = 2512
    // again. Carried over from G1, it would be 2511 + 4 = 2515.
    deck.actions.Parameter(DeckBlock::Material, PARAM_NAME, "G2");
    EXPECT_EQ(deck.state.materials.unloadingCount, 0);
    direction("UNLOADING");
    EXPECT_EQ(MATERIAL_GASKET_LOADING + deck.state.materials.unloadingCount, 2512);
    deck.actions.EndOfDeck();
    EXPECT_EQ(deck.state.materials.unloadingCount, 0);
}

// Four values cannot be read as numbers: x, y, q and 99999999999. Each is counted as refused and
// the parse as a whole reports a refusal, yet the material is still stored with its four blocks.
TEST(MaterialKeywordActions, ParameterSubstitutes) {
    ParsedDeck deck;
    ASSERT_EQ(deck.Parse("*MATERIAL, NAME=V\n*VISCOELASTIC, FREQUENCY=tabular, ERRTOL=x, NMAX=y\n"
                         "0.1, 0.2, 0.1, 0.2, 10.\n*GASKET ELASTICITY, "
                         "COMPONENT=membrane\n1.\n*CREEP, LAW=time\n1e-10, 3.\n"
                         "*EXPANSION, ZERO=q, DEPENDENCIES=99999999999\n1e-5\n"),
              kDeckRefused);  // the number beyond int refuses its keyword line
    ASSERT_EQ(deck.materials.Count(), 1);
    const abrParameterList& v = deck.materials.Materials()[0].Parameters();
    abrParameterValue value;
    // Words are refused, never taken as the substitutes.
    EXPECT_EQ(v.Get(PARAM_ERRTOL, value), 0);
    EXPECT_EQ(v.Get(PARAM_NMAX, value), 0);
    EXPECT_EQ(deck.Fated(PelmorOrvia::Fate::kRefused), 4) << deck.out;
    EXPECT_EQ(IntParameter(v, PARAM_VISCOELASTIC_DOMAIN), 2);
    // LAW is kept on the material and not on the creep block, whose own text for it is empty
    // further down.
    EXPECT_EQ(ParameterText(v, PARAM_LAW), "TIME");
    // The block ends read the marks: a membrane gasket, and a creep law given to the material.
    const std::vector<abrMaterialData>& blocks = deck.materials.Materials()[0].Blocks();
    // One block for each property keyword, in deck order: viscoelastic, gasket elasticity, creep,
    // expansion. COMPONENT=membrane decides the kind of the second.
    ASSERT_EQ(blocks.size(), 4u);
    EXPECT_EQ(blocks[1].GetKind(), MATERIAL_GASKET_MEMBRANE_ELASTICITY);
    EXPECT_EQ(blocks[2].GetKind(), MATERIAL_CREEP);
    EXPECT_EQ(ParameterText(blocks[2].Parameters(), PARAM_LAW), "");
    const abrMaterialData& expansion = deck.materials.Materials()[0].Blocks().back();
    abrParameterValue dependencies;
    // The oversized number leaves no entry at all, so a reader of the block can tell it from a
    // stored 0.
    EXPECT_EQ(expansion.Parameters().Get(PARAM_DEPENDENCIES, dependencies), 0);
}

}  // namespace
