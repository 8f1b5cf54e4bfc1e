#pragma once

#include <array>
#include <utility>
#include <vector>

namespace PelmorOrvia {

class FeModel;
class LbcManager;
class wabDeck;
template <class Manager>
class AttAccessProxy;

// The coupling and equation objects of the active solution, each handed to its writer by its
// exact neutral name, in the order of the solution's LbcManager:
//
//   "Automatic Coupling"                        wabAutomaticCoupling   *KINEMATIC COUPLING
//   "Coupled DOF"                               wabCoupledDof          *EQUATION
//   "Constraint Equation", "Multi Point
//   Constraint", "Axisymmetric Multi Point
//   Constraint"                                 wabConstraintEquation  *EQUATION
//
// Other objects are passed over. A writer's exception leaves the pass at once: blocks already
// written stay, the remaining objects are not written, and the exception goes to the caller (the
// deck driver catches it). Answers 0.
int wabCouplingObjects(FeModel* model, wabDeck& deck);

// One *KINEMATIC COUPLING per position k: node k of target set 1 is the reference node, node k of
// target set 2 the coupled node, in the DOF ranges of AutomaticCouplingRanges over the "DOF1" ..
// "DOF6" values at the reference location (a DOF the distribution lacks counts as unset). All six
// unset writes nothing for that pair. Each block counts one "Constraint" keyword of type
// "Kinematic Coupling". Throws Exception "Invalid target set id for rotational coupling" (the
// number) and "Target sets for rotational couping have different sizes" before writing. 0.
int wabAutomaticCoupling(const AttAccessProxy<LbcManager>& object, wabDeck& deck);

// Two-term equations that tie DOF i of every dependent node (target set 2) to the independent
// node (target set 1): for each DOF whose value at the independent location is neither 0 nor
// unset, one *EQUATION line heads the equations (dependent, i, 1.0), (independent, i, -1.0) of
// all dependents, and one "Constraint" keyword of type "Equation" is counted.
//
// No locations: a time stamp and "      Manual Coupling - Coupled DOF is missing reference Node
// (Independent Object):  <name>, Manual Coupling is ignored..." are logged. An empty set writes
// nothing. Throws Exception "Invalid target set id for rotational coupling" (the number) and
// "Manual Coupled DOF has more than one independent node" before writing. 0.
int wabCoupledDof(const AttAccessProxy<LbcManager>& object, wabDeck& deck);

// The DOF values of an automatic coupling, DOF 1 to 6; -777777 is unset.
using CouplingDofValues = std::array<double, 6>;

// The DOF ranges (first, last) of one coupled node. No value 0 gives (1, 6). Otherwise, walking
// l = 1..6 with first starting at 1:
//
//   value   l < 6                                       l = 6
//   > 0     differs from the value of l+1: (first, l),   (first, 6)
//           first = l + 1
//   0       first = first + 1                           nothing
//   < 0     nothing                                     nothing
//
// so 1,1,1,0,0,0 gives (1, 3); 1,0,1,1,0,1 gives (1, 1), (3, 4), (6, 6); 1,1,1,0,0,unset (1, 3).
std::vector<std::pair<int, int>> AutomaticCouplingRanges(const CouplingDofValues& values);

}  // namespace PelmorOrvia
