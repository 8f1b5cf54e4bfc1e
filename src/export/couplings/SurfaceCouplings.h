#pragma once

namespace PelmorOrvia {

class FeModel;
class wabDeck;

// Every "AbaqusCoupling" object of the active solution, in manager order, as a reference node
// coupled to a surface:
//
//   *COUPLING, CONSTRAINT NAME=<name>, REF NODE=<node>, SURFACE=<region>
//       [, INFLUENCE RADIUS=<r>][, ORIENTATION=<csys name><csys label>]
//   *KINEMATIC                                       "Definition" not 0
//   *DISTRIBUTING[, COUPLING=STRUCTURAL][, WEIGHTING METHOD=LINEAR|QUADRATIC|CUBIC]
//                                                    "Definition" 0
//   1,3                                              one line per run of constrained DOFs
//   6                                                (a run of one: the DOF alone)
//
// Attributes: "CSYSOption" (absent 0; not 0 orients the coupling by the system "Csys", whose
// orientation is written through writeCsysOrientation with orientationCount, and named when that
// answers 0), "Influence Radius" (absent or unset: none; 0 or less is logged "       Zero or
// Negative Influence Radius ignored. " and dropped), "Definition", "Surface" (the region, named
// as getLbcRegionName names it), "CouplingOption" (1: COUPLING=STRUCTURAL), "Weighting Method"
// (0 none, 1..3 as above; another value is logged and writes no parameter), "DOF1".."DOF6" (a DOF
// is constrained when its value is set). A distributing coupling constrains DOF 1-3 always: when
// one of them is unset, "       DOF 1-3 MUST BE CONSTRAINED FOR A THREE-DIMENSIONAL
// *DISTRIBUTING OPTION.  " and "       DOF 1-3 HAVE NOW BEEN RESET TO BE CONSTRAINED DURING
// EXPORT.  " are logged.
//
// The reference node is the smallest node of the object's second target set (index 1); an
// object without one is logged and skipped. Object names pass makeDeckSafe. Every attribute and
// the region are read before the object writes anything: a failure (a region that does not
// exist, a missing "Definition", an unknown coordinate system) leaves the object unwritten and
// goes to the caller, which then writes no further object. Nothing is counted. Answers 0.
int wabSurfaceCouplings(FeModel* model, wabDeck& deck, int* orientationCount);

}  // namespace PelmorOrvia
