// The *BOUNDARY converters. A thermal deck's blocks are fixed temperatures (their own
// converters). A line on a degree of freedom the model does not hold (a structural deck's DOF
// above 6, the temperature among them; a thermal deck's DOF other than the temperature, 11) is
// left out and named at its line by the DOFs it gives, as its value would hold another DOF; the
// other lines of its block are read. In a
// structural deck every constrained DOF of every node goes to the model's NodalConstraintCreator
// (set number = the block position), which groups the nodes of a block by their pattern of
// constrained DOFs and values into constraint records from the recipes below; a block with an
// amplitude becomes enforced displacements instead, one record per node and DOF:
// "MagDirEnforcedDisplacementConstraint", subtype "Magnitude and direction", "DOF3" = the block's
// table ("disp_constraint_1" over "time") scaled by the DOF's value and "Local Axis" = the DOF's
// direction.

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "import/AbaqusImporter.h"
#include "import/loads/BlockTargets.h"
#include "import/loads/BoundaryRecipes.h"
#include "import/loads/LoadImport.h"
#include "pelmor_api/attributes/Attributes.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/base/Tolerance.h"
#include "pelmor_api/errors/Exception.h"
#include "pelmor_api/lbc/LbcManager.h"
#include "pelmor_api/lbc/NodalConstraintCreator.h"
#include "pelmor_api/mesh/NodeManager.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/services/HostServices.h"
#include "pelmor_api/units/Quantity.h"
#include "pelmor_api/values/FieldsManager.h"
#include "pelmor_api/values/TargetSet.h"
#include "reader/listing/ListingMessage.h"

namespace PelmorOrvia {

namespace {

constexpr const char* kBoundaryCard = "*BOUNDARY";
constexpr double kFree = kUnsetValue;

struct RecipeRow {
    const char* name;
    const char* neutralName;
    const char* subtype;
    DofUses uses;
    std::array<double, kNumDofs> values;
};

const RecipeRow kRecipes[] = {
    {"Boundary_UserDefined",
     LbcTypes::kUserDefinedDisplacementConstraint,
     "Generic constraint ",
     {eENFORCED, eENFORCED, eENFORCED, eENFORCED, eENFORCED, eENFORCED},
     {0.0, 0.0, 0.0, 0.0, 0.0, 0.0}},
    {"Fixed",
     LbcTypes::kFixedConstraint,
     "Fixed constraint",
     {eFIXED, eFIXED, eFIXED, eFIXED, eFIXED, eFIXED},
     {0.0, 0.0, 0.0, 0.0, 0.0, 0.0}},
    {"FixedTranslation",
     LbcTypes::kFixedTranslationConstraint,
     "Fixed translation constraint ",
     {eFIXED, eFIXED, eFIXED, eFREE, eFREE, eFREE},
     {0.0, 0.0, 0.0, kFree, kFree, kFree}},
    {"FixedRotation",
     LbcTypes::kFixedRotationConstraint,
     "Fixed rotation constraint ",
     {eFREE, eFREE, eFREE, eFIXED, eFIXED, eFIXED},
     {kFree, kFree, kFree, 0.0, 0.0, 0.0}},
};

const RecipeRow kAxisymmetricRecipes[] = {
    {"Boundary_UserDefined",
     LbcTypes::kAxiXYUserDefinedDisplacementConstraint,
     "Generic single point",
     {eENFORCED, eENFORCED, eENFORCED, eENFORCED, eENFORCED, eENFORCED},
     {0.0, 0.0, 0.0, 0.0, 0.0, 0.0}},
    {"Fixed",
     LbcTypes::kFixedConstraint,
     "Fixed",
     {eFIXED, eFIXED, eFREE, eFREE, eFREE, eFREE},
     {0.0, 0.0, kFree, kFree, kFree, kFree}},
};

const DofPropertyNames kDofProperties = {LbcNames::kDof1, LbcNames::kDof2, LbcNames::kDof3,
                                         LbcNames::kDof4, LbcNames::kDof5, LbcNames::kDof6};

template <std::size_t N>
void AddRecipes(NodalConstraintCreator& creator, const RecipeRow (&rows)[N]) {
    for (const RecipeRow& row : rows) {
        Attributes defaults;
        for (int dof = 0; dof < kNumDofs; ++dof) {
            defaults.SetDouble(kDofProperties[static_cast<std::size_t>(dof)],
                               row.values[static_cast<std::size_t>(dof)]);
        }
        defaults.SetInteger(LbcNames::kCSYSOption, 0);
        creator.AddRecipe(row.name, row.neutralName, kBoundaryCard, row.subtype, row.uses,
                          kDofProperties, defaults);
    }
}

// The direction of each DOF of an enforced displacement ("Local Axis").
const std::vector<double> kDofAxes[kNumDofs] = {{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0},
                                                {1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}};

const LoadRecordType kEnforcedDisplacement = {LbcTypes::kMagDirEnforcedDisplacementConstraint,
                                              kBoundaryCard, "Magnitude and direction",
                                              eCONSTRAINT};

// The targets of *BOUNDARY block n: node ids and six values each, -777777 where no data line
// names the DOF.
struct BoundaryBlock {
    int position = 0;
    std::vector<int> nodes;
    std::vector<double> values;

    double Value(std::size_t target, int dof) const {
        return values[kNumDofs * target + static_cast<std::size_t>(dof)];
    }
};

// Reads block n into block, each node once with the values its lines give it last (a later line
// replaces the DOFs it names). The arrays are kept from block to block (a block on a set of a
// million nodes fills 56 MB; fresh arrays for each of ten steps cost more than the reading). In a
// structural model: the lines that name a temperature give no value (the converter names each of
// them).
void ReadBoundaryBlock(abrHistory& history, int n, BoundaryBlock& block) {
    block.position = history.BoundaryPosition(n);
    const int count = history.BoundaryTargetCount(n);
    const auto size = static_cast<std::size_t>(count > 0 ? count : 0);
    block.nodes.assign(size, 0);
    block.values.assign(kNumDofs * size, kUnsetValue);
    if (size > 0) {
        history.GetBoundaryNodes(n, count, block.nodes.data());
        history.GetBoundaryDisplacementValues(n, block.values.data());
    }
    // A later line for a node's DOF replaces the earlier value, as the solver reads the block.
    std::vector<int> noFaces;
    ReplaceRepeatedTargets(block.nodes, noFaces, block.values, kNumDofs);
}

BoundaryBlock ReadBoundaryBlock(abrHistory& history, int n) {
    BoundaryBlock block;
    ReadBoundaryBlock(history, n, block);
    return block;
}

// Keeps the targets on nodes the model holds, in order.
void KeepTargetsOfModel(NodeManager& nodes, BoundaryBlock& block) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < block.nodes.size(); ++i) {
        if (!ModelHasNode(nodes, block.nodes[i])) {
            continue;
        }
        if (kept != i) {
            block.nodes[kept] = block.nodes[i];
            std::copy_n(block.values.begin() + static_cast<std::ptrdiff_t>(kNumDofs * i), kNumDofs,
                        block.values.begin() + static_cast<std::ptrdiff_t>(kNumDofs * kept));
        }
        ++kept;
    }
    block.nodes.resize(kept);
    block.values.resize(kNumDofs * kept);
}

}  // namespace

void AddBoundaryRecipes(NodalConstraintCreator& creator) {
    AddRecipes(creator, kRecipes);
}

void AddAxisymmetricBoundaryRecipes(NodalConstraintCreator& creator) {
    AddRecipes(creator, kAxisymmetricRecipes);
}

bool FixedTemperaturesAsTables() {
    bool tables = false;
    const bool given = HostServices::GetDefaultSetting("CAE_DefaultLBCFieldImport", tables);
    return (given && tables) || HostServices::GetEnv("KESTI_CAE_IMPORT_LOAD_TABLE") == nullptr;
}

int AbaqusImporter::UploadBoundaries() {
    const std::string analysis = GetAnalysisType();
    const bool structural = IsStructuralAnalysis(analysis);
    // A line on a degree of freedom the model does not hold would come back on another one (a
    // DOF 8 or a displacement as a temperature, a temperature as DOF 1): each such line is left
    // out and named by the DOFs it gives; the block's other lines are read.
    for (int n = 1; n <= history.BoundaryCount(); ++n) {
        if (const abrLoadBC* lines = history.LoadBlock(LOAD_BOUNDARY, n)) {
            for (int i = 0; i < lines->ItemCount(); ++i) {
                const std::string dofs =
                    abrHistory::BoundaryDofsNotHeld(lines->ItemAt(i), !structural);
                if (!dofs.empty()) {
                    PassOverConvertedLine(
                        LOAD_BOUNDARY, *lines, lines->ItemAt(i),
                        "it names " + dofs +
                            (structural ? ", which a structural model does not hold (DOFs 1 to 6)"
                                        : ", which a heat-transfer model does not hold (its "
                                          "temperature is DOF 11)"));
                }
            }
        }
    }
    if (!structural) {
        return FixedTemperaturesAsTables() ? UploadFixedTemperatureTables()
                                           : UploadFixedTemperatures();
    }
    LbcManager& lbcs = model->GetLbcManager();
    NodalConstraintCreator& creator = *lbcs.GetNodalConstraintCreator();
    if (IsAxisymmetricStructural(analysis)) {
        AddAxisymmetricBoundaryRecipes(creator);
    } else {
        AddBoundaryRecipes(creator);
    }
    NodeManager& nodes = model->GetNodeManager();
    const int count = history.BoundaryCount();
    BoundaryBlock block;
    for (int n = 1; n <= count; ++n) {
        if (history.BoundaryHasAmplitude(n)) {
            UploadEnforcedDisplacement(n);
            continue;
        }
        // The block's rows go over whole: a line on a set of a million nodes is one row a node,
        // never one record a node and DOF.
        ReadBoundaryBlock(history, n, block);
        KeepTargetsOfModel(nodes, block);
        creator.AddRows(kBoundaryCard, block.position, block.nodes.data(), block.values.data(),
                        block.nodes.size());
    }
    creator.CreateLbcs();
    return 0;
}

int AbaqusImporter::UploadEnforcedDisplacement(int n) {
    const std::string amplitude = history.BoundaryAmplitudeName(n);
    Table* table = AddAmplitudeTable(model->GetFieldsManager(), amplitude, history, amplitude,
                                     {FieldVariable("disp_constraint_1", kLengthQuantity)},
                                     [](double a) { return Table::Row{a}; });
    const BoundaryBlock block = ReadBoundaryBlock(history, n);
    LbcManager& lbcs = model->GetLbcManager();
    NodeManager& nodes = model->GetNodeManager();
    for (std::size_t i = 0; i < block.nodes.size(); ++i) {
        if (!ModelHasNode(nodes, block.nodes[i])) {
            continue;
        }
        for (int dof = 0; dof < kNumDofs; ++dof) {
            const double value = block.Value(i, dof);
            if (value == kUnsetValue) {
                continue;
            }
            Attributes attributes;
            attributes.SetTableWithValues(LbcNames::kDof3, table, {value});
            attributes.SetDoubles(LbcNames::kLocalAxis, kDofAxes[dof], 0);
            TargetSet target(TargetSet::kNodes, std::vector<int>{block.nodes[i]});
            AddPerEntityRecord(lbcs, kEnforcedDisplacement, block.position, attributes, target);
        }
    }
    return 0;
}

}  // namespace PelmorOrvia
