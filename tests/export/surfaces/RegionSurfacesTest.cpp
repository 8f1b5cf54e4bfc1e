/*
 * Builds small in-memory models with regions on element faces or nodes, runs the deck's surface
 * writer on them and compares the text it produces, mostly character for character. A test adds
 * regions and objects to the shared builder first and loads the model afterwards; writing comes
 * last. Mesh supplies the elements, OneRegion wraps the whole sequence for models whose regions
 * are all to be written, and N and TieLines rebuild the number layout of the expected text. The
 * second fixture adds steps and solution objects that refer to regions, to pin which regions are
 * written when unused ones are left out, and in what order.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "LbcDeckFixture.h"
#include "ThrownText.h"
#include "catalog/ElementCatalog.h"
#include "export/lbc/LbcRegionName.h"
#include "export/surfaces/RegionSurfaces.h"
#include "pelmor_api/errors/Exception.h"
#include "pelmor_api/sets/RegionManager.h"

namespace {

using Memhost::EntityKind;
using PelmorOrvia::wabDeck;

// Right-aligns an id in ten columns, as the expected deck lines have it: 42 becomes eight blanks
// and "42". Sixteen characters hold even the longest int, eleven with its sign, plus the end mark.
std::string N(int id) {
    char text[16];
    std::snprintf(text, sizeof text, "%10d", id);
    return text;
}

// Ids eight to a line, "," after all but the last.
std::string TieLines(const std::vector<int>& ids) {
    // The test for the last id comes before the test for the eighth, so a list of exactly eight
    // ends in a plain line break and not in ",\n". With twelve ids the break after the eighth
    // keeps its comma and the twelfth closes the second line.
    std::string text;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        text += N(ids[i]);
        text += i + 1 == ids.size() ? "\n" : ((i + 1) % 8 == 0 ? ",\n" : ",");
    }
    return text;
}

// A C3D10 (1), an S4R (2), a GK3D8 (3) and two C3D8 (4, 5) over nodes 1 to 16; regions and
// objects are added by each test.
class RegionSurfacesTest : public LbcDeckTest {
  protected:
    // The nodes lie on one line, so the elements have no real shape; that is enough here because
    // the expected text depends on ids, element types and connectivity. Nodes 1 to 4 belong to
    // elements 1 to 4 at once, while element 5 shares none with brick 4.
    void Mesh() {
        HostWithSolution();
        for (int n = 1; n <= 16; ++n) {
            builder.Node(n, n, 0, 0);
        }
        builder.MeshCollector("Mesh", "Solid")
            .ElementCollector("Tets", "C3D10")
            .Element(1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10})
            .ElementCollector("Shells", "S4R")
            .Element(2, {1, 2, 3, 4})
            .ElementCollector("Gaskets", "GK3D8")
            .Element(3, {1, 2, 3, 4, 5, 6, 7, 8})
            .ElementCollector("Bricks", "C3D8")
            .Element(4, {1, 2, 3, 4, 5, 6, 7, 8})
            .Element(5, {9, 10, 11, 12, 13, 14, 15, 16});
    }
    std::string Surfaces(bool allRegions) {
        return Fragment([&](wabDeck& deck) { deck.writeSurfaces(allRegions); });
    }
    // The surfaces of a model that holds only the region the body makes.
    std::string OneRegion(const std::function<void()>& body) {
        // A new host each time lets a test call this in a loop without regions of an earlier case
        // showing up in the next deck. The body has to run between Mesh and LoadModel, because it
        // changes the builder and the model is loaded from what the builder holds by then.
        NewHost();
        Mesh();
        body();
        LoadModel();
        return Surfaces(true);
    }
};

TEST_F(RegionSurfacesTest, FaceIdentifiersByFamily) {
    // The faces are listed out of order on purpose, and the deck comes back by ascending element.
    // Host faces count from 0 and the solver's from 1, so {1, 2} is written as S3 and {1, 7} is
    // reported as face 8. The shell and the gasket get side names where the solid gets a number.
    const std::string deck = OneRegion([&] {
        builder.Region("Faces", "Surface Region", 1)
            .OnElementFaces({{3, 0}, {2, 1}, {1, 2}, {2, 0}, {1, 7}});
    });
    EXPECT_EQ(deck, "*SURFACE, TYPE=ELEMENT, NAME=Faces\n" + N(1) + ", S3\n" + N(2) + ", SPOS\n" +
                        N(2) + ", SNEG\n" + N(3) + ", SNEG\n");
    EXPECT_TRUE(Logged("      Element 1 has no face 8; the face is skipped.")) << logged.str();
    // Counted among the items the deck leaves out, so the export does not answer a whole deck.
    ASSERT_EQ(skipped.size(), 1u);
    EXPECT_EQ(skipped[0].kind, "element face");
    EXPECT_EQ(skipped[0].name, "1 face 8");
}

// Regions are surfaces of their own whatever their names: two regions of one name, and one
// whose name reads like theirs, give three surfaces named apart.
TEST_F(RegionSurfacesTest, RegionsOfOneNameAreSurfacesOfTheirOwn) {
    // Names are compared without quotes and blanks, so the third region collides with Top as well
    // and takes the next number. Its suffix goes inside the closing quote, "T op_2", which keeps
    // the name one quoted word.
    const std::string deck = OneRegion([&] {
        builder.Region("Top", "Surface Region", 1).OnElementFaces({{4, 0}});
        builder.Region("Top", "Surface Region", 2).OnElementFaces({{5, 0}});
        builder.Region("\"T op\"", "Surface Region", 3).OnElementFaces({{4, 1}});
    });
    EXPECT_EQ(deck, "*SURFACE, TYPE=ELEMENT, NAME=Top\n" + N(4) + ", S1\n" +
                        "*SURFACE, TYPE=ELEMENT, NAME=Top_1\n" + N(5) + ", S1\n" +
                        "*SURFACE, TYPE=ELEMENT, NAME=\"T op_2\"\n" + N(4) + ", S2\n");
}

// An axisymmetric element written turned names its edges by its own turn, as its pressures do;
// the tie nodes are the same edge's nodes either way.
TEST_F(RegionSurfacesTest, EdgesOfATurnedAxisymmetricElementTakeTheTurnedLabels) {
    // Element 6 runs clockwise through its nodes and element 7 runs the other way. Read in the
    // turned order 4-3-2-1, edge 1-2 of element 6 is the third and edge 4-1 the fourth, hence S3
    // and S4 for host edges 0 and 3. Element 7 is not turned and keeps S1 for its first edge. The
    // three edges touch nodes 1-2, 4-1 and 4-3, so the tie set is 1 to 4.
    HostWithSolution("Axisymmetric Structural");
    builder.Node(1, 0, 0, 0).Node(2, 0, 1, 0).Node(3, 1, 1, 0).Node(4, 1, 0, 0).Node(9, 5, 5, 0);
    builder.MeshCollector("Ring", "Axisymmetric")
        .ElementCollector("Quads", "CAX4")
        .Element(6, {1, 2, 3, 4})
        .Element(7, {4, 3, 2, 1});
    builder.Region("Top", "Surface Region", 1)
        .OnElementFaces({{6, 0}, {7, 0}, {6, 3}})
        .OnReferenceNodes({9})
        .Set("Type", 1);
    LoadModel();
    const std::string deck = Fragment([&](wabDeck& deck) {
        // Set by hand, since the fragment runs the surface writer alone; it has to be in place
        // before the call, as the labels depend on it.
        deck.turnedElements = {6};
        deck.writeSurfaces(true);
    });
    EXPECT_EQ(deck, "*SURFACE, TYPE=ELEMENT, NAME=Top\n" + N(6) + ", S3\n" + N(6) + ", S4\n" +
                        N(7) + ", S1\n*RIGID BODY, REF NODE=" + N(9) +
                        ", TIE NSET=Tie_Nset_Top\n*NSET, NSET=Tie_Nset_Top\n" +
                        TieLines({1, 2, 3, 4}));
}

// One region set-up and the complete deck text it must give. The text in "what" names the case
// when a comparison fails.
struct KindCase {
    const char* what;
    std::function<void(Memhost::HostBuilder&)> region;
    std::string expected;
};

// SurfaceDefType and the kind of set decide together what appears. Left unset it asks for an
// element surface and 1 asks for a node surface; when the set is of the other kind, the region
// gives no text at all, not even its keyword line.
TEST_F(RegionSurfacesTest, SurfaceKindsTrimAndFreeFaces) {
    const KindCase cases[] = {
        {"trim 1",
         [](auto& b) {
             b.Region("T", "x", 1).OnElementFaces({{4, 0}}).Set("Trim", 1);
         },
         "*SURFACE, TYPE=ELEMENT, NAME=T, TRIM=NO\n" + N(4) + ", S1\n"},
        {"trim 2 adds nothing",
         [](auto& b) {
             b.Region("T", "x", 1).OnElementFaces({{4, 0}}).Set("Trim", 2);
         },
         "*SURFACE, TYPE=ELEMENT, NAME=T\n" + N(4) + ", S1\n"},
        {"free faces leave the face out",
         [](auto& b) {
             // With free faces the identifier after the comma stays blank for both elements,
             // although the region names face 0 of one and face 3 of the other.
             b.Region("F", "x", 1).OnElementFaces({{4, 0}, {5, 3}}).Set("ElemFreeFace", 1);
         },
         "*SURFACE, TYPE=ELEMENT, NAME=F\n" + N(4) + ", \n" + N(5) + ", \n"},
        {"node based on nodes",
         [](auto& b) {
             // Node 3 is given before node 1, and the expected lines show that the writer sorts
             // them.
             b.Region("N", "x", 1).OnNodes({3, 1}).Set("SurfaceDefType", 1);
         },
         "*SURFACE, TYPE=NODE, NAME=N\n" + N(1) + "\n" + N(3) + "\n"},
        {"node based on element faces: nothing",
         [](auto& b) {
             b.Region("N", "x", 1).OnElementFaces({{4, 0}}).Set("SurfaceDefType", 1);
         },
         ""},
        {"element based on nodes: nothing", [](auto& b) { b.Region("E", "x", 1).OnNodes({1}); },
         ""},
        {"another definition: the node keyword line alone",
         [](auto& b) {
             b.Region("O", "x", 1).OnElementFaces({{4, 0}}).Set("SurfaceDefType", 2);
         },
         "*SURFACE, TYPE=NODE, NAME=O\n"},
    };
    for (const KindCase& c : cases) {
        // Each case gets a host of its own through OneRegion, so the regions can all use id 1.
        EXPECT_EQ(OneRegion([&] { c.region(builder); }), c.expected) << c.what;
    }
}

TEST_F(RegionSurfacesTest, RigidBodyTieSetLines) {
    const std::vector<int> twelve = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    EXPECT_EQ(
        OneRegion([&] {
            // Twelve nodes force the tie set onto a second line, eight on the first and four on
            // the next. Of the two reference nodes the rigid body takes 20, the lower id, although
            // 30 is listed first.
            builder.Region("R", "x", 1)
                .OnNodes(twelve)
                .OnReferenceNodes({30, 20})
                .Set("SurfaceDefType", 1)
                .Set("Type", 1);
        }),
        "*SURFACE, TYPE=NODE, NAME=R\n" +
            [&] {
                // The surface lists one node to a line, while the tie set below packs the same
                // nodes eight to a line.
                std::string lines;
                for (int id : twelve) {
                    lines += N(id) + "\n";
                }
                return lines;
            }() +
            "*RIGID BODY, REF NODE=" + N(20) + ", TIE NSET=Tie_Nset_R\n*NSET, NSET=Tie_Nset_R\n" +
            N(1) + "," + N(2) + "," + N(3) + "," + N(4) + "," + N(5) + "," + N(6) + "," + N(7) +
            "," + N(8) + ",\n" + N(9) + "," + N(10) + "," + N(11) + "," + N(12) + "\n");
    // Exactly eight nodes is the edge case: the line is full and the list is over at the same
    // moment.
    const std::string eight = OneRegion([&] {
        builder.Region("R", "x", 1)
            .OnNodes({1, 2, 3, 4, 5, 6, 7, 8})
            .OnReferenceNodes({20})
            .Set("SurfaceDefType", 1)
            .Set("Type", 1);
    });
    EXPECT_NE(eight.find("*NSET, NSET=Tie_Nset_R\n" + TieLines({1, 2, 3, 4, 5, 6, 7, 8})),
              std::string::npos)
        << eight;
    // The deck must end with the eighth id and a line break. A trailing comma or an empty
    // continuation line would shift these last eleven characters.
    EXPECT_EQ(eight.substr(eight.size() - N(8).size() - 1), N(8) + "\n");
}

// The tie set of a face surface holds each face node once, ascending.
TEST_F(RegionSurfacesTest, RigidFaceSurfaceGathersFaceNodes) {
    // Host faces 0 and 2 of the brick are adjacent, so their node lists overlap and a plain
    // concatenation would repeat ids.
    const std::string deck = OneRegion([&] {
        builder.Region("R", "x", 1)
            .OnElementFaces({{4, 0}, {4, 2}})
            .OnReferenceNodes({20})
            .Set("Type", 1);
    });
    std::set<int> nodes;
    // The loop uses the solver's numbers 1 and 3 for host faces 0 and 2. Taking the ids from
    // abqFaceNodes means this test pins how nodes are gathered and sorted, while the wedge test
    // below has literal ids.
    for (int face : {1, 3}) {
        int count = 0;
        int faceNodes[8] = {};
        PelmorOrvia::abqFaceNodes("C3D8", {1, 2, 3, 4, 5, 6, 7, 8}, face, count, faceNodes);
        ASSERT_EQ(count, 4);
        nodes.insert(faceNodes, faceNodes + count);
    }
    // Two faces with four corners each share one edge, so 4 + 4 - 2 = 6 nodes remain. This makes
    // sure the example really has a duplicate to remove.
    EXPECT_EQ(nodes.size(), 6u);
    const std::string expected = "*RIGID BODY, REF NODE=" + N(20) +
                                 ", TIE NSET=Tie_Nset_R\n*NSET, NSET=Tie_Nset_R\n" +
                                 TieLines({nodes.begin(), nodes.end()});
    EXPECT_NE(deck.find(expected), std::string::npos) << deck;
}

// A wedge's side faces: host face 3 is the solver's S3, nodes 1-2-5-4 of the element, and the
// tie set holds those nodes (not those of the catalogue's own third face, 2-3-6-5).
TEST_F(RegionSurfacesTest, RigidWedgeSideFaceTiesTheLabelledFacesNodes) {
    const std::string deck = OneRegion([&] {
        // The wedge joins the bricks before the model is loaded. Its ids start at 11, so local
        // nodes 1-2-5-4 are 11, 12, 15, 14 and come out sorted as 11, 12, 14, 15. The face 2-3-6-5
        // would have given 12, 13, 15, 16.
        builder.MeshCollector("Wedge mesh", "Solid")
            .ElementCollector("Wedges", "C3D6")
            .Element(6, {11, 12, 13, 14, 15, 16});
        builder.Region("R", "x", 1).OnElementFaces({{6, 2}}).OnReferenceNodes({20}).Set("Type", 1);
    });
    EXPECT_NE(deck.find(N(6) + ", S3\n"), std::string::npos) << deck;
    EXPECT_NE(deck.find("*NSET, NSET=Tie_Nset_R\n" + TieLines({11, 12, 14, 15})), std::string::npos)
        << deck;
}

// A region set-up without an expected text, because its cases share one result.
struct RigidCase {
    const char* what;
    std::function<void(Memhost::HostBuilder&)> region;
};

// A rigid region without a usable reference node keeps its surface and gets no rigid body.
TEST_F(RegionSurfacesTest, NoRigidBodyWithoutReferenceNode) {
    // A region that never got a reference set and one whose set is empty must behave alike.
    const RigidCase cases[] = {
        {"no second set",
         [](auto& b) {
             b.Region("R", "x", 1).OnElementFaces({{4, 0}});
         }},
        {"empty reference set",
         [](auto& b) {
             b.Region("R", "x", 1).OnElementFaces({{4, 0}}).OnReferenceNodes({});
         }},
    };
    for (const RigidCase& c : cases) {
        const std::string deck = OneRegion([&] {
            c.region(builder);
            // Type 1 goes onto the region the case has just added, so it has to follow c.region.
            builder.Set("Type", 1);
        });
        EXPECT_EQ(deck, "*SURFACE, TYPE=ELEMENT, NAME=R\n" + N(4) + ", S1\n") << c.what;
    }
    // The reverse case: the reference node is there, but Type 2 does not ask for a rigid body. The
    // node alone must not bring one about.
    const std::string notRigid = OneRegion([&] {
        builder.Region("R", "x", 1).OnElementFaces({{4, 0}}).OnReferenceNodes({20}).Set("Type", 2);
    });
    EXPECT_EQ(notRigid.find("*RIGID BODY"), std::string::npos) << notRigid;
}

// Regions R1 to R5; objects of the steps and of the solution use some of them.
class UsedRegionsTest : public RegionSurfacesTest {
  protected:
    // Region Rn holds just node n, so each surface in the deck shows which region it came from.
    // References overlap on purpose: R2 is named by the contact and the bolt load, R1 by the
    // contact and the tie, and R5 by the automatic contact alone. The reference names differ by
    // object type as well: the contact uses "Source Region", this tie "SourceRegion" and the
    // coupling "Surface".
    void Model() {
        Mesh();
        for (int r = 1; r <= 5; ++r) {
            builder.Region("R" + std::to_string(r), "x", r).OnNodes({r}).Set("SurfaceDefType", 1);
        }
        builder.Step("Step 1", kGeneral)
            .Load("c1", "Manual Surface to Surface Contact", "*CONTACT PAIR", "x")
            .SetRef("Source Region", EntityKind::Region, "R2")
            .SetRef("Target Region", EntityKind::Region, "R1")
            .Load("auto", "Auto Surface to Surface Contact", "*CONTACT PAIR", "x")
            .SetRef("Source Region", EntityKind::Region, "R5")
            .SetRef("Target Region", EntityKind::Region, "R5")
            .Step("Step 2", kGeneral)
            .Load("bolt", "Abaqus3DBoltPreLoadForce", "*CLOAD", "x")
            .SetRef("Source Region", EntityKind::Region, "R2")
            .SimulationObject("tie", "Abaqus Surface Tie", "*TIE", "x")
            .SetRef("SourceRegion", EntityKind::Region, "R3")
            .SetRef("TargetRegion", EntityKind::Region, "R1")
            .SimulationObject("cpl", "AbaqusCoupling", "*COUPLING", "x")
            .SetRef("Surface", EntityKind::Region, "R4");
        LoadModel();
    }
    // The text expected for region Rn of Model: the keyword line and its single node.
    static std::string NodeSurface(int r) {
        return "*SURFACE, TYPE=NODE, NAME=R" + std::to_string(r) + "\n" + N(r) + "\n";
    }
};

TEST_F(UsedRegionsTest, OnlyUsedRegionsOnceInOrderOfUse) {
    // The contact of step 1 gives R2 and then R1, its source before its target. The bolt load
    // repeats R2, the tie adds R3 and repeats R1, and the coupling adds R4. Steps therefore come
    // before the solution's own objects, and R5 is missing because automatic contact does not
    // count as a use.
    Model();
    EXPECT_EQ(Surfaces(false), NodeSurface(2) + NodeSurface(1) + NodeSurface(3) + NodeSurface(4));
}

TEST_F(UsedRegionsTest, AllRegionsInManagerOrder) {
    // When every region is asked for, use plays no part: R5 appears, and the order is that of the
    // regions, not 2, 1, 3, 4.
    Model();
    EXPECT_EQ(Surfaces(true),
              NodeSurface(1) + NodeSurface(2) + NodeSurface(3) + NodeSurface(4) + NodeSurface(5));
}

TEST_F(UsedRegionsTest, AutomaticContactAloneUsesNothing) {
    Mesh();
    builder.Region("R1", "x", 1).OnNodes({1}).Set("SurfaceDefType", 1);
    builder.Step("Step 1", kGeneral)
        .Load("auto", "Auto Surface to Surface Contact", "*CONTACT PAIR", "x")
        .SetRef("Source Region", EntityKind::Region, "R1");
    LoadModel();
    // Without a used region the writer leaves no trace, not even a heading.
    EXPECT_EQ(Surfaces(false), "");
}

// A region name cannot add a parameter or a line; the tie's reference names the same text.
TEST_F(UsedRegionsTest, RegionNameIsDeckSafeInDefinitionAndReference) {
    Mesh();
    // Comma, equals sign, carriage return and line feed each become one underscore, so "\r\n"
    // gives two. The blank and the asterisk stay, which is harmless once the text can no longer
    // start a line.
    builder.Region("A,B\r\n*INCLUDE, INPUT=x", "x", 1).OnNodes({1}).Set("SurfaceDefType", 1);
    // Source and target are the same region, so the surface must still be defined once.
    builder.SimulationObject("tie", "Manual Abaqus Surface Tie", "*TIE", "x")
        .SetRef("Source Region", EntityKind::Region, "A,B\r\n*INCLUDE, INPUT=x")
        .SetRef("Target Region", EntityKind::Region, "A,B\r\n*INCLUDE, INPUT=x");
    LoadModel();
    EXPECT_EQ(Surfaces(false), "*SURFACE, TYPE=NODE, NAME=A_B__*INCLUDE_ INPUT_x\n" + N(1) + "\n");
    std::string name;
    // This deck has no file path; it is here because the name lookup needs a deck. Index 0 is the
    // tie, the first object in the solution's manager. If the lookup cleaned names differently
    // from the surface writer, the tie would refer to a surface that the deck does not define.
    PelmorOrvia::wabDeck deck(model.get(), nullptr, 0, 0, nullptr);
    EXPECT_EQ(PelmorOrvia::getLbcRegionName(
                  model.get(), deck, LbcCursor(&model->GetActiveSolution()->GetLbcManager(), 0),
                  "Target Region", name),
              0);
    EXPECT_EQ(name, "A_B__*INCLUDE_ INPUT_x");
}

TEST_F(UsedRegionsTest, RegionUidWithoutRegionThrows) {
    Mesh();
    // The properties are of the region kind but no region is attached, so the object exists and
    // its uid leads nowhere.
    builder.SimulationObject("tie", "Manual Abaqus Surface Tie", "*TIE", "x")
        .Property("Source Region", {Memhost::ValueKind::Region})
        .Property("Target Region", {Memhost::ValueKind::Region});
    LoadModel();
    const LbcCursor tie(&model->GetActiveSolution()->GetLbcManager(), 0);
    std::string name;
    PelmorOrvia::wabDeck deck(model.get(), nullptr, 0, 0, nullptr);
    EXPECT_EQ(ThrownText<PelmorOrvia::Exception>([&] {
                  PelmorOrvia::getLbcRegionName(model.get(), deck, tie, "Source Region", name);
              }),
              "RegionManager::Find: Specified uid not found.");
    // The surface writer lets the same exception through; it does not skip the object and go on.
    EXPECT_EQ(ThrownText<PelmorOrvia::Exception>([&] { Surfaces(false); }),
              "RegionManager::Find: Specified uid not found.");
}

// The rule behind the order of use above: adding 7, 9, 7, 9 leaves 7, 9. A repeat is no error and
// also answers 0.
TEST(AddUniqueUidTest, FirstUseFixesThePosition) {
    using PelmorOrvia::Uid;
    std::vector<Uid> uids;
    const Uid a = Uid::FromHost(7);
    const Uid b = Uid::FromHost(9);
    for (const Uid& uid : {a, b, a, b}) {
        EXPECT_EQ(PelmorOrvia::addUniqueUid(uid, uids), 0);
    }
    EXPECT_EQ(uids, (std::vector<Uid>{a, b}));
}

}  // namespace
