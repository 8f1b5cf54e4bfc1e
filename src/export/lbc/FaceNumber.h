#pragma once

#include <string>

#include "catalog/ElementCatalog.h"

namespace PelmorOrvia {

// The answer of abqFaceNumber for a face or edge its family does not have.
constexpr int kNoFace = 0;

// The solver's 1-based face (or edge) label of an element face the host numbers from 0, by the
// element family (abqElemFamily). faceNumber is the host's number plus 1. The label is the
// inverse of the import's face-label table (SolverFaceOfHostFace, catalog/ElementCatalog.h), read
// off that table, so a face written and imported again is the same face, whatever rows the table
// gains:
//
//   families                          faces   label for 1, 2, 3, ...
//   14, 15  hexahedra                 1..6    1, 2, 3, 4, 5, 6
//   16, 17  wedges                    1..5    1, 2, 3, 4, 5
//   12, 13  tetrahedra                1..4    1, 2, 3, 4
//   24      SC8R                      1..6    2, 1, 6, 5, 4, 3   (the writer turns both over)
//   23      SC6R                      1..5    2, 1, 5, 4, 3
//   4, 5          quadrilateral       1..6    2, 1 (the sides: SPOS, SNEG), then 3, 4, 5, 6
//                 shells                      (the edges)
//   6, 7          triangular shells   1..5    2, 1, then 3, 4, 5
//   8, 9          CAX4/CAX8           1..4    unchanged; reversedWinding: 3, 2, 1, 4
//   10, 11        CAX3/CAX6           1..3    unchanged; reversedWinding: 2, 1, 3
//   any other family (beams, springs, gaskets, unknown -1)    unchanged
//
// reversedWinding is the deck writer's flag for axisymmetric elements written with their node
// order reversed (wabDeck::isTurned): the label is then the edge of the written node order
// (ReversedWinding, catalog/ElementCatalog.h) that holds the nodes of the edge the import's table
// names on the stored order; the values above are what that gives, no table of their own.
//
// A number outside its row's range (and any number below 1) has no label: kNoFace. Callers log
// the element and skip that face rather than write a label the element does not have.
int abqFaceNumber(ElementFamily family, int faceNumber, bool reversedWinding);

// The label of a shell's face for a face label abqFaceNumber gave, as the solver numbers it: the
// letter (S, F, R) and "POS" for label 2, the host's face 0, "NEG" for label 1 (SPOS, FNEG ...);
// a higher label is an edge the import read from S3 on, written as the solver numbers it (S3,
// F4 ...).
std::string shellSideLabel(char letter, int label);

class wabDeck;

// The label a writer puts in the deck for a face of one element: abqFaceNumber with that
// element's own turn (wabDeck::isTurned), so a label always names the face of the nodes as the
// element block wrote them. Every writer of a face or edge label asks here.
int deckFaceLabel(const wabDeck& deck, int elementId, ElementFamily family, int faceNumber);

// A face answered kNoFace, left out: the message to the root translator logger (each fixed text
// translated): "      Element <id>", " has no face <faceNumber>", "; the face is skipped.\n",
// and the face counted among the items the deck leaves out (wabDeck::skipItem), so the export
// does not answer a whole deck.
void logNoFace(wabDeck& deck, int elementId, int faceNumber);

}  // namespace PelmorOrvia
