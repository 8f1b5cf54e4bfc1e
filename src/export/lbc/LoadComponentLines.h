#pragma once

#include <array>
#include <string>

#include "pelmor_api/lbc/DistributedLbc.h"

namespace PelmorOrvia {

class FeModel;
class wabDeck;

// The property names of a load's components: x, y, z, then the magnitude. The line writers read
// the first three; an empty name is an absent component and counts as 0, and so does a name the
// load's distribution does not hold.
struct ComponentNames {
    std::array<std::string, 4> names;
    // The components read their scale factors, not their values: the lines of a time-dependent
    // component, whose table is written as the block's amplitude.
    bool scaleFactors = false;

    const std::string& x() const { return names[0]; }
    const std::string& y() const { return names[1]; }
    const std::string& z() const { return names[2]; }
    const std::string& magnitude() const { return names[3]; }
    // Only the component at 0-based index (0 x, 1 y, 2 z); the others and the magnitude empty,
    // scaleFactors kept.
    ComponentNames Only(int component) const;
};

// Which degrees of freedom writeComponentScaleLines writes.
enum ComponentScaleKind {
    kForceScales = 1,   // 1, 2, 3
    kMomentScales = 2,  // 4, 5, 6
};

// The data lines of concentrated forces and moments under a keyword line already written: one
// line per node and non-zero degree of freedom, x, y, z in this order,
//     "          7, 3, -100."
// (a blank, the node id as "%10d", the DOF 1-3 for forces or 4-6 for moments, the value).
//
// The walk: rewind, then visit locations while the visit count is below NumLocations (asked again
// after every visit), in location list 2 (writeComponentScaleLines: the plain next location). A
// node outside a subset export is skipped (isInSubsetExport logs it); every other node is looked
// up in the model's node manager, and an id the model lacks ends the writer with its "Invalid
// node id" exception, the lines before it written. A location that is not a node's (an element,
// a face, an edge) writes no line and is named among the items the deck leaves out
// (wabDeck::skipItem): a force or moment there is a total over the place, not a value at the node
// whose number is the element's id, and no rule here divides it among the place's nodes.
//
// Each writer turns a location into a magnitude m and a direction d; a direction component
// within +-1e-10 becomes 0; the line value is m times the component, written when not 0. A
// component value that is unset (-777777) counts as 0; a location without a direction has the
// zero direction.
//
//   writer                     m                                  d
//   writeForceLines            "TotalForce": value, or the scale  the location's, scaled to
//   writeMomentLines           factor (fromScaleFactor); "Total-  length 1 (zero stays zero)
//                              Moment" for the moment
//   writeForceComponentLines   length of the three components     the location's; when exactly
//                                                                 zero, the components / m
//   writeDirectedForceLines,   length of the three components     the location's, unscaled
//   writeMomentComponentLines,
//   writeDirectedMomentLines
//
// writeComponentScaleLines writes, per component, the location's scale factor of the component's
// property (kForceScales: DOF 1-3, kMomentScales: 4-6, any other kind: no line, the nodes are
// still looked up).
void writeForceLines(FeModel* model, DistributedLbc locations, wabDeck& deck, bool fromScaleFactor);
void writeMomentLines(FeModel* model, DistributedLbc locations, wabDeck& deck,
                      bool fromScaleFactor);
void writeForceComponentLines(FeModel* model, DistributedLbc locations, wabDeck& deck,
                              const ComponentNames& names);
void writeDirectedForceLines(FeModel* model, DistributedLbc locations, wabDeck& deck,
                             const ComponentNames& names);
void writeMomentComponentLines(FeModel* model, DistributedLbc locations, wabDeck& deck,
                               const ComponentNames& names);
void writeDirectedMomentLines(FeModel* model, DistributedLbc locations, wabDeck& deck,
                              const ComponentNames& names);
void writeComponentScaleLines(FeModel* model, DistributedLbc locations, wabDeck& deck,
                              const ComponentNames& names, int kind);

// Whether the location is a node's: the only place a concentrated force or moment is written at.
bool isNodeLocation(const LbcLocation& location);

// Why a force or moment on an element, a face or an edge is left out of the deck.
extern const char* const kForceNotAtNodes;

// The location as the items the deck leaves out name it: "element 10", "face 2 of element 10",
// "edge 1 of element 1", "node 3".
std::string locationText(const LbcLocation& location);

// The location's value and scale factor of the property; 0 for an empty name, a property the
// location does not hold and an unset value or factor.
double componentValue(const LbcLocation& location, const std::string& name);
double componentScaleFactor(const LbcLocation& location, const std::string& name);

// The location's direction; zero when it gives none.
std::array<double, 3> locationDirection(const LbcLocation& location);

// The location list of node-table locations.
constexpr int kNodeLocationList = 2;

// Location types (LbcLocation::GetLocationType).
constexpr int kOnNode = 0;
constexpr int kOnElement = 1;
constexpr int kOnFace = 2;
constexpr int kOnEdge = 3;

// The degree-of-freedom separators of the data lines: ", 1, " ... for forces, ", 4, " ... for
// moments.
using DofSeparators = std::array<const char*, 3>;
extern const DofSeparators kForceDofs;
extern const DofSeparators kMomentDofs;

// One data line: " " + node id ("%10d") + separator + value + "\n".
void writeNodeDofLine(wabDeck& deck, int nodeId, const char* separator, double value);

}  // namespace PelmorOrvia
