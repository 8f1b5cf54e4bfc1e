/*
 * Checks the element list as a reader fills it: blocks of elements, element sets, MPCs and
 * kinematic couplings, followed by lookup, numbering, removal and reset. The tests fill `elements`
 * through short helpers or directly through its work objects, then read the stored records back.
 * Work objects follow a fixed order: a type, ids or nodes are gathered first, and a closing call
 * such as EndElementBlock or AddMpc stores them. Where a call may write messages, it runs inside
 * ListingLines and the text that returns is compared.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "ListingLines.h"
#include "ParsedElements.h"
#include "pelmor_api/errors/Invariant.h"

using namespace PelmorOrvia;

namespace {

// GoogleTest builds a new fixture for each TEST_F, so a test can count on its first block being at
// position 0. The protected base still reaches the test bodies, because TEST_F compiles them as
// classes derived from this one.
class ElementListTest : public testing::Test, protected ParsedElements {};

// Copies the ids through the view's iterators, so one comparison covers both the order and the
// number of nodes.
std::vector<int> NodesOf(const abrElementView& element) {
    return std::vector<int>(element.begin(), element.end());
}

}  // namespace

// ---- Adding elements -----------------------------------------------------------------------

TEST_F(ElementListTest, ShellAndBeamBlocksMarkTheirNodesAndBeamsWin) {
    // The nodes have to be there before the blocks, because marking happens while an element is
    // added.
    Nodes({1, 2, 3, 4, 5});
    Block("S4R", "SKIN", {{1, {1, 2, 3, 4}}});
    Block("B31", nullptr, {{2, {4, 5}}});
    std::vector<int> usage;
    for (int id = 1; id <= 5; ++id) {
        usage.push_back(nodes.FindNode(id)->Usage());
    }
    // Node 4 belongs to both elements: the shell marks it 1, then the beam raises it to 2. Nodes 1
    // to 3 stay at the shell's 1, and node 5 has its 2 from the beam alone.
    EXPECT_EQ(usage, (std::vector<int>{1, 1, 1, 2, 2}));

    // A shell after the beam lowers nothing.
    Block("S3", nullptr, {{3, {4, 5, 1}}});
    EXPECT_EQ(nodes.FindNode(5)->Usage(), 2);
}

// Shell and beam elements look their nodes up: the first node the list lacks is the answer (the
// reader names it at the element's line), and the element is added all the same.
TEST_F(ElementListTest, OnlyShellAndBeamBlocksLookTheirNodesUp) {
    Nodes({1, 2});
    const struct {
        const char* type;
        // Nodes 7 and 8 of the element are both absent, and the answer is 7 because it comes first
        // in the element. The types that skip the lookup answer 0.
        int missing;
    } cases[] = {
        {"S3", 7}, {"B31", 7}, {"C3D8", 0}, {"SPRINGA", 0}, {"CAX4", 0},
    };
    int id = 1;
    for (const auto& c : cases) {
        // Built step by step because the answer of AddElement is under test. The type goes in
        // first, since it decides whether nodes are looked up, and EndElementBlock closes the
        // block so the next case starts its own.
        elements.AddBlockParameter(PARAM_TYPE, abrParameterValue::OfText(c.type));
        // Starts at -1 so that a call that never ran cannot pass for the answer 0.
        int missing = -1;
        const std::string written = ListingLines(listing, [&] {
            missing = elements.AddElement(abrElement(id, {1, 7, 8, 2}));
        });
        elements.EndElementBlock();
        EXPECT_EQ(missing, c.missing) << c.type;
        EXPECT_EQ(written, "") << c.type;
        EXPECT_EQ(NodesOf(elements.FindElement(id)), (std::vector<int>{1, 7, 8, 2})) << c.type;
        ++id;
    }
    // The B31 element marked node 1 although its next node, 7, was missing, and the types after it
    // left the mark at 2.
    EXPECT_EQ(nodes.FindNode(1)->Usage(), 2);
}

TEST_F(ElementListTest, ElementIdsAndSetMembersOfZeroOrLessAreDropped) {
    // The id test covers the block and its set alike: 0 and -4 reach neither of them.
    Block("C3D4", "E", {{0, {1}}, {-4, {1}}, {3, {1}}});
    EXPECT_EQ(elements.BlockAt(0).ElementIds(), (std::vector<int>{3}));
    EXPECT_EQ(SetIds("E"), (std::vector<int>{3}));

    Elset("F", {0, -2, 5});
    EXPECT_EQ(SetIds("F"), (std::vector<int>{5}));
}

TEST_F(ElementListTest, EachElementKeepsItsOwnNodesInTheBlockPool) {
    // Element 2 has no nodes on purpose: its share of the pool has length zero and must not shift
    // the nodes of elements 3 and 4.
    Block("C3D4", nullptr, {{1, {1, 2, 3, 4}}, {2, {}}, {3, {5, 6}}, {4, {7}}});
    const abrElementBlock& block = elements.BlockAt(0);
    EXPECT_EQ(NodesOf(block.ElementAt(0)), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(block.ElementAt(1).NodeCount(), 0);
    // A view is true when an element stands behind it, even one without nodes.
    EXPECT_TRUE(block.ElementAt(1));
    EXPECT_EQ(NodesOf(block.ElementAt(2)), (std::vector<int>{5, 6}));
    EXPECT_EQ(block.ElementAt(3).ToElement().Nodes(), (std::vector<int>{7}));

    int index = -1;
    // FindBlockOfElement writes the block's position to `index` and answers a pointer to the
    // stored block, so the removal acts on the list itself. The later elements move up: position 2
    // now holds element 4, still with its own node 7.
    elements.FindBlockOfElement(3, index)->RemoveElement(3);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(block.ElementIds(), (std::vector<int>{1, 2, 4}));
    EXPECT_EQ(NodesOf(block.ElementAt(2)), (std::vector<int>{7}));
    EXPECT_FALSE(elements.FindElement(3));
    EXPECT_EQ(NodesOf(elements.FindElement(4)), (std::vector<int>{7}));
}

// Positions out of range answer empty records, never a read outside the arrays.
TEST_F(ElementListTest, PositionsOutOfRangeAnswerEmptyRecords) {
    Block("C3D4", "E", {{1, {1, 2, 3, 4}}});
    // With one element stored, 0 is the one valid position. -1 and 1 are the nearest misses, and
    // the two extremes catch index arithmetic that overflows.
    for (int i : {-1, 1, INT_MIN, INT_MAX}) {
        EXPECT_EQ(elements.BlockAt(i).ElementCount(), 0) << i;
        EXPECT_EQ(elements.BlockAt(i).Parameters().Count(), 0) << i;
        EXPECT_FALSE(elements.BlockAt(0).ElementAt(i)) << i;
        // -1 cannot be mistaken for a stored element, since ids of zero or less are dropped when a
        // block is filled.
        EXPECT_EQ(elements.BlockAt(0).ElementAt(i).Id(), -1) << i;
        EXPECT_EQ(elements.BlockAt(0).ElementIdAt(i), -1) << i;
    }
    // A write to the out-of-range block is gone at the next such call.
    elements.BlockAt(5).AddElement(abrElement(9, {1}));
    EXPECT_EQ(elements.BlockAt(5).ElementCount(), 0);
    EXPECT_FALSE(elements.FindElement(9));

    const abrElement element(1, {10, 20});
    const abrElementView view = elements.FindElement(1);
    // The first position past the end is 2 for the two-node record and 4 for the four-node view. A
    // missing node reads as 0, while a missing element id reads as -1.
    for (int i : {-1, 2, INT_MIN, INT_MAX}) {
        EXPECT_EQ(element.NodeAt(i), 0) << i;
    }
    for (int i : {-1, 4, INT_MIN, INT_MAX}) {
        EXPECT_EQ(view.NodeAt(i), 0) << i;
    }
    EXPECT_EQ(view.NodeAt(3), 4);
    EXPECT_EQ(element.NodeAt(1), 20);
}

// ---- Element sets --------------------------------------------------------------------------

TEST_F(ElementListTest, BlocksWithOneElsetShareOneStoredSet) {
    Range("C3D8", "A", 1, 2);
    Range("C3D8", "A", 5, 6);
    EXPECT_EQ(elements.ElementSetCount(), 1);
    EXPECT_EQ(SetIds("A"), (std::vector<int>{1, 2, 5, 6}));
    // Created by ELSET= only: not defined by its keyword.
    EXPECT_EQ(elements.ElementSetByName("A")->DefinedByKeyword(), 0);
}

TEST_F(ElementListTest, ElsetCoveringABlockWithoutElsetNamesIt) {
    Range("C3D8", nullptr, 1, 3);
    Range("C3D8", nullptr, 4, 6);
    Range("C3D8", "OWN", 7, 8);
    Block("C3D8", nullptr, {});
    // Storing the set is what names the blocks. Block 0 (1 to 3) lies wholly inside ALL, block 1
    // (4 to 6) does not, and block 2 keeps the name it already had.
    Elset("ALL", {1, 2, 3, 4, 6, 7, 8});
    EXPECT_EQ(ElsetOf(0), "ALL");
    EXPECT_EQ(ElsetOf(1), "");  // element 5 is missing
    EXPECT_EQ(ElsetOf(2), "OWN");
    EXPECT_EQ(ElsetOf(3), "ALL");  // a block without elements counts as covered
    // Blocks 0 and 3 both carry the name now, and the lookup answers the first. Comparing
    // addresses shows that it is the stored block and not a copy.
    EXPECT_EQ(elements.BlockByElset("ALL"), &elements.BlockAt(0));

    // So an empty block takes the name of the next set stored, even one an *ELEMENT makes.
    Block("C3D8", nullptr, {});
    Range("C3D8", "NEXT", 9, 9);
    EXPECT_EQ(ElsetOf(4), "NEXT");
}

// A set stored again by name merges; the work set starts every set afresh with flag 0.
TEST_F(ElementListTest, StoringANamedSetAgainMergesIntoIt) {
    // A is stored before the block exists, so it can gain 3 and 4 only by a merge, and a merge
    // does not name blocks even when they end up covered.
    Elset("A", {1, 2});
    Range("C3D8", nullptr, 3, 4);
    Elset("A", {3, 4});  // merged, so the block does not take the name
    EXPECT_EQ(elements.ElementSetCount(), 1);
    EXPECT_EQ(SetIds("A"), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(ElsetOf(0), "");
    EXPECT_EQ(elements.ElementSetByName("A")->DefinedByKeyword(), 1);

    Range("C3D8", "B", 5, 5);
    EXPECT_EQ(elements.ElementSetByName("B")->DefinedByKeyword(), 0);
    Elset("B", {});  // the keyword marks a set ELSET= made
    EXPECT_EQ(elements.ElementSetByName("B")->DefinedByKeyword(), 1);
    Range("C3D8", "A", 6, 6);  // merging with flag 0 keeps the stored flag
    EXPECT_EQ(elements.ElementSetByName("A")->DefinedByKeyword(), 1);
}

TEST_F(ElementListTest, ElsetReferencesMergeStoredSets) {
    Elset("A", {1, 2});
    // The third argument names sets to take in: A brings 1 and 2, and MISSING, which is not
    // stored, adds nothing.
    Elset("B", {5}, {"A", "MISSING"});
    EXPECT_EQ(SetIds("B"), (std::vector<int>{1, 2, 5}));
}

TEST_F(ElementListTest, GeneratedRangesEndAndStepAsGiven) {
    // The last id is included only when a step lands on it: 1, 5, 9 stops short of 10. Near
    // INT_MAX the end must be noticed before adding, as 2147483645 + 5 does not fit an int. A step
    // of 0 or less gives no ids instead of an endless loop.
    const struct {
        int first, last, step;
        std::vector<int> ids;
    } cases[] = {
        {1, 10, 4, {1, 5, 9}},
        {2147483640, 2147483647, 5, {2147483640, 2147483645}},
        {2147483646, 2147483647, 1, {2147483646, 2147483647}},
        {3, 3, 1, {3}},
        {5, 4, 1, {}},
        {1, 5, 0, {}},
        {1, 5, -1, {}},
        {-2, 1, 1, {-2, -1, 0, 1}},  // ranges do not test the sign
    };
    for (const auto& c : cases) {
        elements.AddElementRangeToSet(c.first, c.last, c.step);
        std::vector<int> ids;
        elements.CurrentElementSet().GetIds(ids);
        EXPECT_EQ(ids, c.ids) << c.first << ", " << c.last << ", " << c.step;
        // The ranges go into the work set, which is not stored here, so without this the ids of
        // one case would show up in the next.
        elements.CurrentElementSet().Clear();
    }
}

TEST_F(ElementListTest, SetsHoldingAnElementAreCountedAndNamedInStorageOrder) {
    Elset("A", {1, 2});
    Elset("B", {2});
    Elset("C", {1});
    // The second argument of SetNameWithElement counts from 1 among the sets that hold the
    // element. Only A and C hold element 1, so place 2 is C although B was stored between them,
    // and places 0 and 3 answer an empty name.
    EXPECT_EQ(elements.CountSetsWithElement(1), 2);
    EXPECT_EQ(elements.SetNameWithElement(1, 1), "A");
    EXPECT_EQ(elements.SetNameWithElement(1, 2), "C");
    EXPECT_EQ(elements.SetNameWithElement(1, 3), "");
    EXPECT_EQ(elements.SetNameWithElement(1, 0), "");
    EXPECT_EQ(elements.CountSetsWithElement(9), 0);
    EXPECT_EQ(elements.SetNameWithElement(9, 1), "");

    // A set stored later counts at once.
    Elset("D", {1});
    EXPECT_EQ(elements.CountSetsWithElement(1), 3);
    EXPECT_EQ(elements.SetNameWithElement(1, 3), "D");
}

TEST_F(ElementListTest, ElementClassAndBeamsFollowTheBlockHoldingTheElement) {
    Range("B31", "BEAMS", 1, 2);
    Range("S4R", "SHELLS", 3, 4);
    elements.BlockAt(0).SetElementClass(21);
    // LOOSE is not the set of a block, so its class can only come through the elements it lists.
    Elset("LOOSE", {4, 3});
    Elset("NOWHERE", {99});
    Elset("EMPTY", {});
    const struct {
        const char* set;
        int elementClass;
    } cases[] = {{"BEAMS", 21},   {"SHELLS", -1}, {"LOOSE", -1},
                 {"NOWHERE", -1}, {"EMPTY", -1},  {"UNKNOWN", -1}};
    // -1 stands for several cases: the block has no class set yet (SHELLS, LOOSE), the element is
    // in no block (NOWHERE), the set is empty, or the set is unknown.
    for (const auto& c : cases) {
        EXPECT_EQ(elements.ElementClassOfSet(c.set), c.elementClass) << c.set;
    }
    elements.BlockAt(1).SetElementClass(90);
    EXPECT_EQ(elements.ElementClassOfSet("LOOSE"), 90);  // of the block holding element 3

    // The type of the block holding the element decides: B31 for element 2, S4R for element 3.
    // Element 99 is in a set but in no block, which answers false.
    EXPECT_TRUE(elements.ElementIsBeam(2));
    EXPECT_FALSE(elements.ElementIsBeam(3));
    EXPECT_FALSE(elements.ElementIsBeam(99));
}

// ---- Analysis type -------------------------------------------------------------------------

TEST_F(ElementListTest, TheLastBlockReadDecidesTheAnalysisTypeName) {
    // The answer before any block has been read.
    EXPECT_EQ(elements.AnalysisTypeName(), "Structural");
    // Blocks pile up in one list over all the cases, which works because only the last type
    // counts: DC3D8 after C3D8 gives Thermal, and DCOUP3D after DC3D8 goes back to Structural. A
    // leading D alone does not make a type thermal.
    const struct {
        std::vector<const char*> types;
        const char* name;
    } cases[] = {
        {{"CAX4", "C3D8"}, "Structural"},
        {{"C3D8", "DC3D8"}, "Thermal"},
        {{"DCAX4"}, "Axisymmetric Thermal"},
        {{"C3D8", "CGAX8R"}, "Axisymmetric Structural"},
        {{"DC3D8", "DCOUP3D"}, "Structural"},
        {{"DC3D8", "DASHPOTA"}, "Structural"},
        {{"DS4", ""}, "Structural"},
        {{"SAX2", "MAX1"}, "Axisymmetric Structural"},
        {{"CAX8R", "RAX2"}, "Axisymmetric Structural"},
        {{"C3D8", "CAX20"}, "Structural"},  // no row for CAX20
    };
    // Ids run on across the cases, so no element id is used twice.
    int id = 1;
    for (const auto& c : cases) {
        for (const char* type : c.types) {
            Range(type, nullptr, id, id);
            ++id;
        }
        EXPECT_EQ(elements.AnalysisTypeName(), c.name) << c.types.back();
    }
}

// ---- MPCs ----------------------------------------------------------------------------------

TEST_F(ElementListTest, MpcsAreReadInFirstNodeOrderAndAllAreKept) {
    const int beam[] = {10, 20};
    const int tie[] = {10, 20, 30};
    const int link[] = {40, 50};
    const int one[] = {7};
    // Given two nodes at once, BEAM is stored under the second: first node 20, further node 10.
    // TIE keeps its nodes as given, so it sorts ahead of this one with first node 10.
    elements.SetMpc("BEAM", beam, 2);
    elements.AddMpc();
    elements.SetMpc("TIE", tie, 3);
    elements.AddMpc();
    elements.SetMpc("PIN", link + 1, 1);  // a second constraint on node 50 ...
    elements.AddMpc();
    elements.SetMpc("LINK", link, 2);  // ... is kept after it: LINK swaps to first node 50
    elements.AddMpc();
    elements.SetMpc("TI", one, 1);  // two characters: dropped
    elements.AddMpc();
    elements.SetMpc("SLIDER", beam, 0);  // no first node: dropped
    elements.AddMpc();
    const int negative[] = {-3};
    elements.SetMpc("SLIDER", negative, 1);
    elements.AddMpc();
    elements.SetMpc("BEAM", beam + 1, 1);  // first node 20 again: kept after the first
    elements.AddMpc();

    // Eight constraints were offered and three dropped: TI, the SLIDER without nodes and the
    // SLIDER on -3. The assertion ends the test on a wrong count, before the loop asks for
    // positions that may not exist.
    ASSERT_EQ(elements.MpcCount(), 5);
    const struct {
        const char* type;
        int first;
        std::vector<int> further;
    } expected[] = {{"TIE", 10, {20, 30}},
                    {"BEAM", 20, {10}},
                    {"BEAM", 20, {}},
                    {"PIN", 50, {}},
                    {"LINK", 50, {40}}};
    for (int i = 0; i < 5; ++i) {
        const abrMpc& mpc = elements.MpcAt(i);
        EXPECT_EQ(mpc.TypeName(), expected[i].type) << i;
        EXPECT_EQ(mpc.FirstNode(), expected[i].first) << i;
        EXPECT_EQ(mpc.FurtherNodes(), expected[i].further) << i;
    }
    // MpcAt throws for a position out of range, unlike BlockAt, which answers an empty block.
    EXPECT_THROW(elements.MpcAt(5), Pelmor::Invariant);
    EXPECT_THROW(elements.MpcAt(-1), Pelmor::Invariant);
    // The work constraint is reset after every store.
    EXPECT_EQ(elements.CurrentMpc().TypeName(), "");
    EXPECT_EQ(elements.CurrentMpc().FirstNode(), 0);
}

TEST_F(ElementListTest, MpcSetKeepsTheOldNameForAnEmptyOneAndAddsPositiveNodes) {
    abrMpc mpc;
    const int ids[] = {3, 0, -1, 4};
    mpc.Set("ELBOW", ids, 1);
    mpc.AddNodes(ids, 4);
    // Only the first node changes, from 3 to 4. The further nodes 3 and 4 come from AddNodes,
    // which skipped 0 and -1 but took 3 although it was the first node at that time.
    mpc.Set("", ids + 3, 1);
    EXPECT_EQ(mpc.TypeName(), "ELBOW");
    EXPECT_EQ(mpc.FirstNode(), 4);
    EXPECT_EQ(mpc.FurtherNodes(), (std::vector<int>{3, 4}));
    // Names are cut to 256 characters, and a count of 0 leaves the first node as it was.
    mpc.Set(std::string(300, 'L'), ids, 0);
    EXPECT_EQ(mpc.TypeName(), std::string(256, 'L'));
    EXPECT_EQ(mpc.FirstNode(), 4);
}

TEST_F(ElementListTest, MpcFamiliesAreNumberedInFirstNodeOrderAfterTheCounter) {
    const struct {
        const char* type;
        std::vector<int> ids;
    } stored[] = {
        {"BEAM", {5, 1}}, {"LINK", {8, 1, 2, 3}}, {"TIE", {7, 1}},
        {"BEAM", {9, 2}}, {"SSFBILINEAR", {11}},  {"SSLINEAR", {12}},
    };
    for (const auto& c : stored) {
        // Only the first id goes through SetMpc and the rest follow by AddMpcNodes, so the swap of
        // a BEAM given two nodes at once does not come into play and {5, 1} stays under first node
        // 5.
        elements.SetMpc(c.type, c.ids.data(), 1);
        elements.AddMpcNodes(c.ids.data() + 1, static_cast<int>(c.ids.size()) - 1);
        elements.AddMpc();
    }
    // Numbers start one past the counter of 4, and the answer is the last one used. A number
    // belongs to a family: the BEAMs on nodes 5 and 9 share 5, so six constraints need only the
    // five numbers 5 to 9.
    EXPECT_EQ(elements.NumberMpcs(0, 4), 9);
    const struct {
        int number;
        const char* family;
        int familyClass;
    } expected[] = {{5, "BEAM-Bar", 121}, {6, "TIE", 121},          {7, "LINK-Element", 122},
                    {5, "BEAM-Bar", 121}, {8, "SSF BILINEAR", 122}, {9, "SS LINEAR", 122}};
    for (int i = 0; i < elements.MpcCount(); ++i) {
        std::string family;
        EXPECT_EQ(MpcFamily(elements.MpcAt(i), family), expected[i].familyClass) << i;
        EXPECT_EQ(family, expected[i].family) << i;
        EXPECT_EQ(elements.MpcAt(i).Number(), expected[i].number) << i;
    }
}

TEST_F(ElementListTest, MpcFamilyNamesAndClasses) {
    // The number of further nodes splits BEAM and LINK: BEAM with one is a Bar of class 121, with
    // two an Element of class 122. LINKX is treated as LINK, and names without a family of their
    // own, such as REVOLUTE or an empty one, end as BEAM-Element.
    const struct {
        const char* type;
        int further;
        const char* family;
        int familyClass;
    } cases[] = {
        {"BEAM", 1, "BEAM-Bar", 121},
        {"BEAM", 2, "BEAM-Element", 122},
        {"LINK", 0, "LINK-Bar", 121},
        {"LINKX", 3, "LINK-Element", 122},
        {"PIN", 4, "PIN", 121},
        {"ELBOW", 0, "ELBOW", 121},
        {"SLIDER", 1, "SLIDER", 122},
        {"UNIVERSAL", 1, "UNIVERSAL", 122},
        {"SSBILINEAR", 1, "SS BILINEAR", 122},
        {"REVOLUTE", 1, "BEAM-Element", 122},
        {"", 0, "BEAM-Element", 122},
    };
    for (const auto& c : cases) {
        abrMpc mpc;
        // One first node plus `further` more. Only their number matters to the family, so they all
        // repeat the same id.
        const std::vector<int> ids(static_cast<std::size_t>(c.further) + 1, 3);
        mpc.Set(c.type, ids.data(), 1);
        mpc.AddNodes(ids.data() + 1, c.further);
        std::string family;
        EXPECT_EQ(MpcFamily(mpc, family), c.familyClass) << c.type << c.further;
        EXPECT_EQ(family, c.family) << c.type << c.further;
    }
}

TEST_F(ElementListTest, MpcsFromNodeSets) {
    Nset("PAIR", {30, 10});
    Nset("ONE", {8});
    Nset("NONE", {});

    std::string written = ListingLines(listing, [&] { elements.SetMpcFromNodeSet("TIE", "LOST"); });
    EXPECT_EQ(written,
              "***WARNING: Node Set LOST Cannot be found in the node set list!\n"
              "***WARNING: The referenced NodeSet is not defined yet.\n");
    EXPECT_EQ(elements.CurrentMpc().TypeName(), "");

    // An empty set leaves the work constraint untouched, just as an unknown one does.
    elements.SetMpcFromNodeSet("TIE", "NONE");
    EXPECT_EQ(elements.CurrentMpc().TypeName(), "");

    // PAIR was given as 30, 10, but the lower node 10 becomes the first and 30 a further one. ONE
    // then adds 8 at the end, unsorted, and LOST adds nothing.
    elements.SetMpcFromNodeSet("TIE", "PAIR");
    elements.AddMpcNodesFromSet("ONE");
    elements.AddMpcNodesFromSet("LOST");
    EXPECT_EQ(elements.CurrentMpc().FirstNode(), 10);
    EXPECT_EQ(elements.CurrentMpc().FurtherNodes(), (std::vector<int>{30, 8}));

    // A set continues the work constraint when the type is the same and the set's first node is
    // its first node, here TIE and 10. PIN fails on the type and ONE on its node 8. PAIR matches
    // but holds two nodes, hence the warning.
    EXPECT_EQ(elements.MpcContinuesWithSet("TIE", "LOST"), 0);
    EXPECT_EQ(elements.MpcContinuesWithSet("TIE", "NONE"), 0);
    written =
        ListingLines(listing, [&] { EXPECT_EQ(elements.MpcContinuesWithSet("TIE", "PAIR"), 1); });
    EXPECT_EQ(written, "...WARNING: >1 MPC independent Node, taking only the first node!\n");
    EXPECT_EQ(elements.MpcContinuesWithSet("PIN", "PAIR"), 0);
    EXPECT_EQ(elements.MpcContinuesWithSet("TIE", "ONE"), 0);
    EXPECT_EQ(elements.MpcContinues("TIE", 10), 1);
    // Node 30 is in the constraint, but as a further node, and only the first node is compared.
    EXPECT_EQ(elements.MpcContinues("TIE", 30), 0);
}

// ---- Kinematic couplings -------------------------------------------------------------------

TEST_F(ElementListTest, KinematicCouplingsAreStoredAsCopies) {
    elements.SetCouplingReferenceNode(100);
    elements.AddCouplingEntry(1, 1, 3);
    elements.AddCouplingEntry(2, 4, 6);
    // Storing empties the entries of the work coupling, so the second one holds just its own
    // triple. Entries lie flat, three numbers each, in the order they were added.
    elements.AddKinematicCoupling();
    elements.AddCouplingEntry(3, 1, 6);
    elements.AddKinematicCoupling();
    const auto& stored = elements.KinematicCouplings();
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0].Entries(), (std::vector<int>{1, 1, 3, 2, 4, 6}));
    EXPECT_EQ(stored[1].ReferenceNode(), 100);  // the reference node stays until set again
    EXPECT_EQ(stored[1].Entries(), (std::vector<int>{3, 1, 6}));
}

// ---- Removal and reset ---------------------------------------------------------------------

TEST_F(ElementListTest, DeleteBlockRemovesItsSetAndItsElementsFromEveryOtherSet) {
    Range("C3D8", "A", 1, 2);
    Range("C3D8", "E", 3, 5);
    Range("C3D8", "Z", 6, 6);
    Elset("MIX", {2, 3, 5, 6});
    Elset("SOME", {4});
    ASSERT_EQ(elements.FindElement(4).Id(), 4);  // builds the index before the removal

    // Block 1 holds elements 3 to 5. Its set E goes with it, MIX keeps 2 and 6, SOME loses its
    // only id, and the three ids are remembered as removed.
    const std::string written = ListingLines(listing, [&] { elements.DeleteBlock(1); });
    EXPECT_EQ(written, "         Deleting element block E\n");
    EXPECT_EQ(elements.BlockCount(), 2);
    EXPECT_EQ(ElsetOf(1), "Z");
    EXPECT_EQ(elements.HasElementSet("E"), 0);
    EXPECT_EQ(SetIds("MIX"), (std::vector<int>{2, 6}));
    EXPECT_EQ(SetIds("SOME"), (std::vector<int>{}));
    EXPECT_EQ(elements.RemovedElementIds(), (std::vector<int>{3, 4, 5}));
    EXPECT_FALSE(elements.FindElement(4));
    int index = -1;
    // Block Z has moved from position 2 to 1, so an index built before the removal must be renewed
    // or it would point past the last block.
    EXPECT_NE(elements.FindBlockOfElement(6, index), nullptr);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(elements.BlockByElset("Z"), &elements.BlockAt(1));
    EXPECT_EQ(elements.BlockByElset("E"), nullptr);
    EXPECT_EQ(elements.CountSetsWithElement(6), 2);

    // A block without ELSET: the line ends after "block ".
    Range("C3D8", nullptr, 7, 7);
    EXPECT_EQ(ListingLines(listing, [&] { elements.DeleteBlock(2); }),
              "         Deleting element block \n");
    // Two blocks are left, so position 2 is now out of range; like -1, it removes nothing and
    // writes nothing.
    EXPECT_EQ(ListingLines(listing, [&] { elements.DeleteBlock(2); }), "");
    EXPECT_EQ(ListingLines(listing, [&] { elements.DeleteBlock(-1); }), "");
    EXPECT_EQ(elements.BlockCount(), 2);
}

TEST_F(ElementListTest, ClearEmptiesStoredBlocksAndSetsOnly) {
    const int ids[] = {1, 2};
    Range("DC3D8", "A", 1, 2);
    elements.SetMpc("TIE", ids, 2);
    elements.AddMpc();
    elements.AddSectionPair(1, 3);
    // Leaves removed ids 1 and 2 behind, so the test can show that Clear keeps them.
    elements.DeleteBlock(0);
    Range("DC3D8", "B", 3, 4);
    // Starts a block without ending it: the type waiting in the work block has to outlive Clear.
    elements.AddBlockParameter(PARAM_TYPE, abrParameterValue::OfText("C3D8"));
    elements.Clear();

    EXPECT_EQ(elements.BlockCount(), 0);
    EXPECT_EQ(elements.ElementSetCount(), 0);
    EXPECT_FALSE(elements.FindElement(3));
    EXPECT_EQ(elements.BlockByElset("B"), nullptr);
    EXPECT_EQ(elements.CountSetsWithElement(3), 0);
    EXPECT_EQ(elements.MpcCount(), 1);
    EXPECT_EQ(elements.SectionPairs(), (std::vector<int>{1, 3}));
    EXPECT_EQ(elements.RemovedElementIds(), (std::vector<int>{1, 2}));
    // Still the answer from the last DC3D8 block: Clear does not go back to the initial
    // Structural, and the unfinished C3D8 block has not counted yet.
    EXPECT_EQ(elements.AnalysisTypeName(), "Thermal");
    std::string type;
    elements.CurrentElementBlock().GetType(type);
    EXPECT_EQ(type, "C3D8");
}
