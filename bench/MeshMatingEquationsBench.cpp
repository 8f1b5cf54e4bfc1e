/*
 * Times the deck writer for mesh matings against a hand-written formatter that emits equations
 * from the same constraint records. Model builds a host, loads a structural model from it and
 * caches the result per size, so both benchmarks share one fixture and its cost stays outside the
 * timed loops. The first benchmark reaches the matings through the loaded model, while the
 * baseline reads the constraint set directly and builds each equation in a stack buffer. Items are
 * dependent nodes in both, each standing for three equations.
 */
#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

#include "NoSections.h"
#include "export/deck/wabDeck.h"
#include "memhost/ConstraintSet.h"
#include "memhost/HostBuilder.h"
#include "memhost/HostDb.h"
#include "memhost/MemMaster.h"
#include "pelmor_api/mesh/AbaqusBeamDataBuilder.h"
#include "pelmor_api/model/FeModel.h"

namespace {
namespace mesh_mating_equations_bench {

constexpr int kIndependents = 4;

// A loaded structural model with one mesh mating of count dependent nodes, four independent nodes
// each; made once per size.
struct MatingModel {
    // Members are destroyed in reverse order, so the model goes before the beam builder and the
    // master whose raw pointers it was given. Keep the model declared after them.
    std::shared_ptr<Memhost::HostDb> db = Memhost::HostDb::Create();
    std::unique_ptr<Memhost::MemMaster> master;
    PelmorOrvia::AbaqusBeamDataBuilder beams;
    std::unique_ptr<PelmorOrvia::FeModel> model;
    Memhost::ConstraintSet glue;
};

// Builds the entry for a size on first request and returns the same one afterwards. The static map
// owns the entries until the process exits, so the reference stays valid across benchmarks.
MatingModel& Model(int count) {
    static std::map<int, std::unique_ptr<MatingModel>> sizes;
    std::unique_ptr<MatingModel>& entry = sizes[count];
    if (!entry) {
        entry = std::make_unique<MatingModel>();
        for (int i = 0; i < count; ++i) {
            Memhost::ConstraintRecord constraint;
            // Dependent ids start at 1000000 to stay clear of the independent ones, which run from
            // 1 to 4 * count, or 400000 at the largest size. For i = 2 the independents are nodes
            // 9 to 12.
            constraint.dependentNode = 1000000 + i;
            constraint.dependentCoefficient = 1.0;
            for (int j = 0; j < kIndependents; ++j) {
                constraint.entries.emplace_back(i * kIndependents + j + 1, -0.25 - j * 1e-3);
            }
            entry->glue.constraints.push_back(constraint);
        }
        // The order matters here: the constraints are complete before the builder receives them,
        // and the host is filled before the master is opened on it and the model loads.
        Memhost::HostBuilder builder(entry->db);
        builder.Fem("bench_fem1.fem", "Structural")
            .MeshMating("Glue", entry->glue)
            .Sim("bench_sim1.sim", "ABAQUS", "Structural")
            .Solution("Solution 1", "Solution 1", "Structural");
        entry->master = std::make_unique<Memhost::MemMaster>(entry->db);
        entry->model = std::make_unique<PelmorOrvia::FeModel>(
            entry->master.get(), &entry->beams, PelmorOrvia::FeModel::kReadMode, "", "", "", "", "",
            "", nullptr, 0, false, 0, false, true);
        entry->model->GetFromORVIA(true, nullptr);
    }
    return *entry;
}

// The mesh-mating writer: three equations per dependent node, into /dev/null.
void BM_WriteMeshMatings(benchmark::State& state) {
    MatingModel& matings = Model(static_cast<int>(state.range(0)));
    PelmorOrvia::wabDeck deck(matings.model.get(), "/dev/null", 0, 0, kNoSections);
    for (auto _ : state) {
        benchmark::DoNotOptimize(deck.writeMeshMatings());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_WriteMeshMatings)
    ->ArgName("dependents")
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

// "%10d" by std::to_chars.
char* Int10(char* at, int value) {
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    const auto length = static_cast<std::size_t>(end - digits);
    // Only shorter numbers are padded, so 42 becomes eight spaces and two digits. A number of ten
    // or more characters is written whole, as printf would, and the test also keeps the unsigned
    // subtraction from wrapping. The caller must leave room for up to 11 characters, since no
    // bound is passed in.
    if (length < 10) {
        std::memset(at, ' ', 10 - length);
        at += 10 - length;
    }
    std::memcpy(at, digits, length);
    return at + length;
}

// Baseline: the same equations from the host's constraint records, terms formatted with
// std::to_chars and written with fwrite, into /dev/null.
void BM_MeshMatingsToCharsBaseline(benchmark::State& state) {
    const Memhost::ConstraintSet& glue = Model(static_cast<int>(state.range(0))).glue;
    FILE* out = std::fopen("/dev/null", "w");
    // Five terms of at most 37 characters, the count line and two line breaks come to under 200
    // characters. Raising kIndependents far enough would outgrow this buffer.
    char line[512];
    for (auto _ : state) {
        for (const Memhost::ConstraintRecord& constraint : glue.constraints) {
            for (int dof = 1; dof <= 3; ++dof) {
                std::fwrite("*EQUATION\n", 1, 10, out);
                // The count covers the dependent node as well, giving 5 for four independents.
                char* at = Int10(line, static_cast<int>(constraint.entries.size()) + 1);
                *at++ = '\n';
                // Appends one term and moves the captured cursor on, so calls must follow the
                // order of the output.
                const auto term = [&](int node, double coefficient, bool last) {
                    at = Int10(at, node);
                    *at++ = ',';
                    *at++ = ' ';
                    at = Int10(at, dof);
                    *at++ = ',';
                    // A blank takes the place of the minus sign, which keeps 1.0 and -0.25 equally
                    // wide.
                    if (coefficient >= 0) {
                        *at++ = ' ';
                    }
                    at = std::to_chars(at, line + sizeof line, coefficient,
                                       std::chars_format::scientific, 6)
                             .ptr;
                    if (!last) {
                        *at++ = ',';
                    }
                };
                term(constraint.dependentNode, constraint.dependentCoefficient, false);
                for (std::size_t j = 0; j < constraint.entries.size(); ++j) {
                    term(constraint.entries[j].first, constraint.entries[j].second,
                         j + 1 == constraint.entries.size());
                    // The dependent node is term 1, so entry j is term j + 2. With four entries
                    // the line breaks after j = 1, the third term, and again after the last one, j
                    // = 3.
                    if ((j + 2) % 3 == 0 || j + 1 == constraint.entries.size()) {
                        *at++ = '\n';
                    }
                }
                // The buffer has no terminating null, so the length comes from the cursor.
                std::fwrite(line, 1, static_cast<std::size_t>(at - line), out);
            }
        }
    }
    std::fclose(out);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_MeshMatingsToCharsBaseline)
    ->ArgName("dependents")
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

}  // namespace mesh_mating_equations_bench
}  // namespace
