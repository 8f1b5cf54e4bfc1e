#include <gtest/gtest.h>

#include <string>

#include "CcxRun.h"
#include "export/history/HistoryHostTest.h"
#include "export/history/wabSolHisData.h"
#include "pelmor_api/attributes/Attributes.h"
#include "pelmor_api/sets/GroupManager.h"
#include "pelmor_api/sets/SsmoManager.h"

namespace {

using PelmorOrvia::Attributes;
using PelmorOrvia::wabDeck;
using StepProxy = PelmorOrvia::AttAccessProxy<PelmorOrvia::StepManager>;

constexpr const char* kStructural = "abaqus structural output requests";

int NoConstraints(int, PelmorOrvia::FeModel*, StepProxy&, wabDeck&, int, int) {
    return 0;
}

// One load at the brick's top corner, as the loads writer would write it.
int CornerLoad(int, PelmorOrvia::FeModel*, StepProxy&, wabDeck& deck, int, int, bool) {
    deck.writeText("*CLOAD\n7, 3, 1.\n");
    return 1;
}

// Output requests read from the host and written by the step writer.
class OutputRequestDeckTest : public HistoryHostTest {
  protected:
    OutputRequestDeckTest() {
        writers.stepConstraints = NoConstraints;
        writers.stepLoads = CornerLoad;
    }

    // A dialog object asking the three kinds for U and RF on the node group "Top" (4), S and E
    // on the element group "Top" (4), centroidal, every second increment.
    static Attributes Dialog() {
        Attributes dialog;
        dialog.SetString("result file type", "datfilodb");
        dialog.SetBool("ODBtoggle", false);
        dialog.SetBool("FILtoggle", false);
        dialog.SetBool("DATtoggle", false);
        dialog.SetInteger("field or history", 0);
        dialog.SetInteger("output frequency", 1);
        dialog.SetDouble("specify output frequency", 2.0);
        dialog.SetInteger("elem output position", 1);
        for (const char* key : {"uva var1", "rf var1", "stress var1", "strain var1"}) {
            dialog.SetBool(key, true);
        }
        for (const char* entity : {"stress elset", "strain elset", "uva nset", "forces nset"}) {
            dialog.SetInteger(entity, 1);
        }
        for (const char* group :
             {"stress element set", "strain element set", "uva node set", "forces node set"}) {
            dialog.SetGroup(group, 4);
        }
        return dialog;
    }
};

// The whole step block of a step with output requests (golden), the *PRINT line included.
TEST_F(OutputRequestDeckTest, StepBlockWithOutputRequests) {
    HostWithSolution();
    builder.Step("Load", "General Analysis Step").Set("output request in step", 5);
    LoadModel();
    model->GetGroupManager().Add(4, std::string("Top.1"), {5, 6, 7, 8}, {1});
    Attributes dialog = Dialog();
    dialog.SetBool("PRINTtoggle", true);
    dialog.SetInteger("print residual", 1);
    model->GetSsmoManager().Add(5, "requests", kStructural, dialog);
    auto record = Record(0);
    StepProxy step(&Steps(), 0);
    EXPECT_EQ(Written([&](wabDeck& deck) { record->wabFormat(step, 0, deck); }),
              Golden("output/step_outputs.inp"));
}

// CalculiX runs a brick's deck with reference sets and two steps: one with data-file,
// results-file and database requests on named sets, one with every kind off (the bare lines).
//
// Not known to ccx and so not asked for here (checked byte for byte elsewhere): *PRINT (its line
// "cannot be interpreted"), the keys MISESMAX, TSHR and the other keys ccx lacks ("label not
// applicable"), energy keys on lines of their own. Known only as warnings ("parameter not
// recognized"): POSITION=, TOTAL=, SUMMARY=, DIRECTIONS=, GLOBAL=, VARIABLE=, *OUTPUT's FIELD and
// DIAGNOSTICS=NO; "no set was defined" for the bare print lines.
TEST_F(OutputRequestDeckTest, CalculixRunsTheRequests) {
    if (!CcxRun::HaveCcx()) {
        GTEST_SKIP() << "ccx (CalculiX) is not installed";
    }
    HostWithSolution();
    builder.Step(" ", "General Analysis Step")
        .Set("output request in step", 5)
        .Set("initDeltaT", 0.5)
        .Set("totalT", 1.0)
        .Step(" ", "General Analysis Step")
        .Set("output request in step", 6);
    LoadModel();
    model->GetGroupManager().Add(4, std::string("Top"), {5, 6, 7, 8}, {1});
    model->GetGroupManager().Add(9, std::string("Unused"), {1}, {1});
    model->GetSsmoManager().Add(5, "requests", kStructural, Dialog());
    Attributes nothing;
    nothing.SetString("result file type", "none");
    nothing.SetBool("ODBtoggle", true);
    nothing.SetBool("FILtoggle", true);
    nothing.SetBool("DATtoggle", true);
    model->GetSsmoManager().Add(6, "nothing", kStructural, nothing);

    {
        wabDeck deck(model.get(), DeckPath("outputs.inp").c_str(), 0, 0, kAllSections);
        deck.writers = writers;
        deck.writeGroupData = false;
        deck.writeText(
            "*HEADING\n brick\n*NODE\n1, 0., 0., 0.\n2, 1., 0., 0.\n3, 1., 1., 0.\n"
            "4, 0., 1., 0.\n5, 0., 0., 1.\n6, 1., 0., 1.\n7, 1., 1., 1.\n8, 0., 1., 1.\n"
            "*NSET, NSET=NALL\n1, 2, 3, 4, 5, 6, 7, 8\n"
            "*ELEMENT, TYPE=C3D8, ELSET=EALL\n1, 1, 2, 3, 4, 5, 6, 7, 8\n");
        deck.collectOutputRequestGroups();
        ASSERT_EQ(deck.writeReferenceSets(), 0);
        deck.writeText(
            "*MATERIAL, NAME=STEEL\n*ELASTIC\n210000., 0.3\n"
            "*SOLID SECTION, ELSET=EALL, MATERIAL=STEEL\n"
            "*BOUNDARY\n1, 1, 3\n2, 1, 3\n3, 1, 3\n4, 1, 3\n");
        PelmorOrvia::wabSolHisData history(model.get(), model->GetActiveSolution(), 0, false);
        ASSERT_EQ(history.wabFormat(deck), 0);
    }
    const std::string written = Deck("outputs.inp");
    ASSERT_NE(written.find("*NSET,NSET=Top\n"), std::string::npos) << written;
    ASSERT_EQ(written.find("Unused"), std::string::npos) << written;
    ASSERT_NE(written.find("*NODE PRINT, NSET=Top, FREQUENCY=         2\n U\n"), std::string::npos)
        << written;
    ASSERT_NE(written.find("*EL PRINT\n*NODE PRINT\n*EL FILE\n*NODE FILE\n"), std::string::npos)
        << written;
    const std::string output = CcxRun::RunCcx(folder, "outputs");
    EXPECT_NE(output.find("Job finished"), std::string::npos) << output << written;
    EXPECT_EQ(output.find("*ERROR"), std::string::npos) << output << written;
    EXPECT_EQ(output.find("cannot be inter"), std::string::npos) << output;
}

}  // namespace
