/*
 * Turns a material property label into its property kind and into the position of its value in
 * that kind's stored rows. The label alone decides the kind, while the position also depends on
 * the block's TYPE text, because the same label lies elsewhere in an isotropic, orthotropic or
 * lamina row. Single rows and tables have a pick table each, tried after the lamina offsets and
 * before the Gij stiffness labels and a default. The offsets and strides must agree with the row
 * layouts in ElasticLayout.cpp.
 */
#include "reader/materials/MaterialLabel.h"

#include "reader/base/DeckText.h"
#include "reader/materials/ElasticLayout.h"
#include "reader/materials/abrMaterialKind.h"
#include "reader/records/abrParameterId.h"

namespace PelmorOrvia {
namespace {

// ---- Kinds ------------------------------------------------------------------------------

struct KindRow {
    bool prefix;  // false: the label must equal the text
    const char* text;
    int kind;
};

// The first matching row wins. Prefix rows take in numbered labels such as "Youngs Modulus2", and
// the "G" row takes in the stiffness labels G11 to G66.
constexpr KindRow kKindRows[] = {
    {false, "Mass Density", MATERIAL_DENSITY},
    {true, "Youngs Modulus", MATERIAL_ELASTIC},
    {true, "Poissons Ratio", MATERIAL_ELASTIC},
    {true, "Shear Modulus", MATERIAL_ELASTIC},
    {true, "Thermal Expansion", MATERIAL_EXPANSION},
    {true, "Thermal Conductivity", MATERIAL_CONDUCTIVITY},
    {false, "Specific Heat", MATERIAL_SPECIFIC_HEAT},
    {false, "Reference Temperature", MATERIAL_UNKNOWN},
    {false, "Stress-Strain", MATERIAL_PLASTIC},
    {true, "G", MATERIAL_ELASTIC},
    {false, "Fail Stress", MATERIAL_FAIL_STRESS},
    {false, "Fail Strain", MATERIAL_FAIL_STRAIN},
    {false, "Creep", MATERIAL_CREEP},
    {false, "Viscoelastic", MATERIAL_VISCOELASTIC},
};

// ---- Widths -----------------------------------------------------------------------------

constexpr struct {
    int kind;
    int width;
} kFixedWidths[] = {
    {MATERIAL_DENSITY, 2},     {MATERIAL_PLASTIC, 2},     {MATERIAL_SPECIFIC_HEAT, 2},
    {MATERIAL_FAIL_STRESS, 8}, {MATERIAL_FAIL_STRAIN, 8}, {MATERIAL_LATENT_HEAT, 4},
};

// ---- Picks ------------------------------------------------------------------------------

enum TypeTest { kAlways, kOrthoLike, kOrthoOrAniso, kIsotropicLayout };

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
            // The empty prefix belongs to the fallback layout alone, so this holds for a missing
            // TYPE and for one that no layout knows.
            return ElasticLayoutOf(type).typePrefix[0] == '\0';
    }
    return false;
}

// One label with a pick for each outcome of its test. In kSingleRows a passed test mostly means a
// directional row, but kIsotropicLayout in kTableRows turns this round: "Youngs Modulus2" takes
// offset 0 when it passes and 1 when it fails.
struct PickRow {
    const char* label;
    TypeTest test;
    ValuePick passed;
    ValuePick failed;
};

// Stride 0 means one position that does not repeat.
constexpr ValuePick At(int offset) {
    return {0, offset, false};
}
// Used where the row is isotropic: E and nu are stored there, but no shear modulus, so the pick is
// flagged instead of pointing at a stored G.
constexpr ValuePick Shear(int offset) {
    return {0, offset, true};
}
// The stride is the width of one stored row. Every(3, 1) stands for values 1, 4, 7 and so on, the
// nu of successive E, nu, temperature rows.
constexpr ValuePick Every(int stride, int offset, bool shear = false) {
    return {stride, offset, shear};
}

// Row 1 of a block.
constexpr PickRow kSingleRows[] = {
    {"Youngs Modulus1", kAlways, At(0), At(0)},
    {"Youngs Modulus2", kOrthoLike, At(1), At(0)},
    {"Youngs Modulus3", kOrthoLike, At(2), At(0)},
    {"Poissons Ratio1", kOrthoLike, At(3), At(1)},
    {"Poissons Ratio2", kOrthoLike, At(4), At(1)},
    {"Poissons Ratio3", kOrthoLike, At(5), At(1)},
    {"Shear Modulus1", kOrthoLike, At(6), Shear(0)},
    {"Shear Modulus2", kOrthoLike, At(7), Shear(0)},
    {"Shear Modulus3", kOrthoLike, At(8), Shear(0)},
    {"Youngs Modulus", kAlways, At(0), At(0)},
    {"Poissons Ratio", kAlways, At(1), At(1)},
    {"Shear Modulus", kAlways, Shear(0), Shear(0)},
    {"Thermal Conductivity1", kAlways, At(0), At(0)},
    {"Thermal Expansion1", kAlways, At(0), At(0)},
    {"Thermal Conductivity2", kOrthoOrAniso, At(1), At(0)},
    {"Thermal Expansion2", kOrthoOrAniso, At(1), At(0)},
    {"Thermal Conductivity3", kOrthoOrAniso, At(2), At(0)},
    {"Thermal Expansion3", kOrthoOrAniso, At(2), At(0)},
    {"Thermal Expansion4", kAlways, At(3), At(3)},
    {"Thermal Expansion5", kAlways, At(4), At(4)},
    {"Thermal Expansion6", kAlways, At(5), At(5)},
    {"Thermal Conductivity11", kAlways, At(0), At(0)},
    {"Thermal Conductivity21", kAlways, At(1), At(1)},
    {"Thermal Conductivity22", kAlways, At(2), At(2)},
    {"Thermal Conductivity31", kAlways, At(3), At(3)},
    {"Thermal Conductivity32", kAlways, At(4), At(4)},
    {"Thermal Conductivity33", kAlways, At(5), At(5)},
};

// Row n of a table.
constexpr PickRow kTableRows[] = {
    {"Youngs Modulus1", kAlways, At(0), At(0)},
    {"Youngs Modulus2", kIsotropicLayout, At(0), At(1)},
    {"Youngs Modulus3", kIsotropicLayout, At(0), At(2)},
    {"Poissons Ratio1", kIsotropicLayout, At(1), At(3)},
    {"Poissons Ratio2", kIsotropicLayout, At(1), At(4)},
    {"Poissons Ratio3", kIsotropicLayout, At(1), At(5)},
    {"Shear Modulus1", kIsotropicLayout, Shear(0), At(6)},
    {"Shear Modulus2", kIsotropicLayout, Shear(0), At(7)},
    {"Shear Modulus3", kIsotropicLayout, Shear(0), At(8)},
    {"Youngs Modulus", kAlways, Every(3, 0), Every(3, 0)},
    {"Poissons Ratio", kAlways, Every(3, 1), Every(3, 1)},
    {"Shear Modulus", kAlways, Every(3, 0, true), Every(3, 0, true)},
    {"Thermal Conductivity1", kAlways, At(0), At(0)},
    {"Thermal Expansion1", kAlways, At(0), At(0)},
    {"Thermal Conductivity2", kOrthoOrAniso, At(1), At(0)},
    {"Thermal Expansion2", kOrthoOrAniso, At(1), At(0)},
    {"Thermal Conductivity3", kOrthoOrAniso, At(2), At(0)},
    {"Thermal Expansion3", kOrthoOrAniso, At(2), At(0)},
    {"Stress-Strain", kAlways, At(0), At(0)},
    {"Thermal Expansion11", kAlways, Every(7, 0), Every(7, 0)},
    {"Thermal Expansion12", kAlways, Every(7, 1), Every(7, 1)},
    {"Thermal Expansion13", kAlways, Every(7, 2), Every(7, 2)},
    {"Thermal Expansion14", kAlways, Every(7, 3), Every(7, 3)},
    {"Thermal Expansion15", kAlways, Every(7, 4), Every(7, 4)},
    {"Thermal Expansion16", kAlways, Every(7, 5), Every(7, 5)},
    {"Thermal Conductivity11", kAlways, Every(7, 0), Every(7, 0)},
    {"Thermal Conductivity21", kAlways, Every(7, 1), Every(7, 1)},
    {"Thermal Conductivity22", kAlways, Every(7, 2), Every(7, 2)},
    {"Thermal Conductivity31", kAlways, Every(7, 3), Every(7, 3)},
    {"Thermal Conductivity32", kAlways, Every(7, 4), Every(7, 4)},
    {"Thermal Conductivity33", kAlways, Every(7, 5), Every(7, 5)},
};

// A lamina's row (E1, E2, nu12, G12, G13, G23) in a single row and in each table row alike. The
// lamina gives the plane-stress constants only; the out-of-plane E3, nu13 and nu23, which a
// shell's plane-stress response does not use, take E2, nu12 and nu12.
constexpr struct {
    const char* label;
    int offset;
} kLaminaOffsets[] = {
    {"Youngs Modulus1", 0}, {"Youngs Modulus2", 1}, {"Youngs Modulus3", 1}, {"Poissons Ratio1", 2},
    {"Poissons Ratio2", 2}, {"Poissons Ratio3", 2}, {"Shear Modulus1", 3},  {"Shear Modulus2", 4},
    {"Shear Modulus3", 5},  {"Youngs Modulus", 0},  {"Poissons Ratio", 2},  {"Shear Modulus", 3},
};

// The lamina's pick of an elastic label; false for any other label or type.
bool LaminaPick(const std::string& label, const std::string& type, ValuePick& pick) {
    // Must be tried before the general tables, whose offsets follow the ORTHO order: offset 3 is
    // nu12 there but G12 in a lamina row. When this returns false, pick is left untouched.
    if (!BeginsWithUpper(type, "LAMIN")) {
        return false;
    }
    for (const auto& row : kLaminaOffsets) {
        if (label == row.label) {
            pick = At(row.offset);
            return true;
        }
    }
    return false;
}

// Gij, i and j from 1 to 6 with i >= j: the lower triangle of the 6x6 stiffness matrix (rows
// and columns 11, 22, 33, 12, 13, 23) as an anisotropic *ELASTIC row stores it; -1 for any
// other label.
int StiffnessOffset(const std::string& label) {
    if (label.size() != 3 || label[0] != 'G') {
        return -1;
    }
    const int i = label[1] - '0';
    const int j = label[2] - '0';
    // Rows of the triangle follow one another, so i * (i - 1) / 2 values precede row i. G43 gives
    // 4 * 3 / 2 + 3 - 1 = 8, which is D3312 in the ANISO layout; G66 gives 20, the last constant.
    // G34 gives -1, since only the lower triangle is stored. A character that is no digit falls
    // outside 1 to 6 and is refused as well.
    return i >= 1 && i <= 6 && j >= 1 && j <= i ? i * (i - 1) / 2 + j - 1 : -1;
}
// The 21 stiffness constants and the temperature; must equal the length of the ANISO layout.
constexpr int kAnisotropicStride = 22;

// Labels are compared whole, so "Youngs Modulus" does not catch "Youngs Modulus1" and the order of
// rows does not matter. The caller works out the stiffness pick for any label; its negative offset
// is what marks a label that is not Gij and sends it to the default.
template <std::size_t N>
ValuePick Pick(const PickRow (&rows)[N], const std::string& label, const std::string& type,
               ValuePick stiffness, ValuePick otherwise) {
    for (const PickRow& row : rows) {
        if (label == row.label) {
            return Passes(row.test, type) ? row.passed : row.failed;
        }
    }
    return stiffness.offset >= 0 ? stiffness : otherwise;
}

}  // namespace

int MaterialKindOfLabel(const std::string& label) {
    for (const KindRow& row : kKindRows) {
        if (row.prefix ? BeginsWith(label, row.text) : label == row.text) {
            return row.kind;
        }
    }
    // The same value as for "Reference Temperature", so a caller cannot tell that label from an
    // unknown one.
    return MATERIAL_UNKNOWN;
}

// Row width of expansion and conductivity blocks, one more than the directional values picked from
// them: offsets 0 to 2 for ORTHO, 0 to 5 for ANISO. The 7 is also the stride written into
// kTableRows, so both must change together.
int DirectionalRowWidth(const std::string& type) {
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
            // No parameter id: for other kinds the TYPE text plays no part in the row width.
            return -1;
    }
}

// The width counts the temperature of an elastic row: ORTHO gives 10 for elastic but 4 for
// expansion. Kinds without a known width, such as creep, give 0, so test the result before
// dividing by it.
int ValuesPerRowOf(int kind, const std::string& type) {
    if (kind == MATERIAL_ELASTIC) {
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
    return 0;
}

ValuePick SingleValuePick(const std::string& label, const std::string& type) {
    ValuePick lamina{};
    if (LaminaPick(label, type, lamina)) {
        return lamina;
    }
    // A label found nowhere, such as "Mass Density", takes the first value of the row.
    return Pick(kSingleRows, label, type, At(StiffnessOffset(label)), At(0));
}

ValuePick TableValuePick(const std::string& label, const std::string& type) {
    ValuePick lamina{};
    if (LaminaPick(label, type, lamina)) {
        return lamina;
    }
    // The default here is the first value of each pair, values 0, 2, 4 and so on, which fits the
    // kinds with two values a row, such as density and specific heat.
    return Pick(kTableRows, label, type, Every(kAnisotropicStride, StiffnessOffset(label)),
                Every(2, 0));
}

}  // namespace PelmorOrvia
