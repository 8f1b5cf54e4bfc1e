#include "reader/input/DeckLineFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace PelmorOrvia {

DeckLineFile::~DeckLineFile() {
    Close();
}

bool DeckLineFile::Open(const std::string& path) {
    Close();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        return false;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return false;
    }
    fd_ = fd;
    device_ = status.st_dev;
    inode_ = status.st_ino;
    size_ = static_cast<std::uint64_t>(status.st_size);
    // A small file gets a small buffer (it grows should the file have grown meanwhile): a deck
    // may include many small files.
    buffer_.resize(static_cast<std::size_t>(std::min<std::uint64_t>(kChunk, size_ + 2)));
    return true;
}

void DeckLineFile::Close() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
    fd_ = -1;
    begin_ = end_ = 0;
    nul_ = kNoNul;
    atEnd_ = false;
    lineEnds_ = LineEnds::kUndecided;
    failed_ = false;
    cutShort_ = false;
    bytesRead_ = 0;
    stopped_ = false;
    started_ = false;
}

bool DeckLineFile::Is(dev_t device, ino_t inode) const {
    return fd_ >= 0 && device_ == device && inode_ == inode;
}

bool DeckLineFile::Fill() {
    if (atEnd_ || fd_ < 0) {
        return false;
    }
    if (begin_ > 0) {
        std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
        end_ -= begin_;
        nul_ = nul_ != kNoNul ? nul_ - begin_ : kNoNul;
        begin_ = 0;
    }
    if (buffer_.size() - end_ < kChunk / 2) {
        buffer_.resize(buffer_.size() * 2);
    }
    for (;;) {
        const ssize_t got = ::read(fd_, buffer_.data() + end_, buffer_.size() - end_);
        if (got > 0) {
            if (nul_ == kNoNul) {
                const void* nul =
                    std::memchr(buffer_.data() + end_, '\0', static_cast<std::size_t>(got));
                nul_ =
                    nul != nullptr
                        ? static_cast<std::size_t>(static_cast<const char*>(nul) - buffer_.data())
                        : kNoNul;
            }
            end_ += static_cast<std::size_t>(got);
            bytesRead_ += static_cast<std::uint64_t>(got);
            return true;
        }
        if (got < 0 && errno == EINTR) {
            continue;
        }
        failed_ = got < 0;
        // The end came before the size seen at the open: the file was cut short meanwhile.
        cutShort_ = got == 0 && bytesRead_ < size_;
        atEnd_ = true;
        return false;
    }
}

DeckLineFile::Line DeckLineFile::Stop(Line status) {
    stopped_ = true;
    return status;
}

DeckLineFile::Line DeckLineFile::ReadLine(std::string& line) {
    std::string_view view;
    const Line read = ReadLine(view);
    line.assign(view.begin(), view.end());
    return read;
}

DeckLineFile::Line DeckLineFile::ReadLine(std::string_view& line) {
    line = std::string_view();
    if (fd_ < 0 || stopped_) {
        return Line::kEnd;
    }
    if (!started_) {
        started_ = true;
        static constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";
        while (end_ - begin_ < 3 && Fill()) {
        }
        if (end_ - begin_ >= 3 && std::memcmp(buffer_.data() + begin_, kByteOrderMark, 3) == 0) {
            begin_ += 3;
        }
    }
    // The line is a comment: its characters are kept up to the longest line, then let go as
    // they come (cut: its text is not given).
    bool comment = false;
    bool cut = false;
    // buffer_[searched, end_) is what no search has seen yet.
    std::size_t searched = begin_;
    for (;;) {
        const char* from = buffer_.data() + searched;
        const std::size_t n = end_ - searched;
        const char* found = nullptr;
        if (lineEnds_ == LineEnds::kLineFeed) {
            found = static_cast<const char*>(std::memchr(from, '\n', n));
        } else {
            found = std::find_if(from, from + n, [](char c) { return c == '\n' || c == '\r'; });
            found = found == from + n ? nullptr : found;
        }
        const std::size_t at =
            found != nullptr ? static_cast<std::size_t>(found - buffer_.data()) : end_;
        // Every character before searched was looked at: the buffer's first NUL is either
        // past them or in the line up to at.
        if (nul_ < at) {
            return Stop(Line::kNul);
        }
        comment =
            comment || (at - begin_ >= 2 && buffer_[begin_] == '*' && buffer_[begin_ + 1] == '*');
        if (found != nullptr) {
            if (*found == '\r' && at + 1 == end_ && !atEnd_) {
                // Whether a line feed follows decides what this carriage return is.
                searched = at - begin_;
                Fill();  // moves the unread text to the front: searched counts from there
                continue;
            }
            const bool feedNext = at + 1 < end_ && buffer_[at + 1] == '\n';
            if (lineEnds_ == LineEnds::kUndecided) {
                lineEnds_ =
                    *found == '\r' && !feedNext ? LineEnds::kCarriageReturn : LineEnds::kLineFeed;
            }
            std::size_t stop = at;
            std::size_t next = at + 1;
            if (*found == '\n') {
                if (stop > begin_ && buffer_[stop - 1] == '\r') {
                    --stop;
                }
            } else if (feedNext) {
                ++next;
            }
            const std::size_t length = stop - begin_;
            const std::size_t first = begin_;
            begin_ = next;
            if (comment) {
                if (!cut && length <= longest_) {
                    line = std::string_view(buffer_.data() + first, length);
                }
                return Line::kComment;
            }
            if (length > longest_) {
                return Stop(Line::kTooLong);
            }
            line = std::string_view(buffer_.data() + first, length);
            return Line::kText;
        }
        // (The last character may be a carriage return that belongs to the line end.)
        const bool tooLong = end_ - begin_ > 1 && end_ - begin_ - 1 > longest_;
        if (comment && (cut || tooLong)) {
            // Only the last character stays: a carriage return may go with a line feed to come.
            begin_ = end_ - begin_ > 1 ? end_ - 1 : begin_;
            cut = true;
        } else if (tooLong) {
            return Stop(Line::kTooLong);
        }
        searched = end_ - begin_;
        if (!Fill()) {
            break;
        }
    }
    if (failed_) {
        return Stop(Line::kFailed);
    }
    if (cutShort_) {
        return Stop(Line::kCutShort);
    }
    if (begin_ == end_) {
        return Stop(Line::kEnd);
    }
    const std::size_t length = end_ - begin_;
    const std::size_t first = begin_;
    begin_ = end_;
    if (comment) {
        if (!cut && length <= longest_) {
            line = std::string_view(buffer_.data() + first, length);
        }
        return Line::kComment;
    }
    if (length > longest_) {
        return Stop(Line::kTooLong);
    }
    line = std::string_view(buffer_.data() + first, length);
    return Line::kText;
}

}  // namespace PelmorOrvia
