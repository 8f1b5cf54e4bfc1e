#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "catalog/ElementCatalog.h"
#include "export/deck/SkippedItems.h"
#include "export/deck/wabDeck.h"
#include "export/lbc/FaceNumber.h"
#include "export/lbc/LbcAmplitude.h"
#include "export/lbc/LbcElementSets.h"
#include "export/lbc/LbcFieldKinds.h"
#include "export/lbc/LbcWriterStop.h"
#include "export/lbc/LoadFamilies.h"
#include "export/lbc/SubsetExport.h"
#include "export/lbc/wabLoads.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/base/IntToString.h"
#include "pelmor_api/base/Tolerance.h"
#include "pelmor_api/errors/Exception.h"
#include "pelmor_api/lbc/LbcTypeTable.h"
#include "pelmor_api/logging/TranslatorLoggers.h"
#include "pelmor_api/mesh/ElemManager.h"
#include "pelmor_api/mesh/GlobalElementIterator.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/services/HostServices.h"

// The distributed surface and line loads ("*DLOAD") on element faces and edges. Each load is one
// block: its keyword line, then data lines that name an element (or an element set of the load)
// and a load label.
//
//   host type                        first location   value            lines
//   "2DNormalPressure"               element, face    "TotalPressure"  value sets, "P"
//   "2D3DFaceNormalPressure"         element, face    "TotalPressure"  value sets (shells) or
//                                                                      face sets (solids)
//   "2D3DFaceNormalSpatialPressure"  element, face    "TotalPressure"  one line per element
//   "AxiXYNormalPressure",           edge             "NormalPressure" face sets of the edges
//   "AxiXYNormalSpatialPressure"
//   "1DPressure"                     element, face    "P1"             " <id>, PX|PY|PZ|PE, v"
//   "hydrostaticPressure",           element, face    "Magnitude"      one line per element
//   "centrifugalPressure"
//
// The element family of the load's first location (the first whose element the model holds)
// decides the face kind for the whole load; only the axisymmetric edges decide per element.
// Labels: "P" on shell and axisymmetric faces (families 4-11), "P" + the face number on solids
// (12-17; continuum shells 23 and 24 join them where the type says so). Gaskets (25, 26) get no
// element load: the face types log one line and keep their keyword line.
//
// A value property that depends on time (isTimeField) puts ", AMPLITUDE=" + the name of its table
// at the first location on the keyword line; the lines then carry each location's scale factor,
// and the amplitude block follows the data. The other types always write values.
//
// A load with a location in the export that lacks the value is not written: it is a skipped
// item (export/deck/SkippedItems.h), not a block of blank pressures.
//
// Only the first location's type is checked; a load whose first location has another type stops
// the history data (LbcWriterStop with its text, logged first). Elements outside a subset export
// are left out. A face number the element does not have, a beam load type outside the label
// table and an axisymmetric element with fewer nodes than its type needs are logged and that
// location is left out.

namespace PelmorOrvia {

namespace {

using LbcCursor = AttAccessProxy<LbcManager>;

// Which location type the first location must have.
enum class FirstType { kElementOrFace, kEdge };

// What the element family of the load makes of a face.
enum class FaceKind { kShell, kSolid, kContinuumShell, kGasket, kNone };

struct FaceKindRow {
    bool (*applies)(ElementFamily);
    FaceKind kind;
};
const FaceKindRow kFaceKinds[] = {
    {IsPlanarFamily, FaceKind::kShell},
    {IsSolidFamily, FaceKind::kSolid},
    {IsContinuumShellFamily, FaceKind::kContinuumShell},
    {IsGasketFamily, FaceKind::kGasket},
};

FaceKind FaceKindOf(ElementFamily family) {
    for (const FaceKindRow& row : kFaceKinds) {
        if (row.applies(family)) {
            return row.kind;
        }
    }
    return FaceKind::kNone;
}

// The nodes an element of the shell and axisymmetric families needs (its shape's); any other
// family needs one.
std::size_t NodesNeeded(ElementFamily family) {
    return IsPlanarFamily(family) ? static_cast<std::size_t>(FamilyNodeCount(family)) : 1;
}

// The beam labels by "loadType" 0 to 11.
const char* const kBeamLabels[] = {"PX", "PY", "PZ", "PE", "PE", "PE",
                                   "PX", "PY", "PZ", "PE", "PE", "PE"};
constexpr int kBeamLabelCount = static_cast<int>(sizeof kBeamLabels / sizeof kBeamLabels[0]);

constexpr const char* kGasketLine = "              No element based load for gasket elements.";

// The load being written.
struct PressureLoad {
    const LoadStep& step;
    LbcCursor load;
    DistributedLbc locations;
    std::string property;   // the value property
    bool timed;             // the value property depends on time
    std::string amplitude;  // its table's name at the first location, when timed

    wabDeck& Deck() const { return step.deck; }
    FeModel* Model() const { return step.model; }

    // The value of the location, or its scale factor when the value depends on time.
    double Value(const LbcLocation& location) const {
        return timed ? location.GetScaleFactor(property.c_str())
                     : location.GetValue(property.c_str(), kUnsetValue);
    }

    // Visits every location whose element is in the export, in order.
    template <class Visit>
    void ForEachLocation(Visit visit) const {
        DistributedLbc walk = locations;
        walk.Rewind();
        for (int visited = 0; visited < walk.NumLocations(); ++visited) {
            const LbcLocation location = walk.GetNextLocation();
            if (isInSubsetExport(Model(), kSubsetElement, location.GetId())) {
                visit(location);
            }
        }
    }

    // The family of the first location whose element the model holds; kNone when none.
    ElementFamily Family() const {
        ElemManager& elements = Model()->GetElemManager();
        DistributedLbc walk = locations;
        walk.Rewind();
        for (int visited = 0; visited < walk.NumLocations(); ++visited) {
            const int id = walk.GetNextLocation().GetId();
            if (id >= 0 && elements.HasElement(id)) {
                return FamilyOfType(elements.Find(id).GetElementType());
            }
        }
        return ElementFamily::kNone;
    }
};

// The label of a solid face: "P" + the face number; empty (logged) for a face the element lacks.
std::string SolidFaceLabel(wabDeck& deck, ElementFamily family, const LbcLocation& location) {
    const int number = deckFaceLabel(deck, location.GetId(), family, location.GetFaceOrEdge() + 1);
    if (number == kNoFace) {
        logNoFace(deck, location.GetId(), location.GetFaceOrEdge() + 1);
        return std::string();
    }
    return "P" + std::to_string(number);
}

void LogSkippedElement(int elementId, const std::string& what) {
    GetAbaqusLogger()->Log(HostServices::Translate("      Element ") + IntToString(elementId) +
                           what + HostServices::Translate("; the location is skipped."));
}

void LogGasket() {
    GetAbaqusLogger()->Log(HostServices::Translate(kGasketLine));
}

// A data line written here: "<id>, <label>, <value>".
void WriteElementLine(wabDeck& deck, int elementId, const std::string& label, double value) {
    deck.writeInt(elementId).writeText(", ").writeString(label).writeText(", ").writeReal(value);
    deck.writeText("\n");
}

// A shell's host faces 0 and 1 are its sides, 2 to 5 its edges (the solver's S3 to S6).
constexpr int kFirstShellEdge = 2;

bool OnShellEdge(FeModel* model, const LbcLocation& location) {
    if (location.GetLocationType() != 2 || location.GetFaceOrEdge() < kFirstShellEdge) {
        return false;
    }
    ElemManager& elements = model->GetElemManager();
    const int id = location.GetId();
    return id >= 0 && elements.HasElement(id) &&
           IsShellFamily(FamilyOfType(elements.Find(id).GetElementType()));
}

// Value sets of the accepted elements ("P" lines); on shells, the locations on the shell's sides
// only (its edges are WriteShellEdges').
void WriteValueSets(const PressureLoad& p) {
    std::vector<int> ids;
    std::vector<double> values;
    p.ForEachLocation([&](const LbcLocation& location) {
        if (OnShellEdge(p.Model(), location)) {
            return;
        }
        ids.push_back(location.GetId());
        values.push_back(p.Value(location));
    });
    writeLbcValueSets(p.load.GetName(), ids, values, p.Deck(),
                      "load:" + std::to_string(p.load.GetId()));
}

// Face sets of the accepted elements, the face numbers by the family given.
void WriteFaceSets(const PressureLoad& p, ElementFamily family) {
    std::vector<int> ids;
    std::vector<int> faces;
    std::vector<double> values;
    p.ForEachLocation([&](const LbcLocation& location) {
        const int number =
            deckFaceLabel(p.Deck(), location.GetId(), family, location.GetFaceOrEdge() + 1);
        if (number == kNoFace) {
            logNoFace(p.Deck(), location.GetId(), location.GetFaceOrEdge() + 1);
            return;
        }
        ids.push_back(location.GetId());
        faces.push_back(number);
        values.push_back(p.Value(location));
    });
    writeLbcElementSets(p.load.GetName(), ids, faces, values, p.Deck(),
                        "load:" + std::to_string(p.load.GetId()));
}

// The surfaces of a shell load's edges written so far: a load met again in a later step names
// the surface it wrote before (a solver would add the faces to the surface once more).
struct WrittenEdgeSurfaces {
    std::set<std::string> names;
};

// The pressure on a shell's edges (host faces 2 to 5): a solver's *DLOAD label on a shell is the
// pressure on its side whatever its number, so an edge is loaded through a surface of the
// edges' labels (S3 to S6), one surface a value, and a *DSLOAD on it, after the *DLOAD lines of
// the sides:
//   *SURFACE, NAME=<load>_EDGES_<n>, TYPE=ELEMENT
//   <element>, S<host face + 1>
//   *DSLOAD[, AMPLITUDE=<amplitude>]
//   <load>_EDGES_<n>, P, <value>
void WriteShellEdges(const PressureLoad& p) {
    std::vector<double> values;
    std::vector<std::vector<std::pair<int, int>>> faces;
    p.ForEachLocation([&](const LbcLocation& location) {
        if (!OnShellEdge(p.Model(), location)) {
            return;
        }
        const double value = p.Value(location);
        std::size_t group = 0;
        while (group < values.size() && values[group] != value) {
            ++group;
        }
        if (group == values.size()) {
            values.push_back(value);
            faces.emplace_back();
        }
        faces[group].emplace_back(location.GetId(), location.GetFaceOrEdge() + 1);
    });
    if (values.empty()) {
        return;
    }
    wabDeck& deck = p.Deck();
    std::vector<std::string> names;
    for (std::size_t group = 0; group < values.size(); ++group) {
        std::vector<int> ids;
        for (const auto& face : faces[group]) {
            ids.push_back(face.first);
        }
        names.push_back(lbcSetName(deck, p.load.GetName() + "_EDGES",
                                   "load:" + std::to_string(p.load.GetId()) + ":edges",
                                   static_cast<int>(group) + 1, ids));
        if (!deck.book<WrittenEdgeSurfaces>().names.insert(names.back()).second) {
            continue;
        }
        deck.writeText("*SURFACE, NAME=").writeString(names.back()).writeText(", TYPE=ELEMENT\n");
        for (const auto& face : faces[group]) {
            deck.writeInt(face.first).writeString(", S" + std::to_string(face.second) + "\n");
        }
    }
    deck.writeText("*DSLOAD");
    if (!p.amplitude.empty()) {
        deck.writeText(", AMPLITUDE=").writeString(amplitudeDeckName(deck, p.amplitude));
    }
    deck.writeText("\n");
    for (std::size_t group = 0; group < values.size(); ++group) {
        deck.writeString(names[group]).writeText(", P, ").writeReal(values[group]).writeText("\n");
    }
}

// "2DNormalPressure".
void WriteShellPressure(const PressureLoad& p) {
    WriteValueSets(p);
}

// "2D3DFaceNormalPressure".
void WriteFacePressure(const PressureLoad& p) {
    const ElementFamily family = p.Family();
    switch (FaceKindOf(family)) {
        case FaceKind::kShell:
            WriteValueSets(p);
            WriteShellEdges(p);
            return;
        case FaceKind::kSolid:
        case FaceKind::kContinuumShell:
            WriteFaceSets(p, family);
            return;
        case FaceKind::kGasket:
            LogGasket();
            return;
        case FaceKind::kNone:
            return;
    }
}

// A line per accepted element: "P" on shells, "P" + the face number on the other kinds.
void WriteLinePerElement(const PressureLoad& p, ElementFamily family, FaceKind kind) {
    p.ForEachLocation([&](const LbcLocation& location) {
        const std::string label = kind == FaceKind::kShell
                                      ? std::string("P")
                                      : SolidFaceLabel(p.Deck(), family, location);
        if (!label.empty()) {
            WriteElementLine(p.Deck(), location.GetId(), label, p.Value(location));
        }
    });
}

// "2D3DFaceNormalSpatialPressure": continuum shells count as solids.
void WriteSpatialPressure(const PressureLoad& p) {
    const ElementFamily family = p.Family();
    const FaceKind kind = FaceKindOf(family);
    if (kind == FaceKind::kGasket) {
        LogGasket();
    } else if (kind != FaceKind::kNone) {
        WriteLinePerElement(p, family, kind);
    }
}

// "hydrostaticPressure" and "centrifugalPressure": shells and solids only.
void WriteEvaluatedPressure(const PressureLoad& p) {
    const ElementFamily family = p.Family();
    const FaceKind kind = FaceKindOf(family);
    if (kind == FaceKind::kShell || kind == FaceKind::kSolid) {
        WriteLinePerElement(p, family, kind);
    }
}

// "AxiXYNormalPressure" and "AxiXYNormalSpatialPressure": each edge takes the family of its own
// element, except that an element whose last node slot is empty is a collapsed quadrilateral (4
// slots: a three-node triangle, 8 slots: a six-node one) and, with another slot count, keeps
// the family of the edge before it.
void WriteEdgePressure(const PressureLoad& p) {
    ElemManager& elements = p.Model()->GetElemManager();
    ElementFamily previous = p.Family();
    std::vector<int> ids;
    std::vector<int> faces;
    std::vector<double> values;
    p.ForEachLocation([&](const LbcLocation& location) {
        const int id = location.GetId();
        const GlobalElementIterator element = elements.Find(id);
        if (element.Done()) {
            return;
        }
        const ElementFamily own = FamilyOfType(element.GetElementType());
        const std::vector<int> nodes = element.GetNodeIds();
        if (nodes.size() < NodesNeeded(own)) {
            LogSkippedElement(id, HostServices::Translate(" has fewer nodes than its type needs"));
            return;
        }
        ElementFamily family = own;
        if (nodes.back() < 1) {
            family = nodes.size() == 4   ? ElementFamily::kAxisymmetric3
                     : nodes.size() == 8 ? ElementFamily::kAxisymmetric6
                                         : previous;
        }
        previous = family;
        const int number = deckFaceLabel(p.Deck(), id, family, location.GetFaceOrEdge() + 1);
        if (number == kNoFace) {
            logNoFace(p.Deck(), id, location.GetFaceOrEdge() + 1);
            return;
        }
        ids.push_back(id);
        faces.push_back(number);
        values.push_back(p.Value(location));
    });
    writeLbcElementSets(p.load.GetName(), ids, faces, values, p.Deck(),
                        "load:" + std::to_string(p.load.GetId()));
}

// The beam load type of the location: its "loadType" value truncated, or, when the location
// cannot give one, the load's own "loadType". -1 for a value no int holds.
int BeamLoadType(const PressureLoad& p, const LbcLocation& location) {
    double value = 0.0;
    try {
        value = location.GetValue(LbcNames::kLoadType, kUnsetValue);
    } catch (const Exception&) {
        return p.load.GetInteger(LbcNames::kLoadType);
    }
    return std::isfinite(value) && std::fabs(value) < 1e9 ? static_cast<int>(value) : -1;
}

// "1DPressure": " <id>, <label>, <P1>".
void WriteBeamPressure(const PressureLoad& p) {
    p.ForEachLocation([&](const LbcLocation& location) {
        const int type = BeamLoadType(p, location);
        if (type < 0 || type >= kBeamLabelCount) {
            LogSkippedElement(location.GetId(), HostServices::Translate(" has no beam load type ") +
                                                    IntToString(type));
            return;
        }
        p.Deck().writeText(" ");
        WriteElementLine(p.Deck(), location.GetId(), kBeamLabels[type],
                         location.GetValue(LbcNames::kP1, kUnsetValue));
    });
}

// The row writers in the order of LbcRows::Pressure.
struct PressureType {
    const char* property;
    bool amplitude;  // a time-dependent value is written as an amplitude
    FirstType first;
    const char* stopText;
    void (*write)(const PressureLoad&);
};
const PressureType kPressureTypes[] = {
    {LbcNames::kTotalPressure, true, FirstType::kElementOrFace,
     "Distribution for 2DNormal Pressure is neither ON_ELEM nor ON_ELEM_FACE", WriteShellPressure},
    {LbcNames::kTotalPressure, true, FirstType::kElementOrFace,
     "Distribution for 2D3DFaceNormal Pressure is neither ON_ELEM nor ON_ELEM_FACE",
     WriteFacePressure},
    {LbcNames::kTotalPressure, false, FirstType::kElementOrFace,
     "Distribution for 2D3DFaceNormal Pressure is neither ON_ELEM nor ON_ELEM_FACE",
     WriteSpatialPressure},
    {LbcNames::kNormalPressure, true, FirstType::kEdge,
     "Distribution for AxiXYNormalPressure is not on the element edge.", WriteEdgePressure},
    {LbcNames::kNormalPressure, true, FirstType::kEdge,
     "Distribution for AxiXYNormalPressure is not on the element edge.", WriteEdgePressure},
    {LbcNames::kP1, false, FirstType::kElementOrFace,
     "Distribution for 1D Beam Pressure is neither ON_ELEM nor ON_ELEM_FACE", WriteBeamPressure},
    {LbcNames::kMagnitude, false, FirstType::kElementOrFace,
     "Distribution for Hydrostatic Pressure is neither ON_ELEM nor ON_ELEM_FACE",
     WriteEvaluatedPressure},
    {LbcNames::kMagnitude, false, FirstType::kElementOrFace,
     "Distribution for Centrifugal Pressure is neither ON_ELEM nor ON_ELEM_FACE",
     WriteEvaluatedPressure},
};
static_assert(sizeof kPressureTypes / sizeof kPressureTypes[0] == LbcRows::kPressureRows,
              "one writer a row");

bool Accepts(FirstType first, int locationType) {
    return first == FirstType::kEdge ? locationType == 3 : locationType == 1 || locationType == 2;
}

// Whether a location in the export lacks the value property: its line would carry no pressure
// (a blank that solvers read as 0). A value depending on time is a scale factor instead.
bool LacksValue(const PressureLoad& p) {
    if (p.timed) {
        return false;
    }
    bool lacks = false;
    p.ForEachLocation([&](const LbcLocation& location) {
        try {
            lacks = lacks || location.GetValue(p.property.c_str(), kUnsetValue) == kUnsetValue;
        } catch (const Exception&) {
            // The distribution does not carry the property at all.
            lacks = true;
        }
    });
    return lacks;
}

// Ends the history data with the text, logged first so that the user sees why.
[[noreturn]] void Stop(const char* text) {
    GetAbaqusLogger()->Log(HostServices::Translate(text));
    throw LbcWriterStop(text);
}

}  // namespace

LoadCount writePressureLoad(const LoadStep& step, int row, AttAccessProxy<LbcManager> load,
                            DistributedLbc locations) {
    if (row < 0 || row >= LbcRows::kPressureRows) {
        return kLoadNotCounted;
    }
    const PressureType* type = &kPressureTypes[row];
    DistributedLbc walk = locations;
    walk.Rewind();
    const LbcLocation first = walk.GetNextLocation();
    if (!Accepts(type->first, first.GetLocationType())) {
        Stop(type->stopText);
    }
    const bool timed = type->amplitude && isTimeField(load, type->property);
    const std::string amplitude = timed ? first.GetTable(type->property).GetName() : std::string();
    const PressureLoad p{step, load, locations, type->property, timed, amplitude};
    if (LacksValue(p)) {
        step.deck.skipItem("load", load.GetName(), "a location has no pressure value");
        return kLoadNotCounted;
    }
    declareLbcAmplitude(load, amplitude, type->property, step.deck, 1);
    writeLoadKeywordLine(step, load.GetCard(), amplitude);
    type->write(p);
    if (timed) {
        writeLbcAmplitude(load, amplitude, type->property, step.deck, 1);
    }
    return kLoadCounted;
}

}  // namespace PelmorOrvia
