/*
 * Groups collector pointers under a name and a copy of the given attributes, numbering them in
 * order of adding.
 */
#include "pelmor_api/mesh/MeshContainerData.h"

namespace PelmorOrvia {

MeshContainerData::MeshContainerData(const std::string& name, const Attributes* attributes)
    : name(name) {
    if (attributes != nullptr) {
        this->attributes = *attributes;
    }
}

ElementCollectorData* MeshContainerData::GetCollector(int index) const {
    if (index < 0 || index >= NumCollectors()) {
        return nullptr;
    }
    return collectors[index];
}

int MeshContainerData::AddCollector(ElementCollectorData* collector) {
    // A null pointer takes an index too, so GetCollector can answer null within range.
    collectors.push_back(collector);
    return NumCollectors() - 1;
}

}  // namespace PelmorOrvia
