#pragma once

#include <cstddef>

#include "reader/history/abrLoadBCKind.h"

namespace PelmorOrvia {

// One row per load and boundary kind, read by every layer: the step history (what a restatement
// replaces, what a later block of the step does, what a perturbation step holds), the placement
// into the host's steps (which kinds are carried, in which order, as constraints or loads, by
// which cards of the host's records), the import's ledger and messages (the keyword that names
// the kind) and its load converters (what the lines act on, which analyses read them).

// What a restatement of the kind replaces (StepLoadState.h).
enum class KeyBy {
    DofRange,  // target and each DOF of the item's range or short form
    Dof,       // target and DOF
    Label,     // target and load label (a face load by its load without the face)
    Target,    // target
    None,      // not restated: a pre-tension section is a load of its own
};

// What a later block does in the step of an earlier one of the kind.
enum class LaterBlock {
    // A held value (a displacement, a temperature, a film's or radiation's sink): a later block
    // that names the target again replaces it, as a later line of one block does.
    Replaces,
    // A load or flux: the two blocks add, and both stay.
    Adds,
    // The same, and the body loads of one type and amplitude join the first block that gives
    // one (ccx reads them as one block's lines: two on one target add, and it takes one
    // rotation per element; the upload reads a block's body lines so).
    AddsBodyLoadsInOne,
};

// What a linear perturbation step holds of the kind.
enum class InPerturbation {
    // The base state as the step's own blocks modify it, for that step alone (a support, a
    // film, a radiation).
    BaseState,
    // Its own blocks alone (a load, a flux, a temperature): nothing of the base state joins
    // them, and the step is marked OP=NEW for the kind, so that the placement carries none of
    // the earlier steps' blocks into it.
    OwnOnly,
};

// What the kind's lines act on.
enum class ActsOn { Nodes, Elements, Faces };

struct LoadKindRow {
    int kind;
    // The keyword that names the kind in the listing, the notes and the ledger ("*FILM" for the
    // *FILM and *SFILM blocks alike).
    const char* keyword;
    // Carried from step to step by the step history and the placement (a pre-tension section
    // is not: its bolt acts from the first step on).
    bool carried;
    // The host holds its records as constraints (else as loads), with one of these cards.
    bool constraint;
    const char* card;
    const char* otherCard;
    KeyBy by;
    LaterBlock laterBlock;
    InPerturbation inPerturbation;
    ActsOn actsOn;
    // Read in a heat-transfer model only, or in a structural model only (neither: both).
    bool thermal;
    bool structural;
};

// In the order the placement carries the kinds.
inline constexpr LoadKindRow kLoadKindRows[] = {
    {LOAD_BOUNDARY, "*BOUNDARY", true, true, "*BOUNDARY", nullptr, KeyBy::DofRange,
     LaterBlock::Replaces, InPerturbation::BaseState, ActsOn::Nodes, false, false},
    {LOAD_CFILM, "*CFILM", true, true, "*CFILM", "*FILM", KeyBy::Label, LaterBlock::Replaces,
     InPerturbation::BaseState, ActsOn::Nodes, true, false},
    {LOAD_SFILM, "*FILM", true, true, "*SFILM", "*FILM", KeyBy::Label, LaterBlock::Replaces,
     InPerturbation::BaseState, ActsOn::Faces, true, false},
    {LOAD_CLOAD, "*CLOAD", true, false, "*CLOAD", nullptr, KeyBy::Dof, LaterBlock::Adds,
     InPerturbation::OwnOnly, ActsOn::Nodes, false, true},
    {LOAD_DLOAD, "*DLOAD", true, false, "*DLOAD", nullptr, KeyBy::Label,
     LaterBlock::AddsBodyLoadsInOne, InPerturbation::OwnOnly, ActsOn::Elements, false, true},
    {LOAD_TEMPERATURE, "*TEMPERATURE", true, false, "*TEMPERATURE", nullptr, KeyBy::Target,
     LaterBlock::Replaces, InPerturbation::OwnOnly, ActsOn::Nodes, false, true},
    {LOAD_CFLUX, "*CFLUX", true, false, "*CFLUX", nullptr, KeyBy::Dof, LaterBlock::Adds,
     InPerturbation::OwnOnly, ActsOn::Nodes, true, false},
    {LOAD_DFLUX, "*DFLUX", true, false, "*DFLUX", nullptr, KeyBy::Label, LaterBlock::Adds,
     InPerturbation::OwnOnly, ActsOn::Elements, true, false},
    {LOAD_RADIATE, "*RADIATE", true, false, "*RADIATE", nullptr, KeyBy::Label, LaterBlock::Replaces,
     InPerturbation::BaseState, ActsOn::Faces, true, false},
    {LOAD_PRETENSION, "*PRE-TENSION SECTION", false, false, "*CLOAD/*BOUNDARY/*PRE-TENSION SECTION",
     nullptr, KeyBy::None, LaterBlock::Adds, InPerturbation::OwnOnly, ActsOn::Nodes, false, true},
};
inline constexpr std::size_t kLoadKindCount = sizeof(kLoadKindRows) / sizeof(kLoadKindRows[0]);

// The row of the kind; null for a code that is no load kind.
inline const LoadKindRow* LoadKindRowOf(int kind) {
    for (const LoadKindRow& row : kLoadKindRows) {
        if (row.kind == kind) {
            return &row;
        }
    }
    return nullptr;
}

}  // namespace PelmorOrvia
