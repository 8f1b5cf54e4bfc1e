/*
 * Merges three lists of ids into one table at compile time, so that finding an id's value kind
 * takes a range check and one index.
 */
#include "reader/records/abrParameterId.h"

#include <array>

namespace PelmorOrvia {
namespace {

// 228 entries, for ids 0 to 227; higher ids, such as PARAM_INSTANCE (234), have no kind.
constexpr int kIdCount = PARAM_UNKNOWN + 1;

constexpr int kTextIds[] = {4,  18, 24, 31,  47,  50,  52,  57,  58,  59,  68,  71, 80,
                            81, 82, 99, 100, 112, 117, 121, 127, 132, 135, 137, 151};
constexpr int kDoubleIds[] = {7, 9, 19, 33, 69, 87, 109, 143, 154, 155};
constexpr int kIntIds[] = {10,  12,  13,  14,  20,  22,  29,  32,  34,  37,  41,  48,  51,  55,
                           70,  83,  89,  90,  94,  101, 103, 120, 133, 134, 136, 144, 145, 146,
                           147, 148, 149, 150, 152, 153, 156, 157, 158, 159, 160, 222};

constexpr std::array<abrParameterKind, kIdCount> BuildKinds() {
    std::array<abrParameterKind, kIdCount> kinds{};
    // Zeroed entries would read as PARAM_KIND_INT, which is 0, so every entry is first set to
    // none.
    for (auto& kind : kinds) {
        kind = PARAM_KIND_NONE;
    }
    // An id in two lists would take the kind of the later loop; one beyond the table would not
    // compile.
    for (int id : kTextIds) {
        kinds[id] = PARAM_KIND_TEXT;
    }
    for (int id : kDoubleIds) {
        kinds[id] = PARAM_KIND_DOUBLE;
    }
    for (int id : kIntIds) {
        kinds[id] = PARAM_KIND_INT;
    }
    return kinds;
}

constexpr std::array<abrParameterKind, kIdCount> kKinds = BuildKinds();

}  // namespace

abrParameterKind abrParameterValueKind(int id) {
    return id >= 0 && id < kIdCount ? kKinds[id] : PARAM_KIND_NONE;
}

}  // namespace PelmorOrvia
