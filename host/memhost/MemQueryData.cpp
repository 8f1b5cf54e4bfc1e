/*
 * Feeds the module the ids to query and keeps copies of the result lists it sets. The caller sizes
 * its buffer with GetIdCount before GetIdArray fills it.
 */
#include "memhost/MemQueryData.h"

#include <algorithm>

namespace Memhost {

namespace {

// A null pointer or a count of 0 or less gives an empty vector, so the result then reads as set
// but empty, not as nullopt.
template <class T>
std::vector<T> Copy(const T* values, int count) {
    if (values == nullptr || count <= 0) {
        return {};
    }
    return std::vector<T>(values, values + count);
}

}  // namespace

int MemQueryData::GetIdCount() const {
    return static_cast<int>(ids.size());
}

void MemQueryData::GetIdArray(int* out) const {
    std::copy(ids.begin(), ids.end(), out);
}

void MemQueryData::SetIdArray(const int* values, int count) {
    resultIds = Copy(values, count);
}

void MemQueryData::SetIntArray(const int* values, int count) {
    resultInts = Copy(values, count);
}

void MemQueryData::SetDoubleArray(const double* values, int count) {
    resultDoubles = Copy(values, count);
}

}  // namespace Memhost
