#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ContactDeckFixture.h"
#include "caeapi/IBoolValue.h"
#include "caeapi/ICsys.h"
#include "caeapi/ICsysValue.h"
#include "caeapi/IDoubleValue.h"
#include "caeapi/IIntegerValue.h"
#include "caeapi/ILbc.h"
#include "caeapi/IPropertyTable.h"
#include "caeapi/IRegion.h"
#include "caeapi/IRegionValue.h"
#include "caeapi/IRowColTableValue.h"
#include "caeapi/ITargetSet.h"
#include "import/AbaqusImporter.h"
#include "import/UploadOperation.h"
#include "pelmor_api/base/ImportOffsets.h"
#include "pelmor_api/lbc/LbcManager.h"

namespace {

using Lines = std::vector<std::string>;

// Equations and model changes in the contact deck; "name | type | card/subtype | tag |
// attributes | target set | ..." of every object.
class UploadEquationsAndModelChangesTest : public ContactDeckFixture {
  protected:
    Lines Objects() {
        Lines lines;
        PelmorOrvia::LbcManager& lbcs = model->GetLbcManager();
        for (int i = 0; i < lbcs.NumLbcs(); ++i) {
            const PelmorOrvia::LbcRecord& record = lbcs.GetRecord(i);
            EXPECT_EQ(record.category, PelmorOrvia::eSIMULATION_OBJECT);
            std::string line = record.name + " | " + record.neutralName + " | " + record.card +
                               "/" + record.subtype + " | " + std::to_string(record.tag) + " | " +
                               DescribeAttributes(record.attributes);
            for (const PelmorOrvia::TargetSet& set : record.targetSets) {
                line += " | " + DescribeTargets(set);
            }
            lines.push_back(line);
        }
        return lines;
    }
};

const std::string kEquation = " | Multi Point Constraint | *EQUATION/*EQUATION | ";
const std::string kUnsetText = "-777777";

// One shared independent term, a table of one row per independent term (a node named twice
// is targeted once), equal DOFs and coefficients over three terms, and a single-term equation
// without independent data.
TEST_F(UploadEquationsAndModelChangesTest, EquationsShareOrTabulateTheirIndependentTerms) {
    PelmorOrvia::AbaqusImporter& importer =
        Parse(Deck("*EQUATION\n2\n5, 1, 1.0, 6, 1, -1.0\n"
                   "*EQUATION\n3\n5, 1, 1.0, 6, 1, -0.5, 7, 2, -0.5\n"
                   "*EQUATION\n3\n5, 1, 1.0, 6, 1, -0.5, 7, 1, -0.5\n"
                   "*EQUATION\n1\n5, 3, 1.0\n"
                   "*EQUATION\n3\n5, 1, 2.0\n6, 2, -0.5, 6, 3, 0.25\n"));
    ASSERT_EQ(PelmorOrvia::UploadEquations(importer), 0);
    const std::string rest =
        " " + kUnsetText + " " + kUnsetText + " " + kUnsetText + " " + kUnsetText;
    EXPECT_EQ(
        Objects(),
        (Lines{
            "Multi_Point_Constraints_1" + kEquation +
                "1 | Dependent Component Number=1 Dependent Coefficient=1 Unique DOF "
                "Values=false Independent Component Number=1 Independent Coefficient=-1 | "
                "Nodes: 5 | Nodes: 6",
            "Multi_Point_Constraints_2" + kEquation +
                "2 | Dependent Component Number=1 Dependent Coefficient=1 Unique DOF "
                "Values=true Edit per Node=(6 -0.5 " +
                kUnsetText + rest + ") (7 " + kUnsetText + " -0.5" + rest +
                ") | Nodes: 5 | Nodes: 6 7",
            "Multi_Point_Constraints_3" + kEquation +
                "3 | Dependent Component Number=1 Dependent Coefficient=1 Unique DOF "
                "Values=false Independent Component Number=1 Independent Coefficient=-0.5 "
                "| Nodes: 5 | Nodes: 6 7",
            "Multi_Point_Constraints_4" + kEquation +
                "4 | Dependent Component Number=3 Dependent Coefficient=1 | Nodes: 5 | Nodes:",
            "Multi_Point_Constraints_5" + kEquation +
                "5 | Dependent Component Number=1 Dependent Coefficient=2 Unique DOF "
                "Values=true Edit per Node=(6 " +
                kUnsetText + " -0.5" + rest + ") (6 " + kUnsetText + " " + kUnsetText + " 0.25 " +
                kUnsetText + " " + kUnsetText + " " + kUnsetText + ") | Nodes: 5 | Nodes: 6",
        }));
}

// Every analysis type imports its equations; axisymmetric structural ones by their own type.
TEST_F(UploadEquationsAndModelChangesTest, TheAnalysisTypeNamesTheConstraintType) {
    struct Case {
        const char* elementType;
        const char* neutralName;
    };
    for (const Case& c :
         {Case{"C3D8", "Multi Point Constraint"}, Case{"DC3D8", "Multi Point Constraint"},
          Case{"CAX4", "Axisymmetric Multi Point Constraint"}}) {
        SCOPED_TRACE(c.elementType);
        PelmorOrvia::AbaqusImporter& importer =
            Parse(Deck("*EQUATION\n2\n5, 1, 1.0, 6, 1, -1.0\n", c.elementType));
        ASSERT_EQ(PelmorOrvia::UploadEquations(importer), 0);
        ASSERT_EQ(model->GetLbcManager().NumLbcs(), 1);
        EXPECT_EQ(model->GetLbcManager().GetRecord(0).neutralName, c.neutralName);
    }
}

// Removals numbered over all changes of the steps with element changes; a later ADD WITH STRAIN
// of the same elements (in any order) reactivates with strain, a plain ADD does not; a removal
// of elements removed already changes nothing the host holds (it is named) but takes its
// number; a step with only a contact-pair change numbers nothing.
TEST_F(UploadEquationsAndModelChangesTest, RemovalsAreNumberedOverTheStepsChanges) {
    PelmorOrvia::AbaqusImporter& importer = Parse(
        Deck("*STEP\n*STATIC\n*MODEL CHANGE, TYPE=ELEMENT, REMOVE\n13, 14\n"
             "*MODEL CHANGE, TYPE=ELEMENT, REMOVE\n12\n*END STEP\n"
             "*STEP\n*STATIC\n*MODEL CHANGE, TYPE=ELEMENT, ADD\n12\n"
             "*MODEL CHANGE, TYPE=ELEMENT, REMOVE\n13, 14\n*END STEP\n"
             "*STEP\n*STATIC\n*MODEL CHANGE, TYPE=CONTACT PAIR, REMOVE\nSLAVE, MASTER\n*END STEP\n"
             "*STEP\n*STATIC\n*MODEL CHANGE, TYPE=ELEMENT, ADD=WITH STRAIN\n14, 13\n"
             "*MODEL CHANGE, TYPE=CONTACT PAIR, ADD\nSLAVE, MASTER\n"
             "*MODEL CHANGE, TYPE=ELEMENT, REMOVE\n11\n*END STEP\n"));
    ASSERT_EQ(PelmorOrvia::UploadModelChanges(importer), 0);
    const Lines objects = Objects();
    Lines withoutNames;
    for (const std::string& line : objects) {
        withoutNames.push_back(line.substr(line.find(" | ")));
    }
    const std::string removal = " | AbaqusElementRemoval | *MODEL CHANGE/Element Removal | ";
    EXPECT_EQ(withoutNames, (Lines{
                                removal + "1 | element_reactivation=1 | Elements: 13 14",
                                removal + "2 | element_reactivation=0 | Elements: 12",
                                removal + "7 | element_reactivation=0 | Elements: 11",
                            }));
}

namespace caeapi = Tarvik::Caeapi;

// A host property as text: "null", a number, true/false, a region's name, a system's presence
// or the rows of a table.
std::string HostText(caeapi::IPropertyTable& table, const char* name) {
    std::unique_ptr<caeapi::IPropertyValue> value(table.GetValue(name));
    if (value == nullptr) {
        return "absent";
    }
    if (auto* rows = dynamic_cast<caeapi::IRowColTableValue*>(value.get())) {
        std::string text;
        for (int r = 0; r < rows->GetNumRows(); ++r) {
            text += "(";
            for (int c = 0; c < rows->GetNumColumns(); ++c) {
                text += (c > 0 ? " " : "") + std::to_string(rows->GetValue(r, c));
            }
            text += ")";
        }
        return text;
    }
    if (auto* region = dynamic_cast<caeapi::IRegionValue*>(value.get())) {
        std::unique_ptr<caeapi::IRegion> held(region->GetRegion());
        return held == nullptr ? "null" : held->GetName();
    }
    if (auto* csys = dynamic_cast<caeapi::ICsysValue*>(value.get())) {
        std::unique_ptr<caeapi::ICsys> held(csys->GetCsys());
        return held == nullptr ? "null" : "csys";
    }
    if (auto* flag = dynamic_cast<caeapi::IBoolValue*>(value.get())) {
        return flag->GetValue() ? "true" : "false";
    }
    if (auto* integer = dynamic_cast<caeapi::IIntegerValue*>(value.get())) {
        return integer->IsNull() ? "null" : std::to_string(integer->GetValue());
    }
    if (auto* real = dynamic_cast<caeapi::IDoubleValue*>(value.get())) {
        return real->IsNull() ? "null" : std::to_string(real->GetValue());
    }
    return "other";
}

// "neutral name | name=value ... | nodes or elements of each target set" of a host object.
std::string HostObject(const caeapi::ILbc& lbc, const std::vector<const char*>& names) {
    std::unique_ptr<caeapi::IPropertyTable> table(lbc.GetPropertyTable());
    std::string line = std::string(lbc.GetNeutralName()) + " |";
    for (const char* name : names) {
        line += std::string(" ") + name + "=" + HostText(*table, name);
    }
    for (int t = 0;; ++t) {
        std::unique_ptr<caeapi::ITargetSet> set(lbc.GetTargetSet(t));
        if (set == nullptr) {
            break;
        }
        std::vector<int> ids(static_cast<std::size_t>(set->GetNumItems()));
        if (set->GetKind() == 1) {
            set->GetNodes(ids.data());
        } else {
            set->GetElements(ids.data());
        }
        line += " |";
        for (int id : ids) {
            line += " " + std::to_string(id);
        }
    }
    return line;
}

// The whole upload sends ties, couplings, equations and removals to the host with their
// properties and target sets (the stand-in's tables of the tied-node tie and of the removal do
// not list the region and reactivation properties, which the export tests leave out).
TEST_F(UploadEquationsAndModelChangesTest, TheHostHoldsTheObjects) {
    Parse(
        Deck("*SURFACE, NAME=SLAVE\n11, S1\n*SURFACE, NAME=MASTER\n12, S2\n*NSET, NSET=TN\n1, 2\n"
             "*TIE, NAME=T1, ADJUST=NO, POSITION TOLERANCE=0.01\nSLAVE, MASTER\n"
             "*TIE, NAME=T2, TIED NSET=TN, TYPE=NODE TO SURFACE\nSLAVE, MASTER\n"
             "*COUPLING, CONSTRAINT NAME=C1, REF NODE=100, SURFACE=MASTER\n*KINEMATIC\n1, 3\n"
             "*EQUATION\n3\n5, 1, 1.0, 6, 1, -0.5, 7, 2, -0.5\n"
             "*STEP\n*STATIC\n*MODEL CHANGE, TYPE=ELEMENT, REMOVE\n13, 14\n*END STEP\n"
             "*STEP\n*STATIC\n*MODEL CHANGE, TYPE=ELEMENT, ADD=WITH STRAIN\n13, 14\n*END STEP\n"));
    model = std::make_unique<PelmorOrvia::FeModel>(&master, &beams, kImportNewMode, "ABAQUS",
                                                   "Structural", "", "ideal.prt", "fem1.fem",
                                                   "sim1.sim", nullptr, -1, false, 0, false, true);
    importer->model = model.get();
    ASSERT_EQ(importer->Upload(false, false, false), 0);
    ASSERT_EQ(importer->SendToORVIA(PelmorOrvia::ImportOffsets(), nullptr), true);

    PelmorOrvia::LbcManager& lbcs = model->GetLbcManager();
    Lines host;
    const std::vector<std::vector<const char*>> names = {
        {"Unique DOF Values", "Dependent Component Number", "Edit per Node"},
        {"Adjust Option", "OptionType", "PositionTolerance", "Source Region", "Target Region"},
        {"OptionType"},
        {"Surface", "Definition", "DOF1", "DOF3", "DOF4"},
        {},
    };
    ASSERT_EQ(lbcs.NumLbcs(), static_cast<int>(names.size()));
    for (int i = 0; i < lbcs.NumLbcs(); ++i) {
        const auto lbc = lbcs.FindHostLbc(lbcs.GetRecord(i).id);
        ASSERT_NE(lbc, nullptr);
        host.push_back(HostObject(*lbc, names[static_cast<std::size_t>(i)]));
    }
    // Blank table cells reach the host as its empty cells (0); the tie without TIED NSET has the
    // host's one empty target set.
    EXPECT_EQ(host, (Lines{
                        "Multi Point Constraint | Unique DOF Values=true Dependent Component "
                        "Number=1 Edit per Node=(6.000000 -0.500000 0.000000 0.000000 0.000000 "
                        "0.000000 0.000000)(7.000000 0.000000 -0.500000 0.000000 0.000000 "
                        "0.000000 0.000000) | 5 | 6 7",
                        "Manual Abaqus Surface Tie | Adjust Option=1 OptionType=null "
                        "PositionTolerance=0.010000 Source Region=MASTER Target Region=SLAVE |",
                        "Abaqus Surface Tie | OptionType=1 | 1 2 | 1 2 | 1 2",
                        "AbaqusCoupling | Surface=MASTER Definition=1 DOF1=1.000000 DOF3=1.000000 "
                        "DOF4=null | 100 | 100",
                        "AbaqusElementRemoval | | 13 14",
                    }));
}

}  // namespace
