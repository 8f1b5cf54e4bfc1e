#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ImportModelFixture.h"
#include "caeapi/ILbc.h"
#include "caeapi/IPropertyTable.h"
#include "caeapi/IScalarFieldValue.h"
#include "caeapi/ITable.h"
#include "import/AbaqusImporter.h"
#include "pelmor_api/attributes/Attribute.h"
#include "pelmor_api/attributes/Attributes.h"
#include "pelmor_api/base/ImportOffsets.h"
#include "pelmor_api/lbc/LbcManager.h"
#include "pelmor_api/mesh/ElemManager.h"
#include "pelmor_api/values/FieldsManager.h"
#include "pelmor_api/values/Table.h"
#include "pelmor_api/values/TargetSet.h"

namespace {

using PelmorOrvia::Attribute;
using PelmorOrvia::ElemManager;
using PelmorOrvia::LbcRecord;
using PelmorOrvia::Table;
using PelmorOrvia::TargetSet;

// Shells 1 and 2 (2 in the set FLIPPED, whose surface side is SNEG; 1 on TOP's SPOS side), beam
// 3 (in the xy plane, its section without a direction line: n1 is (0, 0, -1)), brick 4 and 5.
const char* const kFaceModel = R"(*HEADING
pressures
*NODE
1, 0., 0., 0.
2, 1., 0., 0.
3, 2., 0., 0.
4, 0., 1., 0.
5, 1., 1., 0.
6, 2., 1., 0.
7, 3., 1., 0.
8, 0., 0., 1.
*ELEMENT, TYPE=S4R, ELSET=PLATE
1, 1, 2, 5, 4
2, 2, 3, 6, 5
*ELEMENT, TYPE=B31, ELSET=BEAMS
3, 3, 7
*ELEMENT, TYPE=C3D8, ELSET=BRICKS
4, 1, 2, 3, 4, 5, 6, 7, 8
5, 1, 2, 3, 4, 5, 6, 7, 8
*ELSET, ELSET=FLIPPED
2
*MATERIAL, NAME=M
*ELASTIC
1., 0.3
*BEAM SECTION, ELSET=BEAMS, MATERIAL=M, SECTION=RECT
1., 1.
*SURFACE, NAME=BOTTOM
FLIPPED, SNEG
*SURFACE, NAME=TOP
1, SPOS
*AMPLITUDE, NAME=RAMP
0., 0., 10., 1.
*AMPLITUDE, NAME=ODD
0., 0., 10., 1., 20.
*STEP
*STATIC
)";

// The same shapes in an axisymmetric deck: CAX4 elements 1 and 2, beam 3.
const char* const kAxisymmetricFaces = R"(*HEADING
axisymmetric
*NODE
1, 0., 0., 0.
2, 1., 0., 0.
3, 1., 1., 0.
4, 0., 1., 0.
*ELEMENT, TYPE=CAX4, ELSET=RING
1, 1, 2, 3, 4
2, 1, 2, 3, 4
*ELEMENT, TYPE=B21, ELSET=BEAMS
3, 1, 2
*STEP
*STATIC
)";

class DistributedLoadsTest : public ImportModelFixture {
  protected:
    // Parses the model with the history lines and puts the deck's elements (but those left
    // out) into the model's element manager, as the element upload would.
    PelmorOrvia::AbaqusImporter& Load(const std::string& deck, const std::string& history,
                                      const std::vector<int>& leftOut = {}) {
        PelmorOrvia::AbaqusImporter& importer = Parse(deck + history + "*END STEP\n");
        // A model the host can create its FEM and SIM for.
        model = std::make_unique<PelmorOrvia::FeModel>(
            &master, &beams, kImportNewMode, "ABAQUS", "Structural", "", "ideal.prt", "fem1.fem",
            "sim1.sim", nullptr, -1, false, 0, false, true);
        importer.model = model.get();
        const bool axisymmetric = deck == kAxisymmetricFaces;
        const struct {
            int id;
            const char* type;
            int nodes;
        } elements[] = {
            {1, axisymmetric ? "CAX4" : "S4R", 4},
            {2, axisymmetric ? "CAX4" : "S4R", 4},
            {3, axisymmetric ? "B21" : "B31", 2},
            {4, "C3D8", 8},
            {5, "C3D8", 8},
        };
        for (const auto& e : elements) {
            if (std::find(leftOut.begin(), leftOut.end(), e.id) != leftOut.end() ||
                (axisymmetric && e.id > 3)) {
                continue;
            }
            // The beam on its own nodes (its local axes follow them), the others on node 1.
            const std::vector<int> nodes =
                e.id == 3 && !axisymmetric ? std::vector<int>{3, 7}
                                           : std::vector<int>(static_cast<std::size_t>(e.nodes), 1);
            model->GetElemManager().AddElement(
                "", e.type, "Mesh", e.id, nodes, PelmorOrvia::Attributes(),
                PelmorOrvia::Attributes(), PelmorOrvia::Attributes(),
                ElemManager::kMatchNodeCount | ElemManager::kMatchAttributes |
                    ElemManager::kMatchElementType);
            ++importer.elementCount;
        }
        return importer;
    }

    // "neutral name | subtype | tag | properties | target kind: items" of every pressure record,
    // in order.
    std::vector<std::string> Records() {
        std::vector<std::string> lines;
        PelmorOrvia::LbcManager& lbcs = model->GetLbcManager();
        for (int i = 0; i < lbcs.NumLbcs(); ++i) {
            const LbcRecord& record = lbcs.GetRecord(i);
            // Body loads have converters of their own.
            if (record.neutralName.find("Pressure") == std::string::npos) {
                continue;
            }
            std::ostringstream line;
            line << record.neutralName << " | " << record.subtype << " | " << record.tag << " |";
            for (int a = 0; a < record.attributes.Size(); ++a) {
                const Attribute& attribute = record.attributes[a];
                line << " " << attribute.name << "=";
                if (attribute.type == PelmorOrvia::ATT_TABLE) {
                    line << attribute.table->GetName() << "*";
                    for (double value : attribute.doubles) {
                        line << value;
                    }
                } else if (attribute.type == PelmorOrvia::ATT_INTEGER) {
                    line << attribute.intValue;
                } else {
                    line << attribute.doubleValue;
                }
            }
            for (const TargetSet& set : record.targetSets) {
                line << " | " << TargetSet::KindName(set.GetKind()) << ":";
                for (const TargetSet::Item& item : Items(set)) {
                    line << " " << item.first;
                    if (item.second >= 0) {
                        line << "/" << item.second;
                    }
                }
            }
            lines.push_back(line.str());
        }
        return lines;
    }
    static TargetSet::Items Items(const TargetSet& set) {
        return set.GetKind() == TargetSet::kElements ? set.GetElements() : set.GetElementFaces();
    }
    // "name: time -> values; ..." of every table of the simulation context.
    std::vector<std::string> Tables(const std::vector<std::string>& names) {
        std::vector<std::string> lines;
        for (const std::string& name : names) {
            Table* table = model->GetFieldsManager().Find(name, 1);
            if (table == nullptr) {
                lines.push_back(name + ": none");
                continue;
            }
            std::ostringstream line;
            line << name << " (" << table->GetIndependentQuantity(0) << " -> "
                 << table->GetDependentQuantity(0) << "):";
            for (int row = 0; row < table->NumRows(); ++row) {
                line << " " << table->GetIndependentValues(row)[0] << "->"
                     << table->GetDependentValues(row)[0];
            }
            lines.push_back(line.str());
        }
        return lines;
    }
};

const std::string kFace =
    "2D3DFaceNormalPressure | Normal pressure on 2D elements or 3D element faces";

// Faces of one block with equal magnitudes share a record, each further magnitude makes one. A
// *DLOAD line on a shell keeps its magnitude, though a surface elsewhere lists the shell's SNEG
// side (shell 2, through FLIPPED). A *DSLOAD pushes against its surface's normal: on a shell's
// SNEG side that is the element pressure as given, on its SPOS side the element pressure negated.
TEST_F(DistributedLoadsTest, FacePressuresShareRecordsByMagnitudeAndShellSide) {
    Load(kFaceModel,
         "*DLOAD\nPLATE, P, 5.\n4, P1, 3.\n5, P1, 3.\n5, P2, 4.\n*DSLOAD\nBOTTOM, P, 6.\n"
         "*DSLOAD\nTOP, P, 7.\n")
        .UploadDistributedLoads();
    EXPECT_EQ(Records(), (std::vector<std::string>{
                             kFace + " | 1 | TotalPressure=5 | Element Faces: 1/0 2/0",
                             kFace + " | 1 | TotalPressure=3 | Element Faces: 4/0 5/0",
                             kFace + " | 1 | TotalPressure=4 | Element Faces: 5/1",
                             kFace + " | 2 | TotalPressure=6 | Element Faces: 2/0",
                             kFace + " | 3 | TotalPressure=-7 | Element Faces: 1/0",
                         }));
    PelmorOrvia::LbcManager& lbcs = model->GetLbcManager();
    EXPECT_NE(lbcs.GetRecord(2).name, "");
    EXPECT_NE(lbcs.GetRecord(3).name, lbcs.GetRecord(2).name);
    // The host's shell pressure has no side: the solver presses the other side with the
    // re-export's *DLOAD P (the same bending, the in-plane movement of the other sign), so the
    // positive side's line (45) is named; the negative side's (43) reads as the solver reads it.
    const std::string listing = Listing();
    EXPECT_NE(listing.find("deck.inp, line 45: a *DSLOAD on a shell's positive side"),
              std::string::npos)
        << listing;
    EXPECT_EQ(listing.find("line 43:"), std::string::npos) << listing;
}

// The solver adds the lines of one block that load one face (of a beam: one direction): the
// face gets one record with the sum, in every pressure form; another face or direction of the
// element, and the same face in another block, stay apart. A beam's local P1 is held along its
// n1, (0, 0, -1) here: the global z, negated.
TEST_F(DistributedLoadsTest, LinesOfOneBlockOnOneFaceAddUp) {
    const std::string kBeam = "1DPressure | On beams";
    const struct {
        const char* label;
        const char* history;
        std::vector<std::string> records;
    } cases[] = {
        {"brick faces",
         "*DLOAD\n4, P1, 3.\n4, P1, 3.\n5, P1, 3.\n4, P2, 3.\n*DLOAD\n4, P1, 3.\n",
         {kFace + " | 1 | TotalPressure=6 | Element Faces: 4/0",
          kFace + " | 1 | TotalPressure=3 | Element Faces: 4/1 5/0",
          kFace + " | 2 | TotalPressure=3 | Element Faces: 4/0"}},
        {"a shell once by its id, once by its set",
         "*DLOAD\n2, P, 5.\nFLIPPED, P, 5.\n",
         {kFace + " | 1 | TotalPressure=10 | Element Faces: 2/0"}},
        {"with an amplitude",
         "*DLOAD, AMPLITUDE=RAMP\n4, P1, 2.\n4, P1, 2.\n",
         {kFace + " | 1 | TotalPressure=RAMP*4 | Element Faces: 4/0"}},
        {"beam",
         "*DLOAD\n3, PX, 7.\n3, PX, 7.\n3, PY, 7.\n3, P1, 7.\n3, PZ, 2.\n",
         {kBeam + " | 1 | loadType=0 P1=14 | Elements: 3",
          kBeam + " | 1 | loadType=1 P1=7 | Elements: 3",
          kBeam + " | 1 | loadType=2 P1=-5 | Elements: 3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        PelmorOrvia::AbaqusImporter& importer = Load(kFaceModel, c.history);
        ASSERT_EQ(PelmorOrvia::UploadNodes(importer), 0);
        importer.UploadDistributedLoads();
        EXPECT_EQ(Records(), c.records);
    }
}

// With an amplitude the pressure is the block's table scaled by the magnitude; the side rule is
// the one without an amplitude (a *DSLOAD on a shell's positive side is negated).
TEST_F(DistributedLoadsTest, AnAmplitudeScalesItsTableAndKeepsTheSideRule) {
    Load(kFaceModel,
         "*DLOAD, AMPLITUDE=RAMP\nPLATE, P, 5.\n*DLOAD, AMPLITUDE=ODD\n4, P1, 2.\n"
         "*DSLOAD, AMPLITUDE=RAMP\nTOP, P, 5.\n")
        .UploadDistributedLoads();
    EXPECT_EQ(Records(), (std::vector<std::string>{
                             kFace + " | 1 | TotalPressure=RAMP*5 | Element Faces: 1/0 2/0",
                             kFace + " | 2 | TotalPressure=ODD*2 | Element Faces: 4/0",
                             kFace + " | 3 | TotalPressure=RAMP*-5 | Element Faces: 1/0",
                         }));
    // Time -> Pressure; an odd last value is a time whose missing value is 0, as ccx reads it.
    EXPECT_EQ(Tables({"RAMP", "ODD"}),
              (std::vector<std::string>{"RAMP (17 -> 10): 0->0 10->1",
                                        "ODD (17 -> 10): 0->0 10->1 20->0"}));
}

// One table per block, even when blocks name the same amplitude; a block whose targets are all
// missing from the model makes its table and no record.
TEST_F(DistributedLoadsTest, EveryAmplitudeBlockMakesItsTableEvenWithoutTargets) {
    Load(kFaceModel, "*DLOAD, AMPLITUDE=RAMP\n4, P1, 1.\n*DLOAD, AMPLITUDE=RAMP\n5, P1, 1.\n", {5})
        .UploadDistributedLoads();
    EXPECT_EQ(Records(), (std::vector<std::string>{
                             kFace + " | 1 | TotalPressure=RAMP*1 | Element Faces: 4/0",
                         }));
    int tables = 0;
    model->GetFieldsManager().Find("RAMP", 1, [&tables](const Table&) {
        ++tables;
        return false;
    });
    EXPECT_EQ(tables, 2);
}

TEST_F(DistributedLoadsTest, MissingElementsAreSkippedAndABlockOfThemMakesNothing) {
    Load(kFaceModel, "*DLOAD\nBRICKS, P1, 3.\n*DLOAD\n99, P1, 3.\n", {4}).UploadDistributedLoads();
    EXPECT_EQ(Records(), (std::vector<std::string>{
                             kFace + " | 1 | TotalPressure=3 | Element Faces: 5/0",
                         }));
}

// Dispatch by the kind of each line: the face line of a block whose first line is a GRAV is a
// pressure (the gravity is the body-load converter's, not run here), a block without data lines
// is skipped, and a beam pressure, with or without an amplitude, is a "1DPressure" on the beam
// elements whose loadType is the direction.
TEST_F(DistributedLoadsTest, EachLineGoesToTheConverterOfItsKind) {
    Load(kFaceModel,
         "*DLOAD\nBRICKS, GRAV, 9.81, 0., 0., -1.\n4, P1, 3.\n*DLOAD\n*DLOAD\nBEAMS, PY, 2.\n"
         "*DLOAD, AMPLITUDE=RAMP\nBEAMS, PX, 6.\n")
        .UploadDistributedLoads();
    EXPECT_EQ(Records(), (std::vector<std::string>{
                             kFace + " | 1 | TotalPressure=3 | Element Faces: 4/0",
                             "1DPressure | On beams | 3 | loadType=1 P1=2 | Elements: 3",
                             "1DPressure | On beams | 4 | loadType=0 P1=RAMP*6 | Elements: 3",
                         }));
    EXPECT_EQ(Tables({"RAMP"}), (std::vector<std::string>{"RAMP (17 -> 10): 0->0 10->1"}));
}

// The spatial-field dispatcher differs only in the converter of face pressures.
TEST_F(DistributedLoadsTest, TheFieldDispatcherKeepsBeamPressuresAsRecords) {
    PelmorOrvia::AbaqusImporter& importer =
        Load(kFaceModel, "*DLOAD\n4, P1, 3.\n*DLOAD\nBEAMS, PY, 2.\n");
    ASSERT_EQ(PelmorOrvia::UploadNodes(importer), 0);
    importer.UploadDistributedLoadsAsFields();
    EXPECT_EQ(Records(), (std::vector<std::string>{
                             "2D3DFaceNormalSpatialPressure | Normal on 2D elements or 3D element "
                             "faces - spatial | 1 | distributionType=19 CSYSOption=10 "
                             "TotalPressure=NormalPressure_Spatial* | Element Faces: 4/0",
                             "1DPressure | On beams | 2 | loadType=1 P1=2 | Elements: 3",
                         }));
}

// Axisymmetric decks: face pressures on element edges, also when spatial fields were asked for
// (the driver keeps the record form); beam pressures make nothing.
TEST_F(DistributedLoadsTest, AxisymmetricPressuresActOnEdgesAndBeamsGetNone) {
    PelmorOrvia::AbaqusImporter& importer =
        Load(kAxisymmetricFaces, "*DLOAD\n1, P1, 5.\n2, P3, 5.\n*DLOAD\nBEAMS, P1, 2.\n");
    EXPECT_EQ(importer.GetAnalysisType(), "Axisymmetric Structural");
    std::vector<PelmorOrvia::UploadOperation> loads;
    importer.SetOperationRunner([&](PelmorOrvia::UploadOperation operation) {
        using Op = PelmorOrvia::UploadOperation;
        importer.nodeCount += operation == Op::kNodes ? 1 : 0;
        importer.elementCount += operation == Op::kElements ? 1 : 0;
        if (operation != Op::kDistributedLoads && operation != Op::kDistributedLoadsAsFields) {
            return 0;
        }
        loads.push_back(operation);
        return PelmorOrvia::RunUploadOperation(operation, importer);
    });
    EXPECT_EQ(importer.Upload(false, false, true), 0);
    EXPECT_EQ(loads, (std::vector<PelmorOrvia::UploadOperation>{
                         PelmorOrvia::UploadOperation::kDistributedLoads}));
    EXPECT_EQ(Records(), (std::vector<std::string>{
                             "AxiXYNormalPressure | PressureAlongEdge | 1 | NormalPressure=5 | "
                             "Element Edges: 1/0 2/2",
                         }));
}

// What the host holds once the model is sent: the records' types, pressures and targets.
TEST_F(DistributedLoadsTest, TheHostReadsThePressuresBack) {
    PelmorOrvia::AbaqusImporter& importer =
        Load(kFaceModel,
             "*DSLOAD\nTOP, P, 5.\n*DLOAD\nPLATE, P, 5.\n*DLOAD\nBEAMS, PY, 2.\n"
             "*DLOAD, AMPLITUDE=RAMP\nBEAMS, PX, 6.\n");
    ASSERT_EQ(PelmorOrvia::UploadNodes(importer), 0);
    importer.UploadDistributedLoads();
    ASSERT_EQ(importer.SendToORVIA(PelmorOrvia::ImportOffsets(), nullptr), true);
    PelmorOrvia::LbcManager& lbcs = model->GetLbcManager();
    const struct {
        const char* neutralName;
        const char* property;
        double value;
        int kind;
        bool field;
    } expected[] = {
        {"2D3DFaceNormalPressure", "TotalPressure", -5.0, TargetSet::kElementFaces, false},
        {"2D3DFaceNormalPressure", "TotalPressure", 5.0, TargetSet::kElementFaces, false},
        {"1DPressure", "P1", 2.0, TargetSet::kElements, false},
        {"1DPressure", "P1", 6.0, TargetSet::kElements, true},
    };
    ASSERT_EQ(lbcs.NumLbcs(), 4);
    for (int i = 0; i < 4; ++i) {
        const LbcRecord& record = lbcs.GetRecord(i);
        ASSERT_EQ(record.hostBacked, true);
        const auto host = lbcs.FindHostLbc(record.id);
        ASSERT_NE(host, nullptr);
        EXPECT_EQ(std::string(host->GetNeutralName()), expected[i].neutralName);
        std::unique_ptr<Tarvik::Caeapi::IPropertyTable> table(host->GetPropertyTable());
        std::unique_ptr<Tarvik::Caeapi::IPropertyValue> value(
            table->GetValue(expected[i].property));
        auto* scalar = dynamic_cast<Tarvik::Caeapi::IScalarFieldValue*>(value.get());
        ASSERT_NE(scalar, nullptr) << expected[i].property;
        EXPECT_EQ(scalar->IsField(), expected[i].field) << i;
        double factor = 0.0;
        if (expected[i].field) {
            const std::unique_ptr<Tarvik::Caeapi::ITable> field(scalar->GetScaledField(factor));
            EXPECT_NE(field, nullptr);
        }
        EXPECT_EQ(expected[i].field ? factor : scalar->GetValue(), expected[i].value) << i;
        EXPECT_EQ(lbcs.GetTargetSet(0, i).GetKind(), expected[i].kind);
    }
}

}  // namespace
