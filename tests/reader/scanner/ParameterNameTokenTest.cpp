#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <string>

#include "reader/model/DebugTrace.h"
#include "reader/scanner/DeckToken.h"
#include "reader/scanner/ParameterNameToken.h"

using namespace PelmorOrvia;

namespace {

int Token(const char* raw, bool keywordLine, int* lines = nullptr) {
    int counter = 0;
    const int token = ParameterNameToken(raw, std::strlen(raw), keywordLine, counter, DebugTrace());
    if (lines != nullptr) {
        *lines = counter;
    }
    return token;
}

}  // namespace

TEST(ParameterNameToken, NameTable) {
    struct Case {
        const char* raw;
        bool keywordLine;
        int expected;
    };
    const Case cases[] = {
        {",F=", true, PAR_FREQUENCY},  // F alone stands for FREQ
        {",FR=", true, PAR_FREQUENCY},
        {",FREQ=", true, PAR_FREQUENCY},
        {",EL=", true, PAR_ELEMENT},  // ELEMENT comes before ELSET
        {",ELS=", true, PAR_ELSET},
        {",NO", true, PAR_NODALTHICKNESS},
        {",E=", true, PAR_EINC},
        {",ADDED", true, PAR_ADD},  // leading-text rows: the row begins the name
        {",AD", true, PAR_ADJUST},
        {",POSITION=", true, PAR_POSITION},
        {",POS=", true, UNKNOWNPARAMETER},  // abbreviations of leading-text rows fit nothing
        {",VOLINFLUENCE", true, PAR_VOLINF},
        {",ELSETS=", true, UNKNOWNPARAMETER},  // longer than its row
        {", Nset =", true, PAR_NSET},
        {",\tarruda-boyce", true, PAR_ARRUDA_BOYCE},
        {",", true, EMPTYPARAM},
        {", =", true, EMPTYPARAM},
        {",ECHO=", false, UNKNOWNKEYWORD},  // after an unknown keyword
        {",NSET=", false, UNKNOWNKEYWORD},
        {",", false, EMPTYPARAM},  // no name comes first
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DeckTokenName(Token(c.raw, c.keywordLine)), DeckTokenName(c.expected))
            << "'" << c.raw << "' keyword line " << c.keywordLine;
    }
}

// Every row finds its own token, by its full name and in lower case.
TEST(ParameterNameToken, EveryRowByItsName) {
    for (int token = PAR_ALLNODES; token < kDeckTokenEnd; ++token) {
        std::string raw = std::string(",") + DeckTokenName(token) + "=";
        for (char& c : raw) {
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        const int found = Token(raw.c_str(), true);
        EXPECT_EQ(DeckTokenName(found), DeckTokenName(token)) << raw;
    }
}

TEST(ParameterNameToken, LineFeedsAreCounted) {
    int lines = 0;
    EXPECT_EQ(Token(",\nNSET=", true, &lines), PAR_NSET);
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(Token(",\r\n", true, &lines), EMPTYPARAM);
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(Token(", \t\n NO SEPARATION", true, &lines), PAR_NOSEPARATION);
    EXPECT_EQ(lines, 1);
    // Blanks after the trailing comma push the line feed beyond the part read for the name;
    // its line still counts.
    const std::string farFeed = "," + std::string(140, ' ') + "\nNSET=";
    EXPECT_EQ(Token(farFeed.c_str(), true, &lines), EMPTYPARAM);
    EXPECT_EQ(lines, 1);
}

// Only the first 132 characters of the piece count.
TEST(ParameterNameToken, LongPieceIsCut) {
    const std::string fits = "," + std::string(126, ' ') + "NSET=";  // NSET within 132
    EXPECT_EQ(Token(fits.c_str(), true), PAR_NSET);
    const std::string cut = "," + std::string(129, ' ') + "NSET=";  // only NSE left
    EXPECT_EQ(Token(cut.c_str(), true), PAR_NSET);
    const std::string gone = "," + std::string(131, ' ') + "NSET=";
    EXPECT_EQ(Token(gone.c_str(), true), EMPTYPARAM);
}
