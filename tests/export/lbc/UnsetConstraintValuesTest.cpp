#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LbcDeckFixture.h"
#include "UnsetValueSweep.h"
#include "export/lbc/wabConstraints.h"
#include "memhost/ValueKind.h"
#include "pelmor_api/lbc/LbcTypeTable.h"

namespace {

using PelmorOrvia::LbcFamily;

constexpr const char* kStatic = "General Analysis Step";
constexpr const char* kHeatStep = "Heat Transfer Step";

// Every constraint type of the type table that carries values (enforced displacements, films,
// temperatures), on nodes, elements and faces, once with its values given and once with none:
// where the given constraint writes data lines, the one without values writes none, neither with
// blank fields (the solver reads a blank as 0: a sink or a prescribed temperature of 0, a
// displacement of 0) nor with any other number; it is left out and named among the skipped items
// instead.
class UnsetConstraintValuesTest : public LbcDeckTest {
  protected:
    // A brick (element 1, nodes 1-8), structural or heat to suit the family.
    void Mesh(bool thermal) {
        NewHost();
        HostWithSolution(thermal ? "Thermal" : "Structural");
        const double corners[8][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},
                                      {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
        for (int id = 1; id <= 8; ++id) {
            builder.Node(id, corners[id - 1][0], corners[id - 1][1], corners[id - 1][2]);
        }
        builder.MeshCollector("bricks", "Solid")
            .ElementCollector("bricks", thermal ? "DC3D8" : "C3D8");
        builder.Element(1, {1, 2, 3, 4, 5, 6, 7, 8});
        builder.Step("Step 1", thermal ? kHeatStep : kStatic);
    }

    // The constraint of that type on one location, its reals and vectors and its located values
    // given (2 and (0, 0, 1)) or left unset.
    void OneConstraint(const PelmorOrvia::LbcTypeRow& row, int type, int id, int face, bool given) {
        const auto& properties = db->GetSchema().Properties(EntityKind::Lbc, row.type);
        std::vector<std::string> located;
        for (const Memhost::ValueRecord& property : properties) {
            if (property.kinds.Has(Memhost::ValueKind::ScalarField) ||
                property.kinds.Has(Memhost::ValueKind::VectorField)) {
                located.push_back(property.name);
            }
        }
        const char* card = row.family == LbcFamily::kFilms ? "*CFILM" : "*BOUNDARY";
        builder.StepConstraint("Held", row.type, card, "Constraint").Distribute(located);
        builder.Location(type, id, face,
                         given ? std::vector<double>(located.size(), 2.0) : std::vector<double>{});
        if (!given) {
            return;
        }
        for (const Memhost::ValueRecord& property : properties) {
            if (property.kinds.Has(Memhost::ValueKind::Double)) {
                builder.Set(property.name, 2.0);
            } else if (property.kinds.Has(Memhost::ValueKind::Vector)) {
                builder.SetVector(property.name, {0, 0, 1});
            }
        }
    }

    // The data lines of the step's history pass (not keywords, not comments).
    std::vector<std::string> HistoryLines(bool thermal) {
        LoadModel();
        const std::string text = Fragment([&](PelmorOrvia::wabDeck& deck) {
            PelmorOrvia::wabConstraints(thermal ? 1 : 0, model.get(), StepAt(1), deck,
                                        PelmorOrvia::kHistoryPass, 1);
        });
        model.reset();
        return UnsetValueSweep::DataLines(text);
    }
};

TEST_F(UnsetConstraintValuesTest, AConstraintWithoutValuesIsLeftOutAndNamedNeverWrittenBlank) {
    const struct {
        int type;
        int id;
        int face;
    } places[] = {{0, 1, 0}, {1, 1, 0}, {2, 1, 1}};
    UnsetValueSweep sweep;
    const PelmorOrvia::LbcTypeRows rows = PelmorOrvia::allLbcTypes();
    for (const PelmorOrvia::LbcTypeRow* row = rows.begin; row != rows.end; ++row) {
        const LbcFamily family = row->family;
        const bool thermal = family == LbcFamily::kFilms ||
                             family == LbcFamily::kTemperatureConstraints ||
                             family == LbcFamily::kNodeTemperatures;
        if (!thermal && family != LbcFamily::kEnforcedRanges &&
            family != LbcFamily::kEnforcedDirections && family != LbcFamily::kEnforcedComponents) {
            continue;
        }
        for (const auto& at : places) {
            sweep.Case(
                std::string(row->type) + " on location kind " + std::to_string(at.type) + " id " +
                    std::to_string(at.id),
                [&](bool given) {
                    Mesh(thermal);
                    OneConstraint(*row, at.type, at.id, at.face, given);
                    const std::vector<std::string> lines = HistoryLines(thermal);
                    // A given constraint its writer leaves out for another reason is no case.
                    return given && !skipped.empty() ? std::vector<std::string>() : lines;
                },
                [&] { return !skipped.empty(); });
        }
    }
    // The sweep must have reached the writers.
    EXPECT_GT(sweep.Reached(), 5);
    EXPECT_EQ(sweep.Faults(), "");
}

}  // namespace
