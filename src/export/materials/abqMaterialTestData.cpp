/*
 * Stores one part's test values and prints them in pairs under the keyword its kind selects,
 * returning whether the part was there.
 */
#include "export/materials/abqMaterialTestData.h"

#include <utility>

#include "export/deck/KeywordSummary.h"
#include "export/deck/wabDeck.h"

namespace PelmorOrvia {

namespace {

struct TestKind {
    const char* type;
    const char* keyword;
};

// Rows stand in kind order because wabFormat indexes with kind - 1: kind 3 reads row 2, UNIAXIAL.
const TestKind kTestKinds[] = {
    {"BIAXIAL", "*BIAXIAL TEST DATA\n"},
    {"PLANAR", "*PLANAR TEST DATA\n"},
    {"UNIAXIAL", "*UNIAXIAL TEST DATA\n"},
    {"VOLUMETRIC", "*VOLUMETRIC TEST DATA\n"},
};

}  // namespace

void abqMaterialTestData::fill(std::vector<double> newValues) {
    if (newValues.empty()) {
        return;
    }
    values = std::move(newValues);
    present = true;
}

int abqMaterialTestData::wabFormat(wabDeck& deck) const {
    if (!present) {
        // Nonzero sends a caller that wants only the first present part on to the next.
        return 1;
    }
    deck.keywordSummary().countKeyword("Material Test Data");
    if (kind < 1 || kind > 4) {
        return 0;
    }
    const TestKind& testKind = kTestKinds[kind - 1];
    deck.keywordSummary().countKeywordType("Material Test Data", testKind.type);
    deck.writeText(testKind.keyword);
    for (std::size_t i = 0; i < values.size(); ++i) {
        deck.writeReal(values[i]).writeText(i % 2 == 0 ? "," : "\n");
    }
    // With three values the last separator is a comma, so the line is still open here.
    if (values.size() % 2 == 1) {
        deck.writeText("\n");
    }
    return 0;
}

}  // namespace PelmorOrvia
