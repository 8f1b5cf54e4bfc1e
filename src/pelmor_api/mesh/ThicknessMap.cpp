/*
 * Reads a host thickness map into a multimap on the first query that needs its values, then
 * answers the queries from that copy. The constructor only fetches the host object; Load walks it
 * with the first/next calls, converts the lengths and notes whether they are all alike. The kind
 * decides whether element or node is the key, so a query meant for the other key answers without
 * loading. The count is the exception: it is asked from the host, not taken from the copy.
 */
#include "pelmor_api/mesh/ThicknessMap.h"

#include <cmath>

#include "caeapi/IElementCollector.h"
#include "caeapi/IThicknessMap.h"
#include "pelmor_api/base/HostAnswer.h"
#include "pelmor_api/base/Tolerance.h"
#include "pelmor_api/errors/ThicknessQueryError.h"
#include "pelmor_api/units/Quantity.h"
#include "pelmor_api/units/UnitsConverter.h"

namespace PelmorOrvia {

namespace {

constexpr int kEntry = 1;
constexpr int kFailure = 0;

}  // namespace

ThicknessMap::ThicknessMap(const Tarvik::Caeapi::IElementCollector* collector, int kind)
    : kind(kind) {
    if (collector == nullptr) {
        return;
    }
    // Kinds 0 to 4 go to the host as (kind, 0), so kind 3 asks for (3, 0). Other kinds are shifted
    // by 4 under 5: kind 7 asks for (5, 3), kind -1 for (5, -5).
    const bool ownKind = kind >= 0 && kind <= 4;
    const int first = ownKind ? kind : 5;
    const int second = ownKind ? 0 : kind - 4;
    // A collector whose thickness is its property's has no thickness map.
    host = HostObjectOrNone(collector->GetThicknessMap(first, second)).Take();
}

ThicknessMap::~ThicknessMap() = default;

int ThicknessMap::NumThicknesses() const {
    if (!host) {
        return 0;
    }
    const HostCount thicknesses =
        HostCount::Read(host->GetNumThicknesses(), "the number of thicknesses");
    const int count = thicknesses.Value();
    if (thicknesses.Refused()) {
        throw ThicknessQueryError("Error retrieving number of thicknesses.");
    }
    return count;
}

void ThicknessMap::Store(int element, int node, double thickness) {
    // emplace puts an entry behind those with an equal key, which is what keeps the host's order
    // within one element or node.
    if (KeyedByNode()) {
        values.emplace(node, std::make_pair(-1, thickness));
    } else {
        values.emplace(element, std::make_pair(node, thickness));
    }
}

void ThicknessMap::Load() {
    if (!host || loaded) {
        return;
    }
    // A read that failed earlier may have stored part of the map; start from nothing so that
    // reading again never repeats entries.
    values.clear();
    constant = true;

    const UnitsConverter& converter = UnitsConverter::Instance();
    int element = 0;
    int node = 0;
    double thickness = 0.0;
    int answer = host->GetFirstThickness(element, node, thickness);
    if (answer == kFailure) {
        throw ThicknessQueryError("Error retrieving thickness values.");
    }
    thickness = converter.Convert(kLengthQuantity, thickness);
    const double reference = thickness;
    while (answer == kEntry) {
        Store(element, node, thickness);
        // Both sides are already converted, so the tolerance applies to target units. Once false,
        // the flag stays false for the rest of the walk.
        if (constant && std::fabs(thickness - reference) >= kTolerance) {
            constant = false;
        }
        answer = host->GetNextThickness(element, node, thickness);
        if (answer == kFailure) {
            throw ThicknessQueryError("Error retrieving thickness values.");
        }
        thickness = converter.Convert(kLengthQuantity, thickness);
    }
    // Reached only when the walk ended without a failure; a throw above leaves the flag false, and
    // the next query starts over.
    loaded = true;
}

bool ThicknessMap::IsConstant() {
    Load();
    return constant;
}

int ThicknessMap::GetThicknesses(int element, std::vector<int>& nodes,
                                 std::vector<double>& thicknesses) {
    nodes.clear();
    thicknesses.clear();
    if (!KeyedByElement()) {
        return 0;
    }
    Load();
    const auto range = values.equal_range(element);
    for (auto it = range.first; it != range.second; ++it) {
        nodes.push_back(it->second.first);
        thicknesses.push_back(it->second.second);
    }
    return static_cast<int>(thicknesses.size());
}

double ThicknessMap::GetNodeThickness(int node) {
    if (!KeyedByNode()) {
        return -1.0;
    }
    Load();
    // lower_bound lands on the first of several equal keys, so a node listed twice answers its
    // earlier thickness.
    const auto it = values.lower_bound(node);
    if (it == values.end() || it->first != node) {
        return -1.0;
    }
    return it->second.second;
}

double ThicknessMap::GetAverageThickness(int element) {
    if (!KeyedByElement()) {
        return -1.0;
    }
    std::vector<int> nodes;
    std::vector<double> thicknesses;
    const int count = GetThicknesses(element, nodes, thicknesses);
    double average = 0.0;
    for (double value : thicknesses) {
        // Dividing inside the loop means no division by zero for an element without values.
        // Thicknesses 2 and 4 give 1 + 2 = 3.
        average += value / count;
    }
    return average;
}

}  // namespace PelmorOrvia
