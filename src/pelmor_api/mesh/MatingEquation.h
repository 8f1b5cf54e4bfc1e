#pragma once

#include <vector>

namespace PelmorOrvia {

// The one linear equation the mesh mating manager keeps for a dependent node: the dependent
// term, then the independent terms (node ids with one coefficient each, side by side), and what
// the mating that first produced the equation says of itself. The deck writer writes it on the
// translational DOFs (structural analyses) or on the temperature DOF (thermal analyses).
struct MatingEquation {
    int dependentNode = 0;
    double dependentCoefficient = 0.0;
    std::vector<int> independentNodes;
    std::vector<double> independentCoefficients;
    // Codes as MeshMating answers them.
    int matingType = 0;
    int sourceEntityType = 0;
    int targetEntityType = 0;
    // 3 or 6; raised, never lowered, by later matings.
    int sourceDofCount = 0;
    int targetDofCount = 0;
};

}  // namespace PelmorOrvia
