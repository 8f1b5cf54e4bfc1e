#include "pelmor_api/base/DerivedFile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "FileSizeLimit.h"
#include "pelmor_api/base/PendingFiles.h"

namespace fs = std::filesystem;
using PelmorOrvia::DerivedFilePath;
using PelmorOrvia::DerivedFileStream;
using PelmorOrvia::OpenDerivedFile;

namespace {

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

class DerivedFileTest : public ::testing::Test {
  protected:
    DerivedFileTest() {
        char pattern[] = "/tmp/orvia_derived_XXXXXX";
        folder = ::mkdtemp(pattern);
        deck = (folder / "beam.inp").string();
        WriteFile(deck, "*HEADING\n");
    }
    ~DerivedFileTest() override {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    fs::path folder;
    std::string deck;
};

TEST(DerivedFilePath, ReplacesTheExtensionButNeverGivesTheDecksOwnPath) {
    const struct {
        const char* deck;
        const char* extension;
        const char* expected;
    } cases[] = {
        {"/jobs/beam.inp", ".lis", "/jobs/beam.lis"},
        {"model.final.inp", ".lis", "model.final.lis"},
        {"a.b/deck", ".diag", "a.b/deck.diag"},
        {"deck", ".diag", "deck.diag"},
        // The deck's own extension: appended instead of replaced.
        {"/jobs/beam.lis", ".lis", "/jobs/beam.lis.lis"},
        {"x.diag", ".diag", "x.diag.diag"},
        {"x.diag", ".lis", "x.lis"},
        // Case matters on this system: another file.
        {"x.LIS", ".lis", "x.lis"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DerivedFilePath(c.deck, c.extension), c.expected) << c.deck;
    }
}

TEST_F(DerivedFileTest, ARegularFileIsCreatedOrEmptied) {
    const fs::path listing = folder / "beam.lis";
    WriteFile(listing, "an old listing that is longer");
    int fd = OpenDerivedFile(listing.string(), {deck});
    ASSERT_GE(fd, 0);
    EXPECT_EQ(::write(fd, "new", 3), 3);
    ::close(fd);
    EXPECT_EQ(ReadFile(listing), "new");

    fd = OpenDerivedFile((folder / "fresh.lis").string(), {});
    ASSERT_GE(fd, 0);
    ::close(fd);
    EXPECT_TRUE(fs::is_regular_file(folder / "fresh.lis"));
}

TEST_F(DerivedFileTest, WhatIsNoRegularFileOfItsOwnIsRefusedAndLeftAsItIs) {
    const fs::path victim = folder / "victim";
    WriteFile(victim, "precious");
    fs::create_symlink(victim, folder / "link.lis");
    fs::create_symlink(folder / "nowhere", folder / "dangling.lis");
    fs::create_hard_link(deck, folder / "hard.lis");
    fs::create_directory(folder / "folder.lis");
    ASSERT_EQ(::mkfifo((folder / "fifo.lis").c_str(), 0600), 0);

    for (const char* name : {"link.lis", "dangling.lis", "hard.lis", "folder.lis", "fifo.lis"}) {
        // A FIFO without a reader would hold a blocking open for ever.
        EXPECT_EQ(OpenDerivedFile((folder / name).string(), {deck}), -1) << name;
    }
    EXPECT_EQ(ReadFile(victim), "precious");
    EXPECT_FALSE(fs::exists(folder / "nowhere"));
    EXPECT_EQ(ReadFile(deck), "*HEADING\n");
    EXPECT_TRUE(fs::is_symlink(folder / "link.lis"));
}

TEST_F(DerivedFileTest, TheStreamWritesAndItsCloseTellsAFailedWrite) {
    const fs::path path = folder / "beam.diag";
    DerivedFileStream stream;
    EXPECT_TRUE(stream.fail());
    ASSERT_TRUE(stream.Open(path.string(), {deck}));
    stream << "line " << 1 << "\n";
    EXPECT_TRUE(stream.Close());
    EXPECT_EQ(ReadFile(path), "line 1\n");

    // Refused: the stream fails and writes nowhere.
    fs::create_symlink(deck, folder / "link.diag");
    EXPECT_FALSE(stream.Open((folder / "link.diag").string(), {}));
    EXPECT_TRUE(stream.fail());
    stream << "dropped";
    EXPECT_EQ(ReadFile(deck), "*HEADING\n");

    // A full disk: the close answers false, the earlier file stays byte for byte and nothing is
    // left beside it.
    ASSERT_TRUE(stream.Open(path.string(), {}));
    {
        FileSizeLimit full(10);
        stream << std::string(100, 'x') << "\n";
        EXPECT_FALSE(stream.Close());
    }
    EXPECT_EQ(ReadFile(path), "line 1\n");
    for (const auto& entry : fs::directory_iterator(folder)) {
        EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
    }
}

// The file size limit's signal never ends the process while a derived file is open: the write
// fails (EFBIG) and the file is discarded like any failed one. The default disposition is back
// once the last file is done.
TEST_F(DerivedFileTest, TheFileSizeSignalIsHeldOffWhileAFileIsOpen) {
    // (A FileSizeLimit that outlives a file it was made inside gives back the ignore.)
    ::signal(SIGXFSZ, SIG_DFL);
    WriteFile(folder / "beam.lis", "the earlier listing\n");
    {
        PelmorOrvia::DerivedFileReplacement replacement;
        const int fd = replacement.Open((folder / "beam.lis").string(), {deck});
        ASSERT_GE(fd, 0);
        struct sigaction during {};
        ::sigaction(SIGXFSZ, nullptr, &during);
        EXPECT_EQ(during.sa_handler, SIG_IGN);
        struct rlimit saved {};
        ::getrlimit(RLIMIT_FSIZE, &saved);
        struct rlimit none = saved;
        none.rlim_cur = 0;
        ::setrlimit(RLIMIT_FSIZE, &none);
        errno = 0;
        EXPECT_EQ(::write(fd, "x", 1), -1);
        EXPECT_EQ(errno, EFBIG);
        ::setrlimit(RLIMIT_FSIZE, &saved);
        ::close(fd);
        replacement.Discard();
    }
    struct sigaction after {};
    ::sigaction(SIGXFSZ, nullptr, &after);
    EXPECT_EQ(after.sa_handler, SIG_DFL);
    EXPECT_EQ(ReadFile(folder / "beam.lis"), "the earlier listing\n");
}

// A descriptor path is written in place and cut at the end of what was written: one opened
// read-write onto a longer file (`3<>f`) keeps no tail of the earlier text, whether it is this
// process's (/dev/fd/N) or another process's (/proc/<pid>/fd/N, opened through its path; the
// same file, never replaced). A descriptor folder's entry that is not open is refused as such.
TEST_F(DerivedFileTest, ADescriptorIsWrittenInPlaceAndCutAtItsEnd) {
    const fs::path file = folder / "f.inp";
    for (const bool own : {true, false}) {
        SCOPED_TRACE(own ? "this process's" : "another process's");
        WriteFile(file, "an earlier, longer deck\n*END STEP\n");
        struct stat before {};
        ASSERT_EQ(::stat(file.c_str(), &before), 0);
        const int held = ::open(file.c_str(), O_RDWR);
        ASSERT_GE(held, 0);
        pid_t other = 0;
        std::string path = "/dev/fd/" + std::to_string(held);
        if (!own) {
            other = ::fork();
            if (other == 0) {
                ::pause();
                ::_exit(0);
            }
            ::close(held);
            path = "/proc/" + std::to_string(other) + "/fd/" + std::to_string(held);
        }
        const PelmorOrvia::WritePath at = PelmorOrvia::ExamineWritePath(path);
        EXPECT_EQ(at.kind, PelmorOrvia::WritePathKind::kDescriptor);
        EXPECT_EQ(at.descriptor, own ? held : -1);
        PelmorOrvia::DerivedFileReplacement replacement;
        const int fd = replacement.Open(path, {}, {}, PelmorOrvia::LinkRule::kFollowed);
        ASSERT_GE(fd, 0);
        EXPECT_TRUE(replacement.InPlace());
        EXPECT_EQ(::write(fd, "new\n", 4), 4);
        ::close(fd);
        EXPECT_TRUE(replacement.Commit());
        EXPECT_EQ(ReadFile(file), "new\n");
        struct stat after {};
        ASSERT_EQ(::stat(file.c_str(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino);
        if (own) {
            ::close(held);
        } else {
            ::kill(other, SIGKILL);
            ::waitpid(other, nullptr, 0);
        }
    }
    PelmorOrvia::DerivedFileReplacement replacement;
    EXPECT_LT(replacement.Open("/dev/fd/987", {}, {}, PelmorOrvia::LinkRule::kFollowed), 0);
    EXPECT_EQ(replacement.Refusal(), PelmorOrvia::WriteRefusal::kDescriptorNotOpen);
}

// The one rule, for both ways a derived file is made (a listing or .diag created or emptied; a
// temporary deck or job script made new): never beside a deck path that is refused, never a
// file this process read (under any name, through a link, as a hard link), never through a
// link. What it would have replaced stays as it was; where it may be made, it is.
TEST_F(DerivedFileTest, EveryWayOfMakingOneKeepsTheSameRule) {
    const fs::path read = folder / "m.diag";  // a deck the run read, named like a .diag
    WriteFile(read, "*NODE\n");
    PelmorOrvia::NoteFilesRead({read.string()});
    fs::create_symlink(read, folder / "linked.diag");
    fs::create_hard_link(read, folder / "hard.diag");
    fs::create_directory(folder / "d.inp");
    ASSERT_EQ(::mkfifo((folder / "fifo.inp").c_str(), 0600), 0);

    struct Case {
        const char* label;
        std::string path;
        std::string base;  // the deck it is made beside
        bool made;
    };
    const Case cases[] = {
        {"a file the run read", read.string(), (folder / "m.inp").string(), false},
        {"a link to it", (folder / "linked.diag").string(), deck, false},
        {"a hard link to it", (folder / "hard.diag").string(), deck, false},
        {"beside a folder", (folder / "d.diag").string(), (folder / "d.inp").string(), false},
        {"beside a FIFO", (folder / "fifo.diag").string(), (folder / "fifo.inp").string(), false},
        {"beside a device", (folder / "null.diag").string(), "/dev/null", false},
        {"beside a regular deck", (folder / "beam.diag").string(), deck, true},
        {"beside a deck still to be written", (folder / "new.diag").string(),
         (folder / "new.inp").string(), true},
    };
    using PelmorOrvia::DerivedCreation;
    for (const DerivedCreation creation :
         {DerivedCreation::kCreateOrEmpty, DerivedCreation::kNew}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.label);
            const bool existed = fs::exists(fs::symlink_status(c.path));
            const int fd = OpenDerivedFile(c.path, {c.base}, {}, creation, 0600);
            EXPECT_EQ(fd >= 0, c.made && (creation == DerivedCreation::kCreateOrEmpty || !existed));
            if (fd >= 0) {
                ::close(fd);
                fs::remove(c.path);
            } else if (!existed) {
                EXPECT_FALSE(fs::exists(fs::symlink_status(c.path)));
            }
        }
    }
    EXPECT_EQ(ReadFile(read), "*NODE\n");

    // A file read that is gone no longer stands in the way of a new file elsewhere that happens
    // to take its inode.
    fs::remove(folder / "hard.diag");
    fs::remove(folder / "linked.diag");
    fs::remove(read);
    const int fd = OpenDerivedFile((folder / "other.diag").string(), {deck});
    EXPECT_GE(fd, 0);
    ::close(fd);
}

// The listing and the diagnostics are written beside their path and renamed into place: a file
// hard-linked at the path keeps its content (only the name is taken), the file replaced lends
// its mode, nothing is left beside it, and a file name at the file system's limit still works.
TEST_F(DerivedFileTest, AStreamTakesTheNameNeverTheFileAtItsPath) {
    const fs::path path = folder / "beam.diag";
    WriteFile(folder / "mine.txt", "the user's own text\n");
    fs::create_hard_link(folder / "mine.txt", path);
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    {
        DerivedFileStream stream;
        ASSERT_TRUE(stream.Open(path.string(), {deck}));
        stream << "diagnostics\n";
        // Until it is closed, the path holds what it held.
        EXPECT_EQ(ReadFile(path), "the user's own text\n");
        EXPECT_TRUE(stream.Close());
    }
    EXPECT_EQ(ReadFile(path), "diagnostics\n");
    EXPECT_EQ(ReadFile(folder / "mine.txt"), "the user's own text\n");
    EXPECT_EQ(fs::status(path).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 3);

    // A stream that is never closed is put in place when it goes.
    {
        DerivedFileStream stream;
        ASSERT_TRUE(stream.Open(path.string(), {deck}));
        stream << "again\n";
    }
    EXPECT_EQ(ReadFile(path), "again\n");

    // A name of 250 characters: the temporary beside it takes a short name.
    const fs::path longName = folder / (std::string(245, 'n') + ".diag");
    DerivedFileStream stream;
    ASSERT_TRUE(stream.Open(longName.string(), {}));
    stream << "long\n";
    EXPECT_TRUE(stream.Close());
    EXPECT_EQ(ReadFile(longName), "long\n");

    // The same rules as every derived file: a FIFO, a link or a folder at the path refuses it.
    ASSERT_EQ(::mkfifo((folder / "fifo.diag").c_str(), 0600), 0);
    fs::create_symlink(folder / "mine.txt", folder / "link.diag");
    fs::create_directory(folder / "dir.diag");
    for (const char* name : {"fifo.diag", "link.diag", "dir.diag"}) {
        EXPECT_FALSE(stream.Open((folder / name).string(), {deck})) << name;
    }
    EXPECT_TRUE(fs::is_fifo(folder / "fifo.diag"));
    EXPECT_EQ(ReadFile(folder / "mine.txt"), "the user's own text\n");
}

// What lies at a path decides how it is written, links followed one at a time: a descriptor of
// the process by any of its names, a device, a FIFO, a folder, a link that leads nowhere or round
// in a loop, a regular file or nothing.
TEST_F(DerivedFileTest, EveryShapeAtAPathIsKnownBeforeItIsWritten) {
    using PelmorOrvia::WritePathKind;
    ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
    fs::create_directory(folder / "dir");
    fs::create_symlink("beam.inp", folder / "link");
    fs::create_symlink("link", folder / "link-to-link");
    fs::create_symlink("nowhere", folder / "dangling");
    fs::create_symlink("loop-b", folder / "loop-a");
    fs::create_symlink("loop-a", folder / "loop-b");
    fs::create_symlink("/dev/stdout", folder / "out");
    const struct {
        std::string path;
        WritePathKind kind;
        std::string target;
    } cases[] = {
        {deck, WritePathKind::kRegular, deck},
        {(folder / "link-to-link").string(), WritePathKind::kRegular, deck},
        {(folder / "new.inp").string(), WritePathKind::kNone, (folder / "new.inp").string()},
        {(folder / "fifo").string(), WritePathKind::kFifo, (folder / "fifo").string()},
        {(folder / "dir").string(), WritePathKind::kFolder, (folder / "dir").string()},
        {(folder / "dangling").string(), WritePathKind::kDanglingLink, ""},
        {(folder / "loop-a").string(), WritePathKind::kDanglingLink, ""},
        {"/dev/null", WritePathKind::kDevice, "/dev/null"},
        {"/dev/stdout", WritePathKind::kDescriptor, ""},
        {"/dev/fd/2", WritePathKind::kDescriptor, ""},
        {"/proc/self/fd/1", WritePathKind::kDescriptor, ""},
        {(folder / "out").string(), WritePathKind::kDescriptor, ""},
    };
    for (const auto& c : cases) {
        const PelmorOrvia::WritePath at = PelmorOrvia::ExamineWritePath(c.path);
        EXPECT_EQ(at.kind, c.kind) << c.path;
        if (!c.target.empty()) {
            EXPECT_EQ(fs::path(at.target).lexically_normal(), fs::path(c.target)) << c.path;
        }
    }
    EXPECT_EQ(PelmorOrvia::ExamineWritePath("/dev/stderr").descriptor, 2);
    // A derived file is never made beside a path written in place or refused.
    for (const char* base : {"/dev/stdout", "/dev/null"}) {
        EXPECT_FALSE(PelmorOrvia::DerivedFileBaseAccepted(base)) << base;
    }
    EXPECT_FALSE(PelmorOrvia::DerivedFileBaseAccepted((folder / "dangling").string()));
    EXPECT_TRUE(PelmorOrvia::DerivedFileBaseAccepted((folder / "link").string()));
}

// A replacement keeps the extended attributes of the file it replaces and drops any the new file
// got that the earlier one lacked; a file that is no longer wanted leaves nothing beside it.
TEST_F(DerivedFileTest, AReplacementKeepsTheExtendedAttributesExactly) {
    const fs::path path = folder / "beam.diag";
    WriteFile(path, "earlier\n");
    if (::setxattr(path.c_str(), "user.orvia", "kept", 4, 0) != 0) {
        GTEST_SKIP() << "no extended attributes on this file system";
    }
    PelmorOrvia::DerivedFileReplacement replacement;
    const int fd = replacement.Open(path.string(), {deck});
    ASSERT_GE(fd, 0);
    EXPECT_EQ(::write(fd, "new\n", 4), 4);
    ::close(fd);
    EXPECT_EQ(ReadFile(path), "earlier\n");
    ASSERT_TRUE(replacement.Commit());
    EXPECT_EQ(ReadFile(path), "new\n");
    char value[16] = {};
    EXPECT_EQ(::getxattr(path.c_str(), "user.orvia", value, sizeof(value)), 4);
    EXPECT_STREQ(value, "kept");

    ::removexattr(path.c_str(), "user.orvia");
    const int again = replacement.Open(path.string(), {deck});
    ASSERT_GE(again, 0);
    ::close(again);
    replacement.Discard();
    EXPECT_EQ(ReadFile(path), "new\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2);

    // A folder whose default access list the new file inherits: the file replaced had none, and
    // the replacement has none either.
    const fs::path inner = folder / "shared";
    fs::create_directory(inner);
    WriteFile(inner / "x.lis", "earlier\n");
    if (std::system(("setfacl -d -m u:nobody:rwx '" + inner.string() + "' 2>/dev/null").c_str()) !=
        0) {
        return;
    }
    const int inherited = replacement.Open((inner / "x.lis").string(), {});
    ASSERT_GE(inherited, 0);
    ::close(inherited);
    ASSERT_TRUE(replacement.Commit());
    EXPECT_LT(::getxattr((inner / "x.lis").c_str(), "system.posix_acl_access", nullptr, 0), 0);
}

}  // namespace

namespace {

// In a child process: a result set aside (pending, to be put back) beside the new one, then
// SIGTERM while the set-aside file is removed as a job that ended removes it, with the signals
// held back or not. Answers the child's wait status.
int EndWhileTheEarlierResultGoes(const fs::path& result, const fs::path& aside, bool held) {
    WriteFile(result, "the new results\n");
    WriteFile(aside, "the earlier results\n");
    const pid_t child = ::fork();
    if (child == 0) {
        ::signal(SIGTERM, SIG_DFL);
        const int entry = PelmorOrvia::AddPendingFile(aside.string(), result.string());
        {
            std::unique_ptr<PelmorOrvia::PendingSignalsHeld> holding;
            if (held) {
                holding = std::make_unique<PelmorOrvia::PendingSignalsHeld>();
            }
            ::raise(SIGTERM);
            ::unlink(aside.c_str());
            PelmorOrvia::RemovePendingFile(entry);
        }
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return status;
}

}  // namespace

// A signal while the earlier results of a job that ended are removed: held back, it ends the
// process only once they are gone, so it never puts them back over the new results; not held
// back, it would.
TEST_F(DerivedFileTest, ASignalHeldBackNeverPutsTheEarlierResultsBack) {
    const fs::path result = folder / "beam.frd";
    const fs::path aside = folder / ".beam.frd.1.aside";
    int status = EndWhileTheEarlierResultGoes(result, aside, true);
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    EXPECT_EQ(WTERMSIG(status), SIGTERM);
    EXPECT_EQ(ReadFile(result), "the new results\n");
    EXPECT_FALSE(fs::exists(aside));

    status = EndWhileTheEarlierResultGoes(result, aside, false);
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    EXPECT_EQ(ReadFile(result), "the earlier results\n");
}
