#pragma once

#include <vector>

namespace PelmorOrvia {

class AbaqusImporter;

// The step types the step upload gives, in the order of their type texts.
enum class ImportedStepType {
    kGeneral = 0,
    kPerturbation = 1,
    kBuckling = 2,
    kFrequency = 3,
    kSteadyState = 4,
};

// Whether steps of the type are linear perturbation steps (a static perturbation, a buckling
// and a frequency step): the loads of such a step are its own and apply in it alone, the base
// state (the loads and constraints in force) goes on from the last general step before it.
constexpr bool IsPerturbationStep(ImportedStepType type) {
    return type == ImportedStepType::kPerturbation || type == ImportedStepType::kBuckling ||
           type == ImportedStepType::kFrequency;
}

// One deck step as the step upload left it: its deck number (from 1), the index of its entry in
// the solution's StepManager (-1 for a step that was skipped) and its type.
struct ImportedStep {
    int deckNumber = 0;
    int entry = -1;
    ImportedStepType type = ImportedStepType::kGeneral;
};

// Puts the loads, constraints and simulation objects of the model's LbcManager into the steps of
// the active solution (copies through LbcManager::Adopt, so one record may sit in several steps)
// or into the solution itself. steps lists every deck step in deck order; a skipped step gets
// nothing, and what is carried goes on from the imported step before it.
//
// First the records take the names the export's headers give them (HeaderNames.h); a record
// that is an earlier step's record again stands for that record wherever the placement would
// put it, and is then taken out of the model.
//
// Into the step of each imported deck step s, every record under the first rule that takes it
// (the rules are exclusive, in this order), the simulation objects in manager order, then the
// constraints and loads in deck order (by block position, a block's records in manager order),
// then the interferences in manager order; a record is held once by a step:
//   neutral name "Manual Abaqus Contact Interference"  when the interference at the record's tag
//                                belongs to step s
//   category constraint          when a constraint block of step s sits at the record's tag,
//                                but for a model-data block that belongs to the base state
//                                alone (abrLoadBC::BaseStateOnly: later steps hold copies)
//   category load                the same with the load blocks, but never in a frequency step
//   simulation objects by neutral name:
//     ties, couplings, multi-point constraints   into the solution, once
//     "AbaqusElementRemoval"     when its elements are off in step s (the steps the model-change
//                                upload worked out, AbaqusImporter::removalSteps)
//     any other (contact pairs)  by the CONTACT PAIR model changes of step s naming its target and
//                                source regions: REMOVE leaves it out, ADD places it; without one,
//                                the first imported step places it and later ones when the
//                                previous imported step holds an object on the same two regions
//   any other record             nowhere
// Then the loads and constraints of earlier steps are carried, kind by kind in the order of the
// carried rows of the table of load kinds (LoadKindTable.h: *BOUNDARY, *CFILM, *FILM, *CLOAD,
// *DLOAD, *TEMPERATURE, *CFLUX, *DFLUX, *RADIATE): unless step s gives OP=NEW for the kind, every
// record of the kind's category and cards (film conditions under "*SFILM", "*CFILM" and "*FILM")
// whose tag is the position of a block of that kind in an earlier imported general
// step, walking back from the previous imported step over the general steps (a perturbation
// step's own records stay in it) and stopping after the first step or after a step with OP=NEW
// for the kind, less the blocks a restatement in a step up to s ended (abrLoadBC::EndStep): a
// block is carried by reference until a step changes it, so a load active in many steps is one
// record placed into each. A perturbation step takes no loads of earlier steps (its loads are
// its own), only their constraints: the step history marks it OP=NEW for those kinds
// (BuildStepLoadStates).
void PlaceStepContents(AbaqusImporter& importer, const std::vector<ImportedStep>& steps);

// For a deck without *STEP: no step is made
// (the solver computes nothing for such a deck, and a deck the export wrote for a model without
// steps reads back as that model). The ties and couplings go into the solution; every other
// simulation object stays in the model, in no step, as it does when every step of a deck is
// left out.
void PlaceWithoutSteps(AbaqusImporter& importer);

}  // namespace PelmorOrvia
