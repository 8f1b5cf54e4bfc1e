#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "reader/actions/ElementLineRuns.h"
#include "reader/elements/abrElement.h"

namespace PelmorOrvia {

// A line of initial temperatures: its deck line, its target (a node number or a node set's name,
// upper-cased) and its temperature, read and as the line gives it.
struct InitialTemperatureLine {
    int line = 0;
    std::string target;
    double temperature = 0.0;
    std::string temperatureText;
};

// What the data-line readers carry from one line to the next while a deck is parsed (part of
// KeywordActionState; defaults are the start of every parse).
//
// Elements (*ELEMENT lines):
//   type                the last TYPE= of *ELEMENT, upper-cased
//   expectedNodeCount   ElementNodeCount of that TYPE
//   beam                that TYPE is a beam type whose lines may hold extra nodes
//   building            the element whose lines are being read (id and nodes so far)
//   firstLine           the deck line of building's first line
//   nodesStillExpected  set by the first line of an element, lowered by its continuation lines
//   continuation        the next *ELEMENT line of the same block continues building
// The end of an *ELEMENT block stores an element left incomplete as it stands (with a warning)
// and clears continuation, so no element takes lines of the next block; the type stays, and a
// block without TYPE reads with the last type's count.
//
// Equations: equationLine runs from 1 within an *EQUATION block (1: no count line read yet);
// the block's end sets it back to 1. The equation being read: the terms its count line gives
// (equationCountLine its deck line, 0 before one) and the terms its lines gave.
//
// Warnings written once per parse: the *DLOAD body/edge-label and TRVEC-label warnings and
// the *DSLOAD label warning.
struct ElementLineState {
    std::string type;
    // Each element type named by TYPE=, with the deck line of its first *ELEMENT block.
    std::vector<std::pair<std::string, int>> typeLines;
    // Each *MPC block that gave a constraint: its keyword line and its constraints (the data
    // lines that begin one: a continuation line is its constraint's), and the constraints of the
    // block being read.
    std::vector<std::pair<int, int>> mpcBlocks;
    int mpcBlockConstraints = 0;
    // The line each element stored was given at.
    ElementLineRuns lines;
    int expectedNodeCount = 0;
    bool beam = false;
    abrElement building;
    int firstLine = 0;
    int nodesStillExpected = 0;
    bool continuation = false;
};

struct DataLineReaderState {
    ElementLineState element;
    int equationLine = 1;
    int equationCountLine = 0;
    int equationTermsCounted = 0;
    int equationTermsGiven = 0;
    bool bodyLoadWarned = false;
    bool trvecWarned = false;
    bool dsloadWarned = false;
    bool labelMeaningWarned = false;
    // The deck line of the first heat load (*CFLUX, *DFLUX, *FILM, *CFILM, *RADIATE) data line
    // in a step (0: none).
    int firstHeatLoadLine = 0;
    // The *NODAL THICKNESS lines' targets (a node or a node set, as the line gives it), each
    // with its deck line and its place among the deck's nodal thicknesses, judged at the deck's
    // end.
    struct NodalThicknessTarget {
        int line = 0;
        std::string target;
        std::size_t index = 0;
    };
    std::vector<NodalThicknessTarget> nodalThicknessTargets;
    // The *INITIAL CONDITIONS temperature lines, judged at the deck's end.
    std::vector<InitialTemperatureLine> initialTemperatureLines;
    // Whether a value line of the *NCOPY or *NMAP block being read was left out: the block then
    // makes no nodes (its end names it), never nodes placed by values the deck did not give.
    bool nodeBlockValuesLeftOut = false;
    // The data lines of the *SYSTEM block being read so far (its end sets it back to 0).
    int systemLines = 0;
};

}  // namespace PelmorOrvia
