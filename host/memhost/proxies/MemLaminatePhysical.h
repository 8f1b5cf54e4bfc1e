/*
 * Declares the proxy for a laminate property, adding zones, tables and ply creation to what
 * PlyListOps and PhysicalOps supply. It holds no fields; its methods work on the record behind the
 * key.
 */
#pragma once

#include <memory>

#include "caeapi/ILaminatePhysical.h"
#include "memhost/proxies/PhysicalOps.h"
#include "memhost/proxies/PlyListOps.h"

namespace Memhost {

// A laminate property of the store: plies and layers, zones, and its layup and ply tables.
class MemLaminatePhysical final
    : public PlyListOps<PhysicalOps<Tarvik::Caeapi::ILaminatePhysical>> {
  public:
    MemLaminatePhysical(std::shared_ptr<HostDb> db, Key key)
        : PlyListOps(std::move(db), key, "ILaminatePhysical") {}

    bool HasZones() const override;
    int GetNumZones() const override;
    int GetZoneMode() const override;
    Tarvik::Caeapi::ILaminateZone* GetZone(int index) const override;
    Tarvik::Caeapi::IPropertyTable* GetLayupPropertyTable() const override;
    Tarvik::Caeapi::IPropertyTable* GetPlyPropertyTable() const override;
    // Appends at the end, so the order of calls is the order of the plies. The label is stored as
    // given, without a check for duplicates.
    void AddPly(Tarvik::Caeapi::IMaterial* material, double angle, double thickness,
                int label) override;
    // Reaches the same "layup" table as GetLayupPropertyTable.
    Tarvik::Caeapi::IPropertyTable* GetEditableLayupTable() override;
};

}  // namespace Memhost
