#pragma once

#include <memory>
#include <string>
#include <vector>

#include "pelmor_api/base/HostAnswer.h"
#include "pelmor_api/lbc/DistributedLbcPropNames.h"
#include "pelmor_api/lbc/LbcLocationBase.h"

namespace Tarvik {
namespace Caeapi {
class ILbcLocation;
}  // namespace Caeapi
}  // namespace Tarvik

namespace PelmorOrvia {

class CsysManager;

// The largest face or edge number a location gives.
constexpr int kMostFaceOrEdge = 64;

// A location of an LBC read from the host: every answer is read from the host location on each
// call, values converted from host units. Properties are named through the distributed LBC's
// property names.
//
// An empty location (no host location) is not valid; it answers the place queries, GetValueAt,
// GetTableAt and the direction, coordinate-system and number queries neutrally (type -1, id 0,
// no coordinates, the default value, an empty table ...). The queries that need the host location
// throw Exception "invalid LbcLocation" with the operation's name as argument, and
// GetScaleFactorAt throws its own text.
class LbcLocationOrvia : public LbcLocationBase {
  public:
    // An empty location.
    LbcLocationOrvia() = default;
    // csysManager is not owned and may be null.
    LbcLocationOrvia(std::shared_ptr<Tarvik::Caeapi::ILbcLocation> hostLocation,
                     std::shared_ptr<const DistributedLbcPropNames> propertyNames,
                     CsysManager* csysManager);
    ~LbcLocationOrvia() override = default;

    // The host's type when it is 0, 1, 2 or 3, else -1.
    int GetLocationType() const override;
    // The host's point, converted as a length.
    std::vector<double> GetCoordinates() const override;
    // The entity's label, 0 when the host answered none from 1 up (noted when read).
    int GetId() const override;
    int GetEntityId() const override { return GetId(); }
    // The face or edge number, 0 (none) when the host answered none of -1 ... kMostFaceOrEdge.
    int GetFaceOrEdge() const override;
    // Unknown names throw Exception "Bad property name for the lbc location" with the name.
    double GetValue(const char* name, double defaultValue) const override;
    // A property given by a table: the table (converted) at 0 times the scale factor. Otherwise
    // the host value converted by the quantity of the property's dimensions; defaultValue when
    // blank.
    double GetValueAt(int index, double defaultValue) const override;
    // Whether a property's host table has an independent variable with exactly the quantity's
    // dimensions.
    bool DependsOn(int quantityId) const override;
    bool HasTables() const override;
    // Unknown names throw Exception "Bad property name for lbc location table" with the name.
    bool HasTable(const char* name) const override;
    bool HasTableAt(int index) const override;
    Table GetTable(const char* name) const override;
    // The property's host table, converted into model units; an empty Table when there is none.
    Table GetTableAt(int index) const override;
    // Unknown names throw Exception "Bad property name for lbc location" with the name.
    double GetScaleFactor(const char* name) const override;
    // The host value as it is. A blank one throws Exception "Lbc location scale factor is blank".
    double GetScaleFactorAt(int index) const override;
    std::string GetTableName(const char* name) const override;
    bool HasProperty(const char* name) const override;
    // The host direction scaled to length 1; empty when it is shorter than 2^-23.
    std::vector<double> GetDirection() const override;
    Uid GetUid() const override;
    Csys GetCsys() const override;
    int GetTargetSetNumber() const override;
    int GetSpareNumber() const override;
    bool IsValid() const override { return valid; }

  private:
    const Tarvik::Caeapi::ILbcLocation& Host(const char* operation) const;
    // A part of this location, or its value index, as a noted host answer names it.
    std::string What(const std::string& part) const;
    std::string What(int index) const;
    int IndexOf(const char* name, const char* badNameText, const char* operation) const;

    std::shared_ptr<Tarvik::Caeapi::ILbcLocation> host;
    std::shared_ptr<const DistributedLbcPropNames> propertyNames =
        std::make_shared<const DistributedLbcPropNames>();
    bool valid = false;
    CsysManager* csysManager = nullptr;
    // The entity and its face or edge, as the host answered and checked (HostAnswer.h).
    HostId entity;
    HostId faceOrEdge;
};

}  // namespace PelmorOrvia
