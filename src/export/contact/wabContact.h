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
//     *CONTACT PAIR,
//      ADJUST=<adjust>,                 adjust set and (tied or adjust not 0)
//      EXTENSION ZONE=<zone>,           each of these three when set (not -777777)
//      HCRIT=<hcrit>,
//      SMOOTH=<smooth>,
//      SMALL SLIDING,                   when smallSliding
//      TIED,                            when tied
//      TYPE=SURFACE TO SURFACE,         when typeOption is not 0
//      INTERACTION=<interaction>
//      <slave>, <master>               (after one blank)
//      <master>, <slave>               when symmetric
//     *SURFACE INTERACTION, NAME=<interaction>
//     *SURFACE BEHAVIOR ...            abqSurfaceBehavior
//     *FRICTION ...                    abqFriction
//
// Every option is a line of its own ending in ","; INTERACTION= ends the keyword. Reals are in the
// deck's real format. A tied pair whose adjust is unset gets adjust 0, stored in the record: the
// only change the write makes. The names are written as they stand; the writers fill them with
// deck-safe texts. Nothing is counted in the keyword summary.
class wabContact {
  public:
    virtual ~wabContact() = default;
    // Writes the four blocks; 0.
    virtual int wabFormat(wabDeck& deck);

    std::string slaveName;
    std::string masterName;
    std::string interactionName;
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

}  // namespace PelmorOrvia
