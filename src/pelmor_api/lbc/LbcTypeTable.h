#pragma once

#include <string>

namespace PelmorOrvia {

// Every load and constraint type the module knows, one row each: the host type name (its
// constant in caeapi/names), the family writer of the deck export, the row writer inside that
// family and what the model check takes it for. The export looks a type up once and hands the
// row to its family; the check asks the same row.
//
//   family   the export's family writer; kNoWriter: the check knows the type, no writer
//            writes it (the export skips it and counts it in the .diag)
//   row      the family's own row writer, one of the family's enum below
//   check    the categories of LbcCheck the model check gives the type

enum class LbcFamily {
    kNoWriter,
    // loads
    kForces,
    kPressures,
    kBodyLoads,
    kTemperatures,
    kHeatLoads,
    kBoltPreLoads,
    // constraints
    kFixed,
    kDofGroups,
    kDofGroupsOpNew,
    kEnforcedRanges,
    kEnforcedDirections,
    kEnforcedComponents,
    kFilms,
    kTemperatureConstraints,
    kNodeTemperatures,
    kContactInterference,
};

// The row writers of the families that have more than one; a family with one writer takes 0.
namespace LbcRows {
// Concentrated forces and moments.
enum Force {
    kMagnitudeForce,
    kMagnitudeMoment,
    kComponentForce,
    kAxiComponentForce,
    kEdgeFaceForce,
    kComponentMoment,
    kEdgeFaceMoment,
    kForceField,
    kMomentField,
    kNodeTableForce,
    kNodeTableMoment,
    kNodeLineForce,
    kForceRows,
};
enum Pressure {
    kShellPressure,
    kFacePressure,
    kSpatialPressure,
    kEdgePressure,
    kSpatialEdgePressure,
    kBeamPressure,
    kHydrostaticPressure,
    kCentrifugalPressure,
    kPressureRows,
};
enum Body {
    kComponentAcceleration,
    kGravityField,
    kAxisymmetricAcceleration,
    kDirectedAcceleration,
    kAngularAcceleration,
    kBodyRows,
};
enum Heat {
    kSurfaceFlux,
    kGridFlux,
    kNodeVolumeHeat,
    kElementVolumeHeat,
    kElementRadiation,
    kEdgeRadiation,
    kHeatRows,
};
enum Bolt {
    kBeamBoltForce,
    kBeamBoltAdjustment,
    kSectionBoltForce,
    kBoltRows,
};
}  // namespace LbcRows

// What the model check takes a type for; a row holds any number of them.
enum LbcCheck : unsigned {
    kCheckNothing = 0,
    // Lies on faces, edges or the whole body: never a point load.
    kCheckSpreadLoad = 1u << 0,
    kCheckMoment = 1u << 1,
    // Linear acceleration or gravity.
    kCheckAcceleration = 1u << 2,
    kCheckAxisymmetricPressure = 1u << 3,
    // Any enforced displacement.
    kCheckEnforcedDisplacement = 1u << 4,
    // The enforced displacements a structural step checks.
    kCheckStructuralEnforced = 1u << 5,
    kCheckSurfaceContact = 1u << 6,
};

struct LbcTypeRow {
    const char* type;
    LbcFamily family;
    int row;
    unsigned check;
};

// The row of the host type name (case matters); null for a type the module does not know. A
// type beginning with the axisymmetric user-defined displacement name takes that row.
const LbcTypeRow* findLbcType(const std::string& type);

// Whether the host type's row holds the check category; false for an unknown type.
bool lbcTypeIs(const std::string& type, LbcCheck category);

// Every row, in the table's order (for tests and sweeps).
struct LbcTypeRows {
    const LbcTypeRow* begin;
    const LbcTypeRow* end;
};
LbcTypeRows allLbcTypes();

}  // namespace PelmorOrvia
