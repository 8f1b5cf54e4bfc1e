#include "reader/history/abrLoadBC.h"

#include <utility>

#include "pelmor_api/errors/Invariant.h"

namespace PelmorOrvia {

void abrLoadBC::Reset() {
    const int kind = GetKind();
    abrData::Reset();
    SetKind(kind);
    currentItem_.Clear();
    items_.clear();
    taken_ = false;
}

void abrLoadBC::AddCurrentItem() {
    items_.push_back(std::move(currentItem_));
    currentItem_.Clear();
}

const abrLoadItem& abrLoadBC::ItemAt(int index) const {
    Pelmor::CheckInvariant(index >= 0 && index < ItemCount(), "load item index inside the items");
    return items_[static_cast<std::size_t>(index)];
}

}  // namespace PelmorOrvia
