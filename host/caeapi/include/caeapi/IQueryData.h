#pragma once

namespace Tarvik {
namespace Caeapi {

// A record of a solver-language query (the host's records, borrowed by the module for one call):
// the input ids the host asks about, and the three result lists the module answers in. GetIdArray
// fills GetIdCount entries. Each setter replaces its list with a copy of count values; a count
// that is not positive empties it.
class IQueryData {
  public:
    virtual ~IQueryData() = default;

    virtual int GetIdCount() const = 0;
    virtual void GetIdArray(int* ids) const = 0;
    virtual void SetIdArray(const int* ids, int count) = 0;
    virtual void SetIntArray(const int* values, int count) = 0;
    virtual void SetDoubleArray(const double* values, int count) = 0;
};

}  // namespace Caeapi
}  // namespace Tarvik
