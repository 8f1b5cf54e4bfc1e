#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "caeapi/IMaterialPropValue.h"
#include "export/materials/MaterialWarnings.h"
#include "export/materials/abqMaterial.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/base/Tolerance.h"
#include "pelmor_api/errors/Exception.h"
#include "pelmor_api/properties/MaterialIterator.h"
#include "pelmor_api/properties/MaterialManager.h"
#include "pelmor_api/values/RowColTable.h"

// The hyperelastic and hyperfoam constants of a material record.
//
// Each type name lists the steps that read it, in order. The coefficients go into
// hyperCoefficients (foamCoefficients for the hyperfoam) in the order of the *HYPERELASTIC data
// line, the reference temperature last where a type reads one. Cells of row-column tables are
// read with the default -777777 (a cell outside the table, a blank cell, an invalid table).
//
// "when constant": only when the property's kind is constant (1); a property the material does
// not hold is absent (kind 0) and reads nothing. "read": GetConstant directly, which throws for
// a property that is not a constant. The volumetric constant is D = 2 / K of "BulkModulus"; K = 0
// gives D = 0 (incompressible) with a warning naming the material.
//
// Types defined by test data then read the four test tables (readHyperelasticTests).

namespace PelmorOrvia {

namespace {

const char* const kCoefficients = MaterialNames::kStrainEnergyCoeff;
const char* const kDTable = MaterialNames::kDistortionalDeformationConstants;
const char* const kVTable = MaterialNames::kVolumetricDeformationConstants;
const char* const kReferenceTemperature = MaterialNames::kReferenceTemperature;
const char* const kBulkModulus = MaterialNames::kBulkModulus;
const char kZeroBulkModulus[] =
    "       Warning: Bulk modulus of 0 (incompressible): D is written as 0 for ORVIA material:";
constexpr int kMaxOrder = 6;
constexpr int kYeohTerms = 3;

// The steps of one type, over the record and the host material.
class HyperReader {
  public:
    HyperReader(abqMaterial& record, MaterialIterator& material)
        : record(record), material(material) {}

    void DensityWhenConstant() { WhenConstant(MaterialNames::kMassDensity, record.hyperDensity); }
    void PoissonWhenConstant() { WhenConstant(MaterialNames::kPoissonsRatio, record.hyperPoisson); }
    void ExpansionWhenConstant() {
        WhenConstant(MaterialNames::kThermalExpansion, record.hyperExpansion);
    }
    // Density, Poisson ratio and expansion, each when the material has it and it is constant.
    void PresentConstants() {
        for (const auto& [name, target] :
             {std::pair<const char*, double*>{MaterialNames::kMassDensity, &record.hyperDensity},
              {MaterialNames::kPoissonsRatio, &record.hyperPoisson},
              {MaterialNames::kThermalExpansion, &record.hyperExpansion}}) {
            if (material.HasProperty(name)) {
                WhenConstant(name, *target);
            }
        }
    }
    void OrderN() { record.hyperOrder = Order(); }
    // The order the test data are fitted to: the keyword line gives N= above 1 (a fit of order 3
    // written without N= is fitted to order 1 by the solver); none without the property.
    void OgdenTestOrder() {
        const int order =
            material.HasProperty(MaterialNames::kDistortionalStrainEnergyOrder) ? Order() : -1;
        record.hyperOrder = order >= 1 ? std::min(order, kMaxOrder) : -1;
    }

    // mu and the locking stretch are the law: read, so that a material without them is named
    // (a place left empty would move D into the stretch).
    void ArrudaBoyce() {
        Append(material.GetConstant(kCoefficients));
        Append(material.GetConstant(MaterialNames::kLimitStretch));
        if (Constant(kBulkModulus)) {
            Append(VolumetricConstant());
        }
        ReferenceTemperatureWhenConstant();
    }
    void MooneyRivlin() {
        const RowColTable d = material.GetRowColTable(kDTable);
        if (material.HasProperty(kVTable)) {
            material.GetRowColTable(kVTable);  // fetched, not used; the import sets none
        }
        Append(Cell(d, 1, 0));
        Append(Cell(d, 0, 1));
        Append(VolumetricConstant());
        ReferenceTemperatureWhenConstant();
    }
    void Ogden() {
        record.hyperOrder = std::min(Order(), kMaxOrder);
        const RowColTable coefficients = material.GetRowColTable(kCoefficients);
        const int rows = std::min(coefficients.NumRows(), record.hyperOrder);
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < coefficients.NumColumns(); ++c) {
                Append(Cell(coefficients, r, c));
            }
        }
        // D1 is 2 / K; D2 .. DN the volumetric table's cells (0, 1) .. (0, N - 1) where the
        // material holds one (an imported deck's row), else 2 / K again.
        const RowColTable v = HeldVolumetricTable();
        for (int r = 0; r < rows; ++r) {
            Append(r > 0 && v.IsValid() ? Cell(v, 0, r) : VolumetricConstant());
        }
    }
    // The pairs (mu, alpha) of every row first, then the remaining columns row by row.
    void Foam() {
        record.foamOrder = std::min(Order(), kMaxOrder);
        const RowColTable coefficients = material.GetRowColTable(kCoefficients);
        if (!coefficients.IsValid()) {
            return;
        }
        const int rows = std::min(coefficients.NumRows(), record.foamOrder);
        std::vector<double>& out = record.foamCoefficients;
        for (int r = 0; r < rows; ++r) {
            out.push_back(Cell(coefficients, r, 0));
            out.push_back(Cell(coefficients, r, 1));
        }
        for (int r = 0; r < rows; ++r) {
            for (int c = 2; c < coefficients.NumColumns(); ++c) {
                out.push_back(Cell(coefficients, r, c));
            }
        }
    }
    void VanDerWaals() {
        record.hyperInputMode = material.GetInteger(MaterialNames::kInputType);
        if (record.hyperInputMode != 0) {
            return;
        }
        const RowColTable coefficients = material.GetRowColTable(kCoefficients);
        for (int c = 0; c < coefficients.NumColumns(); ++c) {
            Append(Cell(coefficients, 0, c));
        }
        Append(VolumetricConstant());
        ReferenceTemperatureWhenConstant();
    }
    void NeoHooke() {
        Append(material.GetConstant(kCoefficients));
        Append(VolumetricConstant());
        ReferenceTemperatureWhenConstant();
    }
    // C10, C20, C30, then D1, D2, D3: the law's three terms whatever order the host gives, a
    // term past it 0 (the line's places are the solver's, a shorter line would move D1 into C30).
    void Yeoh() {
        const RowColTable d = material.GetRowColTable(kDTable);
        const RowColTable v = material.GetRowColTable(kVTable);
        for (int i = 1; i <= kYeohTerms; ++i) {
            Append(i <= record.hyperOrder ? Cell(d, i, 0) : 0.0);
        }
        for (int i = 0; i < kYeohTerms; ++i) {
            Append(i < record.hyperOrder ? Cell(v, 0, i) : 0.0);
        }
    }
    void ReferenceTemperatureWhenConstant() { AppendWhenConstant(kReferenceTemperature); }
    // Cij of cell (i, j) of the D-table by degree, C10 C01, C20 C11 C02, ..., the solver's
    // order of the line, then the V-table.
    void Polynomial() {
        const RowColTable d = material.GetRowColTable(kDTable);
        const int order = std::min(d.NumRows() - 1, record.hyperOrder);
        for (int degree = 1; degree <= order; ++degree) {
            for (int i = degree; i >= 0; --i) {
                Append(Cell(d, i, degree - i));
            }
        }
        VolumetricCells();
    }
    void ReducedPolynomial() {
        record.hyperInputMode = material.GetInteger(MaterialNames::kDefinitionMethod);
        if (record.hyperInputMode != 0) {
            return;
        }
        const RowColTable d = material.GetRowColTable(kDTable);
        const int order = std::min(d.NumRows(), record.hyperOrder);
        for (int i = 1; i <= order; ++i) {
            Append(Cell(d, i, 0));
        }
        VolumetricCells();
    }

  private:
    bool Constant(const char* name) {
        return material.GetPropertyKind(name) == Tarvik::Caeapi::kConstantMaterialProp;
    }
    void WhenConstant(const char* name, double& target) {
        if (Constant(name)) {
            target = material.GetConstant(name);
        }
    }
    void AppendWhenConstant(const char* name) {
        if (Constant(name)) {
            Append(material.GetConstant(name));
        }
    }
    void Append(double value) { record.hyperCoefficients.push_back(value); }
    int Order() { return material.GetInteger(MaterialNames::kDistortionalStrainEnergyOrder); }
    static double Cell(const RowColTable& table, int row, int column) {
        return table.GetValue(row, column, kUnsetValue);
    }
    // Every row of the V-table, its first min(columns, N) cells.
    void VolumetricCells() {
        const RowColTable v = material.GetRowColTable(kVTable);
        const int columns = std::min(v.NumColumns(), record.hyperOrder);
        for (int r = 0; r < v.NumRows(); ++r) {
            for (int c = 0; c < columns; ++c) {
                Append(Cell(v, r, c));
            }
        }
    }
    // The V-table of a material that holds one; an invalid table for one that does not (a host
    // material of a type whose V-table is a later addition, or one made without it).
    RowColTable HeldVolumetricTable() {
        try {
            if (material.HasProperty(kVTable)) {
                return material.GetRowColTable(kVTable);
            }
        } catch (const Exception&) {
            // No table given: the material holds none.
        }
        return RowColTable();
    }
    // D = 2 / K; 0 (incompressible) for K = 0, with the warning, and for no K at all (the host
    // holds none for a deck's D of 0).
    double VolumetricConstant() {
        const double bulkModulus =
            Constant(kBulkModulus) ? material.GetConstant(kBulkModulus) : 0.0;
        if (bulkModulus == 0.0) {
            logMaterialWarnings({{kZeroBulkModulus, &record.name}});
            return 0.0;
        }
        return 2.0 / bulkModulus;
    }

    abqMaterial& record;
    MaterialIterator& material;
};

using Step = void (HyperReader::*)();
using R = HyperReader;

// When the four test tables are read after the steps.
enum class Tests { kNever, kAlways, kWhenInputMode };

struct HyperelasticType {
    const char* typeName;
    std::vector<Step> steps;
    Tests tests;
};

const std::vector<HyperelasticType>& HyperelasticTypes() {
    static const std::vector<HyperelasticType> kTypes = {
        {MaterialTypes::kArrudaBoyceMaterial,
         {&R::ArrudaBoyce, &R::ExpansionWhenConstant, &R::DensityWhenConstant},
         Tests::kNever},
        {MaterialTypes::kArrudaBoyceMaterialTestData,
         {&R::ExpansionWhenConstant, &R::DensityWhenConstant},
         Tests::kAlways},
        {MaterialTypes::kMarlowMaterial,
         {&R::DensityWhenConstant, &R::PoissonWhenConstant, &R::ExpansionWhenConstant},
         Tests::kAlways},
        {MaterialTypes::kMooneyRivlinMaterial,
         {&R::MooneyRivlin, &R::ExpansionWhenConstant, &R::DensityWhenConstant},
         Tests::kNever},
        {MaterialTypes::kMooneyRivlinMaterialTestData,
         {&R::ExpansionWhenConstant, &R::DensityWhenConstant},
         Tests::kAlways},
        {MaterialTypes::kOgdenMaterial,
         {&R::Ogden, &R::ExpansionWhenConstant, &R::DensityWhenConstant},
         Tests::kNever},
        {MaterialTypes::kOgdenMaterialTestData,
         {&R::DensityWhenConstant, &R::OgdenTestOrder},
         Tests::kAlways},
        {"HyperelasticMaterial", {}, Tests::kNever},
        {MaterialTypes::kFoamMaterial,
         {&R::Foam, &R::ExpansionWhenConstant, &R::DensityWhenConstant},
         Tests::kNever},
        {MaterialTypes::kFoamMaterialTestData,
         {&R::ExpansionWhenConstant, &R::DensityWhenConstant},
         Tests::kAlways},
        {MaterialTypes::kVanDerWaalsMaterial,
         {&R::DensityWhenConstant, &R::PoissonWhenConstant, &R::VanDerWaals},
         Tests::kWhenInputMode},
        {MaterialTypes::kNeoHookeMaterial, {&R::NeoHooke, &R::PresentConstants}, Tests::kNever},
        {MaterialTypes::kNeoHookeMaterialTestData, {&R::PresentConstants}, Tests::kAlways},
        {MaterialTypes::kYeohMaterial,
         {&R::DensityWhenConstant, &R::PoissonWhenConstant, &R::OrderN, &R::Yeoh,
          &R::ReferenceTemperatureWhenConstant},
         Tests::kNever},
        {MaterialTypes::kYeohMaterialTestData,
         {&R::ReferenceTemperatureWhenConstant, &R::DensityWhenConstant},
         Tests::kAlways},
        {MaterialTypes::kPolynomialMaterial,
         {&R::DensityWhenConstant, &R::OrderN, &R::Polynomial},
         Tests::kNever},
        {MaterialTypes::kReducedPolynomialMaterial,
         {&R::DensityWhenConstant, &R::OrderN, &R::ReducedPolynomial},
         Tests::kWhenInputMode},
    };
    return kTypes;
}

// The four test tables: host property, record part, kind.
struct TestTable {
    const char* propertyName;
    abqMaterialTestData abqMaterial::*part;
    int kind;
};

const TestTable kTestTables[] = {
    {MaterialNames::kEquibiaxialTensionTable, &abqMaterial::biaxialTest, 1},
    {MaterialNames::kPureShearTable, &abqMaterial::planarTest, 2},
    {MaterialNames::kSimpleTensionCompressionTable, &abqMaterial::uniaxialTest, 3},
    {MaterialNames::kPureVolumetricCompressionTable, &abqMaterial::volumetricTest, 4},
};

}  // namespace

bool abqMaterial::readHyperelastic(MaterialIterator& material) {
    for (const HyperelasticType& type : HyperelasticTypes()) {
        if (typeName != type.typeName) {
            continue;
        }
        HyperReader reader(*this, material);
        for (Step step : type.steps) {
            (reader.*step)();
        }
        if (type.tests == Tests::kAlways ||
            (type.tests == Tests::kWhenInputMode && hyperInputMode != 0)) {
            readHyperelasticTests(material);
        }
        return true;
    }
    return false;
}

int abqMaterial::readHyperelasticTests(MaterialIterator& material) {
    for (const TestTable& table : kTestTables) {
        try {
            if (!material.HasProperty(table.propertyName)) {
                continue;
            }
            std::vector<double> pairs;
            tableToPairs(pairs, material.GetTable(table.propertyName));
            abqMaterialTestData& part = this->*table.part;
            part.fill(std::move(pairs));
            part.kind = table.kind;
        } catch (const Exception&) {
            // A table that cannot be read is left as it was.
        }
    }
    return 0;
}

}  // namespace PelmorOrvia
