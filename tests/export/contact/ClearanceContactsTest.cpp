#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ContactHostTest.h"
#include "caeapi/ITargetSet.h"
#include "export/contact/ClearanceContacts.h"
#include "memhost/EntityRecord.h"

namespace {

using PelmorOrvia::Attributes;

// Clearance and bolt clearance objects of step "One" over two bricks (1: nodes 1-8, 2: nodes
// 5-12) and a tetrahedron (3: nodes 1, 2, 3, 13); the pair parameter object 1 has no properties.
class ClearanceContactsTest : public ContactHostTest {
  protected:
    void HostWithMesh() {
        HostWithRegions();
        for (int id = 1; id <= 13; ++id) {
            builder.Node(id, id, 0.5 * id, 0);
        }
        builder.MeshCollector("Solids", "Solid")
            .ElementCollector("Bricks", "C3D8")
            .Element(1, {1, 2, 3, 4, 5, 6, 7, 8})
            .Element(2, {5, 6, 7, 8, 9, 10, 11, 12})
            .ElementCollector("Tets", "C3D4")
            .Element(3, {1, 2, 3, 13});
    }

    // A bolt clearance object (option, value 10, pitch 1.5, half angle 0.5236, axis (0,0,0) to
    // (0,0,1)) whose second target set holds the slave faces (element, host face).
    void Bolt(int option, const std::vector<std::pair<int, int>>& faces) {
        Contact("bolt", kBoltClearance, 0);
        builder.Set("half thread angle", 0.5236)
            .Set("pitch", 1.5)
            .Set("DiameterOption", option)
            .Set("DiameterValue", 10.0);
        Point("Local Axis Point A", {0, 0, 0});
        Point("Local Axis Point B", {0, 0, 1});
        builder.OnElements({});
        Memhost::EntityRecord set;
        set.kind = Memhost::EntityKind::TargetSet;
        set.owner = builder.Current();
        set.SetInt("kind", Tarvik::Caeapi::kTargetSetElementFaces);
        for (const auto& face : faces) {
            set.ints["faceElements"].push_back(face.first);
            set.ints["faces"].push_back(face.second);
        }
        const Memhost::Key key = builder.Db()->Add(std::move(set));
        Memhost::EntityRecord& bolt = builder.Db()->Entity(builder.Current());
        bolt.children["targetSets"].push_back(key);
        bolt.SetInt("targetSetSlots", 2);
    }

    void Point(const std::string& name, const std::array<double, 3>& xyz) {
        builder.Property(name, {Memhost::ValueKind::Point});
        builder.Value(name).first = xyz;
        builder.Value(name).defined = true;
        builder.Value(name).isNull = false;
    }

    // The clearance table (node, clearance) as "value" of the current object.
    void ClearanceTable(const std::string& name, std::vector<double> values) {
        builder.FieldTable(name, {{"node", ""}}, {{"clearance", ""}}, std::move(values));
    }

    std::string Load() {
        LoadModel();
        Params(1, Attributes());
        return Pairs();
    }
};

// The pair of every object here: its interaction is the parameter object "param" (id 1), which
// the first pair writes and the later ones name.
const std::string kPairLine =
    "*CONTACT PAIR, EXTENSION ZONE= 0.1, SMOOTH= 0.2, TYPE=NODE TO SURFACE, INTERACTION=param\n"
    " slave, master\n";
const std::string kPair = kPairLine +
                          "*SURFACE INTERACTION, NAME=param\n"
                          "*SURFACE BEHAVIOR, PRESSURE-OVERCLOSURE=HARD\n*FRICTION, ROUGH\n";

// A table of two rows, and a constant clearance of 0.
TEST_F(ClearanceContactsTest, Clearances) {
    HostWithRegions();
    ClearanceTable("Gaps", {12, 0.001, 15.9, 0.002});
    Contact("gap table", kClearance, 0);
    builder.SetField("value", "Gaps");
    Contact("gap zero", kClearance, 0);
    builder.Set("value", 0.0);
    EXPECT_EQ(Load(), kPair +
                          "*CLEARANCE, SLAVE=slave, MASTER=master, TABULAR\n"
                          "        12, 0.001\n"
                          "        15, 0.002\n" +
                          kPairLine + "*CLEARANCE, SLAVE=slave, MASTER=master, VALUE= 0.\n");
}

// A row whose node value is no int is logged and skipped; the others are written.
TEST_F(ClearanceContactsTest, RowWithoutNodeIdIsSkipped) {
    HostWithRegions();
    ClearanceTable("Gaps", {-7.9, 0.001, 3e10, 0.002, 4, -0.5});
    Contact("gap table", kClearance, 0);
    builder.SetField("value", "Gaps");
    EXPECT_EQ(Load(), kPair +
                          "*CLEARANCE, SLAVE=slave, MASTER=master, TABULAR\n"
                          "        -7, 0.001\n"
                          "         4,-0.5\n");
    EXPECT_TRUE(
        Logged("      Clearance row of node 30000000000.000000 has no node id; the row is "
               "skipped."));
}

// The constant bolt clearance writes only the diameter the host gave, in its own field; the
// slave node set takes the face nodes in order of first appearance, eight to a line.
TEST_F(ClearanceContactsTest, ConstantBoltClearance) {
    struct Case {
        int option;
        std::string threadLine;
    };
    const Case cases[] = {
        {0, "  30.0000701530499,  1.5,  10., \n"},
        {1, "  30.0000701530499,  1.5, ,  10.\n"},
    };
    for (const Case& c : cases) {
        NewHost();
        HostWithMesh();
        // Brick 1 bottom (1 4 3 2) and top (5 6 7 8), the tetrahedron's face 1 2 13: the shared
        // nodes 1 and 2 once; nine nodes.
        Bolt(c.option, {{3, 1}, {1, 1}, {1, 0}});
        builder.Set("value", 0.05);
        EXPECT_EQ(Load(), kPair +
                              "*NSET, NSET=slave_NS\n"
                              "         1,         4,         3,         2,         5,         6,"
                              "         7,         8,\n"
                              "        13\n"
                              "*CLEARANCE, MASTER =master, SLAVE = slave, BOLT, TABULAR\n" +
                              c.threadLine +
                              " slave_NS,  0.05,  0.,  0.,  "
                              "0.,  0.,  0.,  1.\n")
            << "option " << c.option;
    }
}

// The tabular bolt clearance carries both diameters and the axis on every row.
TEST_F(ClearanceContactsTest, TabularBoltClearance) {
    HostWithMesh();
    ClearanceTable("Gaps", {12, 0.001});
    Bolt(0, {{1, 0}});
    builder.SetField("value", "Gaps");
    EXPECT_EQ(Load(), kPair +
                          "*CLEARANCE, MASTER =master, SLAVE = slave, BOLT, TABULAR\n"
                          "  30.0000701530499,  1.5,  10.,  9.0257215\n"
                          "        12, 0.001, 0.,  0.,  "
                          "0.,  0.,  0.,  1.\n");
}

// Slave faces: none exported gives the node set line alone; a face the element lacks is logged
// and skipped; exactly eight nodes end on one line.
TEST_F(ClearanceContactsTest, SlaveNodeSetEdges) {
    struct Case {
        std::vector<std::pair<int, int>> faces;
        std::string nodeLines;
        bool faceLogged;
    };
    const Case cases[] = {
        {{}, "", false},
        {{{3, 6}}, "", true},
        {{{1, 0}, {2, 1}},
         "         1,         4,         3,         2,         9,        10,        11,"
         "        12\n",
         false},
    };
    for (const Case& c : cases) {
        NewHost();
        HostWithMesh();
        Bolt(0, c.faces);
        builder.Set("value", 0.05);
        const std::string deck = Load();
        const std::string head = "*NSET, NSET=slave_NS\n";
        const std::size_t at = deck.find(head);
        ASSERT_NE(at, std::string::npos);
        EXPECT_EQ(deck.substr(at + head.size(), c.nodeLines.size() + 1), c.nodeLines + "*");
        EXPECT_EQ(Logged("      Element 3 has no face 7; the face is skipped."), c.faceLogged);
    }
}

}  // namespace
