// The axisymmetric mesh rules of the mesh checkers.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "check/logging/ModelCheckLogger.h"
#include "check/mesh/AbaqusMeshChecker.h"
#include "pelmor_api/mesh/ElemManager.h"
#include "pelmor_api/mesh/NodeIterator.h"
#include "pelmor_api/mesh/NodeManager.h"
#include "pelmor_api/model/FeModel.h"

namespace PelmorOrvia {

namespace {

// Absolute bound for the x and y parts of an unnormalised normal. That normal's length is twice
// the area of the corner triangle, so the bound is not an angle.
constexpr double kTolerance = 1e-10;

// Whether the first three nodes run counter-clockwise seen from +z: the normal (p1 - p0) x
// (p2 - p0) points along +z. An element with fewer than three nodes is degenerate: not
// counter-clockwise.
bool IsCounterClockwise(NodeManager& nodes, const std::vector<int>& ids) {
    if (ids.size() < 3) {
        return false;
    }
    double p[3][3];
    for (int corner = 0; corner < 3; ++corner) {
        nodes.GetCoordinates(ids[corner], p[corner]);
    }
    // With p0 = (0,0,0), p1 = (1,0,0), p2 = (0,1,0) the normal w is (0,0,1), which is
    // counter-clockwise. Swapping p1 and p2 gives (0,0,-1), which is not.
    const double u[3] = {p[1][0] - p[0][0], p[1][1] - p[0][1], p[1][2] - p[0][2]};
    const double v[3] = {p[2][0] - p[0][0], p[2][1] - p[0][1], p[2][2] - p[0][2]};
    const double w[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2],
                         u[0] * v[1] - u[1] * v[0]};
    // The comparison with zero is strict, so three nodes on one line, whose normal is zero, do not
    // count as counter-clockwise. Neither does a triangle tilted out of the x-y plane.
    return CheckerUtils::AreEqual(w[0], 0.0, kTolerance) &&
           CheckerUtils::AreEqual(w[1], 0.0, kTolerance) && w[2] > 0.0;
}

}  // namespace

int MeshChecker::CheckAxisymmetricPlane(NodeManager& nodes) {
    CheckerUtils& utils = *GetUtils();
    int outside = 0;
    for (NodeIterator node(&nodes, -1, 0); !node.Done(); ++node) {
        CheckerUtils::Vector point(3);
        node.GetCoordinates(point.data());
        // Axis nodes are collected here as a side effect, whether or not the node passes the plane
        // test. Leaving the loop at the first node outside the plane would cut that collection
        // short.
        if (utils.IsOnAxis(point)) {
            utils.AddAxisNode(node.GetId());
        }
        if (!utils.IsInAxisymmetricPlane(point)) {
            nodes.HighlightNode(node.GetId());
            ++outside;
        }
    }
    if (outside == 0) {
        return 0;
    }
    ModelCheckLogger& log = ModelCheckLogger::Instance();
    // The level comes from a virtual method. Any level other than error or warning logs nothing,
    // yet the nodes stay highlighted and the answer is still 1.
    switch (AxisymmetricPlaneMessageLevel()) {
        case ModelCheckLogger::kError:
            log.LogWithHeader("FATAL ERROR", ModelCheckLogger::kError,
                              "Highlighted nodes are not within the axisymmetric plane.");
            log.Log(ModelCheckLogger::kDetail, "Job is not ready to submit to solver.\n");
            break;
        case ModelCheckLogger::kWarning:
            log.Log(ModelCheckLogger::kWarning,
                    "Highlighted nodes are not within the axisymmetric plane.");
            break;
        default:
            break;
    }
    return 1;
}

int AbaqusMeshChecker::CheckAxisymmetricConnectivity(int collectorIndex) {
    ElemManager& elements = GetFeModel().GetElemManager();
    NodeManager& nodes = GetFeModel().GetNodeManager();
    ElementIteratorColl element(&elements, collectorIndex, 0);
    // Read before the loop, because the cursor has run past the last element by the time the
    // warning is logged.
    const std::string name = element.GetCollectorName();
    int clockwise = 0;
    std::vector<int> ids;
    for (; !element.Done(); ++element) {
        element.GetNodeIds(ids);
        // Zero entries are dropped before the first three ids are taken as corners, so no
        // coordinates are asked for node 0. The order of the rest is kept: {11, 0, 12, 13} becomes
        // {11, 12, 13}.
        ids.erase(std::remove(ids.begin(), ids.end(), 0), ids.end());
        if (!IsCounterClockwise(nodes, ids)) {
            ++clockwise;
        }
    }
    if (clockwise == 0) {
        return 0;
    }
    ModelCheckLogger& log = ModelCheckLogger::Instance();
    log.Log(ModelCheckLogger::kWarning, "%d elements in mesh \"%s\" have clockwise connectivity.",
            clockwise, name);
    log.Log(ModelCheckLogger::kDetail,
            "In an axisymmetric problem, ABAQUS requires elements to have counter-clockwise "
            "connectivity.\nThe nodes of these elements will be re-ordered upon solve or export.");
    return 1;
}

}  // namespace PelmorOrvia
