// Collectors whose elements resolve their laminate zone or their material one by one: one element
// set and one section per zone or per material.

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "catalog/ElementCatalog.h"
#include "export/deck/DeckLog.h"
#include "export/deck/wabDeck.h"
#include "export/names/EntityNames.h"
#include "export/properties/ShellSections.h"
#include "export/properties/abqShellSectPhysProp.h"
#include "export/properties/abqSolidPhysProp.h"
#include "pelmor_api/base/FormatToBuffer.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/logging/TranslatorLoggers.h"
#include "pelmor_api/mesh/ElemManager.h"
#include "pelmor_api/mesh/ElementIterator.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/services/HostServices.h"

namespace PelmorOrvia {

namespace {

// No collector carries an attribute of this name: a family without a property attribute fails
// on the first read.
constexpr const char* kNoAttribute = "12345678901234567890";
// This alias lets the name be passed to both HasProperty and GetBool, so the presence test and the
// read cannot drift apart.
constexpr const char* kIgnoreMidsurfaceName = MeshCollectorNames::kIgnoreMidsurfaceThickness;
// A thickness read from the nodal-thickness lists for a collector they do not cover.
constexpr int kNoNodalThickness = 0;
// Negative on purpose: the material writer accepts a midsurface thickness only when it is above
// 0.0, so an uncovered collector falls through to the thickness of its property.
constexpr double kNoMidsurfaceThickness = -10.0;

// Axisymmetric solids take their section from "Solid Property" as the solids do.
bool HasSolidProperty(ElementFamily family) {
    // Decides which families read "Solid Property" in the material writer; a family that is
    // neither this nor a shell gets kNoAttribute there.
    return IsAxisymmetricFamily(family) || IsSolidFamily(family);
}

// The collector number is written from one while the index counts from zero: index 4, kind "_ppt"
// and id 12 hand "elset_collector5_ppt12" to madeDeckName. The kind keeps a property id and a
// material id of the same number apart within one collector.
std::string GroupSetName(wabDeck& deck, int collectorIndex, const char* kind, int id) {
    return madeDeckName(
        deck, "elset_collector" + std::to_string(collectorIndex + 1) + kind + std::to_string(id));
}

}  // namespace

int collectorNodalThicknessOf(const wabDeck& deck, int collectorIndex) {
    // A negative index turns into a huge unsigned value here, so the sign of the original int is
    // tested as well as the size.
    const auto at = static_cast<std::size_t>(collectorIndex);
    return collectorIndex >= 0 && at < deck.collectorNodalThickness.size()
               ? deck.collectorNodalThickness[at]
               : kNoNodalThickness;
}

double collectorMidsurfaceThicknessOf(const wabDeck& deck, int collectorIndex) {
    // The same bounds rule as for the mode list, checked against this list's own size since the
    // two vectors are separate.
    const auto at = static_cast<std::size_t>(collectorIndex);
    return collectorIndex >= 0 && at < deck.collectorMidsurfaceThickness.size()
               ? deck.collectorMidsurfaceThickness[at]
               : kNoMidsurfaceThickness;
}

bool IsThicknessUnset(double thickness) {
    // The tolerance is absolute. A NaN thickness compares false and therefore counts as set.
    return std::fabs(thickness - kUnsetValue) <= 1e-13;
}

// Elements go to the zone their "Shell Property" (continuum shells: "Laminate Property")
// resolves to; elements of a property that is not a zone are left out.
int wabDeck::writeInheritedLaminateSections(int collectorIndex) {
    ElemManager& elements = model->GetElemManager();
    PhysPropManager& properties = model->GetPhysPropManager();
    ElementIterator iterator(&elements, collectorIndex, smartDiff);
    ElementIteratorColl& cursor = *iterator;
    // 1 is returned both for a collector without elements and, further down, for one whose
    // elements reach no zone; in neither case has anything been written.
    if (cursor.Done()) {
        return 1;
    }
    // The family of the first element decides the attribute and the section form for the whole
    // collector, so it must be read before the loop moves the cursor.
    const bool continuumShell = IsContinuumShellFamily(FamilyOfType(cursor.GetElementType()));
    const char* attribute =
        continuumShell ? MeshCollectorNames::kLaminateProperty : MeshCollectorNames::kShellProperty;
    // Keyed by property id, so sets and sections come out in ascending id order whatever the
    // element order; within a zone the ids keep the order of iteration.
    std::map<int, std::vector<int>> zones;
    for (; !cursor.Done(); cursor.Next()) {
        const int id = cursor.GetPhysProp(attribute);
        // One element without a property ends the whole collector. Grouping finishes before the
        // first write, so this return leaves no partial sets in the deck.
        if (id < 0) {
            char text[256];
            Pelmor::FormatToBuffer(
                text, sizeof text,
                HostServices::Translate(
                    "        %d element(s) with inherited laminate property have undefined layup")
                    .c_str(),
                cursor.NumElements());
            GetAbaqusLogger()->Log(text);
            return kMissingPropertyAssignment;
        }
        const PhysPropManager::Proxy property = properties.Find(id);
        // An index at or beyond the property count means that the id was not found. It is tested
        // first so that IsLaminateZone is asked only of a property that exists.
        if (property.GetIndex() < properties.NumPhysProps() && property.IsLaminateZone()) {
            zones[id].push_back(cursor.GetId());
        }
    }
    if (zones.empty()) {
        return 1;
    }
    for (const auto& [id, ids] : zones) {
        const std::string name = GroupSetName(*this, collectorIndex, "_ppt", id);
        // The set and its section are tied together only by this name, so both calls must receive
        // the same string.
        writeElementSet(*this, name, ids);
        writeCompositeShellSection(properties.Find(id), name, continuumShell);
    }
    return kDeckWritten;
}

int wabDeck::writeInheritedMaterialSections(int collectorIndex) {
    ElemManager& elements = model->GetElemManager();
    PhysPropManager& properties = model->GetPhysPropManager();
    ElementIterator iterator(&elements, collectorIndex, smartDiff);
    ElementIteratorColl& cursor = *iterator;
    if (cursor.Done()) {
        return kDeckWritten;
    }
    // As in the laminate writer, the first element stands for the collector: its family chooses
    // the attribute and whether every group gets a shell or a solid section.
    const ElementFamily family = FamilyOfType(cursor.GetElementType());
    const bool shell = IsShellFamily(family);
    const char* attribute = shell                      ? MeshCollectorNames::kShellProperty
                            : HasSolidProperty(family) ? MeshCollectorNames::kSolidProperty
                                                       : kNoAttribute;
    // Read while the cursor is still on the first element, because the loop below runs it to the
    // end. A missing attribute counts as false.
    const bool ignoresMidsurface =
        cursor.HasProperty(kIgnoreMidsurfaceName) && cursor.GetBool(kIgnoreMidsurfaceName);

    std::map<int, std::vector<int>> groups;
    int propertyId = 0;
    for (; !cursor.Done(); cursor.Next()) {
        propertyId = cursor.GetInteger(attribute);
        // The material is resolved with the element id, so elements that share a property can land
        // in different groups. Elements 1, 2 and 3 with materials 7, 9 and 7 give group 7 with ids
        // 1 and 3, and group 9 with id 2.
        groups[properties.Find(propertyId).GetMaterial(PhysicalNames::kMaterial, cursor.GetId())]
            .push_back(cursor.GetId());
    }
    const PhysPropManager::Proxy property = properties.Find(propertyId);
    for (const auto& [materialId, ids] : groups) {
        const std::string name = GroupSetName(*this, collectorIndex, "_mat", materialId);
        writeElementSet(*this, name, ids);
        const int at = materialIndex(materialId);
        // A negative index ends the collector at once. By then this group's set, and the sets and
        // sections of lower material ids, are already in the deck.
        if (at < 0) {
            return kMissingMaterial;
        }
        // The index counts from one while the list counts from zero: index 1 reads entry 0. The
        // material type further down is read at the same position.
        const std::string& materialName = writtenMaterialNames[at - 1];
        // Groups are created by the push that fills them, so none is empty and front is valid.
        // This element supplies the orientation for the whole group.
        const int first = ids.front();
        if (shell) {
            logDeckStamped("       Writing SHELL SECTION card...",
                           "       Writing SHELL SECTION card with inherited material...");
            abqShellSectPhysProp section;
            section.analysisType = analysisType;
            section.setElsetName(name);
            // The order sets the precedence: the ignore flag beats the nodal lists, mode 1 beats a
            // constant midsurface thickness, and the property's own thickness comes last. Only
            // that last branch treats an unset thickness as an error; under the ignore flag an
            // unset value is passed on to the section.
            if (ignoresMidsurface) {
                section.thickness = DoubleOrUnset(property, PhysicalNames::kElementThickness);
            } else if (collectorNodalThicknessOf(*this, collectorIndex) == 1) {
                section.useNodalThickness = true;
            } else if (collectorMidsurfaceThicknessOf(*this, collectorIndex) > 0.0) {
                section.thickness = collectorMidsurfaceThicknessOf(*this, collectorIndex);
                section.constantMidsurfaceThickness = true;
            } else {
                section.thickness = DoubleOrUnset(property, PhysicalNames::kElementThickness);
                if (IsThicknessUnset(section.thickness)) {
                    logDeckText(
                        "        Error  : There is no thickness applied to the 2-D elements. ");
                    // The failure stops the remaining groups too, and this group's element set has
                    // already been written.
                    return -1;
                }
            }
            section.setMaterialName(materialName);
            section.hasMaterial = true;
            if (BoolOrFalse(property, PhysicalNames::kMaterialOrientationToggle)) {
                // The counter advances before the orientation is written, so a failed attempt uses
                // up its number and a later orientation never repeats it.
                std::string orientation = orientationDeckName(*this, ++orientationCounter);
                // The section refers to the orientation only after a result of 0; otherwise it is
                // written without one.
                if (writeElementMaterialOrientation(orientationCounter, first, orientation) == 0) {
                    section.setOrientationName(orientation);
                    section.hasOrientation = true;
                }
            }
            section.wabFormat(*this);
            // Everything below is for solid sections, and a shell group is complete at this point.
            continue;
        }
        logDeckStamped("       Writing SOLID SECTION card...",
                       "       Writing SOLID SECTION card with inherited material...");
        abqSolidPhysProp section;
        section.setElsetName(name);
        section.setMaterialName(materialName);
        section.hasMaterial = true;
        const std::string& type = writtenMaterialTypes[at - 1];
        // Only these two material types depend on direction, so other solids get no orientation
        // and leave the counter untouched. Shells decide by the property's toggle instead.
        if (type == MaterialTypes::kOrthotropicMaterial ||
            type == MaterialTypes::kAnisotropicMaterial) {
            std::string orientation = orientationDeckName(*this, ++orientationCounter);
            if (writeElementMaterialOrientation(orientationCounter, first, orientation) == 0) {
                section.setOrientationName(orientation);
                section.hasOrientation = true;
            }
        }
        section.wabFormat(*this);
    }
    return kDeckWritten;
}

}  // namespace PelmorOrvia
