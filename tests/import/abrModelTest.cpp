/*
 * Checks the state a parsed model keeps for itself: its heading, step object ids, tally of
 * unsupported keywords, debug switch and the pointer to the current model. Most tests build the
 * model directly from an input name; the reset test parses a deck file instead, because it needs a
 * mesh to release.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ImportDeckFixture.h"
#include "import/abrModel.h"
#include "memhost/HostDb.h"

using PelmorOrvia::abrModel;
using PelmorOrvia::CurrentParsedModel;

using abrModelTest = ImportDeckFixture;

TEST_F(abrModelTest, HeadingIsTheInputNameUntilATitleLineThatIsNotEmpty) {
    abrModel model("/runs/beam.inp");
    EXPECT_EQ(model.Heading(), "/runs/beam.inp");
    // An empty title is ignored, so the input name stays as the heading.
    model.SetHeading("");
    EXPECT_EQ(model.Heading(), "/runs/beam.inp");
    // Headings and input names are both cut to 256 characters; 300 go in here.
    model.SetHeading(std::string(300, 'h').c_str());
    EXPECT_EQ(model.Heading(), std::string(256, 'h'));
    EXPECT_EQ(abrModel(std::string(300, 'n').c_str()).InputFileName(), std::string(256, 'n'));
}

TEST_F(abrModelTest, StartsWithNoInitialTemperatureAndNoStepObjects) {
    abrModel model("deck.inp");
    EXPECT_EQ(model.fields.initialTemperature, -777777.0);
    EXPECT_EQ(model.fields.skipInitialConditions, 1);
    model.AddStepSsmo(2, 7);
    // Adding to step 1 in between shows that ids are kept per step, in the order added.
    model.AddStepSsmo(1, 3);
    model.AddStepSsmo(2, 5);
    EXPECT_EQ(model.StepSsmoIds(2), (std::vector<int>{7, 5}));
    EXPECT_EQ(model.StepSsmoIds(3), std::vector<int>());
}

TEST_F(abrModelTest, UnsupportedKeywordsKeepTheOrderOfFirstAppearance) {
    abrModel model("deck.inp");
    // A repeat raises the count of its first entry, so four calls leave two entries.
    for (const char* name : {"*PREPRINT", "*RESTART", "*PREPRINT", "*PREPRINT"}) {
        model.CountUnsupportedKeyword(name);
    }
    const auto& tally = model.fields.UnsupportedKeywords();
    ASSERT_EQ(tally.size(), 2u);
    EXPECT_EQ(tally[0].text, "*PREPRINT");
    EXPECT_EQ(tally[0].count, 3);
    EXPECT_EQ(tally[1].text, "*RESTART");
    EXPECT_EQ(tally[1].count, 1);
}

TEST_F(abrModelTest, DebugOnlyForExactlyOne) {
    const struct {
        const char* value;
        bool debug;
    } cases[] = {{"1", true}, {"0", false}, {"", false}, {"yes", false}, {"11", false}};
    for (const auto& c : cases) {
        // Set before the model is built, so the value is in place whenever the model reads it.
        db->Services().environment["ABAQUS_DEBUG"] = c.value;
        EXPECT_EQ(abrModel("deck.inp").IsDebug(), c.debug) << c.value;
    }
}

TEST_F(abrModelTest, TheLastModelBuiltIsCurrentUntilItGoes) {
    auto first = std::make_unique<abrModel>("a.inp");
    EXPECT_EQ(CurrentParsedModel(), first.get());
    auto second = std::make_unique<abrModel>("b.inp");
    EXPECT_EQ(CurrentParsedModel(), second.get());
    // Destroying an older model must leave the newer one current.
    first.reset();
    EXPECT_EQ(CurrentParsedModel(), second.get());
    second.reset();
    EXPECT_EQ(CurrentParsedModel(), nullptr);
}

TEST_F(abrModelTest, ResetReleasesTheParsedMeshAndKeepsTheTitle) {
    auto importer = ParseDeck(Write("brick.inp", BrickDeckText()));
    // Fatal, because the zero counts after Reset prove nothing unless a mesh was there before.
    ASSERT_EQ(importer->nodes.NodeBlockCount(), 1);
    ASSERT_EQ(importer->elements.BlockCount(), 1);
    importer->Reset();
    EXPECT_EQ(importer->nodes.NodeBlockCount(), 0);
    EXPECT_EQ(importer->elements.BlockCount(), 0);
    EXPECT_EQ(importer->Heading(), "one brick");
}
