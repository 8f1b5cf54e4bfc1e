#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <string>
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
// last line without a line end counts. Lines have no length limit: a long line is read whole,
// never split. At the end of the file, or after a read error, ReadLine answers false, and
// Failed tells the error apart.
class DeckLineFile {
  public:
    DeckLineFile() = default;
    ~DeckLineFile();
    DeckLineFile(const DeckLineFile&) = delete;
    DeckLineFile& operator=(const DeckLineFile&) = delete;

    bool Open(const std::string& path);
    void Close();
    bool IsOpen() const { return fd_ >= 0; }

    bool ReadLine(std::string& line);
    bool Failed() const { return failed_; }

    // True when the open file is the file of that device and inode number.
    bool Is(dev_t device, ino_t inode) const;
    dev_t Device() const { return device_; }
    ino_t Inode() const { return inode_; }
    // The file's size in bytes when it was opened.
    std::uint64_t Size() const { return size_; }

  private:
    // Reads the next chunk; false at the end of the file or on an error.
    bool Fill();

    static constexpr std::size_t kChunk = 65536;

    // What ends a line, decided by the file's first line end.
    enum class LineEnds { kUndecided, kLineFeed, kCarriageReturn };

    int fd_ = -1;
    dev_t device_ = 0;
    ino_t inode_ = 0;
    std::uint64_t size_ = 0;
    std::vector<char> buffer_;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    bool atEnd_ = false;
    bool failed_ = false;
    LineEnds lineEnds_ = LineEnds::kUndecided;
};

}  // namespace PelmorOrvia
