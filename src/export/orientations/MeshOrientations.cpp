// Collectors whose elements carry their own orientation system (mesh-associated data): one
// element set, *ORIENTATION and section per system.

#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "catalog/ElementCatalog.h"
#include "export/deck/DeckLog.h"
#include "export/deck/KeywordSummary.h"
#include "export/deck/wabDeck.h"
#include "export/names/EntityNames.h"
#include "export/orientations/abqOrientation.h"
#include "export/properties/ShellSections.h"
#include "export/properties/abqGasketPhysProp.h"
#include "export/properties/abqShellSectPhysProp.h"
#include "export/properties/abqSolidPhysProp.h"
#include "pelmor_api/base/FormatToBuffer.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/csys/Csys.h"
#include "pelmor_api/csys/CsysManager.h"
#include "pelmor_api/logging/TranslatorLoggers.h"
#include "pelmor_api/mesh/ElemManager.h"
#include "pelmor_api/mesh/ElementIterator.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/services/HostServices.h"

namespace PelmorOrvia {

namespace {

constexpr int kPrevious = -1;

// An element's orientation method by its menu value 0..5; other values take `otherwise`.
// kPrevious keeps the method of the element before (method 0 for the first element).
struct MethodMenu {
    const char* name;
    std::array<int, 6> methods;
    int otherwise;
};

constexpr MethodMenu kSolidMenu = {
    MeshCollectorNames::kSolidMovMethodMenu, {0, 2, 1, kPrevious, 3, 4}, kPrevious};
constexpr MethodMenu kLaminateMenu = {
    "shell mov method menu", {0, 1, kPrevious, kPrevious, kPrevious, kPrevious}, kPrevious};
constexpr MethodMenu kShellMenu = {"shell mov method menu", {0, 1, 1, 1, 1, 1}, 1};

int MethodOf(const ElementIteratorColl& cursor, const MethodMenu& menu, int previous) {
    if (!cursor.HasProperty(menu.name)) {
        return menu.otherwise == kPrevious ? previous : menu.otherwise;
    }
    const int value = cursor.GetInteger(menu.name);
    const int method = value >= 0 && value < static_cast<int>(menu.methods.size())
                           ? menu.methods[value]
                           : menu.otherwise;
    return method == kPrevious ? previous : method;
}

// The collector's element ids by orientation label, ascending; met order within a label.
using LabelGroups = std::map<int, std::vector<int>>;

void AddByLabel(LabelGroups& groups, const ElementIteratorColl& cursor, const MethodMenu& menu,
                int& method) {
    method = MethodOf(cursor, menu, method);
    groups[cursor.GetOrientationCsysId(method)].push_back(cursor.GetId());
}

LabelGroups GroupByLabel(wabDeck& deck, int collectorIndex, const MethodMenu& menu) {
    ElementIterator iterator(&deck.model->GetElemManager(), collectorIndex, deck.smartDiff);
    LabelGroups groups;
    int method = 0;
    for (ElementIteratorColl& cursor = *iterator; !cursor.Done(); cursor.Next()) {
        AddByLabel(groups, cursor, menu, method);
    }
    return groups;
}

std::string SetName(wabDeck& deck, int collectorIndex, const std::string& middle) {
    return madeDeckName(deck, "elset_collector" + std::to_string(collectorIndex + 1) + middle);
}

// The orientation of a group: the next orientation number; a cylindrical or spherical system as
// it is, anything else rectangular (the global axes for a system not defined) with "3, 0".
std::string WriteGroupOrientation(wabDeck& deck, int label) {
    const int number = ++deck.orientationCounter;
    const std::string name = orientationDeckName(deck, number);
    const Csys& csys = *deck.model->GetCsysManager().FindByLabel(label);
    abqOrientation record = csys.IsDefined() && csys.GetType() != kRectangularCsys
                                ? abqOrientation::ofCsys(csys, number, false)
                            : csys.IsDefined()
                                ? abqOrientation::ofCsys(csys, number, true)
                                : abqOrientation(1, number, abqVector{1.0, 0.0, 0.0},
                                                 abqVector{0.0, 1.0, 0.0}, true, 3, 0.0);
    record.setName(name);
    record.wabFormat(deck);
    deck.keywordSummary().countKeyword("Orientation");
    return name;
}

// The record of a system for the gasket section, which writes the orientation itself: the
// system's type and axes (X and Y for rectangular ones, origin and origin + Z otherwise); a
// system that is not defined gives the global axes.
void HandOverGasketOrientation(wabDeck& deck, abqGasketPhysProp& section, int label) {
    const int number = ++deck.orientationCounter;
    const std::string name = orientationDeckName(deck, number);
    const Csys& csys = *deck.model->GetCsysManager().FindByLabel(label);
    const abqOrientation record = csys.IsDefined()
                                      ? abqOrientation::ofCsys(csys, number, false)
                                      : abqOrientation(1, number, abqVector{1.0, 0.0, 0.0},
                                                       abqVector{0.0, 1.0, 0.0}, false, 0, 0.0);
    section.orientationSystem = record.system + 1;
    section.orientationPointA = {record.a.x, record.a.y, record.a.z};
    section.orientationPointB = {record.b.x, record.b.y, record.b.z};
    section.setOrientationName(name);
    section.abqElemPhysProp::setOrientationName(name);
    deck.keywordSummary().countKeyword("Orientation");
}

// Gives a group's section its orientation: written here, or handed to the gasket section.
void OrientGroup(wabDeck& deck, abqElemPhysProp& section, int label) {
    section.setOrientationName(WriteGroupOrientation(deck, label));
}

void OrientGroup(wabDeck& deck, abqGasketPhysProp& section, int label) {
    HandOverGasketOrientation(deck, section, label);
}

// How one collector kind writes its groups.
struct SectionForm {
    const MethodMenu& menu;
    const char* stamped;
    const char* oriented;
    // Shells leave a group without a system (a negative label) unoriented; for solids every
    // label must name a system (CsysManager::FindByLabel).
    bool everyGroupOriented;
};

const SectionForm kShellForm = {
    kShellMenu, "       Writing SHELL SECTION card...",
    "       Writing SHELL SECTION card with mov from mesh-associated-data...", false};
const SectionForm kSolidForm = {
    kSolidMenu, "       Writing SOLID SECTION card...",
    "       Writing SOLID SECTION card with mov from mesh-associated-data...", true};
const SectionForm kGasketForm = {
    kSolidMenu, "       Writing GASKET SECTION card...",
    "       Writing GASKET SECTION card with mov from mesh-associated-data...", true};

template <class Section>
void WriteOrientedSections(wabDeck& deck, int collectorIndex, Section section,
                           const SectionForm& form) {
    for (const auto& [label, ids] : GroupByLabel(deck, collectorIndex, form.menu)) {
        const std::string setName =
            SetName(deck, collectorIndex, "_orientation" + std::to_string(label));
        writeElementSet(deck, setName, ids);
        section.setElsetName(setName);
        section.hasOrientation = false;
        if (label >= 0 || form.everyGroupOriented) {
            logDeckStamped(form.stamped, form.oriented);
            OrientGroup(deck, section, label);
            section.hasOrientation = true;
        }
        section.wabFormat(deck);
    }
}

}  // namespace

int wabDeck::writeLaminateMeshOrientations(int collectorIndex) {
    ElemManager& elements = model->GetElemManager();
    PhysPropManager& properties = model->GetPhysPropManager();
    ElementIterator iterator(&elements, collectorIndex, smartDiff);
    ElementIteratorColl& cursor = *iterator;
    if (cursor.Done()) {
        return 1;
    }
    const bool continuumShell = IsContinuumShellFamily(FamilyOfType(cursor.GetElementType()));
    const MethodMenu& menu = continuumShell ? kSolidMenu : kLaminateMenu;
    // Continuum-shell collectors hold their laminate under its own attribute.
    const char* attribute =
        continuumShell ? MeshCollectorNames::kLaminateProperty : MeshCollectorNames::kShellProperty;
    // Property id -> orientation label -> element ids.
    std::map<int, LabelGroups> byProperty;
    int method = 0;
    for (; !cursor.Done(); cursor.Next()) {
        const int id = cursor.GetPhysProp(attribute);
        if (id < 0) {
            char text[256];
            Pelmor::FormatToBuffer(
                text, sizeof text,
                HostServices::Translate(
                    "        %d element(s) with laminate property have undefined layup")
                    .c_str(),
                cursor.NumElements());
            GetAbaqusLogger()->Log(text);
            return kMissingPropertyAssignment;
        }
        AddByLabel(byProperty[id], cursor, menu, method);
    }
    for (const auto& [id, groups] : byProperty) {
        for (const auto& [label, ids] : groups) {
            const std::string setName =
                SetName(*this, collectorIndex,
                        "_laminate" + std::to_string(id) + "_orientation" + std::to_string(label));
            writeElementSet(*this, setName, ids);
            const std::string orientation = WriteGroupOrientation(*this, label);
            writeCompositeShellSectionWithOrientation(properties.Find(id), setName, orientation,
                                                      continuumShell);
        }
    }
    return kDeckWritten;
}

int wabDeck::writeShellMeshOrientations(int collectorIndex, abqShellSectPhysProp section) {
    WriteOrientedSections(*this, collectorIndex, std::move(section), kShellForm);
    return kDeckWritten;
}

int wabDeck::writeSolidMeshOrientations(int collectorIndex, abqSolidPhysProp section) {
    WriteOrientedSections(*this, collectorIndex, std::move(section), kSolidForm);
    return kDeckWritten;
}

int wabDeck::writeGasketMeshOrientations(int collectorIndex, abqGasketPhysProp section) {
    WriteOrientedSections(*this, collectorIndex, std::move(section), kGasketForm);
    return kDeckWritten;
}

}  // namespace PelmorOrvia
