/*
 * Checks the query command, which prints one line per element for the kind of answer asked for,
 * and the ways of naming those elements. The table tests compare printed answers and error texts
 * with the two streams apart, through RunHostApart. Where the exit code or one text is enough,
 * RunHost is used, whose out also carries the error messages. The tests that pass ids in a file
 * use a fixture with a scratch folder, created before each test and removed after it.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "host/cli/HostProcess.h"

namespace {

// A scratch folder for the id files of one test.
class QueryIdsFileTest : public ::testing::Test {
  protected:
    QueryIdsFileTest() {
        // mkdtemp replaces the six X characters in place, so it needs a writable buffer and not a
        // literal. It returns a pointer into that buffer, and dir copies the text before pattern
        // goes out of scope.
        std::string pattern = (std::filesystem::temp_directory_path() / "queryidsXXXXXX").string();
        dir = mkdtemp(&pattern[0]);
    }
    ~QueryIdsFileTest() override { std::filesystem::remove_all(dir); }

    std::string Write(const std::string& name, const std::string& text) {
        const std::string path = dir + "/" + name;
        // The unnamed stream is closed at the end of this statement, so the text is complete on
        // disk before the path is returned and the host opens it.
        std::ofstream(path) << text;
        return path;
    }

    // Has no slash at its end, so names are built as dir + "/" + name.
    std::string dir;
};

TEST(QueryCommandTest, EachElementsAnswerIsPrintedWithItsId) {
    struct Case {
        const char* arguments;
        int exitCode;
        const char* printed;
    };
    // The output is compared as a whole, so the answers must come in the order of the ids with
    // nothing before or after them. Corner thicknesses give four numbers for each of these shells,
    // and an offset gives one.
    const Case cases[] = {
        {"query --sample shell-plate --kind 1 --ids 1,48", 0,
         "element 1: 3 3 3 3\nelement 48: 3 3 3 3\n"},
        {"query --sample shell-plate --kind 2 --ids 5", 0, "element 5: 0\n"},
        // A shell gives one direction, a solid two.
        {"query --sample shell-plate --kind 0 --ids 7", 0, "element 7: 1 0 0\n"},
        {"query --sample cantilever --kind 0 --ids 2,3", 0,
         "element 2: 1 0 0, 0 1 0\nelement 3: 1 0 0, 0 1 0\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const Outcome outcome = RunHostApart(c.arguments);
        EXPECT_EQ(outcome.exitCode, c.exitCode) << outcome.err;
        EXPECT_EQ(outcome.out, c.printed);
        EXPECT_EQ(outcome.err, "");
    }
}

// No answer is said in words on the error stream, never as an answer code.
TEST(QueryCommandTest, AQueryWithoutAnswerIsSaidInWords) {
    struct Case {
        const char* arguments;
        int exitCode;
        const char* says;
    };
    // Exit code 1 stands for a well-formed query that has no answer, 64 for a wrong command line.
    // Ids the sample does not hold are named once each in the order first listed: 1,999,998,999
    // gives "elements 999, 998", and a single one gets the singular "element 999".
    const Case cases[] = {
        {"query --sample cantilever --kind 1 --ids 1", 1,
         "orvia-host: no corner thicknesses for these elements: the module does not answer this "
         "kind for one of them (shell elements only), or it failed\n"},
        {"query --sample shell-plate --kind 1 --ids 1,999,998,999", 1,
         "orvia-host: the sample shell-plate holds no elements 999, 998\n"},
        {"query --sample shell-plate --kind 1 --ids 1,999", 1,
         "orvia-host: the sample shell-plate holds no element 999\n"},
        {"query --sample shell-plate --kind 1", 64,
         "orvia-host: query needs the elements to ask about: --ids 3,5,8 or --ids-file PATH\n"},
        {"query --sample shell-plate --kind 5 --ids 1", 64,
         "orvia-host: --kind takes 0 (material orientations), 1 (corner thicknesses) or 2 (shell "
         "offsets), not 5\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const Outcome outcome = RunHostApart(c.arguments);
        EXPECT_EQ(outcome.exitCode, c.exitCode) << outcome.err;
        EXPECT_EQ(outcome.out, "");
        EXPECT_TRUE(Contains(outcome.err, c.says)) << outcome.err;
        // Guards the rule above: a negative code after the word "answer" must not reach the user.
        EXPECT_FALSE(Contains(outcome.err, "answer -")) << outcome.err;
    }
}

TEST(QueryCommandTest, BadOptionsAreRefusedBeforeTheModuleIsAsked) {
    // In turn: neither a sample nor a deck is named, an id is not a number, and --kind is given to
    // check, which does not take it.
    EXPECT_EQ(RunHost("query --kind 1 --ids 1").exitCode, 64);
    EXPECT_EQ(RunHost("query --sample shell-plate --ids 1,x").exitCode, 64);
    EXPECT_EQ(RunHost("check --sample cantilever --kind 1").exitCode, 64);
}

TEST_F(QueryIdsFileTest, TheIdsOfAFileAddToThoseListed) {
    // One or many on a line, commas or blanks between, blank lines and CRLF endings taken.
    const std::string file = Write("ids.txt", "1\n\n48, 5\r\n  7\t9 \n");
    // The list repeats the file's ids in the file's order, so equal output shows that the order is
    // kept as well as the ids.
    const Outcome listed = RunHost("query --sample shell-plate --kind 2 --ids 1,48,5,7,9");
    const Outcome read = RunHost("query --sample shell-plate --kind 2 --ids-file " + file);
    EXPECT_EQ(read.exitCode, 0) << read.out;
    EXPECT_EQ(read.out, listed.out);
    // Ids gather in the order their options stand on the command line: 3, then the file's five,
    // then 4. A second --ids adds to the first and does not replace it.
    const Outcome both =
        RunHost("query --sample shell-plate --kind 2 --ids 3 --ids-file " + file + " --ids 4");
    EXPECT_EQ(both.out, RunHost("query --sample shell-plate --kind 2 --ids 3,1,48,5,7,9,4").out);
}

TEST_F(QueryIdsFileTest, MoreIdsThanACommandLineHolds) {
    // Every element of a box of 27,000 bricks, ten to a line: about 160 kB as one --ids argument.
    std::string text;
    // 30 x 30 x 30 bricks give ids 1 to 27000. Linux with 4 KiB pages takes at most 128 KiB in a
    // single argument, which is why a list of this length needs a file.
    for (int id = 1; id <= 27000; ++id) {
        text += std::to_string(id) + (id % 10 == 0 ? "\n" : " ");
    }
    const Outcome outcome =
        RunHost("query --sample box-hex:30 --kind 0 --ids-file " + Write("many.txt", text));
    // Only the first 200 characters go into a failure message, since the full output has a line
    // for each of the 27,000 elements.
    EXPECT_EQ(outcome.exitCode, 0) << outcome.out.substr(0, 200);
    // Two directions for each brick: the last element's.
    EXPECT_TRUE(Contains(outcome.out, "\nelement 27000: 1 0 0, 0 1 0\n"))
        << outcome.out.substr(0, 200);
}

TEST_F(QueryIdsFileTest, AFaultyFileIsNamedWithItsLineBeforeTheModuleIsAsked) {
    const std::string bad = Write("bad.txt", "1, 2\n3 x4\n");
    const Outcome faulty = RunHost("query --sample shell-plate --ids-file " + bad);
    EXPECT_EQ(faulty.exitCode, 64);
    EXPECT_EQ(faulty.out, "orvia-host: --ids-file: " + bad + ":2: 'x4' is not a whole number\n");
    const Outcome absent = RunHost("query --sample shell-plate --ids-file " + dir + "/none.txt");
    EXPECT_EQ(absent.exitCode, 64);
    // A file that cannot be opened has no line to point at, so the path stands without a number.
    EXPECT_EQ(absent.out, "orvia-host: --ids-file: " + dir + "/none.txt: cannot be read\n");
}

}  // namespace
