#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace PelmorOrvia {

// A text file read for the user's eyes: the import listing, an export's diagnostics, a solver's
// data file or log. Such a file is opened only when it is a regular file (a link to one is
// followed): a FIFO, a device, a socket or a folder at its path is refused without being opened
// for reading (nothing waits for a writer, nothing reads an endless device). Lines come one at a
// time, a carriage return before the line feed dropped; a line longer than kLongestShownLine
// characters is cut there, the cut marked, and the rest of it passed over without being held,
// so a file of one endless line costs no more memory than a short one. A NUL byte in a line is
// given as the two characters "\0", so the line shows whole wherever it goes as a C string.
//
//     ShownTextFile file;
//     if (file.Open(path) != ShownTextFile::Opened::kYes) { ...name file.Reason()... }
//     std::string line;
//     while (file.ReadLine(line)) { ... }
//     if (file.Failed()) { ...a read error... }
class ShownTextFile {
  public:
    enum class Opened { kYes, kMissing, kNotRegular, kUnreadable };

    ShownTextFile() = default;
    ~ShownTextFile();
    ShownTextFile(const ShownTextFile&) = delete;
    ShownTextFile& operator=(const ShownTextFile&) = delete;

    Opened Open(const std::string& path);
    // Why the last Open failed, in words ("no such file", "not a regular file (a FIFO)", the
    // system's text); empty after a good Open.
    const std::string& Reason() const { return reason_; }
    // The next line; false at the end of the file or on a read error.
    bool ReadLine(std::string& line);
    // A read failed (not the end of the file).
    bool Failed() const { return failed_; }

  private:
    bool Fill();

    int fd_ = -1;
    bool failed_ = false;
    bool ended_ = false;
    std::string reason_;
    std::vector<char> buffer_;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
};

// The most characters of one line a shown file gives; the rest of the line is passed over.
constexpr std::size_t kLongestShownLine = 4096;
// What ends a cut line: " [... the line goes on: cut at 4096 characters]".
std::string ShownLineCutMark();

}  // namespace PelmorOrvia
