#pragma once

#include <map>
#include <string>
#include <vector>

#include "catalog/ElementCatalog.h"

namespace PelmorOrvia {

class wabDeck;

// One "*ELEMENT" keyword of the deck with its data lines: one element type, one element set, and
// the elements by ascending id. Made on the writer's stack, filled with addElement, written once
// with wabFormat. Copies are deep.
//
// Written form:
//
//   *ELEMENT, TYPE=<type>, ELSET=<set name through fixEntityName>
//   <id>,<7 node ids>,          every number "%10d", a ',' after each id but the element's last
//   <8 node ids>,               full lines: f = (n + 1) / 8, rest r = (n + 1) % 8, r = n when f
//   <the rest>                  is 0 (n = 7 is one line, n = 8 gives 7 + 1, n = 20 7 + 8 + 5)
//
// The type "S8" is written "S8R" (the keyword summary still counts "S8"). Node ids go out in the
// node order of the type's family (abqNodeOrder): a twenty-node hexahedron exchanges its stored
// nodes 13..16 with 17..20. A place whose order names no stored node (a block with more nodes
// than its family's order, or an order past the stored list) throws Exception
// "abqElementBlock::wabFormat mapping out of bounds for <type>"; the lines already written stay.
class abqElementBlock {
  public:
    abqElementBlock() = default;
    // The builder sets elsetName and familyCode afterwards.
    abqElementBlock(const std::string& typeName, int nodesPerElement);
    // The source's type and node count under elset, its elements in ascending id order; with
    // renumber the k-th (from 1) gets the id start + k, node lists unchanged.
    abqElementBlock(const abqElementBlock& source, int start, const std::string& elset,
                    bool renumber);

    // Stores the first nodesPerElement ids of nodes under id, replacing an element of that id.
    void addElement(int id, const int* nodes);

    std::string getTypeName() const { return typeName; }
    std::string getElsetName() const { return elsetName; }

    // The header and every data line; 0.
    int wabFormat(wabDeck& deck) const;

    std::string elsetName;
    std::string typeName;
    // Recorded by the builder; the block's own operations look the family up themselves.
    ElementFamily familyCode = ElementFamily::kNone;
    int nodesPerElement = 0;
    std::map<int, std::vector<int>> elements;
};

// The block's "*ELEMENT" line.
void wabElementHeader(const abqElementBlock& block, wabDeck& deck);

}  // namespace PelmorOrvia
