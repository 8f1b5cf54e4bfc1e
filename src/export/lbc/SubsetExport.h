#pragma once

#include "pelmor_api/lbc/DistributedLbc.h"

namespace PelmorOrvia {

class FeModel;

// What a location of a load, boundary condition or surface is, for isInSubsetExport.
enum SubsetLocationKind {
    kSubsetNode = 1,
    kSubsetElement = 2,
};

// Whether the writers may write data for the node (kind 1) or element (kind 2) with that id.
// An export of the whole model answers true without looking the id up (so an id the model does
// not have passes here); a subset export answers whether its node or element manager holds the
// id. Any other kind is always in.
//
// A location left out is logged, every time it is asked for, as three messages to the root
// translator logger (each fixed text translated):
//     "      Node <id>" (or "      Element <id>")
//     " is not in the subset export.\n"
//     "      Skip the load and constraint data on this location.\n"
bool isInSubsetExport(FeModel* model, int kind, int id);

// Whether a subset export leaves out every location of the load or constraint (a node location
// by its node, any other by its element): then the writers wrote nothing of it, as the subset
// asked, and logged each location left out. Asks without logging; false for an export of the
// whole model and for a condition without locations.
bool subsetLeavesOutEveryLocation(FeModel* model, DistributedLbc locations);

}  // namespace PelmorOrvia
