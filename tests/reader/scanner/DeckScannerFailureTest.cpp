#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "CaughtException.h"
#include "FailingBuffer.h"
#include "ReadTextFile.h"
#include "reader/listing/ImportListing.h"
#include "reader/model/abrModelFields.h"
#include "reader/scanner/DeckScanner.h"

using namespace PelmorOrvia;

namespace {

// Scans to the end; the number of tokens read.
int Drain(DeckScanner& scanner) {
    int count = 0;
    while (scanner.NextDeckToken() != DECK_END_OF_INPUT) {
        ++count;
    }
    return count;
}

}  // namespace

// A read error mid-file is the scanner's fatal condition: it reaches the caller as an exception
// (its text also on the standard error), never as the end of the process, and the scanner is
// ready for the next parse.
TEST(DeckScannerFailure, ReadErrorMidFileThrowsAndResets) {
    std::string good;
    for (int i = 0; i < 3000; ++i) {
        good += "1, 2, 3\n";
    }
    FailingBuffer failing("*NODE\n" + good);
    std::istream in(&failing);
    DeckScanner scanner;
    scanner.Restart(in);

    testing::internal::CaptureStderr();
    const CaughtException caught = CatchException([&] { Drain(scanner); });
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "input in flex scanner failed\n");
    EXPECT_EQ(caught.what, "input in flex scanner failed");
    EXPECT_EQ(scanner.NextDeckToken(), DECK_END_OF_INPUT);

    std::istringstream next("*ELEMENT\n");
    scanner.Restart(next);
    EXPECT_EQ(scanner.NextDeckToken(), KW_ELEMENT);
    EXPECT_EQ(scanner.LineNumber(), 1);
    EXPECT_EQ(Drain(scanner), 1);
}

// A deck is text: a NUL character anywhere, in a keyword line, a data line or a line of its
// own, stops the scan as the text is read, in one pass (each NUL would otherwise cost the
// automaton a rescan of its token, 200 000 of them minutes).
TEST(DeckScannerFailure, ANulCharacterIsRefused) {
    const std::string nuls(200000, '\0');
    const std::string decks[] = {"*NODE\n1, 0., " + nuls + "0., 0.\n",
                                 "*NODE" + nuls + ", NSET=A\n1, 0., 0., 0.\n",
                                 "*NODE\n" + nuls + "\n", std::string(1, '\0')};
    for (const std::string& deck : decks) {
        std::istringstream in(deck);
        DeckScanner scanner;
        scanner.Restart(in);
        testing::internal::CaptureStderr();
        EXPECT_EQ(CatchException([&] { Drain(scanner); }).what, "the deck holds a NUL character");
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "the deck holds a NUL character\n");
        EXPECT_EQ(scanner.NextDeckToken(), DECK_END_OF_INPUT);
    }
}

// A stream that throws from read itself (exceptions switched on) fails the same way.
TEST(DeckScannerFailure, ThrowingStream) {
    FailingBuffer failing("*NODE\n1,2\n");
    std::istream in(&failing);
    in.exceptions(std::ios::badbit);
    DeckScanner scanner;
    scanner.Restart(in);
    testing::internal::CaptureStderr();
    EXPECT_EQ(CatchException([&] { Drain(scanner); }).what, "input in flex scanner failed");
    testing::internal::GetCapturedStderr();
}

// Deck text reaches the trace, the listing and the echo as text, never as a format.
TEST(DeckScannerFailure, DeckTextIsNeverAFormat) {
    const std::string path = testing::TempDir() + "scanner_format.lis";
    abrModelFields model("deck.inp");
    model.SetDebug(true);
    std::string stdoutText;
    {
        ImportListing listing;
        ASSERT_TRUE(listing.OpenFile(path));
        DeckScanner scanner(DebugTrace(model, listing));
        std::istringstream in("*HEADING\n%n%s%s\n*NSET, NSET=%n%s%s, %n%x=1\n%n, %s\n%n*%s\n");
        scanner.Restart(in);
        testing::internal::CaptureStdout();
        Drain(scanner);
        stdoutText = testing::internal::GetCapturedStdout();
    }
    std::ifstream lis(path);
    const std::string listed((std::istreambuf_iterator<char>(lis)),
                             std::istreambuf_iterator<char>());
    const std::string expected =
        "CARD: *HEADING\n"
        "TEXTLINENOCOMMA: %n%s%s\n"
        "CARD: *NSET\n"
        "PARAMETER: , NSET=\n"
        "PARAM: %n%s%s\n"
        "PARAMETER: , %n%x=\n"
        "UNKNOWNPARAMETER:%N%X\n"
        "NUMBER: 1\n"
        "TEXT: %n, %s\n"
        "TEXTLINENOCOMMA: %n*%s\n";
    EXPECT_EQ(listed, expected);
    EXPECT_EQ(stdoutText, expected);
}
