#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HistoryHostTest.h"
#include "pelmor_api/attributes/Attributes.h"
#include "pelmor_api/sets/SsmoManager.h"

namespace {

using PelmorOrvia::Attributes;
using PelmorOrvia::wabDeck;

constexpr const char* kGeneralAnalysis = "General Analysis Step";

class StepBlockTest : public HistoryHostTest {
  protected:
    // Nodes 1, 2, 3 and 7 and one general step "Hot"; the step's attributes follow.
    void HostWithStep() {
        HostWithSolution();
        for (int id : {1, 2, 3, 7}) {
            builder.Node(id, id, 0, 0);
        }
        builder.Step("Hot", kGeneralAnalysis);
    }

    // The user text object 1 and the controls object 2 of the loaded model.
    void AddTextAndControls() {
        Attributes text;
        text.SetStringList("Start Keyin Text", {"** start of Hot"});
        text.SetInteger("Start Text File", 0);
        text.SetStringList("End Keyin Text", {"** end of Hot"});
        text.SetInteger("End Text File", 0);
        model->GetSsmoManager().Add(1, "texts", "User Defined Text", text);
        Attributes controls;
        controls.SetInteger("step control parameter", 2);
        controls.SetInteger("control parameters", 0);
        controls.SetDouble("I0", 4.0);
        controls.SetDouble("IR", 8.0);
        model->GetSsmoManager().Add(2, "controls", "abaqus step control parameters", controls);
    }

    std::string Block(int position = 0) {
        auto record = Record(position);
        StepProxy step(&Steps(), position);
        return Written([&](wabDeck& deck) { record->wabFormat(step, 0, deck); });
    }
};

// Step line, procedure, start text, controls, pre-load temperatures and forces, then the
// constraints, loads and output requests (none written yet), end text and "*END STEP".
TEST_F(StepBlockTest, TheFullBlockInOrder) {
    HostWithStep();
    builder.Set("User Defined Text in Step", 1)
        .Set("control parameters in step", 2)
        .Set("Pre-Load Type", 1)
        .Set("Pre-Load Results File", "/work/pre.fil")
        .Set("Force Pre-Load Type", 1)
        .Set("ORVIA FLOW Pre-Load Results File", "/work/flow.fil");
    Memhost::ResultData& temperatures = db->GetSession().results["/work/pre.fil"];
    temperatures.scalars[3] = 120.0;
    temperatures.scalars[1] = 80.5;
    temperatures.scalars[99] = 1.0;
    Memhost::ResultData& forces = db->GetSession().results["/work/flow.fil"];
    forces.vectors[7] = {0.0, 5.0, 0.0};
    forces.vectors[2] = {0.0, 0.0, 0.0};
    forces.vectors[3] = {-1.5, 0.0, 2.0};
    LoadModel();
    AddTextAndControls();
    EXPECT_EQ(Block(), Golden("history/step_block.inp"));
}

// Nodal pre-load forces in a cylindrical displacement system turn about the node's global
// position: nodes given in that cylinder write the lines of the same nodes given globally.
TEST_F(StepBlockTest, CylindricalPreloadsTurnAboutTheGlobalPosition) {
    std::string blocks[2];
    for (int reference : {-1, 4}) {
        NewHost();
        HostWithSolution();
        builder.Csys(4, "Cylinder", 1, {1, 0, 0}, {1, 0, 0}, {0, 1, 0});
        builder.Node(2, 1, 2, 0, reference, 4).Node(3, 4, 0, 5, reference, 4);
        builder.Step("Hot", kGeneralAnalysis)
            .Set("Pre-Load Type", 1)
            .Set("Pre-Load Results File", "/work/pre.fil")
            .Set("Force Pre-Load Type", 1)
            .Set("ORVIA FLOW Pre-Load Results File", "/work/flow.fil");
        db->GetSession().results["/work/pre.fil"].scalars[2] = 20.0;
        Memhost::ResultData& forces = db->GetSession().results["/work/flow.fil"];
        forces.vectors[2] = {3.0, 0.0, 0.0};
        forces.vectors[3] = {0.0, 2.0, 0.0};
        LoadModel(2);
        blocks[reference == -1 ? 0 : 1] = Block();
    }
    EXPECT_EQ(blocks[1], blocks[0]);
    // Node 2 sits on the cylinder's +y side, node 3 on its +x side: their frames are turned by
    // a quarter and by nothing.
    EXPECT_NE(blocks[0].find("*CLOAD\n          2, 2, -3.\n"
                             "          3, 2,  2.\n"),
              std::string::npos)
        << blocks[0];
}

// Pre-load comment lines stand even when no node has a value; "*CLOAD" stands without data
// lines when every force is zero.
TEST_F(StepBlockTest, PreloadsWithoutValues) {
    HostWithStep();
    builder.Set("Pre-Load Type", 3)
        .Set("ABAQUS Pre-Load Results File", "/work/other.fil")
        .Set("Force Pre-Load Type", 1)
        .Set("ORVIA FLOW Pre-Load Results File", "/work/flow.fil");
    db->GetSession().results["/work/other.fil"].scalars[42] = 1.0;
    db->GetSession().results["/work/flow.fil"].vectors[2] = {0.0, 0.0, 0.0};
    LoadModel();
    EXPECT_EQ(Block(),
              "*STEP, NAME=Hot\nHot\n*STATIC\n"
              "**%\n**% Pre-Load node temperatue\n**%\n"
              "**%\n**% Pre-Load nodal force\n**%\n*CLOAD\n"
              "**%\n**% Number of Constraints =          0 in current step\n**%\n"
              "**%\n**% Number of Loads =          0 in current step\n**%\n*END STEP\n");
}

// A file that cannot be opened is logged and leaves that pre-load off; a step without
// "Pre-Load Type" gets no force pre-load whatever "Force Pre-Load Type" says; controls 0 are
// none.
TEST_F(StepBlockTest, PreloadFilesThatAreNotThere) {
    struct Case {
        const char* label;
        int type;  // 0: no "Pre-Load Type"
        std::vector<std::string> logged;
    };
    const std::vector<Case> cases = {
        {"both files missing",
         4,
         {"Error occured during result file access for pre-load temperature.",
          "Error occured during result file access for pre-load force."}},
        {"no pre-load type", 0, {}},
        {"a type outside the table opens no temperature file",
         9,
         {"Error occured during result file access for pre-load force."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        NewHost();
        HostWithStep();
        if (c.type != 0) {
            builder.Set("Pre-Load Type", c.type);
        }
        builder.Set("ANSYS Pre-Load Results File", "/work/missing.rst")
            .Set("Force Pre-Load Type", 1)
            .Set("ORVIA FLOW Pre-Load Results File", "/work/missing.fil")
            .Set("control parameters in step", 0);
        LoadModel();
        EXPECT_EQ(Block(),
                  "*STEP, NAME=Hot\nHot\n*STATIC\n"
                  "**%\n**% Number of Constraints =          0 in current step\n**%\n"
                  "**%\n**% Number of Loads =          0 in current step\n**%\n*END STEP\n");
        for (const std::string& line : c.logged) {
            EXPECT_TRUE(Logged(line)) << logged.str();
        }
        if (c.logged.empty()) {
            // Only the step reader's note that the step has no output request.
            EXPECT_EQ(logged.str(),
                      "\n*** 09:05:07 ***\n    WARNING: No output request is assigned for this "
                      "step.\n");
        }
    }
}

// The short form: step line, procedure, outputs and changes only.
TEST_F(StepBlockTest, OutputsOnlyForm) {
    HostWithStep();
    builder.Set("User Defined Text in Step", 1).Set("control parameters in step", 2);
    LoadModel();
    AddTextAndControls();
    auto record = Record(0);
    EXPECT_EQ(Written([&](wabDeck& deck) { record->wabFormatOutputsOnly(3, deck); }),
              "*STEP, NAME=Hot\nHot\n*STATIC\n*END STEP\n");
}

}  // namespace
