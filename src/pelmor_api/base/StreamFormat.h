#pragma once

#include <ostream>
#include <string>

namespace Pelmor {

// A printf-style format applied to a stream as a manipulator: `out << StreamFormat("%-13.5E")
// << value` writes value left-adjusted, 13 wide, in scientific notation with five digits after
// the point and a capital E. The specification takes effect only when its conversion letter
// ends the format; the other characters of the format are written as they stand.
class StreamFormat {
  public:
    explicit StreamFormat(const char* format);
    explicit StreamFormat(std::string format);
    const std::string& Format() const { return format_; }

  private:
    std::string format_;
};

std::ostream& operator<<(std::ostream& out, const StreamFormat& format);

}  // namespace Pelmor
