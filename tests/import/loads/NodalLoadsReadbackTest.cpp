/*
 * Runs a small cantilever deck through the import and reads the resulting loads and constraints
 * back from the host. The deck is parsed, nodes are uploaded, elements are added by hand, and the
 * three load uploads create records that are then sent to the host. Only after sending are the
 * host objects looked up by record id and their property tables checked. The order of the uploads
 * fixes the order of the records, which the checks by index rely on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LoadRecordFixture.h"
#include "caeapi/IDoubleValue.h"
#include "caeapi/IIntegerValue.h"
#include "caeapi/ILbc.h"
#include "caeapi/IPropertyTable.h"
#include "caeapi/IVectorFieldValue.h"
#include "import/AbaqusImporter.h"
#include "pelmor_api/base/ImportOffsets.h"
#include "pelmor_api/lbc/LbcManager.h"
#include "pelmor_api/mesh/ElemManager.h"

namespace {

using Tarvik::Caeapi::IPropertyTable;
using Tarvik::Caeapi::IPropertyValue;

// Three beams in a row along x. Node 3 has a cylindrical system about the z axis, so its load in
// direction 1 is radial, while the tip load at node 4 stays in global directions. The deck yields
// five records: one constraint, two nodal forces and two body loads.
const std::string kDeck = R"(*HEADING
cantilever
*NODE
1, 0., 0., 0.
2, 1., 0., 0.
3, 2., 0., 0.
4, 3., 0., 0.
*NSET, NSET=ROOT
1
*NSET, NSET=TIP
4
*NSET, NSET=LOCAL
3
*TRANSFORM, NSET=LOCAL, TYPE=C
0., 0., 0., 0., 0., 1.
*ELEMENT, TYPE=B31, ELSET=BEAM
1, 1, 2
2, 2, 3
3, 3, 4
*STEP
*STATIC
*BOUNDARY
ROOT, PINNED
*CLOAD
TIP, 2, -50.
LOCAL, 1, 7.
*DLOAD
BEAM, GRAV, 9.81, 0., 0., -1.
*DLOAD
BEAM, CENTRIF, 4., 0., 0., 0., 1., 0., 0.
*END STEP
)";

// Reads a property and hands it over as the wanted value type. A missing value or one of another
// type records a test failure and returns null, and the first pointer still frees the value in
// that case.
template <typename Value>
std::unique_ptr<Value> Property(IPropertyTable& table, const char* name) {
    std::unique_ptr<IPropertyValue> value(table.GetValue(name));
    auto* typed = dynamic_cast<Value*>(value.get());
    if (typed == nullptr) {
        ADD_FAILURE() << name;
        return nullptr;
    }
    // Ownership is given up only once the cast has succeeded; without this, two pointers would
    // delete the same object.
    value.release();
    return std::unique_ptr<Value>(typed);
}

}  // namespace

class NodalLoadsReadbackTest : public LoadRecordFixture {};

// The host holds what the converters made: the types of the records, the magnitudes and systems
// of the forces and the DOF values of a constraint.
TEST_F(NodalLoadsReadbackTest, TheHostReadsTheLoadsAndConstraintsBack) {
    PelmorOrvia::AbaqusImporter& importer = Parse(kDeck);
    model = std::make_unique<PelmorOrvia::FeModel>(&master, &beams, kImportNewMode, "ABAQUS",
                                                   "Structural", "", "ideal.prt", "fem1.fem",
                                                   "sim1.sim", nullptr, -1, false, 0, false, true);
    // The model was just replaced, so the importer has to be pointed at the new one before
    // anything is uploaded.
    importer.model = model.get();
    ASSERT_EQ(PelmorOrvia::UploadNodes(importer), 0);
    // Element n joins nodes n and n+1, as in the deck. The elements bypass the importer, so its
    // element count is raised by hand.
    for (int id = 1; id <= 3; ++id) {
        model->GetElemManager().AddElement(
            "", "B31", "Mesh", id, {id, id + 1}, PelmorOrvia::Attributes(),
            PelmorOrvia::Attributes(), PelmorOrvia::Attributes(),
            PelmorOrvia::ElemManager::kMatchNodeCount | PelmorOrvia::ElemManager::kMatchAttributes |
                PelmorOrvia::ElemManager::kMatchElementType);
        ++importer.elementCount;
    }
    EXPECT_EQ(importer.UploadBoundaries(), 0);
    EXPECT_EQ(importer.UploadConcentratedLoads(), 0);
    EXPECT_EQ(importer.UploadDistributedLoads(), 0);
    ASSERT_EQ(Records(true).size(), 5u);
    ASSERT_EQ(importer.SendToORVIA(PelmorOrvia::ImportOffsets(), nullptr), true);

    PelmorOrvia::LbcManager& lbcs = model->GetLbcManager();
    std::vector<std::string> types;
    std::vector<std::unique_ptr<IPropertyTable>> tables;
    // Both lists are filled in record order, so index i refers to the same load in each. A null
    // host load stops the test before it is dereferenced.
    for (int i = 0; i < lbcs.NumLbcs(); ++i) {
        const auto host = lbcs.FindHostLbc(lbcs.GetRecord(i).id);
        ASSERT_NE(host, nullptr) << i;
        types.push_back(host->GetNeutralName());
        tables.emplace_back(host->GetPropertyTable());
    }
    EXPECT_EQ(types, (std::vector<std::string>{"fixedTranslationConstraint", "ComponentForceField",
                                               "ComponentForceField", "componentAcceleration",
                                               "angularAcceleration"}));

    auto dof4 = Property<Tarvik::Caeapi::IDoubleValue>(*tables[0], "DOF4");
    auto dof1 = Property<Tarvik::Caeapi::IDoubleValue>(*tables[0], "DOF1");
    // The values are dereferenced next, so a failed read has to end the test here.
    ASSERT_TRUE(dof4 && dof1);
    EXPECT_EQ(dof1->GetValue(), 0.0);
    // A free DOF (-777777) reaches the host as a blank value.
    EXPECT_EQ(dof4->IsNull(), true);

    // Direction 2 with -50 fills only the second component.
    auto tip = Property<Tarvik::Caeapi::IVectorFieldValue>(*tables[1], "CartesianMagnitude");
    ASSERT_TRUE(tip);
    double value[3] = {};
    tip->GetValue(value);
    EXPECT_EQ(std::vector<double>(value, value + 3), (std::vector<double>{0.0, -50.0, 0.0}));

    auto local = Property<Tarvik::Caeapi::IVectorFieldValue>(*tables[2], "CylindricalMagnitude");
    auto option = Property<Tarvik::Caeapi::IIntegerValue>(*tables[2], "CSYSOption");
    ASSERT_TRUE(local && option);
    // The buffer still holds the tip force, so the expected zero in the second place also shows
    // that it was overwritten.
    local->GetValue(value);
    EXPECT_EQ(std::vector<double>(value, value + 3), (std::vector<double>{7.0, 0.0, 0.0}));
    EXPECT_EQ(option->GetValue(), 2);
}
