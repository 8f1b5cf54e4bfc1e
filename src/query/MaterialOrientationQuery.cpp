/*
 * Walks the elements of a model and writes one or two direction vectors for each into the caller's
 * array. The element's type name picks a group, which says how many doubles are written and which
 * menu and property to read. The element's own menu is asked first and the referenced property
 * second, and the system label they yield is turned into vectors from the system's axes, the
 * element's nodes or its centroid. The number of values per element is state of the query that
 * resolving the system sets, so resolving has to come before the place in the array is worked out.
 */
#include "query/MaterialOrientationQuery.h"

#include <array>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "catalog/ElementCatalog.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/csys/Csys.h"
#include "pelmor_api/csys/CsysManager.h"
#include "pelmor_api/mesh/NodeManager.h"
#include "pelmor_api/model/FeModel.h"
#include "query/QueryReads.h"

namespace PelmorOrvia {

namespace {

using Vector = std::array<double, 3>;

// How the elements of one orientation group are oriented.
struct OrientationGroup {
    int valuesPerElement;
    const char* methodAttribute;
    // The method menu value that defers to the property.
    int fromProperty;
    // The solid menu maps its values to the orientation methods; the shell menu does not.
    bool solidMenu;
    const char* propertyAttribute;
    // Whether a type name belongs to the group.
    bool (*holds)(const std::string& type);
};

bool IsAxisymmetricType(const std::string& type) {
    return IsAxisymmetricFamily(FamilyOfType(type));
}
bool IsSolidType(const std::string& type) {
    return IsSolidFamily(FamilyOfType(type));
}
bool IsGasketType(const std::string& type) {
    return IsGasketFamily(FamilyOfType(type));
}
bool IsContinuumShellType(const std::string& type) {
    return IsContinuumShellFamily(FamilyOfType(type));
}

// The first row whose test holds wins. The number after the menu name is the value that hands over
// to the property; for the solid menu it is 3, which is why kSolidMethods needs no entry for 3.
const OrientationGroup kGroups[] = {
    {3, "shell mov method menu", 2, false, MeshCollectorNames::kShellProperty, IsShellTypeName},
    {3, "shell mov method menu", 2, false, MeshCollectorNames::kSolidProperty, IsAxisymmetricType},
    {6, MeshCollectorNames::kSolidMovMethodMenu, 3, true, MeshCollectorNames::kSolidProperty,
     IsSolidType},
    {6, MeshCollectorNames::kSolidMovMethodMenu, 3, true, MeshCollectorNames::kGasketSection,
     IsGasketType},
    {6, MeshCollectorNames::kSolidMovMethodMenu, 3, true, MeshCollectorNames::kLaminateProperty,
     IsContinuumShellType},
};

// The orientation method of each solid menu value; values not listed orient by no system.
const std::map<int, int> kSolidMethods = {{0, 0}, {1, 2}, {2, 1}, {4, 3}, {5, 4}};

// The answer points into the static table, so callers may keep it; null means that no row claims
// the type.
const OrientationGroup* GroupOf(const std::string& type) {
    for (const OrientationGroup& group : kGroups) {
        if (group.holds(type)) {
            return &group;
        }
    }
    return nullptr;
}

// The element's own method menu: true with the system when it decides the orientation.
bool OwnOrientation(const OrientationGroup& group, const ElementIteratorColl& element, int& label) {
    if (!element.HasProperty(group.methodAttribute)) {
        return false;
    }
    const int menu = element.GetInteger(group.methodAttribute);
    if (menu == group.fromProperty) {
        return false;
    }
    if (!group.solidMenu) {
        // The shell menu knows two methods here: 0 asks for method 0, and a value other than 0 and
        // fromProperty asks for method 1.
        label = element.GetOrientationCsysId(menu != 0 ? 1 : 0);
        return true;
    }
    const auto method = kSolidMethods.find(menu);
    // Menu value and method differ: menu 1 asks for method 2, menu 2 for method 1. An unlisted
    // value such as 6 gives -1 but still counts as decided, so the property is not consulted.
    label = method != kSolidMethods.end() ? element.GetOrientationCsysId(method->second) : -1;
    return true;
}

// The system a property orients its elements by; -1 for none.
int PropertyOrientation(const PhysPropProxy& property, const std::string& kind, int elementLabel) {
    // One set toggle is enough, and a toggle the property lacks counts as not set.
    if (!BoolOrFalse(property, PhysicalNames::kMaterialOrientationToggle) &&
        !BoolOrFalse(property, PhysicalNames::kSectionOrientationToggle)) {
        return -1;
    }
    if (kind == PhysicalTypes::kGasketSection) {
        return property.GetCsys(PhysicalNames::kSectionOrientation);
    }
    if (kind == PhysicalTypes::kLaminateProperty || kind == PhysicalTypes::kLaminate) {
        return property.GetCsys(PhysicalNames::kSectionOrientationSpaced);
    }
    // A missing menu counts as 0, which means the property names its system itself; another value
    // takes the system from the property's material.
    const bool inherited = property.Has(PhysicalNames::kMovMethodMenu) &&
                           property.GetInteger(PhysicalNames::kMovMethodMenu) != 0;
    if (!inherited) {
        return property.GetCsys(PhysicalNames::kMaterialOrientation);
    }
    // The material's system is asked for only when the property yields a material label of 1 or
    // more for this element; otherwise no system applies.
    return property.GetMaterial(PhysicalNames::kMaterial, elementLabel) >= 1
               ? property.GetMov(PhysicalNames::kMaterial, elementLabel)
               : -1;
}

Vector ToVector(const std::vector<double>& values) {
    Vector v{0.0, 0.0, 0.0};
    // Bounded by both sizes: a short list leaves the remaining components 0, and extra values are
    // ignored.
    for (std::size_t i = 0; i < v.size() && i < values.size(); ++i) {
        v[i] = values[i];
    }
    return v;
}

double Dot(const Vector& a, const Vector& b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

Vector Cross(const Vector& a, const Vector& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

// The unit vector along v; a zero vector stays zero.
Vector Normalized(const Vector& v) {
    const double length = std::sqrt(Dot(v, v));
    if (length == 0.0) {
        return v;
    }
    return {v[0] / length, v[1] / length, v[2] / length};
}

Vector Coordinates(NodeManager& nodes, int id) {
    double xyz[3] = {0.0, 0.0, 0.0};
    nodes.GetCoordinates(id, xyz);
    return {xyz[0], xyz[1], xyz[2]};
}

void Put(double* at, const Vector& v) {
    std::copy(v.begin(), v.end(), at);
}

// The directions of a cylindrical (type 1) or spherical system about the element's centroid.
void CurvilinearDirections(const Csys& csys, const std::vector<Vector>& corners, double* at,
                           int valuesPerElement) {
    Vector centroid{0.0, 0.0, 0.0};
    for (const Vector& corner : corners) {
        for (std::size_t i = 0; i < centroid.size(); ++i) {
            // Each node passed in has equal weight, not just the corner nodes. Nothing is divided
            // when the list is empty, but the caller skips that case anyway.
            centroid[i] += corner[i] / static_cast<double>(corners.size());
        }
    }
    const Vector origin = ToVector(csys.GetAbsoluteOrigin());
    Vector r =
        Normalized({centroid[0] - origin[0], centroid[1] - origin[1], centroid[2] - origin[2]});
    if (csys.GetType() == 1) {
        const Vector x = ToVector(csys.GetAbsoluteXAxis());
        const Vector y = ToVector(csys.GetAbsoluteYAxis());
        const double alongX = Dot(r, x);
        const double alongY = Dot(r, y);
        // Drops the part of r along the system's Z axis. With the global axes, r = (0.6, 0, 0.8)
        // becomes (0.6, 0, 0); it need not be of unit length, since the cross products below are
        // normalized.
        r = {alongX * x[0] + alongY * y[0], alongX * x[1] + alongY * y[1],
             alongX * x[2] + alongY * y[2]};
    }
    // The tangential direction, z x r: for z = (0, 0, 1) and r = (0.6, 0, 0) the product is (0,
    // 0.6, 0), normalized to (0, 1, 0). A centroid at the origin gives r = 0, and Normalized then
    // leaves zeros instead of dividing by 0.
    const Vector e = Normalized(Cross(Normalized(ToVector(csys.GetAbsoluteZAxis())), r));
    Put(at, e);
    if (valuesPerElement == 6) {
        Put(at + 3, Normalized(Cross(r, e)));
    }
}

void ElementDirections(MaterialOrientationQuery& query, const ElementIteratorColl& element) {
    // Must run before ValuesOf, because it sets the values per element that ValuesOf multiplies
    // by: position 2 starts at double 6 with 3 values per element and at double 12 with 6.
    const int label = ResolveMaterialOrientationCsys(query, element);
    double* at = query.ValuesOf(element.GetId());
    if (at == nullptr) {
        return;
    }
    const int perElement = query.ValuesPerElement();
    // No system means the global X and Y axes. The label is tested before the lookup below, which
    // is meant for real labels.
    if (label == -1) {
        Put(at, {1.0, 0.0, 0.0});
        if (perElement == 6) {
            Put(at + 3, {0.0, 1.0, 0.0});
        }
        return;
    }
    FeModel& model = query.Model();
    const Csys& csys = *model.GetCsysManager().FindByLabel(label);
    NodeManager& nodes = model.GetNodeManager();
    const std::vector<int> ids = TrimmedNodeIds(element);
    if (!csys.IsDefined()) {
        // Two nodes are needed to form a direction; with fewer, the caller's values stay as they
        // are.
        if (ids.size() >= 2) {
            const Vector first = Coordinates(nodes, ids[0]);
            const Vector second = Coordinates(nodes, ids[1]);
            Put(at, Normalized({second[0] - first[0], second[1] - first[1], second[2] - first[2]}));
        }
        return;
    }
    // The axes of a rectangular system are the same everywhere, so no coordinates are read, and
    // they are written as the system gives them, without normalizing.
    if (csys.GetType() == 0) {
        Put(at, ToVector(csys.GetAbsoluteXAxis()));
        if (perElement == 6) {
            Put(at + 3, ToVector(csys.GetAbsoluteYAxis()));
        }
        return;
    }
    std::vector<Vector> corners;
    for (int id : ids) {
        corners.push_back(Coordinates(nodes, id));
    }
    // Without nodes there is no centroid to work from, so nothing is written.
    if (!corners.empty()) {
        CurvilinearDirections(csys, corners, at, perElement);
    }
}

}  // namespace

MaterialOrientationQuery::MaterialOrientationQuery(FeModel* model, int count, const int* labels,
                                                   double* values)
    : model(model), count(count), values(values), slots(labels, count) {}

double* MaterialOrientationQuery::ValuesOf(int label) const {
    const int slot = slots.Find(label);
    // The cast comes before the multiplication, so the offset is computed in std::size_t and not
    // in int. It uses the values per element in force at the time of the call.
    return slot >= 0 ? values + static_cast<std::size_t>(slot) * valuesPerElement : nullptr;
}

int QueryMaterialOrientation(MaterialOrientationQuery& query) {
    ElemManager& elements = query.Model().GetElemManager();
    // Compared before the walk, so a mismatch leaves the caller's array untouched.
    if (query.NumElements() != elements.NumElements()) {
        return -1;
    }
    return VisitElements(elements, -1, [&query](const ElementIteratorColl& element) {
        ElementDirections(query, element);
        // A non-zero answer would end the walk, so 0 is given even for elements that are not
        // listed.
        return 0;
    });
}

int ResolveMaterialOrientationCsys(MaterialOrientationQuery& query,
                                   const ElementIteratorColl& element) {
    const OrientationGroup* group = GroupOf(element.GetElementType());
    if (group == nullptr) {
        return -1;
    }
    // Set before a system is looked for, because an element without one still needs the right
    // count for its default directions.
    query.SetValuesPerElement(group->valuesPerElement);
    int label = -1;
    if (OwnOrientation(*group, element, label)) {
        return label;
    }
    const auto property = ReferencedProperty(query.Model(), element, group->propertyAttribute);
    if (!property) {
        return -1;
    }
    // The shell attribute can reference properties of several types, so there the property's own
    // type decides which orientation is read. For the other groups the attribute name already
    // tells the kind.
    const std::string kind =
        std::string(group->propertyAttribute) == MeshCollectorNames::kShellProperty
            ? property->GetType()
            : group->propertyAttribute;
    return PropertyOrientation(*property, kind, element.GetId());
}

}  // namespace PelmorOrvia
