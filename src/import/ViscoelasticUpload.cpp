/*
 * Turns a material's viscoelastic parameters and values into attributes and property tables.
 * UploadViscoelastic writes the settings both domains share, then Time or Frequency picks the
 * definition code and the route from a keyword text. Prony and frequency values go straight into
 * Table, while test data pass through TestData, where a constant target record supplies the
 * property names and layouts of the domain and test kind. ViscoelasticTestDataKind writes nothing
 * and tells which test block counts; it shares FirstTestDataKind with TestData, so both settle on
 * the same block.
 */
#include "import/ViscoelasticUpload.h"

#include <string>
#include <vector>

#include "caeapi/IMaterialPropValue.h"
#include "import/TableBuilders.h"
#include "pelmor_api/attributes/Attributes.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/base/Tolerance.h"
#include "reader/materials/abrMaterial.h"
#include "reader/materials/abrMaterialKind.h"
#include "reader/records/ParameterText.h"
#include "reader/records/abrParameterId.h"

namespace PelmorOrvia {

namespace {

// Quantity codes for the table columns; each layout lists one per column, in column order.
constexpr int kTime = 17;
constexpr int kFrequency = 83;
constexpr int kAngle = 47;
constexpr int kStress = 86;
constexpr int kStrain = 87;
// The Prony series' ratios and the normalized compliances and moduli of test data: numbers the
// solver takes as given in every unit system.
constexpr int kRatio = 0;

// A table of BuildTableN: its name and its columns, the independent one last.
struct TableLayout {
    // columns and quantities run in parallel, and Table takes the column count from columns alone,
    // so a column added to one list needs its entry at the same index in the other.
    const char* name;
    std::vector<std::string> columns;
    std::vector<int> quantities;
};

// Serves both domains: Frequency also passes its Prony values with Time as the independent column.
const TableLayout kPronyTable = {"viscoelastic_timeprony_data",
                                 {"Shear Relaxation Modulus", "Bulk Relaxation Modulus", "Time"},
                                 {kRatio, kRatio, kTime}};
// Shared by the time domain's FREQUENCYDATA and by tabular frequency data without a uniaxial or
// volumetric preload.
const TableLayout kFrequencyTable = {
    "viscoelastic_timefreq_data",
    {"OmegaG (real)", "OmegaG (imaginary)", "OmegaK (real)", "OmegaK (imaginary)", "Frequency"},
    {kAngle, kAngle, kAngle, kAngle, kFrequency}};

// Test-data tables by format (0 shear, 1 bulk, 2 combined), for creep and for relaxation.
const TableLayout kComplianceTables[] = {
    {"Normalized_Shear_Compliance_data", {"Normalized Shear Compliance", "Time"}, {kRatio, kTime}},
    {"Normalized_Bulk_Compliance_Data", {"Normalized Bulk Compliance", "Time"}, {kRatio, kTime}},
    {"Normalized_Shear_Bulk_Compliance_Data",
     {"Shear Compliance Modulus", "Bulk Compliance Modulus", "Time"},
     {kRatio, kRatio, kTime}},
};
// Indexed by the same format numbers as the compliance tables, so the rows cannot be reordered:
// format 2 must reach the three-column row.
const TableLayout kRelaxationTables[] = {
    {"Normalized_Shear_Relaxation_data", {"Normalized Shear Relaxation", "Time"}, {kRatio, kTime}},
    {"Normalized_Bulk_Relaxation_Data", {"Normalized Bulk Relaxation", "Time"}, {kRatio, kTime}},
    {"Normalized_Shear_Bulk_Relaxation_Data",
     {"Shear Relaxation Modulus", "Bulk Relaxation Modulus", "Time"},
     {kRatio, kRatio, kTime}},
};

// What the test-data step writes for one domain and test kind; properties by format.
struct TestDataTarget {
    // The format member names the integer property that receives the block's format number. That
    // number then indexes both properties and tables, so entry f of each must describe the same
    // kind of data.
    const char* format;
    const char* longTermShear;
    const char* longTermBulk;
    const char* properties[3];
    const TableLayout* tables;
};

const TestDataTarget kTimeCreep = {
    MaterialNames::kViscoelasticTimeDefnCreepTestDataFormat,
    MaterialNames::kTimeDomainLongTermShearCompliance,
    MaterialNames::kTimeDomainLongTermBulkCompliance,
    {MaterialNames::kTimeNormalizedShearCompliance, MaterialNames::kTimeNormalizedBulkCompliance,
     MaterialNames::kTimeShearBulkComplianceData},
    kComplianceTables};
const TestDataTarget kTimeRelaxation = {
    MaterialNames::kViscoelasticTimeDefnRelaxTestDataFormat,
    MaterialNames::kTimeDomainLongTermShearRelaxation,
    MaterialNames::kTimeDomainLongTermBulkRelaxation,
    {MaterialNames::kTimeNormalizedShearRelaxation, MaterialNames::kTimeNormalizedBulkRelaxation,
     MaterialNames::kTimeShearBulkRelaxationData},
    kRelaxationTables};
// The frequency targets reuse the time domain's layouts, so their test data also have Time as the
// independent column; only the property names differ.
const TestDataTarget kFrequencyCreep = {
    MaterialNames::kViscoelasticFrequencyDefnCreepTestDataFormat,
    MaterialNames::kFreqDomainLongTermShearCompliance,
    MaterialNames::kFreqDomainLongTermBulkCompliance,
    {MaterialNames::kFreqNormalizedShearCompliance, MaterialNames::kFreqNormalizedBulkCompliance,
     MaterialNames::kFreqShearBulkComplianceData},
    kComplianceTables};
const TestDataTarget kFrequencyRelaxation = {
    MaterialNames::kViscoelasticFrequencyDefnRelaxTestDataFormat,
    MaterialNames::kFreqDomainLongTermShearRelaxation,
    MaterialNames::kFreqDomainLongTermBulkRelaxation,
    {MaterialNames::kFreqNormalizedShearRelaxation, MaterialNames::kFreqNormalizedBulkRelaxation,
     MaterialNames::kFreqShearBulkRelaxationData},
    kRelaxationTables};

// The test-data blocks in the order they are tried, with their format.
struct ViscoelasticTestBlock {
    int kind;
    int format;
};
// Combined data come first, so a material that also has shear or volumetric values gives only its
// combined block.
const ViscoelasticTestBlock kViscoelasticTestBlocks[] = {{MATERIAL_COMBINED_TEST_DATA, 2},
                                                         {MATERIAL_SHEAR_TEST_DATA, 0},
                                                         {MATERIAL_VOLUMETRIC_TEST_DATA, 1}};

// The first test-data block holding values, in the order the blocks are tried; 0 for none.
int FirstTestDataKind(const abrMaterial& material) {
    // A block without values is passed over: an empty combined block does not hide a shear block
    // that has values.
    for (const ViscoelasticTestBlock& block : kViscoelasticTestBlocks) {
        if (!material.KindValues(block.kind).empty()) {
            return block.kind;
        }
    }
    return 0;
}

// Working view for one upload. It holds references only, so the importer, attributes and material
// must outlive it, and its brace initialisation depends on this member order.
struct Viscoelastic {
    AbaqusImporter& importer;
    Attributes& attributes;
    const abrMaterial& material;

    // Only a result of 1 counts as found; the readers below fall back to the caller's default
    // otherwise.
    bool Get(int id, abrParameterValue& value) const {
        return material.Parameters().Get(id, value) == 1;
    }
    double Double(int id, double absent) const {
        abrParameterValue value;
        return Get(id, value) ? value.doubleValue : absent;
    }
    int Integer(int id, int absent) const {
        abrParameterValue value;
        return Get(id, value) ? value.intValue : absent;
    }
    std::string Text(int id) const { return ParameterText(material.Parameters(), id); }
    // Values of the viscoelastic definition itself. Test data do not come from here: TestData
    // reads them from their own block through KindValues.
    std::vector<double> Data() const {
        return material.PropertyValues(MaterialValue::Viscoelastic);
    }

    // Takes the values by copy so they can be moved on to the builder. The layout sets the row
    // width: 3 for the Prony table, 5 for the frequency table.
    void Table(const TableLayout& layout, const char* property, std::vector<double> values) {
        BuildTableN(importer, attributes, std::move(values),
                    static_cast<int>(layout.columns.size()), layout.columns, layout.quantities,
                    layout.name, property, 0);
    }

    // Writes the format, then the long-term values, then the table, all from one block. With shear
    // values and no combined ones, the format is 0, only the long-term shear value is set, and
    // properties[0] goes with tables[0].
    void TestData(const TestDataTarget& target) {
        const int kind = FirstTestDataKind(material);
        // Goes through the rows again to get the format that belongs to the kind; if no row
        // matches, nothing is written.
        for (const ViscoelasticTestBlock& block : kViscoelasticTestBlocks) {
            if (block.kind != kind) {
                continue;
            }
            // The long-term moduli of the block taken.
            const abrParameterList& given =
                material.Blocks()[static_cast<std::size_t>(material.BlockIndex(kind))].Parameters();
            // A long-term value the block does not give is still written, as kUnsetValue, so the
            // attribute is present either way.
            const auto modulus = [&given](int id) {
                abrParameterValue value;
                return given.Get(id, value) == 1 ? value.doubleValue : kUnsetValue;
            };
            attributes.SetInteger(target.format, block.format);
            // Shear is skipped only for bulk data and bulk only for shear data, so combined data,
            // format 2, write both.
            if (block.format != 1) {
                attributes.SetDouble(target.longTermShear, modulus(PARAM_SHRINF));
            }
            if (block.format != 0) {
                attributes.SetDouble(target.longTermBulk, modulus(PARAM_VOLINF));
            }
            Table(target.tables[block.format], target.properties[block.format],
                  material.KindValues(kind));
        }
    }

    // The values are one flat list: two for G1, one for Alpha, two for K1, one for Beta. Each
    // property is set only when its values are complete: four values set G1 and Alpha but not K1,
    // which needs a fifth. Values past the sixth are not used.
    void Formula() {
        const std::vector<double> values = Data();
        if (values.size() >= 2)
            attributes.SetDoubles(MaterialNames::kFreqFormulaG1, {values[0], values[1]}, 0);
        if (values.size() >= 3)
            attributes.SetDouble(MaterialNames::kFreqFormulaAlpha, values[2]);
        if (values.size() >= 5)
            attributes.SetDoubles(MaterialNames::kFreqFormulaK1, {values[3], values[4]}, 0);
        if (values.size() >= 6)
            attributes.SetDouble(MaterialNames::kFreqFormulaBeta, values[5]);
    }

    void Tabular() {
        const std::string preload = Text(PARAM_PRELOAD);
        const bool uniaxial = preload == "UNIAXIAL";
        // A preload changes the shape of the table: two modulus columns over two independent ones,
        // frequency and strain or volume ratio, instead of four over frequency alone. That is why
        // BuildTableMN is used here and not Table.
        if (uniaxial || preload == "VOLUMETRIC") {
            attributes.SetInteger(MaterialNames::kViscoelasticPreload, uniaxial ? 1 : 2);
            const char* modulus = uniaxial ? "Uniaxial" : "Bulk";
            BuildTableMN(
                importer, attributes, Data(), 2,
                {std::string(modulus) + " Loss Modulus", std::string(modulus) + " Storage Modulus"},
                {kStress, kStress}, 2,
                {"Frequency (f)", uniaxial ? "Uniaxial Nominal Strain" : "Volume Ratio"},
                {kFrequency, kStrain},
                uniaxial ? "Uniaxial_Loss_and_Storage_data" : "Bulk_Loss_and_Storage_data",
                uniaxial ? MaterialNames::kViscoelasticUniaxialData
                         : MaterialNames::kViscoelasticBulkData,
                0);
            // Leaves before the code below would replace the preload code with 0 and build a
            // second table from the same values.
            return;
        }
        // Any preload text other than the two above ends here.
        attributes.SetInteger(MaterialNames::kViscoelasticPreload, 0);
        Table(kFrequencyTable, MaterialNames::kViscoelasticFreqTabularData, Data());
    }

    // An unknown definition text writes neither code nor table, though the domain, tolerance and
    // NMAX are already set by then.
    void Time() {
        const std::string definition = Text(PARAM_TIME);
        if (definition == "CREEPTESTDATA") {
            attributes.SetInteger(MaterialNames::kViscoelasticTimeDefn, 2);
            TestData(kTimeCreep);
        } else if (definition == "FREQUENCYDATA") {
            attributes.SetInteger(MaterialNames::kViscoelasticTimeDefn, 0);
            Table(kFrequencyTable, MaterialNames::kViscoelasticTimeFreqTabularData, Data());
        } else if (definition == "PRONY") {
            attributes.SetInteger(MaterialNames::kViscoelasticTimeDefn, 1);
            Table(kPronyTable, MaterialNames::kViscoelasticPronyTimeParms, Data());
        } else if (definition == "RELAXATIONTESTDATA") {
            attributes.SetInteger(MaterialNames::kViscoelasticTimeDefn, 3);
            TestData(kTimeRelaxation);
        }
    }

    // The codes are not interchangeable with those of Time: 0 means FORMULA here but FREQUENCYDATA
    // there, while 1, 2 and 3 agree.
    void Frequency() {
        const std::string definition = Text(PARAM_FREQUENCY);
        if (definition == "CREEPTESTDATA") {
            attributes.SetInteger(MaterialNames::kViscoelasticFrequencyDefn, 2);
            TestData(kFrequencyCreep);
        } else if (definition == "FORMULA") {
            attributes.SetInteger(MaterialNames::kViscoelasticFrequencyDefn, 0);
            Formula();
        } else if (definition == "TABULAR") {
            attributes.SetInteger(MaterialNames::kViscoelasticFrequencyDefn, 4);
            Tabular();
        } else if (definition == "PRONY") {
            attributes.SetInteger(MaterialNames::kViscoelasticFrequencyDefn, 1);
            Table(kPronyTable, MaterialNames::kViscoelasticPronyFreqParms, Data());
        } else if (definition == "RELAXATIONTESTDATA") {
            attributes.SetInteger(MaterialNames::kViscoelasticFrequencyDefn, 3);
            TestData(kFrequencyRelaxation);
        }
    }
};

}  // namespace

void UploadViscoelastic(AbaqusImporter& importer, Attributes& attributes,
                        const abrMaterial& material) {
    Viscoelastic viscoelastic{importer, attributes, material};
    // The default 0 fails the check below, so a material without a domain leaves the attributes
    // untouched.
    const int domain = viscoelastic.Integer(PARAM_VISCOELASTIC_DOMAIN, 0);
    if (domain != 1 && domain != 2)
        return;
    const double tolerance = viscoelastic.Double(PARAM_ERRTOL, 0.01);
    const int nmax = viscoelastic.Integer(PARAM_NMAX, 13);
    const std::string type = viscoelastic.Text(PARAM_TYPE);
    // Any other type text leaves the type attribute unset; the rest of the upload goes on.
    if (type == "ISOTROPIC" || type == "TRACTION") {
        attributes.SetInteger(MaterialNames::kViscoelasticType, type == "ISOTROPIC" ? 0 : 1);
    }
    // The reader's key holds 1 for TIME and 2 for FREQUENCY; the host's code is its own.
    const bool time = domain == 1;
    attributes.SetInteger(MaterialNames::kViscoelasticDomain,
                          time ? Tarvik::Caeapi::kViscoelasticTimeDomain
                               : Tarvik::Caeapi::kViscoelasticFrequencyDomain);
    // Tolerance and NMAX have a separate property for each domain, and only those of the chosen
    // domain are set.
    attributes.SetDouble(
        time ? MaterialNames::kTimeErrorTolerance : MaterialNames::kFreqErrorTolerance, tolerance);
    attributes.SetInteger(time ? MaterialNames::kTimeNMax : MaterialNames::kFreqNMax, nmax);
    if (time) {
        viscoelastic.Time();
    } else {
        viscoelastic.Frequency();
    }
}

int ViscoelasticTestDataKind(const abrMaterial& material) {
    abrParameterValue domain;
    if (material.Parameters().Get(PARAM_VISCOELASTIC_DOMAIN, domain) != 1) {
        return 0;
    }
    const std::string definition =
        ParameterText(material.Parameters(), domain.intValue == 1 ? PARAM_TIME : PARAM_FREQUENCY);
    // Blocks holding values do not count by themselves: a material defined by PRONY gives 0 even
    // when it has shear test data.
    if (definition != "CREEPTESTDATA" && definition != "RELAXATIONTESTDATA") {
        return 0;
    }
    return FirstTestDataKind(material);
}

}  // namespace PelmorOrvia
