#pragma once

#include <string>
#include <vector>

#include "pelmor_api/base/Tolerance.h"

namespace PelmorOrvia {

class FeModel;
class wabDeck;

// One bolt pre-tension section: a reference node that carries the bolt load and the beam element
// (one-dimensional bolt) or the surface of element faces (three-dimensional bolt) tied to it.
//
// Life: the history writer makes one per bolt load and beam element, sets every field, screens it
// against the bolts written before and, when accepted, calls wabFormat at once; then drops it.
//
// wabFormat writes, for a node the user did not pick,
//   **% Define pre-tension node
//   *NODE
//   <referenceNode>,<x>,<y>,<z>            the beam's midpoint, or the mean of the distinct
//                                          nodes of the faces (the origin when there are none)
// and then
//   **% Define pre-tension section
//   *PRE-TENSION SECTION, ELEMENT=<element>, NODE=<referenceNode>      kinds 1 and 2
//   *PRE-TENSION SECTION, SURFACE=<surfaceName>, NODE=<referenceNode>  kind 3 (deck-safe name)
//   <nx>,<ny>,<nz>                         the local axis as given, else for kinds 1 and 2 the
//                                          beam direction (first node minus second, unit length)
// Kind 3 without a local axis, and a beam whose element has not exactly two nodes, write no
// normal line. Unknown element or node ids throw the managers' errors.
class abqPreTension {
  public:
    enum Kind {
        kForce1D = 1,
        kAdjustment1D = 2,
        kForce3D = 3,
    };

    explicit abqPreTension(FeModel* model);
    ~abqPreTension();

    // 0.
    int wabFormat(wabDeck& deck);
    // The unit vector from the element's second node to its first: 0, or 1 (outputs untouched)
    // when the element does not have exactly two nodes.
    int elementDirection(int elementId, double& dx, double& dy, double& dz);
    // Appends the nodes of the count faces (element id, solver face number) to nodeIds, each
    // node once.
    void collectFaceNodes(const int* elementIds, const int* faceNumbers, int count,
                          std::vector<int>& nodeIds);

    bool userNode = false;
    int referenceNode = 0;
    int element = 0;
    double force = kUnsetValue;
    double adjustment = kUnsetValue;
    int kind = kForce1D;
    int step = 0;
    std::vector<double> localAxis;
    bool hasLocalAxis = false;
    // Pairs of element id and solver face number.
    std::vector<int> faces;
    std::string surfaceName;
    FeModel* model;

  private:
    void referencePosition(double position[3]);
};

}  // namespace PelmorOrvia
