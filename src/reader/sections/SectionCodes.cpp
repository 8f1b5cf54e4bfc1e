#include "reader/sections/SectionCodes.h"

#include "reader/sections/abrSection.h"

namespace PelmorOrvia {
namespace {

struct SectionKindRow {
    int kind;
    const char* keyword;
    SectionNumbering numbering;
};

constexpr SectionKindRow kSectionKinds[] = {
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
    {SECTION_GASKET, "*GASKET SECTION", SectionNumbering::Property},
};

const SectionKindRow* RowOf(int kind) {
    for (const SectionKindRow& row : kSectionKinds) {
        if (row.kind == kind) {
            return &row;
        }
    }
    return nullptr;
}

struct ClassCodeRow {
    int elementClass;
    int code;
};

constexpr ClassCodeRow kClassCodes[] = {
    {0, 0},    {10, 32},  {21, 46},  {24, 46},  {50, 46},  {133, 46}, {31, 37},  {32, 40},
    {40, 38},  {80, 34},  {90, 80},  {120, 22}, {122, 18}, {181, 18}, {220, 18}, {134, 45},
    {141, 51}, {142, 43}, {151, 39}, {152, 12}, {161, 36}, {170, 48}, {202, 19},
};

constexpr int kOtherClassCode = 47;

}  // namespace

const char* SectionKeywordName(int kind) {
    const SectionKindRow* row = RowOf(kind);
    return row != nullptr ? row->keyword : "";
}

SectionNumbering SectionNumberingOf(int kind) {
    const SectionKindRow* row = RowOf(kind);
    return row != nullptr ? row->numbering : SectionNumbering::None;
}

int ElementClassCode(int elementClass) {
    for (const ClassCodeRow& row : kClassCodes) {
        if (row.elementClass == elementClass) {
            return row.code;
        }
    }
    return kOtherClassCode;
}

}  // namespace PelmorOrvia
