#pragma once

#include "pelmor_api/solution/StepManager.h"

namespace PelmorOrvia {

class FeModel;
struct PreTensionBook;
class wabDeck;

// The pre-tension sections of the bolt loads of one step (neutral names
// "Abaqus1DBoltPreLoadForce", "Abaqus1DBoltPreLoadAdjustment", "Abaqus3DBoltPreLoadForce"), in
// load order, written at once (abqPreTension::wabFormat). 0.
//
// Three-dimensional bolt: one section; its faces are the locations of target set 1 (element,
// host face) in the subset export, its node the last location of target set 2 in it (picked by
// the user), else the model's largest node id plus the book's bolt counter; its surface is the
// region of "Source Region". One-dimensional bolt: one section per location of target set 1 in
// the subset export (the beam elements, in order), all with the node of the one node location
// in it when there is exactly one, else each with a generated node.
// "CSYSOption" 5 gives every section the load's "Local Axis" as its normal.
//
// A section whose node, or whose surface or beam element, an earlier bolt of the book used is
// skipped (with the book's warnings for a picked node given to another section, or a section
// given another node); the counter grows after every section, written or not.
int writeStepPreTensions(FeModel* model, AttAccessProxy<StepManager>& step, int stepNumber,
                         PreTensionBook& book, wabDeck& deck);

}  // namespace PelmorOrvia
