#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MaterialDeckFixture.h"
#include "import/AbaqusImporter.h"
#include "import/UploadOperation.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/sets/Group.h"
#include "pelmor_api/sets/GroupManager.h"
#include "reader/listing/ImportListing.h"
#include "reader/records/abrElementSet.h"
#include "reader/records/abrNodeSet.h"

namespace {

// A group as the test compares it.
struct Seen {
    int id;
    std::string name;
    std::vector<int> nodes;
    std::vector<int> elements;
    bool operator==(const Seen& other) const {
        return id == other.id && name == other.name && nodes == other.nodes &&
               elements == other.elements;
    }
};
void PrintTo(const Seen& seen, std::ostream* out) {
    *out << seen.id << " " << seen.name << " (" << seen.nodes.size() << " nodes, "
         << seen.elements.size() << " elements)";
}

// Set decks on the brick deck (element 1, ELSET=BRICK from *ELEMENT, nodes 1 to 8), parsed and
// then UploadGroups.
class UploadGroupsTest : public MaterialDeckFixture {
  protected:
    // The nodes and elements, uploaded before the groups as in an import: element set members
    // the model does not hold are left out of the groups.
    void UploadMesh() {
        EXPECT_EQ(PelmorOrvia::UploadNodes(*importer), 0);
        EXPECT_EQ(PelmorOrvia::UploadPhysicalPropertyTables(*importer), 0);
        EXPECT_EQ(PelmorOrvia::UploadElements(*importer), 0);
    }

    std::vector<Seen> Upload(const std::string& sets, bool importElsetAsGroup = false) {
        FreshModel();
        Parse(sets);
        importer->importElsetAsGroup = importElsetAsGroup;
        UploadMesh();
        EXPECT_EQ(PelmorOrvia::UploadGroups(*importer), 0);
        std::vector<Seen> groups;
        const PelmorOrvia::GroupManager& manager = model->GetGroupManager();
        for (int index = 0; index < manager.NumGroups(); ++index) {
            const PelmorOrvia::Group& group = manager.GetGroup(index);
            groups.push_back(
                {group.GetId(), group.name, group.GetNodeLabels(), group.GetElementLabels()});
        }
        return groups;
    }
};

}  // namespace

TEST_F(UploadGroupsTest, ASetNamedOnItsElementBlockLineIsAGroup) {
    EXPECT_EQ(Upload(""), (std::vector<Seen>{{1, "BRICK", {}, {1}}}));
    EXPECT_EQ(Upload("", true), (std::vector<Seen>{{1, "BRICK", {}, {1}}}));
}

TEST_F(UploadGroupsTest, IdsFollowPositionsAndNodeSetsComeAfterAllElementSets) {
    const std::vector<Seen> groups = Upload(
        "*ELSET, ELSET=E1\n1\n*ELSET, ELSET=E2\n1\n*NSET, NSET=N1\n1, 2\n*NSET, NSET=N2\n8\n");
    EXPECT_EQ(groups, (std::vector<Seen>{{1, "BRICK", {}, {1}},
                                         {2, "E1", {}, {1}},
                                         {3, "E2", {}, {1}},
                                         {4, "N1", {1, 2}, {}},
                                         {5, "N2", {8}, {}}}));
    EXPECT_EQ(importer->groupNames, (std::vector<std::string>{"BRICK", "E1", "E2", "N1", "N2"}));
    EXPECT_EQ(Listing().find("duplicated"), std::string::npos);
}

// The sets a written deck always carries come back with every export; as groups they would
// grow the host by one set of each kind per round trip.
TEST_F(UploadGroupsTest, TheDeckWritersOwnSetsAreNoGroups) {
    const std::vector<Seen> groups = Upload(
        "*NSET, NSET=NALL\n1, 2, 3, 4, 5, 6, 7, 8\n*ELSET, ELSET=eall\n1\n"
        "*NSET, NSET=nset_csys0\n1\n*NSET, NSET=NSET_TRANSFORM_BY_CSYS12\n2\n"
        "*NSET, NSET=NSET_CSYS\n3\n*NSET, NSET=NALL2\n4\n*NSET, NSET=NSET_CSYS1A\n5\n");
    EXPECT_EQ(groups, (std::vector<Seen>{{1, "BRICK", {}, {1}},
                                         {6, "NSET_CSYS", {3}, {}},
                                         {7, "NALL2", {4}, {}},
                                         {8, "NSET_CSYS1A", {5}, {}}}));
}

// NALL and EALL are the writer's only as it writes them: a node set of every node and an element
// set of every element the writer writes in its element blocks. A NALL of fewer nodes, or a set of
// the other kind under either name, is the user's set, a group: read as the writer's, a record on
// it would stand for the whole model.
TEST_F(UploadGroupsTest, ANallOrEallOtherThanTheWritersIsTheUsersGroup) {
    const char* const kSpring =
        "*ELEMENT, TYPE=SPRING1, ELSET=SP\n2, 1\n*SPRING, ELSET=SP\n1\n10.\n";
    struct Case {
        std::string sets;
        std::vector<Seen> groups;
        bool everyNode;
        bool everyElement;
    };
    const Case cases[] = {
        {"*NSET, NSET=NALL\n1, 2, 3, 4, 5, 6, 7, 8\n*ELSET, ELSET=EALL\n1\n",
         {{1, "BRICK", {}, {1}}},
         true,
         true},
        // Every node the deck defines, a member given twice and one the deck does not define.
        {"*NSET, NSET=N ALL\n8, 7, 6, 5, 4, 3, 2, 1, 1, 99\n",
         {{1, "BRICK", {}, {1}}},
         true,
         false},
        {"*NSET, NSET=NALL\n1, 2, 3, 4\n",
         {{1, "BRICK", {}, {1}}, {2, "NALL", {1, 2, 3, 4}, {}}},
         false,
         false},
        {"*ELSET, ELSET=NALL\n1\n*NSET, NSET=EALL\n1, 2, 3, 4, 5, 6, 7, 8\n",
         {{1, "BRICK", {}, {1}}, {2, "NALL", {}, {1}}, {3, "EALL", {1, 2, 3, 4, 5, 6, 7, 8}, {}}},
         false,
         false},
        // The user's element set NALL takes in the user's node set of its name; the writer's
        // NALL of every node stays the writer's.
        {"*ELSET, ELSET=NALL\n1\n*NSET, NSET=NALL\n1, 2\n",
         {{1, "BRICK", {}, {1}}, {2, "NALL", {1, 2}, {1}}},
         false,
         false},
        {"*ELSET, ELSET=NALL\n1\n*NSET, NSET=NALL\n1, 2, 3, 4, 5, 6, 7, 8\n",
         {{1, "BRICK", {}, {1}}, {2, "NALL", {}, {1}}},
         true,
         false},
        // The writer writes a spring by a writer of its own and lists no spring under EALL: an
        // EALL of every element but the spring is the writer's, and so is one of every element;
        // one of the spring alone is the user's.
        {kSpring + std::string("*ELSET, ELSET=EALL\n1\n"),
         {{1, "BRICK", {}, {1}}, {2, "SP", {}, {2}}},
         false,
         true},
        {kSpring + std::string("*ELSET, ELSET=EALL\n1, 2\n"),
         {{1, "BRICK", {}, {1}}, {2, "SP", {}, {2}}},
         false,
         true},
        {kSpring + std::string("*ELSET, ELSET=EALL\n2\n"),
         {{1, "BRICK", {}, {1}}, {2, "SP", {}, {2}}, {3, "EALL", {}, {2}}},
         false,
         false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Upload(c.sets), c.groups) << c.sets;
        EXPECT_EQ(importer->nallIsEveryNode, c.everyNode) << c.sets;
        EXPECT_EQ(importer->eallIsWritersOwn, c.everyElement) << c.sets;
        EXPECT_EQ(importer->NamesTheWholeModel("nall"), c.everyNode) << c.sets;
        EXPECT_EQ(importer->NamesTheWholeModel("eall"), c.everyElement) << c.sets;
        EXPECT_EQ(Listing().find("Warning: set"), std::string::npos) << c.sets << Listing();
    }
}

// A deck names node sets and element sets apart, and mesh generators give both sets of one
// physical group the same name: the node set joins the element set's group (it was dropped,
// with a warning that named neither). The node set's own id stays unused.
TEST_F(UploadGroupsTest, ANodeSetJoinsTheElementSetOfItsName) {
    const std::vector<Seen> groups = Upload(
        "*ELSET, ELSET=PART\n1\n*NSET, NSET=PART\n1, 2\n*NSET, NSET=OTHER\n3\n"
        "*NSET, NSET=EMPTY\n*ELSET, ELSET=EMPTY\n1\n");
    EXPECT_EQ(groups, (std::vector<Seen>{{1, "BRICK", {}, {1}},
                                         {2, "PART", {1, 2}, {1}},
                                         {3, "EMPTY", {}, {1}},
                                         {5, "OTHER", {3}, {}}}));
    EXPECT_EQ(importer->groupNames, (std::vector<std::string>{"BRICK", "PART", "EMPTY", "OTHER"}));
    EXPECT_EQ(Listing().find("duplicated"), std::string::npos) << Listing();
}

TEST_F(UploadGroupsTest, EmptySetsNeverBecomeGroups) {
    Parse("*NSET, NSET=FULL\n1\n");
    // Sets left empty (as a deck may leave them once their members are gone).
    PelmorOrvia::abrElementSet emptyElements;
    emptyElements.SetName("NOELEMENTS");
    emptyElements.SetDefinedByKeyword(1);
    PelmorOrvia::abrNodeSet emptyNodes;
    emptyNodes.SetName("NONODES");
    emptyNodes.SetDefinedByKeyword(1);
    importer->elements.CurrentElementSet() = emptyElements;
    importer->elements.AddElementSet();
    importer->nodes.CurrentNodeSet() = emptyNodes;
    importer->nodes.AddNodeSet();
    importer->importElsetAsGroup = true;
    UploadMesh();
    EXPECT_EQ(PelmorOrvia::UploadGroups(*importer), 0);
    const PelmorOrvia::GroupManager& manager = model->GetGroupManager();
    ASSERT_EQ(manager.NumGroups(), 2);
    EXPECT_EQ(manager.GetGroup(0).name, "BRICK");
    EXPECT_EQ(manager.GetGroup(1).name, "FULL");
    EXPECT_EQ(importer->groupNames, (std::vector<std::string>{"BRICK", "FULL"}));
}

TEST_F(UploadGroupsTest, SetAtCopiesByOneBasedPositionAndRefusesOthers) {
    Parse("*NSET, NSET=N1\n4, 2\n");
    PelmorOrvia::abrElementSet elementSet;
    EXPECT_TRUE(importer->elements.ElementSetAt(elementSet, 1));
    EXPECT_EQ(elementSet.GetName(), "BRICK");
    EXPECT_FALSE(importer->elements.ElementSetAt(elementSet, 0));
    EXPECT_FALSE(importer->elements.ElementSetAt(elementSet, 2));
    PelmorOrvia::abrNodeSet nodeSet;
    EXPECT_TRUE(importer->NodeSetAt(nodeSet, 1));
    EXPECT_EQ(nodeSet.Ids(), (std::vector<int>{2, 4}));
    EXPECT_FALSE(importer->NodeSetAt(nodeSet, 2));
}

// A set named as members of another, whose elements the import all leaves out (a type it does
// not read), is named at its line and field; a set with an element the import sends is not.
TEST_F(UploadGroupsTest, ASetNamedAsMembersWhoseElementsAllGoIsNamedWhereItStands) {
    Upload(
        "*ELEMENT, TYPE=SPRINGA, ELSET=SA\n2, 1, 2\n"
        "*ELSET, ELSET=BOTH\nBRICK, Sa\n*ELSET, ELSET=AGAIN\nSA\n");
    const std::string listing = Listing();
    EXPECT_NE(listing.find("line 17: *ELSET data line: field 2 ('SA') is not read by the import: "
                           "every element of the set is left out"),
              std::string::npos)
        << listing;
    EXPECT_NE(listing.find("line 19: *ELSET data line: field 1 ('SA')"), std::string::npos);
    EXPECT_EQ(listing.find("('BRICK')"), std::string::npos);
}
