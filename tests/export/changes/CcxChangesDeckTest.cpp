#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CcxRun.h"
#include "ChangesHostTest.h"
#include "export/contact/ContactPairs.h"
#include "export/history/wabSolHisData.h"
#include "memhost/LbcDistribution.h"
#include "pelmor_api/attributes/Attributes.h"
#include "pelmor_api/sets/SsmoManager.h"
#include "pelmor_api/values/FieldVariable.h"
#include "pelmor_api/values/Table.h"

namespace {

using PelmorOrvia::wabDeck;

constexpr const char* kGeneral = "General Analysis Step";
constexpr const char* kContact = "Manual Surface to Surface Contact";

// CalculiX runs the history data of two bricks with a bolt pre-tension section, an element
// removal, a contact pair taken out and a friction change. The model data is written here as the
// other writers would; the steps' loads stand in for the loads writer.
//
// Known to ccx only as warnings: the AMPLITUDE= parameter of *CHANGE FRICTION ("parameter not
// recognized"), a *FRICTION data line without the stick slope. The steps are named " " (ccx
// knows neither NAME= on *STEP nor the title line).
class CcxChangesDeckTest : public ChangesHostTest {
  protected:
    // Nodes 1 to 8 the lower brick, 9 to 16 the upper one standing on it.
    void HostWithBricks() {
        HostWithSolution();
        for (int id = 1; id <= 16; ++id) {
            const int corner = (id - 1) % 4;
            builder.Node(id, corner == 1 || corner == 2 ? 1 : 0, corner >= 2 ? 1 : 0,
                         static_cast<double>((id - 1) / 4 + (id > 8 ? -1 : 0)));
        }
        builder.MeshCollector("solids", "Solid").ElementCollector("bricks", "C3D8");
        builder.Element(1, {1, 2, 3, 4, 5, 6, 7, 8}).Element(2, {9, 10, 11, 12, 13, 14, 15, 16});
        builder.Region("bolt face", "Surface Region", 1)
            .Region("master", "Surface Region", 2)
            .Region("slave", "Surface Region", 3);
    }

    // The model data as given, then (with contacts) the model's contact pairs and the further
    // model data, then the history.
    std::string Run(const std::string& stem, const std::string& modelData, bool contacts = false,
                    const std::string& afterContacts = std::string()) {
        {
            wabDeck deck(model.get(), DeckPath(stem + ".inp").c_str(), 0, 0, kAllSections);
            deck.writers = writers;
            deck.writeText(modelData.c_str());
            if (contacts) {
                EXPECT_EQ(PelmorOrvia::wabContactPairs(model.get(), deck), 0);
                deck.writeText(afterContacts.c_str());
            }
            PelmorOrvia::wabSolHisData history(model.get(), model->GetActiveSolution(), 0, false);
            EXPECT_EQ(history.wabFormat(deck), 0);
        }
        return Deck(stem + ".inp");
    }
};

const char* const kBricks =
    "*HEADING\n bricks\n*NODE\n"
    "1, 0., 0., 0.\n2, 1., 0., 0.\n3, 1., 1., 0.\n4, 0., 1., 0.\n"
    "5, 0., 0., 1.\n6, 1., 0., 1.\n7, 1., 1., 1.\n8, 0., 1., 1.\n"
    "9, 0., 0., 1.\n10, 1., 0., 1.\n11, 1., 1., 1.\n12, 0., 1., 1.\n"
    "13, 0., 0., 2.\n14, 1., 0., 2.\n15, 1., 1., 2.\n16, 0., 1., 2.\n"
    "*NSET, NSET=NALL\n1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16\n"
    "*ELEMENT, TYPE=C3D8, ELSET=EALL\n1, 1, 2, 3, 4, 5, 6, 7, 8\n"
    "2, 9, 10, 11, 12, 13, 14, 15, 16\n"
    "*MATERIAL, NAME=STEEL\n*ELASTIC\n210000., 0.3\n"
    "*SOLID SECTION, ELSET=EALL, MATERIAL=STEEL\n";

// Step 1: a three-dimensional bolt on the lower brick's face x = 1 loaded through its reference
// node; step 2: the upper brick is removed.
TEST_F(CcxChangesDeckTest, BoltAndElementRemovalRun) {
    if (!CcxRun::HaveCcx()) {
        GTEST_SKIP() << "ccx (CalculiX) is not installed";
    }
    HostWithBricks();
    builder.Step(" ", kGeneral);
    builder.Load("bolt", "Abaqus3DBoltPreLoadForce", "", "Abaqus3DBoltPreLoadForce")
        .Set("Force", 100.0)
        .Set("CSYSOption", 5)
        .SetVector("Local Axis", {1.0, 0.0, 0.0})
        .SetRef("Source Region", Memhost::EntityKind::Region, "bolt face")
        .Distribute({})
        .Location(2, 1, 3, {});
    builder.Db()->Entity(builder.Current()).distribution->locations.back().auxInt1 = 1;
    builder.Step(" ", kGeneral);
    builder.Load("cut", "AbaqusElementRemoval", "", "AbaqusElementRemoval")
        .OnElements({2})
        .Distribute({})
        .Location(1, 2, 0, {});
    LoadModel();
    writers.stepLoads = [](int, PelmorOrvia::FeModel*, StepProxy&, wabDeck& deck, int, int step,
                           bool) {
        deck.writeText(step == 1 ? "*CLOAD\n17, 1, 100.\n" : "");
        return 1;
    };
    const std::string written =
        Run("bolt", std::string(kBricks) +
                        "*SURFACE, NAME=bolt face, TYPE=ELEMENT\n1, S4\n"
                        "*BOUNDARY\n1, 1, 3\n4, 1, 3\n5, 1, 3\n8, 1, 3\n"
                        "9, 1, 3\n10, 1, 3\n11, 1, 3\n12, 1, 3\n13, 1, 3\n14, 1, 3\n15, 1, 3\n"
                        "16, 1, 3\n");
    ASSERT_NE(written.find("*PRE-TENSION SECTION, SURFACE=bolt face, NODE=        17\n"
                           " 1., 0., 0.\n"),
              std::string::npos)
        << written;
    ASSERT_NE(written.find("*MODEL CHANGE, TYPE=ELEMENT, REMOVE\n         2\n*END STEP"),
              std::string::npos)
        << written;
    const std::string output = CcxRun::RunCcx(folder, "bolt");
    EXPECT_NE(output.find("Job finished"), std::string::npos) << output << written;
    EXPECT_EQ(output.find("*ERROR"), std::string::npos) << output << written;
    EXPECT_EQ(output.find("cannot be inter"), std::string::npos) << output;
}

// The upper brick stands on the lower one: the pair is in steps 1 and 2 and taken out in step 3;
// step 2 changes its friction (with an amplitude), step 3 adds an element back.
TEST_F(CcxChangesDeckTest, ContactAndFrictionChangesRun) {
    if (!CcxRun::HaveCcx()) {
        GTEST_SKIP() << "ccx (CalculiX) is not installed";
    }
    HostWithBricks();
    const auto contact = [this](int position) {
        builder.SimulationObject("pair A", kContact, "", kContact)
            .SetRef("Source Region", Memhost::EntityKind::Region, "master")
            .SetRef("Target Region", Memhost::EntityKind::Region, "slave")
            .Set("contact pair ssmo", 11);
        InStep(position);
    };
    builder.Step(" ", kGeneral);
    contact(0);
    builder.Step(" ", kGeneral)
        .Property("change friction in step", {Memhost::ValueKind::IntegerArray});
    builder.Value("change friction in step").ints = {21};
    builder.Value("change friction in step").isNull = false;
    builder.Db()
        ->Entity(StepKey(1))
        .children["simulationObjects"]
        .push_back(builder.Db()->Entity(StepKey(0)).children["simulationObjects"].front());
    builder.Step(" ", kGeneral);
    LoadModel();
    PelmorOrvia::Attributes parameters;
    parameters.SetInteger("type option", 1);
    parameters.SetInteger("contact surface behavior", 1);
    parameters.SetDouble("linear pressure overclosure", 1e6);
    parameters.SetInteger("rough contact", 5);
    parameters.SetDouble("static friction coefficient", 0.2);
    parameters.SetDouble("stick slope", 1000.0);
    model->GetSsmoManager().Add(11, "param", "contact pair param", parameters);
    PelmorOrvia::Attributes change;
    change.SetInteger("select surface interaction", 11);
    change.SetInteger("rough contact", 5);
    change.SetDouble("static friction coefficient", 0.3);
    change.SetBool("amplitude toggle", true);
    PelmorOrvia::Table ramp("Ramp", {PelmorOrvia::FieldVariable("Time", 0)},
                            {PelmorOrvia::FieldVariable("Value", 0)}, {{0.0}, {1.0}},
                            {{0.0}, {1.0}}, 1, 0);
    change.SetTable("amplitude curve", &ramp);
    model->GetSsmoManager().Add(21, "change", "abaqus change friction definition", change);
    const std::string written = Run("contact",
                                    std::string(kBricks) +
                                        "*SURFACE, NAME=master, TYPE=ELEMENT\n1, S2\n"
                                        "*SURFACE, NAME=slave, TYPE=ELEMENT\n2, S1\n",
                                    true,
                                    "*BOUNDARY\n1, 1, 3\n2, 1, 3\n3, 1, 3\n4, 1, 3\n"
                                    "13, 1, 3\n14, 1, 3\n15, 1, 3\n16, 1, 3\n");
    // The change names the interaction as the contact writer named it.
    ASSERT_NE(written.find("TYPE=SURFACE TO SURFACE, INTERACTION=param\n slave, master\n"
                           "*SURFACE INTERACTION, NAME=param\n"
                           "*SURFACE BEHAVIOR, PRESSURE-OVERCLOSURE=LINEAR\n  1000000.\n"
                           "*FRICTION\n  0.2, 1000.\n"),
              std::string::npos)
        << written;
    ASSERT_NE(written.find("*CHANGE FRICTION, INTERACTION=param, AMPLITUDE=Ramp\n*FRICTION\n"
                           " 0.3\n*AMPLITUDE, NAME=Ramp\n"),
              std::string::npos)
        << written;
    ASSERT_NE(written.find("*MODEL CHANGE, TYPE=CONTACT PAIR, REMOVE\nslave,master\n*END STEP"),
              std::string::npos)
        << written;
    const std::string output = CcxRun::RunCcx(folder, "contact");
    EXPECT_NE(output.find("Job finished"), std::string::npos) << output << written;
    EXPECT_EQ(output.find("*ERROR"), std::string::npos) << output << written;
    EXPECT_EQ(output.find("cannot be inter"), std::string::npos) << output;
}

}  // namespace
