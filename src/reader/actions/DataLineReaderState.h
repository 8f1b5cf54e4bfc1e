#pragma once

#include "reader/elements/abrElement.h"

namespace PelmorOrvia {

// What the data-line readers carry from one line to the next while a deck is parsed (part of
// KeywordActionState; defaults are the start of every parse).
//
// Elements (*ELEMENT lines):
//   expectedNodeCount   ElementNodeCount of the last TYPE= of *ELEMENT
//   beam                that TYPE is a beam type whose lines may hold extra nodes
//   building            the element whose lines are being read (id and nodes so far)
//   nodesStillExpected  set by the first line of an element, lowered by its continuation lines
//   continuation        the next *ELEMENT line continues building, even in the next block
// None of these is reset when an *ELEMENT block ends: an element left incomplete takes the
// first lines of the next block, and a block without TYPE reads with the last type's count.
//
// Equations: equationLine runs from 1 within an *EQUATION block (1: no count line read yet);
// the block's end sets it back to 1.
//
// Warnings written once per parse: the *DLOAD body/edge-label and TRVEC-label warnings and
// the *DSLOAD label warning.
struct ElementLineState {
    int expectedNodeCount = 0;
    bool beam = false;
    abrElement building;
    int nodesStillExpected = 0;
    bool continuation = false;
};

struct DataLineReaderState {
    ElementLineState element;
    int equationLine = 1;
    bool bodyLoadWarned = false;
    bool trvecWarned = false;
    bool dsloadWarned = false;
};

}  // namespace PelmorOrvia
