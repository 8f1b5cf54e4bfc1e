/*
 * Writes gasket sections into the deck from the gasket property that an element collector names.
 * Both wabDeck entry points run one filling step, which finds the property, then the material or
 * behaviour it refers to, and copies the values into a fresh record. They differ in what follows:
 * one names the element set, adds an orientation if the property has one and formats the record
 * itself, the other hands the record to the mesh-orientation writer. The step depends on deck
 * state: a material section takes its name from the materials already written, so those must come
 * first, and behaviour names are remembered so that a repeated one is not flagged for writing
 * again.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "export/deck/DeckLog.h"
#include "export/deck/wabDeck.h"
#include "export/names/EntityNames.h"
#include "export/properties/abqGasketPhysProp.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/csys/Csys.h"
#include "pelmor_api/csys/CsysManager.h"
#include "pelmor_api/mesh/ElemManager.h"
#include "pelmor_api/mesh/ElementIterator.h"
#include "pelmor_api/mesh/ElementIteratorColl.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/properties/MaterialIterator.h"
#include "pelmor_api/properties/MaterialManager.h"
#include "pelmor_api/properties/PhysPropManager.h"

namespace PelmorOrvia {

namespace {

const char* const kGasketSection = MeshCollectorNames::kGasketSection;
const char* const kGasketMaterial = PhysicalNames::kGasketMaterial;
// Upper end of the numeric suffixes tried for unloading curves, which run from 1 to 10.
const int kUnloadingCurveCount = 10;
// The section's data values read from the property, in data-line order.
const char* const kSectionValues[] = {PhysicalNames::kInitialGasketThickness,
                                      PhysicalNames::kInitialGap, PhysicalNames::kInitialVoid,
                                      PhysicalNames::kCrossSectionalArea};

// An integer of the material; 0 when the material lacks it.
int MaterialInteger(MaterialIterator& material, const char* name) {
    // A stored 0 and a missing property look the same to the caller; in the yield switch below
    // both end in the default case.
    return material.HasProperty(name) ? material.GetInteger(name) : 0;
}

// A tabled property as closure, pressure pairs, flat; empty when the material lacks it.
std::vector<double> CurveOf(MaterialIterator& material, const std::string& name) {
    std::vector<double> curve;
    if (!material.HasProperty(name)) {
        return curve;
    }
    // Points (0.1, 5) and (0.2, 9) come out as 0.1, 5, 0.2, 9, so the length is twice the number
    // of points.
    for (const auto& [closure, pressure] : material.GetPropertyTable(name)) {
        curve.push_back(closure);
        curve.push_back(pressure);
    }
    return curve;
}

// The unloading curves in name order: absent and untabled ones are skipped, an empty table ends
// the list.
std::vector<std::vector<double>> UnloadingCurves(MaterialIterator& material) {
    std::vector<std::vector<double>> curves;
    for (int k = 1; k <= kUnloadingCurveCount; ++k) {
        const std::string name = MaterialNames::kUnloadingCurve + std::to_string(k);
        // CurveOf reads a table without asking the property's kind, so the kind is tested here
        // first. A gap in the numbering does not end the search.
        if (!material.HasProperty(name) || material.GetPropertyKind(name) != 2) {
            continue;
        }
        std::vector<double> curve = CurveOf(material, name);
        // With points under suffixes 1, 2 and 4, nothing under 3 and an empty table under 5, the
        // result holds three curves and suffixes 6 to 10 are not looked at.
        if (curve.empty()) {
            break;
        }
        curves.push_back(std::move(curve));
    }
    return curves;
}

// The behaviour's thickness curves, yield parameter, expansion and elasticity.
void ReadBehavior(abqGasketPhysProp& record, MaterialIterator& material) {
    record.loadingVariable = MaterialInteger(material, MaterialNames::kLoadingType);
    record.loadingCurve = CurveOf(material, MaterialNames::kLoadingCurve);
    record.unloadingCurves = UnloadingCurves(material);
    record.tensileStiffnessFactor =
        wabDeck::getMaterialConstant(MaterialNames::kTensileStiffnessFactor, material);
    // All three start as unset, so the criterion decides which yield value is filled: 1 the slope
    // drop, 2 the yield onset, another value neither. If the criterion is chosen but its constant
    // is missing, the field becomes 0.0 and not the unset mark.
    record.slopeDrop = kUnsetValue;
    record.yieldOnset = kUnsetValue;
    record.thermalExpansion = kUnsetValue;
    switch (MaterialInteger(material, MaterialNames::kYieldCriteria)) {
        case 1:
            record.slopeDrop = wabDeck::getMaterialConstant(MaterialNames::kSlopeDrop, material);
            break;
        case 2:
            record.yieldOnset = wabDeck::getMaterialConstant(MaterialNames::kYieldOnset, material);
            break;
        default:
            break;
    }
    // The expansion stands beside any yield criterion: a behaviour that holds both writes both
    // (read only without a criterion, a slope drop or yield onset would drop it unsaid).
    if (material.HasProperty(MaterialNames::kThermalExpansion)) {
        record.thermalExpansion =
            wabDeck::getMaterialConstant(MaterialNames::kThermalExpansion, material);
    }
    // A missing constant becomes 0.0 instead of being left out, so the list keeps three entries in
    // fixed places.
    record.elasticity = {
        wabDeck::getMaterialConstant(MaterialNames::kYoungsModulus, material),
        wabDeck::getMaterialConstant(MaterialNames::kPoissonsRatio, material),
        wabDeck::getMaterialConstant(MaterialNames::kTransShearStiffnesss, material)};
}

// Fills the gasket record of the cursor's collector. 0, or kMissingPropertyAssignment (logged)
// when the collector has no gasket property or its material or behaviour is not found; the
// record is then null. withMaterialData: the behaviour's creep and viscoelastic data are read
// into the record's material part.
int FillGasket(wabDeck& deck, const ElementIteratorColl& cursor, bool withMaterialData,
               std::unique_ptr<abqGasketPhysProp>& record, PhysPropManager::Proxy& property) {
    PhysPropManager& properties = deck.model->GetPhysPropManager();
    const int propertyId =
        cursor.HasProperty(kGasketSection) ? cursor.GetPhysProp(kGasketSection) : 0;
    if (propertyId > 0) {
        property = properties.Find(propertyId, kGasketSection);
    }
    // The id is tested first: without one the proxy still holds what the caller built it with, and
    // its index says nothing about this collector. After a lookup, an index at or past the
    // property count means that nothing was found.
    if (propertyId <= 0 || property.GetIndex() >= properties.NumPhysProps()) {
        logDeckText("       Missing Gasket Property assignment. ");
        return kMissingPropertyAssignment;
    }
    logDeckStamped("       Writing GASKET SECTION card...");
    const int elementId = cursor.GetId();
    // Material type 1 makes the section refer to a material; another value makes it refer to a
    // gasket behaviour.
    const bool byMaterial = property.GetInteger(PhysicalNames::kMaterialType) == 1;
    // A material section needs its material among the written ones; it is found by its id.
    int key = -1;
    int position = -1;
    if (byMaterial) {
        const int materialId = property.GetBool(kGasketMaterial)
                                   ? property.GetMaterial(kGasketMaterial, elementId)
                                   : 0;
        position = deck.materialIndex(materialId);
        // A material that was not written gets key -1 and so fails the test after the loop, in the
        // same way as a behaviour that is not found.
        key = position > 0 ? materialId : -1;
    } else {
        key = property.GetMaterial(PhysicalNames::kGasketBehavior, elementId);
    }
    MaterialIterator material(deck.model->GetMaterialManager());
    // Counts the one-based place of the key in the material manager's order: a match on the third
    // material leaves count at 3. The loop also leaves the iterator standing on the match, and the
    // reads below depend on that.
    int count = 1;
    for (; !material.Done() && material.GetId() != key; material.Next()) {
        ++count;
    }
    if (key <= 0 || material.Done()) {
        logDeckStamped("              Can not find Gasket Behavior definition...");
        return kMissingPropertyAssignment;
    }
    record = std::make_unique<abqGasketPhysProp>(count, material, deck.unitSystem);
    if (byMaterial) {
        record->useMaterial = true;
        // Positions count from 1, so position 1 is entry 0. This cannot go below the first entry,
        // because a position of 0 or less has already led to key -1 and a return.
        record->setMaterialName(deck.writtenMaterialNames[position - 1]);
        record->hasMaterial = true;
    } else {
        record->useMaterial = false;
        std::string name = materialDeckName(deck, *deck.model, material);
        // The name is made safe before the search, because the list holds names in that form;
        // comparing the raw name could miss a behaviour already noted.
        makeDeckSafe(name);
        record->behaviorName = name;
        const bool written =
            std::find(deck.writtenGasketNames.begin(), deck.writtenGasketNames.end(), name) !=
            deck.writtenGasketNames.end();
        if (!written) {
            deck.writtenGasketNames.push_back(name);
        }
        // Only the first section that uses a behaviour name has it written; later ones just refer
        // to it.
        record->writeBehavior = !written;
        ReadBehavior(*record, material);
        // Reached for a behaviour only; for a material section the flag has no effect.
        if (withMaterialData) {
            record->materialPart().readCreep(material);
            record->materialPart().readViscoelastic(material);
        }
    }
    record->stabilizationStiffness =
        property.GetDouble(PhysicalNames::kStabilizationStiffness, kUnsetValue);
    // One entry is pushed per name whatever was read, so the direction components below start at
    // the fifth place.
    for (const char* name : kSectionValues) {
        record->sectionData.push_back(property.GetDouble(name, kUnsetValue));
    }
    // Option 0 takes the direction from a vector. Three components after the four values give
    // seven entries; a shorter vector adds only what it has, and with another option the list
    // stays at four.
    if (property.GetInteger(PhysicalNames::kThicknessDirectionOption) == 0) {
        const std::vector<double> direction =
            property.GetVector(PhysicalNames::kThicknessDirection);
        for (std::size_t i = 0; i < 3 && i < direction.size(); ++i) {
            record->sectionData.push_back(direction[i]);
        }
    }
    return kDeckWritten;
}

}  // namespace

// Answers only a property held as a constant, which is kind 1. A missing or tabled one gives 0.0,
// so a caller that must tell missing from zero has to ask HasProperty itself, as ReadBehavior does
// for the expansion.
double wabDeck::getMaterialConstant(std::string propertyName, MaterialIterator& material) {
    if (material.HasProperty(propertyName) && material.GetPropertyKind(propertyName) == 1) {
        return material.GetConstant(propertyName);
    }
    return 0.0;
}

int wabDeck::writeGasketSection(const ElementIteratorColl& cursor, std::string elsetName) {
    std::unique_ptr<abqGasketPhysProp> record;
    PhysPropManager::Proxy property(&model->GetPhysPropManager());
    const int code = FillGasket(*this, cursor, true, record, property);
    // A failed fill leaves the record null, so this return has to come before the record is used.
    if (code != kDeckWritten) {
        return code;
    }
    makeDeckSafe(elsetName);
    record->setElsetName(std::move(elsetName));
    if (property.GetBool(PhysicalNames::kMaterialOrientationToggle)) {
        CsysManager& systems = model->GetCsysManager();
        const int label = property.GetCsys(PhysicalNames::kSectionOrientation);
        const Csys* system = systems.HasLabel(label) ? systems.FindByLabel(label) : nullptr;
        // An unknown label or an undefined system does not fail the section; it is written without
        // an orientation name.
        if (system != nullptr && system->IsDefined()) {
            record->orientationPointA = system->GetAbsoluteXAxis();
            record->orientationPointB = system->GetAbsoluteYAxis();
            std::string name = system->GetName();
            makeDeckSafe(name);
            // Each gasket section writes its own *ORIENTATION block.
            record->setOrientationName(
                orientationDeckName(*this, "gasket section:" + record->getElsetName(), name));
        }
    }
    record->wabFormat(*this);
    return kDeckWritten;
}

int wabDeck::writeGasketOrientedSection(int collectorIndex) {
    ElementIterator iterator(&model->GetElemManager(), collectorIndex, smartDiff);
    std::unique_ptr<abqGasketPhysProp> record;
    PhysPropManager::Proxy property(&model->GetPhysPropManager());
    const int code = FillGasket(*this, *iterator, false, record, property);
    if (code != kDeckWritten) {
        return code;
    }
    // The record goes on without an element set name or an orientation name and has not been
    // formatted; creep and viscoelastic data were not read for it either.
    writeGasketMeshOrientations(collectorIndex, *record);
    return kDeckWritten;
}

}  // namespace PelmorOrvia
