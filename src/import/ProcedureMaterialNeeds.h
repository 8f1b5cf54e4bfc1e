#pragma once

namespace PelmorOrvia {

class AbaqusImporter;

// The material constants a step's procedure needs of the materials its sections name (solid,
// shell, membrane and beam sections), named at the procedure's keyword line when a material
// lacks them: both solvers stop on such a deck, or compute with nothing in their place.
//
//   procedure                        needs of each material       of at least one
//   *HEAT TRANSFER                   *CONDUCTIVITY
//   *HEAT TRANSFER, transient        *DENSITY, *SPECIFIC HEAT
//   *FREQUENCY                                                    *DENSITY
//
// A transient *HEAT TRANSFER in a deck without *INITIAL CONDITIONS, TYPE=TEMPERATURE is named
// there too: every node starts at 0, as the host holds it (CalculiX stops and asks for them).
// Warnings only: the step comes back as the deck gives it, nothing is left out.
void NameProcedureMaterialNeeds(AbaqusImporter& importer, int s);

}  // namespace PelmorOrvia
