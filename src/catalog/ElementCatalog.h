#pragma once

#include <array>
#include <string>
#include <vector>

namespace PelmorOrvia {

// The element catalogue: what this module knows about solver element types, in static tables and
// pure look-ups, no state. The deck writer, the importer, the queries and the checks all read it;
// nothing else spells a type name's family, shape, node order or faces. Its other files:
// ElementTypeTable.h and ElementNodeCount.h (the deck reader's codes, node counts and analysis
// kinds of every type a deck may name, by prefix) and HostFaceShapes.h (the host's face shapes of
// the types, the Nastran and ANSYS names with them).
//
// Type names are compared whole and case-sensitively ("C3D10 " and "c3d10" are unknown) unless a
// function says otherwise. Node positions in edge and face rows are 1-based positions in the
// element's node list, in the solver's node order.
//
// Families (the codes are the deck writer's family codes; kNone, -1, for any other name):
//
//   code  family                 type names
//    0    kBeam                  B31 B31H B21 B21H DC1D2
//    1    kCoupling              *KINEMATIC COUPLING, *EQUATION
//    2    kWeldCoupling          *KINEMATIC COUPLING(Weld)
//    3    kEdgeFaceConnection    EF Connection
//    4    kShell8                S8 S8R S8R5 DS8
//    5    kShell4                S4 S4R S4R5 DS4
//    6    kShell6                STRI65 DS6
//    7    kShell3                S3 STRI3 S3R DS3
//    8    kAxisymmetric8         CAX8 CAX8H CAX8R CAX8RH DCAX8
//    9    kAxisymmetric4         CAX4 CAX4H CAX4I CAX4IH CAX4R CAX4RH DCAX4
//   10    kAxisymmetric6         CAX6 CAX6H DCAX6
//   11    kAxisymmetric3         CAX3 CAX3H DCAX3
//   12    kTetra4                C3D4 C3D4H DC3D4
//   13    kTetra10               C3D10 C3D10H C3D10M C3D10MH DC3D10
//   14    kHexa8                 C3D8 C3D8H C3D8R C3D8RH C3D8I C3D8IH DC3D8
//   15    kHexa20                C3D20 C3D20H C3D20R C3D20RH DC3D20
//   16    kWedge6                C3D6 C3D6H DC3D6
//   17    kWedge15               C3D15 C3D15H DC3D15
//   18    kGroundSpring          SPRING1
//   19    kSpring                SPRING2
//   20    kMass                  MASS
//   21    kGap                   GAPUNI
//   22    kSurfaceGap            GAPUNI (surface)
//   23    kContinuumShell6       SC6R
//   24    kContinuumShell8       SC8R
//   25    kGasket6               GK3D6 GK3D6N
//   26    kGasket8               GK3D8 GK3D8N
//
// Kinds of family (the predicates below): beams 0; connections 1, 2, 3, 21, 22 (written from the
// host's connections, not from its meshes); shells 4..7; axisymmetric solids 8..11; solids
// 12..17; springs and masses 18..20; continuum shells 23, 24; gaskets 25, 26.
//
// Shapes and their reference coordinates (natural coordinates; mid-side nodes halfway):
//
//   kTri3, kTri6     1 (0,0)  2 (1,0)  3 (0,1); 4 on 1-2, 5 on 2-3, 6 on 3-1
//   kQuad4, kQuad8   1 (-1,-1)  2 (1,-1)  3 (1,1)  4 (-1,1); 5 on 1-2, 6 on 2-3, 7 on 3-4, 8 on 4-1
//   kTetra4, kTetra10   1 (0,0,0)  2 (1,0,0)  3 (0,1,0)  4 (0,0,1);
//                       5 1-2, 6 2-3, 7 3-1, 8 1-4, 9 2-4, 10 3-4
//   kHexa8, kHexa20  1..4 the quadrilateral at z = -1, 5..8 the same at z = +1;
//                    9..12 on the bottom edges, 13..16 on the top edges, 17..20 on 1-5 .. 4-8
//   kWedge6, kWedge15   1..3 the triangle at z = -1, 4..6 at z = +1;
//                       7..9 bottom edges, 10..12 top edges, 13..15 on 1-4, 2-5, 3-6
//
// Faces come in two numberings. The deck faces (ShapeGeometry::faces) are this module's own
// numbering, not the solver's face labels (the first wedge face runs 3-2-1); a quadratic face
// lists corner, mid-side, corner, mid-side ... The host faces (ShapeGeometry::hostFaces) are the
// host's numbering of a solid's faces; they list the corners first, then the mid-side nodes.
// Host face h holds the nodes of the solver's face that abqFaceNumber labels for it (a
// hexahedron's host faces 4 and 5 are its x = +1 and y = +1 faces, the solver's S4 and S5; a
// wedge's host faces 3 to 5 are 1-2-5-4, 2-3-6-5 and 3-1-4-6, the solver's S3 to S5, which are
// the deck faces 5, 3 and 4). Planar shapes have one deck face, the whole element, and no host
// faces.

enum class ElementFamily : int {
    kNone = -1,
    kBeam = 0,
    kCoupling = 1,
    kWeldCoupling = 2,
    kEdgeFaceConnection = 3,
    kShell8 = 4,
    kShell4 = 5,
    kShell6 = 6,
    kShell3 = 7,
    kAxisymmetric8 = 8,
    kAxisymmetric4 = 9,
    kAxisymmetric6 = 10,
    kAxisymmetric3 = 11,
    kTetra4 = 12,
    kTetra10 = 13,
    kHexa8 = 14,
    kHexa20 = 15,
    kWedge6 = 16,
    kWedge15 = 17,
    kGroundSpring = 18,
    kSpring = 19,
    kMass = 20,
    kGap = 21,
    kSurfaceGap = 22,
    kContinuumShell6 = 23,
    kContinuumShell8 = 24,
    kGasket6 = 25,
    kGasket8 = 26,
};

enum class ElementShape {
    kNone,
    kPoint,
    kLine2,
    kTri3,
    kQuad4,
    kTri6,
    kQuad8,
    kTetra4,
    kTetra10,
    kHexa8,
    kHexa20,
    kWedge6,
    kWedge15,
};

// Every family with a code, in code order (kNone excluded).
const std::vector<ElementFamily>& AllFamilies();
// Every shape but kNone.
const std::vector<ElementShape>& AllShapes();

// The family of a type name; kNone for an unknown name and for null.
ElementFamily abqElemFamily(const char* typeName);
ElementFamily FamilyOfType(const std::string& typeName);

// The family's numeric code (-1 for kNone).
constexpr int FamilyCode(ElementFamily family) {
    return static_cast<int>(family);
}

bool IsBeamFamily(ElementFamily family);
bool IsConnectionFamily(ElementFamily family);
bool IsShellFamily(ElementFamily family);
bool IsAxisymmetricFamily(ElementFamily family);
// Shells and axisymmetric solids: elements with sides rather than faces.
bool IsPlanarFamily(ElementFamily family);
bool IsSolidFamily(ElementFamily family);
bool IsContinuumShellFamily(ElementFamily family);
bool IsGasketFamily(ElementFamily family);
// One family each: SPRING1, SPRING2, MASS.
bool IsGroundSpringFamily(ElementFamily family);
bool IsSpringFamily(ElementFamily family);
bool IsMassFamily(ElementFamily family);

// The element of a point's rotary inertia (*ROTARY INERTIA), no host element of its own: the
// host holds it as the inertia property of the mass element at its node. No family.
inline constexpr const char* kRotaryInertiaType = "ROTARYI";

// The family's shape: kNone for the couplings, the edge-face connections and kNone; gaps are
// two-node lines.
ElementShape ShapeOfFamily(ElementFamily family);
// The node count of the family's shape; 0 where it has none.
int FamilyNodeCount(ElementFamily family);
// Whether the family's shape has mid-side nodes.
bool IsQuadraticFamily(ElementFamily family);

// The names of a family, in table order.
std::vector<const char*> TypeNamesOf(ElementFamily family);

// The type name the deck carries for a host type name: "S8" is written "S8R"; every other name
// as it is.
std::string DeckTypeName(const std::string& typeName);

// The shell type names a deck carries (the shell families' names but "S8"):
//   S8R S8R5 DS8 S4 S4R S4R5 DS4 STRI65 DS6 S3 STRI3 S3R DS3
const std::vector<const char*>& ShellTypeNames();
bool IsShellTypeName(const std::string& typeName);

// Degenerate pairs: a collector holds smaller shapes in the slots of a larger one, so a type has
// a full form and a reduced companion of fewer nodes.
//
//   full                                 reduced
//   S8 S8R S8R5 / DS8                    STRI65 / DS6
//   S4 / S4R S4R5 / DS4                  S3 / S3R / DS3
//   CAX8 CAX8R / CAX8H CAX8RH / DCAX8    CAX6 / CAX6H / DCAX6
//   CAX4 CAX4I CAX4R / CAX4H CAX4IH CAX4RH / DCAX4     CAX3 / CAX3H / DCAX3
//   C3D8 C3D8R C3D8I / C3D8H C3D8RH C3D8IH / DC3D8     C3D6 / C3D6H / DC3D6
//   C3D20 C3D20R / C3D20H C3D20RH / DC3D20             C3D15 / C3D15H / DC3D15
//   GK3D8 / GK3D8N                       GK3D6 / GK3D6N
//   SC8R                                 SC6R
//
// A reduced type keeps its full type's formulation (the H of a hybrid type). FullTypeName: the
// full type of a reduced one, the first name of its row ("STRI65" -> "S8R", "C3D6H" -> "C3D8H";
// SC6R has none); ReducedTypeName: the reduced companion of a full type. Null for any other
// name. DegenerateCompanions: every (full, reduced) pair, in table order (the importer lets the
// reduced type join the meshes of the full one).
const char* FullTypeName(const std::string& typeName);
const char* ReducedTypeName(const std::string& typeName);
const std::vector<std::array<const char*, 2>>& DegenerateCompanions();

// FitElementType: the type name and node count that suit one element's node ids (0: an empty
// slot; slot n is set when the list holds a non-zero id at position n), c being the node count
// given; any name not listed comes back unchanged:
//
//   types                                  result          when (otherwise unchanged)
//   eight-node quadrilaterals, hexahedra   reduced, 6      c is 6, or slots 7 and 8 both empty
//   four-node quadrilaterals               reduced, 3      c is 3, or slot 4 empty
//   twenty-node hexahedra                  reduced, 15     c is 15, or slots 19 and 20 both
//                                                          empty (DC3D20: slots 16 and 17)
//   S3 S3R DS3 CAX3 CAX3H DCAX3            full, 4         c is 4 and slot 4 set; c 4 with slot
//                                                          4 empty: same name, 3
//   STRI65 DS6 CAX6 CAX6H DCAX6            full, 8         c is 8 and slot 8 set; c 8 with slot
//                                                          8 empty: same name, 6
//   SC6R                                   SC8R, 8         as STRI65
//   SC8R                                   SC6R, 6         c is 8 and slot 8 empty
//   six-node wedges (C3D6 .. GK3D6N)       full, 8         c is 8, or slots 7 and 8 both set;
//                                                          c 8 with both empty: same name, 6
//   fifteen-node wedges                    full, 20        c is 20, or slots 19 and 20 both
//                                                          set; c 20 with both empty: same, 15
void FitElementType(std::string& typeName, int& nodeCount, const std::vector<int>& nodeIds);

// Geometry of a shape: node counts, reference coordinates, edges and faces (see the head).
struct ShapeGeometry {
    ElementShape shape;
    int dimension;
    int nodeCount;
    int cornerCount;
    std::vector<std::array<double, 3>> coordinates;
    // {corner, corner} or {corner, corner, mid-side}
    std::vector<std::vector<int>> edges;
    std::vector<std::vector<int>> faces;
    std::vector<std::vector<int>> hostFaces;
};

const ShapeGeometry& GeometryOf(ElementShape shape);

// The mid-side nodes of a shape in the host's stored order, the order abqNodeOrder writes the
// deck's from (the stored kHexa20 has 13..16 on 1-5 .. 4-8 and 17..20 on the top edges, the
// stored kWedge15 10..12 on 1-4, 2-5, 3-6 and 13..15 on the top edges; every other shape stores
// its nodes in the deck's order): entry r holds the two corners (1-based) of the edge that the
// stored node cornerCount + r + 1 sits on. Empty for a shape without mid-side nodes.
const std::vector<std::array<int, 2>>& StoredMidSideEdges(ElementShape shape);

// Edges and faces of a type's element from its stored node list.
//
// A collector may hold several shapes in one slot count, so a list is "full for n" when it has
// exactly n entries and the n-th is not 0:
//
//   families                          slots  full                otherwise
//   4, 6, 8, 10                        8     kQuad8              kTri6
//   5, 7, 9, 11                        4     kQuad4              kTri3
//   12                                 -     kTetra4
//   13                                 -     kTetra10
//   14, 16 (faces also 23..26)         8     kHexa8              kWedge6
//   15, 17                            20     kHexa20             kWedge15
//
// Planar elements have one face, the whole element, whatever face number is asked. "S4R5" and
// "STRI3" have a family but no edges or faces; "SC6R", "SC8R" and the gaskets have faces but no
// edges.
//
// abqEdgeNodes: the node ids of the 1-based edge: count (0, 2 or 3) and edgeNodes (room for 3).
// count is 0 for an unknown name, an edge number outside the shape, or a list too short for it.
void abqEdgeNodes(const char* typeName, const std::vector<int>& nodes, int edge, int& count,
                  int* edgeNodes);
// abqFaceNodes: the node ids of the 1-based deck face: count (0, 3, 4, 6 or 8) and faceNodes
// (room for 8), as for the edges.
void abqFaceNodes(const char* typeName, const std::vector<int>& nodes, int face, int& count,
                  int* faceNodes);
// abqHostFaceNodes: the same for the host's 1-based face number (the host's face plus 1, the
// number abqFaceNumber turns into the solver's label): the nodes of the face the deck's label
// names. Planar elements answer their one face.
void abqHostFaceNodes(const char* typeName, const std::vector<int>& nodes, int hostFace, int& count,
                      int* faceNodes);

// The deck writer's node order (abqNodeOrder): 0-based stored positions, place 0 of the data
// line first:
//
//   kHexa20            stored 13..16 and 17..20 change places
//   kWedge15           stored 10..12 and 13..15 change places
//   kContinuumShell6   4, 6, 5, 1, 3, 2
//   kContinuumShell8   5, 8, 7, 6, 1, 4, 3, 2
//   beams 3 long; the other solids as stored; every other family 40 long, as stored.
//
// Each is the inverse of the importer's revision of the family's types (ImportNodeRevision), so
// a deck element imported and written again carries the deck's own node order.
void abqNodeOrder(ElementFamily family, std::vector<int>& order);

// The deck writer's reversal of a planar element's winding (an axisymmetric element stored
// clockwise seen from +Z is written counter-clockwise): entry k is the 1-based stored position
// that goes to place k of the data line. Corners run the other way round from the last, and each
// mid-side node follows its edge:
//
//   nodes  order
//   3      3 2 1
//   4      4 3 2 1
//   6      3 2 1 5 4 6
//   8      4 3 2 1 7 6 5 8
//   other  empty (never reversed)
const std::vector<int>& ReversedWinding(int nodeCount);

// TurnedShellFace: the solver's face label of a continuum shell's 1-based host face, and the
// host face of a label. The writer turns SC6R and SC8R over (abqNodeOrder above), so a face the
// host numbers on its stored node order carries the label of the turned element's face: bottom
// and top change places and the side faces run the other way round (SC6R 2, 1, 5, 4, 3; SC8R
// 2, 1, 6, 5, 4, 3). Each table is its own inverse, so it serves both ways. Any other family, and
// a face outside the table, answers face unchanged.
int TurnedShellFace(ElementFamily family, int face);

// Face labels as the solver reads them, and the host face each one names.
//
// A face label carries the solver's face number: S2, P2, F2 and R2 give 2. The side labels of
// shells and gaskets carry the number the solver gives that side: SNEG, FNEG and RNEG 1 (the
// bottom, against the element's normal), SPOS, FPOS and RPOS 2 (the top); CalculiX reads a
// shell's S1 as its SNEG and its S2 as its SPOS for surfaces, fluxes, films and radiation alike.
// The host numbers a shell's sides the other way round: its face 0 is the positive side and face
// 1 the negative one, the faces the writer puts down as SPOS and SNEG. A shell pressure pushes
// the same way whatever its number (P, P1 and P2 on a shell are one load to the solver), so
// every pressure label on a shell names the host's face 0 and the sign carries the direction.
// A pressure on a surface (*DSLOAD) takes the surface's labels: its sides S1 and S2 (SNEG, SPOS)
// are the host's face 0 too, the sign carrying the side, while its S3 to S6 load the shell's
// edges (the edge's face of the shell's thickness), the host's faces 2 to 5.
//
//   families          labels                 solver face  1  2  3  4  5  6   host face (0-based)
//   shells 4..7       sides (S, F, R, SPOS)               1  0  2  3  4  5   the sides swap; 3..6
//                                                                             are the edges
//   shells 4..7       pressures (P)                       0  0  0  0  0  0
//   shells 4..7       surface pressures (S)               0  0  2  3  4  5
//   SC8R 24           every kind                          1  0  5  4  3  2   TurnedShellFace
//   SC6R 23           every kind                          1  0  4  3  2      TurnedShellFace
//   every other family, and a number outside its row: the number less one (gaskets: S1 and SNEG
//   are face 0, S2 and SPOS face 1; axisymmetric elements: their edges S1..S4 are faces 0..3)
//
// FaceLabelRows lists the rows for tests; HostFaceOfSolverFace answers the table.
enum class FaceLabelKind { kSide, kPressure, kSurfacePressure };

struct FaceLabelRow {
    bool (*applies)(ElementFamily);
    ElementFamily family;  // kNone: every family `applies` accepts
    FaceLabelKind kind;
    bool anyKind;
    std::vector<int> hostFaces;  // entry n - 1: the host face of solver face n
};
const std::vector<FaceLabelRow>& FaceLabelRows();
int HostFaceOfSolverFace(ElementFamily family, FaceLabelKind kind, int label);

// The inverse of HostFaceOfSolverFace, read off it rather than kept as a table of its own: the
// lowest solver face label (1-based) that names the host face (0-based) for that kind, so
// whatever the table holds, a label written from a host face is read back as that face. 0 when
// no label names it (a negative host face).
int SolverFaceOfHostFace(ElementFamily family, FaceLabelKind kind, int hostFace);

// What the importer does with type names and node lists.
//
// RevisedTypeName: the replacement of a type name the importer does not take as it is, by an
// ordered table of prefixes, longer names before their own prefixes ("C3D8T" -> "C3D8", "SC8RT"
// -> "SC8R"); null when no prefix begins the name.
const char* RevisedTypeName(const std::string& typeName);

// The importer's node-order class of a whole type name; only the gasket classes (20, 21) compare
// the first five characters ("GK3D6", "GK3D8"). -1 for any other name.
//
//   0 B31 DC1D2                       8 C3D4*     12 C3D6*    16 GAPUNI
//   1 *KINEMATIC COUPLING, *EQUATION  9 C3D10*    13 C3D15*   17 GAPUNI (surface)
//   2 *KINEMATIC COUPLING(Weld)      10 C3D8*     14 SPRING2  18 SC8R
//   3 EF Connection                  11 C3D20*    15 MASS     19 SC6R
//   4..7 eight-, four-, six- and three-node shells and axisymmetric solids (not S4R5, STRI3)
int ImportNodeClass(const std::string& typeName);

// The importer's node revision of a type: entry i is the 0-based position in the deck's node
// list of the node that becomes host node i. C3D20 exchanges nodes 13..16 with 17..20 (1-based),
// C3D15 10..12 with 13..15, SC8R and SC6R are turned over; beams have three entries, the other
// solids their own node count, every other class the 40-entry identity.
const std::vector<int>& ImportNodeRevision(const std::string& typeName);
// Its inverse: entry j is the host position of the deck's node j, so that applying the inverse
// to a host node list gives the deck's order back.
const std::vector<int>& ImportNodeRevisionInverse(const std::string& typeName);

// Every revision row with its inverse, for tests of the tables.
struct NodeRevision {
    int nodeClass;
    std::vector<int> order;
    std::vector<int> inverse;
};
const std::vector<NodeRevision>& ImportNodeRevisions();

}  // namespace PelmorOrvia
