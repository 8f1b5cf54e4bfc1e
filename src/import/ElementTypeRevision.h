#pragma once

#include <string>
#include <vector>

#include "catalog/ElementCatalog.h"

namespace PelmorOrvia {

class AbaqusImporter;

// Which element types the import takes and how their nodes are ordered in the host.
//
// The tables are the element catalogue's (catalog/ElementCatalog.h); these are the importer's
// rules over them.
//
// ReviseElementType: a type with a family that is no connection (abqElemFamily 0, 4..20,
// 23..26) is taken as it is (0). Any other name (no family, or a coupling, equation, edge-face
// connection or gap) goes through RevisedTypeName, the ordered table of prefixes: the first row
// whose prefix the name begins with replaces the name (1: "C3D8T" -> "C3D8", "SC8RT" -> "SC8R");
// no row: refused (2), the name unchanged.
//
// ElementNodeClass: the importer's node-order class (ImportNodeClass).
//
// ElementNodeOrder: the class's permutation (ImportNodeRevision); entry i is the 0-based
// position in the deck's node list of the node that becomes host node i.
//
// OrderedElementNodes applies the type's permutation to a deck node list: positions beyond the
// list are skipped, and nodes beyond the permutation follow in deck order, so no node is lost
// and nothing is read outside either list.
int ReviseElementType(std::string& typeName);
int ElementNodeClass(const std::string& typeName);
bool ElementNodeOrder(AbaqusImporter& importer, std::string typeName, std::vector<int>& order);
std::vector<int> OrderedElementNodes(const std::string& typeName, const std::vector<int>& nodes);
// The same with the type's permutation (ElementNodePermutation) looked up once by the caller,
// for a block of elements of one type.
const std::vector<int>& ElementNodePermutation(const std::string& typeName);
std::vector<int> OrderedElementNodes(const std::vector<int>& order, const std::vector<int>& nodes);

// The host's 0-based face for the solver's face number a deck label carries (S1, F1, R1, P1 and
// SNEG as 1, SPOS as 2) on an element of that type, by the catalogue's face-label table
// (HostFaceOfSolverFace): a shell's sides swap (S2, the positive side, is the host's face 0), a
// pressure on a shell names its face 0 whatever its number, a continuum shell's label is turned
// back as the import turns SC6R and SC8R (and the types it revises to them) over and the writer
// turns them back; every other label less one. Every reader of a face label asks here.
int HostFaceOfLabel(const std::string& typeName, int label, FaceLabelKind kind);

}  // namespace PelmorOrvia
