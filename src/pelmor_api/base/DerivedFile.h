#pragma once

#include <sys/types.h>

#include <cstdio>
#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

namespace PelmorOrvia {

// Files the module derives from a deck: the import listing beside the deck read, the
// diagnostics beside the deck written. They are the module's own, so they may replace what lies
// at their path, but never a user's file through a back door:
//   - a derived file never takes the path of its deck (DerivedFilePath);
//   - a symbolic link planted at its path is not followed: the open fails and the link and
//     what it points to stay as they are;
//   - only a regular file is written: a folder, a FIFO (never waited on) or a device at the path
//     makes the open fail;
//   - a file that is one of the decks to keep under another name (a hard link) is not emptied.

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

// Opens the derived file for writing by the rules above, creating it (mode 0666 less the umask)
// or emptying it; the descriptor is close-on-exec. -1 when it cannot be, or may not be, opened.
// `keep` are the decks it must not be (paths that do not exist are skipped), `keepFiles` more
// files it must not be, by identity (the files an import read).
int OpenDerivedFile(const std::string& path, const std::vector<std::string>& keep,
                    const std::vector<FileIdentity>& keepFiles = {});

// The same as a C stream ("w"); null when it cannot be opened.
std::FILE* OpenDerivedStdioFile(const std::string& path, const std::vector<std::string>& keep,
                                const std::vector<FileIdentity>& keepFiles = {});

// An output stream over a derived file. Fails (fail() true, nothing written) when Open did not
// open the file. Close flushes and closes, and answers whether every write reached the file.
class DerivedFileStream : public std::ostream {
  public:
    DerivedFileStream();
    ~DerivedFileStream() override;
    DerivedFileStream(const DerivedFileStream&) = delete;
    DerivedFileStream& operator=(const DerivedFileStream&) = delete;

    bool Open(const std::string& path, const std::vector<std::string>& keep);
    bool IsOpen() const;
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
};

}  // namespace PelmorOrvia
