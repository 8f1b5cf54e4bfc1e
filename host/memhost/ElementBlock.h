#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

#include "caeapi/EADRecord.h"
#include "memhost/EntityRecord.h"

namespace Memhost {

// One element of a collector: its id, node ids and, when present, its associated data.
struct ElementEntry {
    int id = 0;
    std::vector<int> nodes;
    bool hasData = false;
    Tarvik::Caeapi::EADRecord data;
};

// One entry of a thickness map.
struct ThicknessEntry {
    int element = 0;
    int node = 0;
    double thickness = 0.0;
};

// One entry of a material orientation map: an angle, or a coordinate system when csys is set.
struct OrientationEntry {
    int element = 0;
    double angle = 0.0;
    Key csys = 0;
};

// The beam section data of one element: fore and aft sections, orientation and end offsets.
struct BeamEntry {
    Key fore = 0;
    Key aft = 0;
    std::array<double, 3> orientation = {0.0, 0.0, 0.0};
    std::array<double, 3> secondOrientation = {0.0, 0.0, 0.0};
    std::array<double, 3> foreOffset = {0.0, 0.0, 0.0};
    std::array<double, 3> aftOffset = {0.0, 0.0, 0.0};
};

// The shape of one add call an element collector took: AddElements gives its count and width,
// a single add 1 and the record's capacity.
struct AddCall {
    bool bulk = false;
    int count = 0;
    int width = 0;
};

// The elements of an element collector with their per-element data.
struct ElementBlock {
    std::vector<ElementEntry> elements;
    // Every add call that reached the store, in order, for tests.
    std::vector<AddCall> addCalls;
    std::map<std::pair<int, int>, std::vector<ThicknessEntry>> thicknessMaps;
    std::map<int, std::vector<OrientationEntry>> orientationMaps;
    std::map<int, BeamEntry> beams;
    bool tapered = false;
    // The beam data's connectivity answers.
    std::vector<int> multiplyConnectedNodes;
    std::vector<int> ringElements;

    // Room for count more elements (and their index entries) before the next ones are appended;
    // the room grows at least twice over, so repeated bulk adds stay amortised.
    void Reserve(std::size_t count) {
        const std::size_t wanted = elements.size() + count;
        if (wanted > elements.capacity()) {
            elements.reserve(std::max(wanted, 2 * elements.capacity()));
        }
        index_.reserve(wanted);
    }

    // The element of that id (the first one added), or null. Elements are only ever appended,
    // so the index catches up with the new ones on each lookup.
    const ElementEntry* Find(int id) const {
        for (; indexed_ < elements.size(); ++indexed_) {
            index_.emplace(elements[indexed_].id, indexed_);
        }
        auto it = index_.find(id);
        return it == index_.end() ? nullptr : &elements[it->second];
    }

  private:
    mutable std::unordered_map<int, std::size_t> index_;
    mutable std::size_t indexed_ = 0;
};

}  // namespace Memhost
