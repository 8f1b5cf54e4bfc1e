#pragma once

#include "pelmor_api/sets/SsmoManager.h"

namespace PelmorOrvia {

class wabContact;

// Copies the properties of a "contact pair param" simulation object into the record. Nothing is
// read when the cursor is past the last object (the object was not found): the defaults stay.
// Each property is read only when the object has it; an absent one keeps the default below.
//
//   property                       record
//   "sliding type" 1               smallSliding
//   "symmetric option" 1           symmetric
//   "tied option" 1                tied
//   "adjust"                       adjust           (a value of its own: -777777 when unset)
//   "extension zone"               extensionZone    (default 0.1)
//   "HCRIT"                        hcrit
//   "smooth"                       smooth           (default 0.2)
//   "type option"                  typeOption
//   "contact surface behavior"     0 HARD; 1 LINEAR with "linear pressure overclosure" (0 when
//                                  absent); 2 HARD with no separation; 3 EXPONENTIAL with
//                                  "exponential clearance" and "exponential pressure"; 4 TIED
//                                  with "linear pressure overclosure" as its slope (values 0
//                                  when absent); absent or other: HARD
//   "define friction"              false suppresses the friction (absent: true)
//   "rough contact"                the friction formulation and the values it takes:
//       0 or absent  rough              coefficient
//       1            penalty            coefficient, "elastic slip"
//       2            slip tolerance     coefficient, "slip tolerance"
//       3            Lagrange           coefficient
//       4            keyword alone      coefficient
//       5            coefficient alone  coefficient
//       other        the defaults (penalty, coefficient 0: nothing written)
//   "static friction coefficient", "elastic slip", "slip tolerance": 0 when absent.
//
// A property of the wrong type throws the getter's exception.
void readContactPairParams(const AttAccessProxy<SsmoManager>& params, wabContact& contact);

}  // namespace PelmorOrvia
