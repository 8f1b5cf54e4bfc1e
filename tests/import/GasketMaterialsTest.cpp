#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MaterialDeckFixture.h"
#include "import/AbaqusImporter.h"
#include "import/UploadOperation.h"
#include "pelmor_api/attributes/Attributes.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/properties/MaterialIterator.h"
#include "pelmor_api/properties/MaterialManager.h"
#include "pelmor_api/values/FieldsManager.h"
#include "pelmor_api/values/Table.h"

using PelmorOrvia::Attributes;
using Rows = std::vector<std::vector<double>>;

class GasketMaterialsTest : public MaterialDeckFixture {
  protected:
    // The attributes of the only material of the deck text, a gasket behaviour.
    const Attributes& Gasket(const std::string& text) {
        const Attributes& attributes = OnlyMaterial(text);
        EXPECT_EQ(onlyType, "GasketBehaviorMaterial");
        return attributes;
    }
    PelmorOrvia::Table* Field(const std::string& name) {
        return model->GetFieldsManager().Find(name, 0);
    }
};

// Rows are (closure, pressure) from (pressure, closure) pairs; a repeated closure keeps its first
// pair. Without values the table is still made
// but not bound.
TEST_F(GasketMaterialsTest, TheLoadingCurveTakesWholePairsOfNewClosures) {
    struct Case {
        const char* lines;
        Rows rows;
        bool bound;
    };
    const Case cases[] = {
        {"10., 0.1\n20., 0.2\n25., 0.2\n", {{0.1, 10}, {0.2, 20}}, true},
        // A line without its closure is the pair the solver reads, its closure 0.
        {"10., 0.1\n20., 0.2\n30.\n", {{0.1, 10}, {0.2, 20}, {0, 30}}, true},
        {"", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        const std::string thickness =
            *c.lines ? std::string("*GASKET THICKNESS BEHAVIOR, DIRECTION=LOADING\n") + c.lines
                     : std::string();
        const Attributes& attributes = Gasket("*GASKET BEHAVIOR, NAME=G\n" + thickness);
        PelmorOrvia::Table* curve = Field("Curve_1");
        ASSERT_NE(curve, nullptr);
        EXPECT_EQ(RowsOf(curve), c.rows);
        EXPECT_EQ(curve->GetIndependentQuantity(0), 87);
        EXPECT_EQ(curve->GetDependentQuantity(0), 10);
        EXPECT_EQ(attributes.Has("LoadingCurve"), c.bound);
        if (c.bound) {
            EXPECT_EQ(attributes.GetTable("LoadingCurve"), curve);
        }
        EXPECT_EQ(Field("UnloadingCurve_1_1"), nullptr);
    }
}

TEST_F(GasketMaterialsTest, ElasticityTensileFactorAndYieldCriterion) {
    struct Case {
        const char* text;
        int criterion;
        std::vector<std::pair<const char*, double>> set;
        std::vector<const char*> unset;
    };
    const Case cases[] = {
        {"*GASKET ELASTICITY, COMPONENT=MEMBRANE\n2000., 0.3\n*GASKET ELASTICITY\n50.\n",
         0,
         {{"YoungsModulus", 2000},
          {"PoissonsRatio", 0.3},
          {"TransShearStiffnesss", 50},
          {"TensileStiffnessFactor", 0}},
         {"SlopeDrop", "YieldOnset"}},
        {"*GASKET ELASTICITY, COMPONENT=MEMBRANE\n2000.\n",
         0,
         {},
         {"YoungsModulus", "PoissonsRatio", "TransShearStiffnesss"}},
        {"*GASKET THICKNESS BEHAVIOR, DIRECTION=LOADING, YIELD ONSET=0.3\n1., 0.1\n",
         2,
         {{"YieldOnset", 0.3}, {"TensileStiffnessFactor", 0}},
         {"SlopeDrop"}},
        {"*GASKET THICKNESS BEHAVIOR, DIRECTION=LOADING, SLOPE DROP=0.2,"
         " TENSILE STIFFNESS FACTOR=0.05\n1., 0.1\n",
         1,
         {{"SlopeDrop", 0.2}, {"TensileStiffnessFactor", 0.05}},
         {"YieldOnset"}},
        {"*GASKET THICKNESS BEHAVIOR, DIRECTION=LOADING, SLOPE DROP=0.2, YIELD ONSET=0.3\n1., "
         "0.1\n",
         0,
         {},
         {"SlopeDrop", "YieldOnset"}},
        // The expansion is held beside a yield criterion, as without one.
        {"*EXPANSION\n1.5E-5\n*GASKET THICKNESS BEHAVIOR, DIRECTION=LOADING, SLOPE DROP=0.2\n1., "
         "0.1\n",
         1,
         {{"SlopeDrop", 0.2}, {"ThermalExpansion", 1.5e-5}},
         {"YieldOnset"}},
        {"*EXPANSION\n-2.5E-6\n", 0, {{"ThermalExpansion", -2.5e-6}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Attributes& attributes = Gasket(std::string("*GASKET BEHAVIOR, NAME=G\n") + c.text);
        EXPECT_EQ(attributes.GetInteger("YieldCriteria"), c.criterion);
        for (const auto& value : c.set)
            EXPECT_EQ(attributes.GetDouble(value.first), value.second) << value.first;
        for (const char* name : c.unset)
            EXPECT_FALSE(attributes.Has(name)) << name;
    }
}

// The variable of the thickness curves and of the elasticity. The host's gasket behaviour takes
// its curves as stresses or as forces ("LoadingType" 1 or 0; stresses where the deck gives no
// variable, as Abaqus reads it) and its elasticity as stresses: those are read; another variable
// is named as left out at its line, the values read as the host's.
TEST_F(GasketMaterialsTest, TheVariablesTheHostHoldsAreReadTheOthersNamed) {
    const struct {
        const char* text;
        int loadingType;
        const char* named;
    } cases[] = {
        {"*GASKET THICKNESS BEHAVIOR, DIRECTION=LOADING, VARIABLE=FORCE\n1., 0.1\n", 0, nullptr},
        {"*GASKET THICKNESS BEHAVIOR, DIRECTION=LOADING, VARIABLE=STRESS\n1., 0.1\n", 1, nullptr},
        {"*GASKET THICKNESS BEHAVIOR, DIRECTION=LOADING\n1., 0.1\n", 1, nullptr},
        {"*GASKET THICKNESS BEHAVIOR, DIRECTION=UNLOADING, VARIABLE=STRESS\n1., 0.1\n", 1, nullptr},
        {"*GASKET THICKNESS BEHAVIOR, DIRECTION=LOADING, VARIABLE=STRAIN\n1., 0.1\n", 1,
         "VARIABLE=STRAIN left out"},
        {"*GASKET ELASTICITY, COMPONENT=TRANSVERSE SHEAR, VARIABLE=STRESS\n50.\n", 1, nullptr},
        {"*GASKET ELASTICITY, COMPONENT=TRANSVERSE SHEAR, VARIABLE=FORCE\n50.\n", 1,
         "VARIABLE=FORCE left out"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const Attributes& attributes = Gasket(std::string("*GASKET BEHAVIOR, NAME=G\n") + c.text);
        EXPECT_EQ(attributes.GetInteger("LoadingType"), c.loadingType);
        const std::string listing = Listing();
        EXPECT_EQ(listing.find("reader does not take it"), std::string::npos) << listing;
        if (c.named == nullptr) {
            EXPECT_EQ(listing.find("left out"), std::string::npos) << listing;
        } else {
            EXPECT_NE(listing.find(c.named), std::string::npos) << listing;
        }
    }
}

// The unloading curves of the material at position 2 carry "_2_<j>"; the reader splits a block
// where the closure drops.
TEST_F(GasketMaterialsTest, UnloadingCurvesAreNamedByPositionAndCurve) {
    Parse(
        "*MATERIAL, NAME=STEEL\n*DENSITY\n7.8e-9\n"
        "*GASKET BEHAVIOR, NAME=G\n"
        "*GASKET THICKNESS BEHAVIOR, DIRECTION=LOADING\n5., 0.05\n"
        "*GASKET THICKNESS BEHAVIOR, DIRECTION=UNLOADING\n1., 0.1\n2., 0.2\n3., 0.15\n4., 0.3\n");
    EXPECT_EQ(PelmorOrvia::UploadMaterials(*importer), 0);
    ASSERT_EQ(model->GetMaterialManager().NumMaterials(), 2);
    const Attributes& attributes = model->GetMaterialManager().cache(1, 0);
    EXPECT_EQ(attributes.GetTable("LoadingCurve"), Field("Curve_2"));
    ASSERT_NE(Field("UnloadingCurve_2_1"), nullptr);
    ASSERT_NE(Field("UnloadingCurve_2_2"), nullptr);
    EXPECT_EQ(attributes.GetTable("UnloadingCurve1"), Field("UnloadingCurve_2_1"));
    EXPECT_EQ(attributes.GetTable("UnloadingCurve2"), Field("UnloadingCurve_2_2"));
    EXPECT_EQ(RowsOf(Field("UnloadingCurve_2_1")), (Rows{{0.1, 1}, {0.2, 2}}));
    EXPECT_EQ(RowsOf(Field("UnloadingCurve_2_2")), (Rows{{0.15, 3}, {0.3, 4}}));
    EXPECT_FALSE(attributes.Has("UnloadingCurve3"));
}

// The host holds ten unloading curves: an eleventh is neither made nor bound, and the listing
// names it and the material.
TEST_F(GasketMaterialsTest, AnEleventhUnloadingCurveIsSkippedWithAListingLine) {
    std::string lines;
    for (int curve = 1; curve <= 11; ++curve) {
        lines += std::to_string(curve) + "., 0.1\n" + std::to_string(curve) + "., 0.2\n";
    }
    const Attributes& attributes = Gasket(
        "*GASKET BEHAVIOR, NAME=SEAL\n*GASKET THICKNESS BEHAVIOR, DIRECTION=UNLOADING\n" + lines);
    EXPECT_EQ(RowsOf(attributes.GetTable("UnloadingCurve10")), (Rows{{0.1, 10}, {0.2, 10}}));
    EXPECT_EQ(Field("UnloadingCurve_1_10"), attributes.GetTable("UnloadingCurve10"));
    EXPECT_EQ(Field("UnloadingCurve_1_11"), nullptr);
    EXPECT_FALSE(attributes.Has("UnloadingCurve11"));
    EXPECT_NE(Listing().find("  ...WARNING : *GASKET THICKNESS BEHAVIOR unloading block 11 of the "
                             "material is skipped (ten are supported)"),
              std::string::npos)
        << Listing();
}
