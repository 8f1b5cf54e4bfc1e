// The nodes of the deck and its coordinate systems.
//
// UploadNodes: *SYSTEM records get the labels
// 1..s in stored order, *TRANSFORM records s+1..s+t; each node carries the *SYSTEM of its block
// as reference system and the first transform whose node set holds it as displacement system.
// Nodes go in ascending id order over all blocks, through the manager's in-memory Add (no
// duplicate check, no host call per node), their coordinates read where the deck holds them.
//
// A failure while the systems are made (a repeated label) writes " Error Occured during Nodes
// importing. " to the listing and is thrown as that text.
//
// A *SYSTEM given with points A and B only takes the third point the reader derived for its
// nodes, so the system made here and the node coordinates read under it agree; its y axis is
// the part of C - A square to its x axis, as the reader's frame takes it.
//
// UploadOrientations: every *ORIENTATION record becomes a named system labelled counter + n (n
// counting the records so far, this one included; the counter then moves past them all, so
// the label s + t + 1 is never used). SYSTEM=CYLINDRICAL gives kind 1, SPHERICAL 2, anything
// else 0. A cylindrical or spherical record's frame has its origin at the first point and its z
// axis towards the second (an axis along global x leaves no x axis: the frame is degenerate).
// The record's angle turns the frame about its local direction. The orientation maps hold,
// by name, the label and kind of the last record of that name, and its keyword line when its
// axes are not the global ones.

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <queue>
#include <unordered_map>
#include <vector>

#include "import/AbaqusImporter.h"
#include "import/UploadOperation.h"
#include "pelmor_api/attributes/Attributes.h"
#include "pelmor_api/csys/CsysManager.h"
#include "pelmor_api/errors/Exception.h"
#include "pelmor_api/errors/Need.h"
#include "pelmor_api/mesh/NodeManager.h"
#include "pelmor_api/model/FeModel.h"
#include "reader/listing/ListingMessage.h"
#include "reader/records/abrParameterId.h"

namespace PelmorOrvia {

namespace {

constexpr const char* kNodesFailed = " Error Occured during Nodes importing. ";

std::vector<double> Components(const abrVector& v) {
    return {v.At(0), v.At(1), v.At(2)};
}

std::vector<double> Row(const abr3DMatrix& m, int row) {
    return {m.At(row, 0), m.At(row, 1), m.At(row, 2)};
}

void AddSystems(AbaqusImporter& importer, CsysManager& systems) {
    for (int k = 0; k < importer.nodes.SystemCount(); ++k) {
        const abrSystem system = importer.SystemAt(k);
        const abr3DVector a = system.Point(0);
        const abrVector x = system.Point(1).Minus(a);
        // The third point lies in the local x-y plane, anywhere in it: the y axis is the part of
        // C - A square to x, as the reader placed the block's nodes (a skewed y axis would hold
        // the nodes' coordinates in another frame than the one they were given in).
        const abrVector toC = system.ThirdPoint().Minus(a);
        const double xx = x.Dot(x);
        const abrVector y = xx > 0.0 ? toC.Minus(x.Times(toC.Dot(x) / xx)) : toC;
        systems.Add(importer.coordinateSystemLabel, system.CoordinateType() - 1, Components(a),
                    Components(x), Components(y), Components(abr3DVector::Cross(x, y)));
        ++importer.coordinateSystemLabel;
    }
    for (int k = 0; k < importer.nodes.TransformCount(); ++k) {
        abrTransform& transform = importer.nodes.TransformAt(k);
        const abr3DMatrix axes =
            importer.nodes.TransformMatrix(transform, &importer.fields.lineMap);
        systems.Add(importer.coordinateSystemLabel, abrNodePart::TransformType(transform),
                    Components(abrNodePart::TransformOrigin(transform)), Row(axes, 0), Row(axes, 1),
                    Row(axes, 2));
        transform.SetNumber(importer.coordinateSystemLabel);
        ++importer.coordinateSystemLabel;
    }
}

// Node id -> the label of the first transform whose NSET holds it. A transform on a node set the
// deck does not define turns no node (the solver refuses it): named at its line.
std::unordered_map<int, int> DisplacementSystems(AbaqusImporter& importer) {
    const abrNodePart& nodes = importer.nodes;
    std::unordered_map<int, int> labels;
    for (int k = 0; k < nodes.TransformCount(); ++k) {
        const abrTransform& transform = nodes.TransformAt(k);
        abrParameterValue nset;
        if (transform.Parameters().Get(PARAM_NSET, nset) != 1) {
            continue;
        }
        const abrNodeSet* set = nodes.NodeSetByName(nset.text);
        if (set == nullptr) {
            importer.WarnAtLine(transform.Line(),
                                "*TRANSFORM, NSET=" + std::string(nset.text) +
                                    ": the deck defines no node set of that name; the transform "
                                    "turns no node");
            continue;
        }
        for (int id : set->Ids()) {
            labels.emplace(id, transform.Number());
        }
    }
    return labels;
}

int OrientationKind(const abrSection& orientation) {
    abrParameterValue system;
    if (orientation.Parameters().Get(PARAM_SYSTEM, system) != 1) {
        return 0;
    }
    const std::string text = system.text;
    return text == "CYLINDRICAL" ? 1 : text == "SPHERICAL" ? 2 : 0;
}

std::string OrientationName(const abrSection& orientation) {
    abrParameterValue name;
    return orientation.Parameters().Get(PARAM_NAME, name) == 1 ? std::string(name.text)
                                                               : std::string();
}

}  // namespace

int UploadNodes(AbaqusImporter& importer) {
    FeModel& model = *Need(importer.model, "No model to import the nodes into");
    importer.coordinateSystemLabel = 1;
    try {
        AddSystems(importer, model.GetCsysManager());
    } catch (...) {
        WriteListingLine(importer.Listing(), TranslatedMessage(kNodesFailed));
        throw Exception(kNodesFailed);
    }

    const std::unordered_map<int, int> displacement = DisplacementSystems(importer);
    NodeManager& nodes = model.GetNodeManager();
    const Attributes none;
    int total = 0;
    for (int b = 0; b < importer.nodes.NodeBlockCount(); ++b) {
        total += importer.nodes.NodeBlockAt(b).NodeCount();
    }
    nodes.ReserveForAdd(total);
    // The nodes go in ascending id order over all blocks (each block holds its own in that
    // order, and no id is in two blocks), so the model's and the host's lists of them are runs
    // of consecutive ids, and look-ups by id need no index of their own.
    const auto add = [&](const abrNodeBlock& block, int i) {
        const int reference = block.SystemNumber();
        const abrNodeView node = block.NodeAt(i);
        const auto found = displacement.find(node.Id());
        const int moved = found != displacement.end() ? found->second : 0;
        // The coordinates stay in the parsed deck while the model is read.
        if (reference > 0 || moved > 0) {
            nodes.AddLasting(node.Id(), node.CoordinateData(), none, reference, moved);
        } else {
            nodes.AddLasting(node.Id(), node.CoordinateData(), none, -1, -1);
        }
        ++importer.nodeCount;
    };
    // The next node of each block that has one, lowest id first.
    struct Head {
        int id;
        int block;
        int position;
        bool operator>(const Head& other) const { return id > other.id; }
    };
    std::priority_queue<Head, std::vector<Head>, std::greater<Head>> heads;
    for (int b = 0; b < importer.nodes.NodeBlockCount(); ++b) {
        const abrNodeBlock& block = importer.nodes.NodeBlockAt(b);
        if (block.NodeCount() > 0) {
            heads.push({block.NodeIds().front(), b, 0});
        }
    }
    while (!heads.empty()) {
        Head head = heads.top();
        heads.pop();
        const abrNodeBlock& block = importer.nodes.NodeBlockAt(head.block);
        const std::vector<std::int32_t>& ids = block.NodeIds();
        // The block's nodes up to the next block's head go at once.
        const int until = heads.empty() ? std::numeric_limits<int>::max() : heads.top().id;
        do {
            add(block, head.position);
            ++head.position;
        } while (head.position < block.NodeCount() && ids[head.position] < until);
        if (head.position < block.NodeCount()) {
            head.id = ids[head.position];
            heads.push(head);
        }
    }
    return 0;
}

int UploadOrientations(AbaqusImporter& importer) {
    CsysManager& systems =
        Need(importer.model, "No model to import the orientations into")->GetCsysManager();
    const int count = importer.sections.OrientationCount();
    for (int i = 0; i < count; ++i) {
        const abrSection orientation = importer.sections.OrientationAt(i);
        const std::string name = OrientationName(orientation);
        const int kind = OrientationKind(orientation);
        double first[3] = {};
        double second[3] = {};
        orientation.GetOrientationPoints(first, second);
        abr3DVector a(first[0], first[1], first[2]);
        abr3DVector b(second[0], second[1], second[2]);
        abr3DVector origin;
        if (kind != 0) {
            origin = a;
            const abrVector d = b.Minus(a);
            const abrVector u =
                abr3DVector::Cross(d.Normalized(), abr3DVector(1.0, 0.0, 0.0)).Normalized();
            a = abr3DVector::FromAnyVector(abr3DVector::Cross(u, d).Normalized());
            b = abr3DVector::FromAnyVector(u);
        }
        int axis = 1;
        double angle = 0.0;
        orientation.GetLocalAxisRotation(axis, angle);
        const abr3DMatrix axes = abr3DMatrix::OrientationAxes(
            a, b, axis, angle, importer.Listing(), importer.FatePlaceOf(orientation.Line()));
        const int label = importer.coordinateSystemLabel + i + 1;
        systems.Add(label, kind, name, Components(origin), Row(axes, 0), Row(axes, 1),
                    Row(axes, 2));
        importer.orientationLabels[name] = label;
        importer.orientationKinds[name] = kind;
        bool turned = kind != 0;
        for (int r = 0; r < 3; ++r) {
            for (int k = 0; k < 3; ++k) {
                turned = turned || std::fabs(axes.At(r, k) - (r == k ? 1.0 : 0.0)) > 1e-12;
            }
        }
        if (turned) {
            importer.turnedOrientationLines[name] = orientation.Line();
        } else {
            importer.turnedOrientationLines.erase(name);
        }
    }
    importer.coordinateSystemLabel += count;
    return 0;
}

}  // namespace PelmorOrvia
