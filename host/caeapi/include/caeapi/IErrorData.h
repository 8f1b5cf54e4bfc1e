#pragma once

namespace Tarvik {
namespace Caeapi {

// The error record of a solver-language query (the host's, borrowed for one call). Reset empties
// it; AddError appends an error with a code, a message and a detail text (copied); HasError is
// true while it holds an error.
class IErrorData {
  public:
    virtual ~IErrorData() = default;

    virtual void Reset() = 0;
    virtual bool HasError() const = 0;
    virtual void AddError(int code, const char* message, const char* detail) = 0;
};

}  // namespace Caeapi
}  // namespace Tarvik
