/*
 * Gives the host's property names and record type names one constant each, in two namespaces: Lbc
 * for the properties, LbcTypes for the types. Both groups are plain character pointers, so the
 * compiler accepts a type name where a property name is wanted. The texts live as long as the
 * program, so a pointer taken from here can be kept and is not to be freed. They follow no single
 * rule for capitals, spaces or abbreviations, so a new entry has to be copied from the host rather
 * than derived from its neighbours. Compare them by characters, since equal texts may sit at
 * different addresses.
 */
#pragma once

// The names of the properties of the host's load, constraint and simulation object (LBC) records,
// as the host spells them, and the type names of those records. The module reads and writes these
// names; the in-memory host's schema (host/memhost/schema) declares them. A name spelt differently
// on one side is a value lost without a word, so both sides take it from here.

namespace Tarvik {
namespace Caeapi {
namespace Names {

namespace Lbc {

// The constant repeats the spelling of its text letter for letter. kMagnitudeDirectionAcceration
// below shares that spelling, while kAngularAcceleration and kComponentAcceleration use a longer
// one; making them uniform would change the looked-up text.
inline constexpr const char* kAcceration = "Acceration";
inline constexpr const char* kAdjustment = "Adjustment";
// Written with a space, unlike "CSYSOption" or "DiameterOption", so an option name cannot be built
// by appending "Option" to a stem.
inline constexpr const char* kAdjustOption = "Adjust Option";
inline constexpr const char* kAllowableInterference = "allowable interference";
inline constexpr const char* kAmplitude = "Amplitude";
// The property stops at "Accel", whereas the type name kAngularAcceleration spells the word out;
// one cannot stand in for the other.
inline constexpr const char* kAngularAccel = "angularAccel";
inline constexpr const char* kAngularVel = "angularVel";
inline constexpr const char* kAp = "Ap";
inline constexpr const char* kAr = "Ar";
inline constexpr const char* kAt = "At";
inline constexpr const char* kAx = "Ax";
inline constexpr const char* kAy = "Ay";
inline constexpr const char* kAz = "Az";
// This name, its cylindrical and spherical counterparts and the plain "Magnitude" are four
// separate properties. A test on the ending alone would take "CartesianMagnitude" for "Magnitude".
inline constexpr const char* kCartesianMagnitude = "CartesianMagnitude";
inline constexpr const char* kClearanceDependencyField = "clearanceDependencyField";
inline constexpr const char* kConstraintRatio = "Constraint Ratio";
inline constexpr const char* kContactPairSsmo = "contact pair ssmo";
inline constexpr const char* kConvCoeff = "ConvCoeff";
inline constexpr const char* kCouplingOption = "CouplingOption";
inline constexpr const char* kCsys = "Csys";
// Here the capitals run through the whole abbreviation, in the constant as in the text, while
// kCsys and kLocalCsys capitalise just its first letter.
inline constexpr const char* kCSYSOption = "CSYSOption";
inline constexpr const char* kCylindricalMagnitude = "CylindricalMagnitude";
inline constexpr const char* kDefinition = "Definition";
// The dependent and independent names differ by more than a prefix: "Independent Coefficient"
// contains "dependent" with a small d. A case-insensitive search for "Dependent Coefficient" would
// therefore find both, an exact comparison just one.
inline constexpr const char* kDependentCoefficient = "Dependent Coefficient";
inline constexpr const char* kDependentComponentNumber = "Dependent Component Number";
// Starts with a small letter, unlike "Definition" and "Direction" around it, so a lookup that
// respects case fails on "Description".
inline constexpr const char* kDescription = "description";
inline constexpr const char* kDiameterOption = "DiameterOption";
inline constexpr const char* kDiameterValue = "DiameterValue";
inline constexpr const char* kDirection = "Direction";
// The field name starts with a capital and the type name that follows with a small letter,
// although the two share the word "distribution".
inline constexpr const char* kDistributionField = "DistributionField";
inline constexpr const char* kDistributionType = "distributionType";
// The six names differ in their last digit alone, and the digit in each constant matches the one
// in its text. Code that walks them by a zero-based index has to add one: index 0 goes with
// "DOF1", index 5 with "DOF6".
inline constexpr const char* kDof1 = "DOF1";
inline constexpr const char* kDof2 = "DOF2";
inline constexpr const char* kDof3 = "DOF3";
inline constexpr const char* kDof4 = "DOF4";
inline constexpr const char* kDof5 = "DOF5";
inline constexpr const char* kDof6 = "DOF6";
inline constexpr const char* kEditPerNode = "Edit per Node";
// Joined with an underscore rather than a space, so replacing underscores while normalising names
// would lose this property.
inline constexpr const char* kElementReactivation = "element_reactivation";
inline constexpr const char* kFilmType = "FilmType";
inline constexpr const char* kFn = "Fn";
inline constexpr const char* kForce = "Force";
inline constexpr const char* kFp = "Fp";
inline constexpr const char* kFr = "Fr";
inline constexpr const char* kFs = "Fs";
inline constexpr const char* kFt = "Ft";
inline constexpr const char* kFx = "Fx";
inline constexpr const char* kFy = "Fy";
inline constexpr const char* kFz = "Fz";
inline constexpr const char* kHalfThreadAngle = "half thread angle";
inline constexpr const char* kHeatFlux = "HeatFlux";
inline constexpr const char* kIndependentCoefficient = "Independent Coefficient";
inline constexpr const char* kIndependentComponentNumber = "Independent Component Number";
inline constexpr const char* kInfluenceRadius = "Influence Radius";
inline constexpr const char* kLoadType = "loadType";
// This text is also the beginning of the two point names below. A prefix test for "Local Axis"
// would accept "Local Axis Point A" as well, so the whole name has to be compared.
inline constexpr const char* kLocalAxis = "Local Axis";
inline constexpr const char* kLocalAxisPointA = "Local Axis Point A";
inline constexpr const char* kLocalAxisPointB = "Local Axis Point B";
inline constexpr const char* kLocalCsys = "Local Csys";
inline constexpr const char* kMagnitude = "Magnitude";
inline constexpr const char* kMn = "Mn";
inline constexpr const char* kMp = "Mp";
inline constexpr const char* kMr = "Mr";
inline constexpr const char* kMs = "Ms";
inline constexpr const char* kMt = "Mt";
inline constexpr const char* kMx = "Mx";
inline constexpr const char* kMy = "My";
inline constexpr const char* kMz = "Mz";
inline constexpr const char* kNormalPressure = "NormalPressure";
// Spaced, while "NoThicknessOption" on the following entry is one word.
inline constexpr const char* kNoRotationOption = "No Rotation Option";
inline constexpr const char* kNoThicknessOption = "NoThicknessOption";
// A plural name of its own, separate from "OptionType" and from the properties that end in
// "Option".
inline constexpr const char* kOptions = "Options";
inline constexpr const char* kOptionType = "OptionType";
inline constexpr const char* kP1 = "P1";
inline constexpr const char* kPitch = "pitch";
inline constexpr const char* kPositionTolerance = "PositionTolerance";
inline constexpr const char* kPressureDependencyField = "pressureDependencyField";
// The text is all capitals although the constant is not, so the text cannot be recovered from the
// constant's name.
inline constexpr const char* kQvol = "QVOL";
inline constexpr const char* kScalingForce = "ScalingForce";
inline constexpr const char* kScalingMoment = "ScalingMoment";
inline constexpr const char* kSetDCS = "SetDCS";
// Two spellings of the source region exist, with and without the space, and they are different
// keys. The suffix Unspaced marks the constant for "SourceRegion"; the target region below is
// paired in the same way. Using the wrong one of a pair still compiles but asks for another
// property.
inline constexpr const char* kSourceRegion = "Source Region";
inline constexpr const char* kSourceRegionUnspaced = "SourceRegion";
inline constexpr const char* kSphericalMagnitude = "SphericalMagnitude";
inline constexpr const char* kSurface = "Surface";
inline constexpr const char* kSurfaceEmissivity = "SurfaceEmissivity";
inline constexpr const char* kTargetRegion = "Target Region";
inline constexpr const char* kTargetRegionUnspaced = "TargetRegion";
inline constexpr const char* kTempAbsolute = "TempAbsolute";
// Differs from kTempLoadTemperature in the case of the first letter alone: "Temperature" here,
// "temperature" there. Folding case before a comparison would merge the two properties.
inline constexpr const char* kTemperature = "Temperature";
inline constexpr const char* kTempLoadTemperature = "temperature";
inline constexpr const char* kTotalForce = "TotalForce";
inline constexpr const char* kTotalMoment = "TotalMoment";
inline constexpr const char* kTotalPressure = "TotalPressure";
// "DOF" is in capitals inside the text but written Dof in the constant, as with kDof1 to kDof6.
inline constexpr const char* kUniqueDofValues = "Unique DOF Values";
inline constexpr const char* kValue = "value";
inline constexpr const char* kWeightingMethod = "Weighting Method";

}  // namespace Lbc

namespace LbcTypes {

// An identifier cannot begin with a digit, so the k prefix is what lets this constant and the
// three after it keep the leading digits of their texts.
inline constexpr const char* k1DPressure = "1DPressure";
inline constexpr const char* k2D3DFaceNormalPressure = "2D3DFaceNormalPressure";
// The variant is formed by putting "Spatial" before the last word, not by adding it at the end, so
// the plain name is not a prefix of this one.
inline constexpr const char* k2D3DFaceNormalSpatialPressure = "2D3DFaceNormalSpatialPressure";
inline constexpr const char* k2DNormalPressure = "2DNormalPressure";
inline constexpr const char* kAbaqus1DBoltPreLoadAdjustment = "Abaqus1DBoltPreLoadAdjustment";
inline constexpr const char* kAbaqus1DBoltPreLoadForce = "Abaqus1DBoltPreLoadForce";
inline constexpr const char* kAbaqus3DBoltPreLoadForce = "Abaqus3DBoltPreLoadForce";
inline constexpr const char* kAbaqusCoupling = "AbaqusCoupling";
inline constexpr const char* kAbaqusElementRemoval = "AbaqusElementRemoval";
// This text has spaces, while "AbaqusCoupling" and "AbaqusElementRemoval" above have none.
// kManualAbaqusSurfaceTie holds the same text behind "Manual ".
inline constexpr const char* kAbaqusSurfaceTie = "Abaqus Surface Tie";
inline constexpr const char* kAngularAcceleration = "angularAcceleration";
inline constexpr const char* kAntisymmetricConstraint = "antisymmetricConstraint";
// The "Auto " and "Manual " prefixes end in a space and are part of the type name. The sets are
// uneven: plain surface contact has both prefixed forms and an unprefixed one, thermal contact
// just the two prefixed forms, and contact interference just the manual form. Swapping one prefix
// for the other may thus give a name that is not listed here.
inline constexpr const char* kAutoAbaqusClearanceBoltContact = "Auto AbaqusClearanceBoltContact";
inline constexpr const char* kAutoAbaqusClearanceContact = "Auto AbaqusClearanceContact";
inline constexpr const char* kAutoSurfaceToSurfaceContact = "Auto Surface to Surface Contact";
inline constexpr const char* kAutoSurfaceToSurfaceThermalContact =
    "Auto Surface to Surface Thermal Contact";
inline constexpr const char* kAxiComponentAcceleration = "AxiComponentAcceleration";
// "XY" comes at the end here, whereas the other names that carry it have it right after "Axi".
inline constexpr const char* kAxiComponentEnforcedDisplacementConstraintXY =
    "AxiComponentEnforcedDisplacementConstraintXY";
inline constexpr const char* kAxiNormalPressure = "AxiNormalPressure";
inline constexpr const char* kAxiPressure = "AxiPressure";
// Spells out "Axisymmetric" and uses spaces; the remainder equals the text of
// kMultiPointConstraint.
inline constexpr const char* kAxisymmetricMultiPointConstraint =
    "Axisymmetric Multi Point Constraint";
inline constexpr const char* kAxiUserDefinedDisplacementConstraint =
    "AxiUserDefinedDisplacementConstraint";
// Inserting "XY" after "Axi" turns "AxiComponentAcceleration" into this name, and the same step
// links the normal pressure, pressure and user-defined displacement pairs. It does not work
// backwards throughout: "AxiXYComponentForce" and "AxiXYNormalSpatialPressure" have no shorter
// partner in this list.
inline constexpr const char* kAxiXYComponentAcceleration = "AxiXYComponentAcceleration";
inline constexpr const char* kAxiXYComponentForce = "AxiXYComponentForce";
inline constexpr const char* kAxiXYNormalPressure = "AxiXYNormalPressure";
inline constexpr const char* kAxiXYNormalSpatialPressure = "AxiXYNormalSpatialPressure";
inline constexpr const char* kAxiXYPressure = "AxiXYPressure";
inline constexpr const char* kAxiXYUserDefinedDisplacementConstraint =
    "AxiXYUserDefinedDisplacementConstraint";
inline constexpr const char* kBearingForce = "bearingForce";
inline constexpr const char* kCentrifugalPressure = "centrifugalPressure";
inline constexpr const char* kComponentAcceleration = "componentAcceleration";
inline constexpr const char* kComponentEnforcedDisplacementConstraint =
    "ComponentEnforcedDisplacementConstraint";
inline constexpr const char* kComponentEnforcedDisplacementSpatialConstraint =
    "ComponentEnforcedDisplacementSpatialConstraint";
// Both "Spatial" and a trailing "Field" occur here, and the text of the preceding constant is its
// complete beginning. Test for the full name, or this type is taken for the shorter one.
inline constexpr const char* kComponentEnforcedDisplacementSpatialConstraintField =
    "ComponentEnforcedDisplacementSpatialConstraintField";
inline constexpr const char* kComponentForce = "ComponentForce";
inline constexpr const char* kComponentForceField = "ComponentForceField";
inline constexpr const char* kComponentGravityField = "ComponentGravityField";
inline constexpr const char* kComponentMoment = "ComponentMoment";
inline constexpr const char* kComponentMomentField = "ComponentMomentField";
inline constexpr const char* kCylindricalConstraint = "cylindricalConstraint";
inline constexpr const char* kEdgeFaceForce = "EdgeFaceForce";
inline constexpr const char* kEdgeFaceMoment = "EdgeFaceMoment";
inline constexpr const char* kFixedConstraint = "fixedConstraint";
inline constexpr const char* kFixedRotationConstraint = "fixedRotationConstraint";
inline constexpr const char* kFixedSpatialTemperature = "FixedSpatialTemperature";
inline constexpr const char* kFixedTemperature = "FixedTemperature";
inline constexpr const char* kFixedTranslationConstraint = "fixedTranslationConstraint";
// Contains a space, unlike "FreeConvection" and "FreeConvection2d".
inline constexpr const char* kForcedConvection = "Forced Convection";
inline constexpr const char* kFreeConvection = "FreeConvection";
// The dimension is a suffix with a small d, not the leading "2D" of kNormalPressure's
// two-dimensional type names.
inline constexpr const char* kFreeConvection2d = "FreeConvection2d";
inline constexpr const char* kGridFlux = "GridFlux";
inline constexpr const char* kGridSpatialFlux = "GridSpatialFlux";
inline constexpr const char* kHydrostaticPressure = "hydrostaticPressure";
// "MagDir" is short for nothing the lookup knows: the force and moment types below spell
// "magnitudeDirection" in full and start with a small letter.
inline constexpr const char* kMagDirEnforcedDisplacementConstraint =
    "MagDirEnforcedDisplacementConstraint";
inline constexpr const char* kMagDirEnforcedDisplacementSpatialConstraint =
    "MagDirEnforcedDisplacementSpatialConstraint";
inline constexpr const char* kMagnitudeDirectionAcceration = "magnitudeDirectionAcceration";
inline constexpr const char* kMagnitudeDirectionForce = "magnitudeDirectionForce";
inline constexpr const char* kMagnitudeDirectionMoment = "magnitudeDirectionMoment";
inline constexpr const char* kManualAbaqusClearanceBoltContact =
    "Manual AbaqusClearanceBoltContact";
inline constexpr const char* kManualAbaqusClearanceContact = "Manual AbaqusClearanceContact";
inline constexpr const char* kManualAbaqusContactInterference =
    "Manual Abaqus Contact Interference";
inline constexpr const char* kManualAbaqusSurfaceTie = "Manual Abaqus Surface Tie";
inline constexpr const char* kManualSurfaceToSurfaceContact = "Manual Surface to Surface Contact";
inline constexpr const char* kManualSurfaceToSurfaceThermalContact =
    "Manual Surface to Surface Thermal Contact";
inline constexpr const char* kMultiPointConstraint = "Multi Point Constraint";
inline constexpr const char* kNodeIDTableFixedTemperature = "NodeIDTableFixedTemperature";
inline constexpr const char* kNodeIDTableForce = "NodeIDTableForce";
inline constexpr const char* kNodeIDTableMoment = "NodeIDTableMoment";
// Ends in "TempLoad" with a capital T, while the stand-alone type kTempLoad is "tempLoad", so
// gluing the table prefix to that constant gives a different text.
inline constexpr const char* kNodeIDTableTempLoad = "NodeIDTableTempLoad";
inline constexpr const char* kNormalEnforcedDisplacementConstraint =
    "NormalEnforcedDisplacementConstraint";
inline constexpr const char* kNormalEnforcedDisplacementSpatialConstraint =
    "NormalEnforcedDisplacementSpatialConstraint";
inline constexpr const char* kNormalForce = "NormalForce";
inline constexpr const char* kNormalMoment = "NormalMoment";
inline constexpr const char* kPinnedConstraint = "pinnedConstraint";
inline constexpr const char* kPlanarConstraint = "planarConstraint";
inline constexpr const char* kRollerConstraint = "rollerConstraint";
inline constexpr const char* kSimplySupportedConstraint = "simplySupportedConstraint";
// Here "Field" stands before "Constraint" instead of closing the name.
inline constexpr const char* kSimplySupportedNormalFieldConstraint =
    "simplySupportedNormalFieldConstraint";
inline constexpr const char* kSliderConstraint = "sliderConstraint";
inline constexpr const char* kSpaceRadiationElements = "SpaceRadiationElements";
inline constexpr const char* kSpaceRadiationNodes = "SpaceRadiationNodes";
inline constexpr const char* kSurfaceToSurfaceContact = "Surface to Surface Contact";
inline constexpr const char* kSymmetricConstraint = "symmetricConstraint";
inline constexpr const char* kTempLoad = "tempLoad";
inline constexpr const char* kTempSpatialLoad = "tempSpatialLoad";
inline constexpr const char* kTorqueForce = "torqueForce";
// "Elm" is shortened in the two uniform flux names, but the radiation and volume heat names write
// "Elements" in full.
inline constexpr const char* kUniformElmFlux = "UniformElmFlux";
inline constexpr const char* kUniformElmSpatialFlux = "UniformElmSpatialFlux";
// The trailing space belongs to the name: the text is ten characters, nine letters and the space.
// Trimming either side before a comparison makes "UNIVERSAL" and this constant unequal.
inline constexpr const char* kUniversal = "UNIVERSAL ";
inline constexpr const char* kUserDefinedDisplacementConstraint =
    "UserDefinedDisplacementConstraint";
// Four names cover elements or nodes, each with and without "Spatial", which goes before the last
// word: "VolumeHeatAdditionNodes" becomes "VolumeHeatAdditionSpatialNodes".
inline constexpr const char* kVolumeHeatAdditionElements = "VolumeHeatAdditionElements";
inline constexpr const char* kVolumeHeatAdditionNodes = "VolumeHeatAdditionNodes";
inline constexpr const char* kVolumeHeatAdditionSpatialElements =
    "VolumeHeatAdditionSpatialElements";
inline constexpr const char* kVolumeHeatAdditionSpatialNodes = "VolumeHeatAdditionSpatialNodes";

}  // namespace LbcTypes

}  // namespace Names
}  // namespace Caeapi
}  // namespace Tarvik
