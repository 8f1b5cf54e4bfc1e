#pragma once

#include <memory>
#include <vector>

#include "massprops/builders/MassProp.h"

namespace PelmorOrvia {

// Builds a shell triangle or quadrilateral from the element's "Shell Property", by the
// property's type name (compared exactly):
//   "Shell Property"     one material ("material"), the nodal thicknesses or "element thickness"
//                        (warned about when unset), "nonstructural mass" per area
//   "Laminate Property"  the basic laminate: layers 1 to 25 of "material<i>" and "T<i>", each
//                        missing material or thickness warned about and ending the layers
//   "Laminate"           the advanced laminate: the plies, a ply without material warned about
//                        and skipped, a ply whose material has no density skipped silently
// A laminate's density is the thickness-weighted mean of its layers, its thickness the nodal
// thicknesses or the sum of the layers, its nonstructural mass "NSM". Any other type gives no
// element. The element type gives the shape (S8R, S4 ... a quadrilateral; STRI65, S3 ... a
// triangle); for a type the table does not know, the corner count is the kept node count, halved
// above 5 (3 and 6 give a triangle, 4 and 8 a quadrilateral), and any other count gives no
// element.
class ShellMassProp : public MassProp {
  public:
    ShellMassProp(FeModel& model, ElementIteratorColl& element);

    std::unique_ptr<Pelmor::FiniteElement> CreateElement() override;

  private:
    std::unique_ptr<Pelmor::FiniteElement> CreateShellElement(Proxy& property);
    std::unique_ptr<Pelmor::FiniteElement> CreateBasicLaminateElement(Proxy& property);
    std::unique_ptr<Pelmor::FiniteElement> CreateAdvancedLaminateElement(Proxy& property);
    // The laminate's element from its layer lists (equal lengths, not empty).
    std::unique_ptr<Pelmor::FiniteElement> LaminateElement(Proxy& property,
                                                           const std::vector<double>& densities,
                                                           const std::vector<double>& thicknesses);
    std::unique_ptr<Pelmor::FiniteElement> Build(const std::vector<double>& thicknesses,
                                                 double density, double nonstructuralMass);

    int cornerCount;
};

}  // namespace PelmorOrvia
