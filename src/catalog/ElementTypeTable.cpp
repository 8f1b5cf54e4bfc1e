/*
 * Classifies a solver type name by two separate table scans, one giving its analysis kind and one
 * its element codes. The codes take two steps: the start of the name picks a family, then text at
 * fixed positions picks a row of that family. The first match wins at both steps, so the order of
 * the entries is part of the tables' meaning. The codes and info line returned point into static
 * data, so the caller owns nothing. The two scans need not agree on a kind: CGAX4 is
 * kAnalysisAxisymmetricStructural to the first and kAnalysisUnchanged to the second.
 */
#include "catalog/ElementTypeTable.h"

#include <cstring>
#include <vector>

namespace PelmorOrvia {
namespace {

// A text expected at any of the positions, given as digits ("345": at 3, 4 or 5).
struct CodeTest {
    const char* text;
    // Positions are 0-based from the start of the whole name, family prefix included, and take one
    // character each, so 9 is the furthest that can be named.
    const char* positions;
};

// A row holds when any of its tests does; a row without tests always holds.
struct CodeRow {
    std::vector<CodeTest> tests;
    ElementTypeCodes codes;
};

// A longer prefix must stand before a shorter one that begins it: CPEG before CPE, SPRING and SAX
// before S, ROTARYI before R. Behind R, ROTARYI would find no row in kRigidRows and lose its
// codes.
struct CodeFamily {
    std::vector<const char*> prefixes;
    int analysisKind;
    // A printf-style format with one %s for the type name, handed on unfilled; null when the
    // family has nothing to report.
    const char* infoLine;
    // Held by reference so that families can share a list: C3D, DC3D and DCC3D use kSolidRows, and
    // an edit there reaches all three.
    const std::vector<CodeRow>& rows;
};

constexpr char kOldName[] =
    "      ...INFO : ABAQUS element name %s is an old name not compatible with v6.2 syntax";
constexpr char kNewName[] =
    "      ...INFO : ABAQUS element name %s is new in v6.2, it is not compatible with v5.8 syntax";

// These values fill ElementTypeCodes by position, so their order must follow its members. Some
// constants serve several lists (kTri3 is in kShellRows and kRigidRows), so a changed number
// reaches each of them.
constexpr ElementTypeCodes kLinearBeam{21, 1, 21, 2, 1, 21};
constexpr ElementTypeCodes kQuadraticBeam{24, 1, 24, 3, 2, 24};
constexpr ElementTypeCodes kLinearTruss{11, 1, 10, 2, 1, 10};
constexpr ElementTypeCodes kPointMass{161, 0, 161, 1, 1, 161};
constexpr ElementTypeCodes kTri3{91, 2, 90, 3, 1, 90};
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

std::vector<CodeRow> Always(const ElementTypeCodes& codes) {
    return {CodeRow{{}, codes}};
}

const std::vector<CodeRow> kRotaryInertiaRows = Always(kPointMass);
const std::vector<CodeRow> kPipeRows = Always({31, 1, 31, 2, 1, 31});
const std::vector<CodeRow> kElbowRows = Always({32, 1, 32, 2, 1, 32});
const std::vector<CodeRow> kMassRows = Always(kPointMass);

const std::vector<CodeRow> kB2Rows = {
    {{{"1", "2"}, {"3", "2"}}, kLinearBeam},
    {{{"2", "2"}}, kQuadraticBeam},
};
// DC1D names are read with these rows too: DC1D2 has its 1 at position 2, so it takes kLinearBeam.
const std::vector<CodeRow> kB3Rows = {
    {{{"1", "2"}, {"3", "2"}, {"4", "2"}}, kLinearBeam},
    {{{"2", "2"}}, kQuadraticBeam},
};
const std::vector<CodeRow> kConnectorRows = {
    {{{"2D2", "4"}, {"3D2", "4"}}, {121, 1, 120, 2, 1, 120}},
};
// Three positions cover the three prefixes: the 8 stands at 3 in C3D8, at 4 in DC3D8 and at 5 in
// DCC3D8.
const std::vector<CodeRow> kSolidRows = {
    {{{"4", "345"}}, kTet4},
    {{{"6", "345"}}, kWedge6},
    {{{"8", "345"}}, kHex8},
    {{{"10", "345"}}, {118, 3, 110, 10, 2, 110}},
    {{{"15", "345"}}, {113, 3, 110, 15, 2, 110}},
    {{{"20", "345"}}, {116, 3, 110, 20, 2, 110}},
};
const std::vector<CodeRow> kAxisymmetricRows = {
    {{{"3", "345"}}, kAxiTri3},
    {{{"4", "345"}}, kAxiQuad4},
    {{{"6", "345"}}, kAxiTri6},
    {{{"8", "345"}}, kAxiQuad8},
};
const std::vector<CodeRow> kGeneralizedAxisymmetricRows = {
    {{{"3", "4"}}, kAxiTri3},
    {{{"4", "4"}}, kAxiQuad4},
    {{{"6", "4"}}, kAxiTri6},
    {{{"8", "4"}}, kAxiQuad8},
};
// The number in these CGPE names is two more than the node count of the shape: CGPE5 takes the
// three-node codes and CGPE10 the eight-node ones. CGPE6 is therefore kStrainQuad4 while CPEG6 is
// kStrainTri6, so the two lists cannot be merged.
const std::vector<CodeRow> kOldGeneralizedStrainRows = {
    {{{"5", "4"}}, kStrainTri3},
    {{{"6", "4"}}, kStrainQuad4},
    {{{"8", "4"}}, kStrainTri6},
    {{{"10", "4"}}, kStrainQuad8},
};
const std::vector<CodeRow> kGeneralizedStrainRows = {
    {{{"3", "4"}}, kStrainTri3},
    {{{"4", "4"}}, kStrainQuad4},
    {{{"6", "4"}}, kStrainTri6},
    {{{"8", "4"}}, kStrainQuad8},
};
const std::vector<CodeRow> kPlaneStrainRows = {
    {{{"3", "3"}}, kStrainTri3},
    {{{"4", "3"}}, kStrainQuad4},
    {{{"6", "3"}}, kStrainTri6},
    {{{"8", "3"}}, kStrainQuad8},
};
const std::vector<CodeRow> kPlaneStressRows = {
    {{{"3", "3"}}, {41, 2, 40, 3, 1, 40}},
    {{{"4", "3"}}, {44, 2, 40, 4, 1, 40}},
    {{{"6", "3"}}, {42, 2, 40, 6, 2, 40}},
    {{{"8", "3"}}, {45, 2, 40, 8, 2, 40}},
};
// The three-node membrane has descriptor 74, the four-node one 71.
const std::vector<CodeRow> kMembraneRows = {
    {{{"3", "3"}}, {74, 2, 90, 3, 1, 90}},
    {{{"4", "3"}}, {71, 2, 90, 4, 1, 90}},
    {{{"6", "3"}}, kTri6},
    {{{"8", "3"}}, kQuad8},
};
const std::vector<CodeRow> kAxisymmetricMembraneRows = {
    {{{"1", "3"}}, kAxiLine2},
    {{{"2", "3"}}, kAxiLine3},
};
// Matching starts just after the R, so the B has to be part of the text: R2D2 gives kLinearTruss,
// RB2D2 kLinearBeam.
const std::vector<CodeRow> kRigidRows = {
    {{{"2D2", "1"}}, kLinearTruss}, {{{"B2D2", "1"}, {"B3D2", "1"}}, kLinearBeam},
    {{{"3D3", "1"}}, kTri3},        {{{"3D4", "1"}}, kQuad4},
    {{{"AX2", "1"}}, kAxiLine2},
};
const std::vector<CodeRow> kSpringRows = {
    {{{"SPRING2", "0"}}, {136, 1, 136, 2, 1, 133}},
    {{{"SPRING1", "0"}}, {138, 1, 138, 1, 1, 133}},
    {{{"SPRINGA", "0"}}, {137, 1, 137, 2, 1, 134}},
};
// STRI3 also has a T at position 1, so the TRI3 test must come before the T test, which catches
// STRI65. Later digits do not count: S8R5 is decided by the 8 at position 1.
const std::vector<CodeRow> kShellRows = {
    {{{"3", "12"}, {"TRI3", "1"}}, kTri3},
    {{{"4", "12"}}, kQuad4},
    {{{"6", "12"}, {"T", "1"}}, kTri6},
    {{{"8", "12"}}, kQuad8},
};
const std::vector<CodeRow> kTrussRows = {
    {{{"2", "3"}}, kLinearTruss},
};
const std::vector<CodeRow> kGasketRows = {
    {{{"4L", "4"}}, kQuad4},
    {{{"8", "4"}}, kHex8},
    {{{"6", "4"}}, kWedge6},
};

// Tested in this order; the first family whose prefix begins the name decides.
const CodeFamily kFamilies[] = {
    {{"ROTARYI"}, kAnalysisUnchanged, nullptr, kRotaryInertiaRows},
    {{"B2"}, kAnalysisUnchanged, nullptr, kB2Rows},
    {{"B3"}, kAnalysisUnchanged, nullptr, kB3Rows},
    {{"CONN"}, kAnalysisUnchanged, nullptr, kConnectorRows},
    {{"PIPE"}, kAnalysisUnchanged, nullptr, kPipeRows},
    {{"ELBOW"}, kAnalysisUnchanged, nullptr, kElbowRows},
    {{"C3D"}, kAnalysisUnchanged, nullptr, kSolidRows},
    {{"DC3D"}, kAnalysisThermal, nullptr, kSolidRows},
    {{"DC1D"}, kAnalysisThermal, nullptr, kB3Rows},
    {{"DCC3D"}, kAnalysisThermal, nullptr, kSolidRows},
    {{"CAX"}, kAnalysisAxisymmetricStructural, nullptr, kAxisymmetricRows},
    {{"DCAX", "DCCAX"}, kAnalysisAxisymmetricThermal, nullptr, kAxisymmetricRows},
    {{"CGAX"}, kAnalysisUnchanged, nullptr, kGeneralizedAxisymmetricRows},
    {{"CGPE"}, kAnalysisUnchanged, kOldName, kOldGeneralizedStrainRows},
    {{"CPEG"}, kAnalysisUnchanged, kNewName, kGeneralizedStrainRows},
    {{"CPE"}, kAnalysisUnchanged, nullptr, kPlaneStrainRows},
    {{"CPS"}, kAnalysisUnchanged, nullptr, kPlaneStressRows},
    {{"M3D"}, kAnalysisUnchanged, nullptr, kMembraneRows},
    {{"MAX"}, kAnalysisUnchanged, nullptr, kAxisymmetricMembraneRows},
    {{"R"}, kAnalysisUnchanged, nullptr, kRigidRows},
    {{"SPRING"}, kAnalysisUnchanged, nullptr, kSpringRows},
    {{"SAX"}, kAnalysisAxisymmetricStructural, nullptr, kAxisymmetricMembraneRows},
    {{"S"}, kAnalysisUnchanged, nullptr, kShellRows},
    {{"DS"}, kAnalysisThermal, nullptr, kShellRows},
    {{"T2D", "T3D"}, kAnalysisUnchanged, nullptr, kTrussRows},
    {{"MASS"}, kAnalysisUnchanged, nullptr, kMassRows},
    {{"GK3D"}, kAnalysisUnchanged, nullptr, kGasketRows},
};

bool HasPrefix(const std::string& type, const char* prefix) {
    return type.compare(0, std::strlen(prefix), prefix) == 0;
}

// D catches the remaining thermal names, so DCAX, DCOU and DASHPOT must stay ahead of it; behind
// it, DCOUP would come out thermal.
struct AnalysisKindRow {
    const char* prefix;
    int kind;
};

// Tested in this order; the first row whose prefix begins the type name wins.
constexpr AnalysisKindRow kAnalysisKinds[] = {
    {"CAX3", kAnalysisAxisymmetricStructural},
    {"CAX4", kAnalysisAxisymmetricStructural},
    {"CAX6", kAnalysisAxisymmetricStructural},
    {"CAX8", kAnalysisAxisymmetricStructural},
    {"CGAX3", kAnalysisAxisymmetricStructural},
    {"CGAX4", kAnalysisAxisymmetricStructural},
    {"CGAX6", kAnalysisAxisymmetricStructural},
    {"CGAX8", kAnalysisAxisymmetricStructural},
    {"MAX1", kAnalysisAxisymmetricStructural},
    {"MAX2", kAnalysisAxisymmetricStructural},
    {"RAX2", kAnalysisAxisymmetricStructural},
    {"SAX1", kAnalysisAxisymmetricStructural},
    {"SAX2", kAnalysisAxisymmetricStructural},
    {"DCAX", kAnalysisAxisymmetricThermal},
    {"DCOU", kAnalysisStructural},
    {"DASHPOT", kAnalysisStructural},
    {"D", kAnalysisThermal},
};

bool Holds(const CodeTest& test, const std::string& type) {
    const std::size_t length = std::strlen(test.text);
    for (const char* digit = test.positions; *digit != '\0'; ++digit) {
        const auto at = static_cast<std::size_t>(*digit - '0');
        // The length check keeps compare from throwing when a position lies past the end of the
        // name, as 5 does for C3D8.
        if (at + length <= type.size() && type.compare(at, length, test.text) == 0) {
            return true;
        }
    }
    return false;
}

bool Holds(const CodeRow& row, const std::string& type) {
    if (row.tests.empty()) {
        return true;
    }
    for (const CodeTest& test : row.tests) {
        if (Holds(test, type)) {
            return true;
        }
    }
    return false;
}

// The choice is final: a name whose family has no fitting row is not tried against later families.
const CodeFamily* FamilyOf(const std::string& type) {
    for (const CodeFamily& family : kFamilies) {
        for (const char* prefix : family.prefixes) {
            if (HasPrefix(type, prefix)) {
                return &family;
            }
        }
    }
    return nullptr;
}

}  // namespace

int AnalysisKindOfType(const std::string& type) {
    for (const AnalysisKindRow& row : kAnalysisKinds) {
        if (HasPrefix(type, row.prefix)) {
            return row.kind;
        }
    }
    return kAnalysisStructural;
}

// There are three outcomes: no family (DASHPOT1), which returns match as constructed; a family
// without a fitting row (C3D27), which sets the kind and info line but leaves codes alone; and a
// full match. C3D8R takes the C3D family, fails the tests for 4 and 6, then finds 8 at position 3
// and gets kHex8.
ElementTypeMatch LookUpElementType(const std::string& type) {
    ElementTypeMatch match;
    const CodeFamily* family = FamilyOf(type);
    if (family == nullptr) {
        return match;
    }
    match.familyFound = true;
    match.analysisKind = family->analysisKind;
    match.infoLine = family->infoLine;
    for (const CodeRow& row : family->rows) {
        if (Holds(row, type)) {
            match.codes = &row.codes;
            break;
        }
    }
    return match;
}

}  // namespace PelmorOrvia
