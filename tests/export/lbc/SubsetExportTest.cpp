#include "export/lbc/SubsetExport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DeckHostFixture.h"

namespace {

using PelmorOrvia::isInSubsetExport;

// Four nodes and two bars; element 1 uses nodes 1 and 2.
class SubsetExportTest : public DeckHostTest {
  protected:
    void Mesh() {
        HostWithSolution();
        for (int id = 1; id <= 4; ++id) {
            builder.Node(id, id, 0, 0);
        }
        builder.MeshCollector("Bars", "Beam Collector")
            .ElementCollector("Bar", "B31")
            .Element(1, {1, 2})
            .Element(2, {3, 4});
    }
    // The model with element 1 (and its nodes) only, the root logger captured.
    void LoadSubset() {
        model = std::make_unique<FeModel>(master.get(), &beams, FeModel::kReadMode, "", "", "", "",
                                          "", "", nullptr, 0, false, 0, false, true);
        const std::vector<int> elements = {1};
        model->SetSubset(2, &elements, nullptr);
        model->GetFromORVIA(true, nullptr);
        PelmorOrvia::GetAbaqusLogger()->AddDest(
            std::make_shared<Pelmor::StreamLogDest>(logged, false, true));
    }
};

TEST_F(SubsetExportTest, TheWholeModelTakesEveryIdWithoutLooking) {
    Mesh();
    LoadModel();
    for (int kind : {1, 2, 3, 0}) {
        for (int id : {1, 4, 999}) {
            EXPECT_TRUE(isInSubsetExport(model.get(), kind, id)) << kind << " " << id;
        }
    }
    EXPECT_EQ(logged.str(), "");
}

// A node or element id below 1 is none an entity has (a location whose entity the host did not
// give reads 0): no export writes it, whole or subset.
TEST_F(SubsetExportTest, AnIdBelowOneIsNeverTaken) {
    Mesh();
    LoadModel();
    for (int kind : {PelmorOrvia::kSubsetNode, PelmorOrvia::kSubsetElement}) {
        for (int id : {0, -5}) {
            EXPECT_FALSE(isInSubsetExport(model.get(), kind, id)) << kind << " " << id;
        }
    }
}

TEST_F(SubsetExportTest, ALocationOutsideTheSubsetIsLoggedEveryTimeItIsAsked) {
    Mesh();
    LoadSubset();
    EXPECT_TRUE(isInSubsetExport(model.get(), 1, 2));
    EXPECT_TRUE(isInSubsetExport(model.get(), 2, 1));
    EXPECT_TRUE(isInSubsetExport(model.get(), 3, 4));
    EXPECT_TRUE(isInSubsetExport(model.get(), 3, 999));
    EXPECT_EQ(logged.str(), "");

    const std::string nodeLines =
        "      Node 3\n is not in the subset export.\n\n"
        "      Skip the load and constraint data on this location.\n\n";
    EXPECT_FALSE(isInSubsetExport(model.get(), 1, 3));
    EXPECT_EQ(logged.str(), nodeLines);
    EXPECT_FALSE(isInSubsetExport(model.get(), 1, 3));
    EXPECT_EQ(logged.str(), nodeLines + nodeLines);

    logged.str("");
    EXPECT_FALSE(isInSubsetExport(model.get(), 2, 2));
    EXPECT_EQ(logged.str(),
              "      Element 2\n is not in the subset export.\n\n"
              "      Skip the load and constraint data on this location.\n\n");
}

// Each fixed text is translated on its own; the id is not part of a translated text.
TEST_F(SubsetExportTest, EachFixedTextIsTranslatedOnItsOwn) {
    Mesh();
    Services().translations["      Node "] = "      Knoten ";
    Services().translations[" is not in the subset export.\n"] = " fehlt.\n";
    Services().translations["      Skip the load and constraint data on this location.\n"] =
        "      Weiter.\n";
    LoadSubset();
    EXPECT_FALSE(isInSubsetExport(model.get(), 1, 4));
    EXPECT_EQ(logged.str(), "      Knoten 4\n fehlt.\n\n      Weiter.\n\n");
}

}  // namespace
