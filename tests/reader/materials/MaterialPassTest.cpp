/*
 * Fills a material list in the order the keyword actions use, runs Update() over it and checks
 * what that pass leaves behind. The pass numbers the materials, gives each a class, flags blocks
 * that vary with temperature and pools their temperatures into a range per material. It also
 * rewrites blocks that have field variables so that those columns are gone. The fixture helpers
 * build the input and read the results, and the last test checks the row widths for each kind
 * directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reader/materials/abrMaterialKind.h"
#include "reader/materials/abrMaterialList.h"
#include "reader/records/ParameterText.h"
#include "reader/records/abrParameterId.h"

using namespace PelmorOrvia;

namespace {

// The material list filled as the keyword actions fill it, then finished by the pass.
class MaterialPassTest : public testing::Test {
  protected:
    // One property block as it would be read: the values lie row after row, each row holding its
    // properties, then the temperature, then any field variables. Plastic rows follow the same
    // order.
    struct BlockSpec {
        int kind;
        std::vector<double> values;
        const char* elasticType = nullptr;  // *ELASTIC TYPE, none when null
        int dependencies = 0;               // DEPENDENCIES, none when 0
    };

    // Works through the list's current material and current property: parameters and values gather
    // first, AddProperty closes a block and AddMaterial closes the material. Nothing is derived
    // here, so a test must call list.Update() after its last material.
    void Material(const char* name, const std::vector<BlockSpec>& blocks,
                  const char* materialClass = nullptr) {
        list.AddMaterialParameter(PARAM_NAME, abrParameterValue::OfText(name));
        if (materialClass != nullptr) {
            list.AddMaterialParameter(PARAM_MATERIAL_CLASS,
                                      abrParameterValue::OfText(materialClass));
        }
        list.SetDefined();
        for (const BlockSpec& block : blocks) {
            if (block.elasticType != nullptr) {
                list.AddPropertyParameter(PARAM_TYPE_ELASTIC,
                                          abrParameterValue::OfText(block.elasticType));
            }
            // Zero stands for a keyword without the parameter, so it is not added; negative and
            // huge counts do go through, as the field variable cases need.
            if (block.dependencies != 0) {
                list.AddPropertyParameter(PARAM_DEPENDENCIES,
                                          abrParameterValue::OfInt(block.dependencies));
            }
            for (double value : block.values) {
                list.AddPropertyValue(value, 0);
            }
            // The kind comes after the block's parameters and values and has to be set before
            // AddProperty closes the block.
            list.SetPropertyKind(block.kind);
            list.AddProperty();
        }
        list.AddMaterial();
    }

    // Counts from 0, whereas the material numbers given by the pass count from 1.
    const abrMaterial& At(int i) const { return list.Materials()[static_cast<std::size_t>(i)]; }

    // Gives -1 when the parameter is absent, so a missing flag can be told from a flag of 0.
    static int Int(const abrParameterList& parameters, int id) {
        abrParameterValue value;
        return parameters.Get(id, value) == 1 ? value.intValue : -1;
    }
    // Has no value that stands for an absent parameter, unlike Int, so use it for parameters the
    // pass sets on each material, such as the range ends.
    static double Double(const abrParameterList& parameters, int id) {
        abrParameterValue value;
        parameters.Get(id, value);
        return value.doubleValue;
    }
    int BlockFlag(int material, int block) const {
        return Int(At(material).Blocks()[static_cast<std::size_t>(block)].Parameters(),
                   PARAM_BLOCK_TEMPERATURE_FLAG);
    }

    abrMaterialList list;
};

}  // namespace

// Without a preset class the elastic types decide: none or ISOTROPIC gives isotropic, while
// LAMINA, ORTHOTROPIC and ENGINEERINGCONSTANTS count as orthotropic. ANISOTROPIC wins over
// orthotropic whichever block comes first. A class already given stays, as RUBBER shows, and the
// type is compared without regard to case.
TEST_F(MaterialPassTest, NumbersAndClassesFollowTheElasticTypes) {
    const struct {
        const char* name;
        std::vector<BlockSpec> blocks;
        const char* presetClass;
        const char* expected;
    } cases[] = {
        {"NONE", {}, nullptr, "ISOTROPIC"},
        {"PLAIN", {{MATERIAL_ELASTIC, {210.0, 0.3}}}, nullptr, "ISOTROPIC"},
        {"TYPED", {{MATERIAL_ELASTIC, {210.0, 0.3}, "ISOTROPIC"}}, nullptr, "ISOTROPIC"},
        {"LAMINA", {{MATERIAL_ELASTIC, {}, "LAMINA"}}, nullptr, "ORTHOTROPIC"},
        {"ENGINE", {{MATERIAL_ELASTIC, {}, "engineeringconstants"}}, nullptr, "ORTHOTROPIC"},
        {"ORTHOANISO",
         {{MATERIAL_ELASTIC, {}, "ORTHOTROPIC"}, {MATERIAL_ELASTIC, {}, "ANISOTROPIC"}},
         nullptr,
         "ANISOTROPIC"},
        {"ANISOORTHO",
         {{MATERIAL_ELASTIC, {}, "ANISOTROPIC"}, {MATERIAL_ELASTIC, {}, "ORTHOTROPIC"}},
         nullptr,
         "ANISOTROPIC"},
        {"RUBBER", {{MATERIAL_ELASTIC, {}, "ORTHOTROPIC"}}, "HYPERELASTIC", "HYPERELASTIC"},
    };
    for (const auto& c : cases) {
        Material(c.name, c.blocks, c.presetClass);
    }
    list.Update();
    for (int i = 0; i < list.Count(); ++i) {
        EXPECT_EQ(Int(At(i).Parameters(), PARAM_MATERIAL_NUMBER), i + 1) << cases[i].name;
        EXPECT_EQ(ParameterText(At(i).Parameters(), PARAM_MATERIAL_CLASS), cases[i].expected)
            << cases[i].name;
        EXPECT_EQ(list.MaterialNumber(cases[i].name), i + 1) << cases[i].name;
    }
    // A material without blocks has no range.
    EXPECT_EQ(Int(At(0).Parameters(), PARAM_TEMPERATURE_DEPENDENT), 0);
    // A lowest end above the highest marks an empty range, so check the order before using the two
    // ends as temperatures.
    EXPECT_EQ(Double(At(0).Parameters(), PARAM_LOWEST_TEMPERATURE), 1e10);
    EXPECT_EQ(Double(At(0).Parameters(), PARAM_HIGHEST_TEMPERATURE), -1e10);
}

// A block is scanned when it holds more values than one row. STEEL's elastic rows are 3 wide, so
// its temperatures are the third and sixth values, 20 and 100. Its density has 2 values, exactly
// one row, so -50 does not lower the range, and the plastic -200 and 900 do not count either.
TEST_F(MaterialPassTest, TemperatureScanFlagsBlocksAndPoolsTheRange) {
    // Rows at 20 and 100; a one-row density is not scanned; plastic is never scanned.
    Material("STEEL", {{MATERIAL_ELASTIC, {210.0, 0.3, 20.0, 200.0, 0.3, 100.0}},
                       {MATERIAL_DENSITY, {7.8, -50.0}},
                       {MATERIAL_PLASTIC, {300.0, 0.0, -200.0, 400.0, 0.1, 900.0}}});
    // Temperatures closer than 1e-6 are one temperature; a second scanned block widens the
    // range.
    Material("FOAM", {{MATERIAL_DENSITY, {1.0, 20.0, 1.1, 20.0000001}},
                      {MATERIAL_SPECIFIC_HEAT, {500.0, 10.0, 510.0, 30.0}}});
    // A single row is not scanned: the block still gets flag 0, but its 20 does not reach the
    // range, which stays empty.
    Material("GLASS", {{MATERIAL_DENSITY, {2.5, 20.0}}});
    list.Update();

    const struct {
        int material;
        std::vector<int> blockFlags;  // -1: the block carries no flag
        int dependent;
        double lowest;
        double highest;
    } expected[] = {
        {0, {1, 0, -1}, 1, 20.0, 100.0},
        {1, {0, 1}, 1, 10.0, 30.0},
        {2, {0}, 0, 1e10, -1e10},
    };
    for (const auto& e : expected) {
        for (std::size_t b = 0; b < e.blockFlags.size(); ++b) {
            EXPECT_EQ(BlockFlag(e.material, static_cast<int>(b)), e.blockFlags[b])
                << e.material << " " << b;
        }
        const abrParameterList& parameters = At(e.material).Parameters();
        EXPECT_EQ(Int(parameters, PARAM_TEMPERATURE_DEPENDENT), e.dependent) << e.material;
        // Exact comparison works because the ends are temperatures taken over as they were read,
        // not computed.
        EXPECT_EQ(Double(parameters, PARAM_LOWEST_TEMPERATURE), e.lowest) << e.material;
        EXPECT_EQ(Double(parameters, PARAM_HIGHEST_TEMPERATURE), e.highest) << e.material;
    }
    // Blocks without field variables keep their values as read.
    EXPECT_EQ(At(0).Blocks()[0].Values().size(), 6u);
    // Values left as read report 0 here; those the pass rewrites report 1, as the next test
    // checks.
    EXPECT_EQ(At(0).Blocks()[0].IsGiven(0), 0);
}

// A row is as wide as its kind needs plus the number of field variables. For BYTEMPERATURE that is
// 2 + 1 = 3, giving rows at 20, 20 and 100; the second repeats 20 and goes, leaving 1, 20, 3, 100.
// ONEROW is 3 + 2 = 5 wide, so its 5 values are one row. With a single temperature left, the
// temperature column goes as well.
TEST_F(MaterialPassTest, FieldVariableColumnsAreDropped) {
    // The last two cases guard the width sum: 2 - 5 is negative, and 2 + 2147483647 does not fit
    // in an int. Both must end as one flat row, which keeps the density without its temperature.
    const struct {
        const char* name;
        BlockSpec block;
        // Stays -1 for the plastic curve: its rows are rewritten although it is not scanned.
        int blockFlag;
        std::vector<double> values;
    } cases[] = {
        // The first row at each temperature stays.
        {"BYTEMPERATURE",
         {MATERIAL_DENSITY, {1.0, 20.0, 0.5, 2.0, 20.0, 0.7, 3.0, 100.0, 0.5}, nullptr, 1},
         1,
         {1.0, 20.0, 3.0, 100.0}},
        // One row, scanned (it holds more than one row's values) but flat: E and nu stay.
        {"ONEROW", {MATERIAL_ELASTIC, {210.0, 0.3, 20.0, 1.0, 2.0}, nullptr, 2}, 0, {210.0, 0.3}},
        // A trailing partial row is dropped.
        {"PARTIAL",
         {MATERIAL_DENSITY, {1.0, 20.0, 0.5, 2.0, 100.0, 0.5, 3.0}, nullptr, 1},
         1,
         {1.0, 20.0, 2.0, 100.0}},
        // Fewer values than the first row without its temperature: what is there stays.
        {"SHORT", {MATERIAL_ELASTIC, {210.0}, nullptr, 1}, 0, {210.0}},
        // Plastic curves keep every row, without their field variables.
        {"CURVE",
         {MATERIAL_PLASTIC,
          {300.0, 0.0, 20.0, 9.0, 350.0, 0.1, 20.0, 9.0, 200.0, 0.0, 500.0, 9.0},
          nullptr,
          1},
         -1,
         {300.0, 0.0, 20.0, 350.0, 0.1, 20.0, 200.0, 0.0, 500.0}},
        // A stride below one value reads the block as one row and ends.
        {"NEGATIVE", {MATERIAL_DENSITY, {1.0, 20.0, 2.0, 100.0}, nullptr, -5}, 0, {1.0}},
        {"HUGE", {MATERIAL_DENSITY, {1.0, 20.0, 2.0, 100.0}, nullptr, 2147483647}, 0, {1.0}},
    };
    for (const auto& c : cases) {
        Material(c.name, {c.block});
    }
    list.Update();
    for (int i = 0; i < list.Count(); ++i) {
        const abrMaterialData& block = At(i).Blocks().front();
        EXPECT_EQ(BlockFlag(i, 0), cases[i].blockFlag) << cases[i].name;
        EXPECT_EQ(block.Values(), cases[i].values) << cases[i].name;
        // The count must drop to 0 along with the columns, or a later reader would step through
        // the shortened rows with the old width.
        EXPECT_EQ(block.Dependencies(), 0) << cases[i].name;
        EXPECT_EQ(block.GetKind(), cases[i].block.kind) << cases[i].name;
        for (std::size_t v = 0; v < block.Values().size(); ++v) {
            EXPECT_EQ(block.IsGiven(static_cast<int>(v)), 1) << cases[i].name;
        }
    }
    // The one-row block's temperature still counts for the material.
    EXPECT_EQ(Double(At(1).Parameters(), PARAM_LOWEST_TEMPERATURE), 20.0);
    EXPECT_EQ(Double(At(1).Parameters(), PARAM_HIGHEST_TEMPERATURE), 20.0);
}

// The width counts the temperature, so isotropic elastic is E, nu and temperature, 3 in all. A
// kind without a fixed row width gives 0, which callers must not use as a step. A TYPE counts when
// it is stored under the kind's own parameter id.
TEST(MaterialValuesPerRow, ByKindAndType) {
    const struct {
        int kind;
        int typeId;
        const char* type;
        int expected;
    } cases[] = {
        {MATERIAL_ELASTIC, -1, nullptr, 3},
        {MATERIAL_ELASTIC, PARAM_TYPE_ELASTIC, "ISOTROPIC", 3},
        {MATERIAL_ELASTIC, PARAM_TYPE_ELASTIC, "ORTHOTROPIC", 10},
        {MATERIAL_ELASTIC, PARAM_TYPE_ELASTIC, "lamina", 7},
        {MATERIAL_ELASTIC, PARAM_TYPE_ELASTIC, "ENGINEERINGCONSTANTS", 10},
        {MATERIAL_ELASTIC, PARAM_TYPE_ELASTIC, "ANISOTROPIC", 22},
        {MATERIAL_EXPANSION, -1, nullptr, 2},
        {MATERIAL_EXPANSION, PARAM_TYPE_EXPANSION, "ortho", 4},
        {MATERIAL_EXPANSION, PARAM_TYPE_EXPANSION, "ANISO", 7},
        {MATERIAL_EXPANSION, PARAM_TYPE_ELASTIC, "ANISO", 2},  // another keyword's TYPE
        {MATERIAL_CONDUCTIVITY, PARAM_TYPE_CONDUCTIVITY, "ORTHO", 4},
        {MATERIAL_CONDUCTIVITY, PARAM_TYPE_CONDUCTIVITY, "ISO", 2},
        {MATERIAL_DENSITY, -1, nullptr, 2},
        {MATERIAL_SPECIFIC_HEAT, -1, nullptr, 2},
        {MATERIAL_FAIL_STRESS, -1, nullptr, 8},
        {MATERIAL_FAIL_STRAIN, -1, nullptr, 6},  // five strains, then the temperature
        {MATERIAL_PLASTIC, -1, nullptr, 3},
        {MATERIAL_GASKET_LOADING, -1, nullptr, 3},
        {MATERIAL_LATENT_HEAT, -1, nullptr, 4},
        {MATERIAL_GASKET_UNLOADING_FIRST, -1, nullptr, 4},
        {MATERIAL_GASKET_UNLOADING_LAST, -1, nullptr, 4},
        {MATERIAL_GASKET_ELASTICITY, -1, nullptr, 5},
        {MATERIAL_GASKET_MEMBRANE_ELASTICITY, -1, nullptr, 0},
        {MATERIAL_HYPERELASTIC, -1, nullptr, 0},
        {MATERIAL_UNKNOWN, -1, nullptr, 0},
    };
    for (const auto& c : cases) {
        // A fresh block for each case keeps one case's TYPE out of the next. Its own kind is left
        // unset, since the kind is passed separately.
        abrMaterialData block;
        if (c.type != nullptr) {
            block.Parameters().Add(c.typeId, abrParameterValue::OfText(c.type));
        }
        EXPECT_EQ(abrMaterialList::ValuesPerRow(c.kind, block), c.expected)
            << c.kind << " " << (c.type != nullptr ? c.type : "");
    }
}
