#include <algorithm>
#include <unordered_map>

#include "export/deck/DeckLog.h"
#include "export/deck/wabDeck.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/mesh/ElemManager.h"
#include "pelmor_api/mesh/ElementIteratorColl.h"
#include "pelmor_api/model/FeModel.h"

namespace PelmorOrvia {

namespace {

// Every thickness query reads the per element and node thicknesses.
constexpr int kThicknessKind = 0;
constexpr const char* kIgnoreMidsurfaceName = MeshCollectorNames::kIgnoreMidsurfaceThickness;
// The recorded thickness of a collector that has none.
constexpr double kNoThickness = -10.0;

// What is recorded for one collector: its mode and its thickness.
struct CollectorThickness {
    int mode;
    double thickness;
};
constexpr CollectorThickness kIgnored = {-1, kNoThickness};
constexpr CollectorThickness kWithout = {0, kNoThickness};
constexpr CollectorThickness kVarying = {1, 0.0};

// Appends the mode and thickness of every collector to the deck's lists, gathering the nodes and
// thicknesses of the varying ones.
void RecordCollectors(ElemManager& elements, std::vector<int>& modes,
                      std::vector<double>& recordedThicknesses, std::vector<int>& nodeIds,
                      std::vector<double>& values) {
    std::vector<int> elementNodes;
    std::vector<double> elementValues;
    for (int index = 0; index < elements.NumCollectors(); ++index) {
        ElementIteratorColl cursor(&elements, index, 0);
        CollectorThickness recorded = kVarying;
        if (cursor.Done()) {
            recorded = kWithout;
        } else if (cursor.HasProperty(kIgnoreMidsurfaceName) &&
                   cursor.GetBool(kIgnoreMidsurfaceName)) {
            recorded = kIgnored;
        } else if (!cursor.HasThicknesses(kThicknessKind)) {
            recorded = kWithout;
        } else if (cursor.IsThicknessUniform(kThicknessKind)) {
            cursor.GetThicknesses(kThicknessKind, elementNodes, elementValues);
            recorded = {0, elementValues.empty() ? kNoThickness : elementValues.front()};
        } else {
            for (; !cursor.Done(); cursor.Next()) {
                cursor.GetThicknesses(kThicknessKind, elementNodes, elementValues);
                nodeIds.insert(nodeIds.end(), elementNodes.begin(), elementNodes.end());
                values.insert(values.end(), elementValues.begin(), elementValues.end());
            }
        }
        modes.push_back(recorded.mode);
        recordedThicknesses.push_back(recorded.thickness);
    }
}

}  // namespace

// Records the mode and thickness of every collector, gathering the nodes of the varying ones,
// then writes one table of the nodes' mean thicknesses. A collector without elements has no
// thickness; a uniform one whose first element has no values is recorded as without one.
int wabDeck::writeNodalThickness() {
    ElemManager& elements = model->GetElemManager();
    if (elements.NumCollectors() == 0) {
        return kMissingElements;
    }
    std::vector<int> nodeIds;
    std::vector<double> values;
    // A thickness query that throws leaves every collector from it on recorded as without
    // thickness, so the section writers find one entry per collector; the exception goes on.
    const std::size_t recordedBefore = collectorNodalThickness.size();
    try {
        RecordCollectors(elements, collectorNodalThickness, collectorMidsurfaceThickness, nodeIds,
                         values);
    } catch (...) {
        const std::size_t full =
            recordedBefore + static_cast<std::size_t>(elements.NumCollectors());
        collectorNodalThickness.resize(full, kWithout.mode);
        collectorMidsurfaceThickness.resize(full, kWithout.thickness);
        throw;
    }
    if (nodeIds.empty()) {
        return kDeckWritten;
    }
    const auto means = averageNodalThickness(std::move(nodeIds), std::move(values));
    logDeckStamped("   Writing nodal thickness...");
    writeText("*NODAL THICKNESS\n");
    for (const auto& [node, thickness] : means) {
        writeText(" ").writeInt(node).writeText(", ").writeReal(thickness).writeText("\n");
    }
    return kDeckWritten;
}

// A running mean per node: (count * mean + value) / (count + 1).
std::vector<std::pair<int, double>> wabDeck::averageNodalThickness(
    std::vector<int> nodeIds, std::vector<double> values) const {
    std::vector<std::pair<int, double>> means;
    std::vector<int> counts;
    std::unordered_map<int, std::size_t> positionOf;
    const std::size_t n = std::min(nodeIds.size(), values.size());
    for (std::size_t i = 0; i < n; ++i) {
        const auto [at, isNew] = positionOf.emplace(nodeIds[i], means.size());
        if (isNew) {
            means.emplace_back(nodeIds[i], values[i]);
            counts.push_back(1);
            continue;
        }
        double& mean = means[at->second].second;
        int& count = counts[at->second];
        mean = (count * mean + values[i]) / (count + 1);
        ++count;
    }
    if (smartDiff) {
        std::sort(means.begin(), means.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
    }
    return means;
}

}  // namespace PelmorOrvia
