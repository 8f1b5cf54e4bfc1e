/*
 * Gives range-checked access to an element's nodes and turns a view into a block's pool into an
 * element owning its nodes.
 */
#include "reader/elements/abrElement.h"

namespace PelmorOrvia {

int abrElement::NodeAt(int i) const {
    return i >= 0 && i < NodeCount() ? nodes_[static_cast<std::size_t>(i)] : 0;
}

void abrElement::AddNodes(int count, const int ids[]) {
    if (count > 0) {
        nodes_.insert(nodes_.end(), ids, ids + count);
    }
}

abrElement abrElementView::ToElement() const {
    return abrElement(id_, std::vector<std::int32_t>(begin(), end()));
}

}  // namespace PelmorOrvia
