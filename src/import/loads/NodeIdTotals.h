#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace PelmorOrvia {

// The targets of a node-id table block reduced to unique node ids in order of first
// appearance, each with the sums of the values given for it (width values a target), or with
// the last values given for it when they are put in with Set. A hash
// index kept beside the ordered ids answers Contains in constant time, so a block of m targets
// is reduced in O(m).
class NodeIdTotals {
  public:
    explicit NodeIdTotals(int width) : width_(width > 0 ? static_cast<std::size_t>(width) : 0) {}

    // Adds width values to the id's sums (a new entry at the end for an id not seen before).
    void Add(int nodeId, const double* values);
    // Puts width values in place of the id's values: the last values given for an id stand
    // (for quantities that do not add up, such as temperatures).
    void Set(int nodeId, const double* values);
    bool Contains(int nodeId) const { return index_.count(nodeId) != 0; }

    std::size_t Size() const { return ids_.size(); }
    int Width() const { return static_cast<int>(width_); }
    // The unique ids in order of first appearance.
    const std::vector<int>& Ids() const { return ids_; }
    // The sums of the entry at that place (width values).
    std::vector<double> Sums(std::size_t entry) const;

  private:
    // The values of the id's entry (a new zero entry at the end for an id not seen before).
    double* Entry(int nodeId);

    std::size_t width_;
    std::vector<int> ids_;
    std::vector<double> sums_;
    std::unordered_map<int, std::size_t> index_;
};

}  // namespace PelmorOrvia
