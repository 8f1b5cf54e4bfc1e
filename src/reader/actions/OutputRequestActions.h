#pragma once

#include <string>

#include "reader/parser/DeckBlock.h"

namespace PelmorOrvia {

class KeywordActionContext;
class KeywordActionTable;

// The output kinds of *NODE PRINT, *EL PRINT and *CONTACT PRINT (PARAM_OUTPUT_KIND 1), the FILE
// keywords (2), *NODE OUTPUT, *ELEMENT OUTPUT and *CONTACT OUTPUT (4).
constexpr int kPrintKind = 1;
constexpr int kFileKind = 2;
constexpr int kOutputToDatabaseKind = 4;

// The keyword of an output request by its block and kind ("*NODE PRINT", "*EL FILE",
// "*CONTACT PRINT", ...).
std::string OutputRequestKeyword(DeckBlock block, int kind);

// The actions of the output requests: *NODE FILE/PRINT/OUTPUT, *EL FILE/PRINT and *ELEMENT
// OUTPUT, *CONTACT FILE/PRINT/OUTPUT. The form of a request is its kind (the grammar gives it as
// PARAM_OUTPUT_KIND: 1 PRINT, 2 FILE, 4 OUTPUT).
// Their data lines name output variables and are read by the output-variable readers, which
// store the variables on the step and mark the output groups (HistoryActionState.h).
//
// Parameters: FREQUENCY is kept for the step's end (below); POSITION (element
// requests) is stored on the step at once, upper-cased; NSET, ELSET, MASTER and SLAVE are kept
// pending, upper-cased; VARIABLE of a contact request is ignored.
//
// Ends, each writing its line every time, named by the request's own keyword ("  ...Done
// parsing *NODE PRINT Line", "*EL FILE", "*CONTACT OUTPUT"), then storing the pending names as step
// parameters:
//   node request      the node set under the key of every group asked for: displacement 216,
//                     reaction force 217, heat 218
//   element request   the element set under stress 212, strain 213, energy 214, heat 215
//   both              the kind added to the step's PARAM_OUTPUT_KIND when a group was asked for
//                     (a bare keyword line asks for nothing)
//   contact request   NSET 219, MASTER 220, SLAVE 221, each when given
// A name is stored only when the keyword line gave one, and a set only when a group matches.
// Then the pending names and the groups the keyword uses are cleared. These step parameters are
// the step's summary of its requests (one set per group, the kinds asked for).
//
// Each node, element and contact request whose lines name a variable the import reads is kept
// on the step as well, as the deck gives it (abrOutputRequest: kind, set, contact surfaces,
// variables, TOTALS, FREQUENCY, POSITION, GLOBAL=NO or DIRECTIONS=YES, SUMMARY=NO): the host
// holds each request as its own, a request given again included, so nothing of one request comes
// back under another and ccx writes each table as often as the deck asks for it.
//
// Frequency: ccx reads one output frequency for all requests of a step, print and file alike,
// the last FREQUENCY a request of the step gives, and keeps it into the next steps until a
// request gives another. At the step's end that frequency (the step's last, else the one in
// force) is stored on the step, when a request of the step gives one or asks for output under
// another than 1; a request that gives another than the step's is remarked on (a note: each
// request comes back with its own, and ccx reads the re-export as it reads the deck).
void AddOutputRequestActions(KeywordActionTable& table);

// The step's output bookkeeping: cleared at each *STEP; the dialog its procedure gives; the
// frequencies checked at *END STEP.
void StartStepOutputs(KeywordActionContext& c);
void SetStepOutputDialog(KeywordActionContext& c, DeckBlock procedure);
void EndStepOutputs(KeywordActionContext& c);

// An option of an output keyword's line that the grammar has no place for (the keyword-line
// gate hands it on: keyword its token, name cleaned, value as given). What the host holds goes
// on the step at once, 1 under its key: TOTALS=YES of *NODE PRINT or *NODE FILE
// (PARAM_OUTPUT_TOTALS) and TOTALS=ONLY of them (PARAM_OUTPUT_TOTALS_ONLY), TOTALS=YES and
// TOTALS=ONLY of *EL PRINT (PARAM_OUTPUT_EL_TOTALS, PARAM_OUTPUT_EL_TOTALS_ONLY), SUMMARY=NO of
// the node lines (PARAM_OUTPUT_NO_SUMMARY), GLOBAL=NO of *NODE FILE (PARAM_OUTPUT_DIRECTIONS, as
// DIRECTIONS=YES of *EL FILE is). The values that are the solver's defaults (TOTALS=NO,
// SUMMARY=YES, GLOBAL=YES on *NODE FILE, GLOBAL=NO on *EL PRINT, DIRECTIONS=NO) and *OUTPUT's
// FIELD and DIAGNOSTICS change nothing the host keeps. Any other (GLOBAL=YES on *EL PRINT, whose
// request is kept in HistoryActionState::globalElementPrints as well, GLOBAL on any other print
// or database line, MODE, LAST MODE, EXTERIOR, *OUTPUT, HISTORY, the contact keywords' options)
// is named with the keyword line's file and line: the request comes back without it. VARIABLE=
// of a node or element request is named the same way.
void OutputRequestOption(KeywordActionContext& c, int keyword, const std::string& name,
                         const std::string& value);

}  // namespace PelmorOrvia
