#pragma once

namespace PelmorOrvia {

class KeywordActionTable;

// The actions of the output requests: *NODE FILE/PRINT/OUTPUT, *EL FILE/PRINT and *ELEMENT
// OUTPUT, *CONTACT FILE/PRINT/OUTPUT. The form of a node or element request is its kind (the
// grammar gives it as PARAM_OUTPUT_KIND: 1 PRINT, 2 FILE, 4 OUTPUT); the contact forms make no
// difference.
// Their data lines name output variables and are read by the output-variable readers, which
// store the variables on the step and mark the output groups (HistoryActionState.h).
//
// Parameters: FREQUENCY is stored on the step at once when it is a number; POSITION (element
// requests) is stored on the step at once, upper-cased; NSET, ELSET, MASTER and SLAVE are kept
// pending, upper-cased; VARIABLE of a contact request is ignored.
//
// Ends, each writing its line every time ("  ...Done parsing *NODE FILE Line", "*EL FILE",
// "*CONTACT FILE"), then storing the pending names as step parameters:
//   node request      the node set under the key of every group asked for: displacement 216,
//                     reaction force 217, heat 218
//   element request   the element set under stress 212, strain 213, energy 214, heat 215
//   both              the kind added to the step's PARAM_OUTPUT_KIND when a group was asked for
//                     (a bare keyword line asks for nothing)
//   contact request   NSET 219, MASTER 220, SLAVE 221, each when given
// A name is stored only when the keyword line gave one, and a set only when a group matches.
// Then the pending names and the groups the keyword uses are cleared.
void AddOutputRequestActions(KeywordActionTable& table);

}  // namespace PelmorOrvia
