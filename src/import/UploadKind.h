#pragma once

namespace PelmorOrvia {

// The kinds the upload driver's dispatcher (AbaqusImporter::UploadOneKind) knows.
enum class UploadKind : int {
    Nodes = 1,
    Elements = 2,
    Sets = 3,
    Materials = 4,
    Sections = 5,
    Lbcs = 6,
    Steps = 7,
    SimulationObjects = 8,
};

}  // namespace PelmorOrvia
