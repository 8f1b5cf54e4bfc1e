/*
 * Checks how viscoelastic data in a material deck turns into attributes and tables of the uploaded
 * material. Deck text goes through Upload, which parses it, uploads it into the fixture's model
 * and hands back the first material's attributes. Viscoelastic then flattens what follows the
 * isotropic attributes into strings, so that one vector comparison covers names, order, values and
 * table rows. The test with two materials reads the tables from the model directly, because it is
 * about table identity.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "MaterialDeckFixture.h"
#include "import/AbaqusImporter.h"
#include "import/UploadOperation.h"
#include "pelmor_api/attributes/Attributes.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/properties/MaterialManager.h"
#include "pelmor_api/values/FieldsManager.h"
#include "pelmor_api/values/Table.h"

using PelmorOrvia::Attributes;

namespace {

// Isotropic materials with viscoelastic data, uploaded into a model without host; the
// viscoelastic attributes follow the nine isotropic ones.
class ViscoelasticUploadTest : public MaterialDeckFixture {
  protected:
    // The result refers into the model's material cache, so read it before the model is replaced.
    // The checks are EXPECT ones because the fatal ASSERT forms cannot be used in a function that
    // returns a value.
    const Attributes& Upload(const std::string& materials) {
        EXPECT_EQ(PelmorOrvia::UploadMaterials(Parse(materials)), 0);
        EXPECT_GE(model->GetMaterialManager().NumMaterials(), 1);
        return model->GetMaterialManager().cache(0, 0);
    }
    // The attributes after the nine isotropic ones, as "name=value" (a table by its name and
    // rows of independent values then dependent values).
    static std::vector<std::string> Viscoelastic(const Attributes& attributes) {
        std::vector<std::string> shown;
        // A material with nothing after the isotropic nine gives an empty vector, which is what a
        // deck without TIME or FREQUENCY data is expected to show.
        for (int at = 9; at < attributes.Size(); ++at) {
            const std::string& name = attributes[at].name;
            std::ostringstream text;
            text << name << "=";
            if (attributes.TypeAt(at) == 22) {
                const PelmorOrvia::Table* table = attributes.TableAt(at);
                text << table->GetName();
                for (int row = 0; row < table->NumRows(); ++row) {
                    text << " (";
                    for (double value : table->GetIndependentValues(row))
                        text << value << " ";
                    text << "|";
                    for (double value : table->GetDependentValues(row))
                        text << " " << value;
                    text << ")";
                }
            } else if (attributes.TypeAt(at) == 6) {
                // The space after the last value stays, hence the expected "FreqFormulaG1=1 2 "
                // with its blank at the end.
                for (double value : attributes.DoublesAt(at))
                    text << value << " ";
            } else {
                // Both readings are printed with nothing between them, so a scalar shows whichever
                // kind it is. TimeNMax=013 is 0 then 13, TimeErrorTolerance=0.010 is 0.01 then 0,
                // and -7777770 is -777777 then 0.
                text << attributes.DoubleAt(at) << attributes.IntegerAt(at);
            }
            shown.push_back(text.str());
        }
        return shown;
    }
};

}  // namespace

TEST_F(ViscoelasticUploadTest, EachDefinitionWritesItsCodesLongTermValuesAndTable) {
    struct Case {
        const char* deck;
        std::vector<std::string> attributes;
    };
    // ERRTOL and NMAX replace the tolerance of 0.01 and the count of 13 expected without them. A
    // long-term value the deck does not give shows as -777777, and a test data definition without
    // a data block ends at its definition code. In tabular frequency data PRELOAD=UNIAXIAL makes
    // the third and fourth columns independent, while without it the fifth column is.
    const Case cases[] = {
        {"", {}},
        {"*VISCOELASTIC, TYPE=ISOTROPIC\n", {}},
        {"*VISCOELASTIC, TIME=PRONY, TYPE=ISOTROPIC\n0.5, 0.4, 0.1\n0.2, 0.1, 1.\n",
         {"ViscoelasticType=00", "ViscoelasticDomain=01", "TimeErrorTolerance=0.010",
          "TimeNMax=013", "ViscoelasticTimeDefn=01",
          "ViscoelasticPronyTimeParms=viscoelastic_timeprony_data (0.1 | 0.5 0.4) (1 | 0.2 0.1)"}},
        {"*VISCOELASTIC, TIME=CREEP TEST DATA, ERRTOL=0.05, NMAX=7\n*SHEAR TEST DATA\n1., 0.1\n"
         "*COMBINED TEST DATA, SHRINF=0.4, VOLINF=0.3\n1., 2., 0.1\n",
         {"ViscoelasticDomain=01", "TimeErrorTolerance=0.050", "TimeNMax=07",
          "ViscoelasticTimeDefn=02", "ViscoelasticTimeDefnCreepTestDataFormat=02",
          "TimeDomainLongTermShearCompliance=0.40", "TimeDomainLongTermBulkCompliance=0.30",
          "TimeShearBulkComplianceData=Normalized_Shear_Bulk_Compliance_Data (0.1 | 1 2)"}},
        {"*VISCOELASTIC, TIME=CREEP TEST DATA\n*SHEAR TEST DATA\n1., 0.1\n",
         {"ViscoelasticDomain=01", "TimeErrorTolerance=0.010", "TimeNMax=013",
          "ViscoelasticTimeDefn=02", "ViscoelasticTimeDefnCreepTestDataFormat=00",
          "TimeDomainLongTermShearCompliance=-7777770",
          "TimeNormalizedShearCompliance=Normalized_Shear_Compliance_data (0.1 | 1)"}},
        {"*VISCOELASTIC, TIME=RELAXATION TEST DATA\n",
         {"ViscoelasticDomain=01", "TimeErrorTolerance=0.010", "TimeNMax=013",
          "ViscoelasticTimeDefn=03"}},
        {"*VISCOELASTIC, FREQUENCY=FORMULA\n1., 2., 3., 4.\n",
         {"ViscoelasticDomain=02", "FreqErrorTolerance=0.010", "FreqNMax=013",
          "ViscoelasticFrequencyDefn=00", "FreqFormulaG1=1 2 ", "FreqFormulaAlpha=30"}},
        {"*VISCOELASTIC, FREQUENCY=TABULAR, PRELOAD=UNIAXIAL\n1., 2., 3., 4.\n",
         {"ViscoelasticDomain=02", "FreqErrorTolerance=0.010", "FreqNMax=013",
          "ViscoelasticFrequencyDefn=04", "ViscoelasticPreload=01",
          "ViscoelasticUniaxialData=Uniaxial_Loss_and_Storage_data (3 4 | 1 2)"}},
        {"*VISCOELASTIC, FREQUENCY=TABULAR\n1., 2., 3., 4., 5.\n",
         {"ViscoelasticDomain=02", "FreqErrorTolerance=0.010", "FreqNMax=013",
          "ViscoelasticFrequencyDefn=04", "ViscoelasticPreload=00",
          "ViscoelasticFreqTabularData=viscoelastic_timefreq_data (5 | 1 2 3 4)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.deck);
        // A new model per case keeps cache(0, 0) on this case's material, not on one uploaded by
        // an earlier case.
        FreshModel();
        const Attributes& attributes =
            Upload(std::string("*MATERIAL, NAME=M\n*DENSITY\n1.\n") + c.deck);
        EXPECT_EQ(Viscoelastic(attributes), c.attributes);
    }
}

TEST_F(ViscoelasticUploadTest, TwoMaterialsWithPronyDataEachGetATableOfTheSharedName) {
    Upload(
        "*MATERIAL, NAME=A\n*VISCOELASTIC, TIME=PRONY\n0.5, 0.4, 0.1\n"
        "*MATERIAL, NAME=B\n*VISCOELASTIC, TIME=PRONY\n0.3, 0.2, 1.\n");
    auto& manager = model->GetMaterialManager();
    // Fatal, since the lookups below index the second material.
    ASSERT_EQ(manager.NumMaterials(), 2);
    const PelmorOrvia::Table* first = manager.cache(0, 0).GetTable("ViscoelasticPronyTimeParms");
    const PelmorOrvia::Table* second = manager.cache(1, 0).GetTable("ViscoelasticPronyTimeParms");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Equal names must not make the materials share one table object, or one material's Prony
    // terms would stand in for the other's.
    EXPECT_NE(first, second);
    EXPECT_EQ(second->GetName(), "viscoelastic_timeprony_data");
    EXPECT_EQ(second->GetDependentValues(0), (std::vector<double>{0.3, 0.2}));
}

// The host holds one block of a material's viscoelastic test data, the first of *COMBINED,
// *SHEAR and *VOLUMETRIC TEST DATA that holds values, with the long-term moduli that block gives
// (another block's SHRINF is not the taken block's; the import names each other block at its
// line as left out).
TEST_F(ViscoelasticUploadTest, OneTestDataBlockIsHeldWithItsOwnLongTermModuli) {
    // The shear block comes first in the deck, yet the combined one is taken. Its VOLINF gives 0.3
    // for bulk, while shear stays at -777777 because SHRINF=0.7 belongs to the block left out.
    const Attributes& attributes = Upload(
        "*MATERIAL, NAME=M\n*DENSITY\n1.\n*VISCOELASTIC, TIME=RELAXATION TEST DATA\n"
        "*SHEAR TEST DATA, SHRINF=0.7\n1., 0.1\n*COMBINED TEST DATA, VOLINF=0.3\n1., 2., 0.1\n");
    EXPECT_EQ(
        Viscoelastic(attributes),
        (std::vector<std::string>{
            "ViscoelasticDomain=01", "TimeErrorTolerance=0.010", "TimeNMax=013",
            "ViscoelasticTimeDefn=03", "ViscoelasticTimeDefnRelaxTestDataFormat=02",
            "TimeDomainLongTermShearRelaxation=-7777770", "TimeDomainLongTermBulkRelaxation=0.30",
            "TimeShearBulkRelaxationData=Normalized_Shear_Bulk_Relaxation_Data (0.1 | 1 2)"}));
}
