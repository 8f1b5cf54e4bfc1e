#pragma once

namespace PelmorOrvia {

class NodalConstraintCreator;

// The constraint recipes of the *BOUNDARY import, registered once per import on the model's
// creator (a second registration throws there). Every recipe has card "*BOUNDARY", the
// properties "DOF1" to "DOF6" (0.0 where the recipe fixes or enforces the DOF, -777777 where it
// leaves it free) and "CSYSOption" 0.
//
//   3-D           "Boundary_UserDefined" any pattern ("UserDefinedDisplacementConstraint"),
//                 "Fixed" all six fixed ("fixedConstraint"), "FixedTranslation" 1-3 fixed,
//                 "FixedRotation" 4-6 fixed
//   axisymmetric  "Boundary_UserDefined" ("AxiXYUserDefinedDisplacementConstraint"), "Fixed"
//                 1 and 2 fixed ("fixedConstraint", subtype "Fixed")
void AddBoundaryRecipes(NodalConstraintCreator& creator);
void AddAxisymmetricBoundaryRecipes(NodalConstraintCreator& creator);

// Whether a thermal deck's *BOUNDARY blocks become node-id table fixed temperatures: when the
// customer default CAE_DefaultLBCFieldImport is true, or when KESTI_CAE_IMPORT_LOAD_TABLE is not
// defined at all (an empty value is defined).
bool FixedTemperaturesAsTables();

}  // namespace PelmorOrvia
