#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace PelmorOrvia {

class FeModel;
class GlobalElementIterator;

// The nodal areas of a film on element edges: the solver's *CFILM takes a film on nodes, each
// node's film coefficient the coefficient per area times the area the node stands for. The
// export writes an edge film so (coefficient times area) and the import takes it back (the
// coefficient over the area), both with the areas of this one class, so the two agree to the bit.
//
// Each edge (its two nodes, or three with the mid-edge node last, abqEdgeNodes) gives each of its
// nodes a = L * r * 0.5, L the distance between the node and its partner: the other end of a
// two-node edge; the mid-edge node for an end node of a three-node edge, and the two ends for the
// mid-edge node. So an end node of a straight edge of length l takes l * r / 2 on a two-node
// edge and l * r / 4 on a three-node edge, the mid-edge node l * r / 2. A node on several edges
// sums their areas. Points are global positions (globalNodePosition).
//
// The thickness r starts at 1.0 and carries over from one edge to the next. A shell (element
// families 4 to 7) settles it: when the midsurface thickness counts (its "Shell Property"'s
// "ignore midsurface thickness", else the element's own; neither: it is ignored) and the element
// has nodal thicknesses (kind 0), each edge node takes its own (a node the list lacks keeps r);
// otherwise r is the property's "element thickness", and a blank or negative one, or no property
// at all, gives 0. Elements of other families leave r as it was.
class EdgeFilmAreas {
  public:
    explicit EdgeFilmAreas(FeModel* model) : model_(model) {}

    // Adds edge (1-based, as abqEdgeNodes numbers it) of the element; false, adding nothing,
    // when the edge has no nodes.
    bool AddEdge(const GlobalElementIterator& element, int edge);

    struct Entry {
        int node;
        double area;
    };
    // The edge nodes in the order first met, with their summed areas.
    const std::vector<Entry>& Nodes() const { return order_; }
    // A node's summed area; 0 for a node no edge added holds.
    double AreaOf(int node) const;
    // The thickness as last set: 0 when a shell without thickness set it (no area is then
    // known, and the export writes no film).
    double Thickness() const { return r_; }

  private:
    void Add(int node, double area);

    FeModel* model_;
    double r_ = 1.0;
    std::vector<Entry> order_;
    std::unordered_map<int, std::size_t> indexOf_;
};

}  // namespace PelmorOrvia
