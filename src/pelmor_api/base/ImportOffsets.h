#pragma once

namespace PelmorOrvia {

// The send options every manager receives from FeModel::SendToORVIA: whether the import goes
// into the existing model, and the label offsets it then applies to what it creates.
struct ImportOffsets {
    bool importToExisting = false;
    int elementOffset = 0;
    int nodeOffset = 0;
    int coordinateSystemOffset = 0;
    int physicalPropertyOffset = 0;
    int allOthersOffset = 0;

    // Marks the import as going into the existing model and sets the offsets; a value of 0 or
    // less becomes 0.
    void SetOffsets(int element, int node, int coordinateSystem, int physicalProperty,
                    int allOthers);
    // Back to the cleared record.
    void Clear() { *this = ImportOffsets(); }
};

}  // namespace PelmorOrvia
