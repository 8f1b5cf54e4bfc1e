#pragma once

#include <memory>
#include <string>
#include <vector>

#include "pelmor_api/lbc/DistributedLbcPropNames.h"
#include "pelmor_api/lbc/LbcLocationBase.h"

namespace PelmorOrvia {

class Attributes;
class CsysManager;

// A location of an LBC the module made: the place comes from the walk, the values from the LBC
// record's attribute list, read where it lies. The record must outlive the location and stay in
// place.
//
// With a "DistributionField" table (element id, a, b -> values) in the list, the row of the
// location scales the values: the row splits into a signed magnitude, which multiplies values and
// scale factors, and a unit direction.
class LbcLocationInternal : public LbcLocationBase {
  public:
    // attributes and csysManager are not owned; csysManager may be null.
    LbcLocationInternal(int type, int id, int faceOrEdge, int targetSetNumber, int spareNumber,
                        const Attributes* attributes,
                        std::shared_ptr<const DistributedLbcPropNames> propertyNames,
                        CsysManager* csysManager);
    ~LbcLocationInternal() override = default;

    int GetLocationType() const override { return type; }
    // Three zeros: the module does not place its locations.
    std::vector<double> GetCoordinates() const override;
    int GetId() const override { return id; }
    int GetEntityId() const override { return id; }
    int GetFaceOrEdge() const override { return faceOrEdge; }
    // The attribute's double (times the signed magnitude of the location's "DistributionField"
    // row), else the named component of the first vector field that has it; defaultValue when
    // blank (-777777 or -1555554). A blank attribute is blank before any scaling.
    double GetValue(const char* name, double defaultValue) const override;
    double GetValueAt(int index, double defaultValue) const override;
    bool DependsOn(int quantityId) const override;
    bool HasTables() const override;
    bool HasTable(const char* name) const override;
    // Whether the attribute at that position of the list is a table attribute holding a table.
    bool HasTableAt(int index) const override;
    // A copy of the attribute's table; an empty Table when there is none.
    Table GetTable(const char* name) const override;
    Table GetTableAt(int index) const override;
    double GetScaleFactor(const char* name) const override;
    double GetScaleFactorAt(int index) const override;
    std::string GetTableName(const char* name) const override;
    bool HasProperty(const char* name) const override;
    std::vector<double> GetDirection() const override;
    Uid GetUid() const override;
    Csys GetCsys() const override;
    int GetTargetSetNumber() const override { return targetSetNumber; }
    int GetSpareNumber() const override { return spareNumber; }
    bool IsValid() const override { return !(type == -1 && targetSetNumber < 0); }

    // The values of the "DistributionField" row of this location: the dependent row of the first
    // row whose independent values equal (id, face-or-edge / 10, face-or-edge % 10) for a table of
    // three independent variables, (id, face-or-edge, 0, ...) for others, (id) for one. Empty
    // without such a table or row. A table without independent variables throws. The table
    // indexes its rows once, so every location of a walk finds its row without a scan.
    std::vector<double> GetDistributionFieldValues() const;

  private:
    int type;
    int id;
    int faceOrEdge;
    int targetSetNumber;
    int spareNumber;
    const Attributes* attributes;
    std::shared_ptr<const DistributedLbcPropNames> propertyNames;
    CsysManager* csysManager;
};

}  // namespace PelmorOrvia
