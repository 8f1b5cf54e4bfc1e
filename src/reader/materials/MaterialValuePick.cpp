/*
 * Answers three questions about a material value: which block kind holds it, how many numbers a
 * row of that block has, and where in the row it sits. Picking runs in a fixed order: the lamina
 * and anisotropic conductivity exceptions, then the row list for single or table reading, then the
 * stiffness triangle, then a default at offset 0. The TYPE text only chooses between offsets. No
 * block data is read here, so the caller turns stride and offset into an index. Nothing is kept
 * between calls.
 */
#include "reader/materials/MaterialValuePick.h"

#include <cstddef>

#include "reader/base/DeckText.h"
#include "reader/materials/ElasticLayout.h"
#include "reader/materials/abrMaterialKind.h"
#include "reader/records/abrParameterId.h"

namespace PelmorOrvia {
namespace {

using V = MaterialValue;

// ---- Kinds ------------------------------------------------------------------------------

// The values first .. last (in the enumeration's order) are read from blocks of the kind.
struct KindRange {
    // Both ends are inclusive and compared by enumerator number, so a value inserted between them
    // in MaterialValue joins this kind without an edit here.
    V first;
    V last;
    int kind;
};

// The ranges do not overlap, so their order does not matter. ReferenceTemperature lies in none of
// them and therefore comes out as MATERIAL_UNKNOWN.
constexpr KindRange kKindRanges[] = {
    {V::YoungsModulus, V::G66, MATERIAL_ELASTIC},
    {V::MassDensity, V::MassDensity, MATERIAL_DENSITY},
    {V::ThermalExpansion, V::ThermalExpansion16, MATERIAL_EXPANSION},
    {V::ThermalConductivity, V::ThermalConductivity33, MATERIAL_CONDUCTIVITY},
    {V::SpecificHeat, V::SpecificHeat, MATERIAL_SPECIFIC_HEAT},
    {V::StressStrain, V::StressStrain, MATERIAL_PLASTIC},
    {V::FailStress, V::FailStress, MATERIAL_FAIL_STRESS},
    {V::FailStrain, V::FailStrain, MATERIAL_FAIL_STRAIN},
    {V::Creep, V::Creep, MATERIAL_CREEP},
    {V::Viscoelastic, V::Viscoelastic, MATERIAL_VISCOELASTIC},
};

bool InRange(V value, V first, V last) {
    return static_cast<int>(value) >= static_cast<int>(first) &&
           static_cast<int>(value) <= static_cast<int>(last);
}

// ---- Widths -----------------------------------------------------------------------------

constexpr struct {
    int kind;
    // The width includes the row's last column: a density row of 2 is one value and its
    // temperature, a plastic row a stress and a strain.
    int width;
} kFixedWidths[] = {
    {MATERIAL_DENSITY, 2},     {MATERIAL_PLASTIC, 2},     {MATERIAL_SPECIFIC_HEAT, 2},
    {MATERIAL_FAIL_STRESS, 8}, {MATERIAL_FAIL_STRAIN, 8}, {MATERIAL_LATENT_HEAT, 4},
};

// ---- Picks ------------------------------------------------------------------------------

enum TypeTest { kAlways, kOrthoLike, kOrthoOrAniso, kIsotropicLayout };

// Lamina is not among the ortho-like types because LaminaPick answers the elastic values before a
// row is tested. ENGINEERINGCONSTANTS counts only for kOrthoLike, which the elastic rows use; the
// expansion and conductivity rows use kOrthoOrAniso.
bool Passes(TypeTest test, const std::string& type) {
    switch (test) {
        case kAlways:
            return true;
        case kOrthoLike:
            return BeginsWithUpper(type, "ORTHO") || BeginsWithUpper(type, "ANISO") ||
                   BeginsWithUpper(type, "ENGINEERINGCONSTANTS");
        case kOrthoOrAniso:
            return BeginsWithUpper(type, "ORTHO") || BeginsWithUpper(type, "ANISO");
        case kIsotropicLayout:
            // An empty prefix marks the fallback layout, so a missing or unknown TYPE passes just
            // as an isotropic one does.
            return ElasticLayoutOf(type).typePrefix[0] == '\0';
    }
    return false;
}

// The passed pick applies when the TYPE satisfies the test, the failed one otherwise; with kAlways
// the failed pick is not used. The directional elastic rows of the two lists test opposite cases:
// single rows ask for an orthotropic layout, table rows for the isotropic one. A row copied from
// one list to the other therefore needs its picks exchanged along with its test.
struct PickRow {
    V value;
    TypeTest test;
    ValuePick passed;
    ValuePick failed;
};

// Stride 0 leaves the step between rows to the caller, which puts in the width the TYPE gives. The
// offset counts from 0 within the row.
constexpr ValuePick At(int offset) {
    return {0, offset, false};
}
constexpr ValuePick Shear(int offset) {
    return {0, offset, true};
}
// Fixes the step between rows whatever the TYPE says: Every(7, 2) puts row 3 at 7 * 2 + 2 = 16.
constexpr ValuePick Every(int stride, int offset, bool shear = false) {
    return {stride, offset, shear};
}

// Row 1 of a block.
constexpr PickRow kSingleRows[] = {
    {V::YoungsModulus1, kAlways, At(0), At(0)},
    {V::YoungsModulus2, kOrthoLike, At(1), At(0)},
    {V::YoungsModulus3, kOrthoLike, At(2), At(0)},
    {V::PoissonsRatio1, kOrthoLike, At(3), At(1)},
    {V::PoissonsRatio2, kOrthoLike, At(4), At(1)},
    {V::PoissonsRatio3, kOrthoLike, At(5), At(1)},
    {V::ShearModulus1, kOrthoLike, At(6), Shear(0)},
    {V::ShearModulus2, kOrthoLike, At(7), Shear(0)},
    {V::ShearModulus3, kOrthoLike, At(8), Shear(0)},
    {V::YoungsModulus, kAlways, At(0), At(0)},
    {V::PoissonsRatio, kAlways, At(1), At(1)},
    {V::ShearModulus, kAlways, Shear(0), Shear(0)},
    {V::ThermalConductivity1, kAlways, At(0), At(0)},
    {V::ThermalExpansion1, kAlways, At(0), At(0)},
    {V::ThermalConductivity2, kOrthoOrAniso, At(1), At(0)},
    {V::ThermalExpansion2, kOrthoOrAniso, At(1), At(0)},
    {V::ThermalConductivity3, kOrthoOrAniso, At(2), At(0)},
    {V::ThermalExpansion3, kOrthoOrAniso, At(2), At(0)},
    {V::ThermalExpansion4, kAlways, At(3), At(3)},
    {V::ThermalExpansion5, kAlways, At(4), At(4)},
    {V::ThermalExpansion6, kAlways, At(5), At(5)},
    {V::ThermalConductivity11, kAlways, At(0), At(0)},
    {V::ThermalConductivity21, kAlways, At(1), At(1)},
    {V::ThermalConductivity22, kAlways, At(2), At(2)},
    {V::ThermalConductivity31, kAlways, At(3), At(3)},
    {V::ThermalConductivity32, kAlways, At(4), At(4)},
    {V::ThermalConductivity33, kAlways, At(5), At(5)},
};

// Row n of a table.
constexpr PickRow kTableRows[] = {
    {V::YoungsModulus1, kAlways, At(0), At(0)},
    {V::YoungsModulus2, kIsotropicLayout, At(0), At(1)},
    {V::YoungsModulus3, kIsotropicLayout, At(0), At(2)},
    {V::PoissonsRatio1, kIsotropicLayout, At(1), At(3)},
    {V::PoissonsRatio2, kIsotropicLayout, At(1), At(4)},
    {V::PoissonsRatio3, kIsotropicLayout, At(1), At(5)},
    {V::ShearModulus1, kIsotropicLayout, Shear(0), At(6)},
    {V::ShearModulus2, kIsotropicLayout, Shear(0), At(7)},
    {V::ShearModulus3, kIsotropicLayout, Shear(0), At(8)},
    {V::YoungsModulus, kAlways, Every(3, 0), Every(3, 0)},
    {V::PoissonsRatio, kAlways, Every(3, 1), Every(3, 1)},
    {V::ShearModulus, kAlways, Every(3, 0, true), Every(3, 0, true)},
    {V::ThermalConductivity1, kAlways, At(0), At(0)},
    {V::ThermalExpansion1, kAlways, At(0), At(0)},
    {V::ThermalConductivity2, kOrthoOrAniso, At(1), At(0)},
    {V::ThermalExpansion2, kOrthoOrAniso, At(1), At(0)},
    {V::ThermalConductivity3, kOrthoOrAniso, At(2), At(0)},
    {V::ThermalExpansion3, kOrthoOrAniso, At(2), At(0)},
    {V::StressStrain, kAlways, At(0), At(0)},
    {V::ThermalExpansion11, kAlways, Every(7, 0), Every(7, 0)},
    {V::ThermalExpansion12, kAlways, Every(7, 1), Every(7, 1)},
    {V::ThermalExpansion13, kAlways, Every(7, 2), Every(7, 2)},
    {V::ThermalExpansion14, kAlways, Every(7, 3), Every(7, 3)},
    {V::ThermalExpansion15, kAlways, Every(7, 4), Every(7, 4)},
    {V::ThermalExpansion16, kAlways, Every(7, 5), Every(7, 5)},
    {V::ThermalConductivity11, kAlways, Every(7, 0), Every(7, 0)},
    {V::ThermalConductivity21, kAlways, Every(7, 1), Every(7, 1)},
    {V::ThermalConductivity22, kAlways, Every(7, 2), Every(7, 2)},
    {V::ThermalConductivity31, kAlways, Every(7, 3), Every(7, 3)},
    {V::ThermalConductivity32, kAlways, Every(7, 4), Every(7, 4)},
    {V::ThermalConductivity33, kAlways, Every(7, 5), Every(7, 5)},
};

// The pick of the row (value, offset) of the value; false when no row has it.
template <class Rows>
bool PickByOffset(const Rows& rows, V value, ValuePick& pick) {
    // The pick is written only on a match, so a caller can try several lists in turn with the same
    // variable.
    for (const auto& row : rows) {
        if (value == row.value) {
            pick = At(row.offset);
            return true;
        }
    }
    return false;
}

// A lamina's row (E1, E2, nu12, G12, G13, G23) in a single row and in each table row alike. The
// lamina gives the plane-stress constants only; the out-of-plane E3, nu13 and nu23, which a
// shell's plane-stress response does not use, take E2, nu12 and nu12.
constexpr struct {
    V value;
    int offset;
} kLaminaOffsets[] = {
    {V::YoungsModulus1, 0}, {V::YoungsModulus2, 1}, {V::YoungsModulus3, 1}, {V::PoissonsRatio1, 2},
    {V::PoissonsRatio2, 2}, {V::PoissonsRatio3, 2}, {V::ShearModulus1, 3},  {V::ShearModulus2, 4},
    {V::ShearModulus3, 5},  {V::YoungsModulus, 0},  {V::PoissonsRatio, 2},  {V::ShearModulus, 3},
};

// The lamina's pick of an elastic value; false for any other value or type.
bool LaminaPick(V value, const std::string& type, ValuePick& pick) {
    // The TYPE is tested first, so a value of any other layout leaves the pick untouched. With the
    // lamina's row width of 7, ShearModulus1 in table row 2 lies at 7 + 3 = 10.
    return BeginsWithUpper(type, "LAMIN") && PickByOffset(kLaminaOffsets, value, pick);
}

// An anisotropic conductivity row is k11, k12, k22, k13, k23, k33: its diagonal, which an
// orthotropic material reads as its three conductivities, lies at 0, 2 and 5 (an anisotropic
// expansion row begins with its diagonal, which the rows above read).
constexpr struct {
    V value;
    int offset;
} kAnisotropicConductivityDiagonal[] = {
    {V::ThermalConductivity2, 2},
    {V::ThermalConductivity3, 5},
};

// Has to run before the row lists, whose ANISO offsets 1 and 2 for these two values would hit k12
// and k22. ThermalConductivity1 needs no entry, since both row lists already read it at 0.
bool AnisotropicConductivityPick(V value, const std::string& type, ValuePick& pick) {
    return BeginsWithUpper(type, "ANISO") &&
           PickByOffset(kAnisotropicConductivityDiagonal, value, pick);
}

// The place of Gij in the lower triangle of the 6x6 stiffness (its order in the enumeration is
// the order an anisotropic *ELASTIC row stores it); -1 for any other value.
int StiffnessOffset(V value) {
    // The subtraction works because G11 to G66 are contiguous and in storage order: G33 is the
    // sixth of them, so its offset is 5. Inserting or reordering enumerators there would shift the
    // stiffness look-ups.
    return InRange(value, V::G11, V::G66) ? static_cast<int>(value) - static_cast<int>(V::G11) : -1;
}
// The 21 triangle terms at offsets 0 to 20, and the temperature at 21.
constexpr int kAnisotropicStride = 22;

template <std::size_t N>
ValuePick Pick(const PickRow (&rows)[N], V value, const std::string& type, ValuePick stiffness,
               ValuePick otherwise) {
    for (const PickRow& row : rows) {
        if (value == row.value) {
            return Passes(row.test, type) ? row.passed : row.failed;
        }
    }
    // A negative offset says the value is no stiffness term, so the default answers, as it does
    // for density and specific heat.
    return stiffness.offset >= 0 ? stiffness : otherwise;
}

}  // namespace

int KindOfValue(MaterialValue value) {
    for (const KindRange& row : kKindRanges) {
        if (InRange(value, row.first, row.last)) {
            return row.kind;
        }
    }
    return MATERIAL_UNKNOWN;
}

int DirectionalRowWidth(const std::string& type) {
    // Three, six or one coefficient, each row closed by its temperature.
    return BeginsWithUpper(type, "ORTHO") ? 4 : BeginsWithUpper(type, "ANISO") ? 7 : 2;
}

int TypeParameterOfKind(int kind) {
    switch (kind) {
        case MATERIAL_ELASTIC:
            return PARAM_TYPE_ELASTIC;
        case MATERIAL_EXPANSION:
            return PARAM_TYPE_EXPANSION;
        case MATERIAL_CONDUCTIVITY:
            return PARAM_TYPE_CONDUCTIVITY;
        default:
            return -1;
    }
}

int ValuesPerRowOf(int kind, const std::string& type) {
    if (kind == MATERIAL_ELASTIC) {
        // The layout lists the temperature among its values, so its size is the full row width, 3
        // for E, nu and temperature.
        return static_cast<int>(ElasticLayoutOf(type).values.size());
    }
    if (kind == MATERIAL_EXPANSION || kind == MATERIAL_CONDUCTIVITY) {
        return DirectionalRowWidth(type);
    }
    for (const auto& row : kFixedWidths) {
        if (row.kind == kind) {
            return row.width;
        }
    }
    // Creep and viscoelastic blocks end here, for example. Callers must test for 0 before dividing
    // by the width.
    return 0;
}

// The type must come from the block the value is read from, because it decides the offset:
// PoissonsRatio2 is at 4 for ORTHO, at 2 for LAMINA and at 1 for an isotropic row.
ValuePick SingleValuePick(MaterialValue value, const std::string& type) {
    ValuePick special{};
    if (LaminaPick(value, type, special) || AnisotropicConductivityPick(value, type, special)) {
        return special;
    }
    return Pick(kSingleRows, value, type, At(StiffnessOffset(value)), At(0));
}

ValuePick TableValuePick(MaterialValue value, const std::string& type) {
    ValuePick special{};
    if (LaminaPick(value, type, special) || AnisotropicConductivityPick(value, type, special)) {
        return special;
    }
    // Row 2 of G21 is at 22 + 1 = 23. The last argument serves values without a row of their own,
    // such as density: coefficient and temperature alternate, so row 3 starts at 2 * 2 = 4.
    return Pick(kTableRows, value, type, Every(kAnisotropicStride, StiffnessOffset(value)),
                Every(2, 0));
}

}  // namespace PelmorOrvia
