#pragma once

#include <any>
#include <exception>
#include <string>

#include "pelmor_api/base/ModuleExport.h"

namespace PelmorOrvia {

// Base of every failure the module raises. It carries a short title, the full message returned
// by what() and, optionally, an argument of any type. A C-string argument is kept as its own
// std::string copy, so the exception never points into the caller's buffer.
class ORVIA_EXPORT Exception : public std::exception {
  public:
    explicit Exception(const char* text);
    Exception(const char* text, const std::any& argument);
    Exception(const Exception& other);
    Exception& operator=(const Exception& other);
    ~Exception() override;

    const char* what() const noexcept override;
    virtual const char* title() const noexcept;

    bool HasArgument() const;
    const std::any& Argument() const;
    std::any& Argument();
    // The argument as text: int, unsigned int, float, double and the string kinds print with the
    // stream's default formatting; any other type (a Uid, say) gives an empty text.
    std::string ArgAsString() const;

  private:
    std::string message_;
    std::string title_;
    bool hasArgument_ = false;
    std::any argument_;
};

}  // namespace PelmorOrvia
