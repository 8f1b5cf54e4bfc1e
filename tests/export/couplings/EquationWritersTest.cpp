/*
 * Pins the *EQUATION text that writeConductors and writeMeshMatings put into a deck. Each test
 * describes a host model through the builder, calls LoadModel and then runs a writer through
 * Written, which hands back the deck text. Equation spells out the expected blocks on its own, so
 * a change of field width, line breaking or block order shows up as a text difference. Conductors
 * tie DOF 11 between an element's nodes; matings tie DOFs 1 to 3 or DOF 11, depending on the
 * analysis type.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "CouplingHostTest.h"
#include "export/deck/wabDeck.h"
#include "memhost/ConstraintSet.h"

namespace {

using PelmorOrvia::wabDeck;

// One "*EQUATION" block of the terms (node, dof, coefficient as printed).
struct Term {
    int node;
    int dof;
    const char* coefficient;
};
// The term count goes on its own line, then the terms follow three to a line. Four terms give the
// count 4, one line of three terms ending in a comma, and a second line with the fourth term.
std::string Equation(const std::vector<Term>& terms) {
    char text[64];
    std::snprintf(text, sizeof text, "%10d\n", static_cast<int>(terms.size()));
    std::string block = std::string("*EQUATION\n") + text;
    for (std::size_t i = 0; i < terms.size(); ++i) {
        std::snprintf(text, sizeof text, "%10d, %10d,%s", terms[i].node, terms[i].dof,
                      terms[i].coefficient);
        block += text;
        // The test for the last term has to come first: in a block of exactly three terms the
        // third one also fills its line, and it must end without a comma.
        block += i + 1 == terms.size() ? "\n" : (i + 1) % 3 == 0 ? ",\n" : ",";
    }
    return block;
}

// The leading blank stands where a minus sign would be, so the sign column is part of the compared
// text.
constexpr const char* kOne = " 1.";
constexpr const char* kMinusOne = "-1.";
constexpr const char* kZero = " 0.";
constexpr const char* kHalf = " 0.5";

class ConductorWriterTest : public CouplingHostTest {
  protected:
    std::string Conductors(bool smartDiff = false) {
        return Written([](wabDeck& deck) { EXPECT_EQ(deck.writeConductors(), 0); }, smartDiff);
    }
};

TEST_F(ConductorWriterTest, OneTemperatureEquationPerElementFirstNodeNegative) {
    Nodes("Thermal");
    // Elements count up from the given id, so this collector holds 20 and 21. "Early" is added
    // later with id 10, which makes collector order and id order differ.
    Collector("Straps", "*EQUATION", 20, {{4, 5, 6}, {1, 2}});
    Collector("Bricks", "DC3D8", 1, {{1, 2, 3, 4, 5, 6, 7, 8}});
    Collector("Early", "*EQUATION", 10, {{7, 8}});
    LoadModel();
    const std::string straps = Equation({{4, 11, kMinusOne}, {5, 11, kOne}, {6, 11, kOne}}) +
                               Equation({{1, 11, kMinusOne}, {2, 11, kOne}});
    const std::string early = Equation({{7, 11, kMinusOne}, {8, 11, kOne}});
    EXPECT_EQ(Conductors(false), straps + early);
    // Sorted output: ids 10, 20, 21.
    EXPECT_EQ(Conductors(true), early + straps);
}

TEST_F(ConductorWriterTest, NoConductorsWriteNothing) {
    Nodes("Thermal");
    Collector("Bricks", "DC3D8", 1, {{1, 2, 3, 4, 5, 6, 7, 8}});
    LoadModel();
    EXPECT_EQ(Conductors(), "");
}

Memhost::ConstraintRecord EquationConstraint(int node, double coefficient,
                                             std::vector<std::pair<int, double>> entries) {
    Memhost::ConstraintRecord record;
    record.dependentNode = node;
    record.dependentCoefficient = coefficient;
    record.entries = std::move(entries);
    return record;
}
Memhost::ConstraintSet Glue(std::vector<Memhost::ConstraintRecord> constraints) {
    Memhost::ConstraintSet set;
    set.constraints = std::move(constraints);
    return set;
}

class MeshMatingWriterTest : public CouplingHostTest {
  protected:
    // Two matings of the FEM, given out of dependent-node order.
    void Matings(const std::string& analysisType) {
        Nodes(analysisType);
        // Both tiny coefficients, 5e-10 and -5e-10, are expected to print as " 0." without a sign.
        // Node 4 has no independent entries and still gets an equation of one term.
        builder.MeshMating("Glue 1", Glue({EquationConstraint(9, 1.0, {{2, -0.5}, {3, 5e-10}}),
                                           EquationConstraint(4, -5e-10, {})}));
        builder.MeshMating("Glue 2", Glue({EquationConstraint(6, 1.0, {{1, -1.0}})}));
        LoadModel();
    }
    std::string MeshMatings(bool smartDiff = false) {
        return Written([](wabDeck& deck) { EXPECT_EQ(deck.writeMeshMatings(), 0); }, smartDiff);
    }
};

TEST_F(MeshMatingWriterTest, StructuralModelsTieTheThreeTranslationsInDependentNodeOrder) {
    Matings("Structural");
    std::string expected;
    for (int dof = 1; dof <= 3; ++dof) {
        expected += Equation({{4, dof, kZero}});
    }
    for (int dof = 1; dof <= 3; ++dof) {
        expected += Equation({{6, dof, kOne}, {1, dof, kMinusOne}});
    }
    for (int dof = 1; dof <= 3; ++dof) {
        expected += Equation({{9, dof, kOne}, {2, dof, "-0.5"}, {3, dof, kZero}});
    }
    EXPECT_EQ(MeshMatings(false), expected);
    // Smart-diff output is identical because the blocks already come in dependent-node order, 4,
    // 6, 9, across both matings.
    EXPECT_EQ(MeshMatings(true), expected);
}

TEST_F(MeshMatingWriterTest, ThermalModelsTieTheTemperature) {
    const std::string expected = Equation({{4, 11, kZero}}) +
                                 Equation({{6, 11, kOne}, {1, 11, kMinusOne}}) +
                                 Equation({{9, 11, kOne}, {2, 11, "-0.5"}, {3, 11, kZero}});
    for (const char* type : {"Thermal", "Axisymmetric Thermal"}) {
        NewHost();
        Matings(type);
        EXPECT_EQ(MeshMatings(), expected) << type;
    }
    NewHost();
    Matings("Axisymmetric Structural");
    EXPECT_EQ(MeshMatings().find(", 11,"), std::string::npos);
}

TEST_F(MeshMatingWriterTest, ManyIndependentsGoThreeTermsToALine) {
    Nodes("Thermal");
    // One dependent and three independent terms make four: nodes 10, 1 and 2 fill the first line
    // and node 3 goes alone on the second.
    builder.MeshMating("Glue", Glue({EquationConstraint(10, 1.0, {{1, 0.5}, {2, 0.5}, {3, 0.5}})}));
    LoadModel();
    EXPECT_EQ(MeshMatings(),
              Equation({{10, 11, kOne}, {1, 11, kHalf}, {2, 11, kHalf}, {3, 11, kHalf}}));
}

TEST_F(MeshMatingWriterTest, NoMatingsWriteNothing) {
    Nodes();
    LoadModel();
    EXPECT_EQ(MeshMatings(), "");
}

}  // namespace
