#pragma once

#include <string>
#include <vector>

namespace PelmorOrvia {

class wabDeck;

// One kinematic coupling of the deck: a reference node and the coupled nodes, each with a range
// of constrained DOFs, written as a "*KINEMATIC COUPLING" block. A value: copies carry every row.
//
//     *KINEMATIC COUPLING, REF NODE=       ref[, ORIENTATION=<name>]
//      node, first, last        both DOFs present
//      node, first,             the last DOF absent
//      node, ,                  the first DOF absent (whatever the last holds)
//
// Nodes and DOFs are written "%10d". A DOF of 0 or kAbsentDof is absent. The orientation name is
// written as it stands: the caller gives a deck-safe name. Nothing here is counted in the keyword
// summary: the writers that use couplings count their own keywords.
class abqKC {
  public:
    // The second unset marker (five sevens) of DOF fields and rigid-link settings.
    static constexpr int kAbsentDof = -77777;

    struct Row {
        int node;
        int firstDof;
        int lastDof;
    };

    abqKC() = default;
    abqKC(const abqKC&) = default;
    abqKC& operator=(const abqKC&) = default;
    virtual ~abqKC() = default;

    void addRow(int node, int firstDof, int lastDof) { rows.push_back({node, firstDof, lastDof}); }
    static bool IsAbsentDof(int dof) { return dof == 0 || dof == kAbsentDof; }

    // The block. 0.
    int wabFormat(wabDeck& deck) const;

    int referenceNode = 0;
    std::string orientationName;
    bool hasOrientation = false;
    std::vector<Row> rows;
};

}  // namespace PelmorOrvia
