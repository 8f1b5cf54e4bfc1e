#include "memhost/EntityRecord.h"

namespace Memhost {

namespace {

template <class Map>
const typename Map::mapped_type& FindOr(const Map& map, const std::string& slot,
                                        const typename Map::mapped_type& fallback) {
    auto it = map.find(slot);
    return it == map.end() ? fallback : it->second;
}

}  // namespace

int EntityRecord::Int(const std::string& slot, int fallback) const {
    auto it = ints.find(slot);
    return it == ints.end() || it->second.empty() ? fallback : it->second.front();
}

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

double EntityRecord::Real(const std::string& slot, double fallback) const {
    auto it = reals.find(slot);
    return it == reals.end() || it->second.empty() ? fallback : it->second.front();
}

}  // namespace Memhost
