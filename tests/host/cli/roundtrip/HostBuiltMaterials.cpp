#include <array>
#include <string>
#include <utility>
#include <vector>

#include "HostBuiltModels.h"
#include "memhost/EntityKind.h"
#include "memhost/HostBuilder.h"
#include "memhost/HostDb.h"
#include "memhost/ValueKind.h"

// The host-built models of the materials and physical properties: viscoelastic definitions, the
// hyperelastic test data and constants, plastic curves by temperature, gasket sections with
// their behaviours, shell and composite shell sections, general beam sections and rotary
// inertia. Each real the writers take from the host is a distinct extreme value.

namespace HostBuilt {

// Named within: the roundtrip sources are compiled in unity batches.
namespace BuiltMaterials {

using Memhost::EntityKind;
using Memhost::HostBuilder;
using Memhost::ValueKind;

// Radians to degrees as the composite section writer turns a ply angle.
constexpr double kDegreesPerRadian = 360.0 / 6.283185307179586;

// The FEM and a SIM with one static step; the FEM's entities follow.
void Frame(HostBuilder& b, const std::string& name) {
    b.Fem(name + "_fem1.fem")
        .Sim(name + "_sim1.sim")
        .Solution("Solution 1", "Solution 1")
        .Step("Step-1", "General Analysis Step");
}

// A table of one or two independents (rows of the independents, then the dependents).
void Table(HostBuilder& b, const std::string& name, std::vector<std::string> independents,
           std::vector<std::string> dependents, std::vector<double> values) {
    std::vector<std::pair<std::string, std::string>> in;
    std::vector<std::pair<std::string, std::string>> out;
    for (const std::string& column : independents) {
        in.emplace_back(column, "");
    }
    for (const std::string& column : dependents) {
        out.emplace_back(column, "");
    }
    b.FieldTable(name, in, out, std::move(values));
}

// The current entity's property of that name given by the table (made before).
void Tabled(HostBuilder& b, const std::string& property, const std::string& table) {
    b.Property(property, {ValueKind::ScalarField});
    b.Value(property).field = b.Find(EntityKind::FieldTable, table);
    b.Value(property).isNull = false;
}

// Rows of (independent, dependents...) with every value positive.
std::vector<double> PositiveRows(Extremes& e, int rows, int width) {
    std::vector<double> values;
    for (int i = 0; i < rows * width; ++i) {
        values.push_back(e.Positive());
    }
    return values;
}

// An isotropic material of plain elastic constants.
void Steel(HostBuilder& b, const std::string& name, int label) {
    b.Material(name, "IsotropicMaterial", label)
        .Set("YoungsModulus", 210000.0)
        .Set("PoissonsRatio", 0.3);
}

// Eight nodes of a unit cube.
void CubeNodes(HostBuilder& b) {
    const double corners[8][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},
                                  {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
    for (int i = 0; i < 8; ++i) {
        b.Node(i + 1, corners[i][0], corners[i][1], corners[i][2]);
    }
}

// An element collector of one element under a mesh collector naming the property.
void Collector(HostBuilder& b, const std::string& name, const std::string& meshType,
               const std::string& reference, const std::string& property,
               const std::string& elementType, int id, std::vector<int> nodes) {
    b.MeshCollector(name + " mesh", meshType)
        .SetRef(reference, EntityKind::Physical, property)
        .ElementCollector(name, elementType);
    b.Db()->Entity(b.Current()).texts["orientationName"] = name;
    b.Element(id, std::move(nodes));
}

// A brick of each material (the export writes the materials the elements use), on the nodes of
// one cube.
void Bricks(HostBuilder& b, const std::vector<std::string>& materials) {
    CubeNodes(b);
    int id = 1;
    for (const std::string& material : materials) {
        b.Physical(material + "_SOLID", "Solid Property", id)
            .SetRef("material", EntityKind::Material, material);
        Collector(b, material, "Solid Collector", "Solid Property", material + "_SOLID", "C3D8", id,
                  {1, 2, 3, 4, 5, 6, 7, 8});
        ++id;
    }
}

// *VISCOELASTIC in its three written forms that carry options: time-domain Prony terms (whole
// rows), creep test data of shear with ERRTOL and SHRINF, and frequency-domain relaxation test
// data of shear and bulk together with SHRINF and VOLINF.
void Viscoelastic(HostBuilder& b, Extremes& e) {
    Frame(b, "viscoelastic");
    Table(b, "prony", {"time"}, {"g", "k"}, PositiveRows(e, 2, 3));
    Table(b, "shear_compliance", {"time"}, {"j"}, PositiveRows(e, 2, 2));
    Table(b, "shear_bulk_relaxation", {"time"}, {"g", "k"}, PositiveRows(e, 2, 3));
    Steel(b, "PRONY", 1);
    b.Set("ViscoelasticDomain", 1).Set("ViscoelasticType", 0).Set("ViscoelasticTimeDefn", 1);
    Tabled(b, "ViscoelasticPronyTimeParms", "prony");
    Steel(b, "CREEP_TEST", 2);
    b.Set("ViscoelasticDomain", 1)
        .Set("ViscoelasticType", 0)
        .Set("TimeErrorTolerance", e.Positive())
        .Set("ViscoelasticTimeDefn", 2)
        .Set("ViscoelasticTimeDefnCreepTestDataFormat", 0)
        .Set("TimeDomainLongTermShearCompliance", e.Positive());
    Tabled(b, "TimeNormalizedShearCompliance", "shear_compliance");
    Steel(b, "RELAXATION_TEST", 3);
    b.Set("ViscoelasticDomain", 2)
        .Set("ViscoelasticType", 0)
        .Set("FreqErrorTolerance", e.Positive())
        .Set("ViscoelasticFrequencyDefn", 3)
        .Set("ViscoelasticFrequencyDefnRelaxTestDataFormat", 2)
        .Set("FreqDomainLongTermShearRelaxation", e.Positive())
        .Set("FreqDomainLongTermBulkRelaxation", e.Positive());
    Tabled(b, "FreqShearBulkRelaxationData", "shear_bulk_relaxation");
    Bricks(b, {"PRONY", "CREEP_TEST", "RELAXATION_TEST"});
}

// Hyperelastic materials by test data: Mooney-Rivlin with all four tests and its expansion,
// Marlow with its Poisson's ratio on the keyword line.
void Hyperelastic(HostBuilder& b, Extremes& e) {
    Frame(b, "hyperelastic");
    const char* const tests[] = {"EquibiaxialTensionTable", "PureShearTable",
                                 "SimpleTensionCompressionTable", "PureVolumetricCompressionTable"};
    for (const char* test : tests) {
        Table(b, std::string("mr_") + test, {"strain"}, {"stress"}, PositiveRows(e, 2, 2));
    }
    // Tension and compression: values of either sign.
    Table(b, "marlow_uniaxial", {"strain"}, {"stress"}, {e.Next(), e.Next(), e.Next(), e.Next()});
    b.Material("RUBBER", "MooneyRivlinMaterialTestData", 1).Set("ThermalExpansion", e.Next());
    for (const char* test : tests) {
        Tabled(b, test, std::string("mr_") + test);
    }
    b.Material("MARLOW", "MarlowMaterial", 2)
        .Set("PoissonsRatio", e.AtMost(0.5))
        .Set("ThermalExpansion", e.Next());
    Tabled(b, "SimpleTensionCompressionTable", "marlow_uniaxial");
    Bricks(b, {"RUBBER", "MARLOW"});
}

// A stress-strain curve by temperature (two independents: temperature, plastic strain).
void PlasticByTemperature(HostBuilder& b, Extremes& e) {
    Frame(b, "plastic_by_temperature");
    std::vector<double> rows;
    for (int temperature = 0; temperature < 2; ++temperature) {
        const double t = e.Next();
        for (int point = 0; point < 2; ++point) {
            rows.push_back(t);
            rows.push_back(e.Positive());
            rows.push_back(e.Positive());
        }
    }
    Table(b, "hardening", {"temperature", "strain"}, {"stress"}, rows);
    Steel(b, "HARDENING", 1);
    Tabled(b, "StressStrainCurve", "hardening");
    Bricks(b, {"HARDENING"});
}

// Three gasket sections on behaviours: the slope drop, the yield onset and neither each take one
// behaviour; every behaviour has its loading and unloading curves, tensile factor and
// elasticity, the first its curves as stresses (the others as forces), and with the optional
// values its expansion; the sections have their thickness direction and, on the first, an
// orientation, and with the optional values their stabilization stiffness.
void GasketModel(HostBuilder& b, Extremes& e, const std::string& name, bool optionalValues) {
    Frame(b, name);
    b.Csys(7, "GASKET_AXES", 0, {0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    CubeNodes(b);
    for (int k = 1; k <= 3; ++k) {
        const std::string n = std::to_string(k);
        Table(b, "loading" + n, {"closure"}, {"pressure"}, PositiveRows(e, 2, 2));
        Table(b, "unloading" + n + "a", {"closure"}, {"pressure"}, PositiveRows(e, 2, 2));
        Table(b, "unloading" + n + "b", {"closure"}, {"pressure"}, PositiveRows(e, 1, 2));
        b.Material("SEAL" + n, "GasketBehaviorMaterial", k)
            .Set("LoadingType", k == 1 ? 1 : 0)
            .Set("YieldCriteria", k == 3 ? 0 : k)
            .Set("TensileStiffnessFactor", e.Positive())
            .Set("YoungsModulus", e.Positive())
            .Set("PoissonsRatio", e.AtMost(0.5))
            .Set("TransShearStiffnesss", e.Positive());
        if (k == 1) {
            b.Set("SlopeDrop", e.Positive());
        } else if (k == 2) {
            b.Set("YieldOnset", e.Positive());
        }
        if (optionalValues) {
            b.Set("ThermalExpansion", e.Next());
        }
        Tabled(b, "LoadingCurve", "loading" + n);
        Tabled(b, "UnloadingCurve1", "unloading" + n + "a");
        Tabled(b, "UnloadingCurve2", "unloading" + n + "b");
        b.Physical("FLANGE" + n, "GasketSection", k)
            .Set("MaterialType", 0)
            .SetRef("GasketBehavior", EntityKind::Material, "SEAL" + n)
            .Set("InitialGasketThickness", e.Positive())
            .Set("InitialGap", e.Positive())
            .Set("InitialVoid", e.Positive())
            .Set("CrossSectionalArea", e.Positive())
            .Set("ThicknessDirectionOption", 0)
            .SetVector("ThicknessDirection", {e.Next(), e.Next(), e.Next()})
            .Set("material orientation toggle", k == 1);
        if (optionalValues) {
            b.Set("StabilizationStiffness", e.Positive());
        }
        if (k == 1) {
            b.SetRef("SectionOrientation", EntityKind::Csys, "GASKET_AXES");
        }
        Collector(b, "GASKET" + n, "Gasket Solid", "GasketSection", "FLANGE" + n, "GK3D8", k,
                  {1, 2, 3, 4, 5, 6, 7, 8});
    }
}

void Gaskets(HostBuilder& b, Extremes& e) {
    GasketModel(b, e, "gaskets", true);
}

void GasketsAsImported(HostBuilder& b, Extremes& e) {
    GasketModel(b, e, "gaskets_as_imported", false);
}

// Shells of their own material with a non-structural mass, and composite shells: one with the
// section's density, Poisson's ratio and thickness modulus, one with its offset.
void ShellSections(HostBuilder& b, Extremes& e) {
    Frame(b, "shell_sections");
    for (int i = 0; i < 4; ++i) {
        b.Node(i + 1, i, 0, 0).Node(i + 11, i, 1, 0);
    }
    Steel(b, "STEEL", 1);
    b.Physical("PLATE", "Shell Property", 1)
        .SetRef("material", EntityKind::Material, "STEEL")
        .Set("element thickness", e.Positive())
        .Set("nonstructural mass", e.Positive());
    b.Physical("SKIN", "Laminate Property", 2)
        .Set("SCR", 0)
        .Set("NSM", e.Positive())
        .Set("shell section poisson ratio", 0)
        .Set("shell poisson", e.AtMost(0.5))
        .Set("thickness modulus", e.Positive())
        .SetRef("material1", EntityKind::Material, "STEEL")
        .Set("THETA1", 0.0)
        .Set("T1", e.Positive());
    b.Physical("OFFSET_SKIN", "Laminate Property", 3)
        .Set("SCR", 1)
        .Set("Z0_ABQ", e.Next())
        .SetRef("material1", EntityKind::Material, "STEEL")
        .Set("THETA1", 0.0)
        .Set("T1", e.Positive());
    Collector(b, "PLATE", "ThinShell", "Shell Property", "PLATE", "S4", 1, {1, 2, 12, 11});
    Collector(b, "SKIN", "ThinShell", "Shell Property", "SKIN", "S4", 2, {2, 3, 13, 12});
    Collector(b, "OFFSET_SKIN", "ThinShell", "Shell Property", "OFFSET_SKIN", "S4", 3,
              {3, 4, 14, 13});
}

// Composite plies at angles: the host holds radians, the deck degrees (the writer's product,
// looked for among the deck's numbers; the import's radians of it are a product again, which
// need not have the host's bits). The plies' thicknesses come back through the import.
void PlyAngles(HostBuilder& b, Extremes& e) {
    Frame(b, "ply_angles");
    for (int i = 0; i < 2; ++i) {
        b.Node(i + 1, i, 0, 0).Node(i + 11, i, 1, 0);
    }
    Steel(b, "STEEL", 1);
    b.Physical("PLIES", "Laminate Property", 1);
    const double angles[] = {0.7853981633974483, -1.234567890123, 2.5};
    for (int slot = 1; slot <= 3; ++slot) {
        const std::string n = std::to_string(slot);
        const double angle = angles[slot - 1];
        b.SetRef("material" + n, EntityKind::Material, "STEEL")
            .Set("THETA" + n, angle)
            .Set("T" + n, e.Positive());
        e.Written(angle * kDegreesPerRadian);
    }
    Collector(b, "PLIES", "ThinShell", "Shell Property", "PLIES", "S4", 1, {1, 2, 12, 11});
}

// A general beam section: the material's reference temperature (ZERO), the shear center.
void BeamSections(HostBuilder& b, Extremes& e) {
    Frame(b, "beam_sections");
    b.Node(1, 0, 0, 0).Node(2, 1, 0, 0);
    b.Material("STEEL", "IsotropicMaterial", 1)
        .Set("YoungsModulus", e.Positive())
        .Set("PoissonsRatio", e.AtMost(0.5))
        .Set("ThermalExpansion", e.Next())
        .Set("MassDensity", e.Positive())
        .Set("RefTemp", e.Next());
    b.Section("KEYED", "Key In", 1)
        .Set("Area", e.Positive())
        .Set("Iyy", e.Positive())
        .Set("Izy", e.Next())
        .Set("Izz", e.Positive())
        .Set("Torsion Constant", e.Positive())
        .Set("Warping Constant", e.Positive())
        .Set("Eccentricity Y", e.Next())
        .Set("Eccentricity Z", e.Next());
    b.Physical("BAR", "Beam Property", 1).SetRef("material", EntityKind::Material, "STEEL");
    b.Value("section").isNull = false;
    b.Value("section").ref = b.Find(EntityKind::Section, "KEYED");
    b.MeshCollector("BAR mesh", "Beam Collector")
        .SetRef("Beam Property", EntityKind::Physical, "BAR")
        .ElementCollector("BAR", "B31");
    b.Db()->Entity(b.Current()).texts["orientationName"] = "BAR";
    b.Element(1, {1, 2});
    b.Db()->Entity(b.Current()).elements->beams[1] = {
        b.Find(EntityKind::Section, "KEYED"), 0, {0, 0, 1}, {0, 1, 0}, {}, {}};
}

// Point masses with their rotary inertia: six components.
void RotaryInertia(HostBuilder& b, Extremes& e) {
    Frame(b, "rotary_inertia");
    b.Node(1, 0, 0, 0);
    b.Physical("POINT", "Mass Property", 1).Set("mass", e.Positive());
    b.Physical("SPIN", "Inertia Property", 2)
        .Set("mass moment of inertia, Ixx", e.Positive())
        .Set("mass moment of inertia, Iyy", e.Positive())
        .Set("mass moment of inertia, Izz", e.Positive())
        .Set("mass product of inertia, Iyx", e.Next())
        .Set("mass product of inertia, Izx", e.Next())
        .Set("mass product of inertia, Izy", e.Next());
    b.MeshCollector("POINT mesh", "Concentrated Mass Collector")
        .SetRef("Mass Property", EntityKind::Physical, "POINT")
        .SetRef("Inertia Property", EntityKind::Physical, "SPIN")
        .ElementCollector("POINT", "MASS");
    b.Db()->Entity(b.Current()).texts["orientationName"] = "POINT";
    b.Element(1, {1});
}

}  // namespace BuiltMaterials

std::vector<Model> MaterialsModels() {
    using namespace BuiltMaterials;
    return {
        {"viscoelastic", Judged::kReimported, "", Viscoelastic},
        {"hyperelastic", Judged::kReimported, "", Hyperelastic},
        {"plastic_by_temperature", Judged::kReimported, "", PlasticByTemperature},
        {"gaskets", Judged::kReimported, "", Gaskets},
        {"gaskets_as_imported", Judged::kReimported, "", GasketsAsImported},
        {"shell_sections", Judged::kReimported, "", ShellSections},
        {"ply_angles", Judged::kReimported, "", PlyAngles},
        {"beam_sections", Judged::kReimported, "", BeamSections},
        {"rotary_inertia", Judged::kReimported, "", RotaryInertia},
    };
}

}  // namespace HostBuilt
