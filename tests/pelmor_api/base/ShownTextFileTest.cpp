/*
 * Checks a line reader for text files that opens regular files only and holds at most a bounded
 * part of a line. Each test writes its files into a fresh temporary folder, opens one and reads
 * until ReadLine answers false. The opening outcome, the reason text and the failure flag are
 * checked apart from the lines, since an empty file and a refused one both give no lines.
 */
#include "pelmor_api/base/ShownTextFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BoundedRun.h"

namespace fs = std::filesystem;
using PelmorOrvia::ShownTextFile;

namespace {

class ShownTextFileTest : public ::testing::Test {
  protected:
    // mkdtemp writes the unique name over the X characters, so the pattern must be a writable
    // array and not a pointer to a literal.
    ShownTextFileTest() {
        char pattern[] = "/tmp/orvia_shown_XXXXXX";
        folder = ::mkdtemp(pattern);
    }
    ~ShownTextFileTest() override {
        // The overload with an error code is used because an exception leaving a destructor would
        // end the program.
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
    std::string Write(const std::string& name, const std::string& text) {
        // The unnamed stream is closed at the end of this statement, so the text is on disk before
        // the path is returned. Binary mode keeps carriage returns as given.
        std::ofstream(folder / name, std::ios::binary) << text;
        return (folder / name).string();
    }
    static std::vector<std::string> Lines(ShownTextFile& file) {
        std::vector<std::string> lines;
        for (std::string line; file.ReadLine(line);) {
            lines.push_back(line);
        }
        return lines;
    }
    fs::path folder;
};

TEST_F(ShownTextFileTest, LinesComeWithoutTheirEndsTheLastOneWithoutALineFeedToo) {
    // The bound itself is still shown whole: a line of exactly kLongestShownLine characters has no
    // cut mark, while the 70000 characters are cut to the bound and the mark is added after it.
    const struct {
        const char* what;
        std::string text;
        std::vector<std::string> lines;
    } cases[] = {
        {"empty", "", {}},
        {"one line", "a\n", {"a"}},
        {"no final line feed", "a\nb", {"a", "b"}},
        {"carriage returns", "a\r\nb\r\n", {"a", "b"}},
        {"blank lines", "\n\nc\n", {"", "", "c"}},
        {"a line over the read buffer",
         std::string(70000, 'x') + "\nend\n",
         {std::string(PelmorOrvia::kLongestShownLine, 'x') + PelmorOrvia::ShownLineCutMark(),
          "end"}},
        {"a line at the bound",
         std::string(PelmorOrvia::kLongestShownLine, 'y') + "\n",
         {std::string(PelmorOrvia::kLongestShownLine, 'y')}},
    };
    for (const auto& c : cases) {
        ShownTextFile file;
        ASSERT_EQ(file.Open(Write("text", c.text)), ShownTextFile::Opened::kYes) << c.what;
        EXPECT_EQ(Lines(file), c.lines) << c.what;
        // Reaching the end of the file also makes ReadLine answer false, so this flag is what
        // tells an end from a read error.
        EXPECT_FALSE(file.Failed()) << c.what;
    }
}

// A file that is not a regular one is refused without being read: a FIFO without a writer (which
// a plain open for reading waits on for ever), an endless device behind a link, a folder.
TEST_F(ShownTextFileTest, OnlyARegularFileIsOpenedAndNothingWaits) {
    ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", folder / "zero");
    fs::create_directory(folder / "dir");
    fs::create_symlink(Write("real", "line\n"), folder / "link");
    const struct {
        const char* name;
        ShownTextFile::Opened opened;
        const char* reason;
    } cases[] = {
        {"fifo", ShownTextFile::Opened::kNotRegular, "not a regular file (a FIFO)"},
        {"zero", ShownTextFile::Opened::kNotRegular, "not a regular file (a device)"},
        {"dir", ShownTextFile::Opened::kNotRegular, "not a regular file (a folder)"},
        {"absent", ShownTextFile::Opened::kMissing, "no such file"},
        {"link", ShownTextFile::Opened::kYes, ""},
    };
    for (const auto& c : cases) {
        const std::string path = (folder / c.name).string();
        // An open that waited on the FIFO would stop the whole test program, so it runs through
        // RunBounded. The answer is 0 only when both the outcome and the reason are as listed.
        const int answer = RunBounded([&] {
            ShownTextFile file;
            const bool as = file.Open(path) == c.opened && file.Reason() == c.reason;
            return as ? 0 : 1;
        });
        EXPECT_EQ(answer, 0) << c.name;
    }
}

// A file of one endless line costs no more than its bound: memory stays that of one line.
TEST_F(ShownTextFileTest, AHugeLineIsCutAndPassedOverWithoutBeingHeld) {
    {
        // The inner block closes the stream, so all 64 blocks of 1 MiB are written out before the
        // file is opened for reading.
        std::ofstream out(folder / "huge", std::ios::binary);
        const std::string block(1 << 20, 'z');
        for (int i = 0; i < 64; ++i) {
            out << block;
        }
        out << "\nafter\n";
    }
    ShownTextFile file;
    ASSERT_EQ(file.Open((folder / "huge").string()), ShownTextFile::Opened::kYes);
    std::string line;
    ASSERT_TRUE(file.ReadLine(line));
    EXPECT_EQ(line.size(), PelmorOrvia::kLongestShownLine + PelmorOrvia::ShownLineCutMark().size());
    // The size alone would not show a line that was read whole and then shortened; the capacity
    // would. Twice the bound leaves room for a string that grows by doubling.
    EXPECT_LE(line.capacity(), 2 * PelmorOrvia::kLongestShownLine);
    // The next read starts after the line feed of the huge line, not at the character where it was
    // cut.
    ASSERT_TRUE(file.ReadLine(line));
    EXPECT_EQ(line, "after");
    EXPECT_FALSE(file.ReadLine(line));
}

}  // namespace
