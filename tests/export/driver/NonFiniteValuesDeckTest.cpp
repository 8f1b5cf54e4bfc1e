#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "DeckHostFixture.h"
#include "caeapi/names/LbcNames.h"
#include "caeapi/names/MaterialNames.h"
#include "caeapi/names/MeshCollectorNames.h"
#include "caeapi/names/PhysicalNames.h"
#include "caeapi/names/StepNames.h"
#include "export/deck/wabDeck.h"

namespace {

namespace Names = Tarvik::Caeapi::Names;

// A whole export of a brick whose host gives a value that is no finite number in one place: a
// coordinate, a modulus, a force. The value is never written; the item it belongs to is left out
// and named, and the export answers that items were left out.
class NonFiniteValuesDeckTest : public DeckHostTest {
  protected:
    struct Spoilt {
        double x = 1.0;        // node 2's x
        double modulus = 2e5;  // the material's
        double force = 250.0;  // at node 3
    };

    void Brick(const Spoilt& spoilt) {
        HostWithSolution();
        builder.Material("Steel", Names::MaterialTypes::kIsotropicMaterial, 1)
            .Set(Names::Material::kYoungsModulus, spoilt.modulus)
            .Set(Names::Material::kPoissonsRatio, 0.0);
        builder.Physical("Solid", Names::PhysicalTypes::kSolidProperty, 1)
            .SetRef(Names::Physical::kMaterial, EntityKind::Material, "Steel");
        builder.Node(1, 0, 0, 0).Node(2, spoilt.x, 0, 0).Node(3, 1, 1, 0).Node(4, 0, 1, 0);
        builder.Node(5, 0, 0, 1).Node(6, 1, 0, 1).Node(7, 1, 1, 1).Node(8, 0, 1, 1);
        builder.MeshCollector("Brick", "Solid Collector")
            .SetRef(Names::MeshCollector::kSolidProperty, EntityKind::Physical, "Solid")
            .ElementCollector("Brick", "C3D8")
            .Element(1, {1, 2, 3, 4, 5, 6, 7, 8});
        builder.Step("Step 1", Names::StepTypes::kGeneralAnalysisStep).Set("Time Period", 1.0);
        builder.Load("Pull", Names::LbcTypes::kMagnitudeDirectionForce, "*CLOAD", "Force")
            .Set(Names::Lbc::kTotalForce, 1000.0)
            .SetVector("Direction", {1.0, 0.0, 0.0})
            .OnNodes({2, 3})
            .Distribute({Names::Lbc::kTotalForce});
        builder.Location(0, 2, 0, {250.0}, {1.0, 0.0, 0.0});
        builder.Location(0, 3, 0, {spoilt.force}, {1.0, 0.0, 0.0});
    }
};

TEST_F(NonFiniteValuesDeckTest, TheItemIsLeftOutAndNamed) {
    const double nan = std::nan("");
    const struct {
        const char* what;
        Spoilt spoilt;
        const char* kind;
        const char* name;
        int result;
    } cases[] = {
        {"a NaN coordinate", {nan, 2e5, 250.0}, "node", "2", PelmorOrvia::kItemsSkipped},
        {"an infinite coordinate", {INFINITY, 2e5, 250.0}, "node", "2", PelmorOrvia::kItemsSkipped},
        // The sections then miss their material: the export fails at once.
        {"a NaN modulus", {1.0, nan, 250.0}, "material", "Steel", PelmorOrvia::kMissingMaterial},
        {"an infinite force", {1.0, 2e5, -INFINITY}, "load", "Pull", PelmorOrvia::kItemsSkipped},
    };
    int run = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NewHost();
        Brick(c.spoilt);
        LoadModel();
        const std::string name = "spoilt" + std::to_string(++run) + ".inp";
        EXPECT_EQ(WriteDeck(name, 0, 4), c.result);
        const std::string deck = Deck(name);
        for (const char* text : {"NAN", "INF"}) {
            EXPECT_EQ(deck.find(text), std::string::npos) << text << "\n" << deck;
        }
        bool named = false;
        for (const PelmorOrvia::SkippedItem& item : skipped) {
            named = named || (item.kind == c.kind && item.name == c.name);
        }
        EXPECT_TRUE(named) << logged.str();
        EXPECT_TRUE(Logged(std::string("   ERROR: ") + c.kind + " \"" + c.name +
                           "\" is not written: a value in it is not a finite number."))
            << logged.str();
    }
}

}  // namespace
