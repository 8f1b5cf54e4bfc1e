#pragma once

#include <string>

namespace PelmorOrvia {

class KeywordActionContext;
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

// An option of an output keyword's line that the grammar has no place for (the keyword-line
// gate hands it on: keyword its token, name cleaned, value as given). What the host holds goes
// on the step at once, 1 under its key: TOTALS=YES of *NODE PRINT or *NODE FILE
// (PARAM_OUTPUT_TOTALS), SUMMARY=NO of them (PARAM_OUTPUT_NO_SUMMARY), GLOBAL=NO of *NODE FILE
// (PARAM_OUTPUT_DIRECTIONS, as DIRECTIONS=YES of *EL FILE is). The values that are the
// solver's defaults (TOTALS=NO, SUMMARY=YES, GLOBAL=YES on *NODE FILE, DIRECTIONS=NO) and
// *OUTPUT's FIELD and DIAGNOSTICS change nothing the host keeps. Any other (TOTALS=ONLY,
// GLOBAL on a print or database line, MODE, LAST MODE, EXTERIOR, *OUTPUT, HISTORY, the contact
// keywords' options) is named with the keyword line's file and line: the request comes back
// without it. VARIABLE= of a node or element request is named the same way.
void OutputRequestOption(KeywordActionContext& c, int keyword, const std::string& name,
                         const std::string& value);

}  // namespace PelmorOrvia
