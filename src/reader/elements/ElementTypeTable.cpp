/*
 * Turns an element type name into its codes by table. LookUpElementType takes the first family in
 * kFamilies whose prefix begins the name, then the first row of that family that holds. The family
 * order matters: SPRING and SAX stand before S, CPEG before CPE and ROTARYI before R, as the
 * shorter prefix would take the longer one's names. Row tests compare case-sensitively against
 * upper-case texts. Results point into the tables.
 */
#include "reader/elements/ElementTypeTable.h"

#include <cstring>
#include <vector>

#include "reader/base/DeckText.h"

namespace PelmorOrvia {
namespace {

// A text expected at any of the positions, given as digits ("345": at 3, 4 or 5).
struct TypeTest {
    const char* text;
    // Each character is one position, so a test reaches positions 0 to 9 only.
    const char* positions;
};

// A row holds when any of its tests does; a row without tests always holds.
struct TypeRow {
    std::vector<TypeTest> tests;
    ElementTypeCodes codes;
};

// Families whose names differ only in the prefix share one row table through the reference: C3D,
// DC3D and DCC3D all read kSolidRows. A null analysisName or infoLine is passed on as null.
struct TypeFamily {
    std::vector<const char*> prefixes;
    const char* analysisName;
    const char* infoLine;
    const std::vector<TypeRow>& rows;
};

constexpr char kThermal[] = "Thermal";
constexpr char kAxisymmetricStructural[] = "Axisymmetric Structural";
constexpr char kAxisymmetricThermal[] = "Axisymmetric Thermal";
// The %s stays in the text here; LookUpElementType hands the line on unformatted.
constexpr char kOldName[] =
    "      ...INFO : ABAQUS element name %s is an old name not compatible with v6.2 syntax";
constexpr char kNewName[] =
    "      ...INFO : ABAQUS element name %s is new in v6.2, it is not compatible with v5.8 syntax";

constexpr ElementTypeCodes kLinearBeam{21, 1, 21, 2, 1, 21};
constexpr ElementTypeCodes kQuadraticBeam{24, 1, 24, 3, 2, 24};
constexpr ElementTypeCodes kLinearTruss{11, 1, 10, 2, 1, 10};
constexpr ElementTypeCodes kPointMass{161, 0, 161, 1, 1, 161};
constexpr ElementTypeCodes kTri3{91, 2, 90, 3, 1, 90};
// Shared between tables: shells, rigid elements and gaskets all use kQuad4, so a changed number
// here reaches all three.
constexpr ElementTypeCodes kQuad4{94, 2, 90, 4, 1, 90};
constexpr ElementTypeCodes kTri6{92, 2, 90, 6, 2, 90};
constexpr ElementTypeCodes kQuad8{95, 2, 90, 8, 2, 90};
constexpr ElementTypeCodes kTet4{111, 3, 110, 4, 1, 110};
constexpr ElementTypeCodes kWedge6{112, 3, 110, 6, 1, 110};
constexpr ElementTypeCodes kHex8{115, 3, 110, 8, 1, 110};
constexpr ElementTypeCodes kAxiLine2{171, 1, 170, 2, 1, 170};
constexpr ElementTypeCodes kAxiLine3{172, 1, 170, 3, 2, 170};
constexpr ElementTypeCodes kAxiTri3{81, 2, 80, 3, 1, 80};
constexpr ElementTypeCodes kAxiQuad4{84, 2, 80, 4, 1, 80};
constexpr ElementTypeCodes kAxiTri6{82, 2, 80, 6, 2, 80};
constexpr ElementTypeCodes kAxiQuad8{85, 2, 80, 8, 2, 80};
constexpr ElementTypeCodes kStrainTri3{51, 2, 50, 3, 1, 50};
constexpr ElementTypeCodes kStrainQuad4{54, 2, 50, 4, 1, 50};
constexpr ElementTypeCodes kStrainTri6{52, 2, 50, 6, 2, 50};
constexpr ElementTypeCodes kStrainQuad8{55, 2, 50, 8, 2, 50};

// One row without tests, so the prefix alone decides the codes.
std::vector<TypeRow> Always(const ElementTypeCodes& codes) {
    return {TypeRow{{}, codes}};
}

const std::vector<TypeRow> kRotaryInertiaRows = Always(kPointMass);
const std::vector<TypeRow> kPipeRows = Always({31, 1, 31, 2, 1, 31});
const std::vector<TypeRow> kElbowRows = Always({32, 1, 32, 2, 1, 32});
const std::vector<TypeRow> kMassRows = Always(kPointMass);

const std::vector<TypeRow> kB2Rows = {
    {{{"1", "2"}, {"3", "2"}}, kLinearBeam},
    {{{"2", "2"}}, kQuadraticBeam},
};
const std::vector<TypeRow> kB3Rows = {
    {{{"1", "2"}, {"3", "2"}, {"4", "2"}}, kLinearBeam},
    {{{"2", "2"}}, kQuadraticBeam},
};
// The text starts right after CONN: CONN2D2 and CONN3D2 get the same codes.
const std::vector<TypeRow> kConnectorRows = {
    {{{"2D2", "4"}, {"3D2", "4"}}, {121, 1, 120, 2, 1, 120}},
};
// The number follows the prefix, at 3 for C3D, 4 for DC3D and 5 for DCC3D. C3D10 passes the
// one-digit rows, as it has 1 at position 3 and 0 at position 4, and stops at "10".
const std::vector<TypeRow> kSolidRows = {
    {{{"4", "345"}}, kTet4},
    {{{"6", "345"}}, kWedge6},
    {{{"8", "345"}}, kHex8},
    {{{"10", "345"}}, {118, 3, 110, 10, 2, 110}},
    {{{"15", "345"}}, {113, 3, 110, 15, 2, 110}},
    {{{"20", "345"}}, {116, 3, 110, 20, 2, 110}},
};
// CAX, DCAX and DCCAX put the digit at 3, 4 and 5: DCAX4 matches 4 at position 4.
const std::vector<TypeRow> kAxisymmetricRows = {
    {{{"3", "345"}}, kAxiTri3},
    {{{"4", "345"}}, kAxiQuad4},
    {{{"6", "345"}}, kAxiTri6},
    {{{"8", "345"}}, kAxiQuad8},
};
const std::vector<TypeRow> kGeneralizedAxisymmetricRows = {
    {{{"3", "4"}}, kAxiTri3},
    {{{"4", "4"}}, kAxiQuad4},
    {{{"6", "4"}}, kAxiTri6},
    {{{"8", "4"}}, kAxiQuad8},
};
// The digits select other shapes than in kGeneralizedStrainRows: CGPE6 gets kStrainQuad4 here,
// while CPEG6 gets kStrainTri6 there, so the two tables cannot be merged.
const std::vector<TypeRow> kOldGeneralizedStrainRows = {
    {{{"5", "4"}}, kStrainTri3},
    {{{"6", "4"}}, kStrainQuad4},
    {{{"8", "4"}}, kStrainTri6},
    {{{"10", "4"}}, kStrainQuad8},
};
const std::vector<TypeRow> kGeneralizedStrainRows = {
    {{{"3", "4"}}, kStrainTri3},
    {{{"4", "4"}}, kStrainQuad4},
    {{{"6", "4"}}, kStrainTri6},
    {{{"8", "4"}}, kStrainQuad8},
};
// CPE4 has its digit at 3, CPEG4 at 4; read with these rows, CPEG4 would show a G at position 3
// and get no codes.
const std::vector<TypeRow> kPlaneStrainRows = {
    {{{"3", "3"}}, kStrainTri3},
    {{{"4", "3"}}, kStrainQuad4},
    {{{"6", "3"}}, kStrainTri6},
    {{{"8", "3"}}, kStrainQuad8},
};
const std::vector<TypeRow> kPlaneStressRows = {
    {{{"3", "3"}}, {41, 2, 40, 3, 1, 40}},
    {{{"4", "3"}}, {44, 2, 40, 4, 1, 40}},
    {{{"6", "3"}}, {42, 2, 40, 6, 2, 40}},
    {{{"8", "3"}}, {45, 2, 40, 8, 2, 40}},
};
// The three-node membrane has descriptor 74, the four-node one 71.
const std::vector<TypeRow> kMembraneRows = {
    {{{"3", "3"}}, {74, 2, 90, 3, 1, 90}},
    {{{"4", "3"}}, {71, 2, 90, 4, 1, 90}},
    {{{"6", "3"}}, kTri6},
    {{{"8", "3"}}, kQuad8},
};
// SAX names use these rows too. The digit is not the node count: SAX1 takes the two-node line,
// SAX2 the three-node line.
const std::vector<TypeRow> kAxisymmetricMembraneRows = {
    {{{"1", "3"}}, kAxiLine2},
    {{{"2", "3"}}, kAxiLine3},
};
// The texts begin right after R: R2D2 takes the truss codes, RB2D2 and RB3D2 the beam codes.
const std::vector<TypeRow> kRigidRows = {
    {{{"2D2", "1"}}, kLinearTruss}, {{{"B2D2", "1"}, {"B3D2", "1"}}, kLinearBeam},
    {{{"3D3", "1"}}, kTri3},        {{{"3D4", "1"}}, kQuad4},
    {{{"AX2", "1"}}, kAxiLine2},
};
const std::vector<TypeRow> kSpringRows = {
    {{{"SPRING2", "0"}}, {136, 1, 136, 2, 1, 133}},
    {{{"SPRING1", "0"}}, {138, 1, 138, 1, 1, 133}},
    {{{"SPRINGA", "0"}}, {137, 1, 137, 2, 1, 134}},
};
// Digits sit at 1 for S and at 2 for DS. TRI3 must come before the bare T: STRI3 matches both, and
// only the names left over, such as STRI65, may reach kTri6.
const std::vector<TypeRow> kShellRows = {
    {{{"3", "12"}, {"TRI3", "1"}}, kTri3},
    {{{"4", "12"}}, kQuad4},
    {{{"6", "12"}, {"T", "1"}}, kTri6},
    {{{"8", "12"}}, kQuad8},
};
const std::vector<TypeRow> kTrussRows = {
    {{{"2", "3"}}, kLinearTruss},
};
const std::vector<TypeRow> kGasketRows = {
    {{{"4L", "4"}}, kQuad4},
    {{{"8", "4"}}, kHex8},
    {{{"6", "4"}}, kWedge6},
};

// Tested in this order; the first family whose prefix begins the name decides.
const TypeFamily kFamilies[] = {
    {{"ROTARYI"}, nullptr, nullptr, kRotaryInertiaRows},
    {{"B2"}, nullptr, nullptr, kB2Rows},
    {{"B3"}, nullptr, nullptr, kB3Rows},
    {{"CONN"}, nullptr, nullptr, kConnectorRows},
    {{"PIPE"}, nullptr, nullptr, kPipeRows},
    {{"ELBOW"}, nullptr, nullptr, kElbowRows},
    {{"C3D"}, nullptr, nullptr, kSolidRows},
    {{"DC3D"}, kThermal, nullptr, kSolidRows},
    {{"DC1D"}, kThermal, nullptr, kB3Rows},
    {{"DCC3D"}, kThermal, nullptr, kSolidRows},
    {{"CAX"}, kAxisymmetricStructural, nullptr, kAxisymmetricRows},
    {{"DCAX", "DCCAX"}, kAxisymmetricThermal, nullptr, kAxisymmetricRows},
    {{"CGAX"}, nullptr, nullptr, kGeneralizedAxisymmetricRows},
    {{"CGPE"}, nullptr, kOldName, kOldGeneralizedStrainRows},
    {{"CPEG"}, nullptr, kNewName, kGeneralizedStrainRows},
    {{"CPE"}, nullptr, nullptr, kPlaneStrainRows},
    {{"CPS"}, nullptr, nullptr, kPlaneStressRows},
    {{"M3D"}, nullptr, nullptr, kMembraneRows},
    {{"MAX"}, nullptr, nullptr, kAxisymmetricMembraneRows},
    {{"R"}, nullptr, nullptr, kRigidRows},
    {{"SPRING"}, nullptr, nullptr, kSpringRows},
    {{"SAX"}, kAxisymmetricStructural, nullptr, kAxisymmetricMembraneRows},
    {{"S"}, nullptr, nullptr, kShellRows},
    {{"DS"}, kThermal, nullptr, kShellRows},
    {{"T2D", "T3D"}, nullptr, nullptr, kTrussRows},
    {{"MASS"}, nullptr, nullptr, kMassRows},
    {{"GK3D"}, nullptr, nullptr, kGasketRows},
};

bool Holds(const TypeTest& test, const std::string& type) {
    const std::size_t length = std::strlen(test.text);
    for (const char* digit = test.positions; *digit != '\0'; ++digit) {
        const auto at = static_cast<std::size_t>(*digit - '0');
        // The length test comes first because compare throws when the position lies beyond the
        // name's end; a name that is too short just fails the test.
        if (at + length <= type.size() && type.compare(at, length, test.text) == 0) {
            return true;
        }
    }
    return false;
}

bool Holds(const TypeRow& row, const std::string& type) {
    if (row.tests.empty()) {
        return true;
    }
    for (const TypeTest& test : row.tests) {
        if (Holds(test, type)) {
            return true;
        }
    }
    return false;
}

const TypeFamily* FamilyOf(const std::string& type) {
    for (const TypeFamily& family : kFamilies) {
        for (const char* prefix : family.prefixes) {
            if (BeginsWith(type, prefix)) {
                return &family;
            }
        }
    }
    return nullptr;
}

}  // namespace

ElementTypeMatch LookUpElementType(const std::string& type) {
    ElementTypeMatch match;
    const TypeFamily* family = FamilyOf(type);
    if (family == nullptr) {
        return match;
    }
    match.familyFound = true;
    match.analysisName = family->analysisName;
    match.infoLine = family->infoLine;
    for (const TypeRow& row : family->rows) {
        if (Holds(row, type)) {
            // The pointer refers to the static row and stays valid while the program runs. When no
            // row holds, codes keeps its initial value though familyFound is true, so an unknown
            // family can be told from an unknown member of one.
            match.codes = &row.codes;
            break;
        }
    }
    return match;
}

}  // namespace PelmorOrvia
