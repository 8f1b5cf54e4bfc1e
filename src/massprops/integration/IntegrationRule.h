#pragma once

#include "massprops/integration/IntegrationLevel.h"

namespace Pelmor {

// A numerical integration rule over one reference shape, as a fixed list of levels numbered
// from 1. The levels live in a process-wide table, built on first use and read-only after, that
// ends with a level of 0 points; a rule object holds nothing of its own, so every element
// embeds one and nothing is copied.
//
// A new kind of rule derives from this class and answers Table() with its RuleTable's levels.
// In the rules' comments g = 1/√3, h = √0.6, and ±a, ±b are the four-point Gauss–Legendre
// abscissae (GaussLegendre).
class IntegrationRule {
  public:
    virtual ~IntegrationRule();

    // The number of levels before the ending one, counted on each call.
    virtual int NumLevels() const;
    // The level at position n (1 .. NumLevels()). Any other n gives the ending level of 0
    // points, never a read outside the table.
    virtual const IntegrationLevel& Level(int n) const;

  protected:
    virtual const IntegrationLevel* Table() const = 0;
};

}  // namespace Pelmor
