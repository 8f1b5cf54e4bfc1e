/*
 * Holds two fixed lookup tables and the searches over them. The first maps a solver's element name
 * to a family with its node count, and the second maps that family to the nodes of its faces. A
 * caller normally goes from FindElementName to the row's family text and on to FindElementFamily.
 * Both searches rely on the rows being sorted by key in byte order, and both answer null for an
 * unknown key. The returned pointers refer to constant tables that last for the whole run.
 */
#include "import/ElementFaceTable.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace PelmorOrvia {

namespace {

// Keep the rows in byte order, not numeric order: "C3D10" stands before "C3D4" because '1' sorts
// below '4', digits come before letters, and "(" comes before digits. A row out of place can make
// itself or its neighbours unfindable. The family text must match a key of kElementFamilies
// exactly. The second family is empty where a row gives none.
constexpr ElementNameRow kElementNames[] = {
    {"B21", "BEM_2", 2, "", 0},
    {"B21H", "BEM_2", 2, "", 0},
    {"B31", "BEM_2", 2, "", 0},
    {"B31H", "BEM_2", 2, "", 0},
    {"BEAM188", "BEM_2", 2, "", 0},
    {"BEAM4", "BEM_2", 2, "", 0},
    {"BEAM44", "BEM_2", 2, "", 0},
    {"C3D10", "SOL_10", 10, "", 0},
    {"C3D10H", "SOL_10", 10, "", 0},
    {"C3D10M", "SOL_10", 10, "", 0},
    {"C3D10MH", "SOL_10", 10, "", 0},
    {"C3D15", "SOL_15", 15, "", 0},
    {"C3D15H", "SOL_15", 15, "", 0},
    {"C3D20", "SOL_20", 20, "SOL_15", 15},
    {"C3D20H", "SOL_20", 20, "SOL_15", 15},
    {"C3D20R", "SOL_20", 20, "SOL_15", 15},
    {"C3D20RH", "SOL_20", 20, "SOL_15", 15},
    {"C3D4", "SOL_4", 4, "", 0},
    {"C3D4H", "SOL_4", 4, "", 0},
    {"C3D6", "SOL_6", 6, "", 0},
    {"C3D6H", "SOL_6", 6, "", 0},
    {"C3D8", "SOL_8", 8, "SOL_6", 6},
    {"C3D8H", "SOL_8", 8, "SOL_6", 6},
    {"C3D8I", "SOL_8", 8, "SOL_6", 6},
    {"C3D8IH", "SOL_8", 8, "SOL_6", 6},
    {"C3D8R", "SOL_8", 8, "SOL_6", 6},
    {"C3D8RH", "SOL_8", 8, "SOL_6", 6},
    {"CBAR", "BEM_2", 2, "", 0},
    {"CBEAM", "BEM_2", 2, "", 0},
    {"CHEXA(20)", "SOL_20", 20, "SOL_15", 15},
    {"CHEXA(8)", "SOL_8", 8, "SOL_6", 6},
    {"CMASS1", "MAS_1", 1, "", 0},
    {"CMASS2", "MAS_1", 1, "", 0},
    {"CONM1", "MAS_1", 1, "", 0},
    {"CONM2", "MAS_1", 1, "", 0},
    {"CONROD", "BEM_2", 2, "", 0},
    {"CPENTA(15)", "SOL_15", 15, "SOL_20", 0},
    {"CPENTA(6)", "SOL_6", 6, "SOL_8", 0},
    {"CQUAD4", "TNS_4", 4, "TNS_3", 3},
    {"CQUAD8", "TNS_8", 8, "TNS_6", 6},
    {"CQUADR", "TNS_4", 4, "TNS_3", 3},
    {"CROD", "BEM_2", 2, "", 0},
    {"CSHEAR", "TNS_4", 4, "", 0},
    {"CTETRA(10)", "SOL_10", 10, "", 0},
    {"CTETRA(4)", "SOL_4", 4, "", 0},
    {"CTRIA3", "TNS_3", 3, "TNS_4", 4},
    {"CTRIA6", "TNS_6", 6, "TNS_8", 8},
    {"CTRIAR", "TNS_3", 3, "TNS_4", 4},
    {"CTUBE", "BEM_2", 2, "", 0},
    {"DC1D2", "BEM_2", 2, "", 0},
    {"DC3D10", "SOL_10", 10, "", 0},
    {"DC3D15", "SOL_15", 15, "", 0},
    {"DC3D20", "SOL_20", 20, "SOL_15", 15},
    {"DC3D4", "SOL_4", 4, "", 0},
    {"DC3D6", "SOL_6", 6, "", 0},
    {"DC3D8", "SOL_8", 8, "SOL_6", 6},
    {"DS3", "TNS_3", 3, "TNS_4", 4},
    {"DS4", "TNS_4", 4, "TNS_3", 3},
    {"DS6", "TNS_6", 6, "TNS_8", 8},
    {"DS8", "TNS_8", 8, "TNS_6", 6},
    {"INTER195", "SOL_8", 8, "", 0},
    {"LINK10", "BEM_2", 2, "", 0},
    {"LINK8", "BEM_2", 2, "", 0},
    {"MASS", "MAS_1", 1, "", 0},
    {"MASS21", "MAS_1", 1, "", 0},
    {"S3", "TNS_3", 3, "TNS_4", 4},
    {"S3R", "TNS_3", 3, "TNS_4", 4},
    {"S4", "TNS_4", 4, "TNS_3", 3},
    {"S4R", "TNS_4", 4, "TNS_3", 3},
    {"S4R5", "TNS_4", 4, "TNS_3", 3},
    {"S8R", "TNS_8", 8, "TNS_6", 6},
    {"S8R5", "TNS_8", 8, "TNS_6", 6},
    {"SC6R", "SOL_6", 6, "", 0},
    {"SC8R", "SOL_8", 8, "SOL_6", 6},
    {"SHELL181(3)", "TNS_3", 3, "TNS_4", 4},
    {"SHELL181(4)", "TNS_4", 4, "TNS_3", 3},
    {"SHELL281(6)", "TNS_6", 6, "TNS_8", 8},
    {"SHELL281(8)", "TNS_8", 8, "TNS_6", 6},
    {"SHELL63(3)", "TNS_3", 3, "TNS_4", 4},
    {"SHELL63(4)", "TNS_4", 4, "TNS_3", 3},
    {"SHELL91(6)", "TNS_6", 6, "TNS_8", 8},
    {"SHELL91(8)", "TNS_8", 8, "TNS_6", 6},
    {"SHELL93(6)", "TNS_6", 6, "TNS_8", 8},
    {"SHELL93(8)", "TNS_8", 8, "TNS_6", 6},
    {"SHELL99(6)", "TNS_6", 6, "TNS_8", 8},
    {"SHELL99(8)", "TNS_8", 8, "TNS_6", 6},
    {"SOLID185(4)", "SOL_4", 4, "", 0},
    {"SOLID185(6)", "SOL_6", 6, "SOL_8", 8},
    {"SOLID185(8)", "SOL_8", 8, "SOL_6", 6},
    {"SOLID186(15)", "SOL_15", 15, "SOL_20", 20},
    {"SOLID186(20)", "SOL_20", 20, "SOL_15", 15},
    {"SOLID186(mixed order)", "PYR_MIXED_ORDER", 20, "", 0},
    {"SOLID187", "SOL_10", 10, "", 0},
    {"SOLID187(mixed order)", "TET_MIXED_ORDER", 10, "", 0},
    {"SOLID191(15)", "SOL_15", 15, "SOL_20", 20},
    {"SOLID191(20)", "SOL_20", 20, "SOL_15", 15},
    {"SOLID45(4)", "SOL_4", 4, "", 0},
    {"SOLID45(6)", "SOL_6", 6, "", 0},
    {"SOLID45(8)", "SOL_8", 8, "SOL_6", 6},
    {"SOLID72", "SOL_4", 4, "", 0},
    {"SOLID92(10)", "SOL_10", 10, "", 0},
    {"SOLID92(mixed order)", "TET_MIXED_ORDER", 10, "", 0},
    {"SOLID95(15)", "SOL_15", 15, "", 0},
    {"SOLID95(20)", "SOL_20", 20, "SOL_15", 0},
    {"SOLID95(mixed order)", "PYR_MIXED_ORDER", 20, "", 0},
    {"SOLSH190(6)", "SOL_6", 6, "SOL_8", 8},
    {"SOLSH190(8)", "SOL_8", 8, "SOL_6", 6},
    {"STRI3", "TNS_3", 3, "TNS_4", 4},
    {"STRI65", "TNS_6", 6, "TNS_8", 8},
};

// After the key come the number of faces, the node slots per face and the 0-based element node
// indices, face after face. Slot s of face f is at f * slots + s: face 2 of SOL_8 starts at 8 and
// reads 0, 1, 5, 4. Corners precede mid-side nodes, and -1 fills the spare slots of triangular
// faces in SOL_6 and SOL_15. Entries beyond faces * slots are zero and look like node 0, so that
// product is the bound for reading. These rows are sorted by key as well.
constexpr ElementFamilyRow kElementFamilies[] = {
    {"BEM_2", 1, 2, {0, 1}},
    {"MAS_1", 1, 1, {0}},
    {"PYR_MIXED_ORDER", 6, 8, {0, 3, 2, 1, 11, 10, 9,  8,  4, 5, 6, 7, 16, 17, 18, 19,
                               0, 1, 5, 4, 8,  13, 16, 12, 1, 2, 6, 5, 9,  14, 17, 13,
                               2, 3, 7, 6, 10, 15, 18, 14, 3, 0, 4, 7, 11, 12, 19, 15}},
    {"SOL_10", 4, 6, {0, 2, 1, 6, 5, 4, 0, 1, 3, 4, 8, 7, 1, 2, 3, 5, 9, 8, 2, 0, 3, 6, 7, 9}},
    {"SOL_15", 5, 8, {0, 2,  1,  8, 7, 6, -1, -1, 3, 4,  5,  12, 13, 14, -1, -1, 0, 1, 4,  3,
                      6, 10, 12, 9, 1, 2, 5,  4,  7, 11, 13, 10, 2,  0,  3,  5,  8, 9, 14, 11}},
    {"SOL_20", 6, 8, {0, 3, 2, 1, 11, 10, 9,  8,  4, 5, 6, 7, 16, 17, 18, 19,
                      0, 1, 5, 4, 8,  13, 16, 12, 1, 2, 6, 5, 9,  14, 17, 13,
                      2, 3, 7, 6, 10, 15, 18, 14, 3, 0, 4, 7, 11, 12, 19, 15}},
    {"SOL_4", 4, 3, {0, 2, 1, 0, 1, 3, 1, 2, 3, 2, 0, 3}},
    {"SOL_6", 5, 4, {0, 2, 1, -1, 3, 4, 5, -1, 0, 1, 4, 3, 1, 2, 5, 4, 2, 0, 3, 5}},
    {"SOL_8", 6, 4, {0, 3, 2, 1, 4, 5, 6, 7, 0, 1, 5, 4, 1, 2, 6, 5, 2, 3, 7, 6, 3, 0, 4, 7}},
    {"TET_MIXED_ORDER", 4, 6, {0, 2, 1, 6, 5, 4, 0, 1, 3, 4, 8, 7,
                               1, 2, 3, 5, 9, 8, 2, 0, 3, 6, 7, 9}},
    {"TNS_3", 1, 3, {0, 1, 2}},
    {"TNS_4", 1, 4, {0, 1, 2, 3}},
    {"TNS_6", 1, 6, {0, 1, 2, 3, 4, 5}},
    {"TNS_8", 1, 8, {0, 1, 2, 3, 4, 5, 6, 7}},
};

// The row whose key equals the text, by binary search over rows sorted in byte order.
template <class Row, std::size_t N, class Key>
const Row* FindSorted(const Row (&rows)[N], const std::string& text, Key key) {
    const Row* end = rows + N;
    // Finds the first row whose key is not below the text. strcmp gives the byte order in which
    // the tables are sorted, so the comparison is case-sensitive.
    const Row* found = std::lower_bound(rows, end, text, [&](const Row& row, const std::string& t) {
        return std::strcmp(key(row), t.c_str()) < 0;
    });
    // lower_bound also answers for absent keys, so equality is checked: "S5" lands on "S8R" and
    // gives null. The end test must come first, because a text above all keys, such as "c3d8",
    // yields end, which may not be dereferenced.
    return found != end && text == key(*found) ? found : nullptr;
}

}  // namespace

// The pointer carries no length, so count is the only limit for walking the rows, which come in
// key order.
const ElementNameRow* ElementNameTable(std::size_t& count) {
    count = std::size(kElementNames);
    return kElementNames;
}

// Gives the families in key order, with count as the limit, in the same way as ElementNameTable.
const ElementFamilyRow* ElementFamilyTable(std::size_t& count) {
    count = std::size(kElementFamilies);
    return kElementFamilies;
}

// Expects the complete key, including any node count in parentheses: "CHEXA(8)" is found, while
// "CHEXA" alone gives null.
const ElementNameRow* FindElementName(const std::string& name) {
    return FindSorted(kElementNames, name, [](const ElementNameRow& row) { return row.name; });
}

// Accepts a family text from either family column of an element row; the empty text of a row
// without a second family gives null, so test the result before use.
const ElementFamilyRow* FindElementFamily(const std::string& family) {
    return FindSorted(kElementFamilies, family,
                      [](const ElementFamilyRow& row) { return row.family; });
}

}  // namespace PelmorOrvia
