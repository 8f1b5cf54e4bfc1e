#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace PelmorOrvia {

// A deck file read line by line, straight from its descriptor.
//
// Opening: Open takes a path and answers true only for a regular file that could be opened for
// reading; the kind is checked on the open descriptor (fstat), so what was checked is what is
// read. A directory, a device or a FIFO is refused (and a FIFO is opened without waiting for a
// writer). The file is closed by Close, by the next Open, or when the object goes.
//
// Lines: ReadLine gives the next line without its line end: a line feed, or a carriage return
// and a line feed together (Windows text); any other carriage return stays in the line. A file
// whose first line end is a carriage return alone (old Macintosh text) has carriage returns
// for line ends: there a carriage return, a line feed, or the two together each end a line. A
// last line without a line end counts.
//
// Bounded work: a line is checked as its bytes arrive, never held whole first. A comment line
// (one beginning with "**") comes back as kComment with its text when it is no longer than the
// longest line; a longer one is passed over as it is read, whatever its length, and comes back
// empty. Any other line longer than the longest line (SetLongestLine) ends the
// reading with kTooLong once that many characters have come without a line end. A NUL
// character ends it with kNul in the line that holds it, comment lines included. A file that
// ends before the size it had when it was opened (cut short by another process meanwhile) ends
// the reading with kCutShort, giving none of the line it was in. After kEnd, kFailed (a read
// error), kCutShort, kTooLong or kNul the file gives nothing more.
class DeckLineFile {
  public:
    enum class Line { kText, kComment, kEnd, kFailed, kCutShort, kTooLong, kNul };

    DeckLineFile() = default;
    ~DeckLineFile();
    DeckLineFile(const DeckLineFile&) = delete;
    DeckLineFile& operator=(const DeckLineFile&) = delete;

    bool Open(const std::string& path);
    void Close();
    bool IsOpen() const { return fd_ >= 0; }

    void SetLongestLine(std::size_t characters) { longest_ = characters; }
    Line ReadLine(std::string& line);
    // The same, the line given in place: valid until the next call or Close.
    Line ReadLine(std::string_view& line);

    // True when the open file is the file of that device and inode number.
    bool Is(dev_t device, ino_t inode) const;
    dev_t Device() const { return device_; }
    ino_t Inode() const { return inode_; }
    // The file's size in bytes when it was opened.
    std::uint64_t Size() const { return size_; }
    // The bytes read from it so far.
    std::uint64_t BytesRead() const { return bytesRead_; }

  private:
    // Reads the next chunk, first moving the unread text to the front of the buffer; false at
    // the end of the file or on an error.
    bool Fill();
    // Ends the reading with the status.
    Line Stop(Line status);

    static constexpr std::size_t kChunk = 65536;

    // What ends a line, decided by the file's first line end.
    enum class LineEnds { kUndecided, kLineFeed, kCarriageReturn };

    int fd_ = -1;
    dev_t device_ = 0;
    ino_t inode_ = 0;
    std::uint64_t size_ = 0;
    std::uint64_t bytesRead_ = 0;
    std::size_t longest_ = static_cast<std::size_t>(-1);
    std::vector<char> buffer_;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    // The first NUL character in the buffer (none: kNoNul), found once per chunk read rather
    // than once per line.
    static constexpr std::size_t kNoNul = static_cast<std::size_t>(-1);
    std::size_t nul_ = kNoNul;
    bool atEnd_ = false;
    bool failed_ = false;
    bool cutShort_ = false;
    bool stopped_ = false;
    // Whether the start of the file was looked at for a byte-order mark.
    bool started_ = false;
    LineEnds lineEnds_ = LineEnds::kUndecided;
};

}  // namespace PelmorOrvia
