/*
 * Keeps a block's numbers and their given flags in two parallel vectors; both Add calls append to
 * the two together and Reset empties both, so one index names the same field in each.
 */
#include "reader/records/abrData.h"

namespace PelmorOrvia {

double abrData::RealAt(int index) const {
    return index >= 0 && index < static_cast<int>(values_.size())
               ? values_[static_cast<std::size_t>(index)]
               : 0.0;
}

int abrData::IsGiven(int index) const {
    return index >= 0 && index < static_cast<int>(given_.size())
               ? given_[static_cast<std::size_t>(index)]
               : 0;
}

void abrData::AddValues(const double values[], int count, int given) {
    // This must come before the cast of count to an unsigned size below, where -1 would turn into
    // a huge number.
    if (count <= 0 || values == nullptr) {
        return;
    }
    values_.insert(values_.end(), values, values + count);
    given_.insert(given_.end(), static_cast<std::size_t>(count), given);
}

void abrData::AddValue(double value, int given) {
    values_.push_back(value);
    given_.push_back(given);
}

void abrData::Reset() {
    kind_ = kNoKind;
    line_ = 0;
    parameters_.Clear();
    given_.clear();
    values_.clear();
}

void abrData::Assign(const abrData& other) {
    if (&other != this) {
        *this = other;
    }
}

}  // namespace PelmorOrvia
