/*
 * Drives the material list through parameter, value and store calls and checks what it keeps.
 * Parameters and values gather in a current block; AddProperty stores that block in the current
 * material, and AddMaterial stores the material in the list, each leaving a fresh work record. The
 * fixture's helpers wrap these steps, so a test that needs its last material in the list has to
 * call AddMaterial itself. Two separate tests cover a block's dependency count and the choice of
 * the elastic row layout from TYPE.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reader/materials/ElasticLayout.h"
#include "reader/materials/abrMaterialKind.h"
#include "reader/materials/abrMaterialList.h"
#include "reader/records/ParameterText.h"
#include "reader/records/abrParameterId.h"

using namespace PelmorOrvia;

namespace {

// The material list with the calls the keyword actions make for a material and its blocks.
class MaterialListTest : public testing::Test {
  protected:
    // Closes the pending material before opening the next, using its parameter count as the sign
    // that one is open. Starting STEEL and then RUBBER therefore stores STEEL, while RUBBER stays
    // pending until a further start or an explicit AddMaterial.
    void StartMaterial(const char* name) {
        if (list.MaterialParameterCount() > 0) {
            list.AddMaterial();
        }
        list.AddMaterialParameter(PARAM_NAME, abrParameterValue::OfText(name));
        list.SetDefined();
    }

    // Stores a block whose values are all marked as given. A negative parameter id means the block
    // gets no parameter. The kind has to be set before AddProperty, because the store resets the
    // work record and its kind.
    void Block(int kind, const std::vector<double>& values, int parameter = -1,
               const char* text = "") {
        if (parameter >= 0) {
            list.AddPropertyParameter(parameter, abrParameterValue::OfText(text));
        }
        for (double value : values) {
            list.AddPropertyValue(value, 1);
        }
        list.SetPropertyKind(kind);
        list.AddProperty();
    }

    // GoogleTest builds a new fixture object for each test, so no material carries over from one
    // test to the next.
    abrMaterialList list;
};

TEST_F(MaterialListTest, BlocksAndMaterialsAreStoredInDeckOrderAndTheWorkRecordsStartAgain) {
    StartMaterial("STEEL");
    // The first row of an ORTHO block as its reader stores it (E1 .. G13), then the second
    // line's G23 and temperature.
    Block(MATERIAL_ELASTIC, {210.0, 200.0, 190.0, 0.3, 0.31, 0.32, 80.0, 81.0, 82.0, 20.0},
          PARAM_TYPE_ELASTIC, "ORTHO");
    // Built by hand because Block marks its values as given, and this block needs its second value
    // stored with a given flag of 0.
    list.AddPropertyParameter(PARAM_LAW, abrParameterValue::OfText("STRAIN"));
    list.AddPropertyValue(1e-9, 1);
    list.AddPropertyValue(0.0, 0);
    list.SetPropertyKind(MATERIAL_CREEP);
    list.AddProperty();
    StartMaterial("RUBBER");
    list.AddMaterialParameter(PARAM_LAW, abrParameterValue::OfText("TIME"));
    Block(MATERIAL_CREEP, {2e-9});
    // No further StartMaterial follows, so RUBBER has to be stored explicitly.
    list.AddMaterial();

    // Each store leaves a new work record behind.
    EXPECT_EQ(list.CurrentProperty().GetKind(), 9999);
    EXPECT_EQ(list.CurrentProperty().Parameters().Count(), 0);
    EXPECT_TRUE(list.CurrentProperty().Values().empty());
    EXPECT_EQ(list.MaterialParameterCount(), 0);
    EXPECT_EQ(list.CurrentMaterial().BlockCount(), 0);
    EXPECT_EQ(list.CurrentMaterial().DefinedFlag(), 0);

    ASSERT_EQ(list.Count(), 2);
    const abrMaterial& steel = list.Materials()[0];
    EXPECT_EQ(steel.GetName(), "STEEL");
    EXPECT_EQ(steel.DefinedFlag(), 1);
    ASSERT_EQ(steel.BlockCount(), 2);
    const abrMaterialData& elastic = steel.Blocks()[0];
    EXPECT_EQ(elastic.GetKind(), MATERIAL_ELASTIC);
    EXPECT_EQ(ParameterText(elastic.Parameters(), PARAM_TYPE_ELASTIC), "ORTHO");
    const ElasticLayout& layout = ElasticLayoutOf("ORTHO");
    // Sizes are asserted first, since the indexed reads below would run past the end of a shorter
    // row.
    ASSERT_EQ(elastic.Values().size(), layout.values.size());
    EXPECT_STREQ(layout.values[6], "G12");
    EXPECT_EQ(elastic.RealAt(6), 80.0);
    EXPECT_STREQ(layout.values[8], "G23");
    EXPECT_EQ(elastic.RealAt(8), 82.0);
    EXPECT_EQ(elastic.RealAt(9), 20.0);

    // *CREEP without LAW carries "STRAIN" itself; with LAW=TIME the material carries it.
    const abrMaterialData& strainCreep = steel.Blocks()[1];
    EXPECT_EQ(ParameterText(strainCreep.Parameters(), PARAM_LAW), "STRAIN");
    EXPECT_EQ(strainCreep.IsGiven(0), 1);
    EXPECT_EQ(strainCreep.IsGiven(1), 0);
    const abrMaterial& rubber = list.Materials()[1];
    EXPECT_EQ(ParameterText(rubber.Parameters(), PARAM_LAW), "TIME");
    EXPECT_EQ(ParameterText(rubber.Blocks()[0].Parameters(), PARAM_LAW), "");
}

// Adding the class returns 1 the first time and -1 after that, even when the same text is offered
// again. The stored text stays HYPERELASTIC whether the later attempt comes before or after the
// material is stored.
TEST_F(MaterialListTest, TheFirstMaterialClassStays) {
    StartMaterial("FOAM");
    EXPECT_EQ(list.AddMaterialParameter(PARAM_MATERIAL_CLASS,
                                        abrParameterValue::OfText(kMaterialClassHyperelastic)),
              1);
    EXPECT_EQ(list.AddMaterialParameter(PARAM_MATERIAL_CLASS,
                                        abrParameterValue::OfText(kMaterialClassHyperelastic)),
              -1);
    EXPECT_EQ(list.AddMaterialParameter(PARAM_MATERIAL_CLASS,
                                        abrParameterValue::OfText(kMaterialClassHyperfoam)),
              -1);
    list.AddMaterial();
    // The material pass's class is refused as well.
    EXPECT_EQ(list.MaterialAt(0).Parameters().Add(
                  PARAM_MATERIAL_CLASS, abrParameterValue::OfText(kMaterialClassIsotropic)),
              -1);
    EXPECT_EQ(ParameterText(list.Materials()[0].Parameters(), PARAM_MATERIAL_CLASS),
              "HYPERELASTIC");
}

TEST_F(MaterialListTest, MaterialNumberComparesNamesExactlyAndTheFirstOfANameWins) {
    // NAME is stored upper-cased: "alu" is kept as ALU.
    for (const char* name : {"STEEL", "alu", "STEEL", ""}) {
        StartMaterial(name);
    }
    list.AddMaterial();
    // The result 0 stands both for a name that is not found and for a material that has no number
    // yet.
    EXPECT_EQ(list.MaterialNumber("STEEL"), 0);  // not numbered yet

    for (int i = 0; i < list.Count(); ++i) {
        // Numbers run from 1 in list order, so the two STEEL entries get 1 and 3; the look-up must
        // return 1.
        list.MaterialAt(i).Parameters().Add(PARAM_MATERIAL_NUMBER, abrParameterValue::OfInt(i + 1));
    }
    const struct {
        const char* name;
        int number;
    } cases[] = {
        {"STEEL", 1},  {"ALU", 2},   {"steel", 0}, {"alu", 0},
        {"STEEL ", 0}, {"BRASS", 0}, {"", 4},  // a material without a NAME answers to the empty
                                               // name
    };
    for (const auto& c : cases) {
        EXPECT_EQ(list.MaterialNumber(c.name), c.number) << "'" << c.name << "'";
    }
}

// The block is already in the current material when ClearMaterial runs, so the clear has to drop
// stored blocks as well as parameters. With the parameter count back at 0, the next StartMaterial
// does not store SKIPPED, and KEPT begins without its block.
TEST_F(MaterialListTest, ClearMaterialDropsThePendingMaterial) {
    StartMaterial("SKIPPED");
    Block(MATERIAL_HYPERELASTIC, {1.0, 2.0});
    EXPECT_EQ(list.MaterialParameterCount(), 1);
    list.ResetProperty();
    list.ClearMaterial();
    EXPECT_EQ(list.MaterialParameterCount(), 0);
    EXPECT_EQ(list.CurrentMaterial().BlockCount(), 0);
    StartMaterial("KEPT");
    list.AddMaterial();
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Materials()[0].GetName(), "KEPT");
    EXPECT_EQ(list.Materials()[0].BlockCount(), 0);
}

TEST(abrMaterialData, DependenciesAsGivenOrZero) {
    abrMaterialData block;
    EXPECT_EQ(block.Dependencies(), 0);
    block.Parameters().Add(PARAM_DEPENDENCIES, abrParameterValue::OfInt(-1));
    EXPECT_EQ(block.Dependencies(), -1);
    // Reset empties the block's parameters, so the 2 below is not added beside the earlier -1.
    block.Reset();
    block.Parameters().Add(PARAM_DEPENDENCIES, abrParameterValue::OfInt(2));
    EXPECT_EQ(block.Dependencies(), 2);
}

// ORTHOTROPIC and ORTHO share a layout because their first five characters agree, whereas ORTH is
// too short to match and falls back to the isotropic row of three. The sizes count the trailing
// temperature column.
TEST(ElasticLayout, TypeChoosesTheRowOnItsFirstFiveCharacters) {
    const struct {
        const char* type;
        std::size_t values;
        const char* first;
    } cases[] = {
        {"", 3, "E"},
        {"ISOTROPIC", 3, "E"},
        {"ORTH", 3, "E"},     // fewer than five characters
        {"ortho", 10, "E1"},  // TYPE is stored as the deck gives it; case does not matter
        {"ORTHO", 10, "E1"},
        {"ORTHOTROPIC", 10, "E1"},
        {"ENGINEERINGCONSTANTS", 10, "E1"},
        {"LAMINA", 7, "E1"},
        {"ANISOTROPIC", 22, "D1111"},
    };
    for (const auto& c : cases) {
        const ElasticLayout& layout = ElasticLayoutOf(c.type);
        ASSERT_EQ(layout.values.size(), c.values) << c.type;
        EXPECT_STREQ(layout.values.front(), c.first) << c.type;
        EXPECT_STREQ(layout.values.back(), "temperature") << c.type;
    }
    EXPECT_EQ(ElasticLayoutOf("ORTHO").values, ElasticLayoutOf("ENGIN").values);
    // The constants run through a triangle: the fourth group starts at index 1 + 2 + 3 = 6, and
    // its fourth entry, the diagonal one, is at index 9.
    EXPECT_STREQ(ElasticLayoutOf("ANISO").values[9], "D1212");
}

}  // namespace
