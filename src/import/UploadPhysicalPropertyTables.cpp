// The sections of the deck as physical properties: the section at position n (from 1) becomes
// the property with id n, named after its ELSET, whether or not earlier sections were skipped;
// afterwards the physical-property counter holds the number of sections, so that the ids the
// element upload hands out lie above every section id.
//
//   kind                          type name           attributes
//   1001 *BEAM GENERAL SECTION    "Beam Property"     "section" (untapered, fore section = the
//   1002 *BEAM SECTION                                beam section number), "material" (for a
//                                                     general section the material whose values
//                                                     it carries, else the first); none without
//                                                     a number and none for a section the
//                                                     beam-section upload left out (named)
//   1005 *MASS                    "Mass Property"     "mass"
//   1007 *ROTARY INERTIA          "Inertia Property"  the six components, a blank one 0
//   1008, 1009 *SHELL SECTION     "Shell Property"    "material", "element thickness", "Z0_ABQ",
//                                                     "nonstructural mass", orientation
//   1010 *SOLID SECTION           "Solid Property"    "material", orientation
//   1011 *SPRING                  "Spring1 Property"  DOF 1-3 translation, 4-6 rotation
//                                 "Spring2 Property"  six stiffnesses, the unused ones unset
//   1015 *GASKET SECTION          "GasketSection"     material or behaviour, the four values,
//                                                     thickness direction, orientation,
//                                                     "StabilizationStiffness"
//   1016 composite *SHELL SECTION "Laminate"          stacking, layer plies, integration
// Any other kind makes no property (its name still counts for the duplicate test).
//
// A section whose ELSET a later section uses is skipped and counted (one untranslated warning
// at the end): the solver lets the later section win. Elements that two sections of different
// ELSETs take go to the later one too (SettleSectionOverrides), each losing section named. A
// beam section without its direction line whose elements an earlier section's line gave another
// direction is noted (NoteDirectionsTheSolverKeeps). An
// axisymmetric model takes only *MASS and *SOLID SECTION; the others are skipped with two listing
// lines each.
//
// Merging: the customer default CAE_DefaultMergePptImport merges any equal properties (policy
// 0); otherwise import3dMovAsField merges equal solid, shell and gasket properties (policy 1).
//
// A section none of whose elements the import sends (each of a type it does not read, or on
// nodes the deck does not define) is left out and named at its line: it would be a property of
// nothing, and the deck read without those elements has no use for it.
//
// A two-node spring whose DOF line gives its nodes different DOFs (or only one) is named at its
// line: the host holds one DOF for both nodes, the first.
//
// A *MASS without a value and a *SHELL SECTION with neither a value nor NODAL THICKNESS have no
// mass or thickness: the attribute is written unset (-777777), never a made-up number.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "import/AbaqusImporter.h"
#include "import/GeneralSectionMaterial.h"
#include "import/UploadOperation.h"
#include "pelmor_api/attributes/Attributes.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/base/RealText.h"
#include "pelmor_api/base/Tolerance.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/properties/MaterialIterator.h"
#include "pelmor_api/properties/MaterialManager.h"
#include "pelmor_api/properties/PhysPropManager.h"
#include "pelmor_api/properties/Ply.h"
#include "pelmor_api/services/HostServices.h"
#include "pelmor_api/values/SectionRefValue.h"
#include "reader/actions/HistoryActionState.h"
#include "reader/base/DeckLineMap.h"
#include "reader/elements/abrElementList.h"
#include "reader/fields/FieldNumbers.h"
#include "reader/geometry/abr3DVector.h"
#include "reader/listing/ImportListing.h"
#include "reader/listing/ListingMessage.h"
#include "reader/records/ParameterText.h"
#include "reader/records/abrElementSet.h"
#include "reader/records/abrParameterId.h"
#include "reader/sections/SectionCodes.h"
#include "reader/sections/abrSection.h"
#include "reader/sections/abrSectionList.h"

namespace PelmorOrvia {

namespace {

constexpr int kSpringDofCount = 6;

// What a section becomes: its type name, attributes and plies; no type name, no property.
struct PropertyDraft {
    std::string type;
    std::string name;
    Attributes attributes;
    std::vector<Ply> plies;
    // Why a conversion made no property (type left empty); empty for the general reason.
    std::string whyNot;
};

// The parameter's double, or nothing when the section lacks it.
bool ParameterDouble(const abrSection& section, int id, double& out) {
    abrParameterValue value;
    if (section.Parameters().Get(id, value) == 0) {
        return false;
    }
    out = value.doubleValue;
    return true;
}

bool HasParameter(const abrSection& section, int id) {
    abrParameterValue value;
    return section.Parameters().Get(id, value) != 0;
}

// The shell's OFFSET as a fraction of its thickness: a number, or SPOS (the top surface, 0.5),
// SNEG (the bottom, -0.5) or MIDDLE (0); nothing for any other word.
bool ShellOffset(const abrSection& section, double& offset) {
    if (ParameterDouble(section, PARAM_OFFSET_SHELL_NUMBER, offset)) {
        return true;
    }
    if (!HasParameter(section, PARAM_OFFSET_SHELL_NAME)) {
        return false;
    }
    const std::string word = ParameterText(section.Parameters(), PARAM_OFFSET_SHELL_NAME);
    if (word == "SPOS") {
        offset = 0.5;
    } else if (word == "SNEG") {
        offset = -0.5;
    } else if (word == "MIDDLE") {
        offset = 0.0;
    } else {
        return false;
    }
    return true;
}

}  // namespace

bool OrientationLabel(const AbaqusImporter& importer, const abrSection& section, int& label) {
    if (!HasParameter(section, PARAM_ORIENTATION)) {
        return false;
    }
    const auto found =
        importer.orientationLabels.find(ParameterText(section.Parameters(), PARAM_ORIENTATION));
    if (found == importer.orientationLabels.end()) {
        return false;
    }
    label = found->second;
    return true;
}

namespace {

// What the general section gives of its material: DENSITY (0 without it), ZERO (unset without
// it) and the lines after its direction line.
GeneralSectionMaterial SectionMaterialOf(const abrSection& section) {
    GeneralSectionMaterial given;
    if (!ParameterDouble(section, PARAM_DENSITY, given.density)) {
        given.density = 0.0;
    }
    if (!ParameterDouble(section, PARAM_ZERO, given.zero)) {
        given.zero = kUnsetValue;
    }
    for (const abrSection::MaterialLine& line : section.MaterialLines()) {
        given.lines.push_back(line.values);
    }
    return given;
}

// The host's beam property of a general section takes one of the deck's materials, not constants
// of its own: the first (by number) whose density, reference temperature, E, G and expansion are
// the section's (as the export writes them from it), so the section is held whole. When none
// agrees it takes the deck's first material, and the section's own values are named as changed
// to that material's; a deck that sends no material leaves the section without one.
int GeneralSectionMaterialNumber(AbaqusImporter& importer, const abrSection& section,
                                 std::string& whyNot) {
    std::map<int, std::string> byNumber;
    for (const auto& [name, uploaded] : importer.uploadedMaterials) {
        byNumber.emplace(uploaded, name);
    }
    const auto first = byNumber.find(1);
    if (first == byNumber.end()) {
        whyNot =
            "the host's beam property takes a general section's stiffness from "
            "the deck's first material, and the deck sends none";
        return 0;
    }
    const GeneralSectionMaterial given = SectionMaterialOf(section);
    MaterialManager& materials = importer.model->GetMaterialManager();
    for (const auto& [number, name] : byNumber) {
        MaterialIterator material = materials.Find(number);
        if (!material.Done() &&
            SameGeneralSectionMaterial(given, GeneralSectionMaterialOf(material))) {
            return number;
        }
    }
    importer.ChangeAtLine(section.Line(), "the stiffness of material " + first->second,
                          "*BEAM GENERAL SECTION on element set " + section.GetElset() +
                              " takes the density, the stiffness and the expansion of material " +
                              first->second +
                              ", the deck's first: the host's beam property holds no values of "
                              "its own, and no material of the deck has the section's");
    return 1;
}

void BeamProperty(AbaqusImporter& importer, const abrSection& section, PropertyDraft& draft) {
    const int number = section.BeamProfile().number;
    if (number < 1) {
        return;
    }
    const auto leftOut = importer.beamProfilesLeftOut.find(number);
    if (leftOut != importer.beamProfilesLeftOut.end()) {
        draft.whyNot = leftOut->second;
        return;
    }
    int material = section.MaterialNumber();
    if (section.Kind() == SECTION_BEAM_GENERAL) {
        material = GeneralSectionMaterialNumber(importer, section, draft.whyNot);
        if (material == 0) {
            return;
        }
    }
    SectionRefValue reference;
    reference.SetTapered(0);
    reference.SetForeSection(number);
    draft.type = MeshCollectorNames::kBeamProperty;
    draft.attributes.SetSectionRef(PhysicalNames::kSection, reference);
    draft.attributes.SetMaterial(PhysicalNames::kMaterial, material, false);
}

// A deck's *MASS is each element's mass: held as distributed, which the export writes as it
// stands (a mass not distributed is written times the group's element count).
void MassProperty(AbaqusImporter&, const abrSection& section, PropertyDraft& draft) {
    draft.type = MeshCollectorNames::kMassProperty;
    draft.attributes.SetDouble(PhysicalNames::kMass,
                               section.Values().empty() ? kUnsetValue : section.MassValue());
    draft.attributes.SetInteger(PhysicalNames::kDistributeMass, 1);
}

// The six components of *ROTARY INERTIA in the order of its line (I11, I22, I33, I12, I13, I23),
// as the host's inertia property names them (a blank one the solver's 0).
constexpr const char* kInertiaNames[] = {
    "mass moment of inertia, Ixx",  "mass moment of inertia, Iyy",  "mass moment of inertia, Izz",
    "mass product of inertia, Iyx", "mass product of inertia, Izx", "mass product of inertia, Izy",
};

// A deck's *ROTARY INERTIA is the rotary inertia of the point masses at its ROTARYI elements'
// nodes: the host holds it as an inertia property that the mass's collector refers to (the
// element upload folds each ROTARYI element into the mass element at its node). An
// ORIENTATION is not held: the host's inertia is in global directions.
void InertiaProperty(AbaqusImporter& importer, const abrSection& section, PropertyDraft& draft) {
    draft.type = MeshCollectorNames::kInertiaProperty;
    const std::vector<double>& values = section.Values();
    for (std::size_t i = 0; i < std::size(kInertiaNames); ++i) {
        draft.attributes.SetDouble(kInertiaNames[i], i < values.size() ? values[i] : kUnsetValue);
    }
    // (One the deck does not define is named where every section's is.)
    const std::string orientation = ParameterText(section.Parameters(), PARAM_ORIENTATION);
    if (HasParameter(section, PARAM_ORIENTATION) && importer.orientationLabels.count(orientation)) {
        importer.LeaveOutParameterAtLine(
            section.Line(), "ORIENTATION",
            "*ROTARY INERTIA, ORIENTATION=" + orientation +
                ": the host's inertia property holds its components in global directions; the "
                "components are held as given, without the orientation");
    }
}

// The thickness of a shell section with NODAL THICKNESS. The host's shell property holds one
// thickness: the deck's nodal thicknesses when they are all one value; otherwise the first
// line's, named in the listing at the section and, once for the deck, at each *NODAL THICKNESS
// line whose thickness is another (its field 2 is not held); unset (named) when the deck has no
// *NODAL THICKNESS line.
double NodalThicknessOf(AbaqusImporter& importer, const abrSection& section) {
    const std::vector<IdValue>& given = importer.fields.nodalThicknesses;
    const DeckLineMap& lines = importer.fields.lineMap;
    const std::string file = lines.File(section.Line());
    const std::string line = std::to_string(lines.Line(section.Line()));
    if (given.empty()) {
        importer.NameAt(Fate::kLeftOut, section.Line(),
                        TranslatedMessage("  ...WARNING : %s, line %s: the shell section on %s "
                                          "takes NODAL THICKNESS, but the deck has no "
                                          "*NODAL THICKNESS line: it has no thickness",
                                          {file, line, section.GetElset()}));
        return kUnsetValue;
    }
    const auto [least, most] =
        std::minmax_element(given.begin(), given.end(),
                            [](const IdValue& a, const IdValue& b) { return a.value < b.value; });
    if (least->value != most->value) {
        importer.NameAt(Fate::kChanged, section.Line(),
                        TranslatedMessage(
                            "  ...WARNING : %s, line %s: the shell section on %s takes the "
                            "thickness %s of the first *NODAL THICKNESS line: the host holds "
                            "one thickness a section, the deck gives %s to %s node by node",
                            {file, line, section.GetElset(), ShortestRealText(given.front().value),
                             ShortestRealText(least->value), ShortestRealText(most->value)}));
        if (!importer.nodalThicknessLinesNamed) {
            importer.nodalThicknessLinesNamed = true;
            const std::string held = ShortestRealText(given.front().value);
            for (const IdValue& thickness : given) {
                if (thickness.value != given.front().value) {
                    importer.LeaveOutFieldsAtLine(
                        thickness.line, {2},
                        "*NODAL THICKNESS data line: field 2 ('" +
                            ShortestRealText(thickness.value) +
                            "') is not held: the host holds one thickness a shell section, "
                            "the first *NODAL THICKNESS line's " +
                            held);
                }
            }
        }
    }
    return given.front().value;
}

void ShellProperty(AbaqusImporter& importer, const abrSection& section, PropertyDraft& draft) {
    draft.type = MeshCollectorNames::kShellProperty;
    draft.attributes.SetMaterial(PhysicalNames::kMaterial, section.MaterialNumber(), false);
    double thickness = kUnsetValue;
    if (section.UsesNodalThickness()) {
        thickness = NodalThicknessOf(importer, section);
    } else if (!section.Values().empty()) {
        thickness = section.ShellThickness();
    }
    draft.attributes.SetDouble(PhysicalNames::kElementThickness, thickness);
    double value = 0.0;
    if (ShellOffset(section, value)) {
        draft.attributes.SetDouble(PhysicalNames::kZ0Abq, value);
    }
    if (ParameterDouble(section, PARAM_DENSITY, value)) {
        draft.attributes.SetDouble(PhysicalNames::kNonstructuralMass, value);
    }
    int label = 0;
    if (OrientationLabel(importer, section, label)) {
        draft.attributes.SetBool(PhysicalNames::kMaterialOrientationToggle, true);
        draft.attributes.SetCsys(PhysicalNames::kMaterialOrientation, label, true);
        const auto kind =
            importer.orientationKinds.find(ParameterText(section.Parameters(), PARAM_ORIENTATION));
        if (kind != importer.orientationKinds.end()) {
            draft.attributes.SetInteger(PhysicalNames::kMaterialOrientationType, kind->second + 1);
        }
    }
}

void SolidProperty(AbaqusImporter& importer, const abrSection& section, PropertyDraft& draft) {
    draft.type = MeshCollectorNames::kSolidProperty;
    draft.attributes.SetMaterial(PhysicalNames::kMaterial, section.MaterialNumber(), false);
    int label = 0;
    if (importer.import3dMovAsField) {
        draft.attributes.SetBool(PhysicalNames::kMaterialOrientationToggle, false);
        draft.name.clear();
    } else if (OrientationLabel(importer, section, label)) {
        draft.attributes.SetBool(PhysicalNames::kMaterialOrientationToggle, true);
        draft.attributes.SetCsys(PhysicalNames::kMaterialOrientation, label, true);
    }
}

// A SPRING1 orientation's type by the SYSTEM of the *ORIENTATION it names.
int SpringOrientationType(const AbaqusImporter& importer, const abrSection& section) {
    const abrSection orientation =
        importer.sections.OrientationByName(ParameterText(section.Parameters(), PARAM_ORIENTATION));
    const std::string system = ParameterText(orientation.Parameters(), PARAM_SYSTEM);
    return system == "CYLINDRICAL" ? 2 : system == "SPHERICAL" ? 3 : 1;
}

void SpringProperty(AbaqusImporter& importer, const abrSection& section, PropertyDraft& draft) {
    abrParameterValue kind;
    section.Parameters().Get(PARAM_SPRING_NODE_COUNT, kind);
    int integers[3] = {};
    section.GetIntegerData(integers);
    const int dof = integers[0];
    const bool hasValue = !section.Values().empty();
    const double stiffness = hasValue ? section.Values()[0] : kUnsetValue;
    int label = 0;
    if (kind.intValue == 2) {
        // The host holds one DOF for both nodes of a two-node spring.
        if (integers[1] != dof) {
            importer.ChangeAtLine(
                section.Line(), "DOF " + std::to_string(dof) + " at both nodes",
                "*SPRING, ELSET=" + section.GetElset() + ": the two-node spring acts on DOF " +
                    std::to_string(dof) + " at its first node and " +
                    (integers[1] > 0 ? "DOF " + std::to_string(integers[1]) : "no DOF") +
                    " at its second; the host holds one DOF for both nodes, and the spring "
                    "comes back on DOF " +
                    std::to_string(dof) + " at both");
        }
        draft.type = MeshCollectorNames::kSpring2Property;
        for (int d = 1; d <= kSpringDofCount; ++d) {
            const bool given = d == dof && hasValue;
            draft.attributes.SetDouble(PhysicalNames::kSpringDof + std::to_string(d) + " stiffness",
                                       given ? stiffness : kUnsetValue);
        }
        if (OrientationLabel(importer, section, label)) {
            draft.attributes.SetInteger(PhysicalNames::kSpringOrientationType, 1);
            draft.attributes.SetCsys(PhysicalNames::kSpringOrientation, label, true);
        }
    } else if (kind.intValue == 1) {
        draft.type = MeshCollectorNames::kSpring1Property;
        if (dof >= 1 && dof <= 3) {
            draft.attributes.SetInteger(PhysicalNames::kTranslationOrRotation, 0);
            draft.attributes.SetInteger(PhysicalNames::kTranslationDofForNode1, dof - 1);
            draft.attributes.SetDouble(PhysicalNames::kTranslationStiffness, stiffness);
        } else if (dof >= 4 && dof <= kSpringDofCount) {
            draft.attributes.SetInteger(PhysicalNames::kTranslationOrRotation, 1);
            draft.attributes.SetInteger(PhysicalNames::kRotationDofForNode1, dof - 4);
            draft.attributes.SetDouble(PhysicalNames::kRotationStiffness, stiffness);
        }
        if (OrientationLabel(importer, section, label)) {
            draft.attributes.SetInteger(PhysicalNames::kSpringOrientationType,
                                        SpringOrientationType(importer, section));
            draft.attributes.SetCsys(PhysicalNames::kSpringOrientation, label, true);
        }
    }
}

const char* const kGasketValueNames[] = {PhysicalNames::kInitialGasketThickness,
                                         PhysicalNames::kInitialGap, PhysicalNames::kInitialVoid,
                                         PhysicalNames::kCrossSectionalArea};

void GasketProperty(AbaqusImporter& importer, const abrSection& section, PropertyDraft& draft) {
    draft.type = MeshCollectorNames::kGasketSection;
    if (HasParameter(section, PARAM_MATERIAL)) {
        draft.attributes.SetMaterial(PhysicalNames::kGasketMaterial, section.MaterialNumber(),
                                     false);
        draft.attributes.SetInteger(PhysicalNames::kMaterialType, 1);
    } else if (HasParameter(section, PARAM_BEHAVIOR)) {
        draft.attributes.SetMaterial(PhysicalNames::kGasketBehavior, section.MaterialNumber(),
                                     false);
        draft.attributes.SetInteger(PhysicalNames::kMaterialType, 0);
    }
    const std::vector<double>& values = section.Values();
    for (std::size_t at = 0; at < values.size() && at < std::size(kGasketValueNames); ++at) {
        draft.attributes.SetDouble(kGasketValueNames[at], values[at]);
    }
    double stabilization = 0.0;
    if (ParameterDouble(section, PARAM_STABILIZATIONSTIFFNESS, stabilization)) {
        draft.attributes.SetDouble(PhysicalNames::kStabilizationStiffness, stabilization);
    }
    if (values.size() == 7) {
        draft.attributes.SetInteger(PhysicalNames::kThicknessDirectionOption, 0);
        draft.attributes.SetDoubles(PhysicalNames::kThicknessDirection,
                                    {values[4], values[5], values[6]}, 0);
    } else {
        draft.attributes.SetInteger(PhysicalNames::kThicknessDirectionOption, 1);
    }
    int label = 0;
    if (importer.import3dMovAsField) {
        draft.attributes.SetBool(PhysicalNames::kMaterialOrientationToggle, false);
    } else if (OrientationLabel(importer, section, label)) {
        draft.attributes.SetBool(PhysicalNames::kMaterialOrientationToggle, true);
        draft.attributes.SetCsys(PhysicalNames::kSectionOrientation, label, true);
    }
}

// The uploaded material id of that name; 0 when no material of the name was uploaded.
int UploadedMaterialId(const AbaqusImporter& importer, const std::string& name) {
    const auto found = importer.uploadedMaterials.find(name);
    return found == importer.uploadedMaterials.end() ? 0 : found->second;
}

void StackDirection(const abrSection& section, Attributes& attributes) {
    if (!HasParameter(section, PARAM_STACKDIRECTION)) {
        attributes.SetInteger(PhysicalNames::kScr, 1);
        return;
    }
    attributes.SetInteger(PhysicalNames::kScr, 0);
    const std::string direction = ParameterText(section.Parameters(), PARAM_STACKDIRECTION);
    if (direction == "ORIENTATION") {
        attributes.SetInteger(PhysicalNames::kSdirMethod, 0);
        return;
    }
    attributes.SetInteger(PhysicalNames::kSdirMethod, 1);
    int axis = 0;
    if (ReadInt(direction, axis) && axis >= 1 && axis <= 3) {
        attributes.SetInteger(PhysicalNames::kSdir, axis - 1);
    }
}

// The integration points of a ply whose line leaves them blank.
constexpr int kDefaultPlyPoints = 3;

void CompositeProperty(AbaqusImporter& importer, const abrSection& section, PropertyDraft& draft) {
    draft.type = PhysicalTypes::kLaminate;
    Attributes& attributes = draft.attributes;
    StackDirection(section, attributes);
    double value = 0.0;
    if (ShellOffset(section, value)) {
        attributes.SetDouble(PhysicalNames::kZ0Abq, value);
    }
    if (ParameterDouble(section, PARAM_DENSITY, value)) {
        attributes.SetDouble(PhysicalNames::kNsm, value);
    }
    if (ParameterDouble(section, PARAM_THICKNESSMODULUS, value)) {
        attributes.SetDouble(PhysicalNames::kThicknessModulus, value);
    }
    if (ParameterDouble(section, PARAM_POISSON, value)) {
        abrParameterValue fromMaterial;
        section.Parameters().Get(PARAM_POISSON_FROM_MATERIAL, fromMaterial);
        attributes.SetInteger(PhysicalNames::kShellSectionPoissonRatio,
                              fromMaterial.intValue == 1 ? 1 : 0);
        attributes.SetDouble(PhysicalNames::kShellPoisson, value);
    }
    for (int i = 0; i < section.LayerCount(); ++i) {
        const abrSectionLayer& layer = section.LayerAt(i);
        // The export turns the angle back through the same function (DegreesTheImportKeeps).
        draft.plies.emplace_back(UploadedMaterialId(importer, layer.GetMaterial()),
                                 layer.Thickness(), abrDegreesToRadians(layer.Angle()), i + 1);
        // The host keeps a ply's angle only: an orientation named by the ply is not kept.
        if (!layer.GetOrientation().empty()) {
            const DeckLineMap& lines = importer.fields.lineMap;
            importer.NameAt(
                Fate::kChanged, section.Line(),
                TranslatedMessage(
                    "  ...WARNING : %s, line %s: ply %s of the composite section on "
                    "%s names the orientation %s; the ply is imported at angle 0",
                    {lines.File(section.Line()), std::to_string(lines.Line(section.Line())),
                     std::to_string(i + 1), section.GetElset(), layer.GetOrientation()}));
        }
    }
    if (section.LayerCount() > 0) {
        // A blank count is the solver's default of three points a ply. The host keeps one count
        // for every ply: the first ply's; another count of a later ply is named.
        const auto pointsOf = [&section](int i) {
            const int given = section.LayerAt(i).IntegrationPoints();
            return given > 0 ? given : kDefaultPlyPoints;
        };
        const int points = pointsOf(0);
        for (int i = 1; i < section.LayerCount(); ++i) {
            if (pointsOf(i) == points) {
                continue;
            }
            const DeckLineMap& lines = importer.fields.lineMap;
            importer.NameAt(
                Fate::kChanged, section.Line(),
                TranslatedMessage(
                    "  ...WARNING : %s, line %s: ply %s of the composite section on %s has %s "
                    "integration points; the host keeps the first ply's %s for every ply",
                    {lines.File(section.Line()), std::to_string(lines.Line(section.Line())),
                     std::to_string(i + 1), section.GetElset(), std::to_string(pointsOf(i)),
                     std::to_string(points)}));
        }
        if (ParameterText(section.Parameters(), PARAM_SECTIONINTEGRATION) == "GAUSS") {
            attributes.SetInteger(PhysicalNames::kSi, 1);
            attributes.SetInteger(PhysicalNames::kStp2, points - 1);
        } else {
            attributes.SetInteger(PhysicalNames::kSi, 0);
            attributes.SetInteger(PhysicalNames::kStp1, (points - 1) / 2);
        }
    }
    int label = 0;
    if (importer.import3dMovAsField) {
        attributes.SetBool(PhysicalNames::kMaterialOrientationToggle, false);
    } else if (OrientationLabel(importer, section, label)) {
        attributes.SetBool(PhysicalNames::kSectionOrientationToggle, true);
        attributes.SetCsys(PhysicalNames::kSectionOrientationSpaced, label, true);
    }
}

struct SectionConversion {
    int kind;
    void (*convert)(AbaqusImporter&, const abrSection&, PropertyDraft&);
};

const SectionConversion kConversions[] = {
    {SECTION_BEAM_GENERAL, BeamProperty},   {SECTION_BEAM, BeamProperty},
    {SECTION_MASS, MassProperty},           {SECTION_ROTARY_INERTIA, InertiaProperty},
    {SECTION_SHELL_GENERAL, ShellProperty}, {SECTION_SHELL, ShellProperty},
    {SECTION_SOLID, SolidProperty},         {SECTION_SPRING, SpringProperty},
    {SECTION_GASKET, GasketProperty},       {SECTION_SHELL_COMPOSITE, CompositeProperty},
};

bool AxisymmetricSupports(int kind) {
    return kind == SECTION_MASS || kind == SECTION_SOLID;
}

bool IsAxisymmetric(const std::string& analysisType) {
    return analysisType == SolutionTypes::kAxisymmetricThermal ||
           analysisType == SolutionTypes::kAxisymmetricStructural;
}

void SetMergePolicy(AbaqusImporter& importer, PhysPropManager& manager) {
    bool merge = false;
    if (HostServices::GetDefaultSetting("CAE_DefaultMergePptImport", merge) && merge) {
        manager.SetReusePolicy(0);
    }
    if (importer.import3dMovAsField && manager.GetReusePolicy() != 0) {
        manager.SetReusePolicy(1);
        for (const char* type :
             {MeshCollectorNames::kSolidProperty, MeshCollectorNames::kShellProperty,
              MeshCollectorNames::kGasketSection}) {
            manager.AddReusableType(type);
        }
        WriteListingLine(importer.Listing(),
                         TranslatedMessage("   ...Identical SOLID physical properties will be "
                                           "merged..."));
    }
}

// The sections that compete for an element (the later one winning): solid sections, shell
// sections of every form, beam sections of every form; 0 for a section that takes part in no
// such competition (mass, spring, gasket).
int CompetingFamily(int kind) {
    switch (kind) {
        case SECTION_SOLID:
            return 1;
        case SECTION_SHELL:
        case SECTION_SHELL_GENERAL:
        case SECTION_SHELL_COMPOSITE:
            return 2;
        case SECTION_BEAM:
        case SECTION_BEAM_GENERAL:
            return 3;
        default:
            return 0;
    }
}

// The elements of a section's ELSET: its set's, else its element block's.
std::vector<int> SectionMembers(const abrElementList& elements, const std::string& elset) {
    if (const abrElementSet* set = elements.ElementSetByName(elset)) {
        return set->Ids();
    }
    std::vector<int> ids;
    if (const abrElementBlock* block = elements.BlockByElset(elset)) {
        for (int i = 0; i < block->ElementCount(); ++i) {
            ids.push_back(block->ElementIdAt(i));
        }
    }
    return ids;
}

// Elements two sections of one family take: the later section wins, as in the solver. When that
// happens, the element list's section pairs give every element of the sections' sets and of an
// overridden block (whose ELSET's own section lost elements) its winning section, and each section
// that lost elements is named at its line with the section that took them.
void SettleSectionOverrides(AbaqusImporter& importer, const std::vector<bool>& holdsItsSet) {
    abrElementList& elements = importer.elements;
    const abrSectionList& sections = importer.sections;
    // (element, section family, section number), sections in order: sections of one family
    // compete for an element; a point or spring section never takes a solid's element.
    std::vector<std::array<int, 3>> taken;
    for (int n = 1; n <= sections.Count(); ++n) {
        const std::string elset = sections.ElsetAt(n - 1);
        const int family = CompetingFamily(sections.At(n - 1).Kind());
        if (!holdsItsSet[static_cast<std::size_t>(n - 1)] || family == 0) {
            continue;
        }
        for (const int id : SectionMembers(elements, elset)) {
            taken.push_back({id, family, n});
        }
    }
    std::stable_sort(taken.begin(), taken.end(), [](const auto& a, const auto& b) {
        return a[0] != b[0] ? a[0] < b[0] : a[1] < b[1];
    });
    const auto same = [&taken](std::size_t a, std::size_t b) {
        return taken[a][0] == taken[b][0] && taken[a][1] == taken[b][1];
    };
    std::unordered_map<int, int> winner;
    // (losing section, winning section) -> elements
    std::map<std::pair<int, int>, int> lost;
    for (std::size_t k = 0; k + 1 < taken.size(); ++k) {
        if (!same(k, k + 1)) {
            continue;
        }
        std::size_t end = k + 1;
        while (end + 1 < taken.size() && same(k, end + 1)) {
            ++end;
        }
        const int won = taken[end][2];
        winner[taken[k][0]] = won;
        for (std::size_t j = k; j < end; ++j) {
            if (taken[j][2] != won) {
                ++lost[{taken[j][2], won}];
            }
        }
        k = end;
    }
    if (lost.empty()) {
        return;
    }
    const auto winnerOf = [&winner](int id, int own) {
        const auto found = winner.find(id);
        return found != winner.end() ? found->second : own;
    };
    std::vector<std::int32_t> pairs;
    for (int n = 1; n <= sections.Count(); ++n) {
        const std::string elset = sections.ElsetAt(n - 1);
        if (!holdsItsSet[static_cast<std::size_t>(n - 1)]) {
            continue;
        }
        const bool blockElset = elements.BlockByElset(elset) != nullptr;
        bool overridden = false;
        for (const auto& [which, count] : lost) {
            overridden = overridden || which.first == n;
        }
        if (blockElset && !overridden) {
            continue;  // the block keeps its own section whole
        }
        if (blockElset) {
            elements.MarkSectionOverridden(elset);
        }
        for (const int id : SectionMembers(elements, elset)) {
            const int won = winnerOf(id, n);
            if (won == n || blockElset) {
                pairs.push_back(id);
                pairs.push_back(won);
            }
        }
    }
    elements.ReplaceSectionPairs(std::move(pairs));
    const DeckLineMap& lines = importer.fields.lineMap;
    for (const auto& [which, count] : lost) {
        const abrSection loser = sections.At(which.first - 1);
        const abrSection later = sections.At(which.second - 1);
        // Held as the solver reads the deck.
        importer.NameAt(
            Fate::kNoted, loser.Line(),
            TranslatedMessage(
                "  ...WARNING : %s, line %s: %s elements of %s, ELSET=%s take the later %s, "
                "ELSET=%s (line %s), as the solver lets the later section win",
                {lines.File(loser.Line()), std::to_string(lines.Line(loser.Line())),
                 std::to_string(count), SectionKeywordName(loser.Kind()), loser.GetElset(),
                 SectionKeywordName(later.Kind()), later.GetElset(),
                 std::to_string(lines.Line(later.Line()))}));
    }
}

// Whether a beam direction points as (0, 0, -1), the direction of a section without its line.
bool PointsAsDefaultDirection(const double (&d)[3]) {
    const double length = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    return length > 0.0 && std::abs(d[0] / length) < 1e-6 && std::abs(d[1] / length) < 1e-6 &&
           d[2] / length < -1.0 + 1e-6;
}

// A beam section without its direction line takes n1 = (0, 0, -1), as Abaqus reads it, and so
// does the host. ccx keeps the direction an earlier beam section's line gave an element (of the
// same or another element set) and takes (0, 0, -1) only for an element none gave one: where
// that earlier direction points otherwise, the section that holds the elements is noted at its
// line with the direction ccx computes with.
void NoteDirectionsTheSolverKeeps(AbaqusImporter& importer) {
    const abrSectionList& sections = importer.sections;
    // Only a beam section without its line, after another beam section, can meet a direction
    // ccx keeps: without such a pair no element is walked (a generated block of ten million
    // beams on one section costs no map of its elements).
    bool beamBefore = false;
    bool withoutLineAfterAnother = false;
    for (int n = 1; n <= sections.Count() && !withoutLineAfterAnother; ++n) {
        const abrSection& section = sections.SectionRef(n - 1);
        if (CompetingFamily(section.Kind()) == CompetingFamily(SECTION_BEAM)) {
            withoutLineAfterAnother = beamBefore && !section.DirectionGiven();
            beamBefore = true;
        }
    }
    if (!withoutLineAfterAnother) {
        return;
    }
    // Per element: the last beam section over it, and the last one whose line gave a direction.
    std::unordered_map<int, int> last;
    std::unordered_map<int, int> directed;
    for (int n = 1; n <= sections.Count(); ++n) {
        const abrSection& section = sections.SectionRef(n - 1);
        if (CompetingFamily(section.Kind()) != CompetingFamily(SECTION_BEAM)) {
            continue;
        }
        for (const int id : SectionMembers(importer.elements, section.GetElset())) {
            last[id] = n;
            if (section.DirectionGiven()) {
                directed[id] = n;
            }
        }
    }
    // (section without its line, section whose direction ccx keeps) -> elements
    std::map<std::pair<int, int>, int> kept;
    for (const auto& [id, n] : last) {
        const auto given = directed.find(id);
        if (sections.SectionRef(n - 1).DirectionGiven() || given == directed.end()) {
            continue;
        }
        double direction[3];
        sections.SectionRef(given->second - 1).GetDirection(direction);
        if (!PointsAsDefaultDirection(direction)) {
            ++kept[{n, given->second}];
        }
    }
    const DeckLineMap& lines = importer.fields.lineMap;
    for (const auto& [which, count] : kept) {
        const abrSection& section = sections.SectionRef(which.first - 1);
        const abrSection& earlier = sections.SectionRef(which.second - 1);
        double d[3];
        earlier.GetDirection(d);
        // The message stays within the listing's line: the earlier section by its line alone
        // (with its file where that is another).
        const std::string file = lines.File(earlier.Line());
        const std::string from = (file == lines.File(section.Line()) ? "" : file + ", ") + "line " +
                                 std::to_string(lines.Line(earlier.Line()));
        importer.NoteAtLine(section.Line(),
                            std::string(SectionKeywordName(section.Kind())) +
                                ", ELSET=" + section.GetElset() +
                                " gives no direction line: n1 is (0, 0, -1) as Abaqus reads it; "
                                "CalculiX keeps (" +
                                ShortestRealText(d[0]) + ", " + ShortestRealText(d[1]) + ", " +
                                ShortestRealText(d[2]) + ") from " + from + " for " +
                                std::to_string(count) + (count == 1 ? " element" : " elements"));
    }
}

// An *EL PRINT with GLOBAL=YES prints its elements' values in the global system; the host
// keeps no GLOBAL for element print requests, so those of the section's elements it prints come
// back printed in the section's orientation when that is turned: named at the orientation's
// line, once for each request and orientation.
void NameGlobalPrintsUnder(AbaqusImporter& importer, const abrSection& section,
                           const std::string& orientation, std::set<std::pair<int, int>>& named) {
    const auto turned = importer.turnedOrientationLines.find(orientation);
    const auto& prints = importer.globalElementPrints;
    if (turned == importer.turnedOrientationLines.end() || prints.empty()) {
        return;
    }
    const abrElementSet* const held = importer.elements.ElementSetByName(section.GetElset());
    if (held == nullptr || held->Ids().empty()) {
        return;
    }
    const std::unordered_set<int> ids(held->Ids().begin(), held->Ids().end());
    for (const HistoryActionState::GlobalPrint& print : prints) {
        if (named.count({turned->second, print.line}) != 0) {
            continue;
        }
        const abrElementSet* const printed =
            print.elset.empty() ? held : importer.elements.ElementSetByName(print.elset);
        if (printed == nullptr || std::none_of(printed->Ids().begin(), printed->Ids().end(),
                                               [&ids](int id) { return ids.count(id) != 0; })) {
            continue;
        }
        named.insert({turned->second, print.line});
        // The orientation is held: what changed is the request's GLOBAL, whose fate is recorded
        // at the request's line. This line says what the change does to those elements.
        WriteFollowUpMessage(
            importer.Listing(),
            TranslatedMessage(
                "  ...WARNING : %s%s",
                {importer.PlaceOf(turned->second),
                 "*ORIENTATION " + orientation + " turns the elements of " +
                     SectionKeywordName(section.Kind()) + " on element set " + section.GetElset() +
                     " that the *EL PRINT at line " +
                     std::to_string(importer.fields.lineMap.Line(print.line)) +
                     " asks for in the global system (GLOBAL=YES): the host keeps no GLOBAL for "
                     "element print requests, and their values come back printed in this "
                     "orientation's system"}));
    }
}

}  // namespace

int UploadPhysicalPropertyTables(AbaqusImporter& importer) {
    PhysPropManager& manager = importer.model->GetPhysPropManager();
    SetMergePolicy(importer, manager);
    importer.propertyTableNames.clear();
    std::set<std::pair<int, int>> globalPrintsNamed;
    const bool axisymmetric = IsAxisymmetric(importer.GetAnalysisType());
    int duplicates = 0;
    const int count = importer.sections.Count();
    // The solver lets the last section of an element set win (judged by the reader,
    // KeywordActions::DefinedAgain): the others are passed over, named.
    std::vector<bool> holdsItsSet(static_cast<std::size_t>(std::max(count, 0)));
    for (int n = 1; n <= count; ++n) {
        holdsItsSet[static_cast<std::size_t>(n - 1)] =
            importer.definedAgain.count(importer.sections.At(n - 1).Line()) == 0;
    }
    for (int n = 1; n <= count; ++n) {
        const abrSection section = importer.sections.At(n - 1);
        const std::string name = section.GetElset();
        const std::string what =
            std::string(SectionKeywordName(section.Kind())) + " on element set " + name;
        // An element set a later section takes is judged by the reader
        // (KeywordActions::DefinedAgain).
        const auto again = importer.definedAgain.find(section.Line());
        if (again != importer.definedAgain.end()) {
            ++duplicates;
            importer.PassOverRecord(ImportLedger::kSections, section.Line(), what, again->second);
            continue;
        }
        if (axisymmetric && !AxisymmetricSupports(section.Kind())) {
            importer.PassOverRecord(ImportLedger::kSections, section.Line(), what,
                                    "an axisymmetric model takes *MASS and *SOLID SECTION only");
            continue;
        }
        if (importer.EveryElementLeftOut(name)) {
            importer.PassOverRecord(ImportLedger::kSections, section.Line(), what,
                                    "the import leaves every element of the set out (of a type "
                                    "it does not read, or on nodes the deck does not define)");
            continue;
        }
        importer.propertyTableNames.push_back(name);
        // An ORIENTATION the deck does not define gives the section no directions (the solver
        // stops on it): named, and the section comes back without one.
        if (HasParameter(section, PARAM_ORIENTATION)) {
            const std::string orientation = ParameterText(section.Parameters(), PARAM_ORIENTATION);
            if (importer.orientationLabels.count(orientation) == 0) {
                importer.LeaveOutParameterAtLine(
                    section.Line(), "ORIENTATION",
                    std::string(SectionKeywordName(section.Kind())) +
                        ", ORIENTATION=" + orientation +
                        ": the deck defines no orientation of that name; the "
                        "section comes back without one");
            }
            NameGlobalPrintsUnder(importer, section, orientation, globalPrintsNamed);
        }
        PropertyDraft draft;
        draft.name = name;
        for (const SectionConversion& conversion : kConversions) {
            if (conversion.kind == section.Kind()) {
                conversion.convert(importer, section, draft);
                break;
            }
        }
        if (draft.type.empty()) {
            importer.PassOverRecord(ImportLedger::kSections, section.Line(), what,
                                    draft.whyNot.empty()
                                        ? "the import makes no physical property of it"
                                        : draft.whyNot);
            continue;
        }
        if (draft.type == PhysicalTypes::kLaminate) {
            manager.Add(n, draft.name, draft.type, draft.attributes, draft.plies, Attributes(),
                        false);
        } else {
            manager.Add(n, draft.name, draft.type, draft.attributes, false);
        }
        importer.ledger.Send(ImportLedger::kSections, 1);
    }
    importer.physicalPropertyCounter = count;
    SettleSectionOverrides(importer, holdsItsSet);
    NoteDirectionsTheSolverKeeps(importer);
    if (duplicates > 0) {
        importer.Listing().WriteText("     Warning: total " + std::to_string(duplicates) +
                                     " physical property tables with duplicated name have been "
                                     "skipped.\n");
    }
    return 0;
}

}  // namespace PelmorOrvia
