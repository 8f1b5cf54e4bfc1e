/*
 * Runs a mass-property calculation over a whole model and hands the results to the host's dialog.
 * The constructor reads from the dialog which sums are wanted and the temperature, both of which
 * must be known before the first element is added. Run then takes each element through a builder
 * chosen by its type name, adds the resulting finite element to the shared totals and notes
 * failures without stopping for them. WriteBack comes last, since it turns the failure records
 * into warnings and then copies sums and warnings into the dialog.
 */
#include "massprops/calculator/MassPropCalculator.h"

#include <string>
#include <vector>

#include "massprops/builders/AxiSolidMassProp.h"
#include "massprops/builders/BeamMassProp.h"
#include "massprops/builders/ConcentratedMassProp.h"
#include "massprops/builders/ContinuumShellMassProp.h"
#include "massprops/builders/GasketMassProp.h"
#include "massprops/builders/MassElementTypes.h"
#include "massprops/builders/ShellMassProp.h"
#include "massprops/builders/SolidMassProp.h"
#include "massprops/elements/FiniteElement.h"
#include "massprops/log/MassPropLog.h"
#include "massprops/log/MassPropMessages.h"
#include "massprops/matrix/FemPropException.h"
#include "massprops/matrix/VecMatException.h"
#include "pelmor_api/mesh/ElemManager.h"
#include "pelmor_api/mesh/ElementIterator.h"
#include "pelmor_api/mesh/NodeManager.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/services/HostServices.h"
#include "pelmor_api/values/PropertyAccessRW.h"

namespace PelmorOrvia {

namespace {

constexpr const char* kProgressTitle = "Solid Properties Check";

using Builder = std::unique_ptr<MassProp> (*)(FeModel&, ElementIteratorColl&, MassPropTotals&);

// Gives the builders' constructors one common signature, so that BuilderOf can return a plain
// function pointer. The totals are ignored here.
template <class Kind>
std::unique_ptr<MassProp> Make(FeModel& model, ElementIteratorColl& element, MassPropTotals&) {
    return std::make_unique<Kind>(model, element);
}

// The continuum shell's constructor also takes the running totals. This specialization has to
// stand before BuilderOf, whose use of Make for this type would otherwise instantiate the general
// template first.
template <>
std::unique_ptr<MassProp> Make<ContinuumShellMassProp>(FeModel& model, ElementIteratorColl& element,
                                                       MassPropTotals& totals) {
    return std::make_unique<ContinuumShellMassProp>(model, element, totals);
}

// The builder of an element type name (see MassElementTypes); null when it has none.
Builder BuilderOf(const std::string& type) {
    const MassElementType* found = FindMassElementType(type);
    if (found == nullptr) {
        return nullptr;
    }
    switch (found->kind) {
        case MassPropKind::kShell:
            return Make<ShellMassProp>;
        case MassPropKind::kSolid:
            return Make<SolidMassProp>;
        case MassPropKind::kGasket:
            return Make<GasketMassProp>;
        case MassPropKind::kContinuumShell:
            return Make<ContinuumShellMassProp>;
        case MassPropKind::kAxiSolid:
            return Make<AxiSolidMassProp>;
        case MassPropKind::kBeam:
            return Make<BeamMassProp>;
        case MassPropKind::kConcentrated:
            return Make<ConcentratedMassProp>;
    }
    // Reached only by a kind without a case above; its elements are then skipped like those of an
    // unknown type.
    return nullptr;
}

// The dialog outputs that switch each mask bit on.
struct MaskRow {
    int bit;
    std::vector<const char*> names;
};

// One name of a row is enough to switch its bit on: a dialog with "Volume" and "X CG" gives 4 | 8
// = 12. The bits must agree with those MassPropTotals tests when it adds an element.
const MaskRow kMaskRows[] = {
    {1, {"Length"}},
    {2, {"Area"}},
    {4, {"Volume"}},
    {8, {"Total Mass", "Structural Mass", "Nonstructural Mass", "X CG", "Y CG", "Z CG"}},
    {16, {"Ixx", "Iyy", "Izz", "Ixy", "Ixz", "Iyz"}},
};

// The dialog outputs in the order they are written, with their values.
struct OutputRow {
    const char* name;
    double (*value)(const MassPropTotals&);
};

// The tensor's indexes start at 1, unlike those of the centre of gravity. A new output also needs
// its name in kMaskRows, or asking for it alone leaves its sum at 0.
const OutputRow kOutputRows[] = {
    {"Length", [](const MassPropTotals& t) { return t.Length(); }},
    {"Area", [](const MassPropTotals& t) { return t.Area(); }},
    {"Volume", [](const MassPropTotals& t) { return t.Volume(); }},
    {"Total Mass", [](const MassPropTotals& t) { return t.TotalMass(); }},
    {"Structural Mass", [](const MassPropTotals& t) { return t.StructuralMass(); }},
    {"Nonstructural Mass", [](const MassPropTotals& t) { return t.NonstructuralMass(); }},
    {"X CG", [](const MassPropTotals& t) { return t.CenterOfGravity()[0]; }},
    {"Y CG", [](const MassPropTotals& t) { return t.CenterOfGravity()[1]; }},
    {"Z CG", [](const MassPropTotals& t) { return t.CenterOfGravity()[2]; }},
    {"Ixx", [](const MassPropTotals& t) { return t.Inertia()(1, 1); }},
    {"Ixy", [](const MassPropTotals& t) { return t.Inertia()(1, 2); }},
    {"Ixz", [](const MassPropTotals& t) { return t.Inertia()(1, 3); }},
    {"Iyy", [](const MassPropTotals& t) { return t.Inertia()(2, 2); }},
    {"Iyz", [](const MassPropTotals& t) { return t.Inertia()(2, 3); }},
    {"Izz", [](const MassPropTotals& t) { return t.Inertia()(3, 3); }},
};

}  // namespace

MassPropCalculator::MassPropCalculator(FeModel& model, Tarvik::Caeapi::IPropertyTable* properties)
    : model(model), properties(properties) {
    if (properties != nullptr) {
        ReadOutputMask();
        ReadTemperature();
    }
}

MassPropCalculator::~MassPropCalculator() = default;

void MassPropCalculator::ReadOutputMask() {
    const PropertyAccess dialog(properties);
    int mask = 0;
    for (const MaskRow& row : kMaskRows) {
        for (const char* name : row.names) {
            if (dialog.Has(name)) {
                mask |= row.bit;
                // Leaves only the loop over this row's names; the next row is still looked at.
                break;
            }
        }
    }
    // Replaces the default of 31, so a dialog with none of the outputs keeps no sums at all.
    totals.SetOutputMask(mask);
}

void MassPropCalculator::ReadTemperature() {
    const PropertyAccess dialog(properties);
    // Presence decides, not the value: an entered temperature of 0 counts as set and is passed to
    // the builders.
    temperatureSet = dialog.Has("keyin temperature");
    temperature = temperatureSet ? dialog.GetDouble("keyin temperature", 0.0) : 0.0;
}

int MassPropCalculator::Run(const std::function<void()>& beforeWriteBack) {
    ElemManager& elements = model.GetElemManager();
    NodeManager& nodes = model.GetNodeManager();
    nodes.Sort();
    // Each node is read by every element that has it: asked from the host once, kept here.
    nodes.CacheCoordinates();
    const int count = elements.NumElements();
    // Integer division: 25 elements give a step of 2. Fewer than ten give 0, and then the test j <
    // 10 * step below cannot hold.
    const int step = count / 10;
    HostServices::BeginProgress();
    HostServices::UpdateProgress(kProgressTitle, 1, count, 1);
    int j = 0;
    int b = 1;
    for (int collector = 0; collector < elements.NumCollectors(); ++collector) {
        ElementIterator iterator(&elements, collector, false);
        for (ElementIteratorColl& element = *iterator; !element.Done(); ++element) {
            // Counted before anything can skip the element, so j is its position in the walk, not
            // the number of elements added.
            ++j;
            std::unique_ptr<Pelmor::FiniteElement> fe;
            try {
                fe = CreateFiniteElement(element);
            } catch (const Pelmor::FemPropException& e) {
                // Nothing of this element has reached the totals yet, unlike a failure in Add
                // below, which can leave part of its sums behind.
                ElementFailed(element, e.what());
                continue;
            } catch (const Pelmor::VecMatException& e) {
                ElementFailed(element, e.what());
                continue;
            }
            // No builder or nothing built is not a failure: the element is left out without being
            // counted.
            if (fe == nullptr) {
                continue;
            }
            // Add turns the element library's exceptions into answers itself, so it needs no try
            // here. An element without a centre of gravity counts as failed too, although its
            // masses are in the sums.
            if (totals.Add(*fe) != MassPropTotals::kAdded) {
                ElementFailed(element, totals.Failure());
            }
            if (j < 10 * step && j == b * step) {
                HostServices::UpdateProgress(kProgressTitle, 0, 10, b);
                ++b;
            }
        }
    }
    if (beforeWriteBack) {
        beforeWriteBack();
    }
    WriteBack();
    HostServices::EndProgress();
    return failureCount;
}

// Texts kept here wait for WriteBack, while those past the limit are logged at once. With 130
// failures, the last 30 are therefore in the log before the first 100 are raised as warnings.
void MassPropCalculator::ElementFailed(const ElementIteratorColl& element,
                                       const std::string& reason) {
    ++failureCount;
    // The first ones are named among the warnings (which the log takes as well); the rest in the
    // log only.
    if (failedElements.size() < kNamedFailedElements) {
        failedElements.push_back("Element " + std::to_string(element.GetId()) + " (" +
                                 element.GetElementType() + ") failed: " + reason);
    } else {
        MassPropLog("Element %d (%s) failed: %s", element.GetId(), element.GetElementType().c_str(),
                    reason.c_str());
    }
}

std::unique_ptr<Pelmor::FiniteElement> MassPropCalculator::CreateFiniteElement(
    ElementIteratorColl& element) {
    const Builder make = BuilderOf(element.GetElementType());
    if (make == nullptr) {
        return nullptr;
    }
    const std::unique_ptr<MassProp> builder = make(model, element, totals);
    if (temperatureSet) {
        // Must come before CreateElement, which is where densities are read.
        builder->SetTemperature(temperature);
    }
    return builder->CreateElement();
}

// The warnings are raised first because the dialog's message list is read at the very end; one
// raised after that would not reach the user. Without a dialog they are still raised, but no sums
// are written and the two summary lines are not logged.
void MassPropCalculator::WriteBack() {
    if (failureCount > 0) {
        MassPropMessages::Instance().WarnOnce(
            "Failed elements: %d; their mass properties are missing or incomplete (each is named: "
            "\"Element <id> (<type>) failed: <why>\")",
            failureCount);
        // Named where the user sees the warnings, the first ones of a long list.
        for (const std::string& failed : failedElements) {
            // The text goes in as an argument, not as the format, so a percent sign in an
            // exception's message is printed as it stands.
            MassPropMessages::Instance().WarnOnce("%s", failed.c_str());
        }
        // With 130 failures and 100 names kept, this reports 30 more.
        if (static_cast<std::size_t>(failureCount) > failedElements.size()) {
            MassPropMessages::Instance().WarnOnce(
                "Failed elements beyond the first %zu: %zu more, not named one by one",
                failedElements.size(),
                static_cast<std::size_t>(failureCount) - failedElements.size());
        }
    }
    // Masses of 3 and -3 give a total of 0 against a sum of sizes of 6, which is within the
    // rounding limit. When masses were not asked for, that sum stays 0 and there is no warning.
    if (totals.MassesCancel()) {
        MassPropMessages::Instance().WarnOnce(
            "The element masses add up to 0: the centre of gravity is undefined and given as 0");
    }
    if (properties == nullptr) {
        return;
    }
    PropertyAccessRW dialog(properties);
    for (const OutputRow& row : kOutputRows) {
        // The mask was made from these same names, so an output found here had its sum switched
        // on, provided the dialog still has the entries it had at construction.
        if (dialog.Has(row.name)) {
            dialog.SetDouble(row.name, row.value(totals));
        }
    }
    // Left-aligned in 13 characters with five decimals: 1234.5 is logged as 1.23450E+03 and two
    // spaces.
    MassPropLog("Total Length (1D elements): %-13.5E", totals.Length());
    MassPropLog("Total Area (2D elements): %-13.5E", totals.Area());
    if (dialog.Has("Additional Information")) {
        dialog.SetMultiString("Additional Information", MassPropMessages::Instance().Messages());
    }
}

}  // namespace PelmorOrvia
