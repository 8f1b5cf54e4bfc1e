#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LoadFamilyFixture.h"
#include "UnsetValueSweep.h"
#include "export/lbc/LoadFamilies.h"
#include "memhost/ValueKind.h"
#include "pelmor_api/lbc/LbcTypeTable.h"

namespace {

using PelmorOrvia::LbcFamily;

// Every load type of the type table, on every kind of location, once with its values given and
// once with none: where the given load writes data lines, the load without values writes none,
// neither with blank fields (the solver reads a blank as 0, a load the model never held) nor with
// any other number; it is left out and named among the skipped items of the .diag instead (the
// loads writer names a load its family writer answers not written).
class UnsetLoadValuesTest : public LoadFamilyTest {
  protected:
    // Two shells along x (nodes 1-6) and a brick (element 10, nodes 11-18), structural or heat
    // elements to suit the analysis.
    void Mesh(bool thermal) {
        NewHost();
        HostWithSolution(thermal ? "Thermal" : "Structural");
        builder.Physical("Plate", "Shell Property", 1).Set("element thickness", 2.0);
        for (int i = 0; i < 3; ++i) {
            builder.Node(1 + i, i, 0, 0).Node(4 + i, i, 1, 0);
        }
        const double corners[8][3] = {{0, 0, 5}, {1, 0, 5}, {1, 1, 5}, {0, 1, 5},
                                      {0, 0, 6}, {1, 0, 6}, {1, 1, 6}, {0, 1, 6}};
        for (int id = 11; id <= 18; ++id) {
            builder.Node(id, corners[id - 11][0], corners[id - 11][1], corners[id - 11][2]);
        }
        builder.MeshCollector("shells", "Shell Collector")
            .SetRef("Shell Property", EntityKind::Physical, "Plate")
            .ElementCollector("shells", thermal ? "DS4" : "S4");
        builder.Element(1, {1, 2, 5, 4}).Element(2, {2, 3, 6, 5});
        builder.MeshCollector("bricks", "Solid")
            .ElementCollector("bricks", thermal ? "DC3D8" : "C3D8");
        builder.Element(10, {11, 12, 13, 14, 15, 16, 17, 18});
        AddSteps(1);
    }

    // The load of that type on one location, its table's reals and vectors and its located
    // values given (2 and (0, 0, -1)) or left unset.
    void OneLoad(const PelmorOrvia::LbcTypeRow& row, const At& at, bool given) {
        const auto& properties = db->GetSchema().Properties(EntityKind::Lbc, row.type);
        std::vector<std::string> located;
        for (const Memhost::ValueRecord& property : properties) {
            if (property.kinds.Has(Memhost::ValueKind::ScalarField) ||
                property.kinds.Has(Memhost::ValueKind::VectorField)) {
                located.push_back(property.name);
            }
        }
        At where = at;
        where.values = given ? std::vector<double>(located.size(), 2.0) : std::vector<double>{};
        Load(row.type, "*LOAD", located, {where});
        if (!given) {
            return;
        }
        for (const Memhost::ValueRecord& property : properties) {
            if (property.kinds.Has(Memhost::ValueKind::Double)) {
                builder.Set(property.name, 2.0);
            } else if (property.kinds.Has(Memhost::ValueKind::Vector)) {
                builder.SetVector(property.name, {0, 0, -1});
            }
        }
    }

    static PelmorOrvia::LoadWriters::Family FamilyOf(LbcFamily family) {
        switch (family) {
            case LbcFamily::kForces:
                return PelmorOrvia::writeForceLoad;
            case LbcFamily::kPressures:
                return PelmorOrvia::writePressureLoad;
            case LbcFamily::kBodyLoads:
                return PelmorOrvia::writeBodyLoad;
            case LbcFamily::kTemperatures:
                return PelmorOrvia::writeTemperatureLoad;
            case LbcFamily::kHeatLoads:
                return PelmorOrvia::writeHeatLoad;
            default:
                return nullptr;
        }
    }
};

TEST_F(UnsetLoadValuesTest, ALoadWithoutValuesIsLeftOutAndNamedNeverWrittenBlank) {
    const std::vector<At> places = {
        {0, 1, 0, {}}, {1, 1, 0, {}}, {1, 10, 0, {}}, {2, 10, 1, {}}, {3, 1, 1, {}}};
    UnsetValueSweep sweep;
    const PelmorOrvia::LbcTypeRows rows = PelmorOrvia::allLbcTypes();
    for (const PelmorOrvia::LbcTypeRow* row = rows.begin; row != rows.end; ++row) {
        const PelmorOrvia::LoadWriters::Family family = FamilyOf(row->family);
        if (family == nullptr) {
            continue;
        }
        const bool thermal = row->family == LbcFamily::kHeatLoads;
        for (const At& at : places) {
            sweep.Case(
                std::string(row->type) + " on location kind " + std::to_string(at.type) + " id " +
                    std::to_string(at.id),
                [&](bool given) {
                    Mesh(thermal);
                    OneLoad(*row, at, given);
                    const std::vector<std::string> lines =
                        UnsetValueSweep::DataLines(Written(family, 1, 0, thermal ? 1 : 0));
                    model.reset();
                    return lines;
                },
                // A load its family writer answers not written is named by the loads writer.
                [&] { return answer != PelmorOrvia::kLoadCounted || !skipped.empty(); });
        }
    }
    // The sweep must have reached the writers.
    EXPECT_GT(sweep.Reached(), 20);
    EXPECT_EQ(sweep.Faults(), "");
}

}  // namespace
