/*
 * Checks how a deck path becomes its listing path: an extension is cut only if its dot lies in the
 * last component and is not that component's first character, then .lis is added, so
 * /runs/v2.1/deck keeps its directory whole and deck. gives deck.lis.
 */
#include <gtest/gtest.h>

#include "import/ProcessImportListing.h"

TEST(ImportListingNameTest, OnlyTheLastComponentLosesItsExtension) {
    const struct {
        const char* deck;
        const char* listing;
    } cases[] = {
        {"beam.inp", "beam.lis"},
        {"/runs/model.final.inp", "/runs/model.final.lis"},
        {"/runs/v2.1/deck", "/runs/v2.1/deck.lis"},
        {"C:\\runs\\v2.1\\deck", "C:\\runs\\v2.1\\deck.lis"},
        {"deck", "deck.lis"},
        {"/runs/.deck", "/runs/.deck.lis"},
        {".deck", ".deck.lis"},
        {"/runs/deck.", "/runs/deck.lis"},
        {"", ".lis"},
        // The deck's own name is never the listing's.
        {"/runs/beam.lis", "/runs/beam.lis.lis"},
        {"beam.LIS", "beam.lis"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PelmorOrvia::ImportListingName(c.deck), c.listing) << c.deck;
    }
}
