/*
 * Turns the deck's clearances and gap conductances into values and tables on a contact object.
 * AddClearance looks up a master and slave pair, writes a constant or a table, and returns the
 * contact type that fits; a bolt clearance also brings thread data and, where given, an axis.
 * AddGapConductance looks up its record by interaction name instead. The two functions for bolt
 * node sets share one comparison between the set's nodes and those of the slave faces, so both
 * judge a set the same way.
 */
#include "import/ContactGaps.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>
#include <vector>

#include "catalog/ElementCatalog.h"
#include "import/AbaqusImporter.h"
#include "import/SurfaceTargets.h"
#include "import/TableBuilders.h"
#include "pelmor_api/attributes/Attribute.h"
#include "pelmor_api/attributes/Attributes.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/mesh/ElemManager.h"
#include "pelmor_api/mesh/GlobalElementIterator.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/units/Quantity.h"
#include "reader/base/DeckText.h"
#include "reader/geometry/abr3DVector.h"
#include "reader/records/abrNodeSet.h"
#include "reader/records/abrSet.h"

namespace PelmorOrvia {

namespace {

constexpr int kTableContext = 1;
// One clearance followed by the three coordinates of each of two axis points.
constexpr std::size_t kAxisValueCount = 7;
// Node label and clearance, then the same six axis coordinates.
constexpr std::size_t kBoltGroupSize = 8;

const char* const kClearanceContact = LbcTypes::kManualAbaqusClearanceContact;
const char* const kBoltClearanceContact = LbcTypes::kManualAbaqusClearanceBoltContact;

// A gap conductance over clearance (0) or over contact pressure (1).
struct ConductanceForm {
    const char* independent;
    int independentQuantity;
    const char* table;
    const char* property;
    int behavior;
};
// The order matters: AddGapConductance indexes this array with 0 for clearance and 1 for pressure,
// and the last field repeats that index as the behavior written to the object.
constexpr ConductanceForm kConductanceForms[] = {
    {"x", kLengthQuantity, "clearance_conductance_table_", LbcNames::kClearanceDependencyField, 0},
    {"pressure", kPressureQuantity, "pressure_conductance_table_",
     LbcNames::kPressureDependencyField, 1},
};

std::string Numbered(const char* prefix, int pair) {
    return prefix + std::to_string(pair);
}

// rows is a flat list of label and clearance pairs. The pair number goes into the table name, so
// pair 3 gives clearance_table_3 and tables of different pairs keep apart.
void BuildClearanceTable(AbaqusImporter& importer, Attributes& object, std::vector<double> rows,
                         int pair) {
    BuildTable2(importer, object, std::move(rows), "node label", kUnitlessQuantity, "length",
                kLengthQuantity, Numbered("clearance_table_", pair), LbcNames::kValue,
                kTableContext);
}

// Reads six values from first onward without checking the size, so the caller must make sure that
// values holds at least first + 6 numbers.
void SetAxisPoints(Attributes& object, const std::vector<double>& values, std::size_t first) {
    object.SetDoubles(LbcNames::kLocalAxisPointA,
                      {values[first], values[first + 1], values[first + 2]}, ATT_POINT);
    object.SetDoubles(LbcNames::kLocalAxisPointB,
                      {values[first + 3], values[first + 4], values[first + 5]}, ATT_POINT);
}

// The line holds the half thread angle in degrees, the pitch and two diameters, in that order;
// numbers left off its end read as 0.
void AddBoltThread(const std::vector<double>& bolt, Attributes& object) {
    const auto at = [&bolt](std::size_t i) { return i < bolt.size() ? bolt[i] : 0.0; };
    // The export turns the angle back through the same function (DegreesTheImportKeeps).
    object.SetDouble(LbcNames::kHalfThreadAngle, abrDegreesToRadians(at(0)));
    object.SetDouble(LbcNames::kPitch, at(1));
    // The second diameter counts only when the first is zero or absent: 30, 1.5, 0, 9 stores
    // option 1 with diameter 9, while 30, 1.5, 10 stores option 0 with diameter 10.
    const bool first = !(at(2) == 0.0);  // NaN is not 0
    object.SetInteger(LbcNames::kDiameterOption, first ? 0 : 1);
    object.SetDouble(LbcNames::kDiameterValue, first ? at(2) : at(3));
}

// The number of values alone tells the form: 1 is a bare clearance, 7 a clearance with its axis,
// and any other count is read as groups of eight, one per node.
void AddBoltValues(AbaqusImporter& importer, const std::vector<double>& values, int pair,
                   Attributes& object) {
    if (values.size() == 1) {
        // VALUE alone: the thread line was the block's only line.
        object.SetDouble(LbcNames::kValue, values[0]);
        return;
    }
    if (values.size() == kAxisValueCount) {
        object.SetDouble(LbcNames::kValue, values[0]);
        SetAxisPoints(object, values, 1);
        return;
    }
    std::vector<double> rows;
    // Only whole groups are taken, and just the label and clearance of each go to the table. With
    // 16 values the rows are numbers 0, 1, 8 and 9; with 20 the last four are dropped.
    for (std::size_t group = 0; group + kBoltGroupSize <= values.size(); group += kBoltGroupSize) {
        rows.push_back(values[group]);
        rows.push_back(values[group + 1]);
    }
    BuildClearanceTable(importer, object, std::move(rows), pair);
    // The object gets a single axis, read from the first group at indexes 2 to 7. The size test
    // keeps SetAxisPoints within the list.
    if (values.size() >= kBoltGroupSize) {
        SetAxisPoints(object, values, 2);
    }
}

// The constant form of a BOLT clearance: one clearance and the bolt's axis on the line that names
// the slave side's node set.
bool IsConstantBolt(const abrClearance& clearance) {
    return clearance.Bolt() != 0 && !clearance.NodeSet().empty() &&
           clearance.Table().size() == kAxisValueCount;
}

// The faces the deck's surface of that name gives the host (the faces the region made of it
// holds).
TargetSet SurfaceFaces(AbaqusImporter& importer, const std::string& name) {
    // Stays empty when the surface is not found or is not element based. The callback discards the
    // texts it is handed, so nothing is reported from here.
    SurfaceTargets targets;
    const abrSurface& surface = importer.surfaces.Find(name);
    if (surface.Type() != abrSurface::kNotFound && surface.IsElementBased()) {
        targets.AddElementEntries(importer, surface, [](const std::string&) {});
    }
    return targets.ElementTargets();
}

// Whether the clearance's node set holds exactly the nodes of its slave faces (as the deck
// writer lists them from the faces).
bool SetIsSlaveFaceNodes(AbaqusImporter& importer, const abrClearance& clearance,
                         const TargetSet& faces) {
    std::unordered_set<int> nodes;
    ElemManager& elements = importer.model->GetElemManager();
    for (const TargetSet::Item& face : faces.GetElementFaces()) {
        // A face whose element the model lacks makes the comparison fail at once, since its nodes
        // cannot be known.
        const GlobalElementIterator element = elements.Find(face.first);
        if (element.Done()) {
            return false;
        }
        int count = 0;
        int faceNodes[8];
        // The face number kept in the target set is one lower than the one this call takes.
        abqHostFaceNodes(element.GetElementType().c_str(), element.GetNodeIds(), face.second + 1,
                         count, faceNodes);
        // Neighbouring faces share nodes; the set keeps each once, so two four-node faces with a
        // common edge give 6 nodes, not 8.
        nodes.insert(faceNodes, faceNodes + count);
    }
    const abrNodeSet set = importer.FindNodeSet(clearance.NodeSet());
    const std::unordered_set<int> members(set.Ids().begin(), set.Ids().end());
    // Order and repeats in the node set do not matter. Without the empty test, an empty node set
    // would match a surface that gave no faces.
    return !nodes.empty() && members == nodes;
}

}  // namespace

// Gives an empty set unless the pair has a constant bolt clearance. A node set that differs from
// the faces' nodes is reported as a change, but the faces are still returned.
TargetSet BoltClearanceSlaveFaces(AbaqusImporter& importer, const std::string& master,
                                  const std::string& slave) {
    const abrClearance& clearance = importer.clearances.Find(master, slave);
    if (!IsConstantBolt(clearance)) {
        return TargetSet();
    }
    TargetSet faces = SurfaceFaces(importer, slave);
    if (!SetIsSlaveFaceNodes(importer, clearance, faces)) {
        // The host holds a bolt's one clearance on its slave faces' nodes.
        importer.ChangeAtLine(clearance.NodeSetLine(), "the nodes of the faces of surface " + slave,
                              "*CLEARANCE, BOLT: the clearance of node set " + clearance.NodeSet() +
                                  " is held on the nodes of the faces of the slave surface " +
                                  slave + ", which are not the set's nodes");
    }
    return faces;
}

// Clearances are numbered from 1. The first constant bolt clearance that names this set settles
// the answer, even when its comparison fails.
bool IsBoltClearanceNodeSet(AbaqusImporter& importer, const abrSet& set) {
    for (int n = 1; n <= importer.clearances.Count(); ++n) {
        const abrClearance& clearance = importer.clearances.At(n);
        if (IsConstantBolt(clearance) && SameWithoutBlanks(clearance.NodeSet(), set.GetName())) {
            return SetIsSlaveFaceNodes(importer, clearance,
                                       SurfaceFaces(importer, clearance.Slave()));
        }
    }
    return false;
}

// The returned text is the contact type for the pair. Without a valid clearance it is the plain
// surface contact and the object is left untouched.
std::string AddClearance(AbaqusImporter& importer, const std::string& master,
                         const std::string& slave, int pair, Attributes& object) {
    const abrClearance& clearance = importer.clearances.Find(master, slave);
    if (clearance.Valid() == 0) {
        return kSurfaceToSurfaceContact;
    }
    const std::vector<double> values = clearance.Table();
    if (clearance.Bolt() != 0) {
        AddBoltThread(clearance.BoltData(), object);
        AddBoltValues(importer, values, pair, object);
        return kBoltClearanceContact;
    }
    // Without a bolt, one number is a clearance for the whole surface; otherwise the list already
    // consists of label and clearance pairs and goes to the table as it is.
    if (values.size() == 1) {
        object.SetDouble(LbcNames::kValue, values[0]);
    } else {
        BuildClearanceTable(importer, object, values, pair);
    }
    return kClearanceContact;
}

// Only the first record with the interaction's name is used. If there is none, or its rows are
// empty, the object gets neither a behavior nor a table.
void AddGapConductance(AbaqusImporter& importer, const std::string& interaction, int pair,
                       Attributes& object) {
    for (const GapConductanceRecord& record : importer.fields.gapConductances) {
        if (record.name != interaction) {
            continue;
        }
        const bool pressure = record.firstFlag != 0;
        // The flag selects both the list of rows and the matching form below, so the rows and
        // their units stay together.
        const std::vector<double>& rows = pressure ? record.secondValues : record.firstValues;
        if (rows.empty()) {
            return;
        }
        const ConductanceForm& form = kConductanceForms[pressure ? 1 : 0];
        object.SetInteger(SsmoNames::kContactSurfaceBehavior, form.behavior);
        BuildTable2(importer, object, rows, form.independent, form.independentQuantity,
                    "conductance", kConvectionCoefficientQuantity, Numbered(form.table, pair),
                    form.property, kTableContext);
        return;
    }
}

}  // namespace PelmorOrvia
