// The element types with mass properties: which builder each takes, its full node count and the
// shape it is computed on, with every other type the element catalogue knows left out.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "catalog/ElementCatalog.h"
#include "massprops/builders/MassElementTypes.h"
#include "massprops/elements/ShapeFunctionSet.h"

namespace {

using Pelmor::ShapeFunctionSet;
using PelmorOrvia::FindMassElementType;
using PelmorOrvia::MassElementType;
using PelmorOrvia::MassPropKind;

// One row of the expected table: every name in names must be found with this same kind, slot count
// and shape.
struct TypeCase {
    MassPropKind kind;
    int slots;
    // Compared by address, not by content. Null means the type must carry no shape, and the slot
    // count is then not checked against one.
    const ShapeFunctionSet* shape;
    std::vector<const char*> names;
};

// Checks both directions: each listed name must give its row's values, then each catalogue name
// outside the table must give null. A catalogue type that gains mass properties therefore fails
// here until it has a row.
TEST(MassElementTypesTest, EachTypeHasItsBuilderNodeCountAndShape) {
    // These pointers match the table's only if each accessor returns a reference to the same
    // object on every call.
    const ShapeFunctionSet* tri = &ShapeFunctionSet::Triangle();
    const ShapeFunctionSet* quad = &ShapeFunctionSet::Quadrilateral();
    const ShapeFunctionSet* tet = &ShapeFunctionSet::Tetrahedron();
    const ShapeFunctionSet* wedge = &ShapeFunctionSet::Pentahedron();
    const ShapeFunctionSet* hex = &ShapeFunctionSet::Hexahedron();
    const TypeCase cases[] = {
        // The host's S8 is the S8R the deck carries it as.
        {MassPropKind::kShell, 8, quad, {"S8", "S8R", "S8R5", "DS8"}},
        {MassPropKind::kShell, 4, quad, {"S4", "S4R", "DS4", "S4R5"}},
        {MassPropKind::kShell, 6, tri, {"STRI65", "DS6"}},
        {MassPropKind::kShell, 3, tri, {"S3", "S3R", "DS3", "STRI3"}},
        {MassPropKind::kSolid, 4, tet, {"C3D4", "C3D4H", "DC3D4"}},
        {MassPropKind::kSolid, 10, tet, {"C3D10", "C3D10H", "C3D10M", "C3D10MH", "DC3D10"}},
        {MassPropKind::kSolid,
         8,
         hex,
         {"C3D8", "C3D8H", "C3D8R", "C3D8RH", "C3D8I", "C3D8IH", "DC3D8"}},
        {MassPropKind::kSolid, 20, hex, {"C3D20", "C3D20R", "C3D20H", "C3D20RH", "DC3D20"}},
        {MassPropKind::kSolid, 6, wedge, {"C3D6", "C3D6H", "DC3D6"}},
        {MassPropKind::kSolid, 15, wedge, {"C3D15", "C3D15H", "DC3D15"}},
        {MassPropKind::kGasket, 6, wedge, {"GK3D6", "GK3D6N"}},
        {MassPropKind::kGasket, 8, hex, {"GK3D8", "GK3D8N"}},
        {MassPropKind::kContinuumShell, 8, nullptr, {"SC8R"}},
        {MassPropKind::kContinuumShell, 6, nullptr, {"SC6R"}},
        {MassPropKind::kAxiSolid, 8, quad, {"CAX8", "CAX8H", "CAX8R", "CAX8RH", "DCAX8"}},
        {MassPropKind::kAxiSolid,
         4,
         quad,
         {"CAX4", "CAX4H", "CAX4I", "CAX4IH", "CAX4R", "CAX4RH", "DCAX4"}},
        {MassPropKind::kAxiSolid, 6, tri, {"CAX6", "CAX6H", "DCAX6"}},
        {MassPropKind::kAxiSolid, 3, tri, {"CAX3", "CAX3H", "DCAX3"}},
        {MassPropKind::kBeam, 2, nullptr, {"B31", "DC1D2", "B31H", "B21", "B21H"}},
        {MassPropKind::kConcentrated, 1, nullptr, {"MASS"}},
    };
    // Holds strings rather than pointers, so the catalogue's names are matched by their text in
    // the second pass.
    std::set<std::string> listed;
    for (const TypeCase& c : cases) {
        for (const char* name : c.names) {
            SCOPED_TRACE(name);
            listed.insert(name);
            const MassElementType* type = FindMassElementType(name);
            // Stops the whole test, since the next lines read through the pointer; the catalogue
            // pass is then not reached.
            ASSERT_NE(type, nullptr);
            EXPECT_EQ(type->kind, c.kind);
            EXPECT_EQ(type->slots, c.slots);
            EXPECT_EQ(type->shape, c.shape);
            // Linear and quadratic types share one shape: S8R takes the quadrilateral's 8 slots,
            // S4 only its 4 corners, and either count passes.
            if (c.shape != nullptr) {
                // A quadratic type fills every slot of its shape; a linear one its corners.
                EXPECT_TRUE(type->slots == c.shape->SlotCount() ||
                            type->slots == c.shape->CornerCount());
            }
        }
    }
    // Every other name the catalogue knows has none: springs, gaps, couplings.
    for (PelmorOrvia::ElementFamily family : PelmorOrvia::AllFamilies()) {
        for (const char* name : PelmorOrvia::TypeNamesOf(family)) {
            if (listed.count(name) == 0) {
                EXPECT_EQ(FindMassElementType(name), nullptr) << name;
            }
        }
    }
    // Checked whether or not the catalogue holds them. "c3d8" and "C3D8 " differ from the listed
    // C3D8 only in case or a trailing space, so the lookup must match names exactly; an empty name
    // must give null too.
    for (const char* name : {"SPRING2", "GAPUNI", "B32", "S9R5", "CPS4", "c3d8", "C3D8 ", ""}) {
        EXPECT_EQ(FindMassElementType(name), nullptr) << name;
    }
}

}  // namespace
