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
    Write("run.log", " Job finished\n");
    const Outcome shown = RunHostApart("showlog --type 1 --dir " + dir + " --base run");
    // A run that reported an error failed.
    EXPECT_EQ(shown.exitCode, 8) << shown.out;
    EXPECT_EQ(shown.out,
              "ABAQUS Msg:\n ***WARNING: soft\n           more\nABAQUS Msg:\n***ERROR: bad %s%n\n"
              "\nTotal messages: 1 WARNING and 1 ERROR\n");

    const Outcome missing = RunHostApart("showlog --type 1 --dir " + dir + " --base absent");
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_EQ(missing.out,
              "Error opening ABAQUS data file " + dir + "/absent.dat: no such file.\n");
    EXPECT_EQ(missing.err, "orvia-host: showlog could not read the data file " + dir +
                               "/absent.dat (named above, with the reason)\n");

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
    EXPECT_TRUE(Contains(box.out, "Total Mass = 0.0628 kg\n")) << box.out;
    EXPECT_TRUE(Contains(box.out, "X CG = 10 mm\n")) << box.out;

    const Outcome subset =
        RunHost("mass --sample box-hex:2 --option Subset=2 --option 'Subset Element List=1'");
    EXPECT_EQ(subset.exitCode, 0) << subset.out;
    EXPECT_TRUE(Contains(subset.out, "Total Mass = 0.00785 kg\n")) << subset.out;
    EXPECT_TRUE(Contains(subset.out, "X CG = 5 mm\n")) << subset.out;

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
        {"check", "check needs either --sample NAME or --deck PATH"},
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

// A deck of the test data, copied into the test's folder: the import writes its listing beside
// the deck, never into the source tree.
std::string DataDeck(const std::string& name, const std::string& folder) {
    const std::string copy = folder + "/" + name;
    fs::copy_file(std::string(orvia_test::kTestDataDir) + "/import/" + name, copy,
                  fs::copy_options::overwrite_existing);
    return copy;
}

// A user's deck goes through the same check as a sample: a step that loads the tip but holds
// nothing is a finding, listed on stdout and named on stderr, and the exit code is the verdict.
TEST_F(EntryCommandsTest, ACheckOfADeckWithFindingsListsThemAndExitsWithTheVerdict) {
    const Outcome run =
        RunHostApart("check --batch --deck " + DataDeck("cantilever_unheld.inp", dir));
    EXPECT_TRUE(run.exitCode == 1 || run.exitCode == 2) << run.out << run.err;
    EXPECT_TRUE(Contains(run.out, "Importing Abaqus deck data is done\n")) << run.out;
    EXPECT_TRUE(Contains(run.out, "without any valid constraints")) << run.out;
    EXPECT_TRUE(Contains(run.err, "orvia-host: the model check of the deck ")) << run.err;
}

// Mass names the units of its numbers and the point the inertias are taken about.
TEST_F(EntryCommandsTest, MassValuesCarryTheirUnitsAndTheInertiasTheirPoint) {
    const Outcome sample = RunHostApart("mass --sample box-hex:2");
    EXPECT_EQ(sample.exitCode, 0) << sample.err;
    for (const char* line :
         {"units: mm and kg (the stand-in's units: millimetre, kilogram, second, milli-newton)\n",
          "inertias: about the origin (0, 0, 0) of the global system, not the centre of gravity\n",
          "Volume = 8000 mm^3\n", "Total Mass = 0.0628 kg\n", "X CG = 10 mm\n"}) {
        EXPECT_TRUE(Contains(sample.out, line)) << line << sample.out;
    }
    EXPECT_TRUE(Contains(sample.out, "Ixx = ")) << sample.out;
    EXPECT_TRUE(Contains(sample.out.substr(sample.out.find("Ixx = ")), " kg mm^2\n"));
    // A deck keeps its own units: tonne and millimetre here, named by no unit.
    const Outcome deck = RunHostApart("mass --deck " + DataDeck("cantilever_unheld.inp", dir));
    EXPECT_EQ(deck.exitCode, 0) << deck.err;
    EXPECT_TRUE(Contains(deck.out, "units: as given in the deck")) << deck.out;
    EXPECT_TRUE(Contains(deck.out, "Total Mass = 7.85e-05\n")) << deck.out;
    // A deck imported with its units named is converted into the stand-in's, and named so
    // (metres and kilograms here: the mass is the same number of kilograms).
    const Outcome named = RunHostApart("mass --deck " + DataDeck("cantilever_unheld.inp", dir) +
                                       " --import-option units=0");
    EXPECT_EQ(named.exitCode, 0) << named.err;
    EXPECT_TRUE(Contains(named.out, "units: mm and kg (the stand-in's units")) << named.out;
    EXPECT_TRUE(Contains(named.out, "Total Mass = 7.85e-05 kg\n")) << named.out;
}

}  // namespace
