#pragma once

#include <string>

namespace PelmorOrvia {

class wabDeck;

// ", OP=NEW" on a keyword line of a step's loads or boundary conditions, once per keyword and step.
// The solvers honour OP=NEW on the first block of a keyword in a step only (CalculiX warns
// "parameter not recognized" on the others; a later one that were honoured would take out the
// blocks of the same step before it), so every writer that would put it on a keyword line asks
// here: the spelling given for the first block of the keyword (the card up to its first ',',
// read without case or blanks) in step stepNumber, "" for every later block of it in that step.
// The deck's book remembers the step and its keywords.
const char* opNewOnce(wabDeck& deck, int stepNumber, const std::string& card,
                      const char* spelling = ", OP=NEW");

}  // namespace PelmorOrvia
