#pragma once

#include "query/LabelSlots.h"

namespace PelmorOrvia {

class ElementIteratorColl;
class FeModel;

// The material-orientation directions of the listed elements, as the deck orients them: per
// element, at the position of its label in the caller's list times its own count, 3 doubles
// (shells and axisymmetric elements: the first direction) or 6 (solids: the first and the second
// direction). A caller that may list solids gives room for 6 doubles per label. Borrowed arrays;
// the caller lists exactly the elements the model holds.
//
// The system that orients an element (ResolveMaterialOrientationCsys): the element's own method
// menu ("shell mov method menu" for shells and axisymmetric elements, "solid mov method menu" for
// solids) unless it says "from the property" (2 for shells, 3 for solids); then the property the
// element references ("Shell Property", "Solid Property", "Laminate Property" for SC8R and SC6R,
// "GasketSection" for the GK3D types), when its "material orientation toggle" or "section
// orientation toggle" is set. No system (-1): (1, 0, 0) and (0, 1, 0). A system that is not
// defined: the direction from the element's first node to its second. Rectangular: its X (and
// Y) axis. Cylindrical and spherical: about the element's centroid (for a cylindrical system in
// its XY plane), the tangential direction z x r first, then r x (z x r).
class MaterialOrientationQuery {
  public:
    MaterialOrientationQuery(FeModel* model, int count, const int* labels, double* values);

    FeModel& Model() const { return *model; }
    int NumElements() const { return count; }
    int ValuesPerElement() const { return valuesPerElement; }
    void SetValuesPerElement(int number) { valuesPerElement = number; }
    // The element's values (ValuesPerElement() of them); null when its label is not listed.
    double* ValuesOf(int label) const;

  private:
    FeModel* model;
    int count;
    double* values;
    LabelSlots slots;
    int valuesPerElement = 3;
};

// Fills the values of every element of the model: 0 done, -1 a count that differs from the
// model's elements. A system label the model does not hold throws.
int QueryMaterialOrientation(MaterialOrientationQuery& query);

// The label of the system that orients the element's material, -1 for none; sets the query's
// values per element by the element's type (an element of no orientation group leaves it).
int ResolveMaterialOrientationCsys(MaterialOrientationQuery& query,
                                   const ElementIteratorColl& element);

}  // namespace PelmorOrvia
