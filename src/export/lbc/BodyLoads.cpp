#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "export/deck/wabDeck.h"
#include "export/lbc/LbcAmplitude.h"
#include "export/lbc/LbcElementSets.h"
#include "export/lbc/LbcFieldKinds.h"
#include "export/lbc/LoadComponentLines.h"
#include "export/lbc/LoadFamilies.h"
#include "export/lbc/SubsetExport.h"
#include "export/lbc/wabLoads.h"
#include "export/names/EntityNames.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/base/IntToString.h"
#include "pelmor_api/base/Tolerance.h"
#include "pelmor_api/lbc/LbcTypeTable.h"
#include "pelmor_api/logging/TranslatorLoggers.h"
#include "pelmor_api/services/HostServices.h"

// The body loads ("*DLOAD"), their values from the load's first location only, on the load's
// elements: the set EALL of all elements when a location lies on the whole part (element id 0)
// or none lies on elements, else a set of the load's own elements (lbcSetName's first set,
// written after the load's data lines and amplitudes by writeLbcElementSet), only those in the
// export:
//
//   "componentAcceleration"         one GRAV block per non-zero component: |c| along the axis
//   "ComponentGravityField"         one GRAV block of the vector (Ax, Ay, Az); with a magnitude
//                                   that depends on time, a block per column of its table
//   "AxiXYComponentAcceleration"    one GRAV block of Ay along y
//   "magnitudeDirectionAcceration"  one GRAV block along the location's direction (0, -1, 0 in
//                                   an axisymmetric structural analysis)
//   "angularAcceleration"           CENTRIF with w squared when w > 0, ROTA with a when a > 0,
//                                   about "Local Axis" or the origin and the location's direction;
//                                   neither giving a direction: not written
//
// Data lines:
//    <set>, GRAV, <magnitude>,<x>,<y>,<z>
//    <set>, CENTRIF, <w squared>, <point x>, <y>, <z>, <direction x>, <y>, <z>
//    <set>, ROTA, <a>, <point x>, <y>, <z>, <direction x>, <y>, <z>
//
// A load whose elements all lie outside the export is logged, writes nothing and does not count.
//
// A property that depends on time (isTimeField) gives its scale factor instead of its value,
// puts ", AMPLITUDE=" + the name of its table at the first location on the keyword line, and
// its amplitude follows the data line. An unset component counts as 0. A load whose value the host
// does not hold (an unset acceleration, an axisymmetric Ay unset or 0) or whose gravity has no
// direction is logged, writes nothing and does not count: the loads writer counts it in the .diag.
//
// Components are named by "CSYSOption": 3 "Ar", "At", "Az"; 4 "Ar", "At", "Ap"; else "Ax", "Ay",
// "Az" (and the gravity field's magnitude "CylindricalMagnitude", "SphericalMagnitude",
// "CartesianMagnitude"). An option above 4 names nothing: the load is logged, writes nothing and
// does not count.

namespace PelmorOrvia {

namespace {

using LbcCursor = AttAccessProxy<LbcManager>;
using Vector3 = std::array<double, 3>;
using NameTriple = std::array<const char*, 3>;

const NameTriple kComponentNames[] = {{LbcNames::kAx, LbcNames::kAy, LbcNames::kAz},
                                      {LbcNames::kAr, LbcNames::kAt, LbcNames::kAz},
                                      {LbcNames::kAr, LbcNames::kAt, LbcNames::kAp}};
const char* const kFieldMagnitudes[] = {
    LbcNames::kCartesianMagnitude, LbcNames::kCylindricalMagnitude, LbcNames::kSphericalMagnitude};
const NameTriple kFieldComponents = {LbcNames::kAx, LbcNames::kAy, LbcNames::kAz};
const char* const kFieldSuffixes[] = {"_x", "_y", "_z"};
const char* const kUnitAxes[] = {", 1.0, 0.0, 0.0", ", 0.0, 1.0, 0.0", ", 0.0, 0.0, 1.0"};

constexpr int kNameSets = static_cast<int>(sizeof kComponentNames / sizeof kComponentNames[0]);
constexpr int kAxisymmetricStructural = 2;
constexpr const char* kAllElementsSet = "EALL";

// The load being written.
struct BodyLoad {
    const LoadStep& step;
    LbcCursor load;
    LbcLocation first;
    // The element set the data lines name.
    std::string set;

    wabDeck& Deck() const { return step.deck; }
    void KeywordLine(const std::string& amplitude) const {
        writeLoadKeywordLine(step, load.GetCard(), amplitude);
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
    bool IsTimeField(const std::string& property) const { return isTimeField(load, property); }
    std::string TableName(const std::string& property) const {
        return first.GetTable(property.c_str()).GetName();
    }
    // The value at the first location, its scale factor when timed; unset or absent counts as 0.
    double ValueOrZero(const std::string& property, bool timed) const {
        return timed ? componentScaleFactor(first, property) : componentValue(first, property);
    }
    // The value at the first location as it reads (unset stays unset), the scale factor when timed.
    double Value(const std::string& property, bool timed) const {
        return timed ? first.GetScaleFactor(property.c_str())
                     : first.GetValue(property.c_str(), kUnsetValue);
    }
    // The same, unset for a property the location does not hold.
    double HeldValue(const std::string& property, bool timed) const {
        return first.HasProperty(property.c_str()) ? Value(property, timed) : kUnsetValue;
    }
    // The name set of "CSYSOption": 0 when the load lacks it, -1 past the table.
    int NameSet() const {
        if (!load.Has(LbcNames::kCSYSOption)) {
            return 0;
        }
        const int option = load.GetInteger(LbcNames::kCSYSOption);
        const int index = option > 2 ? option - 2 : 0;
        return index < kNameSets ? index : -1;
    }
};

void WriteGravLine(const BodyLoad& b, double magnitude, const Vector3& direction) {
    wabDeck& deck = b.Deck();
    deck.writeText(" ").writeString(b.set).writeText(", GRAV, ").writeReal(magnitude);
    for (double component : direction) {
        deck.writeText(",").writeReal(component);
    }
    deck.writeText("\n");
}

// " <set>, <label>, <magnitude>, <point>, <direction>", all separated by ", ".
void WriteAxisLine(const BodyLoad& b, const char* label, double magnitude,
                   const std::vector<double>& axis) {
    wabDeck& deck = b.Deck();
    deck.writeText(" ")
        .writeString(b.set)
        .writeText(", ")
        .writeText(label)
        .writeText(", ")
        .writeReal(magnitude);
    for (double value : axis) {
        deck.writeText(", ").writeReal(value);
    }
    deck.writeText("\n");
}

// A body load the host holds no value or no direction for is not written: a gravity without a
// direction is one the solver cannot normalise (NaN), an unset value one it would read as 0.
LoadCount NotWritable(const BodyLoad& b, const char* why) {
    GetAbaqusLogger()->Log(HostServices::Translate("      Load ") + b.load.GetName() +
                           HostServices::Translate(why) +
                           HostServices::Translate("; it is not written."));
    return kLoadNotCounted;
}

void LogNoNameSet(const BodyLoad& b) {
    GetAbaqusLogger()->Log(HostServices::Translate("      Load ") + b.load.GetName() +
                           HostServices::Translate(" has no components for CSYSOption ") +
                           IntToString(b.load.GetInteger(LbcNames::kCSYSOption)) +
                           HostServices::Translate("; it is not written."));
}

LoadCount WriteComponentAcceleration(const BodyLoad& b) {
    const int set = b.NameSet();
    if (set < 0) {
        LogNoNameSet(b);
        return kLoadNotCounted;
    }
    bool given = false;
    for (int c = 0; c < 3; ++c) {
        const std::string name = kComponentNames[set][c];
        const bool timed = b.IsTimeField(name);
        given = given || timed || !IsUnsetValue(b.HeldValue(name, timed));
    }
    if (!given) {
        return NotWritable(b, " has no acceleration component");
    }
    for (int c = 0; c < 3; ++c) {
        const std::string name = kComponentNames[set][c];
        const bool timed = b.IsTimeField(name);
        const double value = b.ValueOrZero(name, timed);
        if (value == 0.0) {
            continue;
        }
        // The component's handle; the curve is its table's, named by the table's name.
        const std::string curve =
            timed ? deckNamePart(b.TableName(name), kMadeAmplitudeName) : std::string();
        const std::string amplitude = timed ? curve + kFieldSuffixes[c] : std::string();
        b.Declare(amplitude, name, 1, curve);
        b.KeywordLine(amplitude);
        Vector3 direction = {0.0, 0.0, 0.0};
        direction[c] = value > 0.0 ? 1.0 : -1.0;
        WriteGravLine(b, std::fabs(value), direction);
        if (timed) {
            b.Amplitude(amplitude, name, 1, curve);
        }
    }
    return kLoadCounted;
}

LoadCount WriteGravityField(const BodyLoad& b) {
    const int set = b.NameSet();
    if (set < 0) {
        LogNoNameSet(b);
        return kLoadNotCounted;
    }
    const std::string magnitude = kFieldMagnitudes[set];
    if (!b.IsTimeField(magnitude)) {
        Vector3 vector{};
        for (int c = 0; c < 3; ++c) {
            vector[c] = b.ValueOrZero(kFieldComponents[c], false);
        }
        const double length =
            std::sqrt(vector[0] * vector[0] + vector[1] * vector[1] + vector[2] * vector[2]);
        if (!(length > 0.0)) {
            return NotWritable(b, " has no gravity vector");
        }
        b.KeywordLine("");
        WriteGravLine(b, length, {vector[0] / length, vector[1] / length, vector[2] / length});
        return kLoadCounted;
    }
    const Table table = b.first.GetTable(magnitude.c_str());
    for (int c = 0; c < 3; ++c) {
        const double factor = b.ValueOrZero(kFieldComponents[c], true);
        if (!tableColumnHasValue(table, c + 1) || factor == 0.0) {
            continue;
        }
        const std::string curve = deckNamePart(table.GetName(), kMadeAmplitudeName);
        const std::string amplitude = curve + kFieldSuffixes[c];
        b.Declare(amplitude, magnitude, c + 1, curve);
        b.KeywordLine(amplitude);
        b.Deck()
            .writeText(" ")
            .writeString(b.set)
            .writeText(", GRAV, ")
            .writeReal(factor)
            .writeText(kUnitAxes[c]);
        b.Deck().writeText("\n");
        b.Amplitude(amplitude, magnitude, c + 1, curve);
    }
    return kLoadCounted;
}

LoadCount WriteAxisymmetricAcceleration(const BodyLoad& b) {
    const bool timed = b.IsTimeField(LbcNames::kAy);
    const double ay = b.Value(LbcNames::kAy, timed);
    const double magnitude = std::fabs(ay);
    if (IsUnsetValue(ay) || !(magnitude > 0.0)) {
        return NotWritable(b, " has no axial acceleration (Ay)");
    }
    const std::string amplitude = timed ? b.TableName(LbcNames::kAy) : "";
    b.Declare(amplitude, LbcNames::kAy, 1);
    b.KeywordLine(amplitude);
    WriteGravLine(b, magnitude, {0.0, ay / magnitude, 0.0});
    if (timed) {
        b.Amplitude(amplitude, LbcNames::kAy, 1);
    }
    return kLoadCounted;
}

LoadCount WriteDirectedAcceleration(const BodyLoad& b) {
    Vector3 direction = locationDirection(b.first);
    if (b.step.analysisType == kAxisymmetricStructural) {
        direction = {0.0, -1.0, 0.0};
    }
    if (direction[0] == 0.0 && direction[1] == 0.0 && direction[2] == 0.0) {
        return NotWritable(b, " has no direction");
    }
    const bool timed = b.IsTimeField(LbcNames::kAcceration);
    const double value = b.Value(LbcNames::kAcceration, timed);
    if (IsUnsetValue(value)) {
        return NotWritable(b, " has no acceleration value");
    }
    const std::string amplitude = timed ? b.TableName(LbcNames::kAcceration) : "";
    b.Declare(amplitude, LbcNames::kAcceration, 1);
    b.KeywordLine(amplitude);
    WriteGravLine(b, value, direction);
    if (timed) {
        b.Amplitude(amplitude, LbcNames::kAcceration, 1);
    }
    return kLoadCounted;
}

LoadCount WriteAngularAcceleration(const BodyLoad& b) {
    const bool velocityTimed = b.IsTimeField(LbcNames::kAngularVel);
    const bool accelerationTimed = b.IsTimeField(LbcNames::kAngularAccel);
    const double velocity = b.HeldValue(LbcNames::kAngularVel, velocityTimed);
    const double acceleration = b.HeldValue(LbcNames::kAngularAccel, accelerationTimed);
    if (IsUnsetValue(velocity) && IsUnsetValue(acceleration)) {
        return NotWritable(b, " has no angular velocity or acceleration");
    }
    const double w = IsUnsetValue(velocity) ? 0.0 : velocity;
    const double a = IsUnsetValue(acceleration) ? 0.0 : acceleration;
    std::vector<double> axis;
    if (b.load.Has(LbcNames::kLocalAxis)) {
        axis = b.load.GetAxis(LbcNames::kLocalAxis);
    }
    // An axis without a direction (a table that declares the property but holds no value) is
    // none: the location's direction is the axis.
    if (axis.size() < 6 || (axis[3] == 0.0 && axis[4] == 0.0 && axis[5] == 0.0)) {
        const Vector3 direction = locationDirection(b.first);
        axis = {0.0, 0.0, 0.0, direction[0], direction[1], direction[2]};
    }
    // A rotation about no direction is none the solver can take (it normalises the axis).
    if (!(axis[3] != 0.0 || axis[4] != 0.0 || axis[5] != 0.0)) {
        return NotWritable(b, " has no axis direction");
    }
    // The spin's sense does not change the centrifugal load (w squared); the angular
    // acceleration keeps its sign.
    if (w != 0.0) {
        const std::string amplitude = velocityTimed ? b.TableName(LbcNames::kAngularVel) : "";
        b.Declare(amplitude, LbcNames::kAngularVel, 1);
        b.KeywordLine(amplitude);
        WriteAxisLine(b, "CENTRIF", w * w, axis);
        if (velocityTimed) {
            b.Amplitude(amplitude, LbcNames::kAngularVel, 1);
        }
    }
    if (a != 0.0) {
        const std::string amplitude =
            accelerationTimed ? b.load.GetTable(LbcNames::kAngularAccel).GetName() : "";
        b.Declare(amplitude, LbcNames::kAngularAccel, 1);
        b.KeywordLine(amplitude);
        WriteAxisLine(b, "ROTA", a, axis);
        if (accelerationTimed) {
            b.Amplitude(amplitude, LbcNames::kAngularAccel, 1);
        }
    }
    return kLoadCounted;
}

// The row writers in the order of LbcRows::Body.
struct BodyType {
    bool nodeTableFirst;  // the first location of the node-table list, else the plain first
    LoadCount (*write)(const BodyLoad&);
};
const BodyType kBodyTypes[] = {
    {false, WriteComponentAcceleration},    {false, WriteGravityField},
    {false, WriteAxisymmetricAcceleration}, {true, WriteDirectedAcceleration},
    {true, WriteAngularAcceleration},
};
static_assert(sizeof kBodyTypes / sizeof kBodyTypes[0] == LbcRows::kBodyRows, "one writer a row");

}  // namespace

LoadCount writeBodyLoad(const LoadStep& step, int row, AttAccessProxy<LbcManager> load,
                        DistributedLbc locations) {
    if (row < 0 || row >= LbcRows::kBodyRows) {
        return kLoadNotCounted;
    }
    const BodyType& type = kBodyTypes[row];
    std::vector<int> elements;
    bool wholePart = false;
    bool onElements = false;
    locations.Rewind();
    for (int visited = 0; visited < locations.NumLocations(); ++visited) {
        const LbcLocation location = locations.GetNextLocation();
        if (location.GetLocationType() != kOnElement) {
            continue;
        }
        onElements = true;
        const int id = location.GetId();
        wholePart = wholePart || id <= 0;
        if (id > 0 && isInSubsetExport(step.model, kSubsetElement, id)) {
            elements.push_back(id);
        }
    }
    locations.Rewind();
    const LbcLocation first = type.nodeTableFirst ? locations.GetLocation(kNodeLocationList)
                                                  : locations.GetNextLocation();
    BodyLoad body{step, load, first, kAllElementsSet};
    if (wholePart || (elements.empty() && !onElements)) {
        return type.write(body);
    }
    if (elements.empty()) {
        return NotWritable(body, " has no element in the export");
    }
    body.set =
        lbcSetName(step.deck, load.GetName(), "load:" + std::to_string(load.GetId()), 1, elements);
    // The set is the written load's: a load left out defines none.
    const LoadCount count = type.write(body);
    if (count == kLoadCounted) {
        writeLbcElementSet(body.set, elements, step.deck);
    }
    return count;
}

}  // namespace PelmorOrvia
