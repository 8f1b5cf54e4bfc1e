#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace PelmorOrvia {

// The element faces the spatial fields sample, by the host's shape names ("SOL_8", "TNS_4" ...):
// an element's type name gives its host shape (HostFaceShapeOf), the shape the node positions of
// each face (FacesOfHostShape).
//
// A catalogued solver type takes its family's host shape:
//
//   families                 shape     alternative
//   beams                    BEM_2
//   MASS                     MAS_1
//   eight-node shells        TNS_8     TNS_6 at 6 nodes
//   four-node shells         TNS_4     TNS_3 at 3 nodes
//   six-node shells          TNS_6     TNS_8 at 8 nodes
//   three-node shells        TNS_3     TNS_4 at 4 nodes
//   C3D4 ..  C3D10 ..        SOL_4     SOL_10
//   eight-node hexahedra     SOL_8     SOL_6 at 6 nodes (SC8R too)
//   twenty-node hexahedra    SOL_20    SOL_15 at 15 nodes
//   six-node wedges, SC6R    SOL_6
//   fifteen-node wedges      SOL_15
//
// the other families (axisymmetric solids, gaskets, springs, connections) none. Besides the
// solver's names, the Nastran and ANSYS names of the same shapes are listed ("CHEXA(8)",
// "SOLID186(mixed order)"), so that the element collectors of any host model are understood.
// Names are compared whole and case-sensitively.
//
// The alternative applies when the element fills exactly that many nodes (a brick whose last two
// nodes are 0 counts 6 nodes and is a wedge); an alternative node count of 0 never applies.
struct HostFaceShape {
    const char* shape;
    int nodeCount;
    // Empty when there is none.
    const char* alternativeShape;
    int alternativeNodeCount;
};

// A host shape's faces, numbered from 0 (face 0 is the face the load label P1 names). Each face
// takes perFace entries of positions, face after face; a position is a 0-based index into the
// element's node list, -1 ends a shorter face, entries after the last face are 0.
//
//   SOL_8 (brick)              SOL_6 (wedge)              SOL_4 (tetrahedron)
//   face 0  0 3 2 1            face 0  0 2 1              face 0  0 2 1
//   face 1  4 5 6 7            face 1  3 4 5              face 1  0 1 3
//   face 2  0 1 5 4            face 2  0 1 4 3            face 2  1 2 3
//   face 3  1 2 6 5            face 3  1 2 5 4            face 3  2 0 3
//   face 4  2 3 7 6            face 4  2 0 3 5
//   face 5  3 0 4 7
// The quadratic shapes add their mid-side nodes after the corners of each face. Beams, masses
// and shells have one face: the whole element.
struct HostShapeFaces {
    static constexpr std::size_t kPositions = 48;

    const char* shape;
    int faceCount;
    int perFace;
    std::array<int, kPositions> positions;
};

// Null when the name has none.
const HostFaceShape* HostFaceShapeOf(const std::string& typeName);
const HostShapeFaces* FacesOfHostShape(const std::string& shape);

}  // namespace PelmorOrvia
