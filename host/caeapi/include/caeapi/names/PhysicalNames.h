#pragma once

// The names of the properties of the host's physical property records, laminate plies included, as
// the host spells them, and the type names of those records. The module reads and writes these
// names; the in-memory host's schema (host/memhost/schema) declares them. A name spelt differently
// on one side is a value lost without a word, so both sides take it from here.

namespace Tarvik {
namespace Caeapi {
namespace Names {

namespace Physical {

inline constexpr const char* kBottomFiberDistance = "Bottom Fiber Distance";
inline constexpr const char* kClosedAxialStiffness = "closed axial stiffness";
inline constexpr const char* kCrossSectionalArea = "CrossSectionalArea";
inline constexpr const char* kDistributeMass = "distribute mass";
inline constexpr const char* kElementThickness = "element thickness";
inline constexpr const char* kEnableMaterialOrientation = "enable material orientation";
inline constexpr const char* kGasketBehavior = "GasketBehavior";
inline constexpr const char* kGasketMaterial = "GasketMaterial";
inline constexpr const char* kInitialGap = "InitialGap";
inline constexpr const char* kInitialGasketThickness = "InitialGasketThickness";
inline constexpr const char* kInitialVoid = "InitialVoid";
inline constexpr const char* kMass = "mass";
inline constexpr const char* kMaterial = "material";
inline constexpr const char* kMaterialOrientation = "material orientation";
inline constexpr const char* kMaterialOrientationToggle = "material orientation toggle";
inline constexpr const char* kMaterialOrientationType = "material orientation type";
inline constexpr const char* kMaterialType = "MaterialType";
inline constexpr const char* kMovMethodMenu = "mov method menu";
inline constexpr const char* kNonstructuralMass = "nonstructural mass";
inline constexpr const char* kNsm = "NSM";
inline constexpr const char* kReferencePlaneLocation = "Reference Plane Location";
inline constexpr const char* kRodArea = "rod area";
inline constexpr const char* kRotationDofForNode1 = "rotation dof for node1";
inline constexpr const char* kRotationStiffness = "rotation stiffness";
inline constexpr const char* kScr = "SCR";
inline constexpr const char* kSdir = "SDIR";
inline constexpr const char* kSdirMethod = "SDIR Method";
inline constexpr const char* kSection = "section";
inline constexpr const char* kSectionOffset = "section_offset";
inline constexpr const char* kSectionOrientation = "SectionOrientation";
inline constexpr const char* kSectionOrientationSpaced = "section orientation";
inline constexpr const char* kSectionOrientationToggle = "section orientation toggle";
inline constexpr const char* kSectionOrientationUnderscored = "section_orientation";
inline constexpr const char* kShellPoisson = "shell poisson";
inline constexpr const char* kShellSectionPoissonRatio = "shell section poisson ratio";
inline constexpr const char* kSi = "SI";
inline constexpr const char* kSpringDof = "spring dof ";
inline constexpr const char* kSpringDof1Stiffness = "spring dof 1 stiffness";
inline constexpr const char* kSpringDof2Stiffness = "spring dof 2 stiffness";
inline constexpr const char* kSpringDof3Stiffness = "spring dof 3 stiffness";
inline constexpr const char* kSpringDof4Stiffness = "spring dof 4 stiffness";
inline constexpr const char* kSpringDof5Stiffness = "spring dof 5 stiffness";
inline constexpr const char* kSpringDof6Stiffness = "spring dof 6 stiffness";
inline constexpr const char* kSpringOrientation = "spring orientation";
inline constexpr const char* kSpringOrientationType = "spring orientation type";
inline constexpr const char* kStabilizationStiffness = "StabilizationStiffness";
inline constexpr const char* kStp1 = "STP1";
inline constexpr const char* kStp2 = "STP2";
inline constexpr const char* kT = "T";
inline constexpr const char* kTheta = "THETA";
inline constexpr const char* kThicknessDirection = "ThicknessDirection";
inline constexpr const char* kThicknessDirectionOption = "ThicknessDirectionOption";
inline constexpr const char* kThicknessModulus = "thickness modulus";
inline constexpr const char* kTranslationDofForNode1 = "translation dof for node1";
inline constexpr const char* kTranslationOrRotation = "translation or rotation";
inline constexpr const char* kTranslationStiffness = "translation stiffness";
inline constexpr const char* kZ0Abq = "Z0_ABQ";

}  // namespace Physical

namespace PhysicalTypes {

inline constexpr const char* kBeamProperty = "Beam Property";
inline constexpr const char* kGasketSection = "GasketSection";
inline constexpr const char* kLaminate = "Laminate";
inline constexpr const char* kLaminateProperty = "Laminate Property";
inline constexpr const char* kMassProperty = "Mass Property";
inline constexpr const char* kShellProperty = "Shell Property";
inline constexpr const char* kSolidProperty = "Solid Property";

}  // namespace PhysicalTypes

}  // namespace Names
}  // namespace Caeapi
}  // namespace Tarvik
