#pragma once

#include <any>
#include <string>
#include <vector>

#include "pelmor_api/logging/LogDest.h"

namespace Pelmor {

// A destination that expands numbered placeholders itself and hands the finished text to
// WriteRaw.
class SimpleLogDest : public LogDest {
  public:
    int WriteArgs(const char* format, const std::vector<std::any>& args) override;
    int WriteArg(const char* format, const std::any& arg) override;
    int Write(const char* text) override;
    virtual int WriteRaw(const char* text) = 0;

    // Replaces the lowest-numbered placeholder (leftmost of equals) by the argument's text.
    static void ExpandPlaceholder(std::string& text, const std::any& arg);
    // Collapses every run of percent signs into a single one.
    static void CollapsePercents(std::string& text);
    // Fills the placeholders of the format, each argument in turn taking the lowest-numbered one
    // left, and collapses the percent runs of the format's own text. Argument texts are inserted
    // as they are: they are never scanned for placeholders or percent signs.
    static std::string Expand(const char* format, const std::vector<std::any>& args);
};

}  // namespace Pelmor
