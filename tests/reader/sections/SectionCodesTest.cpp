/*
 * Pins two lookups that other section code builds on: from a section kind to its keyword text and
 * numbering rule, and from an element class to a class code. Both are plain tables without state,
 * and inputs without an entry of their own still get a defined answer.
 */
#include <gtest/gtest.h>

#include "reader/sections/SectionCodes.h"
#include "reader/sections/abrSection.h"

using namespace PelmorOrvia;

// SectionNumbering tells whether a kind takes a property number, and whether it takes an
// orientation number as well. A composite shell gets neither and has an empty keyword here, unlike
// the plain shell. The bare kind 1013 is answered like SECTION_NONE.
TEST(SectionCodes, KeywordNamesAndNumberingByKind) {
    const struct {
        int kind;
        const char* keyword;
        SectionNumbering numbering;
    } cases[] = {
        {SECTION_NONE, "", SectionNumbering::None},
        {SECTION_BEAM_GENERAL, "*BEAM GENERAL SECTION", SectionNumbering::Property},
        {SECTION_BEAM, "*BEAM SECTION", SectionNumbering::Property},
        {SECTION_DASHPOT, "*DASHPOT", SectionNumbering::PropertyAndOrientation},
        {SECTION_GAP, "*GAP", SectionNumbering::Property},
        {SECTION_MASS, "*MASS", SectionNumbering::Property},
        {SECTION_MEMBRANE, "*MEMBRANE SECTION", SectionNumbering::PropertyAndOrientation},
        {SECTION_ROTARY_INERTIA, "*ROTARY INERTIA", SectionNumbering::PropertyAndOrientation},
        {SECTION_SHELL_GENERAL, "*SHELL GENERAL SECTION", SectionNumbering::PropertyAndOrientation},
        {SECTION_SHELL, "*SHELL SECTION", SectionNumbering::PropertyAndOrientation},
        {SECTION_SOLID, "*SOLID SECTION", SectionNumbering::PropertyAndOrientation},
        {SECTION_SPRING, "*SPRING", SectionNumbering::PropertyAndOrientation},
        {SECTION_ORIENTATION, "", SectionNumbering::None},
        {SECTION_GASKET, "*GASKET SECTION", SectionNumbering::Property},
        {SECTION_SHELL_COMPOSITE, "", SectionNumbering::None},
        {1013, "", SectionNumbering::None},
    };
    for (const auto& c : cases) {
        EXPECT_STREQ(SectionKeywordName(c.kind), c.keyword) << c.kind;
        EXPECT_EQ(SectionNumberingOf(c.kind), c.numbering) << c.kind;
    }
}

// The mapping can't be reversed: 21, 24, 50 and 133 share code 46, and 122, 181 and 220 share 18.
// Code 47 is the answer for -1 as well as for 110 and 11, so it doesn't show that a class is
// missing.
TEST(SectionCodes, ElementClassCodes) {
    const int cases[][2] = {
        {0, 0},    {10, 32},  {21, 46},  {24, 46},  {50, 46},  {133, 46}, {31, 37},
        {32, 40},  {40, 38},  {80, 34},  {90, 80},  {120, 22}, {122, 18}, {181, 18},
        {220, 18}, {134, 45}, {141, 51}, {142, 43}, {151, 39}, {152, 12}, {161, 36},
        {170, 48}, {202, 19}, {-1, 47},  {110, 47}, {11, 47},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ElementClassCode(c[0]), c[1]) << c[0];
    }
}
