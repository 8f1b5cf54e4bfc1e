#pragma once

#include <memory>
#include <string>
#include <vector>

#include "pelmor_api/lbc/LbcLocationBase.h"

namespace PelmorOrvia {

// The value handle of a location that the walks of a distributed LBC hand out. Copies share the
// location. Every operation forwards to it; a handle without a location throws Exception
// "invalid LbcLocation" with the operation's name as argument.
class LbcLocation : public LbcLocationBase {
  public:
    LbcLocation() = default;
    explicit LbcLocation(std::shared_ptr<LbcLocationBase> location);
    LbcLocation(const LbcLocation&) = default;
    LbcLocation& operator=(const LbcLocation&) = default;
    ~LbcLocation() override = default;

    // Whether the handle holds a location.
    bool IsSet() const { return location != nullptr; }

    int GetLocationType() const override;
    std::vector<double> GetCoordinates() const override;
    int GetId() const override;
    int GetEntityId() const override;
    int GetFaceOrEdge() const override;
    double GetValue(const char* name, double defaultValue) const override;
    double GetValueAt(int index, double defaultValue) const override;
    bool DependsOn(int quantityId) const override;
    bool HasTables() const override;
    bool HasTable(const char* name) const override;
    bool HasTableAt(int index) const override;
    Table GetTable(const char* name) const override;
    Table GetTableAt(int index) const override;
    double GetScaleFactor(const char* name) const override;
    double GetScaleFactorAt(int index) const override;
    std::string GetTableName(const char* name) const override;
    bool HasProperty(const char* name) const override;
    std::vector<double> GetDirection() const override;
    Uid GetUid() const override;
    Csys GetCsys() const override;
    int GetTargetSetNumber() const override;
    int GetSpareNumber() const override;
    bool IsValid() const override;

  private:
    const LbcLocationBase& Held(const char* operation) const;

    std::shared_ptr<LbcLocationBase> location;
};

}  // namespace PelmorOrvia
