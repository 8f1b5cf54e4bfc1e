/*
 * Drives service objects created by the in-memory master and checks their effects in the state
 * held by the host database. Output, environment, defaults and process starts all go through that
 * one state, so tests prepare answers there before a call and read the records afterwards. Process
 * starts give either a prepared status or, once a launcher is installed, the exit status of a real
 * program.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "caeapi/IServices.h"
#include "memhost/HostDb.h"
#include "memhost/MemMaster.h"
#include "memhost/PosixLauncher.h"

namespace {

using Memhost::HostDb;
using Memhost::MemMaster;
using Tarvik::Caeapi::IServices;

class MemServicesTest : public ::testing::Test {
  protected:
    // Each call creates another object owned by the caller; the state behind it belongs to the
    // database and outlives the object.
    std::unique_ptr<IServices> NewServices() {
        return std::unique_ptr<IServices>(master.CreateServices());
    }
    Memhost::ServicesState& State() { return db->Services(); }

    // Declared ahead of master because master is initialised from it.
    std::shared_ptr<HostDb> db = HostDb::Create();
    MemMaster master{db};
};

TEST_F(MemServicesTest, EveryServicesObjectShowsToTheSameCapturedOutput) {
    auto first = NewServices();
    auto second = NewServices();
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first.get(), second.get());

    first->WriteSyslog("Begin ABAQUS Export");
    // The line break is a separate entry. SyslogText joins entries without adding separators, so
    // "done" starts a new line only because of this write.
    first->WriteSyslog("\n");
    second->WriteSyslog("done");
    first->OpenListingWindow();
    first->WriteListingWindow("line one");
    second->WriteListingWindow("line two");
    // Opened through one object and closed through the other: the window counters are shared as
    // well, and each ends at 1.
    second->CloseListingWindow();
    first->ShowStatus("Exporting");
    second->ErrorBox("Solve Error", "Could not spawn Abaqus job");

    EXPECT_EQ(State().syslog, (std::vector<std::string>{"Begin ABAQUS Export", "\n", "done"}));
    EXPECT_EQ(State().SyslogText(), "Begin ABAQUS Export\ndone");
    EXPECT_EQ(State().listing, (std::vector<std::string>{"line one", "line two"}));
    EXPECT_EQ(State().listingOpens, 1);
    EXPECT_EQ(State().listingCloses, 1);
    EXPECT_EQ(State().status, std::vector<std::string>{"Exporting"});
    // Stops the test before index 0 is read from an empty list.
    ASSERT_EQ(State().errorBoxes.size(), 1u);
    EXPECT_EQ(State().errorBoxes[0].title, "Solve Error");
    EXPECT_EQ(State().errorBoxes[0].message, "Could not spawn Abaqus job");
}

TEST_F(MemServicesTest, TranslationIsIdentityUnlessMapped) {
    // The lookup key is the whole source text, including its %s placeholder, which comes back
    // unformatted for the caller to fill in.
    State().translations["Error opening file %s"] = "Fehler beim Öffnen von %s";
    auto services = NewServices();
    EXPECT_STREQ(services->Translate("Exporting"), "Exporting");
    EXPECT_STREQ(services->Translate("Error opening file %s"), "Fehler beim Öffnen von %s");
    EXPECT_STREQ(services->Translate(""), "");
}

// The probe variable really exists in the process while the lookup runs, so a null answer proves
// that GetEnv does not fall back to the process environment.
TEST_F(MemServicesTest, GetEnvAnswersOnlyTheHostEnvironment) {
    ::setenv("KESTI_MEMHOST_PROBE", "from the process", 1);
    State().environment["KESTI_TMP_DIR"] = "/tmp/orvia";
    auto services = NewServices();
    EXPECT_STREQ(services->GetEnv("KESTI_TMP_DIR"), "/tmp/orvia");
    EXPECT_EQ(services->GetEnv("KESTI_ABAQUS"), nullptr);
    EXPECT_EQ(services->GetEnv("KESTI_MEMHOST_PROBE"), nullptr);
    ::unsetenv("KESTI_MEMHOST_PROBE");
}

TEST_F(MemServicesTest, CustomerDefaultsWriteTheValueOnlyWhenFound) {
    State().customerDefaults["CAE_DefaultLBCImport"] = true;
    auto services = NewServices();
    bool value = false;
    EXPECT_EQ(services->GetCustomerDefault("CAE_DefaultLBCImport", value), 1);
    EXPECT_TRUE(value);
    // Starts as true so that a lookup writing false for a missing default would be noticed; the
    // return value 0 is the only sign of absence.
    bool untouched = true;
    EXPECT_EQ(services->GetCustomerDefault("CAE_DefaultMergePptImport", untouched), 0);
    EXPECT_TRUE(untouched);
}

TEST_F(MemServicesTest, SwitchesAndProgressCalls) {
    State().interactive = true;
    State().englishUnits = true;
    auto services = NewServices();
    EXPECT_TRUE(services->IsInteractive());
    EXPECT_TRUE(services->IsEnglishUnits());

    EXPECT_EQ(services->BeginProgress(), 1);
    EXPECT_EQ(services->SetProgress("Writing elements", 0, 10, 5), 1);
    services->EndProgress();
    // Begin, set and end each leave one record, which puts the SetProgress call at index 1.
    ASSERT_EQ(State().progress.size(), 3u);
    EXPECT_EQ(State().progress[1].operation, "SetProgress");
    EXPECT_EQ(State().progress[1].title, "Writing elements");
    EXPECT_EQ(State().progress[1].value, 5);

    // Changed after the services object was created, yet it takes effect on the next call.
    State().progressAvailable = false;
    EXPECT_EQ(services->BeginProgress(), 0);
}

TEST_F(MemServicesTest, SpawnRecordsTheArgumentsAddedSinceTheLastStart) {
    // This prepared value comes back through the status argument, while the return value 1
    // separately says that the start succeeded.
    State().spawnStatus = 7;
    auto services = NewServices();
    services->AddProcessArgument("job=C:\\jobs\\cantilever");
    services->AddProcessArgument("interactive");
    int status = 0;
    EXPECT_EQ(services->SpawnProcess("abaqus", status, false, false), 1);
    EXPECT_EQ(status, 7);
    // Starting a process consumes the pending arguments, so the second record holds just this one
    // and not the two from the first start.
    services->AddProcessArgument("job=plate");
    EXPECT_EQ(services->SpawnProcess("abaqus", status, true, false), 1);

    ASSERT_EQ(State().spawns.size(), 2u);
    EXPECT_EQ(State().spawns[0].arguments,
              (std::vector<std::string>{"job=C:\\jobs\\cantilever", "interactive"}));
    EXPECT_FALSE(State().spawns[0].noWait);
    EXPECT_EQ(State().spawns[1].arguments, std::vector<std::string>{"job=plate"});
    EXPECT_TRUE(State().spawns[1].noWait);
    EXPECT_TRUE(State().pendingArguments.empty());
}

TEST_F(MemServicesTest, PosixLauncherPassesEachArgumentLiterallyAndReportsTheExitStatus) {
    // With a launcher installed, SpawnProcess runs a real program instead of answering with the
    // prepared status.
    State().launcher = std::make_shared<Memhost::PosixLauncher>();
    auto services = NewServices();
    struct Case {
        std::vector<std::string> arguments;
        int status;
    };
    // The test program exits with 0 when the strings around "=" are equal and 1 when they differ.
    // A shell would split "x; exit 3" at the semicolon, so status 0 there shows the text arrived
    // as one argument. The last case, 1 against 2, shows that a nonzero exit status is passed
    // through.
    const Case cases[] = {
        {{"x; exit 3", "=", "x; exit 3"}, 0},
        {{"$(false)", "=", "$(false)"}, 0},
        {{"1", "=", "2"}, 1},
    };
    for (const Case& c : cases) {
        for (const std::string& argument : c.arguments) {
            services->AddProcessArgument(argument.c_str());
        }
        // Neither expected status is -5, so a launch that leaves status unwritten fails the check.
        int status = -5;
        EXPECT_EQ(services->SpawnProcess("/usr/bin/test", status, false, false), 1);
        EXPECT_EQ(status, c.status) << c.arguments[0];
    }
    int status = 0;
    // A program that can't be started is reported by the return value 0, unlike one that runs and
    // exits with a nonzero status, which still returns 1.
    EXPECT_EQ(services->SpawnProcess("/no/such/program", status, false, false), 0);
}

}  // namespace
