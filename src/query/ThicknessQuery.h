#pragma once

#include <unordered_map>
#include <vector>

#include "query/LabelSlots.h"

namespace PelmorOrvia {

class ElementIteratorColl;
class FeModel;

// The corner thicknesses of shell elements, as the deck would give them: four doubles per
// element, one per corner in the order of its corner nodes, the corners it lacks unset
// (-777777). An element has 4 corners when its node count (trailing 0 ids dropped) is divisible
// by 4, else 3 when divisible by 3.
//
// A query writes either into a caller's arrays (the caller lists exactly the elements the model
// holds; element i's values go to positions 4i to 4i+3 of the label's position; an element whose
// label is not listed is skipped), or into arrays of its own sized for one mesh collector, filled
// in walk order (Values(0) is the first element walked).
//
// Where a thickness comes from: the element's nodal thicknesses of kind 0, unless the midsurface
// thickness is ignored (the element's "ignore midsurface thickness", overridden by its property's
// own when the property has one) or there are none; then the "Shell Property" the element
// references: a "Shell Property" its "element thickness" (0 when unset), a "Laminate Property" the
// sum of "T1", "T2" ... up to the first unset, a "Laminate" the sum of its plies; other property
// types write nothing. Uniform nodal thicknesses give every corner the first value; otherwise
// corner k takes the thickness at the element's k-th node. Any failure while reading nodal
// thicknesses falls back to the property.
//
// Run answers 0 when done; -1 for a count that differs from the model's elements (caller arrays)
// or an element of a type other than the thirteen shell types (the elements handled before keep
// their values); -2 for an element without its "Shell Property" property.
class ThicknessQuery {
  public:
    // Over the caller's arrays: count labels, and values room for 4 doubles per label. Borrowed.
    ThicknessQuery(FeModel* model, int count, const int* labels, double* values);
    // Over mesh collector collectorIndex of the model's element manager, with arrays of its own,
    // starting at count 0. An index the manager has no collector for gives a query that owns
    // nothing and holds no element.
    ThicknessQuery(FeModel* model, int collectorIndex);
    ThicknessQuery(const ThicknessQuery&) = delete;
    ThicknessQuery& operator=(const ThicknessQuery&) = delete;
    ~ThicknessQuery();

    int Run();
    int NumElements() const { return count; }
    // The label and the four values of the element at position (0 to NumElements() - 1).
    int Label(int position) const;
    const double* Values(int position) const;

  private:
    // What the run reads of one property, once.
    struct PropertyFacts {
        bool hasIgnoreFlag = false;
        bool ignore = false;
        bool givesThickness = false;
        double thickness = 0.0;
    };

    int ElementThickness(const ElementIteratorColl& element);
    // The facts of the element's "Shell Property" property; null when it has none.
    const PropertyFacts* FactsOf(const ElementIteratorColl& element);
    int PropertyThickness(const ElementIteratorColl& element, const PropertyFacts* facts);
    // Reads the nodal thicknesses; false when the property is to be used instead.
    bool NodalThickness(const ElementIteratorColl& element);
    // Writes the corners of the element's slot: the given ones, the rest unset.
    void Write(const ElementIteratorColl& element, const std::vector<double>& corners);
    // The element's slot; -1 when it has none.
    int SlotFor(int label);

    FeModel* model;
    int count = 0;
    const int* labels = nullptr;
    double* values = nullptr;
    bool owning = false;
    int collector = -1;
    int capacity = 0;
    LabelSlots slots;
    std::vector<int> ownLabels;
    std::vector<double> ownValues;
    // By property index.
    std::unordered_map<int, PropertyFacts> facts;
};

}  // namespace PelmorOrvia
