#pragma once

#include <unordered_map>

namespace PelmorOrvia {

class AbaqusImporter;

// What the export's headers tell the import about the loads and constraints of a deck it wrote.
//
// Names. The export heads the blocks of each load and constraint with "**%Comment <name>
// (<type>)" (DeckLineMap::HeaderAt of the block's keyword line). The first load or constraint
// record made from a block whose header gives the record's own type (its neutral name) takes the
// header's name, so that a deck the export wrote names its loads and constraints as the model it
// was written from did; any other record keeps the name it was given (by the manager, or by its
// converter: the body lines of a step's later *DLOAD block join the first block's, and make
// records of their own). A copy of an earlier block that a step carries on
// (abrLoadBC::Carried) is no block of the header's.
//
// Restatements. The export writes every load and constraint a step holds into that step, so one
// held in several steps is written once per step under one name. A record of a later step with
// the neutral name, card, subtype and category, the values and the targets of a record of an
// earlier step is that record again: under the same header name, or, where no header names
// either, whatever their generated names (a block that gives a step again what an earlier step
// gave, with or without OP=NEW, changes nothing the solver holds). sameAs maps its index (in the
// model's LbcManager) to the earlier record's index. Records of one step are never taken for one
// another (two equal loads of one step add).
struct HeaderNaming {
    std::unordered_map<int, int> sameAs;
};
HeaderNaming NameRecordsFromHeaders(AbaqusImporter& importer);

}  // namespace PelmorOrvia
