#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "pelmor_api/base/Tolerance.h"
#include "pelmor_api/base/Uid.h"
#include "pelmor_api/csys/Csys.h"
#include "pelmor_api/values/Table.h"

namespace PelmorOrvia {

// A location value is blank when it lies near the unset value -777777 or near twice it, -1555554.
inline bool IsBlankLocationValue(double value) {
    return IsUnsetValue(value) || std::fabs(value - 2.0 * kUnsetValue) < kTolerance;
}

// One place of a distributed LBC with the values of the LBC's distributed properties there.
//
// Location types: 0 node, 1 element, 2 element face, 3 element edge, -1 a whole part or no place.
// Property names are C strings; property indexes are positions in the distributed LBC's property
// names.
class LbcLocationBase {
  public:
    virtual ~LbcLocationBase() = default;

    virtual int GetLocationType() const = 0;
    virtual std::vector<double> GetCoordinates() const = 0;
    virtual int GetId() const = 0;
    virtual int GetEntityId() const = 0;
    virtual int GetFaceOrEdge() const = 0;
    // The property's value at the location; defaultValue when it is blank.
    virtual double GetValue(const char* name, double defaultValue) const = 0;
    virtual double GetValueAt(int index, double defaultValue) const = 0;
    // Whether a table of the location has an independent variable of that quantity.
    virtual bool DependsOn(int quantityId) const = 0;
    virtual bool HasTables() const = 0;
    virtual bool HasTable(const char* name) const = 0;
    virtual bool HasTableAt(int index) const = 0;
    virtual Table GetTable(const char* name) const = 0;
    virtual Table GetTableAt(int index) const = 0;
    virtual double GetScaleFactor(const char* name) const = 0;
    virtual double GetScaleFactorAt(int index) const = 0;
    // The name of the property's table; "" when it has no valid one.
    virtual std::string GetTableName(const char* name) const = 0;
    virtual bool HasProperty(const char* name) const = 0;
    virtual std::vector<double> GetDirection() const = 0;
    virtual Uid GetUid() const = 0;
    virtual Csys GetCsys() const = 0;
    // The 1-based position of the target set in the walk.
    virtual int GetTargetSetNumber() const = 0;
    virtual int GetSpareNumber() const = 0;
    virtual bool IsValid() const = 0;

  protected:
    LbcLocationBase() = default;
    LbcLocationBase(const LbcLocationBase&) = default;
    LbcLocationBase& operator=(const LbcLocationBase&) = default;
};

}  // namespace PelmorOrvia
