#include <gtest/gtest.h>

#include <string>

#include "reader/listing/ImportListing.h"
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

    // A message that would pass the limit loses the middle of its paths first (each keeps its
    // file name); only what is still too long is cut at its end.
    const std::string longName(300, 'N');
    const std::string cut = TranslatedMessage("Set %s lost", longName);
    EXPECT_EQ(cut, "Set " + std::string(251, 'N'));
    const std::string path = "/" + std::string(300, 'd') + "/mesh.inp";
    const std::string why = " cannot be opened: the deck stops here";
    const std::string format = "Include file %s" + why;
    const std::string message = TranslatedMessage(format.c_str(), path);
    EXPECT_EQ(message.size(), kMessageLimit);
    EXPECT_EQ(message.substr(message.size() - why.size() - 12), ".../mesh.inp" + why) << message;
    EXPECT_EQ(message.compare(0, 16, "Include file /dd"), 0) << message;
    // The place of a placed message gives way before its meaning.
    const std::string meaning = std::string(200, 'm') + " ends here";
    const std::string placed =
        TranslatedMessage("  ...WARNING : %s, line %s: %s", {path, "12", meaning});
    EXPECT_EQ(placed.substr(placed.size() - 9), "ends here") << placed;
    EXPECT_NE(placed.find("/mesh.inp, line 12: mmm"), std::string::npos) << placed;
    // Words that name a path in passing are meaning, not place: they stay whole.
    const std::string words = "its law (" + path.substr(0, 60) + " line 4) is left out";
    const std::string both =
        TranslatedMessage("  ...WARNING : %s, line %s: %s", {path, "3", words});
    EXPECT_EQ(both.substr(both.size() - words.size()), words) << both;
    // A path that cannot give enough: the message is cut at its end.
    EXPECT_EQ(TranslatedMessage("%s", {"/a/" + std::string(300, 'f')}).size(), kMessageLimit);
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

// Every kind of message the listing carries, from the code's own list of kinds: each is one
// listing line of its text, a fate message's ending with its fate and part as its FATE line gives
// them ("[left out: parameter GLOBAL]"); a fate message records its fate (file, line, part and
// detail as given), and the import's counts follow from the records alone: the lines not held are
// the changed, left out and refused ones, a note holds its line. A follow-up or a message about the
// run records nothing.
TEST(ListingMessage, EveryKindOfMessageRecordsWhatItsKindSays) {
    ImportListing listing;
    for (const MessageKind kind : kMessageKinds) {
        for (const Fate fate : kFates) {
            listing.Fates().Clear();
            listing.SetConsole();
            testing::internal::CaptureStdout();
            const std::string text = "  ...WARNING : d.inp, line 7: what became of it";
            switch (kind) {
                case MessageKind::kFate:
                    WriteFateMessage(listing, fate, "d.inp", 7, text, "GLOBAL=NO",
                                     ParameterPart("GLOBAL"));
                    break;
                case MessageKind::kFollowUp:
                    WriteFollowUpMessage(listing, text);
                    break;
                case MessageKind::kRun:
                    WriteRunMessage(listing, text);
                    break;
            }
            const std::string said = kind == MessageKind::kFate
                                         ? text + " [" + FateWord(fate) + ": parameter GLOBAL]"
                                         : text;
            EXPECT_EQ(testing::internal::GetCapturedStdout(), said + "\n");
            const ImportFates& fates = listing.Fates();
            if (kind != MessageKind::kFate) {
                EXPECT_TRUE(fates.Records().empty());
                EXPECT_EQ(fates.NotHeld(), 0);
                continue;
            }
            ASSERT_EQ(fates.Records().size(), 1u);
            EXPECT_EQ(ImportFates::Line(fates.Records()[0]),
                      std::string("FATE\t") + FateWord(fate) + "\td.inp\t7\tparameter GLOBAL\t" +
                          "GLOBAL=NO");
            for (const Fate counted : kFates) {
                EXPECT_EQ(fates.Count(counted), counted == fate ? 1 : 0);
            }
            EXPECT_EQ(fates.NotHeld(), fate == Fate::kNoted ? 0 : 1) << FateWord(fate);
        }
    }
    listing.SetSilent();
}
