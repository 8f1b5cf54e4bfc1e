#include "reader/model/abrNodeBlock.h"

#include <algorithm>
#include <utility>

#include "reader/records/abrParameterId.h"

namespace PelmorOrvia {

void abrNodeBlock::AddNode(abrNode node) {
    if (sorted_ && !nodes_.empty() && node.Id() <= nodes_.back().Id()) {
        if (node.Id() == nodes_.back().Id()) {
            return;
        }
        sorted_ = false;
    }
    nodes_.push_back(std::move(node));
}

void abrNodeBlock::SortNodes() const {
    if (sorted_) {
        return;
    }
    const auto byId = [](const abrNode& a, const abrNode& b) { return a.Id() < b.Id(); };
    const auto sameId = [](const abrNode& a, const abrNode& b) { return a.Id() == b.Id(); };
    std::stable_sort(nodes_.begin(), nodes_.end(), byId);
    nodes_.erase(std::unique(nodes_.begin(), nodes_.end(), sameId), nodes_.end());
    sorted_ = true;
}

const std::vector<abrNode>& abrNodeBlock::Nodes() const {
    SortNodes();
    return nodes_;
}

abrNode& abrNodeBlock::NodeAt(int i) {
    SortNodes();
    return nodes_[static_cast<std::size_t>(i)];
}

bool abrNodeBlock::GetNset(std::string& out) const {
    abrParameterValue value;
    const bool found = Parameters().Get(PARAM_NSET, value) == 1;
    out.assign(value.text, value.TextLength());
    return found;
}

void abrNodeBlock::Clear() {
    Parameters().Clear();
    nodes_.clear();
    sorted_ = true;
    data_.Reset();
}

}  // namespace PelmorOrvia
