/*
 * Exercises the model-check logger from the message call down to what a listing window, a system
 * log and recording children receive. A test attaches destinations to the one shared logger, sends
 * messages with printf-like formats and reads the outcome back from the in-memory host or from a
 * recorder. On the way a format is renumbered into %1, %2 placeholders, its arguments become typed
 * values, and warnings and errors are counted. The logger is reached through static calls, so the
 * fixture releases it before and after each test to keep one test's destinations out of the next.
 */
#include <gtest/gtest.h>

#include <any>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "check/logging/ModelCheckLogger.h"
#include "memhost/HostDb.h"
#include "memhost/MemServices.h"
#include "memhost/TestAids.h"
#include "pelmor_api/base/Platform.h"
#include "pelmor_api/errors/Exception.h"
#include "pelmor_api/errors/Invariant.h"
#include "pelmor_api/logging/LogDest.h"

using PelmorOrvia::ModelCheckLogger;

namespace {

// Keeps every format and argument list a logger hands it, as it got them.
class RecordingDest : public Pelmor::LogDest {
  public:
    // One write as received. The text is copied into a std::string, so an entry outlives the
    // pointer the logger passed.
    struct Entry {
        std::string format;
        std::vector<std::any> args;
    };

    int WriteArgs(const char* format, const std::vector<std::any>& args) override {
        writes.push_back({format, args});
        return 0;
    }
    // A single argument is stored as a list of one, so a test reads args the same way whichever
    // overload was called.
    int WriteArg(const char* format, const std::any& arg) override {
        writes.push_back({format, {arg}});
        return 0;
    }
    int Write(const char* text) override {
        writes.push_back({text, {}});
        return 0;
    }

    // In arrival order. The tests assert the size before they index into it.
    std::vector<Entry> writes;
};

// The model-check logger over an in-memory host whose clock reads 09:05:00. Nothing is attached
// until a test attaches it.
class ModelCheckLoggerTest : public ::testing::Test {
  protected:
    ModelCheckLoggerTest() {
        ModelCheckLogger::Release();
        PelmorOrvia::SetLocalTimeSource([] {
            // Value-initialised, so month and seconds stay zero, and the 9 and the 5 give the
            // 09:05:00 that the tests expect. tm_year counts from 1900, so 111 is the year 2011.
            std::tm morning{};
            morning.tm_year = 111;
            morning.tm_mday = 3;
            morning.tm_hour = 9;
            morning.tm_min = 5;
            return morning;
        });
    }
    // Members are destroyed after this body, so db is still there while Release lets go of the
    // services made over it. The empty source then takes the place of the fixed clock.
    ~ModelCheckLoggerTest() override {
        ModelCheckLogger::Release();
        PelmorOrvia::SetLocalTimeSource({});
    }

    static ModelCheckLogger& Log() { return ModelCheckLogger::Instance(); }
    // Each call makes a new services object over the same host. The logger may refuse it, which it
    // reports through Destination::adopted.
    std::unique_ptr<Tarvik::Caeapi::IServices> Services() {
        return std::make_unique<Memhost::MemServices>(db);
    }
    // The listing window at 20 and the system log at the threshold, as the check attaches them.
    void AttachHost(int syslogThreshold) {
        // The window shows warnings, errors, information and details, but no time-stamped lines.
        // The system log takes only the stamped lines at threshold 30 and the other messages as
        // well at 0.
        Log().AddListWindowDestination(Services(), 20);
        Log().AddSyslogDestination(Services(), syslogThreshold);
    }
    // A child of the logger, of that name, that records what reaches it.
    std::shared_ptr<RecordingDest> AttachRecorder(const char* name) {
        // The test shares the destination with the child, so it can read the writes while the
        // logger goes on using it. The name can matter: a child called "Screen" is given the
        // time-stamped lines.
        auto dest = std::make_shared<RecordingDest>();
        auto child = std::make_shared<Pelmor::Logger>(name);
        child->AddDest(dest);
        ModelCheckLogger::GetLogger()->AddChild(child);
        return dest;
    }
    const std::vector<std::string>& Listing() const { return db->Services().listing; }
    std::string Syslog() const { return db->Services().SyslogText(); }

    // Set before the constructor body runs. One test swaps in a fresh host for each row, so
    // Listing and Syslog go through db on each call.
    std::shared_ptr<Memhost::HostDb> db = Memhost::HostDb::Create();
};

// Each row gives a format, the text expected after renumbering and the letters of the conversions
// that were replaced. Numbers count the replaced conversions, not the percent signs: in "%% %d and
// %s" the doubled percent uses up the %d, so %s becomes %1 and kinds is just "s".
TEST_F(ModelCheckLoggerTest, RenumbersThePlainConversionsOnly) {
    struct Case {
        const char* label;
        const char* format;
        const char* renumbered;
        const char* kinds;
    };
    const Case cases[] = {
        {"no conversions", "Mesh is fine.", "Mesh is fine.", ""},
        {"the ply warning", "Ply %d in laminate mesh \"%s\" has an invalid material or thickness.",
         "Ply %1 in laminate mesh \"%2\" has an invalid material or thickness.", "ds"},
        {"all five letters", "%i%c %f-%s %d", "%1%2 %3-%4 %5", "icfsd"},
        {"eleven, two digits from the tenth on", "%d %d %d %d %d %d %d %d %d %d %d.",
         "%1 %2 %3 %4 %5 %6 %7 %8 %9 %10 %11.", "ddddddddddd"},
        {"a width is no conversion", "%5d of %s", "%5d of %1", "s"},
        {"a doubled percent skips to the next letter", "%% %d and %s", "%% %d and %1", "s"},
        {"a doubled percent before a word", "100%% sure %d", "100%% sure %1", "d"},
        {"a percent at the end", "%d%", "%1%", "d"},
        {"a text with no letter after the percent", "50% 100%", "50% 100%", ""},
    };
    for (const Case& c : cases) {
        const ModelCheckLogger::Renumbered result = ModelCheckLogger::RenumberConversions(c.format);
        EXPECT_EQ(result.format, c.renumbered) << c.label;
        EXPECT_EQ(result.kinds, c.kinds) << c.label;
    }
}

// A std::any_cast by value throws unless the held type matches exactly, so these checks pin the
// types as well as the values: the 7L given for %i has to arrive as int, not long. The recorder
// gets format and arguments apart, because filling the placeholders is left to the destination.
TEST_F(ModelCheckLoggerTest, CarriesTheArgumentsAsTypedValuesInTheirOrder) {
    auto recorder = AttachRecorder("probe");
    Log().Log(ModelCheckLogger::kDetail, "%d %s %c %f %i", 3, std::string("Plate"), 'x', 2.5, 7L);
    Log().Log(ModelCheckLogger::kDetail, "none");
    ASSERT_EQ(recorder->writes.size(), 2u);

    const RecordingDest::Entry& write = recorder->writes[0];
    EXPECT_EQ(write.format, "%1 %2 %3 %4 %5");
    ASSERT_EQ(write.args.size(), 5u);
    EXPECT_EQ(std::any_cast<int>(write.args[0]), 3);
    EXPECT_EQ(std::any_cast<std::string>(write.args[1]), "Plate");
    EXPECT_EQ(std::any_cast<char>(write.args[2]), 'x');
    EXPECT_EQ(std::any_cast<double>(write.args[3]), 2.5);
    EXPECT_EQ(std::any_cast<int>(write.args[4]), 7);
    EXPECT_TRUE(recorder->writes[1].args.empty());
}

TEST_F(ModelCheckLoggerTest, TheHostSeesTheValuesInPlaceOfThePlaceholders) {
    AttachHost(30);
    // The key is the renumbered text with %1 and %2, not the %d and %s the caller writes. A key
    // with the letters would not match, and the line would stay English.
    db->Services().translations
        ["Ply %1 in laminate mesh \"%2\" has an invalid material or "
         "thickness."] = "Lage %1 im Netz \"%2\" ist ungueltig.";
    const char* mesh = "Skin";
    Log().Log(ModelCheckLogger::kWarning,
              "Ply %d in laminate mesh \"%s\" has an invalid material or thickness.", 3, mesh);
    Log().Log(ModelCheckLogger::kDetail, "%d %d %d %d %d %d %d %d %d %d %d.", 1, 2, 3, 4, 5, 6, 7,
              8, 9, 10, 11);
    // A name that looks like a format stays text.
    Log().Log(ModelCheckLogger::kDetail, "Collector %s.", "%d%s%1");
    // The placeholders are filled once: a later argument never lands inside an earlier one.
    Log().Log(ModelCheckLogger::kDetail, "Collector %s of %s.", "a%2b", "Mesh");
    // The doubled percent of the argument reaches the listing unchanged, so filled text gets no
    // further printf-style pass.
    Log().Log(ModelCheckLogger::kDetail, "Mesh %s.", "50%% off");

    EXPECT_EQ(Listing(),
              (std::vector<std::string>{"", "WARNING", "Lage 3 im Netz \"Skin\" ist ungueltig.",
                                        "1 2 3 4 5 6 7 8 9 10 11.", "Collector %d%s%1.",
                                        "Collector a%2b of Mesh.", "Mesh 50%% off."}));
}

// Warnings, errors and information take three listing entries: an empty one, a header and the
// text. Details have only their text, and a line break inside it does not split the entry. An
// empty header falls back to the level's own, here ERROR, while "FATAL ERROR" changes the heading
// and still counts as an error.
TEST_F(ModelCheckLoggerTest, LaysMessagesOutByLevelAndCountsWarningsAndErrors) {
    AttachHost(30);
    Log().Log(ModelCheckLogger::kWarning, "Check %s.", "this");
    Log().LogWithHeader("FATAL ERROR", ModelCheckLogger::kError, "Broken.");
    Log().LogWithHeader("", ModelCheckLogger::kError, "Also broken.");
    Log().Log(ModelCheckLogger::kInformation, "For your information.");
    Log().Log(ModelCheckLogger::kDetail, "ACTION: fix it.\nThen again.");
    // Levels 5 and -1 write nothing and move no counter, as the listing and the counts below
    // confirm.
    Log().Log(5, "never");
    Log().Log(-1, "never");

    EXPECT_EQ(Listing(),
              (std::vector<std::string>{"", "WARNING", "Check this.", "", "FATAL ERROR", "Broken.",
                                        "", "ERROR", "Also broken.", "", "INFORMATION",
                                        "For your information.", "ACTION: fix it.\nThen again."}));
    EXPECT_EQ(ModelCheckLogger::TotalWarnings(), 1);
    EXPECT_EQ(ModelCheckLogger::TotalErrors(), 2);
    EXPECT_EQ(Log().SectionWarnings(), 1);
    EXPECT_EQ(Log().SectionErrors(), 2);
}

TEST_F(ModelCheckLoggerTest, SectionsTotalsAndNotes) {
    AttachHost(30);
    Log().BeginSection("Mesh-Based Errors Summary");
    Log().WriteTotals();
    // The rule is as long as the title: "Mesh-Based Errors Summary" has 25 characters, hence 25
    // dashes.
    EXPECT_EQ(Listing(),
              (std::vector<std::string>{"\n", "Mesh-Based Errors Summary", std::string(25, '-'), "",
                                        "Total: 0 errors and 0 warnings"}));

    struct Case {
        int errors;
        int warnings;
        const char* totals;
    };
    const Case cases[] = {
        {0, 0, "Total: 0 errors and 0 warnings"}, {1, 1, "Total: 1 error and 1 warning"},
        {2, 1, "Total: 2 errors and 1 warning"},  {1, 0, "Total: 1 error and 0 warnings"},
        {0, 2, "Total: 0 errors and 2 warnings"},
    };
    // BeginSection zeroes the section counters, so each row counts from nothing, while the overall
    // totals go on growing: 0+1+2+1+0 = 4 errors and 0+1+1+0+2 = 4 warnings. Changing a row
    // changes the totals checked after the loop.
    for (const Case& c : cases) {
        Log().BeginSection("S");
        for (int n = 0; n < c.errors; ++n) {
            Log().Log(ModelCheckLogger::kError, "e");
        }
        for (int n = 0; n < c.warnings; ++n) {
            Log().Log(ModelCheckLogger::kWarning, "w");
        }
        Log().WriteTotals();
        EXPECT_EQ(Listing().back(), c.totals) << c.errors << " and " << c.warnings;
    }

    // Totals clear nothing: a second line in the same section counts what came in between.
    Log().Log(ModelCheckLogger::kError, "one more");
    Log().WriteTotals();
    EXPECT_EQ(Listing().back(), "Total: 1 error and 2 warnings");
    // Four errors from the rows plus the one just logged.
    EXPECT_EQ(ModelCheckLogger::TotalErrors(), 5);
    EXPECT_EQ(ModelCheckLogger::TotalWarnings(), 4);

    // A note follows an empty entry, keeps its line breaks and doubled percent as given, and
    // leaves the error total at 5.
    Log().LogNote("\nABAQUS Model Setup Check completed 100%%\n");
    EXPECT_EQ(Listing()[Listing().size() - 2], "");
    EXPECT_EQ(Listing().back(), "\nABAQUS Model Setup Check completed 100%%\n");
    EXPECT_EQ(ModelCheckLogger::TotalErrors(), 5);

    // SetLevels clears the totals and the section counters.
    Log().SetLevels(true, false, false);
    EXPECT_EQ(ModelCheckLogger::TotalErrors(), 0);
    EXPECT_EQ(ModelCheckLogger::TotalWarnings(), 0);
    EXPECT_EQ(Log().SectionErrors(), 0);
}

// Each row sends a warning, a detail and a stamped line. Without normal the listing stays empty,
// details included; without detail it loses only the D. A system log at threshold 0 gets all three
// lines whatever the switches say. At 30 it gets just the stamped one, and loses that too when
// stamped is off.
TEST_F(ModelCheckLoggerTest, LevelsAndThresholdsDecideWhereLinesGo) {
    struct Case {
        const char* label;
        bool normal;
        bool detail;
        bool stamped;
        int syslogThreshold;
        std::vector<std::string> listing;
        const char* syslog;
    };
    // The empty first entry stands before the WARNING header; in the system log text the same
    // entry appears as the leading line break.
    const std::vector<std::string> everything = {"", "WARNING", "W", "D"};
    const Case cases[] = {
        {"interactive, all on", true, true, true, 30, everything, "09:05:00   S\n"},
        {"batch, all on", true, true, true, 0, everything, "\nWARNING\nW\nD\n09:05:00   S\n"},
        {"interactive, detail off", true, false, true, 30, {"", "WARNING", "W"}, "09:05:00   S\n"},
        {"batch, detail off",
         true,
         false,
         true,
         0,
         {"", "WARNING", "W"},
         "\nWARNING\nW\nD\n09:05:00   S\n"},
        {"interactive, normal off", false, true, true, 30, {}, "09:05:00   S\n"},
        {"batch, normal off", false, true, true, 0, {}, "\nWARNING\nW\nD\n09:05:00   S\n"},
        {"interactive, stamped off", true, true, false, 30, everything, ""},
        {"batch, stamped off", true, true, false, 0, everything, "\nWARNING\nW\nD\n09:05:00   S\n"},
    };
    for (const Case& c : cases) {
        // Released before the host is replaced, because a logger that still had its destinations
        // would refuse the new ones and keep writing to the old host.
        ModelCheckLogger::Release();
        db = Memhost::HostDb::Create();
        AttachHost(c.syslogThreshold);
        // SetLevels also clears the counters, so it has to come before the messages; after them it
        // would wipe the count checked last.
        Log().SetLevels(c.normal, c.detail, c.stamped);
        Log().Log(ModelCheckLogger::kWarning, "W");
        Log().Log(ModelCheckLogger::kDetail, "D");
        Log().Log(ModelCheckLogger::kTimeStamped, "S");
        EXPECT_EQ(Listing(), c.listing) << c.label;
        EXPECT_EQ(Syslog(), c.syslog) << c.label;
        // The warning counts even in the rows where the listing shows nothing.
        EXPECT_EQ(ModelCheckLogger::TotalWarnings(), 1) << c.label;
    }
}

TEST_F(ModelCheckLoggerTest, TimeStampedLinesGoToTheSystemLogAndScreenChildrenOnly) {
    // Without any child nothing is written, and nothing fails.
    Log().SetLevels(true, true, true);
    Log().Log(ModelCheckLogger::kTimeStamped, "Start of Model Check");

    AttachHost(0);
    auto screen = AttachRecorder("Screen");
    Log().Log(ModelCheckLogger::kTimeStamped, "Step %d of %s", 2, "Check");
    EXPECT_TRUE(Listing().empty());
    EXPECT_EQ(Syslog(), "09:05:00   Step 2 of Check\n");
    ASSERT_EQ(screen->writes.size(), 1u);
    // The stamp is put in front of the format, not passed as an argument: the recorder sees the
    // time as plain text and still gets two arguments for %1 and %2.
    EXPECT_EQ(screen->writes[0].format, "09:05:00   Step %1 of %2");
    EXPECT_EQ(screen->writes[0].args.size(), 2u);
}

TEST_F(ModelCheckLoggerTest, DestinationsAreAddedOnceAndLeftOverServicesAreReleased) {
    // The later counts are relative to this one. An adopted services object adds one for as long
    // as the logger holds it, and a refused one must leave no trace once it is gone.
    const int baseline = db->Aids().LiveProxies();
    const ModelCheckLogger::Destination first = Log().AddListWindowDestination(Services(), 20);
    ASSERT_NE(first.logger, nullptr);
    EXPECT_TRUE(first.adopted);
    EXPECT_EQ(first.logger->GetName(), "OrviaListWindow");
    EXPECT_EQ(first.logger->GetThreshold(), 20);
    EXPECT_EQ(db->Services().listingOpens, 1);

    // A second services object is not taken: it stays the caller's and goes when the caller
    // lets it go.
    auto kept = Services();
    // std::move only offers the pointer here. On refusal the unique_ptr keeps its object, so kept
    // can still be used and reset below.
    const ModelCheckLogger::Destination second = Log().AddListWindowDestination(std::move(kept), 0);
    EXPECT_EQ(second.logger, first.logger);
    EXPECT_FALSE(second.adopted);
    ASSERT_NE(kept, nullptr);
    kept->WriteSyslog("still usable");
    kept.reset();
    // The 0 from the refused call must not replace the threshold of the destination already there.
    EXPECT_EQ(first.logger->GetThreshold(), 20);
    EXPECT_EQ(db->Aids().LiveProxies(), baseline + 1);

    const ModelCheckLogger::Destination syslog = Log().AddSyslogDestination(Services(), 30);
    EXPECT_TRUE(syslog.adopted);
    EXPECT_EQ(syslog.logger->GetName(), "OrviaSyslog");
    // The refused temporary dies at the end of this statement, which leaves the two adopted
    // objects: baseline + 2.
    EXPECT_FALSE(Log().AddSyslogDestination(Services(), 30).adopted);
    EXPECT_EQ(db->Aids().LiveProxies(), baseline + 2);

    // No services object: nothing is added, nothing fails later.
    ModelCheckLogger::Release();
    // The variables first and syslog are still in scope, yet Release closes the window and lets
    // both services objects go.
    EXPECT_EQ(db->Services().listingCloses, 1);
    EXPECT_EQ(db->Aids().LiveProxies(), baseline);
    const ModelCheckLogger::Destination none = Log().AddListWindowDestination(nullptr, 20);
    EXPECT_EQ(none.logger, nullptr);
    EXPECT_FALSE(none.adopted);
    // Counting does not depend on a destination: the error is written nowhere and still raises the
    // total to 1.
    Log().Log(ModelCheckLogger::kError, "unseen");
    EXPECT_EQ(ModelCheckLogger::TotalErrors(), 1);
}

// Four misfits: too few arguments, a number for %s, text for %d and a character for %f. The
// arguments are checked before the message is counted, so a throw leaves the totals as they were.
TEST_F(ModelCheckLoggerTest, AMessageWhoseArgumentsDoNotFitItsConversionsFails) {
    EXPECT_THROW(Log().Log(ModelCheckLogger::kWarning, "Ply %d"), Pelmor::Invariant);
    EXPECT_THROW(Log().Log(ModelCheckLogger::kWarning, "Mesh %s", 3), Pelmor::Invariant);
    EXPECT_THROW(Log().Log(ModelCheckLogger::kWarning, "Ply %d", "three"), Pelmor::Invariant);
    EXPECT_THROW(Log().Log(ModelCheckLogger::kWarning, "Value %f", 'c'), Pelmor::Invariant);
    // Nothing was counted for them; an integer for %f and extra arguments are fine.
    EXPECT_EQ(ModelCheckLogger::TotalWarnings(), 0);
    auto recorder = AttachRecorder("probe");
    // The 2 is turned into a double before it is stored; an any holding an int would make the
    // any_cast below throw.
    Log().Log(ModelCheckLogger::kDetail, "Value %f", 2, "extra");
    ASSERT_EQ(recorder->writes.size(), 1u);
    EXPECT_EQ(std::any_cast<double>(recorder->writes[0].args.at(0)), 2.0);
}

}  // namespace
