/*
 * Reads one load or boundary block into parallel lists of targets and values, then joins the lines
 * that name a target twice. Each kind is a constant row of pointers to history member functions,
 * so ReadBlockTargets runs the same steps for every kind and the row alone decides node or face
 * query, width, fill and repeat rule. Targets are read first, values next, and the joining comes
 * last because it shortens the lists in place. The two public joining functions share one template
 * and differ only in how a repeated target's values are merged.
 */
#include "import/loads/BlockTargets.h"

#include <map>
#include <utility>

#include "pelmor_api/base/Tolerance.h"
#include "reader/history/abrHistory.h"

namespace PelmorOrvia {

namespace {

// The values queries receive no capacity, so these widths alone size the buffer they write into;
// each must match the number of values its query writes per target.
constexpr std::size_t kBoundarySlots = 6;
constexpr std::size_t kFilmPair = 2;

}  // namespace

// The rows are filled by position, in the field order of BlockQueries. A null faces entry makes
// ReadBlockTargets call the nodes query, so a node row must give that one.
const BlockQueries kCfluxQueries = {&abrHistory::CfluxCount,
                                    &abrHistory::CfluxPosition,
                                    &abrHistory::CfluxTargetCount,
                                    &abrHistory::GetCfluxNodes,
                                    nullptr,
                                    &abrHistory::GetCfluxValues,
                                    1,
                                    0.0,
                                    RepeatRule::kAdded};
const BlockQueries kTemperatureQueries = {&abrHistory::TemperatureCount,
                                          &abrHistory::TemperaturePosition,
                                          &abrHistory::TemperatureTargetCount,
                                          &abrHistory::GetTemperatureNodes,
                                          nullptr,
                                          &abrHistory::GetTemperatureValues,
                                          1,
                                          0.0,
                                          RepeatRule::kLaterReplaces};
const BlockQueries kCfilmQueries = {&abrHistory::CfilmCount,
                                    &abrHistory::CfilmPosition,
                                    &abrHistory::CfilmTargetCount,
                                    &abrHistory::GetCfilmNodes,
                                    nullptr,
                                    &abrHistory::GetCfilmValues,
                                    kFilmPair,
                                    0.0,
                                    RepeatRule::kLaterReplaces};
// The fill is kUnsetValue and not 0 because 0 is a real prescribed value: with a fill of 0, a
// later line naming one slot would wipe the other five of an earlier line.
const BlockQueries kBoundaryQueries = {&abrHistory::BoundaryCount,
                                       &abrHistory::BoundaryPosition,
                                       &abrHistory::BoundaryTargetCount,
                                       &abrHistory::GetBoundaryNodes,
                                       nullptr,
                                       &abrHistory::GetBoundaryTemperatureValues,
                                       kBoundarySlots,
                                       kUnsetValue,
                                       RepeatRule::kLaterReplaces};
// From here on the rows are face kinds: nodes is null, and the faces query fills element ids and
// face numbers together.
const BlockQueries kDfluxQueries = {&abrHistory::DfluxCount,
                                    &abrHistory::DfluxPosition,
                                    &abrHistory::DfluxTargetCount,
                                    nullptr,
                                    &abrHistory::GetDfluxFaces,
                                    &abrHistory::GetDfluxValues,
                                    1,
                                    0.0,
                                    RepeatRule::kAdded};
const BlockQueries kSfilmQueries = {&abrHistory::SfilmCount,
                                    &abrHistory::SfilmPosition,
                                    &abrHistory::SfilmTargetCount,
                                    nullptr,
                                    &abrHistory::GetSfilmFaces,
                                    &abrHistory::GetSfilmValues,
                                    kFilmPair,
                                    0.0,
                                    RepeatRule::kLaterReplaces};
const BlockQueries kRadiateQueries = {&abrHistory::RadiateCount,
                                      &abrHistory::RadiatePosition,
                                      &abrHistory::RadiateTargetCount,
                                      nullptr,
                                      &abrHistory::GetRadiateFaces,
                                      &abrHistory::GetRadiateValues,
                                      kFilmPair,
                                      0.0,
                                      RepeatRule::kLaterReplaces};

BlockTargets ReadBlockTargets(abrHistory& history, const BlockQueries& queries, int n) {
    BlockTargets block;
    block.width = queries.width;
    block.position = (history.*queries.position)(n);
    const int count = (history.*queries.count)(n);
    // Position and width are already set, so an empty block still carries them. The test also
    // keeps a negative count from turning into a huge size in the cast below.
    if (count < 1) {
        return block;
    }
    const auto size = static_cast<std::size_t>(count);
    block.ids.assign(size, 0);
    // For node blocks faces stays empty, which is how the joining later tells ids from (id, face)
    // pairs.
    if (queries.faces != nullptr) {
        block.faces.assign(size, 1);
        (history.*queries.faces)(n, count, block.ids.data(), block.faces.data());
    } else {
        (history.*queries.nodes)(n, count, block.ids.data());
    }
    // Values lie target by target, width in a row: with width 2, target 3 (from 0) has its values
    // at 6 and 7.
    block.values.assign(size * queries.width, queries.fill);
    (history.*queries.values)(n, block.values.data());
    if (queries.repeats == RepeatRule::kAdded) {
        AddRepeatedTargets(block.ids, block.faces, block.values, block.width);
    } else {
        ReplaceRepeatedTargets(block.ids, block.faces, block.values, block.width);
    }
    return block;
}

namespace {

// Each target once, in the order of its first appearance; merge(place, k) folds appearance k's
// values into those kept at place.
template <class Merge>
void JoinRepeatedTargets(std::vector<int>& ids, std::vector<int>& faces,
                         std::vector<double>& values, std::size_t width, Merge merge) {
    const bool withFaces = !faces.empty();
    // Targets in ascending order name none twice: a line on a set costs no look-up a member.
    bool ascending = true;
    // Comparing neighbours is enough, since a strict order carries along the list; the first break
    // ends the scan. Lists of no or one target pass as ascending.
    for (std::size_t k = 1; k < ids.size() && ascending; ++k) {
        ascending =
            ids[k - 1] < ids[k] || (withFaces && ids[k - 1] == ids[k] && faces[k - 1] < faces[k]);
    }
    if (ascending) {
        return;
    }
    // Maps each target to its place in the shortened lists, not to its original index.
    std::map<std::pair<int, int>, std::size_t> places;
    std::size_t kept = 0;
    for (std::size_t k = 0; k < ids.size(); ++k) {
        // Node blocks use face 0 throughout, so the id alone decides.
        const std::pair<int, int> key{ids[k], withFaces ? faces[k] : 0};
        // emplace leaves an existing entry alone and returns it, so a repeat gets the place of its
        // first appearance. Ids 7, 3, 7 with added values 10, 5, 10 give places 0, 1, 0, and end
        // as ids 7, 3 with values 20, 5.
        const auto found = places.emplace(key, kept);
        if (!found.second) {
            merge(found.first->second, k);
            continue;
        }
        // kept never exceeds k, so moving entries forward overwrites nothing still to be read.
        ids[kept] = ids[k];
        if (withFaces) {
            faces[kept] = faces[k];
        }
        for (std::size_t c = 0; c < width; ++c) {
            values[kept * width + c] = values[k * width + c];
        }
        ++kept;
    }
    // Cuts off the leftover tail; the lists must shrink together to stay parallel.
    ids.resize(kept);
    if (withFaces) {
        faces.resize(kept);
    }
    values.resize(kept * width);
}

}  // namespace

void ReplaceRepeatedTargets(std::vector<int>& ids, std::vector<int>& faces,
                            std::vector<double>& values, std::size_t width) {
    JoinRepeatedTargets(ids, faces, values, width, [&](std::size_t place, std::size_t k) {
        for (std::size_t c = 0; c < width; ++c) {
            const double later = values[k * width + c];
            // Kinds filled with 0 have no unset mark, so a later 0 does replace the earlier value
            // there.
            if (later != kUnsetValue) {
                values[place * width + c] = later;
            }
        }
    });
}

void AddRepeatedTargets(std::vector<int>& ids, std::vector<int>& faces, std::vector<double>& values,
                        std::size_t width) {
    // No unset check is made: the added kinds are filled with 0, so a value the query leaves alone
    // adds nothing.
    JoinRepeatedTargets(ids, faces, values, width, [&](std::size_t place, std::size_t k) {
        for (std::size_t c = 0; c < width; ++c) {
            values[place * width + c] += values[k * width + c];
        }
    });
}

}  // namespace PelmorOrvia
