#pragma once

namespace Tarvik {
namespace Caeapi {

// The types ICsys::GetType answers; any type other than these two is rectangular.
enum CsysType : int {
    kRectangularCsys = 0,
    kCylindricalCsys = 1,
    kSphericalCsys = 2,
};

// A coordinate system of one CsysType. Origins are in host units; axes are unit vectors, relative
// to the parent or absolute.
class ICsys {
  public:
    virtual ~ICsys() = default;

    virtual bool IsAbsolute() const = 0;
    virtual int GetId() const = 0;
    virtual const char* GetName() const = 0;
    virtual int GetLabel() const = 0;
    virtual ICsys* GetParent() const = 0;
    virtual void GetOrigin(double origin[3]) const = 0;
    virtual void GetAbsoluteOrigin(double origin[3]) const = 0;
    virtual void GetXAxis(double axis[3]) const = 0;
    virtual void GetAbsoluteXAxis(double axis[3]) const = 0;
    virtual void GetYAxis(double axis[3]) const = 0;
    virtual void GetAbsoluteYAxis(double axis[3]) const = 0;
    virtual void GetZAxis(double axis[3]) const = 0;
    virtual void GetAbsoluteZAxis(double axis[3]) const = 0;
    virtual int GetType() const = 0;
};

}  // namespace Caeapi
}  // namespace Tarvik
