#include "massprops/calculator/MassPropCalculator.h"

#include <string>
#include <unordered_map>
#include <vector>

#include "massprops/builders/AxiSolidMassProp.h"
#include "massprops/builders/BeamMassProp.h"
#include "massprops/builders/ConcentratedMassProp.h"
#include "massprops/builders/ContinuumShellMassProp.h"
#include "massprops/builders/GasketMassProp.h"
#include "massprops/builders/ShellMassProp.h"
#include "massprops/builders/SolidMassProp.h"
#include "massprops/elements/FiniteElement.h"
#include "massprops/log/MassPropLog.h"
#include "massprops/log/MassPropMessages.h"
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

template <class Kind>
std::unique_ptr<MassProp> Make(FeModel& model, ElementIteratorColl& element, MassPropTotals&) {
    return std::make_unique<Kind>(model, element);
}

template <>
std::unique_ptr<MassProp> Make<ContinuumShellMassProp>(FeModel& model, ElementIteratorColl& element,
                                                       MassPropTotals& totals) {
    return std::make_unique<ContinuumShellMassProp>(model, element, totals);
}

// The builder of each element type name.
struct BuilderRow {
    Builder make;
    std::vector<const char*> types;
};

const BuilderRow kBuilderRows[] = {
    {Make<ShellMassProp>,
     {"S8R", "S8R5", "S4", "S4R", "STRI65", "S3", "S3R", "DS4", "DS8", "DS3", "DS6", "S4R5",
      "STRI3"}},
    {Make<SolidMassProp>,
     {"C3D4",   "C3D4H",  "C3D10",  "C3D10H", "C3D10M", "C3D10MH", "C3D8",    "C3D8H", "C3D8R",
      "C3D8RH", "C3D8I",  "C3D8IH", "C3D20",  "C3D20R", "C3D20H",  "C3D20RH", "C3D6",  "C3D6H",
      "C3D15",  "C3D15H", "DC3D4",  "DC3D10", "DC3D8",  "DC3D20",  "DC3D6",   "DC3D15"}},
    {Make<GasketMassProp>, {"GK3D6", "GK3D6N", "GK3D8", "GK3D8N"}},
    {Make<ContinuumShellMassProp>, {"SC8R", "SC6R"}},
    {Make<AxiSolidMassProp>,
     {"CAX8H", "CAX8R", "CAX8RH", "CAX4", "CAX4H", "CAX4I", "CAX4IH", "CAX4R", "CAX4RH", "CAX6",
      "CAX6H", "CAX3", "CAX3H", "DCAX4", "DCAX8", "DCAX3", "DCAX6", "CAX8"}},
    {Make<BeamMassProp>, {"B31", "DC1D2", "B31H", "B21", "B21H"}},
    {Make<ConcentratedMassProp>, {"MASS"}},
};

// The builder of an element type name; null when it has none.
Builder BuilderOf(const std::string& type) {
    static const std::unordered_map<std::string, Builder> builders = [] {
        std::unordered_map<std::string, Builder> byType;
        for (const BuilderRow& row : kBuilderRows) {
            for (const char* name : row.types) {
                byType.emplace(name, row.make);
            }
        }
        return byType;
    }();
    const auto found = builders.find(type);
    return found == builders.end() ? nullptr : found->second;
}

// The dialog outputs that switch each mask bit on.
struct MaskRow {
    int bit;
    std::vector<const char*> names;
};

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
                break;
            }
        }
    }
    totals.SetOutputMask(mask);
}

void MassPropCalculator::ReadTemperature() {
    const PropertyAccess dialog(properties);
    temperatureSet = dialog.Has("keyin temperature");
    temperature = temperatureSet ? dialog.GetDouble("keyin temperature", 0.0) : 0.0;
}

int MassPropCalculator::Run() {
    ElemManager& elements = model.GetElemManager();
    model.GetNodeManager().Sort();
    const int count = elements.NumElements();
    const int step = count / 10;
    HostServices::BeginProgress();
    HostServices::UpdateProgress(kProgressTitle, 1, count, 1);
    int j = 0;
    int b = 1;
    for (int collector = 0; collector < elements.NumCollectors(); ++collector) {
        ElementIterator iterator(&elements, collector, false);
        for (ElementIteratorColl& element = *iterator; !element.Done(); ++element) {
            ++j;
            std::unique_ptr<Pelmor::FiniteElement> fe = CreateFiniteElement(element);
            if (fe == nullptr) {
                continue;
            }
            if (totals.Add(*fe) != MassPropTotals::kAdded) {
                ++failureCount;
            }
            if (j < 10 * step && j == b * step) {
                HostServices::UpdateProgress(kProgressTitle, 0, 10, b);
                ++b;
            }
        }
    }
    WriteBack();
    HostServices::EndProgress();
    return failureCount;
}

std::unique_ptr<Pelmor::FiniteElement> MassPropCalculator::CreateFiniteElement(
    ElementIteratorColl& element) {
    const Builder make = BuilderOf(element.GetElementType());
    if (make == nullptr) {
        return nullptr;
    }
    const std::unique_ptr<MassProp> builder = make(model, element, totals);
    if (temperatureSet) {
        builder->SetTemperature(temperature);
    }
    return builder->CreateElement();
}

void MassPropCalculator::WriteBack() {
    if (properties == nullptr) {
        return;
    }
    PropertyAccessRW dialog(properties);
    for (const OutputRow& row : kOutputRows) {
        if (dialog.Has(row.name)) {
            dialog.SetDouble(row.name, row.value(totals));
        }
    }
    MassPropLog("Total Length (1D elements): %-13.5E", totals.Length());
    MassPropLog("Total Area (2D elements): %-13.5E", totals.Area());
    if (dialog.Has("Additional Information")) {
        dialog.SetMultiString("Additional Information", MassPropMessages::Instance().Messages());
    }
}

}  // namespace PelmorOrvia
