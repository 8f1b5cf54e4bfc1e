/*
 * Checks the writers that turn the locations of one load into data lines of the form node, degree
 * of freedom, value. The writers take different arguments, so small adapters bind these and give
 * each writer the same call shape. A test first builds a model with OneLoad, then runs a writer on
 * that load and compares the deck text it produced. The cases cover how magnitude, components and
 * direction combine, and what happens to locations that yield no line: zero values, missing nodes,
 * nodes outside a subset, and elements, faces or edges.
 */
#include "export/lbc/LoadComponentLines.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "LbcDeckFixture.h"
#include "pelmor_api/errors/Exception.h"

namespace {

using PelmorOrvia::ComponentNames;
using PelmorOrvia::DistributedLbc;
using PelmorOrvia::FeModel;
using PelmorOrvia::wabDeck;

using Writer = std::function<void(FeModel*, DistributedLbc, wabDeck&)>;

// A location: a node's unless the type says otherwise (1 element, 2 face, 3 edge; node is then
// the element's id and sub its face or edge).
struct LineAt {
    int node;
    // One value for each property passed to OneLoad, in the same order. The value -777777.0 stands
    // for an unset entry, which the writers count as 0.
    std::vector<double> values;
    // Need not have length 1, as the writers scale it themselves. All zeros means the location has
    // no direction.
    std::array<double, 3> direction;
    int type = 0;
    // Counted from 0, while the names of skipped items count from 1: sub 1 is reported as "face
    // 2".
    int sub = 0;
};

const ComponentNames kForce{{"Fx", "Fy", "Fz", "Magnitude"}};
const ComponentNames kMoment{{"Mx", "My", "Mz", "Magnitude"}};

Writer Components(void (*writer)(FeModel*, DistributedLbc, wabDeck&, const ComponentNames&),
                  ComponentNames names) {
    // Captures by copy, because the returned Writer runs after this function has ended and a
    // reference to names would dangle.
    return [=](FeModel* m, DistributedLbc l, wabDeck& d) { writer(m, l, d, names); };
}
// With scale true the writer takes the scale factor of the load instead of its value.
Writer Magnitude(void (*writer)(FeModel*, DistributedLbc, wabDeck&, bool), bool scale) {
    return [=](FeModel* m, DistributedLbc l, wabDeck& d) { writer(m, l, d, scale); };
}
// The kind is a plain int so that a case can also pass one that writes no line, such as 3. For the
// same names, kForceScales gives degrees of freedom 1 to 3 and kMomentScales 4 to 6.
Writer Scales(ComponentNames names, int kind) {
    return [=](FeModel* m, DistributedLbc l, wabDeck& d) {
        PelmorOrvia::writeComponentScaleLines(m, l, d, names, kind);
    };
}

// Nodes 1-4 on a bar; one load in step 1 with the properties and locations of the case.
class LoadComponentLinesTest : public LbcDeckTest {
  protected:
    void OneLoad(const std::vector<std::string>& properties, const std::vector<LineAt>& locations,
                 bool subset = false) {
        // Tests call OneLoad in a loop, so each call starts from a new host before it adds nodes
        // and the load.
        NewHost();
        HostWithSolution();
        for (int id = 1; id <= 4; ++id) {
            builder.Node(id, id, 0, 0);
        }
        // The two elements share no node. A subset of element 1 therefore holds nodes 1 and 2 and
        // leaves out 3 and 4.
        builder.MeshCollector("Bars", "Beam Collector")
            .ElementCollector("Bar", "B31")
            .Element(1, {1, 2})
            .Element(2, {3, 4});
        builder.Step("Step 1", kGeneral)
            .Load("Load", "ComponentForce", "*CLOAD", "Force")
            .Distribute(properties);
        for (const LineAt& at : locations) {
            builder.Location(at.type, at.node, at.sub, at.values, at.direction);
        }
        if (!subset) {
            LoadModel();
            return;
        }
        // The subset has to be set between constructing the model and reading it, so this path
        // does both itself instead of calling LoadModel.
        model = std::make_unique<FeModel>(master.get(), &beams, FeModel::kReadMode, "", "", "", "",
                                          "", "", nullptr, 0, false, 0, false, true);
        // Passed by address below, so it has to stay alive until the model has been read.
        const std::vector<int> elements = {1};
        model->SetSubset(2, &elements, nullptr);
        model->GetFromORVIA(true, nullptr);
        // The subset test searches logged for the skip message, so the stream is attached here,
        // before the writer runs.
        PelmorOrvia::GetAbaqusLogger()->AddDest(
            std::make_shared<Pelmor::StreamLogDest>(logged, false, true));
    }
    // Needs a model from OneLoad. The cursor for step 1, index 0 is the one load that OneLoad
    // added.
    std::string Lines(const Writer& writer) {
        return Fragment(
            [&](wabDeck& deck) { writer(model.get(), LbcAt(1, 0).GetDistributedLbc(), deck); });
    }
};

TEST_F(LoadComponentLinesTest, EachWriterTurnsLocationsIntoNodeLines) {
    const ComponentNames xOnly{{"Fx", "", "", ""}};
    struct Case {
        const char* what;
        Writer writer;
        std::vector<std::string> properties;
        std::vector<LineAt> locations;
        const char* expected;
    };
    // Expected lines leave out zero results. In the first case, 10 along {3, 4, 0} gives 10 * 3 /
    // 5 = 6 and 10 * 4 / 5 = 8, and z gets no line. Where components meet a direction, their
    // length is laid along it: {3, 4, 0} has length 5, so direction {0, 0, 1} yields 5 on degree
    // of freedom 3 alone.
    const std::vector<Case> cases = {
        {"force along a direction of length 5 scaled to 1",
         Magnitude(PelmorOrvia::writeForceLines, false),
         {"TotalForce"},
         {{1, {10.0}, {3, 4, 0}}},
         "          1, 1,  6.\n          1, 2,  8.\n"},
        {"moment, negative magnitude",
         Magnitude(PelmorOrvia::writeMomentLines, false),
         {"TotalMoment"},
         {{2, {-2.0}, {0, 0, 1}}},
         "          2, 6, -2.\n"},
        {"magnitude without a direction writes nothing",
         Magnitude(PelmorOrvia::writeForceLines, false),
         {"TotalForce"},
         {{1, {10.0}, {0, 0, 0}}, {2, {1.0}, {0, 1, 0}}},
         "          2, 2,  1.\n"},
        {"unset magnitude counts as 0",
         Magnitude(PelmorOrvia::writeForceLines, false),
         {"TotalForce"},
         {{1, {-777777.0}, {1, 0, 0}}},
         ""},
        {"scale factor instead of the value",
         Magnitude(PelmorOrvia::writeForceLines, true),
         {"TotalForce"},
         {{3, {3.0}, {1, 0, 0}}},
         "          3, 1,  3.\n"},
        {"x only, zero direction: the component's own direction; a zero value writes nothing",
         Components(PelmorOrvia::writeForceComponentLines, xOnly),
         {"Fx"},
         {{1, {-7.0}, {0, 0, 0}}, {2, {0.0}, {0, 0, 0}}, {3, {4.0}, {0, 0, 0}}},
         "          1, 1, -7.\n          3, 1,  4.\n"},
        {"unset component counts as 0",
         Components(PelmorOrvia::writeForceComponentLines, kForce),
         {"Fx", "Fy", "Fz"},
         {{1, {3.0, -777777.0, 4.0}, {0, 0, 0}}},
         // The components as held, not their length along their own direction (3 came back
         // as 3.0000000000000004).
         "          1, 1,  3.\n          1, 3,  4.\n"},
        {"component length along the location's direction",
         Components(PelmorOrvia::writeForceComponentLines, kForce),
         {"Fx", "Fy", "Fz"},
         {{1, {3.0, 4.0, 0.0}, {0, 0, 1}}},
         "          1, 3,  5.\n"},
        {"a component the load does not hold counts as 0",
         Components(PelmorOrvia::writeForceComponentLines, kForce),
         {"Fx"},
         {{1, {2.0}, {0, 0, 0}}},
         "          1, 1,  2.\n"},
        {"directed force: no fallback to the components",
         Components(PelmorOrvia::writeDirectedForceLines, kForce),
         {"Fx", "Fy", "Fz"},
         {{1, {0.0, 0.0, 2.0}, {0, 1, 0}}, {2, {0.0, 0.0, 2.0}, {0, 0, 0}}},
         "          1, 2,  2.\n"},
        {"moment components: 5e-11 is no line, 2e-10 is one",
         Components(PelmorOrvia::writeMomentComponentLines, kMoment),
         {"Mx", "My", "Mz"},
         {{1, {0.0, 0.0, 1.0}, {1, 5e-11, 0}}, {2, {0.0, 0.0, 1.0}, {1, 2e-10, 0}}},
         "          1, 4,  1.\n          2, 4,  1.\n"
         "          2, 5,  2E-10\n"},
        {"directed moment: as the moment components",
         Components(PelmorOrvia::writeDirectedMomentLines, kMoment),
         {"Mx", "My", "Mz"},
         {{1, {0.0, 0.0, 1.0}, {1, 5e-11, 0}}, {2, {0.0, 0.0, 1.0}, {1, 2e-10, 0}}},
         "          1, 4,  1.\n          2, 4,  1.\n"
         "          2, 5,  2E-10\n"},
        {"moment components without a direction write nothing",
         Components(PelmorOrvia::writeMomentComponentLines, kMoment),
         {"Mx", "My", "Mz"},
         {{1, {1.0, 0.0, 0.0}, {0, 0, 0}}},
         ""},
        {"scale factors of forces",
         Scales(kForce, PelmorOrvia::kForceScales),
         {"Fx", "Fy", "Fz"},
         {{4, {2.0, 0.0, -1.0}, {0, 0, 0}}},
         "          4, 1,  2.\n          4, 3, -1.\n"},
        {"scale factors of moments",
         Scales(kForce, PelmorOrvia::kMomentScales),
         {"Fx", "Fy", "Fz"},
         {{4, {2.0, 0.0, -1.0}, {0, 0, 0}}},
         "          4, 4,  2.\n          4, 6, -1.\n"},
        {"scale factors, only the named component",
         Scales(kForce.Only(2), 1),
         {"Fx", "Fy", "Fz"},
         {{4, {2.0, 0.0, -1.0}, {0, 0, 0}}},
         "          4, 3, -1.\n"},
        {"scale factors of kind 3: no line",
         Scales(kForce, 3),
         {"Fx", "Fy", "Fz"},
         {{4, {2.0, 0.0, -1.0}, {0, 0, 0}}},
         ""},
    };
    // Each case gets its own model, and EXPECT_EQ lets the remaining cases run after a failure.
    for (const Case& c : cases) {
        OneLoad(c.properties, c.locations);
        EXPECT_EQ(Lines(c.writer), c.expected) << c.what;
    }
}

// A node the model lacks ends the writer (even kind 3 looks every node up); the lines before it
// stay written.
TEST_F(LoadComponentLinesTest, AnUnknownNodeEndsTheWriterAfterTheLinesBeforeIt) {
    // The first writer puts 2 along x at node 1 and then meets node 9, which OneLoad never
    // creates.
    const std::vector<std::pair<Writer, std::string>> cases = {
        {Magnitude(PelmorOrvia::writeForceLines, false), "          1, 1,  2.\n"},
        {Scales(kForce, 3), ""},
    };
    for (const auto& [writing, expected] : cases) {
        const Writer& writer = writing;  // a structured binding is no lambda's to capture
        OneLoad({"TotalForce", "Fx", "Fy", "Fz"},
                {{1, {2.0, 1.0, 0.0, 0.0}, {1, 0, 0}}, {9, {2.0, 1.0, 0.0, 0.0}, {1, 0, 0}}});
        // Stays empty if nothing is thrown, which makes the search for the message below fail.
        std::string caught;
        // The exception is caught inside the callback so that Fragment returns normally with the
        // lines written before the throw. If it escaped, there would be no text to compare.
        const std::string text = Fragment([&](wabDeck& deck) {
            try {
                writer(model.get(), LbcAt(1, 0).GetDistributedLbc(), deck);
            } catch (const PelmorOrvia::Exception& error) {
                caught = error.what();
            }
        });
        EXPECT_NE(caught.find("Invalid node id"), std::string::npos) << caught;
        EXPECT_EQ(text, expected);
    }
}

TEST_F(LoadComponentLinesTest, ANodeOutsideTheSubsetIsSkippedAndTheNextWritten) {
    // The node outside the subset comes first: a writer that stopped there, as it does at an
    // unknown node, would never reach node 2.
    OneLoad({"TotalForce"}, {{3, {1.0}, {1, 0, 0}}, {2, {5.0}, {0, 1, 0}}}, true);
    EXPECT_EQ(Lines(Magnitude(PelmorOrvia::writeForceLines, false)), "          2, 2,  5.\n");
    EXPECT_TRUE(Logged("      Skip the load and constraint data on this location."))
        << logged.str();
}

// A force or moment on an element, a face or an edge is a total over the place: no writer puts it
// at the node whose number is the element's id (element 1 is no node 1), each such location is
// named among the items left out, and the node locations around it are written as usual.
TEST_F(LoadComponentLinesTest, ALocationOnAnElementFaceOrEdgeWritesNoLineAndIsNamed) {
    const std::vector<std::pair<const char*, Writer>> writers = {
        {"force lines", Magnitude(PelmorOrvia::writeForceLines, false)},
        {"moment lines", Magnitude(PelmorOrvia::writeMomentLines, false)},
        {"force components", Components(PelmorOrvia::writeForceComponentLines, kForce)},
        {"directed forces", Components(PelmorOrvia::writeDirectedForceLines, kForce)},
        {"moment components", Components(PelmorOrvia::writeMomentComponentLines, kMoment)},
        {"force scales", Scales(kForce, PelmorOrvia::kForceScales)},
    };
    for (const auto& [what, writing] : writers) {
        const Writer& writer = writing;  // a structured binding is no lambda's to capture
        // Each value is nonzero, so a missing line means that the location was skipped and not
        // that its result was 0.
        const std::vector<double> values = {2.0, 2.0, 2.0, 2.0, 2.0, 2.0, 2.0};
        // Nodes 3 and 4 enclose the other locations, which shows that the writer carries on after
        // them. Ids 1 and 2 occur only as element ids here, so a line for node 1 or 2 could only
        // come from mistaking an element for a node.
        OneLoad({"TotalForce", "TotalMoment", "Fx", "Fy", "Fz", "Mx", "My"},
                {{3, values, {1, 0, 0}},
                 {1, values, {1, 0, 0}, 1},
                 {2, values, {1, 0, 0}, 2, 1},
                 {1, values, {1, 0, 0}, 3, 0},
                 {4, values, {1, 0, 0}}});
        const std::string text = Lines(writer);
        // The leading blanks tie the search to the node column; a bare "1," would also match the
        // degree of freedom in a line such as "3, 1,  2.".
        EXPECT_EQ(text.find("          1,"), std::string::npos) << what << "\n" << text;
        EXPECT_EQ(text.find("          2,"), std::string::npos) << what << "\n" << text;
        EXPECT_NE(text.find("          3,"), std::string::npos) << what << "\n" << text;
        EXPECT_NE(text.find("          4,"), std::string::npos) << what << "\n" << text;
        std::vector<std::string> named;
        for (const PelmorOrvia::SkippedItem& item : skipped) {
            EXPECT_EQ(item.kind, "load location") << what;
            named.push_back(item.name);
        }
        // The names follow the order of the locations. The exact comparison also fails if a
        // location is named twice or if items from the previous writer remain in the list.
        EXPECT_EQ(named, (std::vector<std::string>{"element 1", "face 2 of element 2",
                                                   "edge 1 of element 1"}))
            << what;
    }
}

}  // namespace
