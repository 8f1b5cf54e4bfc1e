#include <algorithm>
#include <array>
#include <string>

#include "export/deck/DeckText.h"
#include "export/deck/wabDeck.h"
#include "export/lbc/LbcAmplitude.h"
#include "export/lbc/LbcFieldKinds.h"
#include "export/lbc/LbcLocations.h"
#include "export/lbc/LoadComponentLines.h"
#include "export/lbc/LoadFamilies.h"
#include "export/lbc/OpNew.h"
#include "export/lbc/SubsetExport.h"
#include "export/lbc/wabLoads.h"
#include "export/names/EntityNames.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/base/Tolerance.h"
#include "pelmor_api/lbc/LbcTypeTable.h"

// The concentrated forces and moments ("*CLOAD"): each host type writes its blocks by one of four
// patterns.
//
//   A  a magnitude along the location's direction: one block, the magnitude's amplitude after it
//      when the magnitude depends on time.
//   B  three components: one block when no component depends on time, else one block per
//      component, a time-dependent one with the amplitude of its own table after it.
//   C  component fields: one block when the field's magnitude does not depend on time, else one
//      block per component that the magnitude's table and the first location's scale factor
//      give, each with the amplitude of that column of the table, named by the table's name
//      (LbcAmplitude.h: one curve, one name, whatever load kind uses it).
//   D  node lines written here: the property's value (or, time-dependent, its scale factor)
//      along the location's direction.
//
// Component names depend on "CSYSOption" (2 cylindrical, 3 spherical, else Cartesian).
//
// The data lines name nodes. A load with a location that is not a node's (an element, a face, an
// edge) is written not at all, keyword line included, and named among the items the deck leaves
// out: a force there is a total over the place, never the value at the node whose number is the
// element's id, and no rule of this writer divides it among the place's nodes.

namespace PelmorOrvia {

namespace {

using LbcCursor = AttAccessProxy<LbcManager>;
using MagnitudeLines = void (*)(FeModel*, DistributedLbc, wabDeck&, bool);
using ComponentLines = void (*)(FeModel*, DistributedLbc, wabDeck&, const ComponentNames&);
using NameTriple = std::array<const char*, 3>;
// The component names of a type by coordinate system: Cartesian, cylindrical, spherical.
using NamesByCsys = std::array<NameTriple, 3>;

constexpr const char* kSpacedOpNew = ", OP=NEW";
constexpr const char* kTightOpNew = ",OP=NEW";

namespace L = LbcNames;
const NamesByCsys kForceNames = {
    {{L::kFx, L::kFy, L::kFz}, {L::kFr, L::kFt, L::kFz}, {L::kFr, L::kFt, L::kFp}}};
const NamesByCsys kMomentNames = {
    {{L::kMx, L::kMy, L::kMz}, {L::kMr, L::kMt, L::kMz}, {L::kMr, L::kMt, L::kMp}}};
const NamesByCsys kEdgeFaceForceNames = {
    {{L::kFt, L::kFs, L::kFn}, {L::kFt, L::kFs, L::kFn}, {L::kFt, L::kFs, L::kFn}}};
const NamesByCsys kEdgeFaceMomentNames = {
    {{L::kMt, L::kMs, L::kMn}, {L::kMt, L::kMs, L::kMn}, {L::kMt, L::kMs, L::kMn}}};
const std::array<const char*, 3> kForceFieldMagnitudes = {
    LbcNames::kCartesianMagnitude, LbcNames::kCylindricalMagnitude, LbcNames::kSphericalMagnitude};
const std::array<const char*, 3> kForceFieldSuffixes = {"_x", "_y", "_z"};

// Pattern A.
struct MagnitudeType {
    const char* property;
    MagnitudeLines lines;
    const char* amplitudeOpNew;  // the later-step spelling of the block with an amplitude
};
const MagnitudeType kMagnitudeForce = {LbcNames::kTotalForce, writeForceLines, kSpacedOpNew};
const MagnitudeType kMagnitudeMoment = {LbcNames::kTotalMoment, writeMomentLines, kTightOpNew};

// Pattern B.
struct ComponentType {
    const NamesByCsys& names;
    ComponentLines lines;
    bool hasZ;  // false: no third component, its block is a bare keyword line
};
const ComponentType kComponentForce = {kForceNames, writeForceComponentLines, true};
const ComponentType kAxiComponentForce = {kForceNames, writeForceComponentLines, false};
const ComponentType kEdgeFaceForce = {kEdgeFaceForceNames, writeDirectedForceLines, true};
const ComponentType kComponentMoment = {kMomentNames, writeMomentComponentLines, true};
const ComponentType kEdgeFaceMoment = {kEdgeFaceMomentNames, writeDirectedMomentLines, true};

// Pattern C.
struct FieldType {
    const NamesByCsys& names;
    ComponentLines lines;
    int scaleKind;
    const char* opNew;  // the later-step spelling of the block without an amplitude
};
const FieldType kForceField = {kForceNames, writeForceComponentLines, kForceScales, kTightOpNew};
const FieldType kMomentField = {kMomentNames, writeMomentComponentLines, kMomentScales,
                                kSpacedOpNew};

// Pattern D.
struct NodeTableType {
    const char* property;
    const DofSeparators& dofs;
    // true: card, ", OP=NEW", ",AMPLITUDE=" in this order; false: writeLoadKeywordLine.
    bool nodeTableKeyword;
};
const NodeTableType kNodeTableForce = {LbcNames::kScalingForce, kForceDofs, true};
const NodeTableType kNodeTableMoment = {LbcNames::kScalingMoment, kMomentDofs, true};
const NodeTableType kNodeLineForce = {LbcNames::kTotalForce, kForceDofs, false};

// The load being written.
struct ForceLoad {
    const LoadStep& step;
    LbcCursor load;
    DistributedLbc locations;

    std::string Card() const { return load.GetCard(); }
    void KeywordLine(const std::string& amplitude, const char* opNew = kSpacedOpNew) const {
        writeLoadKeywordLine(step, Card(), amplitude, opNew);
    }
    void Amplitude(const std::string& amplitude, const std::string& property, int column,
                   const std::string& curve = std::string()) const {
        writeLbcAmplitude(load, amplitude, property, step.deck, column, curve);
    }
    // Before the keyword line that names the amplitude.
    void Declare(const std::string& amplitude, const std::string& property, int column,
                 const std::string& curve = std::string()) const {
        declareLbcAmplitude(load, amplitude, property, step.deck, column, curve);
    }
    bool IsTimeField(const std::string& property) const {
        return !property.empty() && isTimeField(load, property);
    }
    LbcLocation FirstLocation() const {
        DistributedLbc walk = locations;
        walk.Rewind();
        return walk.GetNextLocation();
    }
    // The name of the property's table at the first location: the amplitude name.
    std::string TableName(const std::string& property) const {
        return FirstLocation().GetTable(property.c_str()).GetName();
    }
    // 0 Cartesian, 1 cylindrical, 2 spherical.
    int CsysIndex() const {
        if (!load.Has(LbcNames::kCSYSOption)) {
            return 0;
        }
        const int option = load.GetInteger(LbcNames::kCSYSOption);
        return option == 2 ? 1 : option == 3 ? 2 : 0;
    }
    ComponentNames Names(const NamesByCsys& byCsys, const std::string& magnitude) const {
        const NameTriple& triple = byCsys[CsysIndex()];
        return ComponentNames{{triple[0], triple[1], triple[2], magnitude}};
    }
};

void WriteMagnitudeType(const ForceLoad& f, const MagnitudeType& type) {
    if (!f.IsTimeField(type.property)) {
        f.KeywordLine("");
        type.lines(f.step.model, f.locations, f.step.deck, false);
        return;
    }
    const std::string amplitude = f.TableName(type.property);
    f.Declare(amplitude, type.property, 1);
    f.KeywordLine(amplitude, type.amplitudeOpNew);
    type.lines(f.step.model, f.locations, f.step.deck, true);
    f.Amplitude(amplitude, type.property, 1);
}

// Whether some location gives some component a value (a timed component always does). A blank
// component is no load along its axis; a load with every component blank has no value at all.
bool GivesAnyComponent(const ForceLoad& f, const ComponentNames& names,
                       const std::array<bool, 3>& timed) {
    if (std::any_of(timed.begin(), timed.end(), [](bool t) { return t; })) {
        return true;
    }
    bool given = false;
    forEachLbcLocation(f.locations, [&](const LbcLocation& location) {
        for (const std::string& name : names.names) {
            given = given || (!name.empty() && location.HasProperty(name.c_str()) &&
                              !IsUnsetValue(location.GetValue(name.c_str(), kUnsetValue)));
        }
    });
    return given;
}

LoadCount WriteComponentType(const ForceLoad& f, const ComponentType& type) {
    ComponentNames names = f.Names(type.names, LbcNames::kMagnitude);
    if (!type.hasZ) {
        names.names[2].clear();
    }
    std::array<bool, 3> timed{};
    for (int c = 0; c < 3; ++c) {
        timed[c] = f.IsTimeField(names.names[c]);
    }
    if (!GivesAnyComponent(f, names, timed)) {
        f.step.deck.skipItem("load", f.load.GetName(), "no location gives it a component value");
        return kLoadNotCounted;
    }
    if (std::none_of(timed.begin(), timed.end(), [](bool t) { return t; })) {
        f.KeywordLine("");
        type.lines(f.step.model, f.locations, f.step.deck, names);
        return kLoadCounted;
    }
    for (int c = 0; c < 3; ++c) {
        const std::string& name = names.names[c];
        const std::string amplitude = timed[c] ? f.TableName(name) : std::string();
        f.Declare(amplitude, name, 1);
        f.KeywordLine(amplitude);
        if (!type.hasZ && c == 2) {
            continue;
        }
        // A timed component's table is the amplitude: its lines carry the scale factor alone.
        ComponentNames only = names.Only(c);
        only.scaleFactors = timed[c];
        type.lines(f.step.model, f.locations, f.step.deck, only);
        if (timed[c]) {
            f.Amplitude(amplitude, name, 1);
        }
    }
    return kLoadCounted;
}

void WriteFieldType(const ForceLoad& f, const FieldType& type) {
    const std::string magnitude = kForceFieldMagnitudes[f.CsysIndex()];
    const ComponentNames names = f.Names(type.names, LbcNames::kMagnitude);
    if (!f.IsTimeField(magnitude)) {
        f.KeywordLine("", type.opNew);
        type.lines(f.step.model, f.locations, f.step.deck, names);
        return;
    }
    const LbcLocation first = f.FirstLocation();
    const Table table = first.GetTable(magnitude.c_str());
    for (int c = 0; c < 3; ++c) {
        if (!tableColumnHasValue(table, c + 1) ||
            componentScaleFactor(first, names.names[c]) == 0.0) {
            continue;
        }
        // The column's handle; the curve is the table's, named as any other writer names it.
        const std::string curve = deckNamePart(table.GetName(), kMadeAmplitudeName);
        const std::string amplitude = curve + kForceFieldSuffixes[c];
        f.Declare(amplitude, magnitude, c + 1, curve);
        f.KeywordLine(amplitude);
        writeComponentScaleLines(f.step.model, f.locations, f.step.deck, names.Only(c),
                                 type.scaleKind);
        f.Amplitude(amplitude, magnitude, c + 1, curve);
    }
}

// Card, ", OP=NEW" after the first step, then ",AMPLITUDE=" and the name.
void WriteNodeTableKeywordLine(const ForceLoad& f, const std::string& amplitude) {
    wabDeck& deck = f.step.deck;
    deck.writeString(OneLine(f.Card()));
    if (f.step.stepNumber != 1) {
        deck.writeText(opNewOnce(deck, f.step.stepNumber, f.Card(), kSpacedOpNew));
    }
    if (!amplitude.empty()) {
        deck.writeText(",AMPLITUDE=").writeString(amplitudeDeckName(deck, amplitude));
    }
    deck.writeText("\n");
}

void WriteNodeTableType(const ForceLoad& f, const NodeTableType& type) {
    const bool timed = f.IsTimeField(type.property);
    const std::string amplitude = timed ? f.TableName(type.property) : std::string();
    f.Declare(amplitude, type.property, 1);
    if (type.nodeTableKeyword) {
        WriteNodeTableKeywordLine(f, amplitude);
    } else {
        f.KeywordLine(amplitude);
    }
    DistributedLbc locations = f.locations;
    locations.Rewind();
    for (int visited = 0; visited < locations.NumLocations(); ++visited) {
        const LbcLocation location = locations.GetLocation(kNodeLocationList);
        if (!isNodeLocation(location)) {
            f.step.deck.skipItem("load location", locationText(location), kForceNotAtNodes);
            continue;
        }
        const int id = location.GetId();
        if (!isInSubsetExport(f.step.model, kSubsetNode, id)) {
            continue;
        }
        const double value = timed ? componentScaleFactor(location, type.property)
                                   : componentValue(location, type.property);
        const std::array<double, 3> direction = locationDirection(location);
        for (int i = 0; i < 3; ++i) {
            const double product = value * direction[i];
            if (product != 0.0) {
                writeNodeDofLine(f.step.deck, id, type.dofs[i], product);
            }
        }
    }
    if (timed) {
        f.Amplitude(amplitude, type.property, 1);
    }
}

// Whether every location is a node's, in either list a writer walks (the node-table list and
// every location).
bool OnNodesOnly(DistributedLbc locations) {
    bool onNodes = true;
    locations.Rewind();
    for (int visited = 0; onNodes && visited < locations.NumLocations(); ++visited) {
        onNodes = isNodeLocation(locations.GetLocation(kNodeLocationList));
    }
    forEachLbcLocation(locations, [&](const LbcLocation& location) {
        onNodes = onNodes && isNodeLocation(location);
    });
    return onNodes;
}

// A row writer that writes whatever its load holds.
template <class Type>
LoadCount Counted(void (*write)(const ForceLoad&, const Type&), const ForceLoad& f,
                  const Type& type) {
    write(f, type);
    return kLoadCounted;
}

}  // namespace

LoadCount writeForceLoad(const LoadStep& step, int row, AttAccessProxy<LbcManager> load,
                         DistributedLbc locations) {
    // The row writers in the order of LbcRows::Force.
    using RowWriter = LoadCount (*)(const ForceLoad&);
    static const RowWriter kRows[] = {
        [](const ForceLoad& f) { return Counted(WriteMagnitudeType, f, kMagnitudeForce); },
        [](const ForceLoad& f) { return Counted(WriteMagnitudeType, f, kMagnitudeMoment); },
        [](const ForceLoad& f) { return WriteComponentType(f, kComponentForce); },
        [](const ForceLoad& f) { return WriteComponentType(f, kAxiComponentForce); },
        [](const ForceLoad& f) { return WriteComponentType(f, kEdgeFaceForce); },
        [](const ForceLoad& f) { return WriteComponentType(f, kComponentMoment); },
        [](const ForceLoad& f) { return WriteComponentType(f, kEdgeFaceMoment); },
        [](const ForceLoad& f) { return Counted(WriteFieldType, f, kForceField); },
        [](const ForceLoad& f) { return Counted(WriteFieldType, f, kMomentField); },
        [](const ForceLoad& f) { return Counted(WriteNodeTableType, f, kNodeTableForce); },
        [](const ForceLoad& f) { return Counted(WriteNodeTableType, f, kNodeTableMoment); },
        [](const ForceLoad& f) { return Counted(WriteNodeTableType, f, kNodeLineForce); },
    };
    static_assert(sizeof kRows / sizeof kRows[0] == LbcRows::kForceRows, "one writer a row");
    if (row < 0 || row >= LbcRows::kForceRows) {
        return kLoadNotCounted;
    }
    if (!OnNodesOnly(locations)) {
        step.deck.skipItem("load", load.GetName(), kForceNotAtNodes);
        return kLoadNotCounted;
    }
    return kRows[row](ForceLoad{step, load, std::move(locations)});
}

}  // namespace PelmorOrvia
