/*
 * Checks how shell thicknesses per element and node become one averaged thickness table, and what
 * the deck object records for each collector along the way. Tests add collectors to the builder,
 * and Write then loads the model, runs the writer and keeps the two record lists along with the
 * deck text. Those lists run in parallel, one entry per collector in the order they were added.
 * Later tests cover sorted output, a query that fails halfway and the averaging step by itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "DeckHostFixture.h"
#include "memhost/ElementBlock.h"
#include "pelmor_api/errors/ThicknessQueryError.h"

namespace {

using PelmorOrvia::wabDeck;

// Shell collectors of one mesh collector each, with their kind-0 thickness maps, written by the
// nodal-thickness writer alone.
class NodalThicknessTest : public DeckHostTest {
  protected:
    NodalThicknessTest() {
        HostWithSolution();
        builder.NodeCollector("Nodes");
        for (int id = 1; id <= 12; ++id) {
            builder.Node(id, id, 0.0, 0.0);
        }
    }

    // A collector of elements (id, nodes) with a thickness per element and node.
    void Collector(const std::string& name, std::vector<std::pair<int, std::vector<int>>> elements,
                   std::vector<Memhost::ThicknessEntry> thicknesses, bool ignore = false) {
        // Each collector gets a mesh collector of its own, so the ignore flag touches no other.
        // The flag has to be set before ElementCollector is called, while the mesh collector is
        // still the current entity.
        builder.MeshCollector(name + " mesh", "ThinShell");
        if (ignore) {
            builder.Set("ignore midsurface thickness", true);
        }
        builder.ElementCollector(name, "CQUAD4");
        for (auto& [id, nodes] : elements) {
            builder.Element(id, nodes);
        }
        // The thicknesses go straight into the stored element block, so the collector must already
        // exist and the model must not have been loaded yet.
        const Memhost::Key key = builder.Find(EntityKind::ElementCollector, name);
        builder.Db()->Entity(key).elements->thicknessMaps[{0, 0}] = std::move(thicknesses);
    }

    // The writer's answer and its deck.
    std::pair<int, std::string> Write(bool smartDiff = false) {
        // Loading happens once, so collectors must be added before the first Write.
        if (!model) {
            LoadModel();
        }
        int answer = 0;
        {
            wabDeck deck(model.get(), DeckPath("thickness.inp").c_str(), 0, 0, kAllSections);
            deck.smartDiff = smartDiff;
            answer = deck.writeNodalThickness();
            // The records live in the deck object, so they are copied out before its scope ends;
            // the file is read after that.
            modes = deck.collectorNodalThickness;
            thicknesses = deck.collectorMidsurfaceThickness;
        }
        return {answer, Deck("thickness.inp")};
    }

    // Per collector: 1 when its thickness varies, 0 when it is uniform or has none, -1 when
    // midsurface thickness is ignored.
    std::vector<int> modes;
    // Per collector: the uniform value, 0.0 when the thickness varies, and -10.0 when none was
    // taken.
    std::vector<double> thicknesses;
};

TEST_F(NodalThicknessTest, EveryCollectorIsRecordedAndOnlyVaryingOnesAreWritten) {
    // Node 7 is shared with 2.0 and 4.0; node 12 gets 1.0, 2.0, 6.0 over three elements.
    Collector("Varying", {{1, {7, 12, 2}}, {2, {7, 12, 3}}},
              {{1, 7, 2.0}, {1, 12, 1.0}, {1, 2, 0.5}, {2, 7, 4.0}, {2, 12, 2.0}, {2, 3, 0.5}});
    // Element 4 has a value at just one of its three nodes; missing entries do not make a
    // collector vary.
    Collector("Uniform", {{3, {4, 5, 6}}, {4, {4, 5, 6}}},
              {{3, 4, 1.25}, {3, 5, 1.25}, {3, 6, 1.25}, {4, 4, 1.25}});
    Collector("Bare", {{5, {8, 9, 10}}}, {});
    Collector("Ignored", {{6, {9, 10, 11}}}, {{6, 9, 1.0}, {6, 10, 9.0}, {6, 11, 5.0}}, true);
    // Node 12 gets its third value here, so averaging runs across collectors: (1 + 2 + 6) / 3 = 3,
    // and (2 + 4) / 2 = 3 for node 7. The nodes appear in the order they are first met: 7, 12, 2,
    // 3, 1.
    Collector("More", {{7, {12, 1}}}, {{7, 12, 6.0}, {7, 1, 3.5}});

    const auto [answer, deck] = Write();
    EXPECT_EQ(answer, 0);
    EXPECT_EQ(modes, (std::vector<int>{1, 0, 0, -1, 1}));
    EXPECT_EQ(thicknesses, (std::vector<double>{0.0, 1.25, -10.0, -10.0, 0.0}));
    EXPECT_EQ(deck,
              "*NODAL THICKNESS\n"
              "          7,  3.\n"
              "         12,  3.\n"
              "          2,  0.5\n"
              "          3,  0.5\n"
              "          1,  3.5\n");
    EXPECT_TRUE(Logged("   Writing nodal thickness..."));
}

TEST_F(NodalThicknessTest, SmartDiffSortsTheNodesById) {
    // The nodes are given as 9, 3, 5 and each value must move along with its node.
    Collector("Varying", {{1, {9, 3, 5}}}, {{1, 9, 1.0}, {1, 3, 2.0}, {1, 5, 3.0}});
    EXPECT_EQ(Write(true).second,
              "*NODAL THICKNESS\n"
              "          3,  2.\n"
              "          5,  3.\n"
              "          9,  1.\n");
}

TEST_F(NodalThicknessTest, WithoutVaryingCollectorsNothingIsWrittenOrLogged) {
    Collector("Uniform", {{1, {1, 2}}}, {{1, 1, 2.5}, {1, 2, 2.5}});
    Collector("Ignored", {{2, {3, 4}}}, {{2, 3, 1.0}, {2, 4, 2.0}}, true);
    const auto [answer, deck] = Write();
    EXPECT_EQ(answer, 0);
    EXPECT_EQ(deck, "");
    EXPECT_EQ(modes, (std::vector<int>{0, -1}));
    EXPECT_EQ(thicknesses, (std::vector<double>{2.5, -10.0}));
    // The log line belongs to the table, so it must be absent when there is no table.
    EXPECT_FALSE(Logged("   Writing nodal thickness..."));
}

TEST_F(NodalThicknessTest, AFailedThicknessQueryStillLeavesOneEntryPerCollector) {
    Collector("Uniform", {{1, {1, 2}}}, {{1, 1, 1.5}, {1, 2, 1.5}});
    Collector("Failing", {{2, {3, 4}}}, {{2, 3, 1.0}, {2, 4, 2.0}});
    Collector("After", {{3, {5, 6}}}, {{3, 5, 1.0}, {3, 6, 2.0}});
    LoadModel();
    // The second query fails, which is the one for "Failing"; "Uniform" has been read by then.
    db->Aids().InjectFailure("IThicknessMap::GetFirstThickness", 2);
    wabDeck deck(model.get(), DeckPath("failed.inp").c_str(), 0, 0, kAllSections);
    EXPECT_THROW(deck.writeNodalThickness(), PelmorOrvia::ThicknessQueryError);
    // "After" varies and would be recorded as 1 if it were reached. It still has 0 and -10.0, so
    // the lists have full length even when the loop breaks off.
    EXPECT_EQ(deck.collectorNodalThickness, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(deck.collectorMidsurfaceThickness, (std::vector<double>{1.5, -10.0, -10.0}));
}

TEST_F(NodalThicknessTest, AModelWithoutCollectorsAnswersMissingElements) {
    const auto [answer, deck] = Write();
    // A model without collectors is reported through the return value and not by an exception.
    EXPECT_EQ(answer, PelmorOrvia::kMissingElements);
    EXPECT_EQ(deck, "");
    EXPECT_TRUE(modes.empty());
    EXPECT_TRUE(thicknesses.empty());
}

TEST_F(NodalThicknessTest, AveragingKeepsARunningMeanPerNode) {
    LoadModel();
    wabDeck deck(model.get(), DeckPath("unused.inp").c_str(), 0, 0, kAllSections);
    using Pairs = std::vector<std::pair<int, double>>;
    // Node 12 must weigh its three values equally: (1 + 2 + 6) / 3 = 3. Halving at each step would
    // give 1.5 and then 3.75.
    EXPECT_EQ(deck.averageNodalThickness({12, 4, 12, 12}, {1.0, 8.0, 2.0, 6.0}),
              (Pairs{{12, 3.0}, {4, 8.0}}));
    EXPECT_EQ(deck.averageNodalThickness({}, {}), Pairs{});
    deck.smartDiff = true;
    EXPECT_EQ(deck.averageNodalThickness({12, 4, 12, 7}, {1.0, 8.0, 2.0, 0.5}),
              (Pairs{{4, 8.0}, {7, 0.5}, {12, 1.5}}));
}

}  // namespace
