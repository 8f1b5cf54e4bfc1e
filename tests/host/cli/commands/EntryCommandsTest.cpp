#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "host/cli/HostProcess.h"

namespace fs = std::filesystem;

namespace {

// A scratch folder for the files of one test.
class EntryCommandsTest : public ::testing::Test {
  protected:
    EntryCommandsTest() {
        std::string pattern = (fs::temp_directory_path() / "entrycmdXXXXXX").string();
        dir = mkdtemp(&pattern[0]);
    }
    ~EntryCommandsTest() override { fs::remove_all(dir); }

    void Write(const std::string& name, const std::string& text) {
        std::ofstream(dir + "/" + name) << text;
    }

    std::string dir;
};

TEST_F(EntryCommandsTest, CheckPrintsTheListingTheSystemLogAndTheCountersAndExitsWithTheVerdict) {
    // The sample's fixed end is in its one step: the check finds nothing.
    const Outcome clean = RunHost("check --sample cantilever --batch");
    EXPECT_EQ(clean.exitCode, 0) << clean.out;
    EXPECT_TRUE(Contains(clean.out, "ABAQUS Model Setup Check completed")) << clean.out;
    EXPECT_TRUE(Contains(clean.out, "Start of Model Check")) << clean.out;
    EXPECT_FALSE(Contains(clean.out, "without any valid constraints")) << clean.out;
    EXPECT_TRUE(Contains(clean.out, "== warnings 0, errors 0")) << clean.out;

    const Outcome detail = RunHost(
        "check --sample box-hex:2 --mode 1 --flags 1 "
        "--customer-default CAE_DefaultModelSetupCheckAbort=false");
    EXPECT_EQ(detail.exitCode, 0) << detail.out;
    EXPECT_TRUE(Contains(detail.out, "== warnings 0, errors 0")) << detail.out;
}

TEST_F(EntryCommandsTest, ShowLogListsTheDataFileDigestAndExitsWithTheAnswer) {
    Write("run.dat", "head\n ***WARNING: soft\n           more\n***ERROR: bad %s%n\n");
    const Outcome shown = RunHost("showlog --type 1 --dir " + dir + " --base run");
    EXPECT_EQ(shown.exitCode, 0) << shown.out;
    EXPECT_EQ(shown.out,
              "ABAQUS Msg:\n ***WARNING: soft\n           more\nABAQUS Msg:\n***ERROR: bad %s%n\n"
              "\nTotal messages: 1 WARNING and 1 ERROR\n");

    const Outcome missing = RunHost("showlog --type 1 --dir " + dir + " --base absent");
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_EQ(missing.out, "Error opening ABAQUS msg file.\n");

    Write("deck.lis", "imported\n");
    const Outcome listing = RunHost("showlog --type 3 --deck " + dir + "/deck.inp");
    EXPECT_EQ(listing.exitCode, 0) << listing.out;
    EXPECT_TRUE(Contains(listing.out, "imported")) << listing.out;
    EXPECT_EQ(RunHost("showlog --type 4 --deck " + dir + "/deck.inp").exitCode, 1);
    EXPECT_EQ(RunHost("showlog --type 5").exitCode, 0);
}

TEST_F(EntryCommandsTest, MassPrintsTheComputedValues) {
    const Outcome box = RunHost("mass --sample box-hex:2");
    EXPECT_EQ(box.exitCode, 0) << box.out;
    EXPECT_TRUE(Contains(box.out, "Total Mass = 0.0628\n")) << box.out;
    EXPECT_TRUE(Contains(box.out, "X CG = 10\n")) << box.out;

    const Outcome subset =
        RunHost("mass --sample box-hex:2 --option Subset=2 --option 'Subset Element List=1'");
    EXPECT_EQ(subset.exitCode, 0) << subset.out;
    EXPECT_TRUE(Contains(subset.out, "Total Mass = 0.00785\n")) << subset.out;
    EXPECT_TRUE(Contains(subset.out, "X CG = 5\n")) << subset.out;

    // Values over fewer elements than the list names are no answer: the absent one is named.
    const Outcome absent =
        RunHost("mass --sample box-hex:2 --option Subset=2 --option 'Subset Element List=1,77'");
    EXPECT_EQ(absent.exitCode, 1) << absent.out;
    EXPECT_TRUE(
        Contains(absent.out, "the sample box-hex:2 holds no element 77 (Subset Element List)\n"))
        << absent.out;
}

TEST_F(EntryCommandsTest, OptionsOfAnotherCommandOrOfTheWrongKindAreUsageErrors) {
    struct Case {
        const char* arguments;
        const char* message;
    };
    const Case cases[] = {
        {"check", "check needs --sample"},
        {"check --sample cantilever --type 1", "--type does not belong to check"},
        {"check --sample cantilever --mode x", "--mode does not take 'x'"},
        {"check --sample cantilever --customer-default X=maybe", "needs true or false"},
        {"showlog --sample cantilever", "--sample does not belong to showlog"},
        {"mass --sample cantilever --option colour=red", "unknown mass-properties item 'colour'"},
        {"mass --sample cantilever --option 'keyin temperature=hot'", "does not take 'hot'"},
        {"mass --sample box-hex:0", "needs a whole number of cells"},
    };
    for (const Case& c : cases) {
        const Outcome outcome = RunHost(c.arguments);
        EXPECT_EQ(outcome.exitCode, 64) << c.arguments;
        EXPECT_TRUE(Contains(outcome.out, c.message)) << c.arguments << "\n" << outcome.out;
    }
}

}  // namespace
