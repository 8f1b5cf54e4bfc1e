#pragma once

#include <vector>

namespace PelmorOrvia {

class wabDeck;

// One linear constraint equation of the deck: sum(coefficient x value of the DOF at the node) = 0,
// written as an "*EQUATION" block. A value: copies carry every term.
//
//     *EQUATION
//              4                                        the number of terms ("%10d")
//      node,  dof, coefficient,  node, ..., coefficient, three terms to a line; every term but
//      node,  dof, coefficient                           the very last is followed by ","
//
// A term is node (writeInt), ", ", DOF (writeInt), ",", coefficient (writeReal: -777777 is one
// blank). An equation without terms writes its count line 0 and nothing more. Nothing here is
// counted in the keyword summary: the writers that use equations count their own keywords.
class abqEquation {
  public:
    struct Term {
        int node;
        int dof;
        double coefficient;
    };

    abqEquation() = default;
    abqEquation(const abqEquation&) = default;
    abqEquation& operator=(const abqEquation&) = default;
    virtual ~abqEquation() = default;

    void addTerm(int node, int dof, double coefficient) {
        terms.push_back({node, dof, coefficient});
    }

    // The keyword line, then the equation. 0.
    int wabFormat(wabDeck& deck) const;
    // The equation alone (count line and terms), so that several can follow one keyword line. 0.
    int wabFormatTerms(wabDeck& deck) const;

    // Carried with the record, never written.
    int id = -1;
    std::vector<Term> terms;
};

}  // namespace PelmorOrvia
