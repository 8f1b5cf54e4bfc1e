/*
 * Walks the model's materials and reports missing or implausible values to the shared log. Run
 * picks a rule by the material's type name, the rule branches on the active solution's analysis
 * type, and the property checks below it read their numbers through GetMaterialValue and judge
 * them with IsMissing. Those two share the sentinel kUnsetValue, so a value has to be tested for
 * missing before its sign or size means anything. The checks' answers are dropped on the way up,
 * so one bad material does not stop the others.
 */
#include "check/material/MaterialChecker.h"

#include <cmath>

#include "caeapi/IMaterialPropValue.h"
#include "check/logging/ModelCheckLogger.h"
#include "check/utils/CheckerUtils.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/base/Tolerance.h"
#include "pelmor_api/errors/Exception.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/properties/MaterialIterator.h"
#include "pelmor_api/properties/MaterialManager.h"
#include "pelmor_api/solution/Solution.h"

namespace PelmorOrvia {

namespace {

using Log = ModelCheckLogger;

// Near 777777 neighbouring doubles lie about 1.2e-10 apart, so against the unset value this
// tolerance amounts to an exact match. It also serves as the zero test for G.
constexpr double kValueTolerance = 1e-15;
// A ratio of 0.4999999995 counts as 0.5, while 0.499 does not.
constexpr double kIncompressibleTolerance = 1e-9;
// Bounds the relative deviation from E = 2 (1 + nu) G, not a difference in stress units.
constexpr double kElasticRelationTolerance = 0.01;
constexpr const char* kFatalError = "FATAL ERROR";

// The X row has an empty suffix, so direction 1 reads the same property name as the isotropic
// direction 0 and differs only in its message texts. The strings are literals, which lets a
// Direction keep plain pointers to them.
struct DirectionRow {
    const char* suffix;
    const char* text;
    const char* axis;
};

// Index 0: isotropic (and any number outside 1 to 3).
constexpr DirectionRow kDirections[] = {
    {"", "", ""},
    {"", " in the X direction", " X"},
    {"2", " in the Y direction", " Y"},
    {"3", " in the Z direction", " Z"},
};

// The rule of a material type.
struct TypeRules {
    const char* type;
    // A call through a pointer to a virtual member still dispatches on the object, so a derived
    // checker's CheckIsotropicMaterial is the one that runs.
    int (MaterialChecker::*rule)(MaterialIterator&, int*, int*);
};

}  // namespace

// Answers 1 only for a model that lacks materials but has structural elements; findings on single
// materials show up in the log and leave the answer at 0.
int MaterialChecker::Run(int* warnings, int* errors) {
    MaterialManager& materials = GetFeModel().GetMaterialManager();
    if (materials.NumMaterials() == 0) {
        // The mesh checker fills these counts through AddNonStructuralElements and
        // AddTotalElements, so with shared utilities its run has to come first. With 10 elements
        // in total, 10 non-structural ones pass and 9 give the error.
        if (GetUtils()->NonStructuralElementCount() != GetUtils()->TotalElementCount()) {
            Log::Instance().Log(Log::kError, "No materials found.");
            return 1;
        }
        return 0;
    }
    const TypeRules rules[] = {
        {MaterialTypes::kIsotropicMaterial, &MaterialChecker::CheckIsotropicMaterial},
        {MaterialTypes::kOrthotropicMaterial, &MaterialChecker::CheckOrthotropicMaterial},
    };
    for (MaterialIterator material(materials); !material.Done(); ++material) {
        // The test goes through the virtual IsMaterialInUse, so an override there changes which
        // materials are checked at all.
        if (!IsMaterialInUse(material)) {
            continue;
        }
        const std::string type = material.GetType();
        for (const TypeRules& row : rules) {
            if (type == row.type) {
                (this->*row.rule)(material, warnings, errors);
            }
        }
    }
    return 0;
}

// The base rule for isotropic data. An analysis that is neither structural nor thermal returns
// before the density rule, and every path answers 0.
int MaterialChecker::CheckIsotropicMaterial(MaterialIterator& material, int* warnings,
                                            int* errors) {
    const std::string analysisType = AnalysisType();
    if (CheckerUtils::IsStructuralAnalysis(analysisType)) {
        CheckElasticity(material, 0, warnings, errors);
    } else if (CheckerUtils::IsThermalAnalysis(analysisType)) {
        CheckConductivity(material, 0, warnings, errors);
    } else {
        return 0;
    }
    // Shared by the structural and the thermal branch, which is why only the last branch above
    // returns early.
    if (DensityRuleApplies()) {
        CheckMassDensity(material);
    }
    return 0;
}

// The structural branch is empty but needed: without it a structural analysis would fall to the
// last branch and skip the density rule.
int MaterialChecker::CheckOrthotropicMaterial(MaterialIterator& material, int* warnings,
                                              int* errors) {
    const std::string analysisType = AnalysisType();
    if (CheckerUtils::IsStructuralAnalysis(analysisType)) {
        // No elasticity rule for orthotropic data.
    } else if (CheckerUtils::IsThermalAnalysis(analysisType)) {
        // Each direction is read and reported by itself, so a material lacking all three
        // conductivities gets three fatal messages.
        for (int direction = 1; direction <= 3; ++direction) {
            CheckConductivity(material, direction, warnings, errors);
        }
    } else {
        return 0;
    }
    if (DensityRuleApplies()) {
        CheckMassDensity(material);
    }
    return 0;
}

// Virtual so that a derived checker can change the severity of this one message without repeating
// CheckElasticity.
int MaterialChecker::ElasticConstantsMessageLevel() const {
    return Log::kWarning;
}

// Runs three steps that do not stop one another, so one material can collect several messages. The
// values of E and nu read in the first two steps are used again in the shear modulus step.
int MaterialChecker::CheckElasticity(MaterialIterator& material, int direction, int*, int*) {
    Log& log = Log::Instance();
    const std::string name = material.GetName();

    const Direction youngs = DirectionNames(MaterialNames::kYoungsModulus, direction);
    int youngsKind = 0;
    const double e = GetMaterialValue(material, youngs.property, youngsKind);
    // The missing test has to come before the sign test, because the unset value -777777 is itself
    // negative and would otherwise be reported as invalid. A constant of 0 passes both.
    if (IsMissing(e, youngsKind)) {
        log.LogWithHeader(kFatalError, Log::kError, "Material \"%s\" has no elasticity%s.", name,
                          youngs.text);
        log.Log(Log::kDetail,
                "This will cause all meshes, to which this material is applied, to have no "
                "stiffness%s and it will produce a singularity problem in the analysis.\nJob is "
                "not ready to submit to the solver.\nACTION: Enter a Young's Modulus%s value for "
                "the material.",
                youngs.text, youngs.axis);
    } else if (e < 0.0) {
        log.LogWithHeader(kFatalError, Log::kError, "Material \"%s\" has invalid elasticity%s.",
                          name, youngs.text);
        log.Log(Log::kDetail,
                "ACTION: Enter a Young's Modulus%s value greater than or equal to zero.",
                youngs.axis);
    }

    const Direction poisson = DirectionNames(MaterialNames::kPoissonsRatio, direction);
    int poissonKind = 0;
    const double nu = GetMaterialValue(material, poisson.property, poissonKind);
    // The branches exclude each other and run from missing to non-positive to 0.5, so an unset
    // ratio gets the missing message and not the invalid one.
    if (IsMissing(nu, poissonKind)) {
        log.Log(Log::kWarning, "Material \"%s\" has no Poisson's Ratio%s.", name, poisson.text);
        log.Log(Log::kDetail, "ACTION: Enter Poisson's Ratio%s value if needed.", poisson.axis);
    } else if (nu <= 0.0) {
        log.Log(Log::kWarning, "Material \"%s\" has an invalid Poisson's Ratio%s value.", name,
                poisson.axis);
        log.Log(Log::kDetail, "ACTION: Enter a Poisson's Ratio%s value greater than zero.",
                poisson.axis);
    } else if (CheckerUtils::AreEqual(nu, 0.5, kIncompressibleTolerance)) {
        log.Log(Log::kWarning, "Material \"%s\" has Poisson's Ratio%s = 0.5.", name, poisson.axis);
        log.Log(Log::kDetail,
                "This may cause a singularity problem, or a bad result as the structure "
                "represents an incompressible model%s.\nACTION: Enter Poisson's Ratio%s less "
                "than 0.5.",
                poisson.text, poisson.axis);
    }

    const Direction shear = DirectionNames(MaterialNames::kShearModulus, direction);
    int shearKind = 0;
    const double g = GetMaterialValue(material, shear.property, shearKind);
    // G is optional, so a blank one is no finding. The second test covers a table without rows,
    // whose kind is not 0 although its value is unset.
    if (shearKind != 0 && !CheckerUtils::AreEqual(g, kUnsetValue, kValueTolerance)) {
        // The zero test comes first and short-circuits the division by G. With E = 210000 and nu =
        // 0.3, G = 80000 gives a ratio of 210000 / 208000, off by about 0.0096, and passes; G =
        // 79000 gives about 1.022 and is reported.
        const bool invalid =
            CheckerUtils::AreEqual(g, 0.0, kValueTolerance) ||
            std::abs(1.0 - e / (2.0 * (1.0 + nu) * g)) >= kElasticRelationTolerance;
        if (invalid) {
            log.Log(ElasticConstantsMessageLevel(),
                    "Material \"%s\" has invalid value combination of E, G and nu%s.", name,
                    shear.text);
            log.Log(Log::kDetail,
                    "This may produce incorrect results for the current analysis "
                    "type.\nSUGGESTION: Enter proper values for E, G and nu%s or do not enter a "
                    "value for G at all.",
                    shear.text);
        }
    }
    return 0;
}

// Orthotropic callers pass 1 to 3 and isotropic ones 0; DirectionNames turns the number into the
// property name, so direction 3 reads the base name followed by "3".
int MaterialChecker::CheckConductivity(MaterialIterator& material, int direction, int*, int*) {
    const Direction conductivity = DirectionNames(MaterialNames::kThermalConductivity, direction);
    int kind = 0;
    const double k = GetMaterialValue(material, conductivity.property, kind);
    if (!IsMissing(k, kind)) {
        return 0;
    }
    Log& log = Log::Instance();
    log.LogWithHeader(kFatalError, Log::kError, "Material \"%s\" has no conductivity%s.",
                      material.GetName(), conductivity.text);
    log.Log(Log::kDetail,
            "This will cause all meshes, to which this material is applied, to have no "
            "conductivity%s. It will produce a singularity problem in the analysis.\nACTION: "
            "Enter Thermal Conductivity%s for the material.",
            conductivity.text, conductivity.axis);
    return 1;
}

int MaterialChecker::CheckMassDensity(MaterialIterator& material) {
    int kind = 0;
    const double rho = GetMaterialValue(material, MaterialNames::kMassDensity, kind);
    Log& log = Log::Instance();
    // Tested before the sign for the same reason as in CheckElasticity: the unset value is
    // negative.
    if (IsMissing(rho, kind)) {
        log.Log(Log::kWarning, "Material \"%s\" has no mass density.", material.GetName());
        log.Log(Log::kDetail,
                "This will cause all meshes, to which this material is applied, to have no "
                "mass.  It may produce unwanted results for the current analysis "
                "type.\nSUGGESTION: Enter Mass Density for the material.");
        return 1;
    }
    if (rho < 0.0) {
        log.Log(Log::kWarning, "Material \"%s\" has a non-positive Mass Density value.",
                material.GetName());
        return 1;
    }
    return 0;
}

bool MaterialChecker::IsMaterialInUse(MaterialIterator& material) {
    return material.IsUsed();
}

MaterialChecker::Direction MaterialChecker::DirectionNames(const std::string& baseName,
                                                           int direction) {
    // Any number outside 1 to 3 falls back to row 0, which also keeps the index inside the table:
    // 4 reads row 0, not past the end.
    const DirectionRow& row = kDirections[direction >= 1 && direction <= 3 ? direction : 0];
    return Direction{baseName + row.suffix, row.text, row.axis};
}

// Hands back the kind next to the value, since IsMissing needs both to tell an entered number from
// an absent one.
double MaterialChecker::GetMaterialValue(MaterialIterator& material, const std::string& name,
                                         int& kind) {
    kind = material.GetPropertyKind(name);
    switch (kind) {
        case Tarvik::Caeapi::kBlankMaterialProp:
            return kUnsetValue;
        case Tarvik::Caeapi::kConstantMaterialProp:
            return material.GetConstant(name);
        case Tarvik::Caeapi::kTableMaterialProp: {
            const auto points = material.GetPropertyTable(name);
            // Only the first row stands for the whole table: rows (20, 210000) and (100, 200000)
            // give 210000, and later rows are not looked at. The empty test guards front(), which
            // must not be called on an empty container.
            return points.empty() ? kUnsetValue : points.front().second;
        }
        default:
            // Nothing in this class catches this, so it ends Run and leaves the remaining
            // materials unchecked.
            throw Exception("Invalid material attribute type.");
    }
}

// The value test is what catches a table without rows, because its kind alone looks like given
// data.
bool MaterialChecker::IsMissing(double value, int kind) {
    return kind == Tarvik::Caeapi::kBlankMaterialProp ||
           CheckerUtils::AreEqual(value, kUnsetValue, kValueTolerance);
}

std::string MaterialChecker::AnalysisType() const {
    const Solution* solution = GetFeModel().GetActiveSolution();
    return solution != nullptr ? solution->GetAnalysisType() : std::string();
}

// Either condition is enough, so an acceleration load switches the rule on even without an active
// solution.
bool MaterialChecker::DensityRuleApplies() const {
    const Solution* solution = GetFeModel().GetActiveSolution();
    const std::string description = solution != nullptr ? solution->GetDescription() : "";
    return GetUtils()->IsDynamicSolution(description) || GetUtils()->HasAccelerationLoad();
}

}  // namespace PelmorOrvia
