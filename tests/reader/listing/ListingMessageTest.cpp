#include <gtest/gtest.h>

#include <string>

#include "reader/listing/ListingMessage.h"

using namespace PelmorOrvia;

// The value goes in place of the first conversion of its kind, by hand: conversions in the
// value or further ones in the text stay as they stand, and the message holds at most 255
// characters.
TEST(ListingMessage, PutsTheValueInByHandAndCutsLongMessages) {
    EXPECT_EQ(TranslatedMessage("NODE %d missing", 42), "NODE 42 missing");
    EXPECT_EQ(TranslatedMessage("NODE %d of %d", -7), "NODE -7 of %d");
    EXPECT_EQ(TranslatedMessage("no value %s", 3), "no value %s");
    EXPECT_EQ(TranslatedMessage("Set %s lost", std::string("%s%n%d")), "Set %s%n%d lost");
    EXPECT_EQ(TranslatedMessage("plain %%"), "plain %%");

    // A message that would pass the limit loses the middle of its value, never its own words:
    // a long path keeps its beginning and its file name.
    const std::string longName(300, 'N');
    const std::string cut = TranslatedMessage("Set %s lost", longName);
    EXPECT_EQ(cut.size(), kMessageLimit);
    EXPECT_EQ(cut, "Set " + std::string(121, 'N') + "..." + std::string(122, 'N') + " lost");
    const std::string path = "/" + std::string(300, 'd') + "/mesh.inp";
    const std::string message =
        TranslatedMessage("Include file %s cannot be opened: the deck stops here", path);
    EXPECT_EQ(message.size(), kMessageLimit);
    EXPECT_EQ(
        message.rfind("/mesh.inp cannot be opened: the deck stops here"),
        message.size() - std::string("/mesh.inp cannot be opened: the deck stops here").size())
        << message;
    EXPECT_EQ(message.compare(0, 15, "Include file /d"), 0) << message;
    // Two values share the room; the short one stays whole.
    const std::string two = TranslatedMessage("type %s of block %s end", "B24", longName);
    EXPECT_EQ(two.size(), kMessageLimit);
    EXPECT_EQ(two.compare(0, 13, "type B24 of b"), 0) << two;
    EXPECT_EQ(two.substr(two.size() - 4), " end") << two;
    // Words longer than the limit themselves are cut.
    EXPECT_EQ(TranslatedMessage(std::string(300, 'w').c_str(), 1).size(), kMessageLimit);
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
