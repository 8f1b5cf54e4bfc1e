#pragma once

namespace Tarvik {
namespace Caeapi {

class ICsys;
class ITable;

// One location of a distributed LBC: type 0 node, 1 element, 2 face, 3 edge. Values are in host
// units; -777777 and -1555554 mean blank.
class ILbcLocation {
  public:
    virtual ~ILbcLocation() = default;

    virtual int GetLocationType() const = 0;
    virtual int GetEntityId() const = 0;
    virtual int GetSubEntityId() const = 0;
    virtual int GetAuxInt1() const = 0;
    virtual int GetAuxInt2() const = 0;
    virtual double GetValue(int propertyIndex) const = 0;
    virtual ITable* GetTable(int propertyIndex) const = 0;
    virtual void GetCoordinates(double coordinates[3]) const = 0;
    virtual void GetDirection(double direction[3]) const = 0;
    virtual ICsys* GetCsys() const = 0;
};

}  // namespace Caeapi
}  // namespace Tarvik
