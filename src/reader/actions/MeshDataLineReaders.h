#pragma once

namespace PelmorOrvia {

class KeywordActionContext;
class KeywordActionTable;

// The data-line readers of the mesh keywords and the *ELEMENT parameters. Every reader cuts its
// line into fields the one way (at its commas, or at its blanks when it has none),
// converts them with the range-checked conversions and fills the record the keyword line
// opened; none stops the parse, and a field that does not read takes its substitute.
//
//   *AMPLITUDE           every field a real (0.0), the line's values to the work amplitude
//   *NODE                id, x, y, z (Fortran D exponents; 0.0 when missing); in the block's
//                        SYSTEM (C cylindrical, S spherical) and the current *SYSTEM; a line of
//                        five or more fields writes "  ...WARNING : Normal at node %d  is not a
//                        currently supported feature"; one node counted per line
//   *ELEMENT             TYPE, ELSET, INPUT (upper-cased, 256 characters at most) and OFFSET
//                        (-1 when not a number) to the work block; TYPE sets the expected node
//                        count (catalog/ElementNodeCount.h). Lines: see ReadElementLine below.
//   *MPC                 BEAM/LINK lines grouped by independent node (field 3), other types one
//                        constraint a line; integer fields are nodes, others node sets
//   *KINEMATIC COUPLING  node, first and last DOF to the work coupling
//   *KINEMATIC, *DISTRIBUTING   a DOF range (one field: first = last)
//   *EQUATION            a count line ends the equation before it (not the first); term lines
//                        hold node (or node set), DOF, coefficient triples
//
// Element lines. A line without commas is cut at its blanks ("    5    7" is element 5 on node
// 7); a blank field is no node and never moves the next one up. The first line of an element gives
// its id and at most the expected count of nodes (beams keep extras); a node field that does not
// read gives 0, the first of a line -1. An element with fewer nodes than expected continues on
// the next line of its block. A line gives at most 20 nodes. A complete element is added to
// the work block and counted; an id that does not read (0) is dropped there.
void AddMeshDataLineReaders(KeywordActionTable& table);

// The end of an *ELEMENT block's lines, before the block is stored: an element still waiting
// for nodes is added to the block as it stands, counted, and reported with "  ...WARNING :
// <file>, line <n>: Element %s has %s of the %s nodes of type %s" (the element's first line);
// the next block starts afresh.
// Within a block, a line short of its element's nodes waits for the next line only when it
// ends with a comma, holds 16 fields or gave no node; otherwise it is stored the same way at
// once.
void EndElementLines(KeywordActionContext& c);
// Before an equation is stored: names its count line when its lines gave another number of
// terms than the line counts (the solver reads as many as it counts).
void CheckEquationTerms(KeywordActionContext& c);

}  // namespace PelmorOrvia
