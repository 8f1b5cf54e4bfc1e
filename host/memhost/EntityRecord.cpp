/*
 * Reads the named slots of an entity record, each sort of slot from its own map. The readers go
 * through one lookup and answer a missing slot with a fallback or an empty value, and they never
 * add the slot, so they work on a const record. A slot name is separate in each map: the same name
 * may hold an integer list and a text.
 */
#include "memhost/EntityRecord.h"

#include <cstddef>

namespace Memhost {

namespace {

// The value of a slot, null without one. A record holds a handful of slots of each sort, and
// nodes and elements read theirs once each: a walk that compares lengths first beats the tree's
// string comparisons there.
template <class Map>
const typename Map::mapped_type* Lookup(const Map& map, const std::string& slot) {
    // Maps of up to 8 slots are walked, larger ones use the tree search; both give the same
    // answer.
    constexpr std::size_t kWalked = 8;
    if (map.size() <= kWalked) {
        for (const auto& [name, value] : map) {
            if (name.size() == slot.size() && name == slot) {
                return &value;
            }
        }
        return nullptr;
    }
    auto it = map.find(slot);
    return it == map.end() ? nullptr : &it->second;
}

// Returns a reference, possibly to the fallback itself, so the fallback must outlive the use of
// the result. Readers that return references therefore pass a static empty value, while those that
// return by value may pass a temporary or a parameter.
template <class Map>
const typename Map::mapped_type& FindOr(const Map& map, const std::string& slot,
                                        const typename Map::mapped_type& fallback) {
    const auto* value = Lookup(map, slot);
    return value == nullptr ? fallback : *value;
}

}  // namespace

// Gives the first integer of the slot; a slot with an empty list counts as missing.
int EntityRecord::Int(const std::string& slot, int fallback) const {
    const auto* values = Lookup(ints, slot);
    return values == nullptr || values->empty() ? fallback : values->front();
}

// Replaces the whole list: a slot holding 4, 5, 6 holds just the new value afterwards.
void EntityRecord::SetInt(const std::string& slot, int value) {
    ints[slot] = {value};
}

bool EntityRecord::Flag(const std::string& slot, bool fallback) const {
    return FindOr(flags, slot, fallback);
}

const std::string& EntityRecord::Text(const std::string& slot) const {
    static const std::string empty;
    return FindOr(texts, slot, empty);
}

Key EntityRecord::Ref(const std::string& slot) const {
    return FindOr(refs, slot, Key{0});
}

Key EntityRecord::Table(const std::string& role) const {
    return FindOr(tables, role, Key{0});
}

const std::vector<Key>& EntityRecord::Children(const std::string& role) const {
    static const std::vector<Key> none;
    return FindOr(children, role, none);
}

const std::vector<int>& EntityRecord::Ints(const std::string& slot) const {
    static const std::vector<int> none;
    return FindOr(ints, slot, none);
}

const std::vector<double>& EntityRecord::Reals(const std::string& slot) const {
    static const std::vector<double> none;
    return FindOr(reals, slot, none);
}

const std::vector<std::string>& EntityRecord::TextList(const std::string& slot) const {
    static const std::vector<std::string> none;
    return FindOr(textLists, slot, none);
}

// As Int does, takes the first number and treats an empty list as missing.
double EntityRecord::Real(const std::string& slot, double fallback) const {
    const auto* values = Lookup(reals, slot);
    return values == nullptr || values->empty() ? fallback : values->front();
}

}  // namespace Memhost
