#pragma once

#include <vector>

namespace PelmorOrvia {

class wabDeck;

// What the connection and coupling writers share.

// The ids of the elements of every element collector whose solver element type name begins with
// the prefix, collector after collector, each in collector order; ascending (stable) when the
// writer puts its lists in a reproducible order (smartDiff).
std::vector<int> ElementIdsOfType(wabDeck& deck, const char* typePrefix);

// A constraint coefficient as the deck gets it: below 1e-9 in absolute value it is 0.
double ConstraintCoefficient(double coefficient);

}  // namespace PelmorOrvia
