/*
 * Answers dialog option queries from typed maps in the store, one map per getter. Each getter asks
 * Hook before reading its map, and a code from it ends the call; otherwise Lookup finds the entry,
 * and a miss becomes the getter's own fallback.
 */
#include "memhost/MemPropList.h"

#include <string>
#include <utility>

namespace Memhost {

namespace {

// Gives a pointer into the map, not a copy, so GetString and GetIntegerArray can hand out the
// stored data itself. A null name counts as a miss.
template <class Map>
const typename Map::mapped_type* Lookup(const Map& map, const char* name) {
    if (name == nullptr) {
        return nullptr;
    }
    auto it = map.find(name);
    return it == map.end() ? nullptr : &it->second;
}

}  // namespace

MemPropList::MemPropList(std::shared_ptr<HostDb> db) : Proxy(std::move(db), 0, "IPropList") {}

int MemPropList::GetInteger(const char* name, int defaultValue) const {
    if (auto code = Hook("GetInteger")) {
        return *code;
    }
    const int* value = Lookup(Options().integers, name);
    return value == nullptr ? defaultValue : *value;
}

bool MemPropList::GetBool(const char* name, bool defaultValue) const {
    if (auto code = Hook("GetBool")) {
        return *code != 0;
    }
    const bool* value = Lookup(Options().bools, name);
    return value == nullptr ? defaultValue : *value;
}

const char* MemPropList::GetString(const char* name) const {
    if (Hook("GetString")) {
        return nullptr;
    }
    const std::string* value = Lookup(Options().strings, name);
    return value == nullptr ? nullptr : value->c_str();
}

const int* MemPropList::GetIntegerArray(const char* name, int& count) const {
    // Zeroed before any exit, so a null answer comes with a count of 0.
    count = 0;
    if (Hook("GetIntegerArray")) {
        return nullptr;
    }
    const std::vector<int>* values = Lookup(Options().integerArrays, name);
    // An option stored with an empty array answers like a missing one.
    if (values == nullptr || values->empty()) {
        return nullptr;
    }
    count = static_cast<int>(values->size());
    return values->data();
}

int MemPropList::GetOptionIndex(const char* name) const {
    if (auto code = Hook("GetOptionIndex")) {
        return *code;
    }
    const int* value = Lookup(Options().optionIndexes, name);
    return value == nullptr ? -1 : *value;
}

}  // namespace Memhost
