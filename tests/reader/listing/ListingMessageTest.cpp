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

// Two texts: the second goes in place of the first "%s" after the first text, so a conversion
// the first text brings in stays as it stands.
TEST(ListingMessage, PutsTwoTextsInOrder) {
    const struct {
        const char* format;
        const char* first;
        const char* second;
        const char* expected;
    } cases[] = {
        {"type %s of block %s end", "B24", "BEAMS", "type B24 of block BEAMS end"},
        {"type %s of block %s", "%s", "X", "type %s of block X"},
        {"%s%s", "", "Y", "Y"},
        {"only %s", "A", "B", "only A"},
        {"none", "A", "B", "none"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TranslatedMessage(c.format, c.first, c.second), c.expected) << c.format;
    }
}
