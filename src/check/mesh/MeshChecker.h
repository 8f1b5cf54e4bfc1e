#pragma once

#include <set>
#include <string>

#include "check/logging/ModelCheckLogger.h"
#include "check/utils/Checker.h"
#include "check/utils/CheckerUtils.h"
#include "pelmor_api/properties/PhysPropManager.h"

namespace PelmorOrvia {

class ElemManager;
class ElementIteratorColl;
class MeshMating;
class NodeManager;
class SectionRefValue;
class Solution;

// The model check's logger, which the mesh rules write their findings to.
inline ModelCheckLogger& Log() {
    return ModelCheckLogger::Instance();
}

// Checks the finite-element mesh: that there is one, that every mesh collector has the physical
// property, material, thickness, plies, orientation, sections and stiffness its element kind
// needs, that connections are consistent, and a few model-wide conditions (label conflicts, a
// pending update, mesh matings, mass elements without gravity). The check runs the Abaqus
// refinement (AbaqusMeshChecker).
//
// A collector is visited through a cursor at its first element (ElementIteratorColl): rules that
// look at one element use the element the cursor stands on, rules that walk the collector copy
// the cursor. The Abaqus run hands rules the cursor of an empty collector too: it is done, and
// a rule reads no element of it (the collector's own values stay readable). A physical property is
// a PhysPropManager::Proxy found by id.
//
// Per-collector rules take the cursor (and the property where they need one) and the driver's
// two counters, which no rule adds to: ModelCheckLogger counts the findings. They answer 1 when
// they logged a problem, as a rule; callers mostly ignore it. Exceptions of the managers, the
// host and the getters leave the checker (the driver ends the check), except where an operation
// says it absorbs them.
//
// The rules live in one source file per family: this frame and the model-wide rules
// (MeshChecker.cpp), the shell and solid rules (MeshCheckerShellSolidRules.cpp), laminates
// (MeshCheckerLaminateRules.cpp), material orientations (MeshCheckerOrientationRules.cpp), beams,
// springs and gaps (MeshCheckerBeamRules.cpp), rigid links and edge-face connections
// (MeshCheckerConnectionRules.cpp) and the axisymmetric plane (MeshCheckerAxisymmetricRules.cpp).
class MeshChecker : public Checker {
  public:
    using Property = PhysPropManager::Proxy;

    // The Checker part, the rigid-link warning pending, no laminate text reported.
    MeshChecker(FeModel& model, int flags, int mode, CheckerUtils* utilities);
    ~MeshChecker() override;

    // The mesh exists (M1); a label conflict (M2) ends the run with 1; the axisymmetric plane;
    // every collector that has elements through CheckMesh and its tallies; the element total;
    // mass elements without gravity (M6); a pending update (M3); mesh matings (M4). 0.
    int Run(int* warnings, int* errors) override;

    // True when the property's boolean attribute reads false; false when it reads true or cannot
    // be read.
    virtual bool IsPropertyUnset(const Property& property, const std::string& name);
    // The material id of the property's material attribute; -1 when it cannot be read.
    virtual int GetMaterialId(const ElementIteratorColl& cursor, const Property& property,
                              const std::string& name);
    // The material orientation the element inherits through the property's material attribute.
    virtual int GetInheritedMov(const Property& property, int elementId, const std::string& name);
    // The named integer associated value of the current element; 0 when the element has none.
    virtual int GetElementIntAttribute(const ElementIteratorColl& cursor, const std::string& name);

    // Shell, solid and material rules.
    virtual int CheckMeshMaterial(const ElementIteratorColl& cursor, const Property& property,
                                  int* warnings, int* errors, const char* name, bool quiet);
    virtual int CheckShellMesh(const ElementIteratorColl& cursor, int* warnings, int* errors);
    virtual bool HasZeroThickness(const ElementIteratorColl& cursor);

    // Laminates: numbered plies of a "Laminate Property", or the host's ply table and texts.
    virtual int CheckLaminateMesh(const ElementIteratorColl& cursor, const Property& property,
                                  int* warnings, int* errors);
    virtual bool IsPlyValid(const ElementIteratorColl& cursor, const Property& property, int ply);
    virtual void ReportInvalidPly(const ElementIteratorColl& cursor, int ply);
    virtual int CheckLaminateProperty(const ElementIteratorColl& cursor, const Property& property,
                                      int* warnings, int* errors);

    // Material orientations.
    virtual int MaterialOrientationMessageLevel();
    virtual int CheckMaterialOrientation(const ElementIteratorColl& cursor,
                                         const Property& property);
    virtual int CheckShellMaterialOrientation(const ElementIteratorColl& cursor,
                                              const Property& property, int* warnings, int* errors);
    virtual int CheckSolidMaterialOrientation(const ElementIteratorColl& cursor,
                                              const Property& property, int* warnings, int* errors);

    // Beams, rods, springs and gaps.
    virtual int CheckGapMesh(const ElementIteratorColl& cursor, int* warnings, int* errors) = 0;
    virtual int CheckBeamMesh(const ElementIteratorColl& cursor, int* warnings, int* errors);
    virtual bool CheckBeamSection(const ElementIteratorColl& cursor, const Property& property,
                                  int* warnings, int* errors);
    virtual bool CheckElementAssociatedData(const ElementIteratorColl& cursor);
    virtual CheckerUtils::Vector BeamAxisVector(const ElementIteratorColl& cursor);
    virtual int CheckRodMesh(const ElementIteratorColl& cursor, int* warnings, int* errors);

    // Rigid links and edge-face connections.
    virtual int CheckRigidLinkMesh(const ElementIteratorColl& cursor, int* warnings, int* errors);
    virtual int CheckRigidLink(const ElementIteratorColl& cursor, int* warnings, int* errors);
    virtual bool IsRigidLinkUnique(const ElementIteratorColl& cursor);
    virtual bool HasRigidRotation(const ElementIteratorColl& cursor, int* warnings, int* errors);
    virtual bool HasRotationalSupport(const ElementIteratorColl& cursor, int* warnings,
                                      int* errors);
    virtual bool CheckEdgeFaceMatch(const ElementIteratorColl& cursor, const MeshMating& mating);
    virtual bool CheckEdgeFaceGlue(const ElementIteratorColl& cursor, const MeshMating& mating);
    virtual int CheckSpringMesh(const ElementIteratorColl& cursor, int* warnings, int* errors) = 0;
    virtual int GetBeamOffsets(const Property& property, double* first, double* second) = 0;

    // Model-wide rules.
    // M1a, M1b, M1c in this order; the first that applies logs and answers 1, else 0.
    virtual int CheckMeshExists(ElemManager& elements, int* errors);
    virtual int AxisymmetricPlaneMessageLevel();
    // M6 for the solution (its description decides whether it is dynamic); 1 when logged.
    virtual int CheckMassElementsLoaded(Solution* solution, int* warnings);
    // M6 decided from a solution-type text.
    virtual int CheckMassElementsLoadedForType(const std::string& solutionType);
    // The rule of the collector's subtype.
    virtual int CheckMesh(const ElementIteratorColl& cursor, int* warnings, int* errors) = 0;

    // Not virtual.
    // M8 when required and the collector lacks the attribute (-1); else the property id, with M9
    // when required and the id is 0 or less.
    int CheckPhysicalProperty(const ElementIteratorColl& cursor, const char* attribute,
                              int* warnings, int* errors, bool required);
    int CheckShellThickness(const ElementIteratorColl& cursor, int* warnings, int* errors);
    int CheckSolidMesh(const ElementIteratorColl& cursor, int* warnings, int* errors);
    int CheckLabelConflicts();
    int CheckUpdatePending();
    int CheckMeshMatings();
    int CheckEdgeFaceConnection(const ElementIteratorColl& cursor, int* warnings);
    int CheckAxisymmetricPlane(NodeManager& nodes);
    // B1 when the element's section reference lacks a fore or an aft section; true when logged.
    bool CheckBeamEndSections(const ElementIteratorColl& cursor, const SectionRefValue& section);
    // B2, B3 or B4 for the element's orientation; true when logged.
    bool CheckBeamOrientation(const ElementIteratorColl& cursor, const SectionRefValue& section);
    // B5 and B6 when the first element's ends differ; true when they differ.
    bool CheckBeamEndDifferences(const ElementIteratorColl& cursor, const Property& property);
    // G2 when the collector's mating takes the edge of a 3-D element as source; true when logged.
    bool CheckContactSourceEntity(const ElementIteratorColl& cursor);

  protected:
    // The collector's tallies: solid or non-structural elements, the concentrated-mass flag.
    void AddTallies(const ElementIteratorColl& cursor);
    // The active solution's analysis type; empty without an active solution.
    std::string AnalysisType();
    // Whether the text was not yet reported in this check; notes it.
    bool FirstReport(const std::string& text) { return reportedLaminateTexts.insert(text).second; }
    bool RigidLinkWarningPending() const { return rigidLinkWarningPending; }
    void ClearRigidLinkWarning() { rigidLinkWarningPending = false; }

  private:
    bool rigidLinkWarningPending = true;
    std::set<std::string> reportedLaminateTexts;
};

}  // namespace PelmorOrvia
