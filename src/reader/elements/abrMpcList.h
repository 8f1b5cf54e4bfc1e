#pragma once

#include <vector>

#include "reader/elements/abrMpc.h"

namespace PelmorOrvia {

// The stored *MPC constraints, read in ascending first-node order. Every constraint stored is
// kept: several on one node (beams from one independent node on lines that other constraints
// interrupt, or in blocks of their own) follow each other in the order stored. Constraints
// stored in ascending order append; others are sorted in (stably) before the next read.
//
// The final element pass numbers the families (Number) and records the first and the last
// family number given (both 0 before).
class abrMpcList {
  public:
    void Add(const abrMpc& mpc);
    int Count() const { return static_cast<int>(Sorted().size()); }
    // The i-th constraint in first-node order, 0 <= i < Count (Pelmor::Invariant otherwise).
    const abrMpc& At(int i) const;

    // From position on, each constraint without a family number (0 or less) that starts a
    // family not numbered yet gets ++counter, and every later constraint of its family
    // (MpcFamily: same text and class) the same number; a constraint with a number that comes
    // before the first unnumbered one of its family keeps its number. Returns the counter.
    int Number(int position, int counter);

    int FirstFamilyNumber() const { return firstFamily_; }
    int LastFamilyNumber() const { return lastFamily_; }
    void SetFamilyNumbers(int first, int last);

  private:
    const std::vector<abrMpc>& Sorted() const;

    mutable std::vector<abrMpc> mpcs_;
    mutable bool sorted_ = true;
    int firstFamily_ = 0;
    int lastFamily_ = 0;
};

}  // namespace PelmorOrvia
