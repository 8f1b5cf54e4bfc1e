/*
 * Checks the loggers hung below the shared root logger that GetAbaqusLogger returns. While holding
 * is on, messages collect in memory; once a file logger is added and holding is switched off, the
 * held text is replayed into the file, and later messages go there directly. A system log
 * destination with its own threshold runs beside this. The root outlives a single call, so the
 * fixture drops it after each test, and an in-memory host database shows what the host received.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "memhost/HostDb.h"
#include "memhost/MemServices.h"
#include "pelmor_api/base/Platform.h"
#include "pelmor_api/errors/Invariant.h"
#include "pelmor_api/errors/Need.h"
#include "pelmor_api/logging/OrviaListWindowLogDest.h"
#include "pelmor_api/logging/OrviaSysLogDest.h"
#include "pelmor_api/logging/StreamLogDest.h"
#include "pelmor_api/logging/TranslatorLoggers.h"

using namespace PelmorOrvia;

namespace {

// Counts matches that do not overlap, as each search starts behind the last match: "aa" is found
// once in "aaa". The part must not be empty, or the search would stay in place forever.
int CountOf(const std::string& text, const std::string& part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos;
         at = text.find(part, at + part.size())) {
        ++count;
    }
    return count;
}

class TranslatorLoggersTest : public ::testing::Test {
  protected:
    void SetUp() override {
        db = Memhost::HostDb::Create();
        // Zeroing the whole structure leaves the seconds at 0, so every stamp reads 09:05:00.
        std::tm morning{};
        morning.tm_year = 111;
        morning.tm_mon = 2;
        morning.tm_mday = 3;
        morning.tm_hour = 9;
        morning.tm_min = 5;
        // The lambda keeps its own copy of the time, because the local variable is gone when a
        // test asks for it.
        SetLocalTimeSource([morning] { return morning; });
    }
    void TearDown() override {
        // Null is passed because the fixture keeps no record; a test may already have destroyed
        // its own.
        DestroyTranslatorLoggers(nullptr);
        SetLocalTimeSource(nullptr);
    }
    // Each call makes a new services object over the same database, so a destination can own its
    // object while the test still reads the results through Host().
    std::unique_ptr<Tarvik::Caeapi::IServices> Services() {
        return std::make_unique<Memhost::MemServices>(db);
    }
    Memhost::ServicesState& Host() { return db->Services(); }

    std::shared_ptr<Memhost::HostDb> db;
};

}  // namespace

TEST_F(TranslatorLoggersTest, ExportShapedTreeWithoutTheDebugSwitch) {
    TranslatorLoggers* loggers = CreateTranslatorLoggers();
    loggers->AddOrviaLogger(Services(), 30);
    loggers->SetHolding(true);
    Pelmor::Logger* root = GetAbaqusLogger();

    // A new root has threshold 20, so level 0 is dropped here and never becomes part of the held
    // text.
    root->Log(0, "trace before the file\n");
    root->Log(20, "progress before the file");
    root->Log(30, "error before the file");
    EXPECT_EQ(CountOf(loggers->HeldText(), "trace before the file"), 0);
    EXPECT_EQ(CountOf(loggers->HeldText(), "progress before the file"), 1);

    std::ostringstream file;
    // The file logger has to be there before holding ends, since the replay is what carries the
    // earlier messages into it.
    loggers->AddFileLogger(file);
    loggers->SetHolding(false);
    EXPECT_FALSE(loggers->IsHolding());
    EXPECT_EQ(root->GetChild(TranslatorLoggers::kHoldingLogger), nullptr);

    root->Log(20, "progress after the file");
    root->Log(0, "trace after the file");

    const std::string text = file.str();
    EXPECT_EQ(CountOf(text, "progress before the file"), 1);
    EXPECT_EQ(CountOf(text, "error before the file"), 1);
    EXPECT_EQ(CountOf(text, "progress after the file"), 1);
    EXPECT_EQ(CountOf(text, "trace"), 0);
    EXPECT_LT(text.find("progress before"), text.find("progress after"));

    // Only the level-30 message reaches the host's system log, as its own write plus a newline.
    EXPECT_EQ(Host().SyslogText(), "error before the file\n");
    // Done while the stream is still alive: TearDown runs after the locals of the test body are
    // gone, and the file logger writes into one of them.
    DestroyTranslatorLoggers(loggers);
}

TEST_F(TranslatorLoggersTest, DebugThresholdsLetTraceLinesThrough) {
    TranslatorLoggers* loggers = CreateTranslatorLoggers();
    // Both thresholds have to be 0: the root's to let the trace line in at all, the system log's
    // to pass it on.
    GetAbaqusLogger()->SetThreshold(0);
    loggers->AddOrviaLogger(Services(), 0);
    loggers->SetHolding(true);
    GetAbaqusLogger()->Log(0, "Begin ABAQUS Export\n");
    std::ostringstream file;
    loggers->AddFileLogger(file);
    loggers->SetHolding(false);
    EXPECT_EQ(CountOf(file.str(), "Begin ABAQUS Export"), 1);
    // The system log receives it when logged and again in the replay of the held text.
    EXPECT_EQ(CountOf(Host().SyslogText(), "Begin ABAQUS Export"), 2);
    DestroyTranslatorLoggers(loggers);
}

TEST_F(TranslatorLoggersTest, ChildrenThatAlreadyExistAreRecordedAndKept) {
    TranslatorLoggers* first = CreateTranslatorLoggers();
    first->AddOrviaLogger(Services(), 30);
    // Taken after the first services object was adopted, so an unchanged count later means that
    // the second one was released.
    const int baseline = db->Aids().LiveProxies();

    TranslatorLoggers second;
    EXPECT_TRUE(second.Existed(2));
    EXPECT_FALSE(second.Existed(1));
    // The second services object is not adopted: it is released, not leaked.
    second.AddOrviaLogger(Services(), 0);
    EXPECT_EQ(db->Aids().LiveProxies(), baseline);
    // Had the second call attached another destination, this message would stand in the system log
    // twice.
    GetAbaqusLogger()->Log(30, "once");
    EXPECT_EQ(Host().SyslogText(), "once\n");

    // Holding off without holding, and a failed stream, change nothing.
    second.SetHolding(false);
    std::ofstream failed("/nonexistent/orvia/deck.diag");
    second.AddFileLogger(failed);
    EXPECT_EQ(GetAbaqusLogger()->GetChild(TranslatorLoggers::kFileLogger), nullptr);
    DestroyTranslatorLoggers(first);
}

TEST_F(TranslatorLoggersTest, DestroyDropsTheRootWithItsHostDestinations) {
    const int baseline = db->Aids().LiveProxies();
    TranslatorLoggers* loggers = CreateTranslatorLoggers();
    loggers->AddOrviaLogger(Services(), 30);
    loggers->SetHolding(true);
    Pelmor::Logger* before = GetAbaqusLogger();
    // A changed threshold marks the old root. Its address would prove nothing, since a new logger
    // may be given the same memory.
    before->SetThreshold(0);
    EXPECT_EQ(db->Aids().LiveProxies(), baseline + 1);
    DestroyTranslatorLoggers(loggers);
    EXPECT_EQ(db->Aids().LiveProxies(), baseline);
    // The root is made again on demand with its default levels, and the pointer in before must not
    // be used from here on.
    Pelmor::Logger* fresh = GetAbaqusLogger();
    EXPECT_EQ(fresh->GetThreshold(), 20);
    EXPECT_EQ(fresh->GetDefaultLevel(), 20);
    EXPECT_EQ(fresh->GetChild(TranslatorLoggers::kOrviaLogger), nullptr);
}

TEST_F(TranslatorLoggersTest, ARecordDestroyedWhileHoldingTakesItsHoldingLoggerOffTheRoot) {
    Pelmor::Logger* root = GetAbaqusLogger();
    {
        TranslatorLoggers holder;
        holder.SetHolding(true);
        root->Log(30, "held");
        // A second record finds the holding logger there before it and leaves it alone.
        { TranslatorLoggers bystander; }
        EXPECT_NE(root->GetChild(TranslatorLoggers::kHoldingLogger), nullptr);
    }
    EXPECT_EQ(root->GetChild(TranslatorLoggers::kHoldingLogger), nullptr);
    // Nothing writes into the stream that went with the record.
    root->Log(30, "after the record");

    // A holding logger someone else added stays when a record that did not make it goes.
    auto kept = std::make_shared<std::ostringstream>();
    auto foreign = std::make_shared<Pelmor::Logger>(TranslatorLoggers::kHoldingLogger);
    foreign->AddDest(std::make_shared<Pelmor::StreamLogDest>(*kept, false, true));
    root->AddChild(foreign);
    { TranslatorLoggers other; }
    EXPECT_EQ(root->GetChild(TranslatorLoggers::kHoldingLogger), foreign.get());
    // The root would otherwise keep this logger after the body ends, with a destination that
    // refers to a stream already destroyed.
    root->RemoveChild(TranslatorLoggers::kHoldingLogger);
}

TEST_F(TranslatorLoggersTest, TimeStamps) {
    auto capture = std::make_shared<std::ostringstream>();
    GetAbaqusLogger()->SetThreshold(0);
    GetAbaqusLogger()->AddDest(std::make_shared<Pelmor::StreamLogDest>(*capture, false, false));
    // Only the leading blanks of the text are written, then the stamp on a new line; the x does
    // not appear. Level 0 passes because the root's threshold was lowered first.
    LogIndentedTimeStamp("   x", 0);
    EXPECT_EQ(capture->str(), "   \n*** 09:05:00 ***");
    capture->str("");
    LogIndentedTimeStamp("", 0);
    LogTimeStamp();
    EXPECT_EQ(capture->str(), "\n*** 09:05:00 ***\n*** 09:05:00 ***");
    DestroyTranslatorLoggers(nullptr);
}

TEST_F(TranslatorLoggersTest, HostDestinations) {
    Host().translations["Unit %1 of %2"] = "%2: Einheit %1";
    {
        OrviaListWindowLogDest translated(Services(), true, true, true);
        EXPECT_EQ(Host().listingOpens, 1);
        // The format is translated before the arguments go in, so the translation can reorder
        // them: "%2: Einheit %1" with 3 and 7 gives "7: Einheit 3". Write translates as well but
        // leaves the placeholders.
        translated.WriteArgs("Unit %1 of %2", {3, 7});
        translated.Write("Unit %1 of %2");
        // With all flags off the text is neither translated nor is the listing opened or closed,
        // which is why both counts stay at 1 after the block.
        OrviaListWindowLogDest closed(Services(), false, false, false);
        closed.WriteArgs("Unit %1 of %2", {3, 7});
        EXPECT_THROW(closed.WriteRaw(nullptr), Pelmor::Invariant);
    }
    EXPECT_EQ(Host().listingOpens, 1);
    EXPECT_EQ(Host().listingCloses, 1);
    EXPECT_EQ(Host().listing,
              (std::vector<std::string>{"7: Einheit 3", "%2: Einheit %1", "Unit 3 of 7"}));

    OrviaSysLogDest plain(Services(), false);
    plain.Write("no newline");
    EXPECT_THROW(plain.WriteRaw(nullptr), Pelmor::Invariant);
    EXPECT_EQ(Host().syslog.back(), "no newline");
}

TEST_F(TranslatorLoggersTest, FailedChecksReachTheDiagnosticsFileWithTheirSourceLine) {
    // No translator loggers yet: a failed check writes nowhere and still throws.
    EXPECT_THROW(Pelmor::CheckInvariant(false, "before any logger"), Pelmor::Invariant);

    TranslatorLoggers* loggers = CreateTranslatorLoggers();
    loggers->SetHolding(true);
    // Has to stand directly above the failing check, since the expected message contains that
    // line's number.
    const int heldLine = __LINE__ + 1;
    EXPECT_THROW(Pelmor::CheckInvariant(false, "while holding"), Pelmor::Invariant);
    std::ostringstream file;
    loggers->AddFileLogger(file);
    loggers->SetHolding(false);
    const int fileLine = __LINE__ + 1;
    EXPECT_THROW(Need(std::shared_ptr<int>(), "Null mesh manager"), Exception);
    EXPECT_NO_THROW(Pelmor::CheckInvariant(true, "holds"));

    const std::string source = "tests/pelmor_api/logging/TranslatorLoggersTest.cpp:";
    const std::string text = file.str();
    EXPECT_EQ(CountOf(text, source + std::to_string(heldLine) + ": check failed: while holding\n"),
              1);
    EXPECT_EQ(
        CountOf(text, source + std::to_string(fileLine) + ": check failed: Null mesh manager\n"),
        1);
    // The failure before any logger existed left no trace, and the check that held wrote nothing,
    // so two entries remain.
    EXPECT_EQ(CountOf(text, "check failed"), 2);
    DestroyTranslatorLoggers(loggers);
}
