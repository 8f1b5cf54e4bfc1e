/*
 * Asks query 0 for the material directions of elements and compares them with directions worked
 * out by hand. Each test adds properties, mesh blocks and elements to a host model through the
 * fixture's builder, then passes element labels to Query and reads the code and values of the
 * Answer. There are six values per label, two direction vectors; shells and axisymmetric elements
 * fill only the first and leave the rest at kUnset. The nodes surround a single point, so the
 * curved coordinate systems have simple directions there.
 */
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "query/fixtures/QueryHostFixture.h"

namespace {

using Memhost::EntityKind;
using Memhost::HostBuilder;

// A property of that type oriented by the system through its material orientation.
void Oriented(HostBuilder& b, const std::string& name, const std::string& type, int label,
              const std::string& csys, const std::string& attribute = "material orientation") {
    // The toggle, the method and the system are set together on the property just added. The
    // attribute that names the system varies with the type: the gasket and laminate cases pass
    // their own.
    b.Physical(name, type, label)
        .Set("material orientation toggle", true)
        .Set("mov method menu", 0)
        .SetRef(attribute, EntityKind::Csys, csys);
}

// Supplies the nodes and coordinate systems that the tests share, so a test adds just its
// properties, blocks and elements and refers to a system by name.
class MaterialOrientationQueryTest : public QueryHostTest {
  protected:
    MaterialOrientationQueryTest() {
        // Four nodes about (2, 0, 5): the centroid of the elements that use them.
        builder.Node(31, 1.0, -1.0, 5.0)
            .Node(32, 3.0, -1.0, 5.0)
            .Node(33, 3.0, 1.0, 5.0)
            .Node(34, 1.0, 1.0, 5.0);
        // The number after the name selects rectangular (0), cylindrical (1) or spherical (2). The
        // last two vectors are the X and Y axes: "Turned" has X along y and Y along -x, and
        // "Upright" has X along z and Y along x.
        builder.Csys(1, "Turned", 0, {0.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {-1.0, 0.0, 0.0})
            .Csys(2, "Cylinder", 1, {0.0, 0.0, 0.0}, {1.0, 0.0, 0.0}, {0.0, 1.0, 0.0})
            .Csys(3, "Sphere", 2, {0.0, 0.0, 0.0}, {1.0, 0.0, 0.0}, {0.0, 1.0, 0.0})
            .Csys(4, "Upright", 0, {0.0, 0.0, 0.0}, {0.0, 0.0, 1.0}, {1.0, 0.0, 0.0});
    }
};

const std::vector<int> kAboutCentroid = {31, 32, 33, 34};
// Repeats the four nodes to make up the eight a brick needs, which keeps its centroid at (2, 0,
// 5), the same as the shell's.
const std::vector<int> kBrickAboutCentroid = {31, 32, 33, 34, 31, 32, 33, 34};

TEST_F(MaterialOrientationQueryTest, ATableOfElementsGivesTheirDirections) {
    // The centroid (2, 0, 5) lies sqrt(4 + 0 + 25) from the origin. The spherical case expects (0,
    // 1, 0) and (-5, 0, 2) / s, both perpendicular to the radius (2, 0, 5) / s.
    const double s = std::sqrt(29.0);
    struct Case {
        const char* label;
        const char* type;
        std::vector<int> nodes;
        const char* attribute;
        // Sets the property up; null for none.
        std::function<void(HostBuilder&, const std::string&, int)> property;
        std::vector<double> expected;
    };
    const auto oriented = [](const char* type, const char* csys,
                             const char* attribute = "material orientation") {
        // Captures the pointers by value, which is enough because the callers pass string literals
        // that outlive the returned function.
        return [=](HostBuilder& b, const std::string& name, int label) {
            Oriented(b, name, type, label, csys, attribute);
        };
    };
    // In a curved system the radius is neither of the two directions returned. At the centroid the
    // cylinder's radius points along x, so the expected pair is the tangent (0, 1, 0) and the axis
    // (0, 0, 1). A brick whose property has no toggle gets the global x and y axes, just like one
    // without a property.
    const Case cases[] = {
        {"brick without toggles",
         "C3D8",
         kBrickAboutCentroid,
         "Solid Property",
         [](HostBuilder& b, const std::string& name, int label) {
             b.Physical(name, "Solid Property", label);
         },
         {1.0, 0.0, 0.0, 0.0, 1.0, 0.0}},
        {"brick without property",
         "C3D8",
         kBrickAboutCentroid,
         "",
         nullptr,
         {1.0, 0.0, 0.0, 0.0, 1.0, 0.0}},
        {"shell, rectangular",
         "S4",
         kAboutCentroid,
         "Shell Property",
         oriented("Shell Property", "Turned"),
         {0.0, 1.0, 0.0, kUnset, kUnset, kUnset}},
        {"shell, cylindrical",
         "S4",
         kAboutCentroid,
         "Shell Property",
         oriented("Shell Property", "Cylinder"),
         {0.0, 1.0, 0.0, kUnset, kUnset, kUnset}},
        {"brick, rectangular",
         "C3D8",
         kBrickAboutCentroid,
         "Solid Property",
         oriented("Solid Property", "Turned"),
         {0.0, 1.0, 0.0, -1.0, 0.0, 0.0}},
        {"brick, cylindrical",
         "C3D8",
         kBrickAboutCentroid,
         "Solid Property",
         oriented("Solid Property", "Cylinder"),
         {0.0, 1.0, 0.0, 0.0, 0.0, 1.0}},
        {"brick, spherical",
         "C3D8",
         kBrickAboutCentroid,
         "Solid Property",
         oriented("Solid Property", "Sphere"),
         {0.0, 1.0, 0.0, -5.0 / s, 0.0, 2.0 / s}},
        {"axisymmetric, rectangular",
         "CAX4",
         kAboutCentroid,
         "Solid Property",
         oriented("Solid Property", "Upright"),
         {0.0, 0.0, 1.0, kUnset, kUnset, kUnset}},
        {"gasket, its section orientation",
         "GK3D8",
         kBrickAboutCentroid,
         "GasketSection",
         oriented("GasketSection", "Upright", "SectionOrientation"),
         {0.0, 0.0, 1.0, 1.0, 0.0, 0.0}},
        {"continuum shell, the laminate's section orientation",
         "SC8R",
         kBrickAboutCentroid,
         "Laminate Property",
         oriented("Laminate Property", "Turned", "section orientation"),
         {0.0, 1.0, 0.0, -1.0, 0.0, 0.0}},
    };
    std::vector<int> labels;
    int index = 0;
    for (const Case& c : cases) {
        if (c.property) {
            c.property(builder, c.label, index + 1);
        }
        // The case label also names the property and the mesh block, so labels have to differ from
        // each other. A case without a property passes an empty name.
        Mesh(c.label, c.type, c.attribute, c.property ? c.label : "");
        const int label = (index + 1) * 10;
        builder.Element(label, c.nodes);
        labels.push_back(label);
        ++index;
    }
    // One label per call: each answers at position 0 (3-value elements leave 3 to 5 alone).
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].label);
        const Answer answer = Query(0, {labels[i]}, 6);
        EXPECT_EQ(answer.code, 0);
        for (std::size_t k = 0; k < 6; ++k) {
            // The tolerance is needed for the spherical case, whose values come from a square
            // root.
            EXPECT_NEAR(answer.values[k], cases[i].expected[k], 1e-12) << "value " << k;
        }
    }
}

TEST_F(MaterialOrientationQueryTest, EachElementWritesAtItsPositionTimesItsOwnCount) {
    Oriented(builder, "Shell", "Shell Property", 1, "Turned");
    Mesh("Shells", "S4", "Shell Property", "Shell");
    builder.Element(10, kAboutCentroid);
    Mesh("Bricks", "C3D8", "", "");
    builder.Element(20, kBrickAboutCentroid);
    // The shell at position 0 fills values 0 to 2. The brick at position 1 starts at 1 * 6 = 6 and
    // not right behind the shell at 3, so 3 to 5 stay unset.
    const Answer answer = Query(0, {10, 20}, 6);
    EXPECT_EQ(answer.code, 0);
    EXPECT_EQ(answer.values, (std::vector<double>{0.0, 1.0, 0.0, kUnset, kUnset, kUnset, 1.0, 0.0,
                                                  0.0, 0.0, 1.0, 0.0}));
}

TEST_F(MaterialOrientationQueryTest, TheElementsOwnMethodWinsUnlessItDefersToTheProperty) {
    struct Case {
        const char* label;
        const char* type;
        const char* menu;
        int value;
        // Selects which of the element's orientation maps is filled. For shells, menu values 0 and
        // 1 are the method itself, while solids translate theirs: 1 to 2 and 5 to 4. In the two
        // rows that defer to the property, the filled map is there to be ignored.
        int method;
        double expected;  // the first value
    };
    // The element's map of each method orients by "Upright" (X along z); the property by
    // "Turned" (X along y).
    const Case cases[] = {
        {"shell menu 1", "S4", "shell mov method menu", 1, 1, 0.0},
        {"shell menu 0", "S4", "shell mov method menu", 0, 0, 0.0},
        {"shell menu 2: the property", "S4", "shell mov method menu", 2, 1, 1.0},
        {"solid menu 1 is method 2", "C3D8", "solid mov method menu", 1, 2, 0.0},
        {"solid menu 5 is method 4", "C3D8", "solid mov method menu", 5, 4, 0.0},
        {"solid menu 3: the property", "C3D8", "solid mov method menu", 3, 0, 1.0},
    };
    std::vector<int> labels;
    int index = 0;
    for (const Case& c : cases) {
        const std::string name = c.label;
        const bool shell = std::string(c.type) == "S4";
        // The property is oriented in each case, so the element's own map has something to win
        // against.
        Oriented(builder, name, shell ? "Shell Property" : "Solid Property", index + 1, "Turned");
        Mesh(name, c.type, shell ? "Shell Property" : "Solid Property", name,
             [&c](HostBuilder& b) { b.Set(c.menu, c.value); });
        const int label = (index + 1) * 10;
        builder.Element(label, shell ? kAboutCentroid : kBrickAboutCentroid);
        // Maps are stored one place above their method, so method 2 goes into entry 3. The row
        // carries the element's label, which ties the system to that element.
        Block(name).orientationMaps[c.method + 1] = {
            {label, 0.0, builder.Find(EntityKind::Csys, "Upright")}};
        labels.push_back(label);
        ++index;
    }
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].label);
        const Answer answer = Query(0, {labels[i]}, 6);
        EXPECT_EQ(answer.code, 0);
        // Index 1 is the y component of the first direction. It is 1 for the property's "Turned",
        // whose X is (0, 1, 0), and 0 for the element's "Upright", whose X is (0, 0, 1), so this
        // one value tells which of them was used.
        EXPECT_EQ(answer.values[1], cases[i].expected);
    }
}

}  // namespace
