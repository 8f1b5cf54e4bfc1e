#pragma once

#include <string>

#include "catalog/ElementCatalog.h"

namespace PelmorOrvia {

// The answer of abqFaceNumber for a face or edge its family does not have.
constexpr int kNoFace = 0;

// The solver's 1-based face (or edge) label of an element face the host numbers from 0, by the
// element family (abqElemFamily). faceNumber is the host's number plus 1. A pure table
// look-up:
//
//   families                          faces   label for 1, 2, 3, ...
//   14, 15  hexahedra                 1..6    1, 2, 3, 4, 5, 6
//   16, 17  wedges                    1..5    1, 2, 3, 4, 5
//   12, 13  tetrahedra                1..4    1, 2, 3, 4
//   24      SC8R                      1..6    2, 1, 6, 5, 4, 3   (TurnedShellFace: the writer
//   23      SC6R                      1..5    2, 1, 5, 4, 3       turns both over)
//   4, 5          quadrilateral       1..6    reversedWinding: 3, 2, 1, 4, 5, 6; else unchanged
//                 shells (two sides, then four edges)
//   6, 7          triangular shells   1..5    reversedWinding: 2, 1, 3, 4, 5; else unchanged
//   8, 9          CAX4/CAX8           1..4    reversedWinding: 3, 2, 1, 4; else unchanged
//   10, 11        CAX3/CAX6           1..3    reversedWinding: 2, 1, 3; else unchanged
//   any other family (beams, springs, gaskets, unknown -1)    unchanged
//
// reversedWinding is the deck writer's flag for two-dimensional elements written with their node
// order reversed; only the shell and axisymmetric rows read it.
//
// A number outside its row's range (and any number below 1) has no label: kNoFace. Callers log
// the element and skip that face rather than write a label the element does not have.
int abqFaceNumber(ElementFamily family, int faceNumber, bool reversedWinding);

// The label of a shell's face for a face label abqFaceNumber gave: the letter (S, F, R) and "POS"
// for label 1, the host's face 0, "NEG" for label 2 (SPOS, FNEG ...), the sides the solver reads
// as S2 and S1; a higher label is an edge the import read from S3 on, written as the solver
// numbers it (S3, F4 ...).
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
