/*
 * Drives the node part of the reader through the calls a deck makes: parameters and data go into
 * work records (system, node block, node set, transform), and the closing call of a block stores
 * them and readies the work record for the next one. The fixture's block helpers keep that order,
 * and the tests then read the stored records by position, id or name. Node coordinates are stored
 * as global values, so a system must be closed before the nodes that use it are added. Transforms
 * reach the nodes in a separate pass, after the blocks and sets are stored.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "GeometryValues.h"
#include "ListingLines.h"
#include "reader/listing/ImportListing.h"
#include "reader/model/abrNodePart.h"
#include "reader/records/abrParameterId.h"

using namespace PelmorOrvia;

namespace {

// One data line of a node block, with the coordinates as typed, that is, in the current system if
// one is defined.
struct NodeLine {
    int id;
    double x, y, z;
};

// The ids come back in ascending order, not in the order they were added: 8 and 7, then 3, are
// expected as 3, 7, 8.
std::vector<int> IdsOf(const abrSet& set) {
    std::vector<int> out;
    set.GetIds(out);
    return out;
}

std::vector<int> IdsOf(const abrNodeBlock& block) {
    std::vector<int> out;
    for (int i = 0; i < block.NodeCount(); ++i) {
        out.push_back(block.NodeAt(i).Id());
    }
    return out;
}

// The node part with the steps the keyword actions take for *SYSTEM, *NODE, *NSET and
// *TRANSFORM blocks.
class NodePartTest : public testing::Test {
  protected:
    // Values are taken in threes as points A, B and, if given, C. Six values make two points and
    // nine make three; a rest of one or two values is not passed on.
    void SystemBlock(const std::vector<double>& values) {
        for (std::size_t i = 0; i + 3 <= values.size(); i += 3) {
            part.AddSystemPoint(&values[i]);
        }
        part.CloseSystem();
        part.CheckSystem();
    }

    // A *NODE block: points placed in the current system while it is defined; at the end the
    // system, still holding its points, is stored and numbered for the block.
    void NodeBlock(const std::vector<NodeLine>& lines, const char* nset = nullptr,
                   const char* system = nullptr) {
        if (nset != nullptr) {
            part.AddNodeBlockParameter(PARAM_NSET, abrParameterValue::OfText(nset));
        }
        if (system != nullptr) {
            part.AddNodeBlockParameter(PARAM_SYSTEM, abrParameterValue::OfText(system));
        }
        for (const NodeLine& line : lines) {
            abr3DVector point(line.x, line.y, line.z);
            // The conversion happens here, before the node is stored. The stored node keeps the
            // global point, and the block keeps the system's number.
            if (part.SystemIsDefined()) {
                point = part.SystemToGlobal(point);
            }
            part.AddNode(abrNode(line.id, point));
        }
        // This holds for a system that has not been stored yet. Storing it takes its points away
        // but leaves it defined, so the next block skips this branch, still converts its points
        // and carries the same system number.
        if (part.CurrentSystem().HasTwoPoints()) {
            // The type has to be read before EndNodeBlock, which hands the parameters to the
            // stored block and puts the readings back to their defaults. "cylindrical" reads as C
            // and gives 2, S gives 3, and a block without the parameter gives 1.
            const char type = part.NodeSystemType();
            part.SetSystemCoordinateType(type == 'C' ? 2 : type == 'S' ? 3 : 1);
            part.AddSystem();
            part.CurrentNodeBlock().SetSystemNumber(part.SystemCount());
        }
        part.EndNodeBlock();
    }

    // The flag is set before AddNodeSet so that it is stored with the set. It marks a set defined
    // by its own keyword, and storing must clear it again, or a set that a node block names later
    // would carry it too.
    void NsetBlock(const char* name, const std::vector<int>& ids) {
        part.AddNodeSetParameter(PARAM_NSET, abrParameterValue::OfText(name));
        for (int id : ids) {
            part.AddNodeToNodeSet(id);
        }
        part.SetNodeSetFlag(1);
        part.AddNodeSet();
    }

    // Needs six values in ab: the first three are point a, the last three point b. A null type or
    // nset leaves that parameter out. The number is given before AddTransform so that the stored
    // copy has it.
    void TransformBlock(const char* type, const char* nset, const std::vector<double>& ab) {
        if (type != nullptr) {
            part.AddTransformParameter(PARAM_TYPE, abrParameterValue::OfText(type));
        }
        if (nset != nullptr) {
            part.AddTransformParameter(PARAM_NSET, abrParameterValue::OfText(nset));
        }
        part.SetTransformPoints(&ab[0], &ab[3]);
        part.NumberCurrentTransform();
        part.AddTransform();
    }

    // Declared before the part because members are built in order of declaration and the part is
    // constructed with the listing.
    ImportListing listing;
    abrNodePart part{listing};
};

}  // namespace

TEST_F(NodePartTest, SystemWithTwoPointsPlacesTheNodesOfLaterBlocks) {
    // A = (1, 2, 3) is the origin and B lies 3 further along global x, so the axes match the
    // global ones and conversion only shifts: (1, 0, 0) becomes (2, 2, 3).
    SystemBlock({1, 2, 3, 4, 2, 3});
    EXPECT_EQ(part.SystemIsDefined(), 1);
    NodeBlock({{1, 1, 0, 0}});
    ExpectNear(Values(part.FindNode(1)->Coordinates()), {2, 2, 3});

    ASSERT_EQ(part.SystemCount(), 1);
    const abrSystem& stored = part.SystemAt(0);
    EXPECT_EQ(stored.Values(), (std::vector<double>{1, 2, 3, 4, 2, 3}));
    ExpectNear(Rows(stored.Rotation()), {1, 0, 0, 0, 1, 0, 0, 0, 1});
    EXPECT_EQ(part.NodeBlockAt(0).SystemNumber(), 1);

    // The next block goes on in the same system without storing it again.
    NodeBlock({{2, 0, 0, 1}});
    ExpectNear(Values(part.FindNode(2)->Coordinates()), {1, 2, 4});
    EXPECT_EQ(part.SystemCount(), 1);
    EXPECT_EQ(part.NodeBlockAt(1).SystemNumber(), 1);
    EXPECT_EQ(part.SystemIsDefined(), 1);
}

TEST_F(NodePartTest, SystemAxesAndTypes) {
    SystemBlock({0, 0, 0, 0, 1, 0});
    // With B on global y, local x points along global y and local y along negative global x.
    ExpectNear(Values(part.SystemToGlobal(abr3DVector(1, 0, 0))), {0, 1, 0});
    ExpectNear(Values(part.SystemToGlobal(abr3DVector(0, 1, 0))), {-1, 0, 0});
    NodeBlock({{1, 1, 0, 0}}, nullptr, "cylindrical");
    EXPECT_EQ(part.SystemAt(0).CoordinateType(), abrSystem::kCylindrical);

    // Three points: C given; the origin moves with A.
    SystemBlock({1, 1, 1, 1, 1, 2, 2, 1, 1});
    // The rows are the local axes. A to B gives x = (0, 0, 1), C lies along y = (1, 0, 0), and
    // their cross product gives z = (0, 1, 0). Local (0, 1, 0) is therefore A + (1, 0, 0) = (2, 1,
    // 1).
    ExpectNear(Rows(part.CurrentSystem().Rotation()), {0, 0, 1, 1, 0, 0, 0, 1, 0});
    ExpectNear(Values(part.SystemToGlobal(abr3DVector(0, 1, 0))), {2, 1, 1});
    NodeBlock({{2, 0, 0, 0}});
    EXPECT_EQ(part.SystemCount(), 2);
    EXPECT_EQ(part.SystemAt(1).Values().size(), 9u);
    EXPECT_EQ(part.NodeBlockAt(1).SystemNumber(), 2);

    // One point only: the system is dropped and later nodes are global, in the block number
    // the earlier block left.
    SystemBlock({5, 5, 5});
    EXPECT_EQ(part.SystemIsDefined(), 0);
    NodeBlock({{3, 1, 2, 3}});
    ExpectNear(Values(part.FindNode(3)->Coordinates()), {1, 2, 3});
    EXPECT_EQ(part.NodeBlockAt(2).SystemNumber(), 2);
    EXPECT_EQ(part.SystemCount(), 2);
}

TEST_F(NodePartTest, CoincidentSystemPointsGiveTheIdentity) {
    const std::string written = ListingLines(listing, [&] { SystemBlock({1, 1, 1, 1, 1, 1}); });
    EXPECT_EQ(written, "     Points A and B are coincident.\n");
    ExpectNear(Rows(part.CurrentSystem().Rotation()), {1, 0, 0, 0, 1, 0, 0, 0, 1});
    // Only the rotation falls back to the identity. The origin is still A = (1, 1, 1), so the
    // point is shifted to (2, 1, 1).
    ExpectNear(Values(part.SystemToGlobal(abr3DVector(1, 0, 0))), {2, 1, 1});
}

// A node defined again takes its later definition, as the solver does: within a block (in order
// or not) the last one given stays; a later block's node replaces the coordinates and transform
// of the stored one in its place and leaves the later block, so the host never meets the id
// twice.
TEST_F(NodePartTest, FindNodeSeesStoredBlocksOnlyAndTheLaterDefinitionOfAnId) {
    part.AddNode(abrNode(5, abr3DVector(5, 0, 0)));
    part.AddNode(abrNode(2, abr3DVector(2, 0, 0)));
    part.AddNode(abrNode(5, abr3DVector(-5, 0, 0)));
    part.AddNode(abrNode(1, abr3DVector(1, 0, 0)));
    part.AddNode(abrNode(1, abr3DVector(-1, 0, 0)));  // again at once
    // The nodes are still in the work block, and lookup by id starts to find them once
    // EndNodeBlock has stored it.
    EXPECT_EQ(part.FindNode(5), nullptr);
    part.EndNodeBlock();
    EXPECT_EQ(IdsOf(part.NodeBlockAt(0)), (std::vector<int>{1, 2, 5}));
    ASSERT_NE(part.FindNode(5), nullptr);
    EXPECT_EQ(part.FindNode(5)->X(), -5.0);
    EXPECT_EQ(part.FindNode(1)->X(), -1.0);
    EXPECT_EQ(part.FindNode(5)->TransformNumber(), 0);

    NodeBlock({{5, 50, 0, 0}, {6, 6, 0, 0}});
    EXPECT_EQ(part.FindNode(5)->X(), 50.0);
    EXPECT_EQ(IdsOf(part.NodeBlockAt(0)), (std::vector<int>{1, 2, 5}));
    EXPECT_EQ(IdsOf(part.NodeBlockAt(1)), (std::vector<int>{6}));
    EXPECT_EQ(part.FindNode(6)->X(), 6.0);
    EXPECT_EQ(part.FindNode(7), nullptr);

    // A found node is the stored one.
    part.FindNode(6)->SetUsage(2);
    EXPECT_EQ(part.NodeBlockAt(1).NodeAt(0).Usage(), 2);
}

// A block read out of order is put in order by id with every value kept with its own node; of
// a repeated id the node given last stays. Changes through a found node land on that node.
TEST_F(NodePartTest, AnUnorderedBlockKeepsEachNodesValues) {
    part.AddNode(abrNode(30, abr3DVector(-3, -30, -300)));
    part.AddNode(abrNode(10, abr3DVector(-1, -10, -100)));
    part.AddNode(abrNode(30, abr3DVector(3, 30, 300)));
    part.AddNode(abrNode(20, abr3DVector(2, 20, 200)));
    part.AddNode(abrNode(10, abr3DVector(1, 10, 100)));
    part.EndNodeBlock();
    const abrNodeBlock& block = part.NodeBlockAt(0);
    ASSERT_EQ(IdsOf(block), (std::vector<int>{10, 20, 30}));
    // The last definitions hold k, 10k and 100k for position k - 1, for example 2, 20, 200 for id
    // 20. The replaced ones of 10 and 30 are negative, so a value left with the wrong node or
    // taken from the wrong definition shows up.
    for (int i = 0; i < block.NodeCount(); ++i) {
        const double k = i + 1;
        ExpectNear(Values(block.NodeAt(i).Coordinates()), {k, 10 * k, 100 * k});
        EXPECT_EQ(block.NodeAt(i).TransformNumber(), 0);
        EXPECT_EQ(block.NodeAt(i).Usage(), 0);
    }

    part.FindNode(20)->SetCoordinates(abr3DVector(7, 8, 9));
    part.FindNode(20)->SetTransformNumber(4);
    part.FindNode(30)->SetUsage(1);
    ExpectNear(Values(block.NodeAt(1).Coordinates()), {7, 8, 9});
    EXPECT_EQ(block.NodeAt(1).TransformNumber(), 4);
    EXPECT_EQ(block.NodeAt(2).Usage(), 1);
    ExpectNear(Values(part.FindNode(10)->Coordinates()), {1, 10, 100});
    EXPECT_EQ(part.FindNode(10)->TransformNumber(), 0);
    EXPECT_EQ(part.FindNode(10)->Usage(), 0);
}

// Ids of every sign, hashing alike, over thousands of blocks: each found where it was stored.
TEST_F(NodePartTest, FindNodeOverManyBlocks) {
    // The ids must all differ, since a repeated one would take the later x and fail the check
    // below. The shifted ids share sixteen zero low bits, and the largest, 6000 << 16 = 393216000,
    // still fits an int.
    std::vector<int> ids = {0, -1, INT_MIN, INT_MAX};
    for (int i = 1; i <= 6000; ++i) {
        ids.push_back(i << 16);
        ids.push_back(-i * 7);
    }
    // The 12004 ids go three to a block, which makes 4002 blocks with a single id in the last.
    // Each node's x is its position in the list, so a lookup that lands on another node is
    // noticed.
    for (std::size_t i = 0; i < ids.size(); i += 3) {
        for (std::size_t j = i; j < i + 3 && j < ids.size(); ++j) {
            part.AddNode(abrNode(ids[j], abr3DVector(static_cast<double>(j), 0, 0)));
        }
        part.EndNodeBlock();
    }
    for (std::size_t j = 0; j < ids.size(); ++j) {
        const abrNodeView node = part.FindNode(ids[j]);
        ASSERT_NE(node, nullptr) << ids[j];
        EXPECT_EQ(node->X(), static_cast<double>(j));
    }
    EXPECT_EQ(part.FindNode(3), nullptr);
}

TEST_F(NodePartTest, BlockSetsAndNamedLookups) {
    NodeBlock({{1, 0, 0, 0}, {2, 0, 0, 0}}, "top");
    NodeBlock({{3, 0, 0, 0}}, "top");
    NodeBlock({}, "empty");
    // A name given again adds to its set: one set per name, holding every block's nodes.
    ASSERT_EQ(part.NodeSetCount(), 2);
    EXPECT_EQ(part.NodeSets()[0].GetName(), "TOP");
    EXPECT_EQ(IdsOf(*part.NodeSetByName("TOP")), (std::vector<int>{1, 2, 3}));
    // Names from parameters are stored in upper case, but the lookup compares the name as given.
    // Callers have to pass upper case themselves.
    EXPECT_EQ(part.NodeSetByName("top"), nullptr);
    // A named block without nodes still creates its set, so this lookup gives an empty set and not
    // null.
    EXPECT_EQ(part.NodeSetByName("EMPTY")->Count(), 0);
    EXPECT_EQ(part.NodeSetOrEmpty("NONE").Count(), 0);
    EXPECT_EQ(part.NodeSetOrEmpty("NONE").GetName(), "");

    // Ids a generation keyword put into the work set go with the block's set, or are dropped
    // when the block names none.
    part.AddNodeToNodeSet(40);
    NodeBlock({{41, 0, 0, 0}}, "gen");
    EXPECT_EQ(IdsOf(*part.NodeSetByName("GEN")), (std::vector<int>{40, 41}));
    part.AddNodeToNodeSet(50);
    NodeBlock({{51, 0, 0, 0}});
    EXPECT_EQ(part.NodeSetCount(), 3);
    EXPECT_EQ(part.CurrentNodeSet().Count(), 0);
}

TEST_F(NodePartTest, NsetBlocks) {
    NsetBlock("t", {8, 7});
    part.AddNodeToNodeSet(3);
    // A reference copies the ids of a stored set into the work set. An unknown name adds no ids,
    // but it is recorded among the referenced names like a known one.
    part.AddNodeSetReferences("T");
    part.AddNodeSetReferences("UNKNOWN");
    EXPECT_EQ(IdsOf(part.CurrentNodeSet()), (std::vector<int>{3, 7, 8}));
    EXPECT_EQ(part.CurrentNodeSet().ReferencedNames(), (std::vector<std::string>{"T", "UNKNOWN"}));
    // No ids are passed here: the set receives the 3, 7 and 8 already waiting in the work set.
    NsetBlock("s", {});
    const abrNodeSet& s = *part.NodeSetByName("S");
    EXPECT_EQ(IdsOf(s), (std::vector<int>{3, 7, 8}));
    EXPECT_EQ(s.DefinedByKeyword(), 1);

    // A set that only NSET= on *NODE names keeps flag 0, even after an *NSET block.
    NodeBlock({{1, 0, 0, 0}}, "n");
    EXPECT_EQ(part.NodeSetByName("N")->DefinedByKeyword(), 0);

    part.AddNodeSetParameter(PARAM_GENERATE, abrParameterValue::OfInt(1));
    part.AddNodeSetParameter(PARAM_ELSET, abrParameterValue::OfText("e"));
    EXPECT_EQ(part.NodeSetGenerate(), 1);
    EXPECT_EQ(part.NodeSetHasElset(), 1);
    abrParameterValue value;
    EXPECT_EQ(part.GetNodeSetParameter(PARAM_ELSET, value), 1);
    EXPECT_STREQ(value.text, "E");
}

TEST_F(NodePartTest, NodeRanges) {
    struct Case {
        int first, last, step;
        std::vector<int> expected;
    };
    // A range runs from first up to last in steps, and a step of zero or less, or a first above
    // last, gives nothing. The next id must not be computed past INT_MAX: after 2147483645 a step
    // of 5 would reach 2147483650, and after 1073741825 the large step would reach 2147483649,
    // both above 2147483647.
    const Case cases[] = {
        {10, 1, 2, {}},
        {1, 10, 4, {1, 5, 9}},
        {1, 10, 0, {}},
        {1, 10, -1, {}},
        {4, 4, 3, {4}},
        {2147483640, INT_MAX, 5, {2147483640, 2147483645}},
        {1, INT_MAX, 1073741824, {1, 1073741825}},
        {INT_MIN, INT_MIN + 2, 2, {INT_MIN, INT_MIN + 2}},
    };
    for (const Case& c : cases) {
        // The range is added to what the work set already holds, so the ids of the previous case
        // have to go first.
        part.CurrentNodeSet().Clear();
        part.AddNodeRangeToNodeSet(c.first, c.last, c.step);
        EXPECT_EQ(IdsOf(part.CurrentNodeSet()), c.expected)
            << c.first << ", " << c.last << ", " << c.step;
    }
}

TEST_F(NodePartTest, TransformMatrices) {
    struct Case {
        const char* label;
        const char* type;
        std::vector<double> ab;
        // 0 for R, for a missing type and for an unknown letter, 1 for C and 2 for S. Only the
        // first letter counts, so "spherical" is S.
        int kind;
        // The rows are the transform's axes. For R, the first is the direction of a, the second is
        // b without its part along a, and the third is their cross product: a = (2, 0, 0) and b =
        // (1, 1, 0) give the identity. For C and S, the direction from a to b is the third row, a
        // perpendicular to it the first, and third cross first the second: along z that is (0, -1,
        // 0), then (1, 0, 0).
        std::vector<double> rows;
        std::string listing;
    };
    const char* const kNullWarning =
        "***WARNING: Point A or B can not be null in TRANSFORM, TYPE=R\n";
    const double r2 = 1.0 / std::sqrt(2.0);
    const Case cases[] = {
        {"R, a null point", "R", {0, 0, 0, 0, 1, 0}, 0, std::vector<double>(9, 0.0), kNullWarning},
        // Points of any length give their direction; those whose squares the solver cannot
        // add (underflow, overflow) are named.
        {"R, tiny points",
         "R",
         {1e-8, 1e-8, 0, -1e-8, 1e-8, 0},
         0,
         {r2, r2, 0, -r2, r2, 0, 0, 0, 1},
         ""},
        {"R, points the solver reads as null",
         "R",
         {1e-170, 1e-170, 0, -1e-170, 1e-170, 0},
         0,
         {r2, r2, 0, -r2, r2, 0, 0, 0, 1},
         kNullWarning},
        {"R, points the solver overflows on",
         "R",
         {1e160, 1e160, 0, -1e160, 1e160, 0},
         0,
         {r2, r2, 0, -r2, r2, 0, 0, 0, 1},
         kNullWarning},
        {"R", "RECTANGULAR", {2, 0, 0, 1, 1, 0}, 0, {1, 0, 0, 0, 1, 0, 0, 0, 1}, ""},
        {"no TYPE", nullptr, {0, 2, 0, -1, 0, 0}, 0, {0, 1, 0, -1, 0, 0, 0, 0, 1}, ""},
        {"C along z", "C", {0, 0, 0, 0, 0, 5}, 1, {0, -1, 0, 1, 0, 0, 0, 0, 1}, ""},
        {"S along z", "spherical", {0, 0, 1, 0, 0, 5}, 2, {0, -1, 0, 1, 0, 0, 0, 0, 1}, ""},
        {"C along x", "C", {1, 0, 0, 3, 0, 0}, 1, {0, 0, -1, 0, 1, 0, 1, 0, 0}, ""},
        {"C, a on b", "C", {1, 1, 1, 1, 1, 1}, 1, std::vector<double>(9, 0.0), ""},
        {"another letter", "X", {2, 0, 0, 1, 1, 0}, 0, {1, 0, 0, 0, 1, 0, 0, 0, 1}, ""},
    };
    for (const Case& c : cases) {
        TransformBlock(c.type, nullptr, c.ab);
        // Transforms pile up over the cases, so the one just added is the last.
        const abrTransform& t = part.TransformAt(part.TransformCount() - 1);
        EXPECT_EQ(abrNodePart::TransformType(t), c.kind) << c.label;
        ExpectNear(Values(abrNodePart::TransformOrigin(t)), {c.ab[0], c.ab[1], c.ab[2]}, c.label);
        abr3DMatrix matrix;
        // The matrix is computed inside the capture because the warning is written during that
        // call, not when the transform is stored.
        EXPECT_EQ(ListingLines(listing, [&] { matrix = part.TransformMatrix(t); }), c.listing)
            << c.label;
        ExpectNear(Rows(matrix), c.rows, c.label);
    }
}

TEST(abrNodePart, PerpendicularToDividesByTheSumOfSquares) {
    struct Case {
        std::vector<double> v;
        std::vector<double> expected;
    };
    // The result is perpendicular but not of unit length, because the perpendicular is divided by
    // its squared length and not by its length. (0, 0, 2) gives (0, -2, 0) / 4 = (0, -0.5, 0), and
    // (1, 2, 0) gives (-2, 1, 0) / 5. A null vector gives a null vector instead of a division by
    // zero.
    const Case cases[] = {
        {{0, 0, 1}, {0, -1, 0}},     {{0, 0, 2}, {0, -0.5, 0}}, {{1, 2, 0}, {-0.4, 0.2, 0}},
        {{1, 1, 1}, {0.5, 0, -0.5}}, {{0, 0, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        const abr3DVector v(c.v[0], c.v[1], c.v[2]);
        ExpectNear(Values(abrNodePart::PerpendicularTo(v)), c.expected);
    }
}

TEST_F(NodePartTest, TransformNumbersAndTheNodePass) {
    NodeBlock({{1, 0, 0, 0}, {2, 0, 0, 0}, {3, 0, 0, 0}, {4, 0, 0, 0}});
    NsetBlock("first", {1});
    // No node 99 is stored, so the pass has to get past an id it cannot find.
    NsetBlock("second", {2, 3, 99});
    NsetBlock("again", {3});
    NsetBlock("second", {4});
    TransformBlock("C", "first", {0, 0, 0, 0, 0, 1});
    TransformBlock("R", "second", {1, 0, 0, 0, 1, 0});
    TransformBlock("R", "again", {1, 0, 0, 0, 1, 0});
    TransformBlock("R", "second", {1, 0, 0, 0, 1, 0});
    ASSERT_EQ(part.TransformCount(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(part.TransformAt(i).Number(), i + 1);
    }
    // Two transforms name this set, at positions 1 and 3, and the first stored one is returned.
    // That is why nodes 2 and 4 get number 2 below and not 4.
    EXPECT_EQ(part.TransformForNodeSet("SECOND"), &part.TransformAt(1));
    EXPECT_EQ(part.HasTransformForNodeSet("second"), 0);

    part.UpdateNodeTransforms();
    EXPECT_EQ(part.FindNode(1)->TransformNumber(), 1);
    EXPECT_EQ(part.FindNode(2)->TransformNumber(), 2);
    EXPECT_EQ(part.FindNode(3)->TransformNumber(), 3);  // the set stored last
    EXPECT_EQ(part.FindNode(4)->TransformNumber(), 2);  // a second set of the name counts too

    // Storing keeps the work transform's points and number, not its parameters; the next
    // number follows the largest stored one.
    EXPECT_EQ(part.CurrentTransform().Parameters().Count(), 0);
    EXPECT_EQ(part.CurrentTransform().Number(), 4);
    part.TransformAt(0).SetNumber(40);
    // The largest stored number is now 40, so the next is 41, although four transforms are stored.
    EXPECT_EQ(part.NumberCurrentTransform().Number(), 41);
}

TEST_F(NodePartTest, PositionsOutOfRangeGiveEmptyRecords) {
    NodeBlock({{1, 0, 0, 0}});
    SystemBlock({0, 0, 0, 1, 0, 0});
    NodeBlock({{2, 0, 0, 0}});
    TransformBlock("C", "S", {0, 0, 0, 0, 0, 1});
    for (int i : {-1, 2}) {
        EXPECT_EQ(part.NodeBlockAt(i).NodeCount(), 0) << i;
        EXPECT_EQ(part.NodeBlockAt(i).SystemNumber(), 0) << i;
        EXPECT_EQ(part.SystemAt(i).Values().size(), 0u) << i;
    }
    for (int i : {-1, 1}) {
        abrTransform& t = part.TransformAt(i);
        EXPECT_EQ(t.Number(), 0) << i;
        EXPECT_EQ(t.Parameters().Count(), 0) << i;
        // The record given for a bad position can be written to, but the next such call must give
        // an empty one again, and the stored transform must keep its number 1.
        t.SetNumber(9);
        EXPECT_EQ(part.TransformAt(i).Number(), 0) << i;
        EXPECT_EQ(std::as_const(part).TransformAt(i).Number(), 0) << i;
    }
    EXPECT_EQ(part.TransformAt(0).Number(), 1);
}

TEST_F(NodePartTest, ClearNodePartKeepsTheSystems) {
    SystemBlock({0, 0, 0, 1, 0, 0});
    NodeBlock({{1, 0, 0, 0}}, "a");
    TransformBlock("R", "A", {1, 0, 0, 0, 1, 0});
    part.AddNodeBlockParameter(PARAM_NSET, abrParameterValue::OfText("b"));
    part.AddNode(abrNode(2, abr3DVector()));
    part.AddNodeToNodeSet(2);

    // Clears the stored blocks, sets and transforms as well as the work block, its parameters and
    // the work set. The systems and the work transform's number are left as they were.
    part.ClearNodePart();
    EXPECT_EQ(part.NodeBlockCount(), 0);
    EXPECT_EQ(part.NodeSetCount(), 0);
    EXPECT_EQ(part.TransformCount(), 0);
    EXPECT_EQ(part.FindNode(1), nullptr);
    EXPECT_EQ(part.NodeSetByName("A"), nullptr);
    EXPECT_EQ(part.CurrentNodeBlock().NodeCount(), 0);
    EXPECT_EQ(part.NodeBlockHasNset(), 0);
    EXPECT_EQ(part.CurrentNodeSet().Count(), 0);
    EXPECT_EQ(part.SystemCount(), 1);
    EXPECT_EQ(part.SystemIsDefined(), 1);
    EXPECT_EQ(part.CurrentTransform().Number(), 1);

    NodeBlock({{1, 7, 0, 0}}, "a");
    // Id 1 counts as new again, so the lookup by id was emptied along with the blocks. The kept
    // system starts at zero with its axis along x, so 7 stays 7.
    EXPECT_EQ(part.FindNode(1)->X(), 7.0);
    EXPECT_EQ(IdsOf(*part.NodeSetByName("A")), (std::vector<int>{1}));
}

TEST_F(NodePartTest, NodeBlockParameterReadings) {
    EXPECT_EQ(part.NgenLineType(), 'L');
    EXPECT_EQ(part.NodeSystemType(), 'R');
    EXPECT_EQ(part.NcopyReflectType(), 'P');
    EXPECT_EQ(part.NmapType(), 'R');
    // Each reading is the first letter of its parameter in upper case; the letters checked above
    // are the defaults when the parameter is absent.
    part.AddNodeBlockParameter(PARAM_LINE, abrParameterValue::OfText("circular"));
    part.AddNodeBlockParameter(PARAM_SYSTEM, abrParameterValue::OfText("s"));
    part.AddNodeBlockParameter(PARAM_REFLECT, abrParameterValue::OfText("mirror"));
    part.AddNodeBlockParameter(PARAM_TYPE, abrParameterValue::OfText("toroidal"));
    EXPECT_EQ(part.NgenLineType(), 'C');
    EXPECT_EQ(part.NodeSystemType(), 'S');
    EXPECT_EQ(part.NcopyReflectType(), 'M');
    EXPECT_EQ(part.NmapType(), 'T');

    // POLE, REFLECT and SHIFT count only alone.
    EXPECT_EQ(part.NcopyHasReflect(), 1);
    EXPECT_EQ(part.NcopyHasPole(), 0);
    part.AddNodeBlockParameter(PARAM_SHIFT, abrParameterValue::OfInt(1));
    EXPECT_EQ(part.NcopyHasReflect(), 0);
    EXPECT_EQ(part.NcopyHasShift(), 0);

    EXPECT_EQ(part.NfillHasBias(), 0);
    part.AddNodeBlockParameter(PARAM_BIAS, abrParameterValue::OfDouble(2.0));
    part.AddNodeBlockParameter(PARAM_TWOSTEP, abrParameterValue::OfInt(1));
    part.AddNodeBlockParameter(PARAM_SINGULAR, abrParameterValue::OfInt(2));
    EXPECT_EQ(part.NfillHasBias() + part.NfillHasTwoStep() + part.NfillHasSingular(), 3);
    abrParameterValue value;
    EXPECT_EQ(part.GetNodeBlockParameter(PARAM_BIAS, value), 1);
    EXPECT_EQ(value.doubleValue, 2.0);

    part.SetNodeBlockKind(abrNodeBlockData::kNcopy);
    part.AddNodeBlockValue(3.5, 1);
    // The second argument says whether the field was given, which tells a blank field from a typed
    // zero.
    part.AddNodeBlockValue(0.0, 0);
    EXPECT_EQ(part.CurrentNodeBlockData().GetKind(), 2001);
    EXPECT_EQ(part.CurrentNodeBlockData().RealAt(0), 3.5);
    EXPECT_EQ(part.CurrentNodeBlockData().IsGiven(1), 0);

    // Ending the block moves its data and its eight parameters into the stored block and leaves
    // the work block with no kind and default readings.
    part.EndNodeBlock();
    EXPECT_EQ(part.NodeBlockAt(0).Data().GetKind(), 2001);
    EXPECT_EQ(part.NodeBlockAt(0).Parameters().Count(), 8);
    EXPECT_EQ(part.CurrentNodeBlockData().GetKind(), abrData::kNoKind);
    EXPECT_EQ(part.NgenLineType(), 'L');
}
