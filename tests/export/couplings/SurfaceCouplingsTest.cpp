/*
 * Tests wabSurfaceCouplings and wabSurfaceTies, which turn simulation objects of the host model
 * into *COUPLING and *TIE text. Coupling and Tie create such objects on the regions set up by the
 * fixture, and a test may then change attributes of the object just made. After LoadModel,
 * Couplings or Ties runs the writer on a deck and returns its text, while messages are checked
 * through the log. The cases pin which attribute values count as set, the order of options, and
 * what happens when a region, reference node or valid option is lacking.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CouplingHostTest.h"
#include "ThrownText.h"
#include "export/couplings/SurfaceCouplings.h"
#include "export/couplings/SurfaceTies.h"
#include "export/deck/wabDeck.h"
#include "pelmor_api/errors/Exception.h"

namespace {

using PelmorOrvia::wabDeck;

// Writing this number into an attribute has the same effect as leaving the attribute out; the
// tests use both forms.
constexpr double kUnsetDof = -777777.0;
constexpr const char* kDistributingLog1 =
    "       DOF 1-3 MUST BE CONSTRAINED FOR A THREE-DIMENSIONAL *DISTRIBUTING OPTION.  ";
constexpr const char* kDistributingLog2 =
    "       DOF 1-3 HAVE NOW BEEN RESET TO BE CONSTRAINED DURING EXPORT.  ";

// Surface couplings and ties over the regions "surf", "master" and "slave".
class SurfaceCouplingsTest : public CouplingHostTest {
  protected:
    SurfaceCouplingsTest() {
        Nodes();
        builder.Region("surf", "Surface Region", 1)
            .Region("master", "Surface Region", 2)
            .Region("slave", "Surface Region", 3);
    }

    // An "AbaqusCoupling" on "surf" with reference nodes 9 and 4 and the DOF values (kUnsetDof: the
    // attribute is absent).
    void Coupling(const std::string& name, int definition, const std::vector<double>& dofs) {
        builder.SimulationObject(name, "AbaqusCoupling", "", "AbaqusCoupling")
            .SetRef("Surface", EntityKind::Region, "surf")
            .Set("Definition", definition);
        // Attribute names count from 1, so the value at index 0 becomes "DOF1".
        for (std::size_t l = 0; l < dofs.size(); ++l) {
            if (dofs[l] != kUnsetDof) {
                builder.Set("DOF" + std::to_string(l + 1), dofs[l]);
            }
        }
        builder.OnNodes({1, 2});
        // Node 4 is the expected reference node although 9 is listed first.
        NodeSetAt(1, {9, 4});
    }
    void Tie(const std::string& name, const char* neutralName) {
        builder.SimulationObject(name, neutralName, "", neutralName);
        if (std::string(neutralName) == "Abaqus Surface Tie") {
            // This tie holds its regions under the spaced names, not the type's own.
            builder.Remove("SourceRegion").Remove("TargetRegion");
        }
        // Both kinds of tie get the spaced names. The data line names the target first, so these
        // two give " slave,master".
        builder.SetRef("Source Region", EntityKind::Region, "master")
            .SetRef("Target Region", EntityKind::Region, "slave");
    }

    std::string Couplings() {
        return Written([&](wabDeck& deck) {
            // Needs the model from LoadModel, so a test has to finish its builder calls and load
            // before it comes here.
            EXPECT_EQ(PelmorOrvia::wabSurfaceCouplings(model.get(), deck, &deck.orientationCounter),
                      0);
        });
    }
    std::string Ties() {
        return Written(
            [&](wabDeck& deck) { EXPECT_EQ(PelmorOrvia::wabSurfaceTies(model.get(), deck), 0); });
    }
};

TEST_F(SurfaceCouplingsTest, KinematicCouplingsWriteTheRunsOfSetDofs) {
    // The set DOFs form the runs 1 to 3 and 6; a run of one DOF prints a single number instead of
    // a pair.
    Coupling("kin", 1, {1, 1, 1, kUnsetDof, kUnsetDof, 1});
    builder.Set("Influence Radius", 2.5);
    Coupling("all", 1, {1, 1, 1, 1, 1, 1});
    // A value of 0 counts as set: being present is what matters, so the zeros in DOF 4 to 6 still
    // give the run 4 to 6.
    Coupling("rotations", 1, {kUnsetDof, kUnsetDof, kUnsetDof, 0, 0, 0});
    // Stores the marker as a real value this time; DOF 2 must still be left out of the runs.
    builder.Set("DOF2", kUnsetDof);
    LoadModel();
    EXPECT_EQ(Couplings(),
              "*COUPLING, CONSTRAINT NAME=kin, REF NODE=         4, SURFACE=surf, "
              "INFLUENCE RADIUS= 2.5\n"
              "*KINEMATIC\n"
              "         1,         3\n"
              "         6\n"
              "*COUPLING, CONSTRAINT NAME=all, REF NODE=         4, SURFACE=surf\n"
              "*KINEMATIC\n"
              "         1,         6\n"
              "*COUPLING, CONSTRAINT NAME=rotations, REF NODE=         4, SURFACE=surf\n"
              "*KINEMATIC\n"
              "         4,         6\n");
    // "rotations" lacks DOF 1 to 3, but that requirement belongs to distributing couplings, so a
    // kinematic one is neither changed nor logged.
    EXPECT_FALSE(Logged(kDistributingLog1));
}

TEST_F(SurfaceCouplingsTest, DistributingCouplingsConstrainDofOneToThreeAndNameTheirWeighting) {
    const struct {
        const char* label;
        bool hasMethod;
        int method;
        const char* line;
    } cases[] = {
        {"no method", false, 0, "*DISTRIBUTING, COUPLING=STRUCTURAL\n"},
        {"0", true, 0, "*DISTRIBUTING, COUPLING=STRUCTURAL\n"},
        {"1", true, 1, "*DISTRIBUTING, COUPLING=STRUCTURAL, WEIGHTING METHOD=LINEAR\n"},
        {"2", true, 2, "*DISTRIBUTING, COUPLING=STRUCTURAL, WEIGHTING METHOD=QUADRATIC\n"},
        {"3", true, 3, "*DISTRIBUTING, COUPLING=STRUCTURAL, WEIGHTING METHOD=CUBIC\n"},
        {"7 is logged, the line still ends", true, 7, "*DISTRIBUTING, COUPLING=STRUCTURAL\n"},
    };
    for (const auto& c : cases) {
        NewHost();
        Nodes();
        builder.Region("surf", "Surface Region", 1);
        // DOF 1 is missing, so the writer completes the run 1 to 3 and logs both messages; DOF 5
        // was set and keeps a line of its own.
        Coupling("dist", 0, {kUnsetDof, 1, 1, kUnsetDof, 1, kUnsetDof});
        // This option brings in COUPLING=STRUCTURAL; a distributing coupling without it is written
        // as a bare *DISTRIBUTING line.
        builder.Set("CouplingOption", 1);
        if (c.hasMethod) {
            builder.Set("Weighting Method", c.method);
        }
        LoadModel();
        EXPECT_EQ(
            Couplings(),
            std::string("*COUPLING, CONSTRAINT NAME=dist, REF NODE=         4, SURFACE=surf\n") +
                c.line + "         1,         3\n         5\n")
            << c.label;
        EXPECT_TRUE(Logged(kDistributingLog1)) << c.label;
        EXPECT_TRUE(Logged(kDistributingLog2)) << c.label;
        // Comparing the two conditions checks both directions: method 7 has to be logged, and no
        // other method may produce that message.
        EXPECT_EQ(logged.str().find("Weighting Method 7") != std::string::npos, c.method == 7)
            << c.label << logged.str();
    }
}

TEST_F(SurfaceCouplingsTest, BadRadiusIsDroppedAndACouplingWithoutReferenceNodeIsSkipped) {
    Coupling("zero radius", 1, {1, 1, 1, 1, 1, 1});
    // A radius of zero is dropped with a log message, and the coupling itself is still written.
    builder.Set("Influence Radius", 0.0);
    Coupling("no reference", 1, {1, 1, 1, 1, 1, 1});
    // Empties the node set that Coupling has just filled. The object is then skipped with a
    // message, and the next one is still written.
    NodeSetAt(1, {});
    // The comma, equals sign and line break turn into underscores, while the blank in "zero
    // radius" is kept.
    Coupling("a,b=c\n*STEP", 0, {1, 1, 1, kUnsetDof, kUnsetDof, kUnsetDof});
    LoadModel();
    EXPECT_EQ(Couplings(),
              "*COUPLING, CONSTRAINT NAME=zero radius, REF NODE=         4, SURFACE=surf\n"
              "*KINEMATIC\n"
              "         1,         6\n"
              "*COUPLING, CONSTRAINT NAME=a_b_c_*STEP, REF NODE=         4, SURFACE=surf\n"
              "*DISTRIBUTING\n"
              "         1,         3\n");
    EXPECT_TRUE(Logged("       Zero or Negative Influence Radius ignored. ")) << logged.str();
    EXPECT_TRUE(
        Logged("      Surface coupling no reference has no reference node; the coupling "
               "is skipped."))
        << logged.str();
}

TEST_F(SurfaceCouplingsTest, AMissingRegionStopsTheWriterBeforeTheObjectWritesAnything) {
    Coupling("good", 1, {1, kUnsetDof, kUnsetDof, kUnsetDof, kUnsetDof, kUnsetDof});
    // Set up by hand because Coupling would add the "Surface" reference that has to be lacking
    // here.
    builder.SimulationObject("no surface", "AbaqusCoupling", "", "AbaqusCoupling")
        .Set("Definition", 1)
        .OnNodes({1});
    NodeSetAt(1, {3});
    Coupling("later", 1, {1, kUnsetDof, kUnsetDof, kUnsetDof, kUnsetDof, kUnsetDof});
    LoadModel();
    std::string thrown = "none";
    const std::string written = Written([&](wabDeck& deck) {
        // Caught inside the callback so that Written can still return what the deck held when the
        // writer stopped.
        try {
            PelmorOrvia::wabSurfaceCouplings(model.get(), deck, &deck.orientationCounter);
        } catch (const std::exception& e) {
            thrown = e.what();
        }
    });
    EXPECT_NE(thrown, "none");
    // The failing object leaves no partial *COUPLING line, and "later" is not reached, in contrast
    // to a missing reference node, which skips just one object.
    EXPECT_EQ(written,
              "*COUPLING, CONSTRAINT NAME=good, REF NODE=         4, SURFACE=surf\n"
              "*KINEMATIC\n"
              "         1\n");
}

TEST_F(SurfaceCouplingsTest, ManualTiesWriteTheirOptionsInOrder) {
    Tie("plain", "Manual Abaqus Surface Tie");
    // Option 0 writes no ADJUST, 1 writes ADJUST=NO and 2 writes ADJUST=YES. The ratio 0.2 does
    // not appear either while the rotation option is false.
    builder.Set("Adjust Option", 0).Set("No Rotation Option", false).Set("Constraint Ratio", 0.2);
    Tie("every option", "Manual Abaqus Surface Tie");
    // The order on the *TIE line is fixed by the writer and does not depend on the order of these
    // calls.
    builder.Set("OptionType", 1)
        .Set("Adjust Option", 2)
        .Set("NoThicknessOption", true)
        .Set("No Rotation Option", true)
        .Set("Constraint Ratio", 0.5)
        .Set("PositionTolerance", 0.01);
    Tie("adjust no", "Manual Abaqus Surface Tie");
    builder.Set("Adjust Option", 1)
        .Set("No Rotation Option", true)
        .Set("Constraint Ratio", kUnsetDof);
    LoadModel();
    EXPECT_EQ(Ties(),
              "*TIE, NAME=plain\n"
              " slave,master\n"
              "*TIE, NAME=every option, TYPE=NODE TO SURFACE, ADJUST=YES, NO THICKNESS, NO "
              "ROTATION, CONSTRAINT RATIO= 0.5, POSITION TOLERANCE= 0.01\n"
              " slave,master\n"
              "*TIE, NAME=adjust no, ADJUST=NO, NO ROTATION\n"
              " slave,master\n");
}

TEST_F(SurfaceCouplingsTest, SurfaceTiesWriteTheirTiedNodeSet) {
    Tie("sixteen", "Abaqus Surface Tie");
    // The tolerance is set but not expected in the text; this kind of tie writes its tied node set
    // and NO THICKNESS instead.
    builder.Set("PositionTolerance", 0.01).Set("NoThicknessOption", true);
    builder.OnNodes({1});
    // Sixteen nodes in descending order check the sorting and the break after eight numbers. An
    // exact multiple of eight must not leave an empty line, and the last line keeps its trailing
    // comma.
    NodeSetAt(2, {16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1});
    Tie("empty", "Abaqus Surface Tie");
    // The spaced name already refers to "master". With both present the unspaced one wins, so the
    // line reads " slave,surf".
    builder.SetRef("SourceRegion", EntityKind::Region, "surf");
    Tie("three", "Abaqus Surface Tie");
    // The same precedence holds for the target, giving " surf,master".
    builder.SetRef("TargetRegion", EntityKind::Region, "surf");
    builder.OnNodes({1});
    NodeSetAt(2, {7, 3, 5});
    LoadModel();
    EXPECT_EQ(Ties(),
              "*NSET, NSET=NSET_sixteen\n"
              "         1,         2,         3,         4,         5,         6,         7,"
              "         8,\n"
              "         9,        10,        11,        12,        13,        14,        15,"
              "        16,\n"
              "*TIE, NAME=sixteen, TIED NSET=NSET_sixteen, NO THICKNESS\n"
              " slave,master\n"
              "*NSET, NSET=NSET_empty\n"
              "*TIE, NAME=empty, TIED NSET=NSET_empty\n"
              " slave,surf\n"
              "*NSET, NSET=NSET_three\n"
              "         3,         5,         7,\n"
              "*TIE, NAME=three, TIED NSET=NSET_three\n"
              " surf,master\n");
    // One tie with nodes and one without are enough to trigger both messages. The empty set is
    // still written as a bare *NSET header, so the TIED NSET name on the *TIE line has a
    // definition.
    EXPECT_TRUE(Logged("The node set is not empty"));
    EXPECT_TRUE(Logged("Empty node set"));
}

}  // namespace
