#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "reader/history/LoadTargets.h"
#include "reader/history/abrStep.h"

namespace PelmorOrvia {

// Each step's loads and boundary conditions as the solver holds them, built once after the
// parse so that every later query and the placement into the host's steps read the same state.
//
// A block restated in a later step without OP=NEW modifies what is active (OP=MOD, the
// default): for the node or set and the degree of freedom (or load label) it names, its value
// replaces the earlier one; everything else stays active. A general step the import reads keeps
// the earlier blocks it does not restate where they are: the placement carries them on by
// reference, as it carries a kind the step has no block of. An earlier block it restates ends
// at the step (abrLoadBC::EndStep: it is carried into no step from this one on), and what the
// restatement leaves of it (the members and DOFs not restated) becomes a carried copy of the
// step's own, after its own blocks. A load active in a thousand steps is so one block, not a
// thousand copies. Any other step with blocks of a kind and no OP=NEW for it (a perturbation
// step's constraints, a step the import leaves out, the first imported step after such a step
// changed the kind) gets the blocks active before it copied in, without the items it restates,
// and is marked OP=NEW for the kind: the step then holds the whole state of the kind, and
// nothing older is carried into it. A step without blocks of a kind leaves the kind as the step
// before it left it (the placement carries it). Kinds and what a restatement replaces:
//   *BOUNDARY                target and each DOF of the item's range or short form; an
//                            earlier range that is restated in part keeps its other DOFs
//                            (ENCASTRE restated at DOF 3 stays at 1-2 and 4-6)
//   *CLOAD, *CFLUX           target and DOF
//   *DLOAD, *DFLUX, *SFILM, *CFILM, *RADIATE   target and load label (in any case)
//   *TEMPERATURE             target
// Within one step, a later block of a held value (*BOUNDARY, *TEMPERATURE, *SFILM, *CFILM,
// *RADIATE) that names a target again replaces what the step's earlier blocks gave it, as a later
// line of one block does (the earlier block keeps the rest; a block left without items goes);
// the loads and fluxes of two blocks of one step add, and both stay.
// The target is matched member by member: an item on a node or element set stands for each
// member of the set, so a later line on node 5 replaces node 5's value from an earlier line on a
// set holding 5 (the set's line stays for its other members, as one line per member), a later
// line on a set replaces the earlier values of each of its members, and two sets meet on the
// members they share. An item on an element-based surface is matched face by face (the solver
// keys such a load by element and face): a later line on another surface of the same faces
// replaces it. A face load (LoadLabel.h, FaceLoadOf) is one key whichever form names the face:
// a *DSLOAD on a surface's face, a *DLOAD P4 on the element or on an element set that holds it
// (and the same for *DFLUX, *SFILM and *RADIATE) restate each other. A line that restates some of
// its faces, not all, leaves it whole (a face of a surface is no line of its own) and notes
// receives a warning at that line (changed: the host adds the two loads there, the solver replaces
// the earlier one). An item on a node-based surface, and one whose set does not exist, is matched
// by its name. A linear perturbation step (*BUCKLE, *FREQUENCY, *STATIC with PERTURBATION on *STEP)
// changes nothing of the base state: the next general step goes on from the state the last general
// step left, or the model data (the *BOUNDARY, *RADIATE and *SFILM blocks before the first *STEP,
// stored with step 1) when no general step came before it. Its loads (*CLOAD, *DLOAD, *TEMPERATURE,
// *CFLUX, *DFLUX) are left as read, its own alone (a *FREQUENCY step takes none of them), and the
// step is marked OP=NEW for each of these kinds, so that nothing earlier is carried into it; its
// boundary conditions, films and radiation are those of the base state as its own blocks modify
// them, for that step only (the table of load kinds, LoadKindTable.h, decides which kind is
// which). A step the import leaves out (a procedure the import does not read: *DYNAMIC ..., named
// or not) changes the state as any step does, since the solver carries its loads and boundary
// conditions on: the next imported step that has no blocks of a kind it changed gets the state
// copied in (marked OP=NEW for the kind), as the placement would carry only the step before. A
// *CLOAD line of magnitude 0 removes the earlier load of its node and DOF and is then no load of
// its own; a block left without items goes. The copies of earlier blocks a step holds are marked
// Carried(). The active blocks are found by their targets (each member of a set, or the name of an
// item matched by name), so a step costs what its own blocks and the blocks they restate hold, not
// what is active. Returns the number of earlier items that a restatement replaced; settledLines,
// when given, receives per kind the number of lines whose work is done in the state and that are no
// load of their own: the zero *CLOAD lines the deck gave, and the lines a later block of their step
// replaced whole. targets, when given, answers the members of a named item (LoadTargets::ForEach,
// silently); without it every item is matched by its id or name.
//
// OP=NEW in the first step takes the model data of its kind out as it takes out what earlier
// steps gave (ccx computes the first step without them): a general first step holds none of
// it, and its lines are settled (their work is done); a perturbation first step leaves it out
// of itself alone (BaseStateOnly), and the next general step goes on from it, as Abaqus reads a
// perturbation step (noted: ccx removes it for good).
// The body loads (GRAV, CENTRIF, ROTA) of one type and amplitude that a step gives in several
// *DLOAD blocks join the first block that gives one: ccx reads the lines of a step's blocks as
// the lines of one block (two on one target add; it takes one rotation per element), and the
// upload reads a block's body lines so (BodyLoads.cpp); two records on two sets of the same
// elements would not add (ccx takes one centrifugal load per element).
//
// Where the import follows Abaqus's documented reading and ccx computes the deck otherwise,
// notes receives a note at the line (the state is built as Abaqus reads it):
//   a block of a linear perturbation step followed by a general step that does not give each of
//     its items again (nor OP=NEW for its kind): it stays in its step, ccx carries it on into
//     the later general steps;
//   a non-zero *BOUNDARY value active when a *FREQUENCY step begins that the next general step
//     does not give again (nor OP=NEW): it holds on, ccx computes it as 0 after the frequency
//     step (a *BUCKLE step leaves it as it was in ccx too);
//   OP=NEW in a perturbation first step: the model data goes on into the later general steps;
//   a general step that holds no *BOUNDARY after a perturbation step that gave one: the step
//     has no support (ccx would hold the perturbation step's);
//   a body load of a general step, without OP=NEW, on elements an earlier step's body load of
//     the same type acts on, by another target (a set, then an element of it) or, for GRAV, in
//     another direction: it replaces the earlier one there, ccx keeps both;
//   *BOUNDARY, OP=NEW in a step after the first that holds a rotation (DOF 4 to 6) of a beam
//     node (beamNode answers true for it): the step holds what it gives, as Abaqus reads it; ccx
//     ties a beam node's rotations to the nodes of the beam's expansion by equations, and after
//     OP=NEW it may stop on them ("zero coefficient in cascade"). Noted at the parameter OP.
using ItemTargets = std::function<void(int kind, const abrLoadItem& item,
                                       const std::function<void(const LoadTarget&)>& each)>;
using NodeTest = std::function<bool(int node)>;
struct StepStateNote {
    StepStateNote(int atLine, std::string what, std::string ofParameter = std::string())
        : line(atLine), text(std::move(what)), parameter(std::move(ofParameter)) {}
    int line = 0;
    std::string text;
    // The parameter of the keyword line the note is of; empty for the whole line.
    std::string parameter;
    // The host holds the line otherwise than the solver computes it (a warning, not a note).
    bool changed = false;
};
int BuildStepLoadStates(std::vector<abrStep>& steps,
                        std::map<int, std::int64_t>* settledLines = nullptr,
                        const ItemTargets& targets = nullptr,
                        std::vector<StepStateNote>* notes = nullptr,
                        const NodeTest& beamNode = nullptr);

}  // namespace PelmorOrvia
