#pragma once

namespace Pelmor {

// One point of an integration rule: the natural coordinates and the weight. Coordinates a rule
// does not use are 0 (η and ζ on a line, ζ on a surface).
struct IntegrationPoint {
    double xi;
    double eta;
    double zeta;
    double weight;
};

// One level of a rule: its points, in the order in which sums over the level run. The points
// belong to the rule's table, which lives as long as the process; a level of 0 points is no
// level.
struct IntegrationLevel {
    int count = 0;
    const IntegrationPoint* points = nullptr;

    const IntegrationPoint* begin() const { return points; }
    const IntegrationPoint* end() const { return points + count; }
    // Point i, counted from 1.
    const IntegrationPoint& operator()(int i) const { return points[i - 1]; }
};

}  // namespace Pelmor
