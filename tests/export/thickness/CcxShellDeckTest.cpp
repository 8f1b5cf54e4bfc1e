/*
 * Writes a one-element shell deck partly by hand and partly through the thickness, user text and
 * step control writers, then has CalculiX solve it. The model, with its thickness map, is loaded
 * first and the simulation objects are added to it afterwards. The deck and the two side files lie
 * in one folder, which is also where the solver runs. The test is skipped where the solver is not
 * installed.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "CcxRun.h"
#include "DeckHostFixture.h"
#include "memhost/ElementBlock.h"
#include "pelmor_api/attributes/Attributes.h"
#include "pelmor_api/sets/SsmoManager.h"

namespace {

using PelmorOrvia::Attributes;
using PelmorOrvia::wabDeck;

// CalculiX runs a shell plate whose nodal thicknesses, included boundary file, copied load file
// (CRLF lines) and step controls come from the writers; the lines around them are written here
// as the other writers would. No keyword of these writers is unknown to ccx.
class CcxShellDeckTest : public DeckHostTest {};

TEST_F(CcxShellDeckTest, ThePlateWithNodalThicknessUserTextAndControlsRuns) {
    if (!CcxRun::HaveCcx()) {
        GTEST_SKIP() << "ccx (CalculiX) is not installed";
    }
    HostWithSolution();
    builder.MeshCollector("Plate mesh", "ThinShell")
        .ElementCollector("Plate", "S4")
        .Element(1, {1, 2, 3, 4});
    // The values differ from node to node, which is what makes the writer put out a thickness
    // table; equal ones would leave it out.
    builder.Db()
        ->Entity(builder.Find(EntityKind::ElementCollector, "Plate"))
        .elements->thicknessMaps[{0, 0}] = {{1, 1, 1.0}, {1, 2, 1.2}, {1, 3, 1.4}, {1, 4, 1.2}};
    LoadModel();

    std::ofstream(DeckPath("edge.inp"), std::ios::binary) << "*BOUNDARY\n1, 1, 6\n4, 1, 6\n";
    // The last line has no line break. The writer must add one when it copies the file, or "*NODE
    // PRINT" would run on from the last load.
    std::ofstream(DeckPath("load.inp"), std::ios::binary) << "*CLOAD\r\n2, 3, 1.\r\n3, 3, 1.";
    Attributes text;
    text.SetStringList("Start Keyin Text", {"** fixed edge"});
    text.SetInteger("Start Text File", 1);
    // A bare name, because this file is named in the deck and opened by the solver; the other file
    // is copied while the deck is written and so has its full path.
    text.SetString("Start File", "edge.inp");
    text.SetStringList("End Keyin Text", {});
    text.SetInteger("End Text File", 2);
    text.SetString("End File", DeckPath("load.inp"));
    model->GetSsmoManager().Add(1, "texts", "User Defined Text", text);
    Attributes controls;
    controls.SetInteger("step control parameter", 2);
    controls.SetInteger("control parameters", 0);
    controls.SetDouble("I0", 4.0);
    controls.SetDouble("IR", 8.0);
    model->GetSsmoManager().Add(2, "controls", "abaqus step control parameters", controls);

    {
        // The inner scope ends the deck object before the file is read back and solved.
        wabDeck deck(model.get(), DeckPath("plate.inp").c_str(), 0, 0, kAllSections);
        deck.writeText(
            "*HEADING\n plate\n*NODE\n1, 0., 0., 0.\n2, 10., 0., 0.\n3, 10., 10., 0.\n"
            "4, 0., 10., 0.\n*ELEMENT, TYPE=S4, ELSET=PLATE\n1, 1, 2, 3, 4\n"
            "*MATERIAL, NAME=STEEL\n*ELASTIC\n210000., 0.3\n");
        ASSERT_EQ(deck.writeNodalThickness(), 0);
        deck.writeText("*SHELL SECTION, ELSET=PLATE, MATERIAL=STEEL, NODAL THICKNESS\n1.\n");
        // The start part holds *BOUNDARY and goes before *STEP. The end part holds *CLOAD, which
        // is valid only inside a step, so it is written after *STATIC.
        wabDeck::writeUserDefinedText(model.get(), deck, 1, 1);
        deck.writeText("*STEP\n*STATIC\n");
        wabDeck::writeControls(model.get(), deck, 2);
        wabDeck::writeUserDefinedText(model.get(), deck, 1, 2);
        deck.writeText("*NODE PRINT, NSET=NALL\nU\n*END STEP\n");
    }
    const std::string written = Deck("plate.inp");
    EXPECT_NE(written.find("*NODAL THICKNESS\n          1,  1.\n"), std::string::npos) << written;
    const std::string output = CcxRun::RunCcx(folder, "plate");
    EXPECT_NE(output.find("Job finished"), std::string::npos) << output << written;
    EXPECT_EQ(output.find("*ERROR"), std::string::npos) << output << written;
    // The solver can pass over a line it does not understand and still finish, so a finished job
    // alone would not prove the deck was read as meant.
    EXPECT_EQ(output.find("cannot be interpreted"), std::string::npos) << output;
}

}  // namespace
