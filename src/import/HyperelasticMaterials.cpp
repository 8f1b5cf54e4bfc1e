#include "import/HyperelasticMaterials.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "import/AbaqusImporter.h"
#include "import/CreepAndTestData.h"
#include "import/MaterialUpload.h"
#include "pelmor_api/attributes/Attributes.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/base/Tolerance.h"
#include "pelmor_api/values/RowColTable.h"
#include "reader/listing/ImportListing.h"
#include "reader/materials/abrMaterial.h"
#include "reader/materials/abrMaterialKind.h"

namespace PelmorOrvia {

namespace {

// The coefficient tables' sizes: terms of OGDEN and HYPERFOAM, rows and volumetric columns of
// the polynomial forms.
constexpr int kTermRows = 10;
constexpr int kPolynomialRows = 7;
constexpr int kVolumetricColumns = 6;

// The deck line of the material's block of the kind (0 when it has none).
int BlockLine(const abrMaterial& material, int kind) {
    const int index = material.BlockIndex(kind);
    return index >= 0 ? material.Blocks()[static_cast<std::size_t>(index)].Line() : 0;
}

// One material's conversion: its attributes, its coefficients c1 .. cm, and what the listing
// is told about them, at the deck line of their block.
class Conversion {
  public:
    Conversion(AbaqusImporter& importer, const std::string& name, int position,
               std::vector<double> coefficients, int line)
        : importer_(importer),
          name_(name),
          suffix_(MaterialSuffix(position)),
          coefficients_(std::move(coefficients)),
          line_(line) {}

    Attributes attributes;
    // N of the *HYPERELASTIC line (1 where it gives none).
    int order = 1;

    std::size_t Count() const { return coefficients_.size(); }
    // c(i), 1-based; the unset value beyond the list (noted for the listing).
    double C(std::size_t i) {
        highestRead_ = std::max(highestRead_, i);
        return Optional(i);
    }
    // The same for a field the line may leave out (its temperature): not noted.
    double Optional(std::size_t i) const {
        return i >= 1 && i <= coefficients_.size() ? coefficients_[i - 1] : kUnsetValue;
    }

    // "BulkModulus" := 2 / D; a missing D leaves it unset, a D of 0 too: the host holds such a
    // material incompressible, as Abaqus reads the line. CalculiX takes a D of its own in place
    // of a D of 0 (0.1 over the initial shear modulus, measured in 2.20) and so computes another
    // material from the same line: a note at the line, not a loss (the deck written back gives
    // D = 0 again, which both solvers read as before).
    void SetBulkModulus(double d) {
        if (d == 0.0) {
            importer_.NoteAtLine(line_,
                                 "material " + name_ +
                                     " has D = 0 (incompressible; a blank or missing D reads "
                                     "so): its bulk modulus is left unset as Abaqus reads "
                                     "it; ccx computes it with D = 0.1 over the initial "
                                     "shear modulus");
        }
        attributes.SetDouble(MaterialNames::kBulkModulus,
                             IsUnsetValue(d) || d == 0.0 ? kUnsetValue : 2.0 / d);
    }
    // terms of the list, of which the tables hold kept: the order to write.
    int KeptTerms(std::size_t terms, int kept) {
        if (terms > static_cast<std::size_t>(kept)) {
            Changed("the first " + std::to_string(kept) + " terms",
                    "has " + std::to_string(terms) + " hyperelastic terms where the host holds " +
                        std::to_string(kept) + ": the others are skipped");
            return kept;
        }
        return static_cast<int>(terms);
    }
    // A table of rows by columns, -777777 everywhere but 0 in the cells (r, s) with r + s <= zero.
    static RowColTable::Rows Cells(int rows, int columns, int zero) {
        RowColTable::Rows cells(static_cast<std::size_t>(rows),
                                RowColTable::Row(static_cast<std::size_t>(columns), kUnsetValue));
        for (int r = 0; r < rows; ++r) {
            for (int s = 0; s < columns && r + s <= zero; ++s) {
                cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(s)] = 0.0;
            }
        }
        return cells;
    }
    static RowColTable::Rows Zeros(int rows, int columns) {
        return Cells(rows, columns, rows + columns);
    }
    void SetTable(const char* property, const char* table, const RowColTable::Rows& cells) {
        attributes.SetRowColTable(property, RowColTable(table + suffix_, cells));
    }

    // After the conversion: a line when the model read past the coefficients.
    void ReportMissing() {
        if (highestRead_ > coefficients_.size()) {
            Changed("the missing coefficients unset",
                    "gives " + std::to_string(coefficients_.size()) +
                        " hyperelastic coefficients where its model reads " +
                        std::to_string(highestRead_) + ": the missing ones are left unset");
        }
    }

  private:
    // Each remark of the conversion: the material is held, the line's record as `became` says
    // (a part of it is lost or set otherwise, never the whole line).
    void Changed(const std::string& became, const std::string& text) {
        importer_.ChangeAtLine(line_, became, "material " + name_ + " " + text);
    }

    AbaqusImporter& importer_;
    std::string name_;
    std::string suffix_;
    std::vector<double> coefficients_;
    std::size_t highestRead_ = 0;
    int line_ = 0;
};

using Cell = std::size_t;

void Ogden(Conversion& c) {
    const std::size_t m = c.Count();
    const int terms = c.KeptTerms(m / 3, kTermRows);
    c.attributes.SetInteger(MaterialNames::kDistortionalStrainEnergyOrder, terms);
    RowColTable::Rows cells = Conversion::Zeros(kTermRows, 2);
    for (int i = 0; i < terms; ++i) {
        const Cell at = static_cast<Cell>(i);
        cells[at] = {c.C(2 * at + 1), c.C(2 * at + 2)};
    }
    c.SetTable(MaterialNames::kStrainEnergyCoeff, "Ogden_Table", cells);
    // D1 .. DN after the pairs: D1 is the host's bulk modulus, and the row of every D (D1 in
    // its first cell) is the volumetric table, which the export writes D2 .. DN from.
    const std::size_t firstD = 2 * m / 3;
    c.SetBulkModulus(c.C(firstD + 1));
    RowColTable::Rows volumetric = Conversion::Zeros(1, kTermRows);
    for (int j = 0; j < terms; ++j) {
        volumetric[0][static_cast<Cell>(j)] = c.C(firstD + static_cast<std::size_t>(j) + 1);
    }
    c.SetTable(MaterialNames::kVolumetricDeformationConstants, "Ogden_Table", volumetric);
}

void Mooney(Conversion& c) {
    c.SetBulkModulus(c.C(3));
    c.attributes.SetDouble(MaterialNames::kReferenceTemperature, c.Optional(4));
    RowColTable::Rows cells = Conversion::Cells(4, 4, 3);
    cells[1][0] = c.C(1);
    cells[0][1] = c.C(2);
    c.SetTable(MaterialNames::kDistortionalDeformationConstants, "Mooneyrevilin_Table", cells);
}

void Arruda(Conversion& c) {
    c.attributes.SetDouble(MaterialNames::kStrainEnergyCoeff, c.C(1));
    c.attributes.SetDouble(MaterialNames::kLimitStretch, c.C(2));
    c.SetBulkModulus(c.C(3));
    c.attributes.SetDouble(MaterialNames::kReferenceTemperature, c.Optional(4));
}

void NeoHooke(Conversion& c) {
    c.attributes.SetDouble(MaterialNames::kStrainEnergyCoeff, c.C(1));
    c.SetBulkModulus(c.C(2));
    if (c.Count() > 2) {
        c.attributes.SetDouble(MaterialNames::kReferenceTemperature, c.Optional(3));
    }
}

// The deck's list of order N as the solver reads it: the C's by degree, C10 C01, then C20 C11
// C02, ... (Cij into cell (i, j) of the distortional table, as for Mooney-Rivlin), then D1 ..
// DN into the volumetric table; N (N + 3) / 2 C's and N D's. An order past the host's table
// keeps its first terms, named.
void Polynomial(Conversion& c) {
    const int n = std::max(c.order, 1);
    const int order = c.KeptTerms(static_cast<std::size_t>(n), kPolynomialRows - 1);
    c.attributes.SetInteger(MaterialNames::kDistortionalStrainEnergyOrder, order);
    RowColTable::Rows distortional = Conversion::Cells(kPolynomialRows, kPolynomialRows, 6);
    std::size_t next = 1;
    for (int degree = 1; degree <= order; ++degree) {
        for (int i = degree; i >= 0; --i) {
            distortional[static_cast<Cell>(i)][static_cast<Cell>(degree - i)] = c.C(next++);
        }
    }
    c.SetTable(MaterialNames::kDistortionalDeformationConstants, "POLYNOMIAL_Table", distortional);
    const std::size_t firstD = static_cast<std::size_t>(n) * static_cast<std::size_t>(n + 3) / 2;
    RowColTable::Rows volumetric = Conversion::Zeros(1, kVolumetricColumns);
    for (int j = 0; j < order; ++j) {
        volumetric[0][static_cast<Cell>(j)] = c.C(firstD + static_cast<std::size_t>(j) + 1);
    }
    c.SetTable(MaterialNames::kVolumetricDeformationConstants, "POLYNOMIAL_Table", volumetric);
}

// C10 .. Ck0 in rows 1 .. k of a one-column table, then the k D's.
void SingleColumnPolynomial(Conversion& c, const char* table) {
    const std::size_t k = c.Count() / 2;
    const int terms = c.KeptTerms(k, kPolynomialRows - 1);
    c.attributes.SetInteger(MaterialNames::kDistortionalStrainEnergyOrder, terms);
    RowColTable::Rows distortional = Conversion::Zeros(kPolynomialRows, 1);
    RowColTable::Rows volumetric = Conversion::Zeros(1, kVolumetricColumns);
    for (int i = 0; i < terms; ++i) {
        const Cell at = static_cast<Cell>(i);
        distortional[at + 1][0] = c.C(at + 1);
        volumetric[0][at] = c.C(k + at + 1);
    }
    c.SetTable(MaterialNames::kDistortionalDeformationConstants, table, distortional);
    c.SetTable(MaterialNames::kVolumetricDeformationConstants, table, volumetric);
}

void ReducedPolynomial(Conversion& c) {
    c.attributes.SetInteger(MaterialNames::kDefinitionMethod, 0);
    SingleColumnPolynomial(c, "REDUCEDPOLYNOMIAL_Table");
}

void Yeoh(Conversion& c) {
    SingleColumnPolynomial(c, "YEOH_Table");
}

void VanDerWaals(Conversion& c) {
    c.attributes.SetInteger(MaterialNames::kInputType, 0);
    c.attributes.SetDouble(MaterialNames::kReferenceTemperature, c.Optional(5));
    c.SetBulkModulus(c.C(4));
    RowColTable::Rows cells = Conversion::Zeros(kTermRows, 3);
    cells[0] = {c.C(1), c.C(2), c.C(3)};
    c.SetTable(MaterialNames::kStrainEnergyCoeff, "VANDERWAALS_Table", cells);
}

// What a model sets besides its type name when test data stand for its coefficients.
void TestOrder(Attributes& attributes, int order) {
    attributes.SetInteger(MaterialNames::kDistortionalStrainEnergyOrder, order);
}
void TestDefinitionMethod(Attributes& attributes, int) {
    attributes.SetInteger(MaterialNames::kDefinitionMethod, 1);
}
void TestInputType(Attributes& attributes, int) {
    attributes.SetInteger(MaterialNames::kInputType, 1);
}

struct HyperelasticModel {
    const char* word;
    const char* type;  // null: the model always takes test data
    const char* testDataType;
    void (*testData)(Attributes&, int);
    void (*coefficients)(Conversion&);
};

const HyperelasticModel kModels[] = {
    {"OGDEN", MaterialTypes::kOgdenMaterial, MaterialTypes::kOgdenMaterialTestData, TestOrder,
     Ogden},
    {"MOONEY", MaterialTypes::kMooneyRivlinMaterial, MaterialTypes::kMooneyRivlinMaterialTestData,
     nullptr, Mooney},
    {"ARRUDA", MaterialTypes::kArrudaBoyceMaterial, MaterialTypes::kArrudaBoyceMaterialTestData,
     nullptr, Arruda},
    {"MARLOW", nullptr, MaterialTypes::kMarlowMaterial, nullptr, nullptr},
    {"NEOHOOKE", MaterialTypes::kNeoHookeMaterial, MaterialTypes::kNeoHookeMaterialTestData,
     nullptr, NeoHooke},
    {"POLYNOMIAL", MaterialTypes::kPolynomialMaterial, MaterialTypes::kPolynomialMaterialTestData,
     nullptr, Polynomial},
    {"REDUCEDPOLYNOMIAL", MaterialTypes::kReducedPolynomialMaterial,
     MaterialTypes::kReducedPolynomialMaterial, TestDefinitionMethod, ReducedPolynomial},
    {"VANDERWAALS", MaterialTypes::kVanDerWaalsMaterial, MaterialTypes::kVanDerWaalsMaterial,
     TestInputType, VanDerWaals},
    {"YEOH", MaterialTypes::kYeohMaterial, MaterialTypes::kYeohMaterialTestData, nullptr, Yeoh},
};

const HyperelasticModel* ModelOf(const std::string& word) {
    for (const HyperelasticModel& model : kModels) {
        if (word == model.word)
            return &model;
    }
    return nullptr;
}

// The property's value when the material gives one; a material without it (no block, or every
// line of it refused) leaves the host property unset rather than take a made-up value.
void SetGivenValue(Attributes& attributes, const char* property, const abrMaterial& material,
                   MaterialValue read) {
    const double value = material.PropertyValue(read);
    if (value != kUnsetValue) {
        attributes.SetDouble(property, value);
    }
}

// The test tables of the material at the position. The stored material itself is taken from
// the deck's list, since the test data's pairs are swapped in place.
void TestData(AbaqusImporter& importer, Attributes& attributes, int position) {
    UploadHyperelasticTestData(importer, attributes, importer.materials.MaterialAt(position - 1),
                               position - 1);
}

}  // namespace

void UploadHyperelasticMaterial(AbaqusImporter& importer, const abrMaterial& material, int number,
                                const std::string& name, int position) {
    Conversion conversion(importer, name, position, material.HyperelasticValues(),
                          BlockLine(material, MATERIAL_HYPERELASTIC));
    Attributes& attributes = conversion.attributes;
    SetGivenValue(attributes, MaterialNames::kMassDensity, material, MaterialValue::MassDensity);
    SetGivenValue(attributes, MaterialNames::kThermalExpansion, material,
                  MaterialValue::ThermalExpansion);
    const double poisson = GetHyperelasticPoisson(material);
    if (poisson >= -1.0 && poisson <= 0.5) {
        attributes.SetDouble(MaterialNames::kPoissonsRatio, poisson);
    }

    const HyperelasticModel* model = ModelOf(GetHyperelasticModel(material));
    std::string type;
    if (IsHyperelasticTestDataInput(material) || (model != nullptr && model->type == nullptr)) {
        if (model != nullptr) {
            type = model->testDataType;
            if (model->testData != nullptr)
                model->testData(attributes, GetHyperelasticOrder(material));
        }
        TestData(importer, attributes, position);
    } else if (model != nullptr) {
        type = model->type;
        conversion.order = GetHyperelasticOrder(material);
        model->coefficients(conversion);
        conversion.ReportMissing();
    }
    AddHostMaterialWithoutCreep(importer, attributes, material, type, number, name);
}

void UploadHyperfoamMaterial(AbaqusImporter& importer, const abrMaterial& material, int number,
                             const std::string& name, int position) {
    Conversion conversion(importer, name, position, material.HyperfoamValues(),
                          BlockLine(material, MATERIAL_HYPERFOAM));
    Attributes& attributes = conversion.attributes;
    SetGivenValue(attributes, MaterialNames::kMassDensity, material, MaterialValue::MassDensity);
    std::string type = MaterialTypes::kFoamMaterial;
    if (IsHyperelasticTestDataInput(material)) {
        type = MaterialTypes::kFoamMaterialTestData;
        TestData(importer, attributes, position);
    } else {
        Conversion& c = conversion;
        const std::size_t k = c.Count() / 3;
        const int terms = c.KeptTerms(k, kTermRows);
        attributes.SetInteger(MaterialNames::kDistortionalStrainEnergyOrder, terms);
        RowColTable::Rows cells = Conversion::Zeros(kTermRows, 3);
        for (int i = 0; i < terms; ++i) {
            const Cell at = static_cast<Cell>(i);
            cells[at] = {c.C(2 * at + 1), c.C(2 * at + 2), c.C(2 * k + at + 1)};
        }
        attributes.SetRowColTable(MaterialNames::kStrainEnergyCoeff,
                                  RowColTable("foam_table", cells));
    }
    AddHostMaterialWithoutCreep(importer, attributes, material, type, number, name);
}

}  // namespace PelmorOrvia
