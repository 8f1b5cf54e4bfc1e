/*
 * Builds an in-memory finite element host with one mesh collector and puts an owner in front of it
 * that answers collector and node queries. Tests fill the model through its builder, take a mesh
 * manager from it and hand that to the owner. The manager works on the same host database as the
 * builder.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "caeapi/HostElementRecord.h"
#include "caeapi/IElementCollector.h"
#include "caeapi/IFem.h"
#include "caeapi/IMeshCollector.h"
#include "caeapi/IMeshManager.h"
#include "memhost/ElementBlock.h"
#include "memhost/HostBuilder.h"
#include "memhost/MemMaster.h"
#include "pelmor_api/ElementCollectorOwner.h"
#include "pelmor_api/Exception.h"

namespace ElementHostTesting {

// A FEM with one mesh collector, "Mesh", to which the tests add element collectors and their
// thickness and orientation maps.
struct MeshModel {
    // This is the first mesh collector added, which is why the lookups below use index 0.
    MeshModel() { builder.Fem("plate_fem1.fem").MeshCollector("Mesh", "ThinShell"); }

    // Returns a reference into the host's own record, so edits take effect there directly. The
    // named collector must exist and hold an element block, because the pointer is dereferenced
    // unchecked.
    Memhost::ElementBlock& Block(const std::string& collector) {
        const Memhost::Key key = builder.Find(Memhost::EntityKind::ElementCollector, collector);
        return *builder.Db()->Entity(key).elements;
    }
    void SetThicknesses(const std::string& collector, int first, int second,
                        std::vector<Memhost::ThicknessEntry> entries) {
        // Entries already set for the same pair are replaced, not extended.
        Block(collector).thicknessMaps[{first, second}] = std::move(entries);
    }

    // The master and the FEM proxy end with this call, while the returned manager lives on under
    // the caller's ownership.
    std::shared_ptr<Tarvik::Caeapi::IMeshManager> MeshManager() const {
        Memhost::MemMaster master(builder.Db());
        std::unique_ptr<Tarvik::Caeapi::IFem> fem(master.GetWorkFem());
        return std::shared_ptr<Tarvik::Caeapi::IMeshManager>(fem->GetMeshManager(0));
    }
    // Element collector index of the mesh collector "Mesh".
    std::shared_ptr<Tarvik::Caeapi::IElementCollector> Collector(int index) const {
        std::unique_ptr<Tarvik::Caeapi::IMeshCollector> mesh(MeshManager()->GetMeshCollector(0));
        return std::shared_ptr<Tarvik::Caeapi::IElementCollector>(mesh->GetElementCollector(index));
    }
    Memhost::TestAids& Aids() { return builder.Db()->Aids(); }

    Memhost::HostBuilder builder;
};

// Answers the collector data's host queries as the element manager does: collector index i is
// element collector i of the first host mesh collector. Without a mesh manager it has no host.
class MeshOwner : public PelmorOrvia::ElementCollectorOwner {
  public:
    explicit MeshOwner(std::shared_ptr<Tarvik::Caeapi::IMeshManager> meshManager)
        : meshManager(std::move(meshManager)) {}

    // A missing manager or mesh collector throws, but a null element collector is passed on as an
    // empty pointer, so callers must check the result.
    std::shared_ptr<Tarvik::Caeapi::IElementCollector> GetMesh(int collectorIndex) override {
        if (!meshManager) {
            throw PelmorOrvia::Exception("Null mesh manager");
        }
        std::unique_ptr<Tarvik::Caeapi::IMeshCollector> mesh(meshManager->GetMeshCollector(0));
        if (!mesh) {
            throw PelmorOrvia::Exception("Null mesh collector", 0);
        }
        return std::shared_ptr<Tarvik::Caeapi::IElementCollector>(
            mesh->GetElementCollector(collectorIndex));
    }

    int GetElementNodes(int elementId, int* buffer, int count) override {
        // Counted before any check, so requests that fail or find no host are included.
        ++nodeRequests;
        if (!meshManager) {
            // Reports success without touching the buffer, unlike GetMesh, which throws when there
            // is no manager.
            return 0;
        }
        Tarvik::Caeapi::HostElementRecord record;
        record.nodes = buffer;
        record.capacity = count;
        // Clears all count slots first, so those the host does not fill read as 0.
        std::fill(buffer, buffer + count, 0);
        const int answer = meshManager->GetElementNodes(elementId, record);
        // Host answer 3 becomes -1 and answer 1 becomes 0; any other answer throws with the
        // element id.
        if (answer == 3) {
            return -1;
        }
        if (answer != 1) {
            throw PelmorOrvia::Exception("Invalid element id for nodes of element", elementId);
        }
        return 0;
    }

    int nodeRequests = 0;

  private:
    std::shared_ptr<Tarvik::Caeapi::IMeshManager> meshManager;
};

}  // namespace ElementHostTesting
