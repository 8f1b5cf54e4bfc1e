// The shell, solid and mesh material rules of the mesh checkers.

#include <string>

#include "check/logging/ModelCheckLogger.h"
#include "check/mesh/AbaqusMeshChecker.h"
#include "check/mesh/CursorReads.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/mesh/ElemManager.h"
#include "pelmor_api/model/FeModel.h"
#include "query/ThicknessQuery.h"

namespace PelmorOrvia {

namespace {

// Callers test the id for a negative value first, because that is how a missing property is
// signalled to them.
MeshChecker::Property Open(FeModel& model, int id) {
    return model.GetPhysPropManager().Find(id);
}

// The material the element inherits through the property's attribute; -1 when it cannot be read.
int InheritedMaterial(const MeshChecker::Property& property, const std::string& name,
                      int elementId) {
    // A failed read becomes -1, which CheckMeshMaterial counts as no material, so one unreadable
    // element leads to a finding instead of ending the whole check.
    try {
        return property.GetMaterial(name, elementId);
    } catch (...) {
        return -1;
    }
}

const char kAssociatedDataIgnored[] =
    "Some elements in mesh \"%s\" have element associated data defined, which are not supported "
    "by ABAQUS.\nThese will be ignored during export/solve.";

}  // namespace

// Returns 1 when the material is missing. The quiet flag suppresses the messages but leaves the
// result as it is, so callers can test without logging from here.
int MeshChecker::CheckMeshMaterial(const ElementIteratorColl& cursor, const Property& property,
                                   int*, int*, const char* name, bool quiet) {
    bool found = true;
    // The attribute's state decides how much is read: unset means a walk over the elements up to
    // the first without a material, set means a single lookup for the mesh. A mesh without
    // elements passes the walk, as the flag starts as true.
    if (IsPropertyUnset(property, name)) {
        // Inherited from the underlying geometry: every element must have one.
        for (ElementIteratorColl element = cursor; !element.Done(); element.Next()) {
            if (InheritedMaterial(property, name, element.GetId()) <= 0) {
                found = false;
                break;
            }
        }
    } else {
        found = GetMaterialId(cursor, property, name) > 0;
    }
    if (found) {
        return 0;
    }
    if (!quiet) {
        Log().Log(ModelCheckLogger::kError, "No material associated to mesh \"%s\".",
                  cursor.GetCollectorName());
        Log().Log(ModelCheckLogger::kDetail,
                  "Either no material is assigned to the mesh container or some of the underlying "
                  "geometry (body) do not have a material.\nSUGGESTION: Apply a user defined "
                  "material to the mesh container or to all of the underlying geometry (body).");
    }
    return 1;
}

// Picks the rule by kind of property. Both laminate kinds return their own result and skip the
// thickness, material and orientation checks, which serve plain shells.
int MeshChecker::CheckShellMesh(const ElementIteratorColl& cursor, int* warnings, int* errors) {
    const int id =
        CheckPhysicalProperty(cursor, MeshCollectorNames::kShellProperty, warnings, errors, true);
    if (id < 0) {
        return 1;
    }
    const Property property = Open(GetFeModel(), id);
    // The laminate property type is tested before IsLaminate() because its plies are read by
    // number, whereas the other laminates are read through their ply list. In the reverse order a
    // property that answers to both would get the wrong rule.
    if (property.GetType() == PhysicalTypes::kLaminateProperty) {
        return CheckLaminateMesh(cursor, property, warnings, errors);
    }
    if (property.IsLaminate()) {
        return CheckLaminateProperty(cursor, property, warnings, errors);
    }
    // The thickness result is dropped, so a zero thickness is logged but does not keep the
    // material from being checked. Of these three checks only a missing material makes the result
    // 1.
    CheckShellThickness(cursor, warnings, errors);
    if (CheckMeshMaterial(cursor, property, warnings, errors, PhysicalNames::kMaterial, false) >
        0) {
        return 1;
    }
    // Reached only once a material has been found; its result is dropped too.
    CheckShellMaterialOrientation(cursor, property, warnings, errors);
    return 0;
}

// The base checker has no thickness test of its own, so with this answer CheckShellThickness
// returns 0 without a message. The Abaqus form supplies a real one.
bool MeshChecker::HasZeroThickness(const ElementIteratorColl&) {
    return false;
}

int MeshChecker::CheckShellThickness(const ElementIteratorColl& cursor, int*, int*) {
    if (!HasZeroThickness(cursor)) {
        return 0;
    }
    const char kOverride[] = "element associated data override";
    // The override decides where the user is sent: to the element data when it is present and
    // true, otherwise to the thickness of the mesh.
    if (CursorReads::Has(cursor, kOverride) && CursorReads::Bool(cursor, kOverride)) {
        Log().Log(ModelCheckLogger::kError,
                  "Some elements in mesh \"%s\" have missing nodal thicknesses in their element "
                  "associated data.",
                  cursor.GetCollectorName());
        Log().Log(ModelCheckLogger::kDetail,
                  "ACTION: Ensure that all elements in mesh have complete nodal thickness "
                  "definitions or define a thickness value in the physical property of the mesh "
                  "collector.");
    } else {
        Log().LogWithHeader("FATAL ERROR", ModelCheckLogger::kError,
                            "There is no thickness applied to the 2-D elements in mesh \"%s\".",
                            cursor.GetCollectorName());
        Log().Log(ModelCheckLogger::kDetail,
                  "This will produce a singularity problem in the analysis.\nJob is not ready to "
                  "submit to the solver.\nACTION: Apply a thickness to the mesh.");
    }
    return 1;
}

// Reads the property id straight from the cursor instead of through CheckPhysicalProperty as the
// shell rule does. A negative id gives 1 with no message from here.
int MeshChecker::CheckSolidMesh(const ElementIteratorColl& cursor, int* warnings, int* errors) {
    const int id = CursorReads::PhysProp(cursor, MeshCollectorNames::kSolidProperty);
    if (id < 0) {
        return 1;
    }
    const Property property = Open(GetFeModel(), id);
    // Elements with this property are only counted as non-structural; material and orientation are
    // not checked for them.
    if (property.GetType() == "Non Linear Solid Property") {
        GetUtils()->AddNonStructuralElements(cursor.NumElements());
        return 0;
    }
    // A laminate without findings goes on to the orientation check, unlike in the shell rule,
    // where the laminate result is final.
    if (property.IsLaminate()) {
        if (CheckLaminateProperty(cursor, property, warnings, errors) != 0) {
            return 1;
        }
    } else if (CheckMeshMaterial(cursor, property, warnings, errors, PhysicalNames::kMaterial,
                                 false) > 0) {
        return 1;
    }
    CheckSolidMaterialOrientation(cursor, property, warnings, errors);
    return 0;
}

// Answers whether the attribute is present and logs nothing, while the Abaqus form logs and
// answers false.
bool MeshChecker::CheckElementAssociatedData(const ElementIteratorColl& cursor) {
    return CursorReads::Has(cursor, MeshCollectorNames::kSectionDirectionEad);
}

// A collector has a zero thickness when one corner of one of its elements, as the deck would
// give it, is exactly 0.
bool AbaqusMeshChecker::HasZeroThickness(const ElementIteratorColl& cursor) {
    ThicknessQuery query(&GetFeModel(), cursor.GetCollectorIndex());
    // The query has to run before its element count and values are read.
    query.Run();
    for (int position = 0; position < query.NumElements(); ++position) {
        const double* corners = query.Values(position);
        // Four values are read for each element, so the query must supply that many whatever the
        // element's shape. Only an exact 0 counts: 1e-12 is no finding.
        for (int corner = 0; corner < 4; ++corner) {
            if (corners[corner] == 0.0) {
                return true;
            }
        }
    }
    return false;
}

// The answer is false even after the warning, so it does not tell the caller whether associated
// data was found.
bool AbaqusMeshChecker::CheckElementAssociatedData(const ElementIteratorColl& cursor) {
    if (!cursor.Done() && cursor.HasAssociatedData()) {
        Log().Log(ModelCheckLogger::kWarning, kAssociatedDataIgnored, cursor.GetCollectorName());
    }
    return false;
}

// Follows the shell rule with two differences: thickness is not checked, and orientation trouble
// reaches the result.
int AbaqusMeshChecker::CheckContinuumShellMesh(const ElementIteratorColl& cursor, int* warnings,
                                               int* errors) {
    const int id = CheckPhysicalProperty(cursor, MeshCollectorNames::kLaminateProperty, warnings,
                                         errors, true);
    if (id < 0) {
        return 1;
    }
    const Property property = Open(GetFeModel(), id);
    if (property.GetType() == PhysicalTypes::kLaminateProperty) {
        return CheckLaminateMesh(cursor, property, warnings, errors);
    }
    if (property.IsLaminate()) {
        return CheckLaminateProperty(cursor, property, warnings, errors);
    }
    // The totals are taken before the checks so that anything logged by them shows as a
    // difference. If the orientation check raises the errors from 4 to 5, the result is 1 although
    // its own return value is not used.
    const int warningsBefore = Log().TotalWarnings();
    const int errorsBefore = Log().TotalErrors();
    if (CheckMeshMaterial(cursor, property, warnings, errors, PhysicalNames::kMaterial, false) >
        0) {
        return 1;
    }
    CheckShellMaterialOrientation(cursor, property, warnings, errors);
    return Log().TotalWarnings() != warningsBefore || Log().TotalErrors() != errorsBefore ? 1 : 0;
}

// Handles two collector types and passes the rest with 0. Both are checked through the solid
// property attribute, the axisymmetric shell included.
int AbaqusMeshChecker::CheckOtherMesh(const ElementIteratorColl& cursor, int* warnings,
                                      int* errors) {
    const std::string type = cursor.GetCollectorType();
    if (type != MeshCollectorTypes::kSolid && type != "Axi Shell Collector") {
        return 0;
    }
    const int id =
        CheckPhysicalProperty(cursor, MeshCollectorNames::kSolidProperty, warnings, errors, true);
    if (id < 0) {
        return 1;
    }
    // A missing material is logged, but the result stays 0; only a missing property makes it 1.
    CheckMeshMaterial(cursor, Open(GetFeModel(), id), warnings, errors, PhysicalNames::kMaterial,
                      false);
    return 0;
}

}  // namespace PelmorOrvia
