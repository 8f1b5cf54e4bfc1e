#pragma once

namespace Tarvik {
namespace Caeapi {

class ILaminatePly;
class IPropertyTable;

// One zone of a zoned laminate. GetElements fills up to count labels and answers how many it
// filled.
class ILaminateZone {
  public:
    virtual ~ILaminateZone() = default;

    virtual int GetNumLayers() const = 0;
    virtual ILaminatePly* GetLayer(int index) const = 0;
    virtual int GetNumPlies() const = 0;
    virtual ILaminatePly* GetPly(int index) const = 0;
    virtual int GetNumNamesA(int kind) const = 0;
    virtual const char* GetNameA(int kind, int index) const = 0;
    virtual int GetNumNamesB(int kind) const = 0;
    virtual const char* GetNameB(int kind, int index) const = 0;
    virtual int GetReferencePlane() const = 0;
    virtual double GetBottomFiberDistance() const = 0;
    virtual int GetNumElements() const = 0;
    virtual int GetElements(int* elements, int count) const = 0;
    virtual IPropertyTable* GetPropertyTable() const = 0;
};

}  // namespace Caeapi
}  // namespace Tarvik
