#pragma once

#include <any>
#include <vector>

namespace Pelmor {

// Where a logger's messages go. Formats use numbered placeholders "%1", "%2" ... and "%%".
class LogDest {
  public:
    virtual ~LogDest() = default;
    virtual int WriteArgs(const char* format, const std::vector<std::any>& args) = 0;
    virtual int WriteArg(const char* format, const std::any& arg) = 0;
    // Writes the text as it stands: no placeholder or "%%" handling.
    virtual int Write(const char* text) = 0;
};

}  // namespace Pelmor
