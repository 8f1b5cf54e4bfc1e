#pragma once

#include "check/mesh/MeshChecker.h"

namespace PelmorOrvia {

// The mesh checker of an Abaqus check. Its run reports a label conflict and goes on, and visits
// every collector, empty ones included; CheckMesh picks one rule by the collector's subtype, the
// first that matches:
//
//   subtype                                  rule
//   empty                                    none (answers 1)
//   contains "Thin Shell"                    CheckShellMesh
//   contains "Continuum Shell"               CheckContinuumShellMesh
//   a solid (CheckerUtils::IsSolidCollector) CheckSolidMesh
//   is "Contact", "Surface Contact", "Gap"   CheckGapMesh
//   is "Spring"                              CheckSpringMesh
//   is "Bar" or "Beam"                       CheckBeamMesh
//   is "Rigid Link"                          CheckRigidLink on the first element
//   is "Edge Face Connection"                CheckEdgeFaceConnection
//   is "Weld"                                the dependent nodes (CheckerUtils)
//   anything else                            CheckOtherMesh
//
// A ply also needs an angle from -90 to 90 degrees; mass elements without gravity are checked
// once, at the first static step; shells and solids have their own orientation rules.
class AbaqusMeshChecker : public MeshChecker {
  public:
    using MeshChecker::MeshChecker;

    int Run(int* warnings, int* errors) override;

    bool HasZeroThickness(const ElementIteratorColl& cursor) override;
    bool IsPlyValid(const ElementIteratorColl& cursor, const Property& property, int ply) override;
    void ReportInvalidPly(const ElementIteratorColl& cursor, int ply) override;
    int CheckShellMaterialOrientation(const ElementIteratorColl& cursor, const Property& property,
                                      int* warnings, int* errors) override;
    int CheckSolidMaterialOrientation(const ElementIteratorColl& cursor, const Property& property,
                                      int* warnings, int* errors) override;
    int CheckGapMesh(const ElementIteratorColl& cursor, int* warnings, int* errors) override;
    bool CheckElementAssociatedData(const ElementIteratorColl& cursor) override;
    bool HasRigidRotation(const ElementIteratorColl& cursor, int* warnings, int* errors) override;
    int CheckSpringMesh(const ElementIteratorColl& cursor, int* warnings, int* errors) override;
    // Both offsets 0; answers 0.
    int GetBeamOffsets(const Property& property, double* first, double* second) override;
    // The base rule once, at the first "Linear Perturbation Static Analysis Step" or "General
    // Analysis Step" of the solution; 0 without one.
    int CheckMassElementsLoaded(Solution* solution, int* warnings) override;
    int CheckMesh(const ElementIteratorColl& cursor, int* warnings, int* errors) override;

    int CheckContinuumShellMesh(const ElementIteratorColl& cursor, int* warnings, int* errors);
    int CheckOtherMesh(const ElementIteratorColl& cursor, int* warnings, int* errors);
    int CheckAxisymmetricConnectivity(int collectorIndex);
};

}  // namespace PelmorOrvia
