#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ListingLines.h"
#include "ParsedElements.h"

using namespace PelmorOrvia;

namespace {

constexpr int kCodeIds[] = {PARAM_DESCRIPTOR_CODE, PARAM_DIMENSION, PARAM_PROPERTY_CODE,
                            PARAM_NODE_COUNT,      PARAM_ORDER,     PARAM_ELEMENT_CLASS};

// The six codes of a parameter list, in the order descriptor, dimension, property code, node
// count, order, class; -1 for an absent one.
std::vector<int> CodesOf(const abrParameterList& parameters) {
    std::vector<int> codes;
    for (int id : kCodeIds) {
        abrParameterValue value;
        codes.push_back(parameters.Get(id, value) == 1 ? value.intValue : -1);
    }
    return codes;
}

int IntParameter(const abrParameterList& parameters, int id) {
    abrParameterValue value;
    return parameters.Get(id, value) == 1 ? value.intValue : -1;
}

const std::vector<int> kNone{-1, -1, -1, -1, -1, -1};

class ElementPassesTest : public testing::Test, protected ParsedElements {
  protected:
    // A section of a kind on an ELSET, with a property and material number as the section
    // pass would give them (none for a negative number).
    void Section(const char* elset, int property = -1, int material = -1) {
        sections.AddParameter(PARAM_ELSET, abrParameterValue::OfText(elset));
        if (property >= 0) {
            sections.AddParameter(PARAM_PROPERTY_NUMBER, abrParameterValue::OfInt(property));
        }
        if (material >= 0) {
            sections.AddParameter(PARAM_MATERIAL_NUMBER, abrParameterValue::OfInt(material));
        }
        sections.SetKind(SECTION_SOLID);
        sections.AddCurrent();
    }

    void Mpc(const char* type, std::vector<int> ids) {
        elements.SetMpc(type, ids.data(), static_cast<int>(ids.size()));
        elements.AddMpc();
    }
};

const std::string kOldName =
    "      ...INFO : ABAQUS element name CGPE10 is an old name not compatible with v6.2 syntax\n";
const std::string kNewName =
    "      ...INFO : ABAQUS element name CPEG8R is new in v6.2, it is "
    "not compatible with v5.8 syntax\n";

}  // namespace

// ---- The element-type table ----------------------------------------------------------------

TEST_F(ElementPassesTest, ElementTypeTableGivesSixCodesFamilyNamesAndInformationLines) {
    const struct {
        const char* type;
        std::vector<int> codes;  // descriptor, dimension, property, nodes, order, class
        const char* analysis;    // the analysis type name afterwards
        std::string listing;
    } cases[] = {
        {"C3D10M", {118, 3, 110, 10, 2, 110}, "Structural", ""},
        {"C3D8R", {115, 3, 110, 8, 1, 110}, "Structural", ""},
        {"C3D15", {113, 3, 110, 15, 2, 110}, "Structural", ""},
        {"C3D20R", {116, 3, 110, 20, 2, 110}, "Structural", ""},
        {"C3D27", kNone, "Structural", ""},
        {"DC3D10", {118, 3, 110, 10, 2, 110}, "Thermal", ""},
        {"DCC3D8", {115, 3, 110, 8, 1, 110}, "Thermal", ""},
        {"DC1D2", {21, 1, 21, 2, 1, 21}, "Thermal", ""},  // the rows of B3 on index 2
        {"CPEG8R", {55, 2, 50, 8, 2, 50}, "Structural", kNewName},
        {"CGPE10", {55, 2, 50, 8, 2, 50}, "Structural", kOldName},
        {"CPE4R", {54, 2, 50, 4, 1, 50}, "Structural", ""},
        {"CPS6", {42, 2, 40, 6, 2, 40}, "Structural", ""},
        {"CAX4R", {84, 2, 80, 4, 1, 80}, "Axisymmetric Structural", ""},
        {"CGAX8", {85, 2, 80, 8, 2, 80}, "Structural", ""},
        {"DCAX6", {82, 2, 80, 6, 2, 80}, "Axisymmetric Thermal", ""},
        {"DCCAX2", kNone, "Axisymmetric Thermal", ""},  // the family names it all the same
        {"SC8R", {95, 2, 90, 8, 2, 90}, "Structural", ""},
        {"STRI65", {92, 2, 90, 6, 2, 90}, "Structural", ""},
        {"STRI3", {91, 2, 90, 3, 1, 90}, "Structural", ""},
        {"S4R", {94, 2, 90, 4, 1, 90}, "Structural", ""},
        {"S9R5", kNone, "Structural", ""},
        {"DS4", {94, 2, 90, 4, 1, 90}, "Thermal", ""},
        {"SAX2", {172, 1, 170, 3, 2, 170}, "Axisymmetric Structural", ""},
        {"MAX1", {171, 1, 170, 2, 1, 170}, "Structural", ""},
        {"M3D3", {74, 2, 90, 3, 1, 90}, "Structural", ""},
        {"M3D4R", {71, 2, 90, 4, 1, 90}, "Structural", ""},
        {"B21", {21, 1, 21, 2, 1, 21}, "Structural", ""},
        {"B22", {24, 1, 24, 3, 2, 24}, "Structural", ""},
        {"B23", {21, 1, 21, 2, 1, 21}, "Structural", ""},
        {"B24", kNone, "Structural", ""},
        {"B31", {21, 1, 21, 2, 1, 21}, "Structural", ""},
        {"B32", {24, 1, 24, 3, 2, 24}, "Structural", ""},
        {"B34", {21, 1, 21, 2, 1, 21}, "Structural", ""},
        {"R3D4", {94, 2, 90, 4, 1, 90}, "Structural", ""},
        {"RB3D2", {21, 1, 21, 2, 1, 21}, "Structural", ""},
        {"RAX2", {171, 1, 170, 2, 1, 170}, "Structural", ""},
        {"R2D2", {11, 1, 10, 2, 1, 10}, "Structural", ""},
        {"R2D3", kNone, "Structural", ""},
        {"CONN3D2", {121, 1, 120, 2, 1, 120}, "Structural", ""},
        {"PIPE31", {31, 1, 31, 2, 1, 31}, "Structural", ""},
        {"ELBOW31", {32, 1, 32, 2, 1, 32}, "Structural", ""},
        {"SPRINGA", {137, 1, 137, 2, 1, 134}, "Structural", ""},
        {"SPRING1", {138, 1, 138, 1, 1, 133}, "Structural", ""},
        {"T3D2", {11, 1, 10, 2, 1, 10}, "Structural", ""},
        {"T3D3", kNone, "Structural", ""},
        {"MASS", {161, 0, 161, 1, 1, 161}, "Structural", ""},
        {"ROTARYI", {161, 0, 161, 1, 1, 161}, "Structural", ""},
        {"GK3D4L", {94, 2, 90, 4, 1, 90}, "Structural", ""},
        {"GK3D8", {115, 3, 110, 8, 1, 110}, "Structural", ""},
        {"GK3D6N", {112, 3, 110, 6, 1, 110}, "Structural", ""},
        {"DCOUP3D", kNone, "Structural", ""},
        {"", kNone, "Structural", ""},
    };
    for (const auto& c : cases) {
        elements.SetAnalysisTypeName("Structural");
        abrParameterList out;
        int result = -1;
        const std::string lines =
            ListingLines(listing, [&] { result = elements.MapElementType(c.type, out); });
        const bool supported = c.codes != kNone;
        EXPECT_EQ(result, supported ? 1 : 0) << c.type;
        EXPECT_EQ(CodesOf(out), c.codes) << c.type;
        EXPECT_EQ(out.Count(), supported ? 6 : 0) << c.type;
        EXPECT_EQ(elements.AnalysisTypeName(), c.analysis) << c.type;
        EXPECT_EQ(lines, c.listing) << c.type;
    }

    // Appended in the order descriptor, dimension, property code, order, node count, class.
    abrParameterList out;
    elements.MapElementType("C3D4", out);
    std::vector<int> ids;
    for (int i = 0; i < out.Count(); ++i) {
        ids.push_back(out.At(i).id);
    }
    EXPECT_EQ(ids, (std::vector<int>{144, 145, 146, 148, 147, 158}));
}

// ---- Initial pass --------------------------------------------------------------------------

TEST_F(ElementPassesTest, InitialPassCodesBlocksAndRemovesUnsupportedOnesFromTheLast) {
    Range("C3D8", "BRICKS", 1, 2);
    Range("CAX4", "RINGS", 3, 4);
    Range("C3D27", "ODD", 5, 6);
    Range("DS4", "HEAT", 7, 8);
    Range("S9R5", "THIN", 9, 9);
    Elset("MIXED", {2, 5, 9});

    int removed = -1;
    const std::string lines =
        ListingLines(listing, [&] { removed = elements.UpdateInitial(sections); });
    EXPECT_EQ(removed, 2);
    EXPECT_EQ(lines,
              "      ...WARNING : ABAQUS element type S9R5 of element block THIN is not currently "
              "supported\n"
              "         Deleting element block THIN\n"
              "      ...WARNING : ABAQUS element type C3D27 of element block ODD is not currently "
              "supported\n"
              "         Deleting element block ODD\n");
    // CAX4 is the first block in deck order whose family names an analysis type.
    EXPECT_EQ(elements.AnalysisTypeName(), "Axisymmetric Structural");
    ASSERT_EQ(elements.BlockCount(), 3);
    EXPECT_EQ(ElsetOf(0), "BRICKS");
    EXPECT_EQ(ElsetOf(1), "RINGS");
    EXPECT_EQ(ElsetOf(2), "HEAT");
    EXPECT_EQ(CodesOf(elements.BlockAt(0).Parameters()),
              (std::vector<int>{115, 3, 110, 8, 1, 110}));
    EXPECT_EQ(CodesOf(elements.BlockAt(2).Parameters()), (std::vector<int>{94, 2, 90, 4, 1, 90}));
    EXPECT_EQ(elements.HasElementSet("ODD"), 0);
    EXPECT_EQ(SetIds("MIXED"), (std::vector<int>{2}));
    EXPECT_EQ(elements.RemovedElementIds(), (std::vector<int>{5, 6, 9}));
    // The blocks' look-ups follow the removal.
    EXPECT_FALSE(elements.FindElement(5));
    EXPECT_EQ(elements.ElementClassOfSet("HEAT"), 90);
}

TEST_F(ElementPassesTest, InitialPassAnalysisTypeAndKeptCodes) {
    // No block's family names a type: the name the last block read gave stays.
    Range("C3D8", "A", 1, 1);
    Range("DCAX4", "B", 2, 2);
    Range("B31", "C", 3, 3);
    // The element 31s of an ELBOW block read as a pipe stay; its other codes are the table's.
    Range("ELBOW31", "D", 4, 4);
    abrElementBlock* elbow = elements.BlockByElset("D");
    elbow->SetDescriptorCode(31);
    elbow->SetPropertyCode(31);
    elbow->SetElementClass(31);
    EXPECT_EQ(elements.AnalysisTypeName(), "Structural");

    std::string lines;
    int removed = -1;
    lines = ListingLines(listing, [&] { removed = elements.UpdateInitial(sections); });
    EXPECT_EQ(removed, 0);
    EXPECT_EQ(lines, "");
    EXPECT_EQ(elements.AnalysisTypeName(), "Axisymmetric Thermal");
    EXPECT_EQ(CodesOf(elements.BlockAt(3).Parameters()), (std::vector<int>{31, 1, 31, 2, 1, 31}));

    // An unsupported type of a family that names one still names it.
    ParsedElements other;
    other.Range("C3D8", "A", 1, 1);
    other.Range("DCCAX2", "B", 2, 2);
    ListingLines(other.listing,
                 [&] { EXPECT_EQ(other.elements.UpdateInitial(other.sections), 1); });
    EXPECT_EQ(other.elements.AnalysisTypeName(), "Axisymmetric Thermal");
}

TEST_F(ElementPassesTest, SectionsOnElementSetsGetOnePairPerElement) {
    Range("C3D8", "BLOCK", 1, 4);
    Range("C3D4", "TETS", 10, 12);
    Elset("SUB", {3, 1, 11});
    Section("BLOCK");    // 1: on a block, no pairs
    Section("SUB");      // 2: on a set, a pair per element in ascending order
    Section("NOWHERE");  // 3: neither
    Section("TETS");     // 4: on a block
    Section("SUB");      // 5: the set again
    elements.UpdateInitial(sections);
    EXPECT_EQ(elements.SectionPairs(),
              (std::vector<std::int32_t>{1, 2, 3, 2, 11, 2, 1, 5, 3, 5, 11, 5}));
}

// ---- Final pass ----------------------------------------------------------------------------

TEST_F(ElementPassesTest, FinalPassNumbersBlocksAndContinuesWithMpcFamilies) {
    Range("C3D8", "A", 1, 1);
    Range("C3D8", "B", 2, 2);
    Range("C3D8", "C", 3, 3);
    Range("C3D8", "D", 4, 4);
    elements.BlockByElset("D")->SetPropertyNumber(9);  // given already: kept
    Section("A", 1, 2);
    Section("B", 3);
    Section("D", 2, 1);
    Mpc("TIE", {5, 6});
    Mpc("PIN", {7, 8});
    Mpc("TIE", {9, 10});
    Mpc("SLIDER", {11, 12, 13});

    EXPECT_EQ(elements.UpdateFinal(sections), 0);
    const struct {
        const char* elset;
        int property;
        int material;
    } expected[] = {{"A", 1, 2}, {"B", 3, -1}, {"C", -1, -1}, {"D", 9, 1}};
    for (const auto& e : expected) {
        const abrParameterList& parameters = elements.BlockByElset(e.elset)->Parameters();
        EXPECT_EQ(IntParameter(parameters, PARAM_PROPERTY_NUMBER), e.property) << e.elset;
        EXPECT_EQ(IntParameter(parameters, PARAM_MATERIAL_NUMBER), e.material) << e.elset;
    }
    // Block C has no section: neither id is there at all.
    abrParameterValue value;
    EXPECT_EQ(elements.BlockByElset("C")->Parameters().Get(PARAM_PROPERTY_NUMBER, value), 0);
    // The families follow the largest property number the pass gave (3).
    std::vector<int> numbers;
    for (int i = 0; i < elements.MpcCount(); ++i) {
        numbers.push_back(elements.MpcAt(i).Number());
    }
    EXPECT_EQ(numbers, (std::vector<int>{4, 5, 4, 6}));
    EXPECT_EQ(elements.Mpcs().FirstFamilyNumber(), 4);
    EXPECT_EQ(elements.Mpcs().LastFamilyNumber(), 6);
}

TEST_F(ElementPassesTest, FinalPassWithoutMpcsOrSectionsLeavesTheFamilyNumbers) {
    Range("C3D8", "A", 1, 1);
    EXPECT_EQ(elements.UpdateFinal(sections), 0);
    EXPECT_EQ(elements.Mpcs().FirstFamilyNumber(), 0);
    EXPECT_EQ(elements.Mpcs().LastFamilyNumber(), 0);

    // MPCs without any section: the families start at 1.
    Mpc("TIE", {5, 6});
    elements.UpdateFinal(sections);
    EXPECT_EQ(elements.MpcAt(0).Number(), 1);
    EXPECT_EQ(elements.Mpcs().FirstFamilyNumber(), 1);
    EXPECT_EQ(elements.Mpcs().LastFamilyNumber(), 1);
}
