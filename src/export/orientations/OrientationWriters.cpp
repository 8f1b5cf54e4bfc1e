#include "export/orientations/OrientationWriters.h"
#include "query/GlobalPosition.h"

#include <algorithm>
#include <any>
#include <charconv>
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
#include "reader/geometry/abr3DMatrix.h"
#include "reader/listing/ImportListing.h"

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

// The angle in degrees about the element's normal from e1 to the reference direction projected
// on the element plane (e1, t): the angle of its components along e1 and t, so that a reference
// out of the plane gives its projection's angle, one across the first edge +-90 degrees and one
// against it 180; 0 for a reference normal to the plane.
double ProjectedAngle(const abqVector& reference, const abqVector& e1, const abqVector& t) {
    const double c = reference.dot(e1);
    const double s = reference.dot(t);
    return c == 0.0 && s == 0.0 ? 0.0 : std::atan2(s, c) * kDegreesPerRadian;
}

// What the import makes of a record (a, b as the deck gives them, turned about the normal): the
// first axis of abr3DMatrix::OrientationAxes, the direction the next export takes the angle of.
class ImportedDirection {
  public:
    ImportedDirection(const wabDeck& deck, const abqVector& e1, const abqVector& t)
        : deck_(deck),
          a_(deck.realAsRead(e1.x), deck.realAsRead(e1.y), deck.realAsRead(e1.z)),
          b_(deck.realAsRead(t.x), deck.realAsRead(t.y), deck.realAsRead(t.z)) {}

    abqVector Of(double angle) {
        const abr3DMatrix axes =
            abr3DMatrix::OrientationAxes(a_, b_, kNormalAxis, deck_.realAsRead(angle), listing_);
        return abqVector{axes.At(0, 0), axes.At(0, 1), axes.At(0, 2)};
    }

  private:
    const wabDeck& deck_;
    abr3DVector a_;
    abr3DVector b_;
    ImportListing listing_;
};

bool SameVector(const abqVector& u, const abqVector& v) {
    return u.x == v.x && u.y == v.y && u.z == v.z;
}

// The angle of fewest significant digits (at most 15) near the one given that the import turns
// into the direction given; false when none does.
bool ShortestAngleTo(ImportedDirection& imported, const abqVector& direction, double near,
                     double& angle) {
    for (int digits = 1; digits <= 15; ++digits) {
        char text[32];
        const std::to_chars_result end = std::to_chars(text, text + sizeof text, near,
                                                       std::chars_format::scientific, digits - 1);
        double rounded = near;
        std::from_chars(text, end.ptr, rounded);
        if (SameVector(imported.Of(rounded), direction)) {
            angle = rounded;
            return true;
        }
    }
    return false;
}

// The angle the deck gives for the host's direction, such that the import turns the record back
// into a direction whose angle is that one again: the export of an imported model writes the
// angle it read, byte for byte. An angle of fewest digits the import turns into the direction
// itself comes first (the deck's "30." of a direction the import made of it). Else the writer's
// angle is taken of what the import makes of it, and so on until an angle comes again, the
// smallest of the cycle it comes into (the cycle of an angle written so is the same cycle, whose
// smallest angle is itself), or the angle of fewest digits the import turns as that one.
double AngleTheImportKeeps(const wabDeck& deck, const abqVector& direction, const abqVector& e1,
                           const abqVector& t) {
    ImportedDirection imported(deck, e1, t);
    double angle = ProjectedAngle(direction, e1, t);
    double shortest = 0.0;
    if (!std::isfinite(angle) || ShortestAngleTo(imported, direction, angle, shortest)) {
        return std::isfinite(angle) ? shortest : angle;
    }
    std::vector<double> angles;
    // A few turns find the cycle; an angle that finds none within them is written as it came.
    constexpr int kTurns = 64;
    for (int turn = 0; turn < kTurns; ++turn) {
        angle = deck.realAsRead(angle);
        const auto again = std::find(angles.begin(), angles.end(), angle);
        if (again != angles.end()) {
            angle = *std::min_element(again, angles.end());
            return ShortestAngleTo(imported, imported.Of(angle), angle, shortest) ? shortest
                                                                                  : angle;
        }
        angles.push_back(angle);
        angle = ProjectedAngle(imported.Of(angle), e1, t);
    }
    return angle;
}

// The first edge e1 and, in the plane of the first three nodes, t normal to it; the angle of the
// reference direction projected on that plane from e1, as the import keeps it.
abqOrientation ElementBased(const ElementAt& at, const abqVector& reference) {
    const abqVector p0 = at.Point(0);
    const abqVector e1 = Direction(p0, at.Point(1));
    const abqVector d = Direction(p0, at.Point(2));
    abqVector m;
    e1.cross(m, d);
    abqVector t;
    m.cross(t, e1);
    t.normalize();
    const double angle = AngleTheImportKeeps(at.deck, reference, e1, t);
    return abqOrientation(1, at.number, e1, t, true, kNormalAxis, angle);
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
