#include "export/orientations/OrientationWriters.h"
#include "query/GlobalPosition.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <cstddef>
#include <exception>
#include <vector>

#include "catalog/ElementCatalog.h"
#include "export/deck/KeywordSummary.h"
#include "export/deck/wabDeck.h"
#include "export/names/EntityNames.h"
#include "export/orientations/abqOrientation.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/csys/Csys.h"
#include "pelmor_api/csys/CsysManager.h"
#include "pelmor_api/errors/Exception.h"
#include "pelmor_api/mesh/ElemManager.h"
#include "pelmor_api/mesh/NodeManager.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/properties/PhysPropManager.h"

namespace PelmorOrvia {

namespace {

constexpr double kDegreesPerRadian = 57.29577951308232;
constexpr int kNoOrientation = -1;
// The local axis the element-based angle turns about.
constexpr int kNormalAxis = 3;

int WriteRecord(abqOrientation record, const std::string& name, wabDeck& deck) {
    record.setName(name);
    record.wabFormat(deck);
    deck.keywordSummary().countKeyword("Orientation");
    return 0;
}

// A record written under a name that stands for its coordinate system, entered once it is out.
int WriteListedRecord(const abqOrientation& record, const std::string& name, wabDeck& deck) {
    WriteRecord(record, name, deck);
    deck.writtenOrientationNames.push_back(name);
    return 0;
}

abqVector NodePoint(FeModel& model, int nodeId) {
    double point[3] = {0.0, 0.0, 0.0};
    globalNodePosition(model.GetNodeManager(), nodeId, point);
    return abqVector{point[0], point[1], point[2]};
}

// normalize(to - from).
abqVector Direction(const abqVector& from, const abqVector& to) {
    abqVector direction;
    to.subtract(direction, from);
    direction.normalize();
    return direction;
}

// What one family's writer needs of the element.
struct ElementAt {
    FeModel& model;
    GlobalElementIterator& element;
    int id;
    int number;
    std::string& name;
    wabDeck& deck;

    // An element with fewer node slots throws std::out_of_range.
    abqVector Point(std::size_t position) const {
        return NodePoint(model, element.GetNodeIds().at(position));
    }
};

// The first edge e1 and, in the plane of the first three nodes, t normal to it; the angle between
// the reference direction projected on that plane and e1 (0 for an edge exactly along or across
// it).
abqOrientation ElementBased(const ElementAt& at, const abqVector& reference) {
    const abqVector p0 = at.Point(0);
    const abqVector e1 = Direction(p0, at.Point(1));
    const abqVector d = Direction(p0, at.Point(2));
    abqVector m;
    e1.cross(m, d);
    abqVector t;
    m.cross(t, e1);
    t.normalize();
    abqVector alongE1;
    abqVector alongT;
    e1.scale(alongE1, reference.dot(e1));
    t.scale(alongT, reference.dot(t));
    abqVector projected;
    alongE1.add(projected, alongT);
    const double c = projected.dot(e1);
    const double s = projected.dot(t);
    double angle = 0.0;
    if (std::fabs(c) > 0.0 && std::fabs(s) > 0.0 && std::fabs(c) <= 1.0) {
        angle = s < 0.0 ? -std::acos(c) : std::acos(c);
    }
    return abqOrientation(1, at.number, e1, t, true, kNormalAxis, angle * kDegreesPerRadian);
}

int BeamOrientation(const ElementAt& at) {
    const abqVector e1 = Direction(at.Point(0), at.Point(1));
    const abqVector helper = e1.x == 0.0   ? abqVector{1.0, 0.0, 0.0}
                             : e1.y == 0.0 ? abqVector{0.0, 1.0, 0.0}
                                           : abqVector{0.0, 0.0, 1.0};
    abqVector normal;
    e1.cross(normal, helper);
    abqVector t;
    normal.cross(t, e1);
    t.normalize();
    return WriteRecord(abqOrientation(1, at.number, e1, t, false, 0, 0.0), at.name, at.deck);
}

PhysPropManager::Proxy ElementProperty(const ElementAt& at, const char* type) {
    PhysPropManager& properties = at.model.GetPhysPropManager();
    PhysPropManager::Proxy property = properties.Find(at.element.GetPhysProp(type), type);
    if (property.GetIndex() >= properties.NumPhysProps()) {
        throw Exception("No physical property of the element", std::any(at.id));
    }
    return property;
}

// The label of the shell property's orientation system; -1 for none.
int ShellCsysLabel(const ElementAt& at) {
    const PhysPropManager::Proxy property = ElementProperty(at, MeshCollectorNames::kShellProperty);
    const bool hasMenu = property.Has(PhysicalNames::kMovMethodMenu);
    const int menu = hasMenu ? property.GetInteger(PhysicalNames::kMovMethodMenu) : kNoOrientation;
    const auto ownCsys = [&property] {
        return property.Has(PhysicalNames::kMaterialOrientation)
                   ? property.GetCsys(PhysicalNames::kMaterialOrientation)
                   : kNoOrientation;
    };
    if (property.GetBool(PhysicalNames::kMaterial)) {
        return menu == 0 ? ownCsys() : kNoOrientation;
    }
    if (menu == 1) {
        return property.GetMov(PhysicalNames::kMaterial, at.id);
    }
    return hasMenu && menu == 0 ? ownCsys() : 0;
}

// A defined system's orientation under its name and label, once per deck.
int WriteNamedCsys(const ElementAt& at, const Csys& csys, int label, bool rotation,
                   const abqVector* reference) {
    at.name = csysOrientationName(at.deck, csys, label);
    if (isOrientationWritten(at.deck, at.name)) {
        return 0;
    }
    return WriteListedRecord(reference != nullptr
                                 ? ElementBased(at, *reference)
                                 : abqOrientation::ofCsys(csys, at.number, rotation),
                             at.name, at.deck);
}

int ShellOrientation(const ElementAt& at) {
    int label = kNoOrientation;
    try {
        label = ShellCsysLabel(at);
    } catch (const std::exception&) {
        return kNoOrientation;
    }
    if (label < 0) {
        return kNoOrientation;
    }
    const Csys& csys = *at.model.GetCsysManager().FindByLabel(label);
    if (!csys.IsDefined()) {
        return WriteRecord(ElementBased(at, abqVector{1.0, 0.0, 0.0}), at.name, at.deck);
    }
    const abqVector xAxis = abqVector::of(csys.GetAbsoluteXAxis());
    return WriteNamedCsys(at, csys, label, true,
                          csys.GetType() == kRectangularCsys ? &xAxis : nullptr);
}

int SolidOrientation(const ElementAt& at) {
    const PhysPropManager::Proxy property = ElementProperty(at, MeshCollectorNames::kSolidProperty);
    const int label = property.GetBool(PhysicalNames::kMaterial)
                          ? property.GetCsys(PhysicalNames::kMaterialOrientation)
                          : property.GetMov(PhysicalNames::kMaterial, at.id);
    const Csys& csys = *at.model.GetCsysManager().FindByLabel(label);
    if (!csys.IsDefined()) {
        return WriteRecord(abqOrientation(1, at.number, abqVector{1.0, 0.0, 0.0},
                                          abqVector{0.0, 1.0, 0.0}, false, 0, 0.0),
                           at.name, at.deck);
    }
    return WriteNamedCsys(at, csys, label, false, nullptr);
}

int SpringOrientation(const ElementAt& at) {
    const int label =
        at.model.GetNodeManager().Find(at.element.GetNodeIds().at(0)).GetDisplacementCsysId();
    CsysManager& systems = at.model.GetCsysManager();
    if (!systems.HasLabel(label) || !systems.FindByLabel(label)->IsDefined()) {
        return kNoOrientation;
    }
    const Csys& csys = *systems.FindByLabel(label);
    at.name = orientationDeckName(at.deck, "system name:" + std::to_string(label),
                                  deckNamePart(csys.GetName(), kMadeCsysName));
    if (isOrientationWritten(at.deck, at.name)) {
        return 0;
    }
    return WriteListedRecord(abqOrientation::ofCsys(csys, at.number, false), at.name, at.deck);
}

struct FamilyWriter {
    bool (*applies)(ElementFamily);
    int (*write)(const ElementAt&);
};

bool IsSpring(ElementFamily family) {
    return family == ElementFamily::kSpring;
}

constexpr FamilyWriter kFamilyWriters[] = {
    {IsBeamFamily, BeamOrientation},
    {IsShellFamily, ShellOrientation},
    {IsSolidFamily, SolidOrientation},
    {IsSpring, SpringOrientation},
};

}  // namespace

bool isOrientationWritten(const wabDeck& deck, const std::string& name) {
    const std::vector<std::string>& names = deck.writtenOrientationNames;
    return std::find(names.begin(), names.end(), name) != names.end();
}

int writeElementMaterialOrientation(FeModel* model, int orientationNumber, int elementId,
                                    std::string& name, wabDeck& deck) {
    ElemManager& elements = model->GetElemManager();
    if (elementId < 0 || !elements.HasElement(elementId)) {
        return kNoOrientation;
    }
    GlobalElementIterator element = elements.Find(elementId);
    if (element.Done()) {
        return kNoOrientation;
    }
    const ElementFamily family = FamilyOfType(element.GetElementType());
    for (const FamilyWriter& writer : kFamilyWriters) {
        if (writer.applies(family)) {
            return writer.write({*model, element, elementId, orientationNumber, name, deck});
        }
    }
    return kNoOrientation;
}

int writeCsysOrientation(FeModel* model, int, int csysId, int* count, std::string& name,
                         wabDeck& deck) {
    const Csys& csys = *model->GetCsysManager().FindByLabel(csysId);
    if (name.empty()) {
        name = csysOrientationName(deck, csys, csysId);
    }
    if (!csys.IsDefined()) {
        return kNoOrientation;
    }
    if (isOrientationWritten(deck, name)) {
        return 0;
    }
    WriteListedRecord(abqOrientation::ofCsys(csys, count != nullptr ? *count : 0, false), name,
                      deck);
    if (count != nullptr) {
        ++*count;
    }
    return 0;
}

}  // namespace PelmorOrvia
