/*
 * Writes the node data lines of force and moment loads, one line per non-zero component of an
 * accepted node. The public writers choose the property names, the degree-of-freedom separators
 * and the fallback, then go through WriteMagnitudeLines or WriteComponentLines into
 * WriteNodeLines; writeComponentScaleLines calls it directly. WriteNodeLines walks and filters the
 * locations and calls back for three values per node. A property that is absent or unset counts as
 * 0, so it adds no line of its own.
 */
#include "export/lbc/LoadComponentLines.h"

#include <cmath>
#include <limits>

#include "export/deck/wabDeck.h"
#include "export/lbc/SubsetExport.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/base/IntToString.h"
#include "pelmor_api/base/Tolerance.h"
#include "pelmor_api/mesh/NodeManager.h"
#include "pelmor_api/model/FeModel.h"

namespace PelmorOrvia {

// The three entries follow the x, y, z order of Vector3: forces act on degrees of freedom 1 to 3,
// moments on 4 to 6.
const DofSeparators kForceDofs = {", 1, ", ", 2, ", ", 3, "};
const DofSeparators kMomentDofs = {", 4, ", ", 5, ", ", 6, "};
const char* const kForceNotAtNodes =
    "a force or moment on an element, a face or an edge is a total over it, which the deck's "
    "node lines do not divide among its nodes";

namespace {

using Vector3 = std::array<double, 3>;

// Direction components this close to 0 are 0.
constexpr double kTinyComponent = 1e-10;

// Which location a walk visits next.
enum class LineWalk { kNodeList, kNext };

// The squares' sum where it neither underflows nor overflows (a force of 1e-250 has that length,
// not 0; one of 1e300 is no infinity).
double Length(const Vector3& v) {
    // For 1e-250 the squares underflow to 0, which isnormal rejects, so hypot gives the length. A
    // zero vector takes the same path and gives 0.
    const double squares = v[0] * v[0] + v[1] * v[1] + v[2] * v[2];
    return std::isnormal(squares) ? std::sqrt(squares) : std::hypot(v[0], v[1], v[2]);
}

bool IsZero(const Vector3& v) {
    return v[0] == 0.0 && v[1] == 0.0 && v[2] == 0.0;
}

Vector3 Scaled(const Vector3& v, double factor) {
    return {v[0] * factor, v[1] * factor, v[2] * factor};
}

// The threshold is absolute and meant for directions, not load values: a force of 1e-12 passed
// through here would vanish.
Vector3 WithoutTinyComponents(Vector3 v) {
    for (double& component : v) {
        if (component >= -kTinyComponent && component <= kTinyComponent) {
            component = 0.0;
        }
    }
    return v;
}

double ValueOrZero(double value) {
    return IsUnsetValue(value) ? 0.0 : value;
}

// An empty name is answered without asking the location, and its component then reads as 0.
bool IsHeld(const LbcLocation& location, const std::string& name) {
    return !name.empty() && location.HasProperty(name.c_str());
}

Vector3 ComponentValues(const LbcLocation& location, const ComponentNames& names) {
    if (names.scaleFactors) {
        return {componentScaleFactor(location, names.x()),
                componentScaleFactor(location, names.y()),
                componentScaleFactor(location, names.z())};
    }
    return {componentValue(location, names.x()), componentValue(location, names.y()),
            componentValue(location, names.z())};
}

// The visit of the common walk: lines of the values valuesAt gives for each accepted node.
template <class ValuesAt>
void WriteNodeLines(FeModel* model, DistributedLbc locations, wabDeck& deck, LineWalk walk,
                    const DofSeparators* dofs, ValuesAt valuesAt) {
    NodeManager& nodes = model->GetNodeManager();
    locations.Rewind();
    for (int visited = 0; visited < locations.NumLocations(); ++visited) {
        // Each pass makes one fetch, whichever walk is chosen, so the count from NumLocations
        // bounds both.
        const LbcLocation location = walk == LineWalk::kNext
                                         ? locations.GetNextLocation()
                                         : locations.GetLocation(kNodeLocationList);
        // This comes before the id is used as a node id, because an element, face or edge location
        // holds an element id there.
        if (!isNodeLocation(location)) {
            deck.skipItem("load location", locationText(location), kForceNotAtNodes);
            continue;
        }
        const int id = location.GetId();
        if (!isInSubsetExport(model, kSubsetNode, id)) {
            continue;
        }
        nodes.Find(id);
        // Without separators the walk still reports locations that are not nodes, but writes no
        // node lines.
        if (dofs == nullptr) {
            continue;
        }
        const Vector3 values = valuesAt(location);
        // A zero component gets no line: a force of (0, 0, -5) writes only degree of freedom 3,
        // and a zero load writes nothing.
        for (int i = 0; i < 3; ++i) {
            if (values[i] != 0.0) {
                writeNodeDofLine(deck, id, (*dofs)[i], values[i]);
            }
        }
    }
}

// A magnitude property along the location's direction scaled to length 1.
void WriteMagnitudeLines(FeModel* model, DistributedLbc locations, wabDeck& deck,
                         const char* property, bool fromScaleFactor, const DofSeparators& dofs) {
    WriteNodeLines(model, std::move(locations), deck, LineWalk::kNodeList, &dofs,
                   [&](const LbcLocation& location) {
                       const double magnitude = fromScaleFactor
                                                    ? componentScaleFactor(location, property)
                                                    : componentValue(location, property);
                       Vector3 direction = locationDirection(location);
                       const double length = Length(direction);
                       // A direction (0, 3, 4) has length 5 and becomes (0, 0.6, 0.8), so
                       // magnitude 10 writes 6 and 8. A zero direction is divided by 1 instead,
                       // which keeps it zero and avoids NaN values.
                       direction = Scaled(direction, 1.0 / (length == 0.0 ? 1.0 : length));
                       // Tiny components go before the magnitude is applied; otherwise a rounding
                       // residue of 6e-17 under a magnitude of 1e6 would write a line of 6e-11.
                       return Scaled(WithoutTinyComponents(direction), magnitude);
                   });
}

// Whether m d gives the components back but for rounding: d is their own unit vector (each
// product within a few ulps of the length of the value it stands for).
bool GivesComponentsBack(const Vector3& values, double magnitude, const Vector3& direction) {
    // The tolerance grows with the magnitude: for 40 it is about 7e-14, wide enough to accept
    // 40.00000000000001 as 40.
    const double tolerance = 8.0 * std::numeric_limits<double>::epsilon() * magnitude;
    for (int i = 0; i < 3; ++i) {
        // The negated comparison makes a NaN count as a mismatch, since it fails every "<=".
        if (!(std::fabs(direction[i] * magnitude - values[i]) <= tolerance)) {
            return false;
        }
    }
    return true;
}

// The length of the component values along the location's direction; with fallback, a location
// without a direction takes the components' own. A direction that is the components' own unit
// vector leaves the components as the host holds them, bit for bit: m d would only round them
// (40 coming back as 40.00000000000001, a little further at every round trip).
void WriteComponentLines(FeModel* model, DistributedLbc locations, wabDeck& deck,
                         const ComponentNames& names, const DofSeparators& dofs, bool fallback) {
    WriteNodeLines(model, std::move(locations), deck, LineWalk::kNodeList, &dofs,
                   [&](const LbcLocation& location) {
                       const Vector3 values = ComponentValues(location, names);
                       const double magnitude = Length(values);
                       Vector3 direction = locationDirection(location);
                       // With components (3, 0, 4) and no direction, the fallback gives (0.6, 0,
                       // 0.8), and the check below then returns the components themselves. Without
                       // the fallback a zero direction writes no lines.
                       if (fallback && IsZero(direction) && magnitude != 0.0) {
                           direction = Scaled(values, 1.0 / magnitude);
                       }
                       direction = WithoutTinyComponents(direction);
                       if (magnitude != 0.0 && GivesComponentsBack(values, magnitude, direction)) {
                           return values;
                       }
                       // A direction that differs from the components' own decides where the load
                       // goes: components (0, 0, 5) with direction (1, 0, 0) write 5 on the first
                       // axis.
                       return Scaled(direction, magnitude);
                   });
}

}  // namespace

// The index is not checked, so it must lie within names. scaleFactors is carried over so that the
// kept component is read by the same getter as before.
ComponentNames ComponentNames::Only(int component) const {
    ComponentNames only;
    only.names[component] = names[component];
    only.scaleFactors = scaleFactors;
    return only;
}

bool isNodeLocation(const LbcLocation& location) {
    return location.GetLocationType() == kOnNode;
}

std::string locationText(const LbcLocation& location) {
    const std::string id = IntToString(location.GetId());
    // The host counts faces and edges from 0, the message from 1.
    const std::string number = IntToString(location.GetFaceOrEdge() + 1);
    switch (location.GetLocationType()) {
        case kOnNode:
            return "node " + id;
        case kOnElement:
            return "element " + id;
        case kOnFace:
            return "face " + number + " of element " + id;
        case kOnEdge:
            return "edge " + number + " of element " + id;
        default:
            return "location of type " + IntToString(location.GetLocationType()) + " on " + id;
    }
}

// An empty name, a property the location lacks and an unset value all give 0, so callers cannot
// tell them from a stored 0.
double componentValue(const LbcLocation& location, const std::string& name) {
    return IsHeld(location, name) ? ValueOrZero(location.GetValue(name.c_str(), kUnsetValue)) : 0.0;
}

double componentScaleFactor(const LbcLocation& location, const std::string& name) {
    return IsHeld(location, name) ? ValueOrZero(location.GetScaleFactor(name.c_str())) : 0.0;
}

std::array<double, 3> locationDirection(const LbcLocation& location) {
    const std::vector<double> direction = location.GetDirection();
    // Fewer than three numbers count as no direction; the zero vector is what the fallback and the
    // zero-length guard look for.
    if (direction.size() < 3) {
        return {0.0, 0.0, 0.0};
    }
    return {direction[0], direction[1], direction[2]};
}

// The separator carries the degree of freedom as well as the commas, so the callers pass an entry
// of kForceDofs or kMomentDofs.
void writeNodeDofLine(wabDeck& deck, int nodeId, const char* separator, double value) {
    deck.writeText(" ").writeInt(nodeId).writeText(separator).writeReal(value).writeText("\n");
}

void writeForceLines(FeModel* model, DistributedLbc locations, wabDeck& deck,
                     bool fromScaleFactor) {
    WriteMagnitudeLines(model, std::move(locations), deck, LbcNames::kTotalForce, fromScaleFactor,
                        kForceDofs);
}

void writeMomentLines(FeModel* model, DistributedLbc locations, wabDeck& deck,
                      bool fromScaleFactor) {
    WriteMagnitudeLines(model, std::move(locations), deck, LbcNames::kTotalMoment, fromScaleFactor,
                        kMomentDofs);
}

void writeForceComponentLines(FeModel* model, DistributedLbc locations, wabDeck& deck,
                              const ComponentNames& names) {
    WriteComponentLines(model, std::move(locations), deck, names, kForceDofs, true);
}

void writeDirectedForceLines(FeModel* model, DistributedLbc locations, wabDeck& deck,
                             const ComponentNames& names) {
    WriteComponentLines(model, std::move(locations), deck, names, kForceDofs, false);
}

void writeMomentComponentLines(FeModel* model, DistributedLbc locations, wabDeck& deck,
                               const ComponentNames& names) {
    WriteComponentLines(model, std::move(locations), deck, names, kMomentDofs, false);
}

void writeDirectedMomentLines(FeModel* model, DistributedLbc locations, wabDeck& deck,
                              const ComponentNames& names) {
    // Component moments have no fallback either way, so both moment writers give the same lines.
    writeMomentComponentLines(model, std::move(locations), deck, names);
}

void writeComponentScaleLines(FeModel* model, DistributedLbc locations, wabDeck& deck,
                              const ComponentNames& names, int kind) {
    const DofSeparators* dofs = kind == kForceScales    ? &kForceDofs
                                : kind == kMomentScales ? &kMomentDofs
                                                        : nullptr;
    // Scale factors are written as held, with no direction applied and no tiny values cleared;
    // names.scaleFactors is not consulted, and a kind other than forces or moments writes no node
    // lines.
    WriteNodeLines(model, std::move(locations), deck, LineWalk::kNext, dofs,
                   [&](const LbcLocation& location) -> Vector3 {
                       return {componentScaleFactor(location, names.x()),
                               componentScaleFactor(location, names.y()),
                               componentScaleFactor(location, names.z())};
                   });
}

}  // namespace PelmorOrvia
