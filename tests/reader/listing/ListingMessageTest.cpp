#include <gtest/gtest.h>

#include <string>

#include "reader/listing/ListingMessage.h"

using namespace PelmorOrvia;

// The value goes in place of the first conversion of its kind, by hand: conversions in the
// value or further ones in the text stay as they stand, and the message is cut to 255
// characters.
TEST(ListingMessage, PutsTheValueInByHandAndCutsLongMessages) {
    EXPECT_EQ(TranslatedMessage("NODE %d missing", 42), "NODE 42 missing");
    EXPECT_EQ(TranslatedMessage("NODE %d of %d", -7), "NODE -7 of %d");
    EXPECT_EQ(TranslatedMessage("no value %s", 3), "no value %s");
    EXPECT_EQ(TranslatedMessage("Set %s lost", std::string("%s%n%d")), "Set %s%n%d lost");
    EXPECT_EQ(TranslatedMessage("plain %%"), "plain %%");

    const std::string longName(300, 'N');
    const std::string cut = TranslatedMessage("Set %s lost", longName);
    EXPECT_EQ(cut.size(), kMessageLimit);
    EXPECT_EQ(cut, "Set " + std::string(251, 'N'));
}
