#pragma once

#include <memory>
#include <string>

#include "pelmor_api/lbc/DistributedLbcBase.h"

namespace PelmorOrvia {

// The value handle of a distributed LBC. Copies share the object and so its walk. An empty handle
// answers 0, "", zero dimensions and false to the queries, and throws Exception
// "invalid DistributedLbc, cannot ..." from Rewind, GetLocation, GetNextLocation and Done.
class DistributedLbc : public DistributedLbcBase {
  public:
    DistributedLbc() = default;
    explicit DistributedLbc(std::shared_ptr<DistributedLbcBase> distribution);
    DistributedLbc(const DistributedLbc&) = default;
    DistributedLbc& operator=(const DistributedLbc&) = default;
    ~DistributedLbc() override = default;

    // Whether the handle holds an object.
    bool IsSet() const { return distribution != nullptr; }

    int NumProperties() const override;
    std::string GetPropertyName(int index) const override;
    Tarvik::Caeapi::Dimensions GetPropertyDimensions(int index) const override;
    int NumLocations() const override;
    void Rewind() override;
    LbcLocation GetLocation(int list) override;
    LbcLocation GetNextLocation() override;
    bool Done() const override;
    bool DependsOn(int quantityId) override;
    bool HasTables() override;
    bool IsValid() const override;

  private:
    std::shared_ptr<DistributedLbcBase> distribution;
};

}  // namespace PelmorOrvia
