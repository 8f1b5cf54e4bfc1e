#include "export/lbc/ElementOrder.h"

#include <algorithm>
#include <cstring>

namespace PelmorOrvia {

namespace {

// The quadratic types by the midside positions of their node lists.
struct QuadraticTypes {
    const char* const* names;
    std::size_t count;
    int firstMidside;
    int lastMidside;
};

constexpr const char* kQuadrilaterals[] = {"S8",    "S8R",   "S8R5",   "DS8",  "CAX8",
                                           "CAX8H", "CAX8R", "CAX8RH", "DCAX8"};
constexpr const char* kTriangles[] = {"STRI65", "DS6", "CAX6", "CAX6H", "DCAX6"};
constexpr const char* kTetrahedra[] = {"C3D10", "C3D10H", "C3D10M", "C3D10MH", "DC3D10"};
constexpr const char* kBricks[] = {"C3D20", "C3D20H", "C3D20R", "C3D20RH", "DC3D20"};
constexpr const char* kWedges[] = {"C3D15", "C3D15H", "DC3D15"};

template <std::size_t N>
constexpr QuadraticTypes Types(const char* const (&names)[N], int first, int last) {
    return {names, N, first, last};
}

constexpr QuadraticTypes kQuadraticTypes[] = {
    Types(kQuadrilaterals, 4, 7), Types(kTriangles, 3, 5), Types(kTetrahedra, 4, 9),
    Types(kBricks, 8, 19),        Types(kWedges, 6, 14),
};

const QuadraticTypes* FindQuadratic(const char* typeName) {
    if (typeName == nullptr) {
        return nullptr;
    }
    for (const QuadraticTypes& types : kQuadraticTypes) {
        for (std::size_t i = 0; i < types.count; ++i) {
            if (std::strcmp(types.names[i], typeName) == 0) {
                return &types;
            }
        }
    }
    return nullptr;
}

}  // namespace

int elementOrder(const char* typeName) {
    return FindQuadratic(typeName) != nullptr ? 2 : 1;
}

bool isMidsideNode(GlobalElementIterator element, int nodeId) {
    const QuadraticTypes* types = FindQuadratic(element.GetElementType().c_str());
    if (types == nullptr) {
        return false;
    }
    const std::vector<int> nodes = element.GetNodeIds();
    const int last = std::min(types->lastMidside, static_cast<int>(nodes.size()) - 1);
    for (int position = types->firstMidside; position <= last; ++position) {
        if (nodes[static_cast<std::size_t>(position)] == nodeId) {
            return true;
        }
    }
    return false;
}

bool hasCommonId(const std::vector<int>& a, const std::vector<int>& b) {
    return std::any_of(a.begin(), a.end(),
                       [&](int id) { return std::find(b.begin(), b.end(), id) != b.end(); });
}

int firstCommonId(const std::vector<int>& a, const std::vector<int>& b) {
    for (int id : a) {
        if (std::find(b.begin(), b.end(), id) != b.end()) {
            return id;
        }
    }
    return -1;
}

}  // namespace PelmorOrvia
