#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "caeapi/IQueryData.h"

namespace Memhost {

// The host's query record: the ids a test or orvia-host asks about, and the three result lists
// as the module set them. A list the module never set stays empty (nullopt).
class MemQueryData final : public Tarvik::Caeapi::IQueryData {
  public:
    MemQueryData() = default;
    explicit MemQueryData(std::vector<int> ids) : ids(std::move(ids)) {}

    int GetIdCount() const override;
    void GetIdArray(int* out) const override;
    void SetIdArray(const int* values, int count) override;
    void SetIntArray(const int* values, int count) override;
    void SetDoubleArray(const double* values, int count) override;

    std::vector<int> ids;
    std::optional<std::vector<int>> resultIds;
    std::optional<std::vector<int>> resultInts;
    std::optional<std::vector<double>> resultDoubles;
};

}  // namespace Memhost
