#pragma once

#include <string>
#include <vector>

#include "export/lbc/ConstraintWriters.h"

namespace PelmorOrvia {

class FeModel;
class wabDeck;

// The constraints of one step of the active solution (entries of category constraint in the
// step's LbcManager, in entry order); answers the number of constraints counted.
//
// Model-data pass (mode 0): a constraint without locations is logged ("      Boundray
// condition set <name> is applied to geometry that is partially meshed or not meshed at all.
// Skip it.") and not counted. Every other constraint is counted; its "description" texts
// become comment lines ("**%", then "**%<text>" per line of text) and its constraint set
// BC_<name>_Step<n> follows. A constraint whose block holds values at nodes (every family but
// the films and the contact interference) has the node set of its locations' nodes
// (LbcNodeWalk: a node, an element's nodes, a face's or an edge's nodes), which its lines may
// name:
//                *NSET, NSET=<set>          and the node ids
// A film and a contact interference have the set of the type of the first location:
//     node       *NSET, NSET=<set>          and the node ids
//     element    *ELSET, ELSET=<set>        and the element ids
//     face       *SURFACE, TYPE=ELEMENT, NAME=<set>, then "<element id>,S<n>" lines (shells
//                and axisymmetric solids: SPOS for face 1, SNEG otherwise); none for
//                "Manual Abaqus Contact Interference" and for a "FreeConvection" with
//                "distributionType" 19 (its *FILM names each face)
//     edge       *NSET, NSET=<set>          and the edge nodes, each once; none for
//                "FreeConvection"
// Id lists are "%10d," per id, eight to a line (the last id keeps its comma). Locations outside
// a subset export are left out.
//
// History pass (mode 1), inside the step: per constraint with locations the comment lines
//     **%
//     **%Comment <name> (<host type name>)
//     **%
// then its keyword (the card without its '*') is counted in the KeywordSummary, and the family
// writer of its host type name (exact, case and blanks matter) writes the block and says
// whether it counts. The keyword lines written remember BOUNDARY, CFILM, SFILM and FILM as
// written in the step. The step ends with "**%", "**% Number of Constraints = %10d in current
// step", "**%"; a later step then ends each of those keywords written by the steps before it
// and not by itself with "*<KEYWORD>, OP=NEW" (in the order above), whether or not it holds
// constraints of other keywords, and the keywords remembered become the step's own. Step
// number 1 forgets them in either pass. A later step that holds every degree of freedom the step
// before it held (a fixed constraint's, a DOF group's or an enforced range's, at any value and
// however the constraints split them; any other constraint the same type, locations and values)
// writes its blocks without ", OP=NEW" (constraintsStartOver): the values it gives replace those
// before, and ccx refuses a beam's rotations held again after OP=NEW.
//
// Perturbation steps (a linear perturbation static, a buckling or a frequency step) go on from
// the base state, the constraints of the last general step before them, which the solver keeps.
// A perturbation step that holds every constraint of the base state writes only the others, its
// own, without ", OP=NEW"; each base-state constraint gets its comment lines and
//     **% held by the base state, which goes on in this step
// and counts. Such a step ends no keyword, and the keywords remembered after it are those of the
// steps before it together with its own. (A value given in a perturbation step is a
// perturbation: ccx writes an enforced value of a frequency step into each mode.) A perturbation
// step that lacks one of them, or one after no general step, writes all as any later step does.
// A frequency step writes the enforced values of its blocks as 0 (enforcedValue).
int wabConstraints(int analysisType, FeModel* model, AttAccessProxy<StepManager> step,
                   wabDeck& deck, int mode, int stepNumber,
                   const ConstraintWriters& writers = ConstraintWriters::Standard());

// The keywords of the keyword lines written by the current step (by the steps before it while
// a step starts): the deck's book.
struct ConstraintKeywords {
    bool boundary = false;
    bool cfilm = false;
    bool sfilm = false;
    bool film = false;
};
ConstraintKeywords& constraintKeywords(wabDeck& deck);

// Whether a block of the step starts its keyword over (", OP=NEW"): in every step after the
// first, but not in a step that holds every constraint of the step before it (the same type,
// locations and values): then nothing is to be removed, and a solver that builds what it
// derives from a constraint only in the first step (CalculiX's shell-node rotations) computes
// the same.
bool constraintsStartOver(const ConstraintStep& step);

// The keyword line of a constraint block: the card, ", OP=NEW" after the first step, a line
// break. CR and LF of the card become blanks.
void writeConstraintKeywordLine(const ConstraintStep& step, const std::string& card);

// Where a block's amplitude goes on its keyword line.
enum AmplitudePlace {
    kAmplitudeBeforeOpNew,  // *BOUNDARY, AMPLITUDE=A1, OP=NEW
    kAmplitudeAfterOpNew,   // *BOUNDARY, OP=NEW, AMPLITUDE=A1
};

// The keyword line of a block whose values scale an amplitude: as above, with the parameter
// (", AMPLITUDE=" or a family's own spelling) and the amplitude name (through makeDeckSafe,
// as writeLbcAmplitude writes it) before or after ", OP=NEW". An empty name writes the plain
// line.
void writeConstraintKeywordLine(const ConstraintStep& step, const std::string& card,
                                const std::string& amplitudeName, AmplitudePlace place,
                                const char* parameter = ", AMPLITUDE=");

// A named amplitude parameter of a keyword line (", FILM AMPLITUDE=" and the table's name).
struct KeywordAmplitude {
    const char* parameter;
    std::string name;
};

// The keyword line of a block with several amplitudes, all after ", OP=NEW", in the order given;
// names through makeDeckSafe, an empty name leaves its parameter out.
void writeConstraintKeywordLine(const ConstraintStep& step, const std::string& card,
                                const std::vector<KeywordAmplitude>& amplitudes);

// The value a block writes for an enforced degree of freedom: 0 while wabConstraints writes a
// frequency step (the modes are held at 0 there, whatever the constraint's value; ccx writes a
// value given in the step into every mode, where the model data's value is not), else the value.
double enforcedValue(wabDeck& deck, double value);

// The constraint set name of the model data: "BC_" + name + "_Step" + step number. The name
// passes makeDeckSafe (a plain name stays as it is); the whole is given by the sets' book under
// the constraint's identity (its id and the step): two constraints of one name in a step have
// sets of their own.
std::string constraintSetName(wabDeck& deck, const std::string& name, int constraintId,
                              int stepNumber);

}  // namespace PelmorOrvia
