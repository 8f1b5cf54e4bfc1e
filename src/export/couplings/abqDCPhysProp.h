#pragma once

#include <string>
#include <vector>

#include "export/properties/abqElemPhysProp.h"
#include "pelmor_api/base/Tolerance.h"

namespace PelmorOrvia {

// The "*DISTRIBUTING COUPLING" block of a DCOUP3D element set: the set and the coupled nodes (or
// node sets) with their weights, optionally a mass.
//
//     *DISTRIBUTING COUPLING, [MASS=<mass>, ]ELSET=<element set>
//      <node>, <weight>            a row with a node id above 0
//      <node set>, <weight>        a row naming a node set
//
// MASS= is written whenever the mass is set (0.0 included); -777777 is unset. Node ids are
// "%10d", mass and weights the deck's real format. The element-set name is written as stored,
// made deck-safe only: the writer gives the name its element block was written under. Nothing is
// counted in the keyword summary. A copy carries the mass and every row.
class abqDCPhysProp : public abqElemPhysProp {
  public:
    struct Row {
        int node;
        std::string nodeSet;
        double weight;
    };

    abqDCPhysProp();
    abqDCPhysProp(const abqDCPhysProp&) = default;
    abqDCPhysProp& operator=(const abqDCPhysProp&) = default;
    ~abqDCPhysProp() override = default;

    abqDCPhysProp* clone() const override;
    int wabFormat(wabDeck& deck) const override;

    void addRow(int node, const std::string& nodeSet, double weight) {
        rows.push_back({node, nodeSet, weight});
    }

    double mass = kUnsetValue;
    std::vector<Row> rows;
};

}  // namespace PelmorOrvia
