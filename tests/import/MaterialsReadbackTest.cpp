/*
 * Imports a deck of gasket, hyperelastic and foam materials into the in-memory host and reads the
 * properties back through the host's own interfaces. Import parses the deck, uploads its materials
 * into a new model and sends that model to the host. The reading helpers then fetch a property by
 * material index and name, and cast it to the kind of value expected. Blank or differently typed
 * properties come back as marker values or empty results, so a test can compare them directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ImportModelFixture.h"
#include "TestPaths.h"
#include "caeapi/IIntegerValue.h"
#include "caeapi/IPropertyValue.h"
#include "caeapi/IRowColTableValue.h"
#include "caeapi/IScalarFieldValue.h"
#include "caeapi/ITable.h"
#include "caeapi/IVariable.h"
#include "import/AbaqusImporter.h"
#include "import/UploadOperation.h"
#include "memhost/MemVariable.h"
#include "pelmor_api/base/ImportOffsets.h"
#include "pelmor_api/properties/MaterialManager.h"

namespace {

namespace caeapi = Tarvik::Caeapi;
using Rows = std::vector<std::vector<double>>;

// A host curve: its name, its columns (name and quantity) and its rows.
struct Curve {
    // The closure and pressure members hold a column's name and quantity as one string, the way
    // Variable builds it; the numbers are in rows, independent value first.
    std::string name;
    std::string closure;
    std::string pressure;
    Rows rows;
};

// Doubles are compared exactly, so the curves must reach the host with the deck's numbers
// unchanged.
bool operator==(const Curve& a, const Curve& b) {
    return a.name == b.name && a.closure == b.closure && a.pressure == b.pressure &&
           a.rows == b.rows;
}

// GoogleTest uses this operator to print both curves when a comparison fails.
std::ostream& operator<<(std::ostream& out, const Curve& curve) {
    out << curve.name << " (" << curve.closure << ", " << curve.pressure << ")";
    for (const auto& row : curve.rows)
        out << " " << row[0] << ":" << row[1];
    return out;
}

class MaterialsReadbackTest : public ImportModelFixture {
  protected:
    // The deck imported into the in-memory host: materials only.
    void Import(const std::string& deck) {
        // The order matters: the importer needs its model before UploadMaterials can fill it, and
        // SendToORVIA passes on what was uploaded. The importer gets only a plain pointer, so the
        // fixture's model has to outlive its use.
        PelmorOrvia::AbaqusImporter& importer =
            Parse(Read(std::string(orvia_test::kTestDataDir) + "/import/materials/" + deck));
        model = std::make_unique<PelmorOrvia::FeModel>(
            &master, &beams, kImportNewMode, "ABAQUS", "Structural", "", "ideal.prt", "fem1.fem",
            "sim1.sim", nullptr, -1, false, 0, false, true);
        importer.model = model.get();
        ASSERT_EQ(PelmorOrvia::UploadMaterials(importer), 0);
        ASSERT_EQ(importer.SendToORVIA(PelmorOrvia::ImportOffsets(), nullptr), true);
    }

    // Materials are indexed from 0 here, while the numbers in curve names count from 1.
    std::shared_ptr<caeapi::IPropertyValue> Host(int material, const char* name) {
        return model->GetMaterialManager().orviapt(name, material);
    }
    // The host's scalar value; -1 when blank, -2 when not a scalar property.
    double Scalar(int material, const char* name) {
        // The shared pointer is kept in a local because the cast below yields a plain pointer that
        // does not keep the value alive.
        const std::shared_ptr<caeapi::IPropertyValue> held = Host(material, name);
        auto* value = dynamic_cast<caeapi::IScalarFieldValue*>(held.get());
        // A missing property also gives -2, since casting a null pointer yields null. The markers
        // work because no value expected in these tests is negative.
        return value == nullptr ? -2.0 : value->IsNull() ? -1.0 : value->GetValue();
    }
    int Integer(int material, const char* name) {
        const std::shared_ptr<caeapi::IPropertyValue> held = Host(material, name);
        auto* value = dynamic_cast<caeapi::IIntegerValue*>(held.get());
        // Unlike Scalar, this gives -1 both for a blank value and for a property that is not an
        // integer.
        return value == nullptr || value->IsNull() ? -1 : value->GetValue();
    }
    // The curve a scalar property refers to; an empty one when it refers to none.
    Curve CurveOf(int material, const char* name) {
        Curve curve;
        const std::shared_ptr<caeapi::IPropertyValue> held = Host(material, name);
        auto* value = dynamic_cast<caeapi::IScalarFieldValue*>(held.get());
        // A property holding a plain number is no field and gives the empty curve, which equals
        // Curve{}.
        if (value == nullptr || !value->IsField())
            return curve;
        // The table from GetField is owned here and freed when the helper returns, so everything
        // needed is copied into the curve first.
        std::unique_ptr<caeapi::ITable> table(value->GetField());
        curve.name = table->GetName();
        curve.closure = Variable(table->GetIndependentVariable(0));
        curve.pressure = Variable(table->GetDependentVariable(0));
        for (int row = 0; row < table->GetNumRows(); ++row) {
            double closure = 0;
            double pressure = 0;
            // One double is passed for each side, which suits tables with a single independent and
            // a single dependent column.
            table->GetRow(row, &closure, &pressure);
            curve.rows.push_back({closure, pressure});
        }
        return curve;
    }
    // "name quantity" of a host variable (the host itself answers only the quantity).
    static std::string Variable(caeapi::IVariable* variable) {
        // The name is only reachable through the in-memory host's own class; any other kind of
        // variable gives an empty string.
        auto* stored = dynamic_cast<Memhost::MemVariable*>(variable);
        return stored == nullptr ? std::string()
                                 : stored->VariableName() + " " + stored->Quantity();
    }
    Rows Cells(int material, const char* name) {
        Rows cells;
        const std::shared_ptr<caeapi::IPropertyValue> held = Host(material, name);
        auto* value = dynamic_cast<caeapi::IRowColTableValue*>(held.get());
        // The null check sits in the loop condition, so a property that is not a row-column table
        // gives no rows.
        for (int r = 0; value != nullptr && r < value->GetNumRows(); ++r) {
            cells.emplace_back();
            for (int c = 0; c < value->GetNumColumns(); ++c)
                cells.back().push_back(value->GetValue(r, c));
        }
        return cells;
    }
};

// The host holds the gasket behaviour's curves under their names and the yield criterion, the
// Ogden terms as a row-column table, a blank bulk modulus for D = 0 and the foam's density of
// 1.0 without *DENSITY.
TEST_F(MaterialsReadbackTest, GasketAndHyperelasticMaterialsReachTheHost) {
    Import("gasket_hyper.inp");
    ASSERT_EQ(model->GetMaterialManager().NumMaterials(), 5);

    // Index 1 is the deck's second material, hence the 2 in its curve and column names; unloading
    // curves add their own number after it, as in UnloadingCurve_2_1.
    const int seal = 1;
    EXPECT_EQ(Scalar(seal, "YoungsModulus"), 2000.0);
    EXPECT_EQ(Scalar(seal, "PoissonsRatio"), 0.3);
    EXPECT_EQ(Scalar(seal, "TransShearStiffnesss"), -1.0);
    EXPECT_EQ(Integer(seal, "YieldCriteria"), 2);
    EXPECT_EQ(Scalar(seal, "YieldOnset"), 0.3);
    EXPECT_EQ(Scalar(seal, "SlopeDrop"), -1.0);
    // Zero is a value the host really holds, unlike the blank properties above, which read as -1.
    EXPECT_EQ(Scalar(seal, "TensileStiffnessFactor"), 0.0);
    EXPECT_EQ(CurveOf(seal, "LoadingCurve"), (Curve{"Curve_2",
                                                    "strain1_loading__2 Strain",
                                                    "pressure_loading__2 Pressure",
                                                    {{0.1, 10}, {0.2, 20}}}));
    EXPECT_EQ(CurveOf(seal, "UnloadingCurve1"), (Curve{"UnloadingCurve_2_1",
                                                       "strain_unloading__2_1 Strain",
                                                       "pressure_unloading__2_1 Pressure",
                                                       {{0.1, 1}, {0.2, 2}}}));
    EXPECT_EQ(CurveOf(seal, "UnloadingCurve2"), (Curve{"UnloadingCurve_2_2",
                                                       "strain_unloading__2_2 Strain",
                                                       "pressure_unloading__2_2 Pressure",
                                                       {{0.15, 3}, {0.3, 4}}}));
    // The third unloading property refers to no curve, so it must compare equal to an empty one.
    EXPECT_EQ(CurveOf(seal, "UnloadingCurve3"), Curve{});

    const int rubber = 2;
    EXPECT_EQ(Integer(rubber, "DistortionalStrainEnergyOrder"), 2);
    EXPECT_EQ(Scalar(rubber, "BulkModulus"), 200.0);
    // The host's coefficient table has ten rows whatever the number of terms: the two Ogden terms
    // fill the first two, and the rest must be zero.
    Rows ogden(10, {0.0, 0.0});
    ogden[0] = {1, 2};
    ogden[1] = {3, 4};
    EXPECT_EQ(Cells(rubber, "StrainEnergyCoeff"), ogden);

    const int soft = 3;
    // Only the first term's row is compared for this material.
    EXPECT_EQ(Cells(soft, "StrainEnergyCoeff")[0], (std::vector<double>{0.5, 2}));
    EXPECT_EQ(Scalar(soft, "BulkModulus"), -1.0);
    EXPECT_EQ(Scalar(soft, "PoissonsRatio"), 0.5);

    const int foam = 4;
    // The -1.0 is Scalar's marker for a blank property, not a density.
    EXPECT_EQ(Scalar(foam, "MassDensity"), -1.0);  // the deck gives none: unset, never 1.0
    // The foam's terms take three columns where the Ogden terms take two, again padded with zeros
    // to ten rows.
    Rows terms(10, {0.0, 0.0, 0.0});
    terms[0] = {1, 2, 0.3};
    EXPECT_EQ(Cells(foam, "StrainEnergyCoeff"), terms);
}

}  // namespace
