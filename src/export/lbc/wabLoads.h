#pragma once

#include <string>

#include "export/lbc/LoadWriters.h"

namespace PelmorOrvia {

class FeModel;
class wabDeck;

// The loads of one step of the active solution (entries of category load in the step's
// LbcManager, in entry order); answers the number of loads counted.
//
// Model-data pass (mode 0): a load without locations is logged ("      Load set <name> is
// applied to geometry that is partially meshed or not meshed at all. Skip it.") and not
// counted; every other load is counted, whatever its type, and its "description" texts become
// comment lines ("**%", then "**%<text>" per line of text). Nothing else is written.
//
// History pass (mode 1), inside the step: per load with locations the comment lines
//     **%
//     **%Comment <name> (<host type name>)
//     **%
// then its keyword (the card without its leading '*') is counted in the KeywordSummary, and the
// family writer of its host type name (exact, case matters) writes its block and says whether
// it counts; a counted load's keyword kind is remembered as written in the step (CLOAD, DLOAD,
// TEMPERATURE, CFLUX, DFLUX, RADIATE; the card "*CLOAD/*BOUNDARY/*PRE-TENSION SECTION" is a
// CLOAD). A load of another type keeps its comment lines and keyword count only and is not
// counted. The step ends with "**%", "**% Number of Loads = %10d in current step", "**%".
//
// Ending loads: a later step (number above 1) ends each keyword kind written by the steps
// before it and not written by itself with "*<KEYWORD>, OP=NEW" (in the order above), whether
// or not it holds loads of other kinds; a kind it writes again opens with ", OP=NEW" and needs
// no ending. The kinds remembered are then the step's own, so an empty step after an empty step
// writes none.
//
// Perturbation steps (a linear perturbation static, a buckling or a frequency step): their
// loads are their own and apply in them alone; the base state, the loads in force, goes on from
// the last general step. Such a step writes its own blocks and ends no kind of the steps before
// it (an ending there would take loads out of the base state), and the kinds remembered after it
// are those of the steps before it together with its own: the next general step ends the base
// state's kinds it does not write again, and those of the perturbation step too, which a solver
// that keeps a perturbation step's loads (ccx) would otherwise carry on. A later step that counts
// no loads also writes the removal lines of adjusted bolts. The kinds are forgotten by
// wabModelLoads. Step number 1 empties the bolt bookkeeping in either pass.
//
// A family writer may raise LbcWriterStop, which passes on.
int wabLoads(int analysisType, FeModel* model, AttAccessProxy<StepManager> step, wabDeck& deck,
             int mode, int stepNumber, bool reversedWinding,
             const LoadWriters& writers = LoadWriters::Standard());

// The keyword line of a load block: the card, ", AMPLITUDE=" and the amplitude name (through
// makeDeckSafe) when the name is not empty, ", OP=NEW" after the first step (a few load types
// spell it ",OP=NEW": opNew), a line break. Host text cannot break the line: CR and LF of the
// card become blanks.
//     *CLOAD, AMPLITUDE=A1, OP=NEW
void writeLoadKeywordLine(const LoadStep& step, const std::string& card,
                          const std::string& amplitudeName, const char* opNew = ", OP=NEW");

// Whether steps of the host type are linear perturbation steps (a linear perturbation static, a
// buckling or a frequency step), which go on from the base state the last general step left.
bool isPerturbationStepType(const std::string& type);

// Forgets the keyword kinds the steps wrote (the deck's book).
void clearLoadKeywordFlags(wabDeck& deck);

}  // namespace PelmorOrvia
