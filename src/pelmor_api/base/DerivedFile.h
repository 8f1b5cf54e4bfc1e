#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstdio>
#include <memory>
#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

namespace PelmorOrvia {

// Files the module derives from a deck: the import listing beside the deck read, the
// diagnostics and the temporary deck beside the deck written, the job files of a solve. They are
// the module's own, so they may replace what lies at their path, but never a user's file through
// a back door. One rule, checked in OpenDerivedFile, which every such file is made through:
//   - a derived file never takes the path of its deck (DerivedFilePath), nor is it, under any
//     name (a hard link), one of the decks it is made beside (`keep`);
//   - it is never made beside a path that is refused: when a deck it is made beside exists and
//     is not a regular file (a folder, a device such as /dev/null, a FIFO), nothing is made;
//   - it is never a file this process read as a deck or an include file (NoteFilesRead), by
//     device and inode, whatever its name: an import's deck named "m.diag" is never the
//     diagnostics of a later export to "m.inp";
//   - a symbolic link planted at its path is not followed: the open fails and the link and
//     what it points to stay as they are;
//   - OpenDerivedFile writes only a regular file: a folder, a FIFO (never waited on) or a device
//     at the path makes the open fail. The files written for the user (DerivedFileReplacement)
//     write a descriptor, a device or a FIFO with a reader in place.

// A file by its device and inode: the same file under any name.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const FileIdentity& other) const {
        return device == other.device && inode == other.inode;
    }
};

// The deck path with the extension of its file name replaced by `extension` (".lis", ".diag"),
// or `extension` appended when the file name has none ("out/beam.inp" gives "out/beam.diag",
// "a.b/deck" gives "a.b/deck.diag"). When that is the deck's own path (the deck "beam.lis" and
// ".lis"), the extension is appended to the whole path instead: "beam.lis.lis".
std::string DerivedFilePath(const std::string& deckPath, const char* extension);

// How a derived file is made: created or emptied (the listing, the diagnostics: the module's
// own file of an earlier run is replaced), or made new by this call alone (O_EXCL: temporary
// decks and job files, renamed into place afterwards).
enum class DerivedCreation { kCreateOrEmpty, kNew };

// Opens the derived file for writing by the rules above, the descriptor close-on-exec; mode is
// the new file's mode less the umask. -1 when it cannot be, or may not be, opened.
// `keep` are the decks it is made beside and must not be (paths that do not exist are
// skipped), `keepFiles` more files it must not be, by identity (the files an import read).
int OpenDerivedFile(const std::string& path, const std::vector<std::string>& keep,
                    const std::vector<FileIdentity>& keepFiles = {},
                    DerivedCreation creation = DerivedCreation::kCreateOrEmpty, mode_t mode = 0666);

// Whether a derived file may be made beside the deck at path: false when something that is not
// a regular file lies there (following links: a descriptor, a device, a FIFO, a folder, a link
// that leads nowhere).
bool DerivedFileBaseAccepted(const std::string& path);

// The same rule for a derived file another program makes at path (the solver's log, which the
// job's script makes new, removing what lies there first and never following a link): true when
// nothing lies there, or a symbolic link (removed, not followed), or a regular file that is none
// of `keep` (by identity), `keepFiles` and the files read in the process; false for anything else
// (a folder, a FIFO, a device, a file the run reads).
bool DerivedFilePathAccepted(const std::string& path, const std::vector<std::string>& keep,
                             const std::vector<FileIdentity>& keepFiles = {});

// The files this process read as decks (and their include files), by identity and by the path
// they were read under; no derived file is ever one of them. An entry whose path no longer names
// the same file (removed, replaced) is passed over, so a later file that reuses its inode is not
// mistaken for it.
void NoteFilesRead(const std::vector<std::string>& paths);
std::vector<FileIdentity> FilesReadInProcess();
void ClearFilesRead();

// What lies at a path a file is to be written to, symbolic links followed one at a time.
enum class WritePathKind {
    kNone,          // nothing: the file is made there
    kRegular,       // a regular file: replaced (written beside it, renamed into place)
    kDescriptor,    // an entry of a descriptor folder (/dev/stdout, /dev/fd/N, /proc/self/fd/N,
                    // /proc/<pid>/fd/N of any process): written in place, never replaced; a
                    // regular file there is cut at the end of what was written
    kDevice,        // a character device (a terminal, /dev/null): written in place
    kFifo,          // a FIFO: written in place while a reader holds it open
    kFolder,        // refused
    kDanglingLink,  // a symbolic link that leads nowhere, or round in a loop: refused
    kOther,         // a block device, a socket: refused
};

struct WritePath {
    WritePathKind kind = WritePathKind::kOther;
    // Where the links lead (the file replaced or made); the path itself when it is no link.
    std::string target;
    bool throughLink = false;
    // kDescriptor: the descriptor's number when it is one of this process's (-1 for another
    // process's, which is opened through its path), and whether it is open.
    int descriptor = -1;
    bool descriptorOpen = false;
    // The file there (kRegular, kDescriptor, kDevice, kFifo).
    struct stat status {};
};

WritePath ExamineWritePath(const std::string& path);

// Why DerivedFileReplacement::Open refused a path or failed.
enum class WriteRefusal {
    kNone,
    kNotAccepted,        // the path is empty, a deck it is made beside, or beside a refused one
    kLink,               // a symbolic link at the path of a file that takes no link
    kDanglingLink,       // a symbolic link that leads nowhere or round in a loop
    kNotWritable,        // a folder, a block device, a socket, a descriptor not open for writing
    kNoReader,           // a FIFO no one reads (never waited on)
    kKept,               // a file it must not be (a deck it is made beside, a file the run read)
    kAttributesNotKept,  // the file it replaces has an access list or extended attributes that
                         // the new file cannot take: the earlier file stays as it was
    kNotOpened,          // the system refused the open (errno tells why)
    kDescriptorNotOpen,  // an entry of a descriptor folder whose descriptor is not open
};

// While one lives (any number at once), a write past the process's file size limit fails with
// EFBIG instead of ending the process with SIGXFSZ, so that a failed file is removed and named
// like any other failed write. Only the default disposition (which ends the process) is replaced;
// a handler the host set stays. The disposition is given back when the last one goes.
class FileSizeSignalGuard {
  public:
    FileSizeSignalGuard();
    ~FileSizeSignalGuard();
    FileSizeSignalGuard(const FileSizeSignalGuard&) = delete;
    FileSizeSignalGuard& operator=(const FileSizeSignalGuard&) = delete;
};

// How a symbolic link at the path is taken: a derived file refuses it (a link planted at its
// path is not followed); the deck the user names follows it (the link stays, the file it leads
// to is replaced).
enum class LinkRule { kRefused, kFollowed };

// Every file the module writes for the user goes through this one rule:
//   - a regular file at the path (or none) is written beside it and renamed into place when it is
//     complete, so what lies at the path stays as it was until then, and a file hard-linked at
//     the path keeps its content (the rename takes the name, never the file). The new file ("."
//     + file name + "." + pid + "." + n + ".tmp" in the same folder, made by this call alone;
//     ".orvia.<pid>.<n>.tmp" for a file name too long to take the additions) takes the mode,
//     owner, group, access list and extended attributes of the file it replaces; where they
//     cannot all be kept it is refused and the earlier file stays (a group that cannot be kept
//     gives the group the rights of all others; with an access list that is refused). Until it
//     is renamed it is a pending file (PendingFiles.h): SIGINT, SIGTERM or SIGHUP remove it, and a
//     later run removes one a killed process left;
//   - a descriptor (of this process or, through its path, of another), a character device (a
//     terminal, /dev/null) or a FIFO a reader holds open is written in place, in order, never
//     replaced: nothing can be undone there, so Discard leaves what was written; a regular file
//     written so is cut at the end of what was written when it is committed, so no tail of an
//     earlier, longer text stays behind the new one;
//   - from Open until Commit or Discard a write past the file size limit fails (EFBIG) instead
//     of ending the process (FileSizeSignalGuard);
//   - a folder, a block device, a socket, a dangling link or a link loop is refused, and so is
//     a file it must not be (`keep`, `keepFiles`, a file read in the process), under any name;
//   - a symbolic link at the path is refused or followed as `links` says.
class DerivedFileReplacement {
  public:
    DerivedFileReplacement() = default;
    // Removes the new file when it was never put in place.
    ~DerivedFileReplacement();
    DerivedFileReplacement(const DerivedFileReplacement&) = delete;
    DerivedFileReplacement& operator=(const DerivedFileReplacement&) = delete;

    // The new file's descriptor (the caller's to close before Commit), close-on-exec; -1 when it
    // may not or cannot be made (Refusal says why, errno for kNotOpened).
    int Open(const std::string& path, const std::vector<std::string>& keep,
             const std::vector<FileIdentity>& keepFiles = {}, LinkRule links = LinkRule::kRefused);
    // Renames the new file to the path; false (the new file removed) when it cannot be. A file
    // written in place is in place already; a regular file written so is cut at its descriptor's
    // offset (false when it cannot be). Call it only when every write and the close succeeded;
    // otherwise Discard, and the earlier file stays as it was.
    bool Commit();
    // Removes the new file.
    void Discard();
    bool IsOpen() const { return !temporary_.empty() || inPlace_; }
    bool InPlace() const { return inPlace_; }
    WriteRefusal Refusal() const { return refusal_; }

  private:
    int Refuse(WriteRefusal refusal);

    std::string path_;
    std::string temporary_;
    int pending_ = -1;
    bool inPlace_ = false;
    // A copy of an in-place regular file's descriptor (sharing its offset), to cut it at Commit.
    int cutAt_ = -1;
    std::unique_ptr<FileSizeSignalGuard> sizeGuard_;
    WriteRefusal refusal_ = WriteRefusal::kNone;
};

// The same as a C stream ("w"); null when it cannot be opened.
std::FILE* OpenDerivedStdioFile(const std::string& path, const std::vector<std::string>& keep,
                                const std::vector<FileIdentity>& keepFiles = {});

// An output stream over a derived file, written beside its path and renamed into place
// (DerivedFileReplacement). Fails (fail() true, nothing written) when Open did not open the file.
// Close flushes and closes, puts the file in place only when every write and the close
// succeeded (else the new file is removed and the earlier one stays), and answers whether every
// write reached the file and the file its path; the destructor closes an open stream the same
// way.
class DerivedFileStream : public std::ostream {
  public:
    DerivedFileStream();
    ~DerivedFileStream() override;
    DerivedFileStream(const DerivedFileStream&) = delete;
    DerivedFileStream& operator=(const DerivedFileStream&) = delete;

    bool Open(const std::string& path, const std::vector<std::string>& keep);
    bool IsOpen() const;
    // Why the last Open failed.
    WriteRefusal Refusal() const { return replacement_.Refusal(); }
    bool Close();

  private:
    class Buffer : public std::streambuf {
      public:
        Buffer();
        void Attach(int fd);
        int Descriptor() const { return fd_; }
        // Flushes and closes; false when a write or the close failed.
        bool Detach();

      protected:
        int_type overflow(int_type c) override;
        int sync() override;

      private:
        bool Drain();

        int fd_ = -1;
        bool failed_ = false;
        std::vector<char> space_;
    };

    Buffer buffer_;
    DerivedFileReplacement replacement_;
};

}  // namespace PelmorOrvia
