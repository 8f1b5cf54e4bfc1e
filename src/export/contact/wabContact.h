#pragma once

#include <string>

#include "export/contact/abqFriction.h"
#include "export/contact/abqSurfaceBehavior.h"
#include "pelmor_api/base/Tolerance.h"

namespace PelmorOrvia {

class wabDeck;

// One structural contact pair: made on the stack of one contact writer, filled (names by the
// writer, options by readContactPairParams), written once by wabFormat:
//
//     *CONTACT PAIR, ADJUST=<adjust>, EXTENSION ZONE=<zone>, HCRIT=<hcrit>, SMOOTH=<smooth>,
//         SMALL SLIDING, TIED, TYPE=<type>, INTERACTION=<interaction>
//      <slave>, <master>               (after one blank)
//      <master>, <slave>               when symmetric
//     *SURFACE INTERACTION, NAME=<interaction>
//     *SURFACE BEHAVIOR ...            abqSurfaceBehavior
//     *FRICTION ...                    abqFriction
//
// The keyword is one line (CalculiX does not join continued keyword lines; the longest, with
// every option and an 80-character name, stays within Abaqus's 256 characters), each option
// after ", " and only when it applies: ADJUST when set and (tied or not 0); EXTENSION ZONE,
// HCRIT and SMOOTH when set (not -777777); SMALL SLIDING, TIED when on; TYPE always
// (contactTypeOption: CalculiX refuses a pair without it; Abaqus's default is NODE TO SURFACE).
// Reals are in the deck's real format. A tied pair whose adjust is unset gets adjust 0, stored
// in the record.
//
// Pairs that share one interaction (the same interactionKey, not 0) name it and the first writes
// it: the later ones write their *CONTACT PAIR block alone. The interaction's name is given by the
// interactions' book of the deck's names (export/names/EntityNames.h) under its identity: its
// parameter object, else interactionIdentity (the contact object), else its name. The book keeps
// the interactions apart as the solvers read names (case, blanks and quotes ignored, at most 80
// characters); an interaction whose name another holds takes pairName instead, and a suffix if
// that is taken too; with neither name it is "ORVIA_INTERACTION" (with its suffix). The deck keeps,
// by parameter object, the name its interaction was written under
// (wabDeck::interactionsOfParameters, which the step's *CHANGE FRICTION blocks name), and so does
// a pair's own interaction over a parameter object without a name (parametersId). The names
// are written as they stand; the writers fill them with deck-safe texts. Nothing is counted in
// the keyword summary.
class wabContact {
  public:
    virtual ~wabContact() = default;
    // Writes the pair and, unless written before, its interaction; 0.
    virtual int wabFormat(wabDeck& deck);

    std::string slaveName;
    std::string masterName;
    std::string interactionName;
    // The contact object's own name, the interaction's name when another took interactionName.
    std::string pairName;
    // The interaction's identity: the id of its parameter object, 0 when it has none; then the
    // contact object's ("pair:<id>").
    int interactionKey = 0;
    std::string interactionIdentity;
    // The id of the parameter object the pair takes its properties from, 0 when none: a pair
    // whose interaction is its own (the parameter object has no name) still carries the object's
    // properties, so a change of them in a step names this interaction too.
    int parametersId = 0;
    double adjust = kUnsetValue;
    double extensionZone = 0.1;
    double hcrit = kUnsetValue;
    double smooth = 0.2;
    int typeOption = 0;
    bool tied = false;
    bool smallSliding = false;
    bool symmetric = false;
    abqSurfaceBehavior surfaceBehavior;
    abqFriction friction;
};

// ", TYPE=SURFACE TO SURFACE" for a type option other than 0, else ", TYPE=NODE TO SURFACE".
const char* contactTypeOption(int typeOption);

}  // namespace PelmorOrvia
