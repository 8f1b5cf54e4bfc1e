#pragma once

// The names of the properties of the host's simulation object (SSMO) records: contact pair
// parameters, output requests, friction changes, step controls, as the host spells them, and the
// type names of those records. The module reads and writes these names; the in-memory host's
// schema (host/memhost/schema) declares them. A name spelt differently on one side is a value
// lost without a word, so both sides take it from here.

namespace Tarvik {
namespace Caeapi {
namespace Names {

namespace Ssmo {

inline constexpr const char* kAdjust = "adjust";
inline constexpr const char* kAmplitudeCurve = "amplitude curve";
inline constexpr const char* kAmplitudeToggle = "amplitude toggle";
inline constexpr const char* kContactEntity = "contact entity";
inline constexpr const char* kContactNset = "contact nset";
inline constexpr const char* kContactSurfaceBehavior = "contact surface behavior";
inline constexpr const char* kContactVar1 = "contact var1";
inline constexpr const char* kContactVar2 = "contact var2";
inline constexpr const char* kContactVar3 = "contact var3";
inline constexpr const char* kContactVar4 = "contact var4";
inline constexpr const char* kContactVar5 = "contact var5";
inline constexpr const char* kContactVar6 = "contact var6";
// A step control's selectors: the set of parameters of "step control parameter" 2, the control
// type of 3 (catalog/StepControlForms.h).
inline constexpr const char* kControlParameters = "control parameters";
inline constexpr const char* kControlType = "control type";
inline constexpr const char* kDATtoggle = "DATtoggle";
inline constexpr const char* kDefineFriction = "define friction";
inline constexpr const char* kElasticSlip = "elastic slip";
inline constexpr const char* kElemOutputPosition = "elem output position";
inline constexpr const char* kEnergyEntity = "energy entity";
inline constexpr const char* kEnergyGroup = "energy group";
inline constexpr const char* kEnergyVar1 = "energy var1";
// The EXPONENTIAL pressure-overclosure law: the clearance at which the pressure starts, and the
// pressure at zero clearance.
inline constexpr const char* kExponentialClearance = "exponential clearance";
inline constexpr const char* kExponentialPressure = "exponential pressure";
inline constexpr const char* kExtensionZone = "extension zone";
inline constexpr const char* kFieldOrHistory = "field or history";
inline constexpr const char* kFILtoggle = "FILtoggle";
inline constexpr const char* kForcesNodeSet = "forces node set";
inline constexpr const char* kForcesNset = "forces nset";
inline constexpr const char* kHCRIT = "HCRIT";
inline constexpr const char* kLinearPressureOverclosure = "linear pressure overclosure";
// The LINEAR law's further values: the tension at large clearances and the clearance at which
// contact starts.
inline constexpr const char* kLinearTension = "linear tension";
inline constexpr const char* kLinearClearance = "linear clearance";
inline constexpr const char* kMasterSurface = "master surface";
inline constexpr const char* kODBtoggle = "ODBtoggle";
inline constexpr const char* kOutputFrequency = "output frequency";
inline constexpr const char* kParameterField = "parameter field";
inline constexpr const char* kPressureOverclosure = "pressure overclosure";
inline constexpr const char* kPRINTtoggle = "PRINTtoggle";
inline constexpr const char* kResetToggle = "reset toggle";
// An output request's node, element and contact requests, one entry each in the deck's order
// (a request given twice has two), in parallel lists (a request is whole only where every list
// has its entry):
//   request keywords     integer array: 1 *NODE PRINT, 2 *NODE FILE, 3 *NODE OUTPUT,
//                        4 *EL PRINT, 5 *EL FILE, 6 *ELEMENT OUTPUT, 7 *CONTACT PRINT,
//                        8 *CONTACT FILE, 9 *CONTACT OUTPUT
//   request groups       group array: the group the request is on (empty: the whole model,
//                        or a group no longer in the model where options say it is on a set;
//                        a contact request's node set)
//   request variables    multi string: the output variables, comma-separated ("U,RF")
//   request totals       integer array: 0 none, 1 TOTALS=YES, 2 TOTALS=ONLY
//   request frequencies  integer array: the output frequency in increments, -1 not given
//   request options      integer array, bits: 1 results in local directions (GLOBAL=NO on a
//                        node request, DIRECTIONS=YES on an element request), 2 SUMMARY=NO,
//                        4 on a set (its group in request groups), 8 a contact request on
//                        the contact pair of the item "master surface" and "slave surface"
//   request positions    integer array: 0 not given, 1 CENTROIDAL, 2 AVERAGED AT NODES,
//                        3 NODES, 4 INTEGRATION POINTS
// A model without them keeps its output in the request's one-set-per-group items above.
inline constexpr const char* kRequestFrequencies = "request frequencies";
inline constexpr const char* kRequestGroups = "request groups";
inline constexpr const char* kRequestKeywords = "request keywords";
inline constexpr const char* kRequestOptions = "request options";
inline constexpr const char* kRequestPositions = "request positions";
inline constexpr const char* kRequestTotals = "request totals";
inline constexpr const char* kRequestVariables = "request variables";
inline constexpr const char* kResultFileType = "result file type";
inline constexpr const char* kRfVar1 = "rf var1";
inline constexpr const char* kRfVar2 = "rf var2";
inline constexpr const char* kRfVar3 = "rf var3";
inline constexpr const char* kRfVar4 = "rf var4";
inline constexpr const char* kRfVar5 = "rf var5";
inline constexpr const char* kRfVar6 = "rf var6";
inline constexpr const char* kRfVar7 = "rf var7";
inline constexpr const char* kRfVar8 = "rf var8";
inline constexpr const char* kRoughContact = "rough contact";
inline constexpr const char* kSectionPoints = "section points";
inline constexpr const char* kSelectSurfaceInteraction = "select surface interaction";
inline constexpr const char* kSlaveSurface = "slave surface";
inline constexpr const char* kSlidingType = "sliding type";
inline constexpr const char* kSlipTolerance = "slip tolerance";
inline constexpr const char* kSmooth = "smooth";
inline constexpr const char* kSpecifyOutputFrequency = "specify output frequency";
inline constexpr const char* kSpecifySectionPoints = "specify section points";
inline constexpr const char* kSpecifyThermalFrequency = "specify thermal frequency";
inline constexpr const char* kStaticFrictionCoefficient = "static friction coefficient";
// The friction data line's second value: the stiffness of the stick state (CalculiX's stick
// slope; the slip rate of a one-row friction table for Abaqus, which then has no effect).
inline constexpr const char* kStickSlope = "stick slope";
inline constexpr const char* kStepControlParameter = "step control parameter";
inline constexpr const char* kStrainElementSet = "strain element set";
inline constexpr const char* kStrainElset = "strain elset";
inline constexpr const char* kStrainEs = "StrainEs";
inline constexpr const char* kStrainVar1 = "strain var1";
inline constexpr const char* kStrainVar10 = "strain var10";
inline constexpr const char* kStrainVar11 = "strain var11";
inline constexpr const char* kStrainVar12 = "strain var12";
inline constexpr const char* kStrainVar13 = "strain var13";
inline constexpr const char* kStrainVar14 = "strain var14";
inline constexpr const char* kStrainVar2 = "strain var2";
inline constexpr const char* kStrainVar3 = "strain var3";
inline constexpr const char* kStrainVar4 = "strain var4";
inline constexpr const char* kStrainVar5 = "strain var5";
inline constexpr const char* kStrainVar6 = "strain var6";
inline constexpr const char* kStrainVar7 = "strain var7";
inline constexpr const char* kStrainVar8 = "strain var8";
inline constexpr const char* kStrainVar9 = "strain var9";
inline constexpr const char* kStressElementSet = "stress element set";
inline constexpr const char* kStressElset = "stress elset";
inline constexpr const char* kStressVar1 = "stress var1";
inline constexpr const char* kStressVar2 = "stress var2";
inline constexpr const char* kStressVar3 = "stress var3";
inline constexpr const char* kStressVar4 = "stress var4";
inline constexpr const char* kStressVar5 = "stress var5";
inline constexpr const char* kStressVar6 = "stress var6";
inline constexpr const char* kStressVar7 = "stress var7";
inline constexpr const char* kSymmetricOption = "symmetric option";
inline constexpr const char* kThermalElemPosition = "thermal elem position";
inline constexpr const char* kThermalElemSet = "thermal elem set";
inline constexpr const char* kThermalEntity = "thermal entity";
inline constexpr const char* kThermalFrequency = "thermal frequency";
inline constexpr const char* kThermalNodeSet = "thermal node set";
inline constexpr const char* kThermalVar1 = "thermal var1";
inline constexpr const char* kThermalVar2 = "thermal var2";
inline constexpr const char* kThermalVar3 = "thermal var3";
inline constexpr const char* kThermalVar4 = "thermal var4";
inline constexpr const char* kTiedOption = "tied option";
inline constexpr const char* kTypeOption = "type option";
inline constexpr const char* kUvaNodeSet = "uva node set";
inline constexpr const char* kUvaNset = "uva nset";
inline constexpr const char* kUvaVar1 = "uva var1";
inline constexpr const char* kUvaVar2 = "uva var2";
inline constexpr const char* kUvaVar3 = "uva var3";
inline constexpr const char* kUvaVar4 = "uva var4";
inline constexpr const char* kUvaVar5 = "uva var5";
inline constexpr const char* kUvaVar6 = "uva var6";

}  // namespace Ssmo

namespace SsmoTypes {

inline constexpr const char* kAbaqusChangeFrictionDefinition = "abaqus change friction definition";
inline constexpr const char* kAbaqusStepControlParameters = "abaqus step control parameters";
inline constexpr const char* kAbaqusStructuralOutputRequests = "abaqus structural output requests";
inline constexpr const char* kAbaqusThermalOutputRequests = "abaqus thermal output requests";
inline constexpr const char* kContactPairParam = "contact pair param";

}  // namespace SsmoTypes

}  // namespace Names
}  // namespace Caeapi
}  // namespace Tarvik
