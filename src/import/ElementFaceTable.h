#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace PelmorOrvia {

// The element faces the spatial fields sample: an element's solver type name gives its family
// (ElementNameTable), the family the node positions of each face (ElementFamilyTable). Besides
// the Abaqus names, the name table lists the Nastran and ANSYS names of the same shapes, so that
// the element collectors of any host model are understood.
//
// Both tables are sorted by name in byte order (strcmp: '(' sorts below the digits, the digits
// below the capitals), which the binary searches of FindElementName and FindElementFamily need.
//
// A name row may carry an alternative family and the node count at which it applies: a brick
// whose last two nodes are 0 (collapsed) counts 6 nodes and is a wedge. An alternative node
// count of 0 never applies.
struct ElementNameRow {
    const char* name;
    const char* family;
    int nodeCount;
    // Empty when there is none.
    const char* alternativeFamily;
    int alternativeNodeCount;
};

// A family's faces, numbered from 0 (face 0 is the face the load label P1 names). Each face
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
// The quadratic families add their mid-side nodes after the corners of each face. Beams,
// masses and shells have one face: the whole element.
struct ElementFamilyRow {
    static constexpr std::size_t kPositions = 48;

    const char* family;
    int faceCount;
    int perFace;
    std::array<int, kPositions> positions;
};

// The rows, sorted by name in byte order.
const ElementNameRow* ElementNameTable(std::size_t& count);
const ElementFamilyRow* ElementFamilyTable(std::size_t& count);

// The row of exactly that name (case counts); null when none.
const ElementNameRow* FindElementName(const std::string& name);
const ElementFamilyRow* FindElementFamily(const std::string& family);

}  // namespace PelmorOrvia
