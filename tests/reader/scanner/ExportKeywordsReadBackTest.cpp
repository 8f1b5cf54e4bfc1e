#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "TestPaths.h"
#include "WrittenKeywords.h"
#include "reader/scanner/DeckScanner.h"

using namespace PelmorOrvia;

// The module reads back what it writes: every keyword the deck writer can write (each text that
// starts a line of a deck in the writer's sources) is one the deck reader knows, or stands in the
// table below with the reason the import leaves it to the listing, which names each block of
// such a keyword with its file and line ("... is not supported by the import: its blocks are
// skipped"). A keyword a writer learns to write fails here until the reader reads it or the
// table says why it does not.

namespace {

// Written, and not read by the parse.
const std::map<std::string, const char*> kNotRead = {
    {"INCLUDE", "the include expansion reads it before the parse"},
    {"PRINT", "the *PRINT options of a step: not read, named"},
    {"GAP", "gap element properties: not read, named"},
    {"DISTRIBUTING COUPLING", "edge-face couplings: not read, named"},
};

// Whether the scanner gives the keyword line a keyword token of its own.
bool ScannerKnows(const std::string& keyword) {
    DeckScanner scanner;
    std::istringstream in("*" + keyword + "\n");
    scanner.Restart(in);
    return scanner.NextDeckToken() != UNKNOWNKEYWORD;
}

TEST(ExportKeywordsReadBack, EveryWrittenKeywordIsReadOrNamedWithItsReason) {
    const std::set<std::string> written = orvia_test::WrittenKeywords();
    // The writer's own staples are found, so the sweep reads the sources it means to.
    for (const char* staple : {"NODE", "ELEMENT", "STEP", "NODE PRINT", "OUTPUT"}) {
        EXPECT_EQ(written.count(staple), 1u) << staple;
    }
    std::set<std::string> unread;
    std::set<std::string> readAfterAll;
    for (const std::string& keyword : written) {
        const bool known = ScannerKnows(keyword);
        const bool listed = kNotRead.count(keyword) != 0;
        if (!known && !listed) {
            unread.insert(keyword);
        }
        if (known && listed) {
            readAfterAll.insert(keyword);
        }
    }
    EXPECT_EQ(unread, std::set<std::string>()) << "written, not read, and not in kNotRead";
    EXPECT_EQ(readAfterAll, std::set<std::string>()) << "read now: take them out of kNotRead";
}

// The sweep's reading of a writer's source, on the shapes a source takes: a keyword at a
// literal's start and after an escaped line end, a keyword line with its parameters, a '*' that
// starts no keyword, an escaped quote inside a literal, a quote without its end on its line, and
// comments.
TEST(ExportKeywordsReadBack, TheSourceReadingFindsTheKeywordsOfLiteralsOnly) {
    const struct {
        const char* source;
        std::set<std::string> keywords;
    } cases[] = {
        {R"(out << "*NODE\n";)", {"NODE"}},
        {R"(out << "** a comment line\n*NODE PRINT, NSET=A\n";)", {"NODE PRINT"}},
        {R"(Line("*ELEMENT OUTPUT\nS\n*EL FILE");)", {"ELEMENT OUTPUT", "EL FILE"}},
        {R"(out << "2.*x" << "a*B" << "\n*" << "*1";)", {}},
        {R"(out << "say \"*STEP\" \n*BOUNDARY  ";)", {"BOUNDARY"}},
        {"// out << \"*STATIC\\n\";\nout << \"*FREQUENCY\"; // \"*BUCKLE\"", {"FREQUENCY"}},
        {"out << \"*STEP\nout << \"*END STEP\";", {"END STEP"}},
    };
    for (const auto& c : cases) {
        std::set<std::string> found;
        for (const std::string& literal :
             orvia_test::StringLiterals(orvia_test::WithoutLineComments(c.source))) {
            orvia_test::KeywordsOfLiteral(literal, found);
        }
        EXPECT_EQ(found, c.keywords) << c.source;
    }
}

}  // namespace
