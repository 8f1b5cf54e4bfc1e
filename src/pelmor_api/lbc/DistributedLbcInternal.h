#pragma once

#include <memory>
#include <string>
#include <vector>

#include "pelmor_api/lbc/DistributedLbcBase.h"
#include "pelmor_api/lbc/DistributedLbcPropNames.h"
#include "pelmor_api/values/TargetSet.h"

namespace PelmorOrvia {

class CsysManager;
class RegionManager;
class Table;
struct LbcRecord;

// The distribution of an LBC the module made, walked over its target sets: first those of the
// regions the record refers to (copies), then the record's own sets (in place). Each item of a set
// is one location. A "DistributionField" table (element id, a, b -> values) turns the walk of the
// record's one element-face set into one location per table row, on face 10a + b of the element.
//
// The record is read where it lies in its manager, so it must outlive this object and stay in
// place. The walk moves the cursors of the record's target sets.
class DistributedLbcInternal : public DistributedLbcBase {
  public:
    // The property names are the record's double attributes. The region manager is asked for the
    // regions the record's region attributes name; a region it does not hold throws as
    // RegionManager::Find does, and a record naming regions without a region manager throws
    // Exception "No Region Manager for call to GetDistributedLbc". Neither manager is owned;
    // csysManager may be null.
    DistributedLbcInternal(LbcRecord* record, CsysManager* csysManager,
                           RegionManager* regionManager);
    ~DistributedLbcInternal() override = default;
    DistributedLbcInternal(const DistributedLbcInternal&) = delete;
    DistributedLbcInternal& operator=(const DistributedLbcInternal&) = delete;

    int NumProperties() const override { return propertyNames->NumNames(); }
    std::string GetPropertyName(int index) const override { return propertyNames->NameAt(index); }
    Tarvik::Caeapi::Dimensions GetPropertyDimensions(int index) const override {
        return propertyNames->DimensionsAt(index);
    }
    // The items of every set of the walk (a part counts 1), or the rows of the
    // "DistributionField", which needs a walk of at most one set and no region sets; throws
    // Exception "DistributedLbcInternal does not support current distribution" otherwise.
    int NumLocations() const override;
    void Rewind() override;
    // The list is not used: the same as GetNextLocation.
    LbcLocation GetLocation(int list) override;
    // A set of a kind that cannot be walked throws Exception "Unsupported Distribution type for
    // imported LBC <id>-<name> (<card>)". Past the end: a location of type -1.
    LbcLocation GetNextLocation() override;
    bool Done() const override;
    // Walk from the start, leaving the walk where the search stopped; false without a walk when
    // the distribution is not valid.
    bool DependsOn(int quantityId) override;
    bool HasTables() override;
    // Whether every set of the walk holds nodes, elements, element faces, element edges or the
    // part.
    bool IsValid() const override;

  private:
    int NumSets() const;
    TargetSet& SetAt(int position);
    const TargetSet& SetAt(int position) const;
    // The "DistributionField" table when the record has one with three independent variables;
    // null otherwise.
    const Table* DistributionField() const;
    int DistributionFieldRows() const;

    LbcRecord* record;
    std::shared_ptr<const DistributedLbcPropNames> propertyNames;
    CsysManager* csysManager;
    std::vector<TargetSet> regionSets;
    int setIndex = 0;
    int rowCursor = 0;
};

}  // namespace PelmorOrvia
