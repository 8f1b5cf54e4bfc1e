#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "reader/elements/abrElementList.h"
#include "reader/listing/ImportListing.h"
#include "reader/materials/abrMaterialKind.h"
#include "reader/materials/abrMaterialList.h"
#include "reader/model/abrNodePart.h"
#include "reader/records/abrParameterId.h"
#include "reader/sections/abrSectionList.h"

namespace {
namespace model_passes_bench {

using PelmorOrvia::abrElement;
using PelmorOrvia::abrElementList;
using PelmorOrvia::abrMaterialList;
using PelmorOrvia::abrNodePart;
using PelmorOrvia::abrParameterValue;
using PelmorOrvia::abrSectionList;
using PelmorOrvia::ImportListing;

// A parsed deck of `elements` four-node elements in `sections` blocks, one section each: every
// tenth block is a T3D2 truss block under a *BEAM SECTION, SECTION=RECT, the others C3D4
// blocks under a *SOLID SECTION. Every second section names an *ELSET that lists its block's
// set, so the passes go through the element sets and the *ELSET definitions as well as the
// blocks. One material per ten sections, with a two-row *ELASTIC and a *DENSITY.
struct ParsedDeck {
    ParsedDeck(int elements, int sections) {
        const int perBlock = elements / sections;
        int id = 1;
        for (int s = 0; s < sections; ++s) {
            const std::string block = "B" + std::to_string(s);
            const bool truss = s % 10 == 0;
            elementList.AddBlockParameter(PelmorOrvia::PARAM_TYPE,
                                          abrParameterValue::OfText(truss ? "T3D2" : "C3D4"));
            elementList.AddBlockParameter(PelmorOrvia::PARAM_ELSET,
                                          abrParameterValue::OfText(block.c_str()));
            for (int i = 0; i < perBlock; ++i, ++id) {
                element.SetId(id);
                const int nodes[] = {id, id + 1, id + 2, id + 3};
                element.AddNodes(truss ? 2 : 4, nodes);
                elementList.AddElement(element);
                element.ClearNodes();
            }
            elementList.EndElementBlock();

            std::string elset = block;
            if (s % 2 == 1) {
                elset = "S" + std::to_string(s);
                elementList.AddElementSetParameter(PelmorOrvia::PARAM_ELSET,
                                                   abrParameterValue::OfText(elset.c_str()));
                sectionList.SetPendingElset(elset);
                elementList.AddElementSetReferences(block);
                sectionList.AddPendingElsetMember(block);
                elementList.SetElementSetDefinedByKeyword(1);
                elementList.AddElementSet();
                sectionList.AddElsetDefinition();
            }
            const std::string material = "M" + std::to_string(s / 10);
            sectionList.AddParameter(PelmorOrvia::PARAM_ELSET,
                                     abrParameterValue::OfText(elset.c_str()));
            sectionList.AddParameter(PelmorOrvia::PARAM_MATERIAL,
                                     abrParameterValue::OfText(material.c_str()));
            if (truss) {
                sectionList.AddParameter(PelmorOrvia::PARAM_SECTION,
                                         abrParameterValue::OfText("RECT"));
                const double dimensions[] = {10.0, 20.0};
                sectionList.AddValues(dimensions, 2);
            }
            sectionList.SetKind(truss ? PelmorOrvia::SECTION_BEAM : PelmorOrvia::SECTION_SOLID);
            sectionList.AddCurrent();
        }
        for (int m = 0; m * 10 < sections; ++m) {
            const std::string name = "M" + std::to_string(m);
            materials.AddMaterialParameter(PelmorOrvia::PARAM_NAME,
                                           abrParameterValue::OfText(name.c_str()));
            materials.SetDefined();
            for (double value : {210000.0, 0.3, 20.0, 200000.0, 0.3, 400.0}) {
                materials.AddPropertyValue(value, 1);
            }
            materials.SetPropertyKind(PelmorOrvia::MATERIAL_ELASTIC);
            materials.AddProperty();
            materials.AddPropertyValue(7.8e-9, 1);
            materials.SetPropertyKind(PelmorOrvia::MATERIAL_DENSITY);
            materials.AddProperty();
            materials.AddMaterial();
        }
    }

    // The passes in the order the import runs them.
    int RunPasses() {
        int removed = elementList.UpdateInitial(sectionList);
        materials.Update();
        removed += sectionList.Update(materials);
        elementList.UpdateFinal(sectionList);
        return removed;
    }

    ImportListing listing;
    abrNodePart nodes{listing};
    abrElementList elementList{listing, nodes};
    abrSectionList sectionList{elementList};
    abrMaterialList materials;
    abrElement element;
};

const auto kShapes = {std::vector<int64_t>{1000000}, std::vector<int64_t>{1000, 10000}};

// The initial element pass, the material pass, the section pass and the final element pass
// over a fresh deck (built outside the timing).
void BM_ModelPasses(benchmark::State& state) {
    const int elements = static_cast<int>(state.range(0));
    const int sections = static_cast<int>(state.range(1));
    for (auto _ : state) {
        state.PauseTiming();
        auto deck = std::make_unique<ParsedDeck>(elements, sections);
        state.ResumeTiming();
        benchmark::DoNotOptimize(deck->RunPasses());
        state.PauseTiming();
        deck.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * elements);
}
BENCHMARK(BM_ModelPasses)
    ->ArgNames({"elements", "sections"})
    ->ArgsProduct(kShapes)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

// Baseline: the least any pass does over the same data, in bare containers: every element id
// read once, and each section's ELSET and each block's ELSET looked up once in a hash map.
void BM_ModelPassesBaseline(benchmark::State& state) {
    const int elements = static_cast<int>(state.range(0));
    const int sections = static_cast<int>(state.range(1));
    std::vector<int> ids(static_cast<std::size_t>(elements));
    for (int id = 1; id <= elements; ++id) {
        ids[static_cast<std::size_t>(id - 1)] = id;
    }
    std::vector<std::string> names;
    std::unordered_map<std::string, int> positions;
    for (int s = 0; s < sections; ++s) {
        names.push_back("B" + std::to_string(s));
        positions.emplace(names.back(), s);
    }
    for (auto _ : state) {
        long sum = 0;
        for (int id : ids) {
            sum += id;
        }
        for (int pass = 0; pass < 2; ++pass) {
            for (const std::string& name : names) {
                sum += positions.find(name)->second;
            }
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * elements);
}
BENCHMARK(BM_ModelPassesBaseline)
    ->ArgNames({"elements", "sections"})
    ->ArgsProduct(kShapes)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace model_passes_bench
}  // namespace
