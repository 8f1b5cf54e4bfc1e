#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "host/cli/HostProcess.h"

// What the commands print is true: a request the host gives back with more than it asks for is
// a note, a summary is printed once, one reason is given for one fault, and a message names what
// happened, not a listing that was never written or a file that could not be opened in general.

namespace fs = std::filesystem;

namespace {

const char* const kPlate =
    "*NODE, NSET=NALL\n1, 0, 0, 0\n2, 1, 0, 0\n3, 1, 1, 0\n4, 0, 1, 0\n"
    "*ELEMENT, TYPE=S4, ELSET=P\n1, 1, 2, 3, 4\n"
    "*MATERIAL, NAME=STEEL\n*ELASTIC\n210000., 0.3\n";

class CommandWordsTest : public ::testing::Test {
  protected:
    CommandWordsTest() {
        std::string pattern = (fs::temp_directory_path() / "cmdwordsXXXXXX").string();
        dir = mkdtemp(&pattern[0]);
    }
    ~CommandWordsTest() override {
        ::chmod(dir.c_str(), 0700);
        fs::remove_all(dir);
    }
    std::string Write(const std::string& name, const std::string& text) {
        std::ofstream(dir + "/" + name) << text;
        return dir + "/" + name;
    }
    std::string dir;
};

size_t Count(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

// A total alone (TOTALS=ONLY) loses nothing the deck asks for: the deck imports clean and a
// clean check exits 0, not 5 as a deck with lines passed over.
TEST_F(CommandWordsTest, ATotalAloneLosesNothingAndExitsZero) {
    const std::string deck =
        Write("totals.inp", std::string(kPlate) +
                                "*SHELL SECTION, ELSET=P, MATERIAL=STEEL\n1.\n"
                                "*STEP\n*STATIC\n*BOUNDARY\n1, 1, 6\n2, 1, 6\n3, 1, 6\n4, 1, 6\n"
                                "*CLOAD\n3, 3, 1.\n"
                                "*NODE PRINT, NSET=NALL, TOTALS=ONLY\nRF\n*END STEP\n");
    const Outcome imported = RunHostApart("import " + deck);
    EXPECT_EQ(imported.exitCode, 0) << imported.err;
    EXPECT_FALSE(Contains(imported.err, "WARNING")) << imported.err;
    EXPECT_FALSE(Contains(imported.err, "passed over")) << imported.err;
    const Outcome check = RunHostApart("check --batch --deck " + deck);
    EXPECT_EQ(check.exitCode, 0) << check.out << check.err;
}

// A batch host's system log repeats the listing window: the summary is printed once.
TEST_F(CommandWordsTest, CheckPrintsItsSummaryOnce) {
    for (const char* batch : {"", " --batch"}) {
        const Outcome check = RunHostApart(std::string("check --sample cantilever") + batch);
        EXPECT_EQ(check.exitCode, 0) << check.out;
        EXPECT_EQ(Count(check.out, "Solution-Based Errors Summary"), 1u) << batch << check.out;
        EXPECT_EQ(Count(check.out, "ABAQUS Model Setup Check completed"), 1u) << check.out;
        EXPECT_TRUE(Contains(check.out, "Start of Model Check")) << check.out;
        EXPECT_TRUE(Contains(check.out, "End of Model Check")) << check.out;
    }
}

// A check of a deck that cannot be opened names no listing: none was written.
TEST_F(CommandWordsTest, ADeckThatCannotBeOpenedPointsToNoListing) {
    const Outcome missing = RunHostApart("check --deck " + dir + "/none.inp");
    EXPECT_EQ(missing.exitCode, 7);
    EXPECT_FALSE(Contains(missing.err, "see the listing")) << missing.err;
    EXPECT_TRUE(Contains(missing.err, "no listing was written")) << missing.err;
    EXPECT_FALSE(fs::exists(dir + "/none.lis"));
    // A deck that was read and refused has its listing named.
    const std::string refused = Write("refused.inp", "*NODE\n1, x, 0, 0\n");
    const Outcome named = RunHostApart("check --deck " + refused);
    EXPECT_EQ(named.exitCode, 7) << named.err;
    EXPECT_TRUE(Contains(named.err, "see its listing " + dir + "/refused.lis")) << named.err;
}

// A syntax error late in a deck is the one diagnosis: the material the deck defines before it is
// never called undefined.
TEST_F(CommandWordsTest, ALateSyntaxErrorBringsNoSecondDiagnosis) {
    const std::string deck =
        Write("late.inp", std::string(kPlate) +
                              "*SHELL SECTION, ELSET=P, MATERIAL=STEEL\n1.\n"
                              "*STEP\n*STATIC\n*BOUNDARY\n1, 1, 6\n*END STEP, X\n");
    const Outcome imported = RunHostApart("import " + deck);
    EXPECT_NE(imported.exitCode, 0);
    EXPECT_TRUE(Contains(imported.err, "syntax error")) << imported.err;
    EXPECT_FALSE(Contains(imported.err + imported.out, "does not define")) << imported.err;
}

// The query names the element it does not hold, and no guess beside it.
TEST_F(CommandWordsTest, AQueryGivesOneReasonForAnElementItDoesNotHold) {
    const Outcome query = RunHostApart("query --sample cantilever --kind 0 --ids 1,999999");
    EXPECT_EQ(query.exitCode, 1);
    EXPECT_TRUE(Contains(query.err, "holds no element 999999")) << query.err;
    EXPECT_FALSE(Contains(query.err, "does not answer this kind")) << query.err;
    EXPECT_FALSE(Contains(query.err, "or it failed")) << query.err;
}

// A model without mass has no centre of gravity to print.
TEST_F(CommandWordsTest, MassPrintsNoCentreOfGravityForAModelWithoutMass) {
    const std::string deck =
        Write("light.inp", std::string(kPlate) + "*SHELL SECTION, ELSET=P, MATERIAL=STEEL\n1.\n");
    const Outcome mass = RunHostApart("mass --deck " + deck);
    for (const char* axis : {"X CG", "Y CG", "Z CG"}) {
        EXPECT_TRUE(Contains(mass.out, std::string(axis) + " = none (the model has no mass)"))
            << mass.out;
    }
    EXPECT_TRUE(Contains(mass.err, "Material STEEL has no density")) << mass.err;
    const Outcome steel = RunHostApart("mass --sample box-hex:1");
    EXPECT_TRUE(Contains(steel.out, "X CG = 5 mm")) << steel.out;
}

// "-" is no file name the host writes or reads a deck under; a long name and a folder that may
// not be written get messages of their own.
TEST_F(CommandWordsTest, ADeckPathGetsTheMessageOfWhatStoodInTheWay) {
    for (const char* command :
         {"export --sample cantilever --deck -", "check --deck -", "export --from-deck -"}) {
        const Outcome dash = RunHostApart(std::string(command));
        EXPECT_EQ(dash.exitCode, 64) << command;
        EXPECT_TRUE(Contains(dash.err, "standard input and output are not taken")) << dash.err;
    }
    EXPECT_FALSE(fs::exists("-"));

    // 252 bytes: the deck fits its file system, and the export writes it.
    const std::string longName = dir + "/" + std::string(248, 'd') + ".inp";
    const Outcome longDeck = RunHostApart("export --sample cantilever --deck " + longName);
    EXPECT_EQ(longDeck.exitCode, 0) << longDeck.err;
    EXPECT_TRUE(fs::exists(longName));
    const std::string tooLong = dir + "/" + std::string(260, 'd') + ".inp";
    const Outcome tooLongDeck = RunHostApart("export --sample cantilever --deck " + tooLong);
    EXPECT_EQ(tooLongDeck.exitCode, 1);
    EXPECT_TRUE(Contains(tooLongDeck.out + tooLongDeck.err, "file name is too long"))
        << tooLongDeck.out << tooLongDeck.err;

    if (::geteuid() != 0) {
        fs::create_directory(dir + "/locked");
        ::chmod((dir + "/locked").c_str(), 0500);
        const Outcome locked =
            RunHostApart("export --sample cantilever --deck " + dir + "/locked/d.inp");
        EXPECT_EQ(locked.exitCode, 1);
        EXPECT_TRUE(Contains(locked.out + locked.err, "folder may not be written"))
            << locked.out << locked.err;
    }
}

}  // namespace
