#pragma once

namespace PelmorOrvia {

class LbcManager;
class wabDeck;
template <class Manager>
class AttAccessProxy;

// The "*EQUATION" block of one constraint-equation object ("Constraint Equation", "Multi Point
// Constraint", "Axisymmetric Multi Point Constraint"): one equation between the dependent node
// (target set 1, one node) and the independent nodes (target set 2).
//
//   dependent term   (node, "Dependent Component Number", "Dependent Coefficient")
//   shared mode      per independent node: (node, "Independent Component Number",
//                    "Independent Coefficient"); an unset coefficient is written blank
//   unique mode      ("Unique DOF Values"): per independent node its own "DOF1".."DOF6"
//                    values; when the first independent node has none of them, the
//                    "Edit per Node" table stands for every node instead (column 0 the node id,
//                    fraction cut off; columns 1..6 DOFs 1..6, further columns ignored; a row
//                    whose node id is blank or no integer is logged and passed over). Values 0 and
//                    -777777 add no term in unique mode.
//
// No locations, or no dependent or no independent node: nothing is written. Each block written
// counts one "Constraint" keyword of type "Equation".
//
// Failures (Exception), raised before anything of the object is written: "Invalid target set id
// for rotational coupling" (the set number, when not 1 or 2) and "Manual Coupled DOF has more
// than one dependent node". Attribute reads fail as the getters do. Answers 0.
int wabConstraintEquation(const AttAccessProxy<LbcManager>& object, wabDeck& deck);

}  // namespace PelmorOrvia
