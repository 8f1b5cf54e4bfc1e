/*
 * Tests the mass-property log and its collection of distinct warnings. A text is formatted, cut if
 * too long and sent to a process-wide logger, whose children pass it on, here to a string stream
 * and in one test to an in-memory listing window. Warnings also pass through a set that suppresses
 * repeats and is keyed by the translated text. Since logger, warning set, clock and host services
 * outlive a test, the fixture sets up what it needs and undoes it in its destructor.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "massprops/log/MassPropLog.h"
#include "massprops/log/MassPropMessages.h"
#include "memhost/HostDb.h"
#include "memhost/MemServices.h"
#include "pelmor_api/base/Platform.h"
#include "pelmor_api/logging/Logger.h"
#include "pelmor_api/logging/StreamLogDest.h"
#include "pelmor_api/services/HostServices.h"

using PelmorOrvia::MassPropLog;
using PelmorOrvia::MassPropLogger;
using PelmorOrvia::MassPropMessages;

namespace {

// Must match the name under which AttachMassPropListWindow registers its child, since the tests
// find and remove the window by it.
constexpr const char* kListWindow = "mass_prop_orvia_list_window";

// The mass-property log with a capturing child, a clock at 09:05:07 and an empty warning set;
// everything process-wide is put back afterwards.
class MassPropLogTest : public ::testing::Test {
  protected:
    MassPropLogTest() {
        PelmorOrvia::SetLocalTimeSource([] {
            std::tm t{};
            t.tm_hour = 9;
            t.tm_min = 5;
            t.tm_sec = 7;
            t.tm_mday = 1;
            t.tm_year = 120;
            return t;
        });
        auto capture = std::make_shared<Pelmor::Logger>("capture");
        capture->AddDest(std::make_shared<Pelmor::StreamLogDest>(lines, false, true));
        MassPropLogger().AddChild(capture);
        MassPropMessages::Instance().Clear();
    }
    ~MassPropLogTest() override {
        // The logger outlives the fixture, and the destructor body runs before the members are
        // destroyed. Removing the child here keeps later log lines from reaching a stream that no
        // longer exists.
        MassPropLogger().RemoveChild("capture");
        // Runs after each test, including those that attached no window or have already removed
        // it.
        MassPropLogger().RemoveChild(kListWindow);
        MassPropMessages::Instance().Clear();
        PelmorOrvia::HostServices::Release();
        PelmorOrvia::SetLocalTimeSource({});
    }

    std::ostringstream lines;
    std::shared_ptr<Memhost::HostDb> db = Memhost::HostDb::Create();
};

TEST_F(MassPropLogTest, LinesCarryTheTimeAndOverlongTextsAreCut) {
    MassPropLog("Begin %s", "Abaqus CalculateProps");
    EXPECT_EQ(lines.str(), "09:05:07 Begin Abaqus CalculateProps\n");
    EXPECT_EQ(MassPropLogger().GetName(), "MassPropLogger");
    EXPECT_EQ(MassPropLogger().GetDefaultLevel(), 20);

    lines.str("");
    const std::string longText(5000, 'x');
    MassPropLog("%s", longText.c_str());
    // Of 5000 characters 2047 remain. The nine characters of time prefix and the line end come on
    // top of that limit.
    EXPECT_EQ(lines.str(), "09:05:07 " + std::string(2047, 'x') + "\n");

    // The stream keeps collecting, so it is emptied before the next exact comparison.
    lines.str("");
    MassPropMessages::Instance().WarnOnce("%s", longText.c_str());
    EXPECT_EQ(lines.str(), "09:05:07 " + std::string(2047, 'x') + "\n");
    EXPECT_EQ(MassPropMessages::Instance().Messages(),
              std::vector<std::string>{std::string(2047, 'x')});
}

TEST_F(MassPropLogTest, EachDistinctWarningIsLoggedAndListedOnce) {
    MassPropMessages& messages = MassPropMessages::Instance();
    // Repeats are judged by the finished text, not by the format string: a thousand calls with
    // "Steel" leave one line, while the same format with "Alu" below counts as a new warning.
    for (int i = 0; i < 1000; ++i) {
        messages.WarnOnce("No material assigned to solid physical property %s", "Steel");
    }
    messages.WarnOnce("No material assigned to solid physical property %s", "Alu");
    // A percent sign in an argument is logged as it stands, never read as a conversion.
    messages.WarnOnce("No fore section for beam element in mesh %s", "100%s %d");
    messages.WarnOnce("Assembly FEM labelling conflict detected");
    // The log keeps the order of the calls, whereas Messages() returns the texts sorted and
    // without the time.
    EXPECT_EQ(lines.str(),
              "09:05:07 No material assigned to solid physical property Steel\n"
              "09:05:07 No material assigned to solid physical property Alu\n"
              "09:05:07 No fore section for beam element in mesh 100%s %d\n"
              "09:05:07 Assembly FEM labelling conflict detected\n");
    // Byte order: upper case before lower case.
    EXPECT_EQ(messages.Messages(),
              (std::vector<std::string>{"Assembly FEM labelling conflict detected",
                                        "No fore section for beam element in mesh 100%s %d",
                                        "No material assigned to solid physical property Alu",
                                        "No material assigned to solid physical property Steel"}));
    // Clearing also forgets which warnings were seen, so the same text can enter the set again.
    messages.Clear();
    EXPECT_TRUE(messages.Messages().empty());
    messages.WarnOnce("Assembly FEM labelling conflict detected");
    EXPECT_EQ(messages.Messages().size(), 1u);
}

// The set keeps the host's translation; the log keeps the text as formatted.
TEST_F(MassPropLogTest, TheSetHoldsTranslatedTextsAndTheLogTheFormattedOnes) {
    // Translations are looked up by the finished text, argument included. Both entries lead to the
    // same translation on purpose, so that two different source texts collide in the set.
    db->Services().translations["Skiping Alu"] = "Alu wird übersprungen";
    db->Services().translations["Skiping Steel"] = "Alu wird übersprungen";
    PelmorOrvia::HostServices::Instance().SetServices(std::make_shared<Memhost::MemServices>(db));
    MassPropMessages::Instance().WarnOnce("Skiping %s", "Alu");
    MassPropMessages::Instance().WarnOnce("Skiping %s", "Steel");  // the same translation
    // The second warning leaves no line although its own text is new, because its translation is
    // already in the set.
    EXPECT_EQ(lines.str(), "09:05:07 Skiping Alu\n");
    EXPECT_EQ(MassPropMessages::Instance().Messages(),
              std::vector<std::string>{"Alu wird übersprungen"});
}

TEST_F(MassPropLogTest, TheListingWindowIsAttachedOncePerProcess) {
    // Only the first call opens a listing. The later ones find the window in place, which is why
    // even a null service pointer does no harm in the third.
    MassPropMessages::AttachMassPropListWindow(std::make_unique<Memhost::MemServices>(db), 0, 0);
    MassPropMessages::AttachMassPropListWindow(std::make_unique<Memhost::MemServices>(db), 0, 0);
    MassPropMessages::AttachMassPropListWindow(nullptr, 0, 0);
    Pelmor::Logger* window = MassPropLogger().GetChild(kListWindow);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetDefaultLevel(), 0);
    EXPECT_EQ(window->GetThreshold(), 0);
    EXPECT_EQ(db->Services().listingOpens, 1);
    MassPropLog("Mass properties computed");
    // The format string itself is read as a format, so %% comes out as a single percent sign. The
    // line also shows that warnings reach the window just as plain log lines do.
    MassPropMessages::Instance().WarnOnce("100%% %s", "done");
    EXPECT_EQ(db->Services().listing, (std::vector<std::string>{"09:05:07 Mass properties computed",
                                                                "09:05:07 100% done"}));
    // Removing the child closes the listing at once, so the count can be checked before the
    // fixture is torn down.
    MassPropLogger().RemoveChild(kListWindow);
    EXPECT_EQ(db->Services().listingCloses, 1);
}

}  // namespace
