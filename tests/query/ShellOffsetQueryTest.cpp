/*
 * Checks the shell offsets that element query kind 2 returns, one value per element label. The
 * expected values follow two rules: a shell's offset is minus Z0 times its thickness, while a
 * laminate's comes from its reference plane and half its total thickness. The first test lines up
 * one collector per rule and reads them all with a single query; the others cover a zoned laminate
 * and the return codes for elements that cannot be answered.
 */
#include <functional>
#include <string>
#include <vector>

#include "query/fixtures/QueryHostFixture.h"

namespace {

using Memhost::HostBuilder;

class ShellOffsetQueryTest : public QueryHostTest {};

// One S4R collector per case, all answered by one query.
TEST_F(ShellOffsetQueryTest, TheOffsetFollowsZ0AndTheLaminatesReferencePlane) {
    struct Case {
        const char* label;
        const char* propertyType;
        std::function<void(HostBuilder&)> property;
        double expected;
    };
    // The two plies add up to 2.0, so half the thickness is 1.0. Z0 is 0.0, which by the shell
    // rule would mean no offset; the bottom and top planes still give -1.0 and 1.0, so for a
    // laminate the plane decides.
    const auto laminate = [](std::function<void(HostBuilder&)> more) {
        return [more](HostBuilder& b) {
            b.Ply("", 0.5, 0.0, 1).Ply("", 1.5, 45.0, 2).Set("Z0_ABQ", 0.0);
            more(b);
        };
    };
    const auto plane = [laminate](int location) {
        return laminate(
            [location](HostBuilder& b) { b.Set("Reference Plane Location", location); });
    };
    const Case cases[] = {
        {"shell, Z0 0.5", "Shell Property",
         [](HostBuilder& b) { b.Set("element thickness", 2.0).Set("Z0_ABQ", 0.5); }, -1.0},
        {"shell without Z0: no offset", "Shell Property",
         [](HostBuilder& b) { b.Set("element thickness", 2.0); }, 0.0},
        {"Laminate Property, Z0 -0.25", "Laminate Property",
         [](HostBuilder& b) { b.Set("T1", 2.0).Set("Z0_ABQ", -0.25); }, 0.5},
        {"laminate, bottom plane", "Laminate", plane(0), -1.0},
        {"laminate, middle plane", "Laminate", plane(1), 0.0},
        {"laminate, top plane", "Laminate", plane(2), 1.0},
        {"laminate, bottom fibre 0.5", "Laminate", laminate([](HostBuilder& b) {
             // Plane 3 starts from the bottom fibre: the distance 0.5 plus half of 2.0 gives 1.5.
             // Without a distance, as in the next case, 1.0 remains.
             b.Set("Reference Plane Location", 3).Set("Bottom Fiber Distance", 0.5);
         }),
         1.5},
        {"laminate, no bottom fibre distance", "Laminate", plane(3), 1.0},
        {"another type stores nothing", "Membrane Property",
         [](HostBuilder& b) { b.Set("element thickness", 2.0).Set("Z0_ABQ", 0.5); }, kUnset},
    };
    std::vector<int> labels;
    int index = 0;
    for (const Case& c : cases) {
        builder.Physical(c.label, c.propertyType, index + 1);
        c.property(builder);
        Mesh(c.label, "S4R", "Shell Property", c.label);
        const int label = (index + 1) * 10;
        builder.Element(label, {1, 2, 3, 4});
        labels.push_back(label);
        ++index;
    }
    // One value per label, in label order. The Membrane case keeps kUnset while the code stays 0,
    // so a property type without an offset is not an error.
    const Answer answer = Query(2, labels, 1);
    EXPECT_EQ(answer.code, 0);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].label);
        EXPECT_EQ(answer.values[i], cases[i].expected);
    }
}

TEST_F(ShellOffsetQueryTest, AZoneTakesTheLaminatesInheritedPlaneAndDistance) {
    // Plane 0 of the laminate itself would give -1.0. The zone for element 10 carries plane 3 and
    // distance 0.25, and 0.25 + 2.0 / 2 = 1.25 shows that the zone's values are the ones used.
    builder.Physical("Zoned", "Laminate", 1)
        .Set("Reference Plane Location", 0)
        .Zone({10}, 3, 0.25)
        .Ply("", 2.0, 0.0, 1);
    Mesh("Zoned", "S4R", "Shell Property", "Zoned");
    builder.Element(10, {1, 2, 3, 4});
    const Answer answer = Query(2, {10}, 1);
    EXPECT_EQ(answer.code, 0);
    EXPECT_EQ(answer.values, std::vector<double>{1.25});
}

TEST_F(ShellOffsetQueryTest, OnlyShellsWithTheirPropertyAreAnswered) {
    builder.Physical("Shell", "Shell Property", 1).Set("element thickness", 2.0).Set("Z0_ABQ", 0.5);
    Mesh("Shells", "S4", "Shell Property", "Shell");
    builder.Element(10, {1, 2, 3, 4});
    Mesh("Bricks", "C3D8", "", "");
    builder.Element(20, {1, 2, 3, 4, 5, 6, 7, 8});
    Mesh("Bare", "S4", "", "");
    builder.Element(30, {1, 2, 3, 4});
    EXPECT_EQ(Query(2, {10}, 1).values, std::vector<double>{-1.0});
    // A brick or a label the host does not hold gives -1, a shell without a property gives -2. One
    // such label decides the code of the whole query, even after the good shell 10.
    EXPECT_EQ(Query(2, {10, 20}, 1).code, -1);
    EXPECT_EQ(Query(2, {30}, 1).code, -2);
    EXPECT_EQ(Query(2, {10, 11}, 1).code, -1);
}

}  // namespace
