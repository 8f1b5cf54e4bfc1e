#pragma once

#include <vector>

#include "query/LabelSlots.h"

namespace PelmorOrvia {

class ElementIteratorColl;
class FeModel;

// The offset of each listed shell element's reference surface, one double per element at the
// position of its label in the caller's list (borrowed arrays; the caller lists exactly the
// elements the model holds).
//
// offset = -Z0 * t, with t the element's first corner thickness (ThicknessQuery) and Z0 the
// "Z0_ABQ" of the "Shell Property" the element references (0 when the property lacks it). A
// "Laminate" moves it by its reference plane ("Reference Plane Location", or the plane a zone
// inherits): 0 adds -t/2, 1 nothing, 2 +t/2, any other the bottom fibre distance + t/2 (the
// property's "Bottom Fiber Distance" or the zone's inherited one, 0 when unset). Properties of
// types other than "Shell Property", "Laminate Property" and "Laminate" store nothing.
class ShellOffsetQuery {
  public:
    ShellOffsetQuery(FeModel* model, int count, const int* labels, double* offsets);

    FeModel& Model() const { return *model; }
    int NumElements() const { return count; }
    // Fills the thickness table over the same labels (its answer is not looked at).
    void ReadThicknesses();
    // Stores the element's offset: 0 done, -2 no "Shell Property" property.
    int ElementOffset(const ElementIteratorColl& element);

  private:
    FeModel* model;
    int count;
    const int* labels;
    double* offsets;
    LabelSlots slots;
    std::vector<double> thicknesses;
};

// Runs the query over every element of the model: 0 done; -1 a count that differs from the
// model's elements or an element not of the thirteen shell types; -2 as ElementOffset.
int QueryShellOffset(ShellOffsetQuery& query);

}  // namespace PelmorOrvia
