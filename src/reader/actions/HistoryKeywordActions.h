#pragma once

#include "reader/parser/DeckBlock.h"
#include "reader/records/abrParameterValue.h"

namespace PelmorOrvia {

class KeywordActionContext;
class KeywordActionTable;

// The actions of the history keywords: *STEP and *END STEP, the procedures (*STATIC, *BUCKLE,
// *FREQUENCY, *HEAT TRANSFER), the load and boundary-condition keywords (parameters, ends,
// and the *TEMPERATURE data lines), *MODEL CHANGE and *INITIAL CONDITIONS. They drive the
// history state of KeywordActionState (HistoryActionState.h). The procedure, load, output and
// initial-condition data lines are read by their own group.
//
// Steps. *STEP parameters go to the step: AMPLITUDE, NAME, NLGEOM text (a bare NLGEOM is
// "YES"); INC integer 1; PERTURBATION flag; MONOTONIC and UNSYMM without a value. The end of a
// *STEP block begins history data (for the rest of the parse), gives the step the procedure
// "UNKNOWN" and opens it ("  ...Done parsing *STEP Line" once). A procedure keyword names the
// procedure at its end and writes its line each time: *STATIC "STATIC" (STABILIZE real 0),
// *BUCKLE "BUCKLE" (EIGENSOLVER upper text), *FREQUENCY "FREQ" (EIGENSOLVER, NORMALIZATION
// upper text), *HEAT TRANSFER "HEAT TRANSFER". *END STEP stores the step and counts it only
// when a step is open ("  ...Done parsing *END STEP Line" once); another *END STEP does
// nothing.
//
// Loads. Parameters reach the load block only in history data; before the first *STEP the
// model-data keywords (*BOUNDARY, *RADIATE, *SFILM, *FILM) are stored without them, with
// in-history flag 0, and the others are skipped with their skip line, once per keyword
// (*DLOAD and *DSLOAD share theirs). OP=NEW (in any case) also sets the step's OP=NEW option
// for the keyword's kind. A parameter of *BOUNDARY or *CLOAD clears the pre-tension flag.
// At the end (kinds 4001-4010):
//   *BOUNDARY   stored unless a line went to the pre-tension loads; Constraints
//   *CLOAD      in history data and not on pre-tension nodes; Loads, Cload
//   *DLOAD, *DSLOAD  in history data and without a skipped line; Loads, Dload. The first
//               stored block of either writes the shared once-line, a *DSLOAD with its two
//               notes; a block with a skipped line writes its first line each time.
//   *CFLUX, *DFLUX, *CFILM  in history data; Loads
//   *TEMPERATURE in history data; Loads, also when skipped
//   *RADIATE    always, in-history flag; Loads    *SFILM/*FILM  always, in-history flag;
//               Constraints
// A block dropped or skipped is reset (abrHistory::ResetLoadBC), so nothing of it reaches
// the next block; the pre-tension and skipped-line flags are cleared at the end of every
// block of the keywords that use them.
//
// *TEMPERATURE lines (history data only): at most eight comma fields (a line without a comma
// has none); field 1 a node (an integer) or a node set; field 2 the temperature (real 0);
// two fields give the temperature, three or four also the two gradients (real 0); every line
// appends an item, an empty one for any other count.
//
// *MODEL CHANGE. ADD appends an add entry with its value (a bare ADD: "STRAIN FREE"), REMOVE a
// remove entry with "NONE"; TYPE marks the step and adds the type, 1 for CONTACT PAIR (in any
// case), else 0; texts upper-cased. Lines (16 comma fields, or the fixed columns
// "IIIIIIIIIIIIIIII" without a comma): under type 1 the first two fields name a contact pair
// (a line with fewer adds nothing), else the integer fields stage element ids, which the end
// moves into the step as one group.
//
// *INITIAL CONDITIONS. TYPE=TEMPERATURE (in any case) takes the block's lines as the initial
// temperature; any other TYPE skips them and writes the two warnings; without TYPE the lines
// are taken only when an earlier block of the parse chose temperatures. End: "  ...Done
// parsing *INITIAL CONDITIONS Line" once; one initial condition counted.
void AddHistoryKeywordActions(KeywordActionTable& table);

// The parameter sink that adds the value to the current step's parameters (true: the list
// keeps it, and the trace follows whether the upload reads it).
bool ToStepParameter(KeywordActionContext& context, DeckBlock block, int id,
                     const abrParameterValue& value);

// The load kind (abrLoadBCKind) of a load or boundary keyword's block; 0 for any other block.
int LoadKindOfBlock(DeckBlock block);

}  // namespace PelmorOrvia
