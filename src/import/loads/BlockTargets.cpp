#include "import/loads/BlockTargets.h"

#include "pelmor_api/base/Tolerance.h"
#include "reader/history/abrHistory.h"

namespace PelmorOrvia {

namespace {

constexpr std::size_t kBoundarySlots = 6;
constexpr std::size_t kFilmPair = 2;

}  // namespace

const BlockQueries kCfluxQueries = {&abrHistory::CfluxCount,
                                    &abrHistory::CfluxPosition,
                                    &abrHistory::CfluxTargetCount,
                                    &abrHistory::GetCfluxNodes,
                                    nullptr,
                                    &abrHistory::GetCfluxValues,
                                    1,
                                    0.0};
const BlockQueries kTemperatureQueries = {&abrHistory::TemperatureCount,
                                          &abrHistory::TemperaturePosition,
                                          &abrHistory::TemperatureTargetCount,
                                          &abrHistory::GetTemperatureNodes,
                                          nullptr,
                                          &abrHistory::GetTemperatureValues,
                                          1,
                                          0.0};
const BlockQueries kCfilmQueries = {&abrHistory::CfilmCount,
                                    &abrHistory::CfilmPosition,
                                    &abrHistory::CfilmTargetCount,
                                    &abrHistory::GetCfilmNodes,
                                    nullptr,
                                    &abrHistory::GetCfilmValues,
                                    kFilmPair,
                                    0.0};
const BlockQueries kBoundaryQueries = {&abrHistory::BoundaryCount,
                                       &abrHistory::BoundaryPosition,
                                       &abrHistory::BoundaryTargetCount,
                                       &abrHistory::GetBoundaryNodes,
                                       nullptr,
                                       &abrHistory::GetBoundaryValues,
                                       kBoundarySlots,
                                       kUnsetValue};
const BlockQueries kDfluxQueries = {&abrHistory::DfluxCount,
                                    &abrHistory::DfluxPosition,
                                    &abrHistory::DfluxTargetCount,
                                    nullptr,
                                    &abrHistory::GetDfluxFaces,
                                    &abrHistory::GetDfluxValues,
                                    1,
                                    0.0};
const BlockQueries kSfilmQueries = {&abrHistory::SfilmCount,
                                    &abrHistory::SfilmPosition,
                                    &abrHistory::SfilmTargetCount,
                                    nullptr,
                                    &abrHistory::GetSfilmFaces,
                                    &abrHistory::GetSfilmValues,
                                    kFilmPair,
                                    0.0};
const BlockQueries kRadiateQueries = {&abrHistory::RadiateCount,
                                      &abrHistory::RadiatePosition,
                                      &abrHistory::RadiateTargetCount,
                                      nullptr,
                                      &abrHistory::GetRadiateFaces,
                                      &abrHistory::GetRadiateValues,
                                      kFilmPair,
                                      0.0};

BlockTargets ReadBlockTargets(abrHistory& history, const BlockQueries& queries, int n) {
    BlockTargets block;
    block.width = queries.width;
    block.position = (history.*queries.position)(n);
    const int count = (history.*queries.count)(n);
    if (count < 1) {
        return block;
    }
    const auto size = static_cast<std::size_t>(count);
    block.ids.assign(size, 0);
    if (queries.faces != nullptr) {
        block.faces.assign(size, 1);
        (history.*queries.faces)(n, count, block.ids.data(), block.faces.data());
    } else {
        (history.*queries.nodes)(n, count, block.ids.data());
    }
    block.values.assign(size * queries.width, queries.fill);
    (history.*queries.values)(n, block.values.data());
    return block;
}

}  // namespace PelmorOrvia
