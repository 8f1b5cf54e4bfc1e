/*
 * Keeps the values of all nodes in one flat array, a fixed width per entry, where Entry finds or
 * makes the slot that Add sums into and Set overwrites.
 */
#include "import/loads/NodeIdTotals.h"

#include "pelmor_api/errors/Invariant.h"

namespace PelmorOrvia {

double* NodeIdTotals::Entry(int nodeId) {
    // For a known id emplace changes nothing and gives its old place; a new id gets the next free
    // one.
    const auto found = index_.emplace(nodeId, ids_.size());
    if (found.second) {
        ids_.push_back(nodeId);
        sums_.resize(sums_.size() + width_, 0.0);
    }
    // Use the pointer before the next Entry call, whose resize may move the array.
    return sums_.data() + found.first->second * width_;
}

void NodeIdTotals::Add(int nodeId, const double* values) {
    double* sums = Entry(nodeId);
    for (std::size_t k = 0; k < width_; ++k) {
        sums[k] += values[k];
    }
}

void NodeIdTotals::Set(int nodeId, const double* values) {
    double* entry = Entry(nodeId);
    for (std::size_t k = 0; k < width_; ++k) {
        entry[k] = values[k];
    }
}

std::vector<double> NodeIdTotals::Sums(std::size_t entry) const {
    Pelmor::CheckInvariant(entry < ids_.size(), "node-id entry inside the totals");
    // With width 3, entry 2 covers the values 6 to 8.
    const auto first = sums_.begin() + static_cast<std::ptrdiff_t>(entry * width_);
    return std::vector<double>(first, first + static_cast<std::ptrdiff_t>(width_));
}

}  // namespace PelmorOrvia
