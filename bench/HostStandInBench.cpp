#include <benchmark/benchmark.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "caeapi/Caeapi.h"
#include "memhost/HostBuilder.h"
#include "memhost/MemMaster.h"

// The stand-in host's own cost per material and per node, as the module's import meets it: the
// materials it creates and writes, and the nodes it sends. Every figure is the host's alone (no
// module code runs); "B/item" is what the host holds afterwards per item.

namespace {
namespace host_stand_in_bench {

using namespace Tarvik::Caeapi;

// count isotropic materials created through the material manager, three properties written to
// each (as an import writes a material of *ELASTIC and *DENSITY).
void BM_CreateMaterials(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    std::size_t held = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Memhost::HostBuilder builder;
        builder.Fem("bench_fem1.fem");
        auto master = std::make_unique<Memhost::MemMaster>(builder.Db());
        std::unique_ptr<IFem> fem(master->GetWorkFem());
        std::unique_ptr<IMaterialManager> materials(fem->GetMaterialManager());
        const std::size_t before = LiveBytes();
        state.ResumeTiming();
        for (int i = 1; i <= count; ++i) {
            const std::string name = "M" + std::to_string(i);
            std::unique_ptr<IMaterial> material(
                materials->CreateMaterial("IsotropicMaterial", name.c_str(), i));
            std::unique_ptr<IPropertyTable> table(material->GetEditablePropertyTable());
            for (const char* property : {"YoungsModulus", "PoissonsRatio", "MassDensity"}) {
                std::unique_ptr<IPropertyValue> value(table->GetEditableValue(property));
                dynamic_cast<IScalarFieldValue&>(*value).SetValue(1.0 + i);
            }
        }
        state.PauseTiming();
        held = LiveBytes() - before;
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["B/item"] = static_cast<double>(held) / static_cast<double>(count);
}
BENCHMARK(BM_CreateMaterials)->Arg(10000)->Unit(benchmark::kMillisecond);

// count nodes sent to the editable node collector as the module sends a mesh: ascending labels,
// the collector's default systems, room reserved first.
void BM_CreateNodes(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    std::size_t allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Memhost::HostBuilder builder;
        builder.Fem("bench_fem1.fem");
        // A model with other entities beside the mesh, as an import's host holds.
        for (int i = 1; i <= 1000; ++i) {
            builder.Material("M" + std::to_string(i), "IsotropicMaterial", i);
        }
        auto master = std::make_unique<Memhost::MemMaster>(builder.Db());
        std::unique_ptr<IFem> fem(master->GetWorkFem());
        std::unique_ptr<IMeshManager> mesh(fem->GetMeshManager(0));
        const std::size_t before = AllocationCount();
        state.ResumeTiming();
        std::unique_ptr<INodeCollector> nodes(mesh->GetEditableNodeCollector());
        nodes->SetDisplacementCsys(nullptr);
        nodes->SetReferenceCsys(nullptr);
        nodes->ReserveNodes(count);
        for (int label = 1; label <= count; ++label) {
            benchmark::DoNotOptimize(nodes->CreateNode(label, label % 100, label / 100 % 100,
                                                       label / 10000, nullptr, nullptr));
        }
        state.PauseTiming();
        allocations = AllocationCount() - before;
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["allocs"] = static_cast<double>(allocations);
}
BENCHMARK(BM_CreateNodes)->Arg(100000)->Unit(benchmark::kMillisecond);

// The coordinates of every node asked one at a time, as a query or the load of a subset asks.
void BM_NodeCoordinates(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Memhost::HostBuilder builder;
    builder.Fem("bench_fem1.fem").ReserveNodes(static_cast<std::size_t>(count));
    for (int label = 1; label <= count; ++label) {
        builder.Node(label, label % 100, label / 100 % 100, label / 10000);
    }
    Memhost::MemMaster master(builder.Db());
    std::unique_ptr<IFem> fem(master.GetWorkFem());
    std::unique_ptr<IMeshManager> mesh(fem->GetMeshManager(0));
    for (auto _ : state) {
        double sum = 0.0;
        for (int label = 1; label <= count; ++label) {
            NodeRecord record{};
            mesh->GetNodeCoordinates(0, label, record, nullptr, nullptr);
            sum += record.coordinates[0];
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_NodeCoordinates)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace host_stand_in_bench
}  // namespace
