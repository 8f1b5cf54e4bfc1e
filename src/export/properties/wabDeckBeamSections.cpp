#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "export/deck/DeckLog.h"
#include "export/deck/wabDeck.h"
#include "export/names/EntityNames.h"
#include "export/properties/abqBeamGenSectPhysProp.h"
#include "export/properties/abqSolidPhysProp.h"
#include "export/properties/abqVector.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/logging/TranslatorLoggers.h"
#include "pelmor_api/mesh/ElemManager.h"
#include "pelmor_api/mesh/ElementIteratorColl.h"
#include "pelmor_api/mesh/NodeManager.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/properties/MaterialManager.h"
#include "pelmor_api/properties/PhysPropManager.h"
#include "pelmor_api/properties/SectionManager.h"
#include "pelmor_api/services/HostServices.h"
#include "query/GlobalPosition.h"

namespace PelmorOrvia {

namespace {

const char* const kBeamProperty = MeshCollectorNames::kBeamProperty;
const char* const kSection = PhysicalNames::kSection;
const char* const kMaterial = PhysicalNames::kMaterial;
const double kDirectionTolerance = 1e-6;

// Elements of one collector that share an n1 direction, in the order met.
struct DirectionGroup {
    abqVector direction;
    std::vector<int> ids;
};

bool SameDirection(const abqVector& a, const abqVector& b) {
    return std::fabs(a.x - b.x) < kDirectionTolerance &&
           std::fabs(a.y - b.y) < kDirectionTolerance && std::fabs(a.z - b.z) < kDirectionTolerance;
}

abqVector NodePosition(FeModel& model, int nodeId) {
    double coordinates[3] = {0.0, 0.0, 0.0};
    globalNodePosition(model.GetNodeManager(), nodeId, coordinates);
    return {coordinates[0], coordinates[1], coordinates[2]};
}

// The n1 direction of the cursor's element: its section's orientation when defined, else the
// default from its first two nodes.
abqVector ElementDirection(FeModel& model, const ElementIteratorColl& cursor,
                           const SectionRefValue& section) {
    const SectionRefValue ref = wabDeck::beamSectionOf(cursor, section);
    std::vector<double> first;
    std::vector<double> second;
    if (ref.GetOrientation(first, second)) {
        return {first[0], first[1], first[2]};
    }
    const std::vector<int> nodes = cursor.GetNodeIds();
    abqVector direction;
    wabDeck::defaultBeamOrientation(NodePosition(model, nodes.at(0)),
                                    NodePosition(model, nodes.at(1)), direction);
    return direction;
}

// The collector's elements from the cursor on, grouped by n1 direction in the order met.
std::vector<DirectionGroup> GroupByDirection(FeModel& model, ElementIteratorColl cursor,
                                             const SectionRefValue& section) {
    std::vector<DirectionGroup> groups;
    for (; !cursor.Done(); cursor.Next()) {
        const abqVector direction = ElementDirection(model, cursor, section);
        DirectionGroup* match = nullptr;
        for (DirectionGroup& group : groups) {
            if (SameDirection(group.direction, direction)) {
                match = &group;
                break;
            }
        }
        if (match == nullptr) {
            groups.push_back({direction, {}});
            match = &groups.back();
        }
        match->ids.push_back(cursor.GetId());
    }
    return groups;
}

// "*ELSET, ELSET=<name>" and the ids, "," between them, eight to a line.
void WriteGroupSet(wabDeck& deck, const std::string& name, const std::vector<int>& ids) {
    deck.writeText("*ELSET, ELSET=").writeString(name).writeText("\n");
    for (std::size_t i = 0; i < ids.size(); ++i) {
        deck.writeInt(ids[i]);
        const bool last = i + 1 == ids.size();
        if (!last) {
            deck.writeText(",");
        }
        if (last || (i + 1) % 8 == 0) {
            deck.writeText("\n");
        }
    }
}

// The *SOLID SECTION a thermal analysis writes for a beam set without a cross section (its one
// section, the export failing with it): 0, or kMissingMaterial when the
// material was not written (nothing is written then). Orthotropic and anisotropic materials take
// the next orientation number for the cursor's element.
int WriteThermalSolidSection(wabDeck& deck, const std::string& setName,
                             const ElementIteratorColl& cursor, int materialId) {
    logDeckStamped("       Writing SOLID SECTION card...");
    abqSolidPhysProp solid;
    solid.setElsetName(setName);
    solid.setTypeLabel(cursor.GetElementType());
    const int position = deck.materialIndex(materialId);
    if (position < 1 || position > static_cast<int>(deck.writtenMaterialNames.size())) {
        return kMissingMaterial;
    }
    solid.setMaterialName(deck.writtenMaterialNames[position - 1]);
    solid.hasMaterial = true;
    const std::string& type = deck.writtenMaterialTypes[position - 1];
    if (type == MaterialTypes::kOrthotropicMaterial ||
        type == MaterialTypes::kAnisotropicMaterial) {
        ++deck.orientationCounter;
        std::string name = orientationDeckName(deck, deck.orientationCounter);
        if (deck.writeElementMaterialOrientation(deck.orientationCounter, cursor.GetId(), name) ==
            0) {
            solid.setOrientationName(name);
            solid.hasOrientation = true;
        }
    }
    solid.wabFormat(deck);
    return kDeckWritten;
}

// The property's material for the cursor's element: its own, or the element's inherited one.
int BeamMaterialId(const PhysPropManager::Proxy& property, const ElementIteratorColl& cursor) {
    return property.GetBool(kMaterial) ? property.GetMaterial(kMaterial, -1)
                                       : property.GetMaterial(kMaterial, cursor.GetId());
}

// The translated message with the id in place of its "%s" (the translation is never a format),
// cut to 255 characters.
void LogInvalidSectionId(int sectionId) {
    std::string message = HostServices::Translate("       Invalid BEAM SECTION ID : %s");
    const std::size_t at = message.find("%s");
    if (at != std::string::npos) {
        message.replace(at, 2, std::to_string(sectionId));
    }
    const std::string cut = message.substr(0, 255);
    GetAbaqusLogger()->Log(cut.c_str());
}

std::array<double, 3> AsArray(const abqVector& v) {
    return {v.x, v.y, v.z};
}

}  // namespace

void wabDeck::defaultBeamOrientation(const abqVector& first, const abqVector& second,
                                     abqVector& direction) {
    abqVector axis{second.x - first.x, second.y - first.y, second.z - first.z};
    axis.normalize();
    // Along Y (either way) the cross product with Y vanishes: X takes its place.
    const bool alongY = std::fabs(axis.x) < 1e-6 && std::fabs(axis.z) < 1e-6 &&
                        (std::fabs(axis.y - 1.0) < 1e-6 || std::fabs(axis.y + 1.0) < 1e-6);
    const abqVector helper = alongY ? abqVector{1.0, 0.0, 0.0} : abqVector{0.0, 1.0, 0.0};
    abqVector t;
    axis.cross(t, helper);
    t.normalize();
    axis.cross(direction, t);
}

int wabDeck::writeBeamSection(const abqVector& direction, std::string elsetName,
                              const ElementIteratorColl& /*cursor*/, const SectionIterator& section,
                              int materialId) {
    abqBeamGenSectPhysProp beam(materialId, section, model);
    beam.orientation = direction;
    beam.setElsetName(elsetName);
    beam.wabFormat(*this);
    // A thermal analysis takes the beam's conduction from this section (its material and its
    // profile's area); a *SOLID SECTION on the same set would give the elements a second section,
    // which the solvers refuse (ccx: not for beam elements), and the import would keep only one.
    return kDeckWritten;
}

int wabDeck::writeBeamProperty(const ElementIteratorColl& cursor, std::string elsetName,
                               int meshIndex) {
    const std::string setName = std::move(elsetName);
    PhysPropManager& properties = model->GetPhysPropManager();
    const PhysPropManager::Proxy property =
        properties.Find(cursor.GetPhysProp(kBeamProperty), kBeamProperty);
    if (property.GetIndex() >= properties.NumPhysProps()) {
        logDeckText("       Missing Beam Property assignment. ");
        return kMissingPropertyAssignment;
    }
    const bool hasSection = property.Has(kSection);
    if (!hasSection && analysisType == 1) {
        return kDeckWritten;
    }
    const SectionRefValue sectionRef =
        hasSection ? property.GetSectionRef(kSection) : SectionRefValue();
    const int sectionId = beamSectionOf(cursor, sectionRef).GetForeSection();
    if (sectionId < 0) {
        LogInvalidSectionId(sectionId);
        return kMissingPropertyAssignment;
    }
    if (sectionId == 0) {
        logDeckText("       Missing beam cross section assignment. ");
        if (analysisType == 1 && WriteThermalSolidSection(*this, setName, cursor,
                                                          BeamMaterialId(property, cursor)) != 0) {
            return kMissingMaterial;
        }
        return kMissingPropertyAssignment;
    }
    const int materialId = BeamMaterialId(property, cursor);
    MaterialManager& materials = model->GetMaterialManager();
    // A material the model does not hold cannot give the section its name or density.
    if (materialId <= 0 || (materials.NumMaterials() > 0 && materials.Find(materialId).Done())) {
        return kMissingMaterial;
    }
    const SectionIterator section = model->GetSectionManager().Find(sectionId);
    const std::vector<DirectionGroup> groups = GroupByDirection(*model, cursor, sectionRef);
    if (groups.empty()) {
        return kDeckWritten;
    }
    if (groups.size() == 1) {
        const abqVector& direction = groups.front().direction;
        if (meshIndex == 0) {
            beamSetDirections[setName] = AsArray(direction);
            return writeBeamSection(direction, setName, cursor, section, materialId);
        }
        // A later collector in the first one's direction is covered by the set's section.
        const auto first = beamSetDirections.find(setName);
        if (first != beamSetDirections.end() &&
            SameDirection({first->second[0], first->second[1], first->second[2]}, direction)) {
            return kDeckWritten;
        }
    }
    for (std::size_t k = 0; k < groups.size(); ++k) {
        const std::string name = madeDeckName(
            *this, setName + "_mesh" + std::to_string(meshIndex + 1) + "_" + std::to_string(k + 1));
        WriteGroupSet(*this, name, groups[k].ids);
        const int code = writeBeamSection(groups[k].direction, name, cursor, section, materialId);
        if (code != kDeckWritten) {
            return code;
        }
    }
    return kDeckWritten;
}

}  // namespace PelmorOrvia
