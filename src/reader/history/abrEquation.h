#pragma once

#include <vector>

#include "reader/history/abrEquationTerm.h"

namespace PelmorOrvia {

// One *EQUATION: its terms in deck order. AddTerm drops a term whose node is not positive or
// whose degree of freedom lies outside 1 to 6, so a stored equation holds only usable terms.
class abrEquation {
  public:
    static constexpr int kFirstDof = 1;
    static constexpr int kLastDof = 6;

    void AddTerm(int node, int dof, double coefficient);
    void Clear() { terms_.clear(); }

    int TermCount() const { return static_cast<int>(terms_.size()); }
    const std::vector<abrEquationTerm>& Terms() const { return terms_; }

  private:
    std::vector<abrEquationTerm> terms_;
};

}  // namespace PelmorOrvia
