/*
 * Checks the helpers that touch the operating system: clock texts, working directory, file times
 * and path separator, and the reset of a host id buffer. The clock tests replace the time source
 * of the whole process and the directory test changes its working directory, so each has to put
 * the old state back for the tests that follow.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "pelmor_api/base/Platform.h"

using namespace PelmorOrvia;

namespace {

// Takes the calendar year and a month from 1 to 12 and shifts them to what std::tm holds: 2011 and
// 3 become 111 and 2.
std::tm MakeTime(int year, int month, int day, int hour, int minute, int second) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    return t;
}

class FixedClock : public ::testing::Test {
  protected:
    // Without this reset the real-clock test could still read the last fixed time.
    void TearDown() override { SetLocalTimeSource(nullptr); }
    void Set(const std::tm& t) {
        // The time is captured by value, since the source is called after the argument has gone.
        SetLocalTimeSource([t] { return t; });
    }
};

}  // namespace

TEST_F(FixedClock, DateAndTimeTexts) {
    struct Case {
        std::tm time;
        const char* date;
        const char* clock;
    };
    const Case cases[] = {
        {MakeTime(2011, 3, 3, 9, 5, 0), " 3-Mar-2011", "09:05:00"},
        {MakeTime(1999, 12, 31, 23, 59, 59), "31-Dec-1999", "23:59:59"},
        {MakeTime(2026, 1, 10, 0, 10, 9), "10-Jan-2026", "00:10:09"},
    };
    for (const Case& c : cases) {
        Set(c.time);
        EXPECT_EQ(CurrentDateString(), c.date);
        EXPECT_EQ(CurrentTimeString(), c.clock);
    }
    std::tm odd = MakeTime(2011, 1, 3, 9, 5, 0);
    // Months in std::tm run from 0 to 11, so 12 is the first one without a name.
    odd.tm_mon = 12;
    Set(odd);
    // The question marks are escaped because two of them followed by a hyphen form a trigraph.
    EXPECT_EQ(CurrentDateString(), " 3-\?\?\?-2011");
}

TEST(Platform, RealClockGivesWellFormedTexts) {
    const std::string time = CurrentTimeString();
    ASSERT_EQ(time.size(), 8u);
    EXPECT_EQ(time[2], ':');
    EXPECT_EQ(time[5], ':');
    EXPECT_GE(CurrentDateString().size(), 11u);
}

TEST(Platform, DirectoryAndFileTimes) {
    char buffer[4096];
    ASSERT_NE(getcwd(buffer, sizeof buffer), nullptr);
    EXPECT_EQ(CurrentDirectory(), buffer);

    // A working directory longer than the old fixed buffer is read whole.
    std::string deep = ::testing::TempDir() + "orvia_platform_deep";
    // The result is not checked, so folders left by an earlier run do no harm; the chdir below
    // fails if one is really absent.
    mkdir(deep.c_str(), 0700);
    const std::string segment(200, 'd');
    // Seven segments of 200 characters and a slash add 1407 characters, enough to pass 1024
    // whatever the temporary folder is.
    for (int i = 0; i < 7; ++i) {
        deep += "/" + segment;
        mkdir(deep.c_str(), 0700);
    }
    ASSERT_EQ(chdir(deep.c_str()), 0);
    EXPECT_EQ(CurrentDirectory(), deep);
    EXPECT_GT(CurrentDirectory().size(), 1024u);
    ASSERT_EQ(chdir(buffer), 0);

    const std::string path = ::testing::TempDir() + "orvia_platform_mtime.txt";
    std::ofstream(path) << "x";
    const std::int32_t written = GetFileModificationTime(path.c_str());
    EXPECT_GT(written, 0);
    EXPECT_LE(written, static_cast<std::int32_t>(std::time(nullptr)));
    // A file that is absent and a null path both read as time 0, without an error.
    EXPECT_EQ(GetFileModificationTime("/nonexistent/orvia/file"), 0);
    EXPECT_EQ(GetFileModificationTime(nullptr), 0);
    std::remove(path.c_str());

    EXPECT_STREQ(PathSeparator(), "/");
    EXPECT_EQ(PathSeparatorChar(), '/');
}

TEST(Platform, ResetHostIdBufferClearsPointersAndCount) {
    const std::int32_t ids[] = {4, 5};
    Tarvik::Caeapi::HostIdBuffer buffer;
    buffer.ids = ids;
    buffer.labels = ids;
    buffer.count = 2;
    ResetHostIdBuffer(buffer);
    EXPECT_EQ(buffer.ids, nullptr);
    EXPECT_EQ(buffer.labels, nullptr);
    EXPECT_EQ(buffer.count, 0);
}
