#pragma once

#include <string>
#include <vector>

#include "reader/history/abrEquationTerm.h"

namespace PelmorOrvia {

// One *EQUATION: its terms in deck order, the deck line that starts it (its count line; 0 when
// not known) and its fault. AddTerm keeps a term on a positive node whose degree of freedom is
// a displacement or rotation (1 to 6) or the temperature (11); any other term is not kept and
// gives the equation its fault (the first one given stays), as does SetFault: without one of
// its terms the equation would tie other values, so an equation with a fault is never sent but
// named with it.
class abrEquation {
  public:
    static constexpr int kFirstDof = 1;
    static constexpr int kLastDof = 6;
    static constexpr int kTemperatureDof = 11;

    void AddTerm(int node, int dof, double coefficient);
    void SetFault(const std::string& fault) { fault_ = fault_.empty() ? fault : fault_; }
    void SetLine(int line) { line_ = line; }
    void Clear() {
        terms_.clear();
        fault_.clear();
        line_ = 0;
    }

    int TermCount() const { return static_cast<int>(terms_.size()); }
    const std::vector<abrEquationTerm>& Terms() const { return terms_; }
    const std::string& Fault() const { return fault_; }
    int Line() const { return line_; }
    // Terms or a fault: something to send or to name.
    bool IsEmpty() const { return terms_.empty() && fault_.empty(); }

  private:
    std::vector<abrEquationTerm> terms_;
    std::string fault_;
    int line_ = 0;
};

}  // namespace PelmorOrvia
