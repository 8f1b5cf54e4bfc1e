/*
 * Collects a query's errors in the order added, storing null texts as empty, until a counted Reset
 * clears them.
 */
#include "memhost/MemErrorData.h"

namespace Memhost {

void MemErrorData::Reset() {
    errors.clear();
    ++resets;
}

bool MemErrorData::HasError() const {
    return !errors.empty();
}

void MemErrorData::AddError(int code, const char* message, const char* detail) {
    errors.push_back({code, message != nullptr ? message : "", detail != nullptr ? detail : ""});
}

}  // namespace Memhost
