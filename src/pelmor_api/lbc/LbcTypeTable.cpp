/*
 * One constant table ties each LBC type name to the family that writes it, a value that picks a
 * variant within the family, and a mask of checks. Lookups go through a hash index built over the
 * table on first use, and findLbcType adds a prefix rule for names the index lacks. lbcTypeIs
 * builds on findLbcType and tests the mask, while allLbcTypes exposes the rows themselves in table
 * order. The rows are constant and live as long as the program, so the pointers handed out stay
 * valid.
 */
#include "pelmor_api/lbc/LbcTypeTable.h"

#include <cstring>
#include <unordered_map>

#include "pelmor_api/base/HostNames.h"

namespace PelmorOrvia {

namespace {

using F = LbcFamily;
using namespace LbcRows;

// Short names for the check bits, to keep the rows below readable. They are masks, so a row can
// join several with the bitwise or.
constexpr unsigned kSpread = kCheckSpreadLoad;
constexpr unsigned kEnforced = kCheckEnforcedDisplacement;
// Both bits are set, so a type with this mask answers true to either check. A type with kEnforced
// alone, such as kComponentEnforcedDisplacementSpatialConstraint, answers true only to
// kCheckEnforcedDisplacement.
constexpr unsigned kStructuralEnforced = kCheckEnforcedDisplacement | kCheckStructuralEnforced;

// Each row gives the type name, the family, the variant within the family (0 where the family has
// no need of one) and the check mask. Types may share a variant: kUniformElmFlux and
// kUniformElmSpatialFlux both use kSurfaceFlux, yet only the first carries kSpread. The kNoWriter
// rows are still needed, since their masks feed lbcTypeIs; without its row, kAxiPressure would no
// longer pass kCheckAxisymmetricPressure. Row order does not affect lookups as long as each type
// name appears once.
constexpr LbcTypeRow kRows[] = {
    // Concentrated forces and moments ("*CLOAD").
    {LbcTypes::kMagnitudeDirectionForce, F::kForces, kMagnitudeForce, 0},
    {LbcTypes::kNormalForce, F::kForces, kMagnitudeForce, 0},
    {LbcTypes::kComponentForce, F::kForces, kComponentForce, 0},
    {LbcTypes::kAxiXYComponentForce, F::kForces, kAxiComponentForce, 0},
    {LbcTypes::kComponentForceField, F::kForces, kForceField, 0},
    {LbcTypes::kNodeIDTableForce, F::kForces, kNodeTableForce, 0},
    {LbcTypes::kEdgeFaceForce, F::kForces, kEdgeFaceForce, 0},
    {LbcTypes::kBearingForce, F::kForces, kNodeLineForce, 0},
    {LbcTypes::kTorqueForce, F::kForces, kNodeLineForce, 0},
    {LbcTypes::kMagnitudeDirectionMoment, F::kForces, kMagnitudeMoment, kCheckMoment},
    {LbcTypes::kNormalMoment, F::kForces, kMagnitudeMoment, kCheckMoment},
    {LbcTypes::kComponentMoment, F::kForces, kComponentMoment, kCheckMoment},
    {LbcTypes::kComponentMomentField, F::kForces, kMomentField, 0},
    {LbcTypes::kNodeIDTableMoment, F::kForces, kNodeTableMoment, 0},
    {LbcTypes::kEdgeFaceMoment, F::kForces, kEdgeFaceMoment, kCheckMoment},
    // Pressures ("*DLOAD").
    {LbcTypes::k2DNormalPressure, F::kPressures, kShellPressure, 0},
    {LbcTypes::k2D3DFaceNormalPressure, F::kPressures, kFacePressure, kSpread},
    {LbcTypes::k2D3DFaceNormalSpatialPressure, F::kPressures, kSpatialPressure, 0},
    {LbcTypes::kAxiXYNormalPressure, F::kPressures, kEdgePressure, 0},
    {LbcTypes::kAxiXYNormalSpatialPressure, F::kPressures, kSpatialEdgePressure, 0},
    {LbcTypes::k1DPressure, F::kPressures, kBeamPressure, kSpread},
    {LbcTypes::kHydrostaticPressure, F::kPressures, kHydrostaticPressure, kSpread},
    {LbcTypes::kCentrifugalPressure, F::kPressures, kCentrifugalPressure, 0},
    {LbcTypes::kAxiXYPressure, F::kNoWriter, 0, kSpread},
    {LbcTypes::kAxiPressure, F::kNoWriter, 0, kCheckAxisymmetricPressure},
    {LbcTypes::kAxiNormalPressure, F::kNoWriter, 0, kCheckAxisymmetricPressure},
    // Accelerations and gravity ("*DLOAD" on every element).
    {LbcTypes::kComponentAcceleration, F::kBodyLoads, kComponentAcceleration,
     kSpread | kCheckAcceleration},
    {LbcTypes::kComponentGravityField, F::kBodyLoads, kGravityField, kCheckAcceleration},
    {LbcTypes::kAxiXYComponentAcceleration, F::kBodyLoads, kAxisymmetricAcceleration,
     kSpread | kCheckAcceleration},
    {LbcTypes::kMagnitudeDirectionAcceration, F::kBodyLoads, kDirectedAcceleration,
     kSpread | kCheckAcceleration},
    {LbcTypes::kAngularAcceleration, F::kBodyLoads, kAngularAcceleration, kSpread},
    {LbcTypes::kAxiComponentAcceleration, F::kNoWriter, 0, kCheckAcceleration},
    // Prescribed temperatures ("*TEMPERATURE").
    {LbcTypes::kTempLoad, F::kTemperatures, 0, 0},
    {LbcTypes::kNodeIDTableTempLoad, F::kTemperatures, 0, 0},
    {LbcTypes::kTempSpatialLoad, F::kTemperatures, 0, 0},
    // Heat fluxes, volume heat and radiation.
    {LbcTypes::kUniformElmFlux, F::kHeatLoads, kSurfaceFlux, kSpread},
    {LbcTypes::kUniformElmSpatialFlux, F::kHeatLoads, kSurfaceFlux, 0},
    {LbcTypes::kGridFlux, F::kHeatLoads, kGridFlux, 0},
    {LbcTypes::kGridSpatialFlux, F::kHeatLoads, kGridFlux, 0},
    {LbcTypes::kVolumeHeatAdditionNodes, F::kHeatLoads, kNodeVolumeHeat, 0},
    {LbcTypes::kVolumeHeatAdditionSpatialNodes, F::kHeatLoads, kNodeVolumeHeat, 0},
    {LbcTypes::kVolumeHeatAdditionElements, F::kHeatLoads, kElementVolumeHeat, kSpread},
    {LbcTypes::kVolumeHeatAdditionSpatialElements, F::kHeatLoads, kElementVolumeHeat, 0},
    {LbcTypes::kSpaceRadiationElements, F::kHeatLoads, kElementRadiation, kSpread},
    {LbcTypes::kSpaceRadiationNodes, F::kHeatLoads, kEdgeRadiation, kSpread},
    // Bolt pre-loads.
    {LbcTypes::kAbaqus1DBoltPreLoadForce, F::kBoltPreLoads, kBeamBoltForce, 0},
    {LbcTypes::kAbaqus1DBoltPreLoadAdjustment, F::kBoltPreLoads, kBeamBoltAdjustment, 0},
    {LbcTypes::kAbaqus3DBoltPreLoadForce, F::kBoltPreLoads, kSectionBoltForce, 0},
    // Displacement constraints ("*BOUNDARY"), in the order the writer once tried them.
    {LbcTypes::kUserDefinedDisplacementConstraint, F::kDofGroupsOpNew, 0, 0},
    {LbcTypes::kAxiXYUserDefinedDisplacementConstraint, F::kEnforcedRanges, 0, 0},
    {LbcTypes::kAxiComponentEnforcedDisplacementConstraintXY, F::kEnforcedRanges, 0, kEnforced},
    {LbcTypes::kMagDirEnforcedDisplacementConstraint, F::kEnforcedDirections, 0,
     kStructuralEnforced},
    {LbcTypes::kMagDirEnforcedDisplacementSpatialConstraint, F::kEnforcedDirections, 0,
     kStructuralEnforced},
    {LbcTypes::kNormalEnforcedDisplacementConstraint, F::kEnforcedDirections, 0,
     kStructuralEnforced},
    {LbcTypes::kNormalEnforcedDisplacementSpatialConstraint, F::kEnforcedDirections, 0,
     kStructuralEnforced},
    {LbcTypes::kComponentEnforcedDisplacementConstraint, F::kEnforcedComponents, 0,
     kStructuralEnforced},
    {LbcTypes::kComponentEnforcedDisplacementSpatialConstraint, F::kEnforcedComponents, 0,
     kEnforced},
    {LbcTypes::kComponentEnforcedDisplacementSpatialConstraintField, F::kNoWriter, 0,
     kStructuralEnforced},
    {LbcTypes::kFixedConstraint, F::kFixed, 0, 0},
    {LbcTypes::kFixedTranslationConstraint, F::kDofGroups, 0, 0},
    {LbcTypes::kFixedRotationConstraint, F::kDofGroups, 0, 0},
    {LbcTypes::kSimplySupportedConstraint, F::kDofGroups, 0, 0},
    {LbcTypes::kSimplySupportedNormalFieldConstraint, F::kDofGroups, 0, 0},
    {LbcTypes::kSliderConstraint, F::kDofGroups, 0, 0},
    {LbcTypes::kPinnedConstraint, F::kDofGroups, 0, 0},
    {LbcTypes::kCylindricalConstraint, F::kDofGroupsOpNew, 0, 0},
    {LbcTypes::kPlanarConstraint, F::kDofGroups, 0, 0},
    {LbcTypes::kRollerConstraint, F::kDofGroups, 0, 0},
    {LbcTypes::kUniversal, F::kDofGroups, 0, 0},
    {LbcTypes::kSymmetricConstraint, F::kDofGroups, 0, 0},
    {LbcTypes::kAntisymmetricConstraint, F::kDofGroups, 0, 0},
    // Every other type beginning with this name takes this row (findLbcType).
    {LbcTypes::kAxiUserDefinedDisplacementConstraint, F::kEnforcedRanges, 0, 0},
    // Films and temperatures.
    {LbcTypes::kFreeConvection, F::kFilms, 0, 0},
    {LbcTypes::kForcedConvection, F::kFilms, 0, 0},
    {LbcTypes::kFreeConvection2d, F::kFilms, 0, 0},
    {LbcTypes::kFixedTemperature, F::kTemperatureConstraints, 0, 0},
    {LbcTypes::kFixedSpatialTemperature, F::kTemperatureConstraints, 0, 0},
    {LbcTypes::kNodeIDTableFixedTemperature, F::kNodeTemperatures, 0, 0},
    // Contact.
    {LbcTypes::kManualAbaqusContactInterference, F::kContactInterference, 0, 0},
    {LbcTypes::kManualSurfaceToSurfaceContact, F::kNoWriter, 0, kCheckSurfaceContact},
    {LbcTypes::kSurfaceToSurfaceContact, F::kNoWriter, 0, kSpread | kCheckSurfaceContact},
    {LbcTypes::kAutoSurfaceToSurfaceContact, F::kNoWriter, 0, kCheckSurfaceContact},
};

// The map is filled once, by the lambda, on the first call and is only read afterwards. Its values
// point into kRows, so no row is copied.
const std::unordered_map<std::string, const LbcTypeRow*>& Index() {
    static const std::unordered_map<std::string, const LbcTypeRow*> index = [] {
        std::unordered_map<std::string, const LbcTypeRow*> built;
        for (const LbcTypeRow& row : kRows) {
            // emplace keeps an existing key, so if two rows had the same type name the earlier one
            // would win and the later one could be reached only through allLbcTypes.
            built.emplace(row.type, &row);
        }
        return built;
    }();
    return index;
}

}  // namespace

// Answers null for an unknown type, which callers must test for.
const LbcTypeRow* findLbcType(const std::string& type) {
    // The exact match comes first, so a type that begins with the prefix below but has a row of
    // its own gets that row.
    const auto found = Index().find(type);
    if (found != Index().end()) {
        return found->second;
    }
    const char* prefix = LbcTypes::kAxiUserDefinedDisplacementConstraint;
    // Compares only the leading characters, byte for byte. A type shorter than the prefix compares
    // unequal and falls through to null.
    if (type.compare(0, std::strlen(prefix), prefix) == 0) {
        // The prefix is itself a type name in kRows, so at finds it; removing that row would make
        // this throw std::out_of_range.
        return Index().at(prefix);
    }
    return nullptr;
}

// An unknown type passes no check, and neither does one found by prefix alone, because that row's
// mask is 0.
bool lbcTypeIs(const std::string& type, LbcCheck category) {
    const LbcTypeRow* row = findLbcType(type);
    // Any shared bit is enough: kSurfaceToSurfaceContact, with kSpread | kCheckSurfaceContact,
    // answers true to both checks, while kAutoSurfaceToSurfaceContact answers true only to the
    // second.
    return row != nullptr && (row->check & category) != 0;
}

LbcTypeRows allLbcTypes() {
    // The second pointer is one past the last row. The count comes from the array's size, so added
    // rows are included without a change here.
    return {kRows, kRows + sizeof kRows / sizeof kRows[0]};
}

}  // namespace PelmorOrvia
