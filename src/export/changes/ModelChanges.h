#pragma once

#include "pelmor_api/lbc/LbcManager.h"

namespace PelmorOrvia {

class FeModel;
class wabDeck;

// The modes of the model change writers.
enum ModelChangeMode {
    kModelChangeRemove = 1,
    kModelChangeAdd = 2,
};

// One "*MODEL CHANGE, TYPE=ELEMENT" block for the element removal object at the handle: remove,
// or add back with ADD=STRAIN FREE / ADD=WITH STRAIN by its "element_reactivation" (0 / 1; any
// other value: the bare keyword). The elements of its first target set that are in the subset
// export follow, eight ten-column ids to a line separated by ",", the last line without it. An
// object without locations is logged and skipped. Adding back reads "element_reactivation"
// without a presence test (the getter's error passes out). 0.
int writeElementChange(FeModel* model, wabDeck& deck, const AttAccessProxy<LbcManager>& object,
                       int mode);
int writeElementRemove(FeModel* model, wabDeck& deck, const AttAccessProxy<LbcManager>& object);
int writeElementAdd(FeModel* model, wabDeck& deck, const AttAccessProxy<LbcManager>& object);

// One "*MODEL CHANGE, TYPE=CONTACT PAIR, REMOVE" (or ", ADD") block for the contact object at the
// handle, with the data line "<target region>,<source region>" ("Target Region" or else
// "TargetRegion", "Source Region" or else "SourceRegion"; names deck-safe). A region attribute
// that names no region throws the region manager's error. 0.
int writeContactPairChange(FeModel* model, wabDeck& deck, const AttAccessProxy<LbcManager>& object,
                           int mode);
int writeContactPairRemove(FeModel* model, wabDeck& deck, const AttAccessProxy<LbcManager>& object);
int writeContactPairAdd(FeModel* model, wabDeck& deck, const AttAccessProxy<LbcManager>& object);

}  // namespace PelmorOrvia
