#pragma once

#include <string>
#include <vector>

namespace PelmorOrvia {

class AbaqusImporter;

// Which element types the import takes and how their nodes are ordered in the host.
//
// ReviseElementType: a type whose family is known (abqElemFamily 0, 4..20, 23..26) is taken as
// it is (0). Any other name (family -1, 1, 2, 3, 21, 22) is matched against an ordered table of
// prefixes, longer names before their own prefixes: the first row whose prefix the name begins
// with replaces the name (1: "C3D8T" -> "C3D8", "SC8RT" -> "SC8R"); no row: refused (2), the
// name unchanged.
//
// ElementNodeClass: the class of a whole type name (case-sensitive); only the gasket classes
// (20, 21) compare the first five characters. -1 for any other name.
//
// ElementNodeOrder: the class's permutation; entry i is the 0-based position in the deck's node
// list of the node that becomes host node i. C3D20 exchanges nodes 13..16 with 17..20 (1-based),
// C3D15 10..12 with 13..15, SC8R and SC6R are turned over; beams have three entries, the other
// solids their own node count, every other class the 40-entry identity.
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

}  // namespace PelmorOrvia
