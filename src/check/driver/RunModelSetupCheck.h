#pragma once

namespace PelmorOrvia {

class CheckerFactory;
class FeModel;

// The model setup check over a loaded model. It sorts the element and node managers by id,
// makes the shared AbaqusCheckerUtils (tallies reset, LBCs scanned), then runs the four checkers
// in this order, each made just before its section and each under its title, followed by the
// section's totals line:
//
//   1  mesh                  "Mesh-Based Errors Summary"
//   2  material              "Material-Based Errors Summary"
//   3  solution              "Solution-Based Errors Summary"
//   4  loads and constraints "Load/BC-Based Errors Summary"
//
// Then the rule that spans two checkers: a used hyperelastic or hyperfoam material while no step
// has "Nonlinear Geometry" on gives an ERROR and a second totals line, counted in the load and
// constraint section. Last the note "\nABAQUS Model Setup Check completed\n".
//
// warnings and errors are the entry's counters and stay untouched (the logger's totals are the
// check's counts); flags and mode go to every checker. Nothing is caught: an exception leaves at
// once, the checkers made so far and the utilities are released, and the running section gets no
// totals line, the rule and the note are not written.
void RunModelSetupCheck(FeModel& model, int* warnings, int* errors, int flags, int mode);
// The same with the checkers the factory makes.
void RunModelSetupCheck(FeModel& model, int* warnings, int* errors, int flags, int mode,
                        const CheckerFactory& factory);

}  // namespace PelmorOrvia
