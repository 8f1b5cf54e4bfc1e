#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "catalog/ElementCatalog.h"
#include "export/deck/IdRuns.h"

namespace PelmorOrvia {

class wabDeck;

// One "*ELEMENT" keyword of the deck with its data lines: one element type, one element set, and
// the elements by ascending id. Made on the writer's stack, filled with addElement, written once
// with wabFormat. Copies are deep. The elements sit in two flat arrays (ids, and nodesPerElement
// node ids for each); writers add by ascending id as a rule, and only a block given ids out of
// order is put in order when it is read.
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

    // Room for count elements, taken before they are added.
    void reserve(std::size_t count);
    // Stores the first nodesPerElement ids of nodes under id, replacing an element of that id.
    void addElement(int id, const int* nodes);
    // The elements by ascending id, each once, as (id, node ids) pairs; for checks.
    std::map<int, std::vector<int>> elementsById() const;
    // How many distinct ids the block holds.
    std::size_t size() const;

    std::string getTypeName() const { return typeName; }
    std::string getElsetName() const { return elsetName; }

    // The header and every data line; 0.
    int wabFormat(wabDeck& deck) const;
    // Whether the type's node order names a stored node for each of the block's places, so that
    // no element of the block can throw the mapping exception.
    bool ordersEveryNode() const;

    std::string elsetName;
    std::string typeName;
    // Recorded by the builder; the block's own operations look the family up themselves.
    ElementFamily familyCode = ElementFamily::kNone;
    int nodesPerElement = 0;

  private:
    // The node ids one element keeps.
    std::size_t width() const { return nodesPerElement > 0 ? std::size_t(nodesPerElement) : 0; }
    // Calls visit(id, nodes) for each element by ascending id; of repeated ids the one added last.
    template <typename Visit>
    void forEachById(Visit visit) const;

    std::vector<int> ids;
    std::vector<int> nodes;
    // Whether ids only ever grew as they were added.
    bool ascending = true;
};

// The block's "*ELEMENT" line.
void wabElementHeader(const abqElementBlock& block, wabDeck& deck);

// The lines of one element block written as its elements come, for a writer that has them by
// ascending id, each once, and need not keep them: making it writes the block's header (and
// counts the keyword), each write adds one element's data lines and puts its id in the block's
// set (wabDeck::blockSetElements), and the elements written are counted under the type when it
// goes. The block gives the type, set name and node count; elements it holds are not written.
// The lines, and the mapping exception (write throws it after the part of the element's lines
// before the place), are those of abqElementBlock::wabFormat, which writes through it.
class abqElementLines {
  public:
    abqElementLines(const abqElementBlock& block, wabDeck& deck);
    ~abqElementLines();
    abqElementLines(const abqElementLines&) = delete;
    abqElementLines& operator=(const abqElementLines&) = delete;

    // The element's lines from the first nodesPerElement of its stored node ids.
    void write(int id, const int* nodes);

  private:
    wabDeck& deck;
    std::string typeName;
    int nodeCount = 0;
    int fullLines = 0;
    int rest = 0;
    // The stored position of each place, up to the first place the order names none for.
    std::vector<int> positions;
    IdRuns* inSet = nullptr;
    int written = 0;
};

}  // namespace PelmorOrvia
