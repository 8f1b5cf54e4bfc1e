#pragma once

#include <map>
#include <memory>
#include <vector>

#include "pelmor_api/mesh/MatingEquation.h"
#include "pelmor_api/mesh/MeshMatingEntry.h"

namespace Tarvik {
namespace Caeapi {
class IMeshManager;
}  // namespace Caeapi
}  // namespace Tarvik

namespace PelmorOrvia {

class ElemManager;
class NodeManager;

// The host's mesh mating conditions and the equations they amount to. A mesh mating ties the
// nodes of one mesh to those of another where the meshes meet without sharing nodes; the host
// has computed its constraint elements, each a linear relation between one dependent node and a
// weighted list of independent nodes. The manager reads every mating once and merges all their
// constraints into one MatingEquation per dependent node:
//
//  - the first constraint on a node gives the equation its dependent coefficient, its terms
//    exactly as read (a node listed twice stands twice) and the mating's type, entity types and
//    DOF counts;
//  - every later constraint on that node, of this mating or another, adds its dependent
//    coefficient, adds each entry's coefficient to the first term of the same node or appends a
//    new term, and raises each DOF count to its mating's when that is larger; the types stay.
//
// A constraint element the host does not give is passed over. Nothing is sent back to the host.
// Loading twice appends the entries again and merges the constraints a second time.
class MeshMatingManager {
  public:
    // Dependent node id to its equation, in ascending node id.
    using Equations = std::map<int, MatingEquation>;

    MeshMatingManager() = default;

    // Wiring, set by the model before loading.
    void SetElemManager(ElemManager* manager) { elemManager = manager; }
    void SetNodeManager(NodeManager* manager) { nodeManager = manager; }
    ElemManager* GetElemManager() const { return elemManager; }
    NodeManager* GetNodeManager() const { return nodeManager; }

    // Reads every mating of the host mesh (null ones skipped) in host order and merges its
    // constraints; -1 for an empty handle, else 0.
    int InitializeFromORVIA(const std::shared_ptr<const Tarvik::Caeapi::IMeshManager>& hostMesh);

    int NumMeshMatings() const { return static_cast<int>(entries.size()); }
    // The entry at the index; an index outside the entries is an invariant failure.
    const MeshMatingEntry& GetMeshMating(int index) const;

    const Equations& GetEquations() const { return equations; }

  private:
    // What a mating says of itself, read once per mating.
    struct MatingCodes {
        int matingType = 0;
        int sourceEntityType = 0;
        int targetEntityType = 0;
        int sourceDofCount = 0;
        int targetDofCount = 0;
    };

    void Merge(const MatingConstraint& constraint, const MatingCodes& codes);

    std::vector<MeshMatingEntry> entries;
    ElemManager* elemManager = nullptr;
    NodeManager* nodeManager = nullptr;
    Equations equations;
};

}  // namespace PelmorOrvia
