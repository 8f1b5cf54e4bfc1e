#pragma once

#include "pelmor_api/lbc/LbcManager.h"

namespace PelmorOrvia {

class FeModel;
class wabDeck;

// The DOF groups of a displacement constraint, written after the block's first keyword line.
//
// The nodes are those of the constraint's locations in the host's node-table list (LbcNodeWalk:
// an element, face or edge location gives its nodes). Each node's prescribed DOFs (its
// location's "DOF1" .. "DOF6"; -777777 or a DOF the constraint lacks is free, NaN is prescribed)
// are cut into runs of neighbouring DOFs with the same value (compared exactly, as doubles: -0.0
// equals 0.0, a NaN equals nothing, so each NaN DOF is a run and a group of its own). Every
// distinct run (first DOF, last DOF, value) becomes a group g in the order first met, holding the
// nodes that have it. The block holds the line of every group, then the sets follow:
//     " BC_NSET<k>_<g>_S<s>, <first %10d>, <last %10d>, <value>"      one per group
//     "*NSET, NSET=BC_NSET<k>_<g>_S<s>"                                 one per group, with
//     node ids "%10d" separated by ", ", eight to a line                its nodes
// with k the constraint number and s the step number (a set of one step never adds nodes to a
// set of another). One constraint is one block, so a deck read back gives it back as one
// constraint. Nodes outside a subset export are left out.
void writeDofGroups(FeModel* model, AttAccessProxy<LbcManager> constraint, int number,
                    int stepNumber, wabDeck& deck);
void writeDofGroupsOpNew(FeModel* model, AttAccessProxy<LbcManager> constraint, int number,
                         int stepNumber, wabDeck& deck);

}  // namespace PelmorOrvia
