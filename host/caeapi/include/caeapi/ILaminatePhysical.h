#pragma once

#include "caeapi/IPhysical.h"

namespace Tarvik {
namespace Caeapi {

class ILaminatePly;
class ILaminateZone;
class IMaterial;
class IPropertyTable;

// A laminate property: its plies, possibly split into zones of elements. A negative zone count
// means failure. The name lists give error texts (A) and warning texts (B).
class ILaminatePhysical : public IPhysical {
  public:
    ~ILaminatePhysical() override = default;

    virtual bool HasZones() const = 0;
    virtual int GetNumZones() const = 0;
    virtual int GetZoneMode() const = 0;
    virtual ILaminateZone* GetZone(int index) const = 0;
    virtual int GetNumLayers() const = 0;
    virtual ILaminatePly* GetLayer(int index) const = 0;
    virtual int GetNumPlies() const = 0;
    virtual ILaminatePly* GetPly(int index) const = 0;
    virtual int GetNumNamesA(int kind) const = 0;
    virtual const char* GetNameA(int kind, int index) const = 0;
    virtual int GetNumNamesB(int kind) const = 0;
    virtual const char* GetNameB(int kind, int index) const = 0;
    virtual IPropertyTable* GetLayupPropertyTable() const = 0;
    virtual IPropertyTable* GetPlyPropertyTable() const = 0;
    virtual void AddPly(IMaterial* material, double angle, double thickness, int label) = 0;
    virtual IPropertyTable* GetEditableLayupTable() = 0;
};

}  // namespace Caeapi
}  // namespace Tarvik
