/*
 * Declares a view of one distribution location, identified by the LBC's key and a position. The
 * getters go through Location(), which finds the entry anew on each call, so no copy of the
 * location is kept here.
 */
#pragma once

#include <memory>

#include "caeapi/ILbcLocation.h"
#include "memhost/LbcDistribution.h"
#include "memhost/proxies/EntityProxy.h"

namespace Memhost {

// One location of an LBC's distribution (the key is the LBC's). A property without a value at
// the location answers -777777.
class MemLbcLocation final : public EntityProxy<Tarvik::Caeapi::ILbcLocation> {
  public:
    MemLbcLocation(std::shared_ptr<HostDb> db, Key lbc, int index)
        : EntityProxy(std::move(db), lbc, "ILbcLocation"), index_(index) {}

    int GetLocationType() const override { return Answer("GetLocationType", Location().type); }
    int GetEntityId() const override { return Answer("GetEntityId", Location().entityId); }
    int GetSubEntityId() const override { return Answer("GetSubEntityId", Location().subEntityId); }
    int GetAuxInt1() const override { return Answer("GetAuxInt1", Location().auxInt1); }
    int GetAuxInt2() const override { return Answer("GetAuxInt2", Location().auxInt2); }
    double GetValue(int propertyIndex) const override;
    Tarvik::Caeapi::ITable* GetTable(int propertyIndex) const override;
    void GetCoordinates(double coordinates[3]) const override;
    void GetDirection(double direction[3]) const override;
    Tarvik::Caeapi::ICsys* GetCsys() const override;

  private:
    // The LBC must already have a distribution, as the pointer is not tested. Since the entry is
    // looked up by position, a proxy sees the new data after MemLbc::GetDistribution replaces an
    // evaluated distribution. If that one is shorter, at() throws: index 3 fails on 3 locations.
    const LbcLocationRecord& Location() const {
        return Record().distribution->locations.at(static_cast<size_t>(index_));
    }

    // Zero-based; a negative value becomes huge in the cast and is likewise rejected by at().
    int index_;
};

}  // namespace Memhost
