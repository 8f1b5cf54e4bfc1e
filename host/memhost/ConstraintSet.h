#pragma once

#include <utility>
#include <vector>

namespace Memhost {

// One constraint equation: the dependent node and coefficient, then the independent entries.
struct ConstraintRecord {
    int dependentNode = 0;
    double dependentCoefficient = 1.0;
    std::vector<std::pair<int, double>> entries;
};

// A collection of constraint elements (of a mesh mating or an element collector).
struct ConstraintSet {
    int matingType = 0;
    bool coincident = false;
    int sourceEntityType = 0;
    int targetEntityType = 0;
    std::vector<ConstraintRecord> constraints;
};

}  // namespace Memhost
