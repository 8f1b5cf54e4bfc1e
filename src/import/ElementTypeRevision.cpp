#include "import/ElementTypeRevision.h"

#include <cstddef>
#include <numeric>

#include "export/elements/ElementFamily.h"

namespace PelmorOrvia {

namespace {

struct Revision {
    const char* prefix;
    std::size_t compared;
    const char* replacement;
};

// Longer names before their prefixes; the last two rows compare three characters and write four.
constexpr Revision kRevisions[] = {
    {"S4R", 3, "S4R"},       {"S4", 2, "S4"},           {"S3R", 3, "S3R"},
    {"S3", 2, "S3"},         {"S8R", 3, "S8R"},         {"C3D4H", 5, "C3D4H"},
    {"C3D4", 4, "C3D4"},     {"C3D10MH", 7, "C3D10MH"}, {"C3D10M", 6, "C3D10M"},
    {"C3D10H", 6, "C3D10H"}, {"C3D10", 5, "C3D10"},     {"C3D8RH", 6, "C3D8RH"},
    {"C3D8IH", 6, "C3D8IH"}, {"C3D8H", 5, "C3D8H"},     {"C3D8R", 5, "C3D8R"},
    {"C3D8I", 5, "C3D8I"},   {"C3D8", 4, "C3D8"},       {"C3D20RH", 7, "C3D20RH"},
    {"C3D20H", 6, "C3D20H"}, {"C3D20R", 6, "C3D20R"},   {"C3D20", 5, "C3D20"},
    {"C3D6H", 5, "C3D6H"},   {"C3D6", 4, "C3D6"},       {"C3D15H", 6, "C3D15H"},
    {"C3D15", 5, "C3D15"},   {"DS8", 3, "DS8"},         {"DS6", 3, "DS6"},
    {"DS4", 3, "DS4"},       {"DS3", 3, "DS3"},         {"DC3D4", 5, "DC3D4"},
    {"DC3D10", 6, "DC3D10"}, {"DC3D8", 5, "DC3D8"},     {"DC3D20", 6, "DC3D20"},
    {"DC3D6", 5, "DC3D6"},   {"DC3D15", 6, "DC3D15"},   {"CAX8RH", 6, "CAX8RH"},
    {"CAX8R", 5, "CAX8R"},   {"CAX8H", 5, "CAX8H"},     {"CAX8", 4, "CAX8"},
    {"CAX4RH", 6, "CAX4RH"}, {"CAX4IH", 6, "CAX4IH"},   {"CAX4I", 5, "CAX4I"},
    {"CAX4R", 5, "CAX4R"},   {"CAX4H", 5, "CAX4H"},     {"CAX4", 4, "CAX4"},
    {"CAX6H", 5, "CAX6H"},   {"CAX6", 4, "CAX6"},       {"CAX3H", 5, "CAX3H"},
    {"CAX3", 4, "CAX3"},     {"DCAX3", 5, "DCAX3"},     {"DCAX4", 5, "DCAX4"},
    {"DCAX6", 5, "DCAX6"},   {"DCAX8", 5, "DCAX8"},     {"SC6", 3, "SC6R"},
    {"SC8", 3, "SC8R"},
};

struct NodeClass {
    const char* name;
    int nodeClass;
};

constexpr NodeClass kClasses[] = {
    {"B31", 0},
    {"DC1D2", 0},
    {"*KINEMATIC COUPLING", 1},
    {"*EQUATION", 1},
    {"*KINEMATIC COUPLING(Weld)", 2},
    {"EF Connection", 3},
    {"S8", 4},
    {"S8R", 4},
    {"S8R5", 4},
    {"DS8", 4},
    {"CAX8", 4},
    {"CAX8H", 4},
    {"CAX8R", 4},
    {"CAX8RH", 4},
    {"DCAX8", 4},
    {"S4", 5},
    {"S4R", 5},
    {"DS4", 5},
    {"CAX4", 5},
    {"CAX4H", 5},
    {"CAX4I", 5},
    {"CAX4IH", 5},
    {"CAX4R", 5},
    {"CAX4RH", 5},
    {"DCAX4", 5},
    {"STRI65", 6},
    {"DS6", 6},
    {"CAX6", 6},
    {"CAX6H", 6},
    {"DCAX6", 6},
    {"S3", 7},
    {"S3R", 7},
    {"DS3", 7},
    {"CAX3", 7},
    {"CAX3H", 7},
    {"DCAX3", 7},
    {"C3D4", 8},
    {"C3D4H", 8},
    {"DC3D4", 8},
    {"C3D10", 9},
    {"C3D10H", 9},
    {"C3D10M", 9},
    {"C3D10MH", 9},
    {"DC3D10", 9},
    {"C3D8", 10},
    {"C3D8H", 10},
    {"C3D8R", 10},
    {"C3D8RH", 10},
    {"C3D8I", 10},
    {"C3D8IH", 10},
    {"DC3D8", 10},
    {"C3D20", 11},
    {"C3D20H", 11},
    {"C3D20R", 11},
    {"C3D20RH", 11},
    {"DC3D20", 11},
    {"C3D6", 12},
    {"C3D6H", 12},
    {"DC3D6", 12},
    {"C3D15", 13},
    {"C3D15H", 13},
    {"DC3D15", 13},
    {"SPRING2", 14},
    {"MASS", 15},
    {"GAPUNI", 16},
    {"GAPUNI (surface)", 17},
    {"SC8R", 18},
    {"SC6R", 19},
};

// Gasket classes go by the first five characters.
constexpr NodeClass kGasketClasses[] = {{"GK3D6", 20}, {"GK3D8", 21}};
constexpr std::size_t kGasketCompared = 5;

struct Permutation {
    int nodeClass;
    std::vector<int> order;
};

std::vector<int> Identity(int count) {
    std::vector<int> order(static_cast<std::size_t>(count));
    std::iota(order.begin(), order.end(), 0);
    return order;
}

std::vector<int> Then(std::vector<int> head, const std::vector<int>& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

const std::vector<Permutation>& Permutations() {
    static const std::vector<Permutation> table = {
        {0, Identity(3)},
        {8, Identity(4)},
        {9, Identity(10)},
        {10, Identity(8)},
        {11, Then(Identity(12), {16, 17, 18, 19, 12, 13, 14, 15})},
        {12, Identity(6)},
        {13, Then(Identity(9), {12, 13, 14, 9, 10, 11})},
        {18, {4, 7, 6, 5, 0, 3, 2, 1}},
        {19, {3, 5, 4, 0, 2, 1}},
    };
    return table;
}

constexpr int kIdentityLength = 40;

const std::vector<int>& PermutationOf(const std::string& typeName) {
    static const std::vector<int> identity = Identity(kIdentityLength);
    const int nodeClass = ElementNodeClass(typeName);
    for (const Permutation& row : Permutations()) {
        if (row.nodeClass == nodeClass) {
            return row.order;
        }
    }
    return identity;
}

bool KnownFamily(int family) {
    return family == 0 || (family >= 4 && family <= 20) || (family >= 23 && family <= 26);
}

}  // namespace

int ReviseElementType(std::string& typeName) {
    if (KnownFamily(abqElemFamily(typeName.c_str()))) {
        return 0;
    }
    for (const Revision& row : kRevisions) {
        if (typeName.compare(0, row.compared, row.prefix, row.compared) == 0) {
            typeName = row.replacement;
            return 1;
        }
    }
    return 2;
}

int ElementNodeClass(const std::string& typeName) {
    for (const NodeClass& row : kClasses) {
        if (typeName == row.name) {
            return row.nodeClass;
        }
    }
    for (const NodeClass& row : kGasketClasses) {
        if (typeName.compare(0, kGasketCompared, row.name) == 0) {
            return row.nodeClass;
        }
    }
    return -1;
}

bool ElementNodeOrder(AbaqusImporter&, std::string typeName, std::vector<int>& order) {
    order = PermutationOf(typeName);
    return true;
}

const std::vector<int>& ElementNodePermutation(const std::string& typeName) {
    return PermutationOf(typeName);
}

std::vector<int> OrderedElementNodes(const std::string& typeName, const std::vector<int>& nodes) {
    return OrderedElementNodes(PermutationOf(typeName), nodes);
}

std::vector<int> OrderedElementNodes(const std::vector<int>& order, const std::vector<int>& nodes) {
    std::vector<int> ordered;
    ordered.reserve(nodes.size());
    for (int position : order) {
        if (static_cast<std::size_t>(position) < nodes.size()) {
            ordered.push_back(nodes[static_cast<std::size_t>(position)]);
        }
    }
    for (std::size_t extra = order.size(); extra < nodes.size(); ++extra) {
        ordered.push_back(nodes[extra]);
    }
    return ordered;
}

}  // namespace PelmorOrvia
