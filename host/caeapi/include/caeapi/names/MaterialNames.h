#pragma once

// The names of the properties of the host's material records, as the host spells them, and the
// type names of those records. The module reads and writes these names; the in-memory host's
// schema (host/memhost/schema) declares them. A name spelt differently on one side is a value
// lost without a word, so both sides take it from here.

namespace Tarvik {
namespace Caeapi {
namespace Names {

namespace Material {

inline constexpr const char* kBulkModulus = "BulkModulus";
inline constexpr const char* kCreepFormulation = "CreepFormulation";
inline constexpr const char* kCreepReferenceTemperature = "CreepReferenceTemperature";
inline constexpr const char* kCreepTemperatureDependence = "CreepTemperatureDependence";
inline constexpr const char* kDefinitionMethod = "DefinitionMethod";
inline constexpr const char* kDistortionalDeformationConstants = "DistortionalDeformationConstants";
inline constexpr const char* kDistortionalStrainEnergyOrder = "DistortionalStrainEnergyOrder";
inline constexpr const char* kEquibiaxialTensionTable = "EquibiaxialTensionTable";
inline constexpr const char* kFreqDomainLongTermBulkCompliance = "FreqDomainLongTermBulkCompliance";
inline constexpr const char* kFreqDomainLongTermBulkRelaxation = "FreqDomainLongTermBulkRelaxation";
inline constexpr const char* kFreqDomainLongTermShearCompliance =
    "FreqDomainLongTermShearCompliance";
inline constexpr const char* kFreqDomainLongTermShearRelaxation =
    "FreqDomainLongTermShearRelaxation";
inline constexpr const char* kFreqErrorTolerance = "FreqErrorTolerance";
inline constexpr const char* kFreqFormulaAlpha = "FreqFormulaAlpha";
inline constexpr const char* kFreqFormulaBeta = "FreqFormulaBeta";
inline constexpr const char* kFreqFormulaG1 = "FreqFormulaG1";
inline constexpr const char* kFreqFormulaK1 = "FreqFormulaK1";
inline constexpr const char* kFreqNMax = "FreqNMax";
inline constexpr const char* kFreqNormalizedBulkCompliance = "FreqNormalizedBulkCompliance";
inline constexpr const char* kFreqNormalizedBulkRelaxation = "FreqNormalizedBulkRelaxation";
inline constexpr const char* kFreqNormalizedShearCompliance = "FreqNormalizedShearCompliance";
inline constexpr const char* kFreqNormalizedShearRelaxation = "FreqNormalizedShearRelaxation";
inline constexpr const char* kFreqShearBulkComplianceData = "FreqShearBulkComplianceData";
inline constexpr const char* kFreqShearBulkRelaxationData = "FreqShearBulkRelaxationData";
inline constexpr const char* kG12 = "G12";
inline constexpr const char* kG13 = "G13";
inline constexpr const char* kG14 = "G14";
inline constexpr const char* kG15 = "G15";
inline constexpr const char* kG16 = "G16";
inline constexpr const char* kG22 = "G22";
inline constexpr const char* kG23 = "G23";
inline constexpr const char* kG24 = "G24";
inline constexpr const char* kG25 = "G25";
inline constexpr const char* kG26 = "G26";
inline constexpr const char* kG32 = "G32";
inline constexpr const char* kG33 = "G33";
inline constexpr const char* kG34 = "G34";
inline constexpr const char* kG35 = "G35";
inline constexpr const char* kG36 = "G36";
inline constexpr const char* kG42 = "G42";
inline constexpr const char* kG43 = "G43";
inline constexpr const char* kG44 = "G44";
inline constexpr const char* kG45 = "G45";
inline constexpr const char* kG46 = "G46";
inline constexpr const char* kG52 = "G52";
inline constexpr const char* kG53 = "G53";
inline constexpr const char* kG54 = "G54";
inline constexpr const char* kG55 = "G55";
inline constexpr const char* kG56 = "G56";
inline constexpr const char* kG62 = "G62";
inline constexpr const char* kG63 = "G63";
inline constexpr const char* kG64 = "G64";
inline constexpr const char* kG65 = "G65";
inline constexpr const char* kG66 = "G66";
inline constexpr const char* kInputType = "InputType";
inline constexpr const char* kKelvinMaxwellCreepParameterE = "KelvinMaxwellCreepParameter_e";
inline constexpr const char* kKelvinMaxwellCreepParameterF = "KelvinMaxwellCreepParameter_f";
inline constexpr const char* kKelvinMaxwellCreepParameterG = "KelvinMaxwellCreepParameter_g";
inline constexpr const char* kLimitStretch = "LimitStretch";
inline constexpr const char* kLoadingCurve = "LoadingCurve";
// A gasket behaviour's thickness curves: 1 stresses (VARIABLE=STRESS), otherwise forces.
inline constexpr const char* kLoadingType = "LoadingType";
inline constexpr const char* kMassDensity = "MassDensity";
inline constexpr const char* kMaxInPlaneShearStrain = "MaxInPlaneShearStrain";
inline constexpr const char* kMaxInPlaneShearStress = "MaxInPlaneShearStress";
inline constexpr const char* kMaxStrainCompression = "MaxStrainCompression";
inline constexpr const char* kMaxStrainCompression2 = "MaxStrainCompression2";
inline constexpr const char* kMaxStrainCompression3 = "MaxStrainCompression3";
inline constexpr const char* kMaxStrainTension = "MaxStrainTension";
inline constexpr const char* kMaxStrainTension2 = "MaxStrainTension2";
inline constexpr const char* kMaxStrainTension3 = "MaxStrainTension3";
inline constexpr const char* kMaxStressCompress2 = "MaxStressCompress2";
inline constexpr const char* kMaxStressCompress3 = "MaxStressCompress3";
inline constexpr const char* kMaxStressCompression = "MaxStressCompression";
inline constexpr const char* kMaxStressTension = "MaxStressTension";
inline constexpr const char* kMaxStressTension2 = "MaxStressTension2";
inline constexpr const char* kMaxStressTension3 = "MaxStressTension3";
inline constexpr const char* kPoissonsRatio = "PoissonsRatio";
inline constexpr const char* kPoissonsRatio2 = "PoissonsRatio2";
inline constexpr const char* kPoissonsRatio3 = "PoissonsRatio3";
inline constexpr const char* kPowerLawCreepParameterA = "PowerLawCreepParameter_A";
inline constexpr const char* kPowerLawCreepParameterM = "PowerLawCreepParameter_m";
inline constexpr const char* kPowerLawCreepParameterN = "PowerLawCreepParameter_n";
inline constexpr const char* kPureShearTable = "PureShearTable";
inline constexpr const char* kPureVolumetricCompressionTable = "PureVolumetricCompressionTable";
inline constexpr const char* kReferenceTemperature = "ReferenceTemperature";
inline constexpr const char* kRefTemp = "RefTemp";
inline constexpr const char* kShearModulus = "ShearModulus";
inline constexpr const char* kShearModulus2 = "ShearModulus2";
inline constexpr const char* kShearModulus3 = "ShearModulus3";
inline constexpr const char* kShearModulus4 = "ShearModulus4";
inline constexpr const char* kShearModulus5 = "ShearModulus5";
inline constexpr const char* kShearModulus6 = "ShearModulus6";
inline constexpr const char* kSimpleTensionCompressionTable = "SimpleTensionCompressionTable";
inline constexpr const char* kSlopeDrop = "SlopeDrop";
inline constexpr const char* kSpecificHeat = "SpecificHeat";
inline constexpr const char* kStrainEnergyCoeff = "StrainEnergyCoeff";
inline constexpr const char* kStressStrainCurve = "StressStrainCurve";
inline constexpr const char* kTensileStiffnessFactor = "TensileStiffnessFactor";
inline constexpr const char* kThermalConductivity = "ThermalConductivity";
inline constexpr const char* kThermalConductivity2 = "ThermalConductivity2";
inline constexpr const char* kThermalConductivity21 = "ThermalConductivity21";
inline constexpr const char* kThermalConductivity22 = "ThermalConductivity22";
inline constexpr const char* kThermalConductivity23 = "ThermalConductivity23";
inline constexpr const char* kThermalConductivity3 = "ThermalConductivity3";
inline constexpr const char* kThermalConductivity31 = "ThermalConductivity31";
inline constexpr const char* kThermalConductivity32 = "ThermalConductivity32";
inline constexpr const char* kThermalConductivity33 = "ThermalConductivity33";
inline constexpr const char* kThermalExpansion = "ThermalExpansion";
inline constexpr const char* kThermalExpansion2 = "ThermalExpansion2";
inline constexpr const char* kThermalExpansion3 = "ThermalExpansion3";
inline constexpr const char* kThermalExpansion4 = "ThermalExpansion4";
inline constexpr const char* kThermalExpansion5 = "ThermalExpansion5";
inline constexpr const char* kThermalExpansion6 = "ThermalExpansion6";
inline constexpr const char* kTimeDomainLongTermBulkCompliance = "TimeDomainLongTermBulkCompliance";
inline constexpr const char* kTimeDomainLongTermBulkRelaxation = "TimeDomainLongTermBulkRelaxation";
inline constexpr const char* kTimeDomainLongTermShearCompliance =
    "TimeDomainLongTermShearCompliance";
inline constexpr const char* kTimeDomainLongTermShearRelaxation =
    "TimeDomainLongTermShearRelaxation";
inline constexpr const char* kTimeErrorTolerance = "TimeErrorTolerance";
inline constexpr const char* kTimeNMax = "TimeNMax";
inline constexpr const char* kTimeNormalizedBulkCompliance = "TimeNormalizedBulkCompliance";
inline constexpr const char* kTimeNormalizedBulkRelaxation = "TimeNormalizedBulkRelaxation";
inline constexpr const char* kTimeNormalizedShearCompliance = "TimeNormalizedShearCompliance";
inline constexpr const char* kTimeNormalizedShearRelaxation = "TimeNormalizedShearRelaxation";
inline constexpr const char* kTimeShearBulkComplianceData = "TimeShearBulkComplianceData";
inline constexpr const char* kTimeShearBulkRelaxationData = "TimeShearBulkRelaxationData";
inline constexpr const char* kTransShearStiffnesss = "TransShearStiffnesss";
inline constexpr const char* kTsaiWuInteraction = "TsaiWuInteraction";
inline constexpr const char* kUnloadingCurve = "UnloadingCurve";
inline constexpr const char* kViscoelastic = "Viscoelastic";
inline constexpr const char* kViscoelasticBulkData = "ViscoelasticBulkData";
inline constexpr const char* kViscoelasticDomain = "ViscoelasticDomain";
inline constexpr const char* kViscoelasticFreqTabularData = "ViscoelasticFreqTabularData";
inline constexpr const char* kViscoelasticFrequencyDefn = "ViscoelasticFrequencyDefn";
inline constexpr const char* kViscoelasticFrequencyDefnCreepTestDataFormat =
    "ViscoelasticFrequencyDefnCreepTestDataFormat";
inline constexpr const char* kViscoelasticFrequencyDefnRelaxTestDataFormat =
    "ViscoelasticFrequencyDefnRelaxTestDataFormat";
inline constexpr const char* kViscoelasticPreload = "ViscoelasticPreload";
inline constexpr const char* kViscoelasticPronyFreqParms = "ViscoelasticPronyFreqParms";
inline constexpr const char* kViscoelasticPronyTimeParms = "ViscoelasticPronyTimeParms";
inline constexpr const char* kViscoelasticTimeDefn = "ViscoelasticTimeDefn";
inline constexpr const char* kViscoelasticTimeDefnCreepTestDataFormat =
    "ViscoelasticTimeDefnCreepTestDataFormat";
inline constexpr const char* kViscoelasticTimeDefnRelaxTestDataFormat =
    "ViscoelasticTimeDefnRelaxTestDataFormat";
inline constexpr const char* kViscoelasticTimeFreqTabularData = "ViscoelasticTimeFreqTabularData";
inline constexpr const char* kViscoelasticType = "ViscoelasticType";
inline constexpr const char* kViscoelasticUniaxialData = "ViscoelasticUniaxialData";
inline constexpr const char* kVolumetricDeformationConstants = "VolumetricDeformationConstants";
inline constexpr const char* kYield = "Yield";
inline constexpr const char* kYieldCriteria = "YieldCriteria";
inline constexpr const char* kYieldOnset = "YieldOnset";
inline constexpr const char* kYoungsModulus = "YoungsModulus";
inline constexpr const char* kYoungsModulus2 = "YoungsModulus2";
inline constexpr const char* kYoungsModulus3 = "YoungsModulus3";

}  // namespace Material

namespace MaterialTypes {

inline constexpr const char* kAnisotropicMaterial = "AnisotropicMaterial";
inline constexpr const char* kArrudaBoyceMaterial = "ArrudaBoyceMaterial";
inline constexpr const char* kArrudaBoyceMaterialTestData = "ArrudaBoyceMaterialTestData";
inline constexpr const char* kFoamMaterial = "FoamMaterial";
inline constexpr const char* kFoamMaterialTestData = "FoamMaterialTestData";
inline constexpr const char* kGasketBehaviorMaterial = "GasketBehaviorMaterial";
inline constexpr const char* kIsotropicMaterial = "IsotropicMaterial";
inline constexpr const char* kMarlowMaterial = "MarlowMaterial";
inline constexpr const char* kMooneyRivlinMaterial = "MooneyRivlinMaterial";
inline constexpr const char* kMooneyRivlinMaterialTestData = "MooneyRivlinMaterialTestData";
inline constexpr const char* kNeoHookeMaterial = "NeoHookeMaterial";
inline constexpr const char* kNeoHookeMaterialTestData = "NeoHookeMaterialTestData";
inline constexpr const char* kOgdenMaterial = "OgdenMaterial";
inline constexpr const char* kOgdenMaterialTestData = "OgdenMaterialTestData";
inline constexpr const char* kOrthotropicMaterial = "OrthotropicMaterial";
inline constexpr const char* kPolynomialMaterial = "PolynomialMaterial";
inline constexpr const char* kPolynomialMaterialTestData = "PolynomialMaterialTestData";
inline constexpr const char* kReducedPolynomialMaterial = "ReducedPolynomialMaterial";
inline constexpr const char* kVanDerWaalsMaterial = "VanDerWaalsMaterial";
inline constexpr const char* kYeohMaterial = "YeohMaterial";
inline constexpr const char* kYeohMaterialTestData = "YeohMaterialTestData";

}  // namespace MaterialTypes

}  // namespace Names
}  // namespace Caeapi
}  // namespace Tarvik
