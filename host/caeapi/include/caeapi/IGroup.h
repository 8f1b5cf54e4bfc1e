#pragma once

namespace Tarvik {
namespace Caeapi {

// A named set of node and element labels. The arrays belong to the host; GetType 3 marks a
// group kind of its own.
class IGroup {
  public:
    virtual ~IGroup() = default;

    virtual int GetId() const = 0;
    virtual const char* GetName() const = 0;
    virtual int GetLabel() const = 0;
    virtual int GetType() const = 0;
    virtual int GetNumNodes() const = 0;
    virtual const int* GetNodes() const = 0;
    virtual int GetNumExtraNodes() const = 0;
    virtual const int* GetExtraNodes() const = 0;
    virtual int GetNumElements() const = 0;
    virtual const int* GetElements() const = 0;
    virtual int GetNumExtraElements() const = 0;
    virtual const int* GetExtraElements() const = 0;
    virtual bool IsSame(const IGroup* other) const = 0;
};

}  // namespace Caeapi
}  // namespace Tarvik
