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
    // Expands the placeholders for each argument in turn, then collapses the percent signs.
    static std::string Expand(const char* format, const std::vector<std::any>& args);
};

}  // namespace Pelmor
