#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "massprops/builders/MassPropTotals.h"

namespace Pelmor {
class FiniteElement;
}  // namespace Pelmor

namespace Tarvik {
namespace Caeapi {
class IPropertyTable;
}  // namespace Caeapi
}  // namespace Tarvik

namespace PelmorOrvia {

class ElementIteratorColl;
class FeModel;

// Answers the host's mass-properties dialog over a loaded model: every element whose collector's
// element type has a builder (see the table in the source; names compared whole and
// case-sensitively) becomes one finite element, added to the totals and deleted before the next.
// The sums are then written back into the dialog's property list with the distinct warnings of
// the run.
//
// The dialog (may be null: then every sum is kept and nothing is written back):
//   inputs   "keyin temperature" (the temperature of tabled densities), and which outputs it
//            has, which sets the output mask (MassPropTotals)
//   outputs  "Length", "Area", "Volume", "Total Mass", "Structural Mass", "Nonstructural Mass",
//            "X CG", "Y CG", "Z CG", "Ixx", "Ixy", "Ixz", "Iyy", "Iyz", "Izz" (each written when
//            present, in this order) and "Additional Information" (the warnings, byte order)
//
// Progress: "Solid Properties Check" (1, N, 1) at the start, then (0, 10, b) at element b·N/10
// for b = 1 .. 9 (none for fewer than ten elements).
//
// Failures: an element the element library refuses (its builder throws FemPropException or
// VecMatException: invalid node ids or thicknesses, a laminate of zero thickness ...) or whose
// sums fail (MassPropTotals::Add non-zero) is counted, named in the log ("Element 7 (S4R) failed:
// Invalid thicknesses") and the run goes on; a count above 0 is added to the warnings
// ("Failed elements: 2; ..."), with the first 100 of those elements named there as in the log,
// as is a total mass of 0 reached by masses that cancel. Anything
// else thrown (managers, the dialog's property access, a builder's broken assumption) leaves Run
// at once, before anything is written back.
class MassPropCalculator {
  public:
    MassPropCalculator(FeModel& model, Tarvik::Caeapi::IPropertyTable* properties);
    ~MassPropCalculator();
    MassPropCalculator(const MassPropCalculator&) = delete;
    MassPropCalculator& operator=(const MassPropCalculator&) = delete;

    // Walks every collector in order and every element in storage order, then writes back;
    // answers the count of elements that failed. (The model always has its element and node
    // managers, so the -1 of a model without them cannot occur.) beforeWriteBack, when set, is
    // called once the sums are made and before anything is written back: what it throws leaves
    // the dialog as it was.
    int Run(const std::function<void()>& beforeWriteBack = {});
    // The finite element of the cursor's element, or null when its type has no builder or the
    // builder builds nothing.
    std::unique_ptr<Pelmor::FiniteElement> CreateFiniteElement(ElementIteratorColl& element);
    // Writes the totals into the dialog and logs the two summary lines.
    void WriteBack();

    const MassPropTotals& Totals() const { return totals; }
    int FailureCount() const { return failureCount; }
    bool HasTemperature() const { return temperatureSet; }
    double Temperature() const { return temperature; }

  private:
    // Counts the element as failed and names it in the log.
    void ElementFailed(const ElementIteratorColl& element, const std::string& reason);
    void ReadOutputMask();
    void ReadTemperature();

    FeModel& model;
    Tarvik::Caeapi::IPropertyTable* properties;
    int failureCount = 0;
    // The texts of the first failed elements, for the warnings the user sees.
    static constexpr std::size_t kNamedFailedElements = 100;
    std::vector<std::string> failedElements;
    bool temperatureSet = false;
    double temperature = 0.0;
    MassPropTotals totals;
};

}  // namespace PelmorOrvia
