#include <optional>
#include <string>
#include <vector>

#include "catalog/ElementCatalog.h"
#include "export/couplings/abqSpringPhysProp.h"
#include "export/deck/DeckLog.h"
#include "export/deck/wabDeck.h"
#include "export/elements/abqElementBlock.h"
#include "export/names/EntityNames.h"
#include "export/orientations/OrientationWriters.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/base/Tolerance.h"
#include "pelmor_api/csys/CsysManager.h"
#include "pelmor_api/errors/NoCsysProperty.h"
#include "pelmor_api/mesh/ElemManager.h"
#include "pelmor_api/mesh/GlobalElementIterator.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/properties/PhysPropManager.h"

namespace PelmorOrvia {

namespace {

using Property = PhysPropManager::Proxy;

int IntegerOr(const Property& property, const char* name, int fallback) {
    return property.Has(name) ? property.GetInteger(name) : fallback;
}

double DoubleOr(const Property& property, const char* name, double fallback) {
    return property.Has(name) ? property.GetDouble(name, kUnsetValue) : fallback;
}

// The coordinate system of an oriented spring; kUnsetInteger when the property names none (the
// getter's NoCsysProperty), which the orientation writer answers with -1.
int OrientationCsys(const Property& property) {
    if (!property.Has(PhysicalNames::kSpringOrientation)) {
        return kUnsetInteger;
    }
    try {
        return property.GetCsys(PhysicalNames::kSpringOrientation);
    } catch (const NoCsysProperty&) {
        return kUnsetInteger;
    }
}

// The orientation of spring collector i, written for the coordinate system: "Orientation" +
// (orientationCounter + i + 1), so that it never takes the number of an orientation the section
// writers made, or the next number whose name no written orientation carries yet. Empty when the
// system is not in the model or not defined (nothing written).
std::string WriteOrientation(wabDeck& deck, int i, int csys) {
    if (!deck.model->GetCsysManager().HasLabel(csys)) {
        return std::string();
    }
    int number = deck.orientationCounter + i + 1;
    std::string name = orientationDeckName(deck, number);
    while (isOrientationWritten(deck, name)) {
        name = orientationDeckName(deck, ++number);
    }
    return deck.writeCsysOrientation(number, 0, csys, name) == 0 ? name : std::string();
}

// One spring collector made ready for its records: its block under the collector's set name (all
// its elements, by ascending id), its property and the orientation name its records carry.
struct SpringCollector {
    std::string collectorName;
    abqElementBlock block;
    std::optional<Property> property;
    std::string orientationName;

    // A record for the block (or a copy of it) with the collector's type and orientation.
    abqSpringPhysProp Record(int firstDof, int secondDof, double stiffness,
                             const std::string& elset) const {
        abqSpringPhysProp record(firstDof, secondDof, stiffness);
        record.setElsetName(elset);
        record.setTypeLabel(block.typeName);
        record.setOrientationName(orientationName);
        return record;
    }
};

enum class Preparation { kNotASpring, kReady, kMissingProperty };

// The common steps of both spring writers for collector i: a collector with elements whose type
// passes isKind becomes ready, with its orientation written when the property asks for one (its
// records name it only when it is in the deck).
Preparation Prepare(wabDeck& deck, int i, bool (*isKind)(const std::string&),
                    const char* propertyType, SpringCollector& spring) {
    ElemManager& elements = deck.model->GetElemManager();
    ElementIteratorColl cursor(&elements, i, 0);
    cursor.Rewind();
    if (cursor.Done() || !isKind(cursor.GetElementType())) {
        return Preparation::kNotASpring;
    }
    const GlobalElementIterator first = elements.Find(cursor.GetId());
    const int propertyId = first.HasProperty(propertyType) ? first.GetPhysProp(propertyType) : 0;
    PhysPropManager& properties = deck.model->GetPhysPropManager();
    spring.property = properties.Find(propertyId > 0 ? propertyId : 0, propertyType);
    if (propertyId < 1 || spring.property->GetIndex() >= properties.NumPhysProps()) {
        logDeckMissingProperty("       Missing Spring Property assignment. ",
                               "element collector \"" + first.GetCollectorName() + "\" (" +
                                   cursor.GetElementType() + ")");
        return Preparation::kMissingProperty;
    }
    spring.collectorName = first.GetCollectorName();
    spring.block = abqElementBlock(cursor.GetElementType(), cursor.NumNodes());
    spring.block.familyCode = FamilyOfType(spring.block.typeName);
    spring.block.elsetName = collectorSetName(spring.collectorName);
    for (; !cursor.Done(); cursor.Next()) {
        std::vector<int> nodes = cursor.GetNodeIds();
        nodes.resize(static_cast<std::size_t>(spring.block.nodesPerElement), 0);
        spring.block.addElement(cursor.GetId(), nodes.data());
    }
    const int orientationType =
        IntegerOr(*spring.property, PhysicalNames::kSpringOrientationType, 0);
    if (orientationType != 0 && orientationType != kUnsetInteger) {
        spring.orientationName = WriteOrientation(deck, i, OrientationCsys(*spring.property));
    }
    return Preparation::kReady;
}

// The degree of freedom of a ground spring, 1..6; 0 when its codes are outside the table.
int GroundDof(int kind, const Property& property) {
    if (kind != 0) {
        const int code = IntegerOr(property, PhysicalNames::kRotationDofForNode1, -1);
        return code >= 0 && code <= 2 ? code + 4 : 0;
    }
    const int code = IntegerOr(property, PhysicalNames::kTranslationDofForNode1, -1);
    return code >= 0 && code <= 2 ? code + 1 : 0;
}

constexpr const char* kNodeSpringStiffness[] = {
    PhysicalNames::kSpringDof1Stiffness, PhysicalNames::kSpringDof2Stiffness,
    PhysicalNames::kSpringDof3Stiffness, PhysicalNames::kSpringDof4Stiffness,
    PhysicalNames::kSpringDof5Stiffness, PhysicalNames::kSpringDof6Stiffness,
};
constexpr int kSpringDofs = 6;

}  // namespace

// One block and one *SPRING per SPRING1 collector, in the DOF of "translation or rotation" and
// its DOF code; a stiffness that is not above 0 leaves both out. A collector without its
// property ends the writer with kMissingPropertyAssignment (blocks before it stay).
int wabDeck::writeGroundSprings() {
    ElemManager& elements = model->GetElemManager();
    for (int i = 0; i < elements.NumCollectors(); ++i) {
        SpringCollector spring;
        const Preparation preparation =
            Prepare(*this, i, isSpring1, MeshCollectorNames::kSpring1Property, spring);
        if (preparation == Preparation::kMissingProperty) {
            return kMissingPropertyAssignment;
        }
        if (preparation == Preparation::kNotASpring) {
            continue;
        }
        const int kind = IntegerOr(*spring.property, PhysicalNames::kTranslationOrRotation, 0);
        const int dof = GroundDof(kind, *spring.property);
        if (dof == 0) {
            logDeckText(("   Spring \"" + spring.collectorName +
                         "\": its degree of freedom is not one of x, y, z; not written.")
                            .c_str());
            continue;
        }
        const double stiffness =
            kind == 1 ? DoubleOr(*spring.property, PhysicalNames::kRotationStiffness, kUnsetValue)
            : kind == 0
                ? DoubleOr(*spring.property, PhysicalNames::kTranslationStiffness, kUnsetValue)
                : kUnsetValue;
        if (stiffness > 0.0) {
            spring.block.wabFormat(*this);
            spring.Record(dof, -1, stiffness, spring.block.elsetName).wabFormat(*this);
        }
    }
    return 0;
}

// Per SPRING2 collector one block and one *SPRING per DOF with a stiffness above 0: the first such
// DOF under the collector's set name and own element ids, each later one under <name>_DOF<L>,
// with new ids above highestElementId. A property without any stiffness above 0 writes nothing.
int wabDeck::writeNodeSprings() {
    ElemManager& elements = model->GetElemManager();
    for (int i = 0; i < elements.NumCollectors(); ++i) {
        SpringCollector spring;
        const Preparation preparation =
            Prepare(*this, i, isSpring2, MeshCollectorNames::kSpring2Property, spring);
        if (preparation == Preparation::kMissingProperty) {
            return kMissingPropertyAssignment;
        }
        if (preparation == Preparation::kNotASpring) {
            continue;
        }
        // The first DOF with a stiffness takes the collector's name: a collector whose earlier
        // DOFs hold 0 (an imported "<name>_DOF6", whose other stiffnesses read 0) keeps its name
        // instead of growing "_DOF6" on every trip.
        int j = 1;
        while (j <= kSpringDofs &&
               !(DoubleOr(*spring.property, kNodeSpringStiffness[j - 1], 0.0) > 0.0)) {
            ++j;
        }
        if (j > kSpringDofs) {
            continue;
        }
        bool ownIdsUsed = false;
        const double first = DoubleOr(*spring.property, kNodeSpringStiffness[j - 1], kUnsetValue);
        if (first > 0.0) {
            spring.block.wabFormat(*this);
            spring.Record(j, j, first, spring.block.elsetName).wabFormat(*this);
            ownIdsUsed = true;
        }
        const int count = static_cast<int>(spring.block.size());
        for (int dof = j + 1; dof <= kSpringDofs; ++dof) {
            const double stiffness = DoubleOr(*spring.property, kNodeSpringStiffness[dof - 1], 0.0);
            if (stiffness <= 0.0) {
                continue;
            }
            const abqElementBlock copy(
                spring.block, highestElementId,
                collectorSetName(spring.collectorName + "_DOF" + std::to_string(dof)), ownIdsUsed);
            copy.wabFormat(*this);
            spring.Record(dof, dof, stiffness, copy.elsetName).wabFormat(*this);
            highestElementId += count;
            ownIdsUsed = true;
        }
    }
    return 0;
}

}  // namespace PelmorOrvia
