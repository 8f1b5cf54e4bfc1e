#pragma once

namespace Tarvik {
namespace Caeapi {

// A set of (node, DOF code) entries. GetEntries fills up to count entries and answers how many it
// filled.
class IDOFSet {
  public:
    virtual ~IDOFSet() = default;

    virtual int GetId() const = 0;
    virtual const char* GetName() const = 0;
    virtual int GetLabel() const = 0;
    virtual int GetNumEntries() const = 0;
    virtual int GetEntries(int count, int* nodes, int* codes) const = 0;
    virtual void SetEntries(int count, const int* nodes, const int* codes) = 0;
};

}  // namespace Caeapi
}  // namespace Tarvik
