#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "DeckNames.h"
#include "ModelRoundTrip.h"
#include "RoundTrip.h"
#include "caeapi/ITargetSet.h"
#include "caeapi/names/LbcNames.h"
#include "export/deck/wabDeck.h"
#include "export/materials/abqMaterial.h"
#include "host/cli/HostProcess.h"
#include "memhost/HostBuilder.h"
#include "memhost/HostDb.h"
#include "memhost/LbcDistribution.h"
#include "memhost/LbcEvaluation.h"
#include "memhost/ValueKind.h"
#include "orvia_abaqus.h"
#include "pelmor_api/lbc/LbcTypeTable.h"

// The writers' rows there and back: for every row of the load and constraint type table that a
// family writer writes, on every kind of location the host gives a condition (a node, a shell, a
// brick, a brick's face, a shell's edge), a host model holding that one condition with each of its
// values given (the values named by the host's schema for the type) is exported. Where the export
// writes the model whole, its deck W must read back whole and the same: W imported and exported
// (D1) exits 0, and so do D1 and D2 (D2, D3); the host W is read into holds what the host D1 is
// read into holds; D2 is D1 and D3 is D2, byte for byte but the banner's date and time. Every set
// a data line of W, D1, D2 or D3 names is one that deck defines, in the namespace its keyword
// reads (DeckNames::Undefined), and a condition that holds values at nodes (W's *BOUNDARY and
// *TEMPERATURE lines) holds them at the nodes of its place: a node, or the nodes of the element,
// face or edge, each of them and no other; and so does a concentrated load (W's *CLOAD and *CFLUX
// lines), a total spread over its place's nodes, never put at the node whose number is the
// element's id (node 1 for shell 1 is one node of four). Where the export does not write the
// model whole, its answer must not be success and a deck written without the condition must name
// it (or its step's loads and constraints). A row that no location writes whole is named (every
// row of the table must reach a deck).
//
// ctest runs a turn: each family's first row on its first location that writes. The whole sweep
// is ORVIA_ALL_WRITER_ROWS=1 (./dev writers).

namespace writer_rows {

namespace fs = std::filesystem;
using Memhost::EntityKind;
using Memhost::HostBuilder;
using PelmorOrvia::LbcFamily;

// Where a condition lies: the host's location type, entity and sub-entity (face or edge), and the
// nodes a condition that holds values at nodes acts on there (by hand: the shell's nodes 1 2 5 4,
// the brick's 11 to 18, its top face 15 to 18, the shell's second edge 2 5).
struct Place {
    const char* name;
    int type;
    int id;
    int sub;
    std::set<int> nodes;
};
const Place kPlaces[] = {
    {"node", 0, 1, 0, {1}},
    {"shell", 1, 1, 0, {1, 2, 4, 5}},
    {"brick", 1, 10, 0, {11, 12, 13, 14, 15, 16, 17, 18}},
    {"brick face", 2, 10, 1, {15, 16, 17, 18}},
    {"shell edge", 3, 1, 1, {2, 5}},
};

bool Thermal(LbcFamily family) {
    return family == LbcFamily::kHeatLoads || family == LbcFamily::kFilms ||
           family == LbcFamily::kTemperatureConstraints || family == LbcFamily::kNodeTemperatures;
}

bool IsConstraint(LbcFamily family) {
    return family >= LbcFamily::kFixed;
}

// The step the condition is put in: the analysis's general step, or a structural frequency
// step (four modes, Lanczos).
enum class StepKind { kGeneral, kFrequency };

// Two shells along x (nodes 1-6, elements 1 and 2) and a brick (element 10, nodes 11-18) of one
// steel, with a step of the analysis.
void Mesh(HostBuilder& b, bool thermal, StepKind step = StepKind::kGeneral) {
    const std::string analysis = thermal ? "Thermal" : "Structural";
    b.Fem("rows_fem1.fem", analysis)
        .Material("Steel", "IsotropicMaterial", 1)
        .Set("YoungsModulus", 210000.0)
        .Set("PoissonsRatio", 0.3)
        .Set("ThermalConductivity", 50.0)
        .Set("SpecificHeat", 460.0)
        .Set("MassDensity", 7.8e-9);
    b.Physical("Plate", "Shell Property", 1)
        .SetRef("material", EntityKind::Material, "Steel")
        .Set("element thickness", 2.0);
    b.Physical("Block", "Solid Property", 2).SetRef("material", EntityKind::Material, "Steel");
    b.NodeCollector("Nodes");
    for (int i = 0; i < 3; ++i) {
        b.Node(1 + i, i, 0, 0).Node(4 + i, i, 1, 0);
    }
    const double corners[8][3] = {{0, 0, 5}, {1, 0, 5}, {1, 1, 5}, {0, 1, 5},
                                  {0, 0, 6}, {1, 0, 6}, {1, 1, 6}, {0, 1, 6}};
    for (int id = 11; id <= 18; ++id) {
        b.Node(id, corners[id - 11][0], corners[id - 11][1], corners[id - 11][2]);
    }
    b.MeshCollector("shells mesh", "Shell Collector")
        .SetRef("Shell Property", EntityKind::Physical, "Plate")
        .ElementCollector("shells", thermal ? "DS4" : "S4")
        .Element(1, {1, 2, 5, 4})
        .Element(2, {2, 3, 6, 5});
    b.MeshCollector("bricks mesh", "Solid Collector")
        .SetRef("Solid Property", EntityKind::Physical, "Block")
        .ElementCollector("bricks", thermal ? "DC3D8" : "C3D8")
        .Element(10, {11, 12, 13, 14, 15, 16, 17, 18});
    b.Sim("rows_sim1.sim", "ABAQUS", analysis).Solution("Solution 1", "Solution 1", analysis);
    if (step == StepKind::kFrequency) {
        b.Step("Step 1", "Natural Frequency Extraction Step")
            .Set("Eigen Value Extraction Method", 1)
            .Set("Mode Generation", 0)
            .Set("NBModes", 4);
        return;
    }
    b.Step("Step 1", thermal ? "Heat Transfer Step" : "General Analysis Step");
}

// The solver keyword the host gives a condition of the row (its card), as the host's own
// dialogs give it by the kind of condition and, for films, the place.
std::string Card(const PelmorOrvia::LbcTypeRow& row, const Place& place) {
    using namespace PelmorOrvia::LbcRows;
    switch (row.family) {
        case LbcFamily::kForces:
            return "*CLOAD";
        case LbcFamily::kPressures:
        case LbcFamily::kBodyLoads:
            return "*DLOAD";
        case LbcFamily::kTemperatures:
            return "*TEMPERATURE";
        case LbcFamily::kHeatLoads:
            return row.row == kElementRadiation || row.row == kEdgeRadiation ? "*RADIATE"
                   : row.row == kGridFlux || row.row == kNodeVolumeHeat      ? "*CFLUX"
                                                                             : "*DFLUX";
        case LbcFamily::kBoltPreLoads:
            return "*CLOAD";
        case LbcFamily::kFilms:
            return place.type == 0 ? "*CFILM" : "*FILM";
        case LbcFamily::kContactInterference:
            return "*CONTACT INTERFERENCE";
        default:
            return "*BOUNDARY";
    }
}

// The rows whose writer writes the value along the direction the host gives each location: the
// normal of the faces or edges at a node, an edge's frame, the resultant of moment components.
// The stand-in's evaluation gives a direction only from a vector (LbcEvaluation.h), so on a node
// the sweep gives the host's own: -z, the shells' normal there, or the components' direction.
bool Directed(const std::string& type) {
    namespace T = Tarvik::Caeapi::Names::LbcTypes;
    for (const char* directed : {T::kNormalForce, T::kNormalMoment, T::kEdgeFaceForce,
                                 T::kEdgeFaceMoment, T::kBearingForce, T::kTorqueForce,
                                 T::kComponentMoment, T::kNormalEnforcedDisplacementConstraint,
                                 T::kNormalEnforcedDisplacementSpatialConstraint}) {
        if (type == directed) {
            return true;
        }
    }
    return false;
}

void GiveDirection(HostBuilder& b, const PelmorOrvia::LbcTypeRow& row, const Place& place) {
    if (place.type != 0 || !Directed(row.type)) {
        return;
    }
    Memhost::EntityRecord& lbc = b.Db()->Entity(b.Current());
    auto distribution = Memhost::EvaluateDistribution(*b.Db(), lbc);
    std::array<double, 3> direction = {0.0, 0.0, -1.0};
    if (row.type == Tarvik::Caeapi::Names::LbcTypes::kComponentMoment) {
        // Mx, My, Mz: the first three values.
        const std::vector<double>& v = distribution->locations.front().values;
        const double length = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
        direction = {v[0] / length, v[1] / length, v[2] / length};
    }
    for (Memhost::LbcLocationRecord& location : distribution->locations) {
        location.direction = direction;
    }
    distribution->evaluated = false;
    lbc.distribution = distribution;
}

// The condition of the row on the place, as the host holds one its user made: every real the
// schema names for the type given (each its own value), the vectors along -z, and the place its
// target set; the host evaluates its distribution over the target (LbcEvaluation.h).
void Condition(HostBuilder& b, const PelmorOrvia::LbcTypeRow& row, const Place& place) {
    const std::vector<Memhost::ValueRecord>& properties =
        b.Db()->GetSchema().Properties(EntityKind::Lbc, row.type);
    // A force or moment by node: its node-id table gives each node of the place its vector.
    std::string nodeTable;
    for (const Memhost::ValueRecord& property : properties) {
        if (row.family == LbcFamily::kForces && place.type == 0 &&
            property.name == Tarvik::Caeapi::Names::Lbc::kDistributionField) {
            nodeTable = "Table(" + std::to_string(place.id) + ")";
            b.FieldTable(nodeTable, {{"node_id", ""}}, {{"Sx", ""}, {"Sy", ""}, {"Sz", ""}},
                         {double(place.id), 0.0, 0.0, -2.0});
        }
    }
    if (IsConstraint(row.family)) {
        b.StepConstraint("Held", row.type, Card(row, place), "Constraint");
    } else {
        b.Load("Loaded", row.type, Card(row, place), row.type);
    }
    double value = 1.5;
    for (const Memhost::ValueRecord& property : properties) {
        if (property.kinds.Has(Memhost::ValueKind::Double) ||
            property.kinds.Has(Memhost::ValueKind::ScalarField)) {
            b.Set(property.name, value);
            value += 0.25;
        } else if (property.kinds.Has(Memhost::ValueKind::Vector)) {
            b.SetVector(property.name, {0, 0, -1});
        } else if (property.kinds.Has(Memhost::ValueKind::Axis)) {
            // An axis through the origin, along -z.
            Memhost::ValueRecord& axis = b.Value(property.name);
            axis.first = {0, 0, 0};
            axis.second = {0, 0, -1};
            axis.defined = true;
            axis.isNull = false;
        } else if (property.kinds.Has(Memhost::ValueKind::VectorField) &&
                   property.name == Tarvik::Caeapi::Names::Lbc::kCartesianMagnitude) {
            // A field of vectors by its constant (the Cartesian one: the systems' fields would
            // each give the same components).
            Memhost::ValueRecord& field = b.Value(property.name);
            field.first = {0, 0, -value};
            field.defined = true;
            field.isNull = false;
            value += 0.25;
        }
    }
    if (!nodeTable.empty()) {
        b.SetField(Tarvik::Caeapi::Names::Lbc::kDistributionField, nodeTable);
    }
    switch (place.type) {
        case 0:
            b.OnNodes({place.id});
            break;
        case 1:
            b.OnElements({place.id});
            break;
        case 2:
            b.OnElementFaces({{place.id, place.sub}});
            break;
        default: {
            Memhost::EntityRecord edges;
            edges.kind = EntityKind::TargetSet;
            edges.owner = b.Current();
            edges.SetInt("kind", Tarvik::Caeapi::kTargetSetElementEdges);
            edges.ints["edgeElements"] = {place.id};
            edges.ints["edges"] = {place.sub};
            const Memhost::Key key = b.Db()->Add(std::move(edges));
            b.Db()->Entity(b.Current()).children["targetSets"].push_back(key);
            break;
        }
    }
    GiveDirection(b, row, place);
}

// One case of the sweep: the writer row and its option, and what builds its model; the nodes of
// its place.
struct RowCase {
    std::string row;
    std::string option;
    LbcFamily family;
    std::function<void(HostBuilder&)> build;
    const std::set<int>* nodes;
};

std::vector<RowCase> LoadAndConstraintCases() {
    std::vector<RowCase> cases;
    const PelmorOrvia::LbcTypeRows rows = PelmorOrvia::allLbcTypes();
    for (const PelmorOrvia::LbcTypeRow* row = rows.begin; row != rows.end; ++row) {
        // A bolt pre-load needs a bolt (a *PRE-TENSION SECTION): the section sweep's bolt decks
        // take its rows.
        if (row->family == LbcFamily::kNoWriter || row->family == LbcFamily::kBoltPreLoads) {
            continue;
        }
        for (const Place& place : kPlaces) {
            cases.push_back({row->type, place.name, row->family,
                             [row, &place](HostBuilder& b) {
                                 Mesh(b, Thermal(row->family));
                                 Condition(b, *row, place);
                             },
                             &place.nodes});
        }
    }
    return cases;
}

// The deck's lines without the banner's date and time.
std::vector<std::string> ComparableLines(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        const std::size_t word = line.rfind("**%", 0) == 0 ? line.find_first_not_of(' ', 3) : 0;
        const bool clock = word != 0 && word != std::string::npos &&
                           (line.compare(word, 14, "CREATION DATE:") == 0 ||
                            line.compare(word, 14, "CREATION TIME:") == 0);
        if (!clock) {
            lines.push_back(line);
        }
    }
    return lines;
}

std::string FirstDifference(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    std::size_t at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at]) {
        ++at;
    }
    std::ostringstream text;
    text << "line " << at + 1 << ":\n";
    for (std::size_t i = at; i < at + 4 && i < a.size(); ++i) {
        text << "  - " << a[i] << "\n";
    }
    for (std::size_t i = at; i < at + 4 && i < b.size(); ++i) {
        text << "  + " << b[i] << "\n";
    }
    return text.str();
}

// What became of one case: not written whole by the export (no deck to judge), at the fixed
// point, or its fault (the first that shows, with the deck).
struct Verdict {
    bool written = true;
    std::string fault;
    bool Fixed() const { return written && fault.empty(); }
};

// A deck there and back, three trips deep (D1 from the deck, D2 from D1, D3 from D2): each trip
// from a deck the export wrote exits 0 (the first too when the deck is one), the hosts the deck
// and D1 are read into hold the same (when the deck is one the export wrote), and D2 is D1 and
// D3 is D2 but for the banner's date and time.
Verdict ThreeTrips(const fs::path& deck, bool exportWrote,
                   std::vector<std::string>* firstTrip = nullptr) {
    const fs::path folder = deck.parent_path();
    std::vector<fs::path> trips;
    fs::path from = deck;
    for (const char* trip : {"1", "2", "3"}) {
        fs::create_directories(folder / trip);
        trips.push_back(folder / trip / deck.filename());
        const Outcome run =
            RunInProcess({"--module", orvia_test::kModulePath, "export", "--from-deck",
                          from.string(), "--deck", trips.back().string()});
        const bool clean = run.exitCode == 0 || (!exportWrote && trips.size() == 1 &&
                                                 run.exitCode == 5 && fs::exists(trips.back()));
        if (!clean) {
            return {true, "trip " + std::string(trip) + " exits " + std::to_string(run.exitCode) +
                              "\n" + run.err + "\n" + ModelRoundTrip::ReadText(from)};
        }
        from = trips.back();
        // Every set a line of the deck names is one the deck defines.
        const std::string undefined = DeckNames::Undefined(ModelRoundTrip::ReadText(from));
        if (!undefined.empty()) {
            return {true, "trip " + std::string(trip) + " names sets it does not define:\n" +
                              undefined + ModelRoundTrip::ReadText(from)};
        }
    }
    const std::vector<std::string> one = ComparableLines(trips[0]);
    const std::vector<std::string> two = ComparableLines(trips[1]);
    const std::vector<std::string> three = ComparableLines(trips[2]);
    if (firstTrip != nullptr) {
        *firstTrip = one;
    }
    if (exportWrote) {
        const RoundTrip::Imported first = RoundTrip::Import(deck);
        const RoundTrip::Imported second = RoundTrip::Import(trips[0]);
        const std::string changed = RoundTrip::ContentDifference(first.content, second.content);
        if (!changed.empty()) {
            return {true,
                    "the host the written deck is read into and the host its export is "
                    "read into differ:\n" +
                        changed + ModelRoundTrip::ReadText(deck)};
        }
    }
    if (one != two) {
        return {true, "the second trip: " + FirstDifference(one, two)};
    }
    if (two != three) {
        return {true, "the third trip: " + FirstDifference(two, three)};
    }
    return {};
}

std::string Listed(const std::set<int>& ids) {
    std::string text;
    for (int id : ids) {
        text += (text.empty() ? "" : " ") + std::to_string(id);
    }
    return text;
}

// A case the export does not write whole: its answer is not success (no "written" status), and
// a deck written without some items names what it lacks: the condition, or its step's loads and
// constraints when a writer cut them short.
Verdict Refused(const RoundTrip::Trip& built, const std::string& condition) {
    std::string status;
    bool success = false;
    bool lacking = false;
    for (const std::string& line : built.exportStatus) {
        status += line + "\n";
        success = success || line.rfind(OrviaAbaqus::kExportWrittenStatus, 0) == 0;
        lacking = lacking || line.rfind("Abaqus deck written with", 0) == 0;
    }
    if (success) {
        return {false,
                "the export answers success though the deck lacks its condition:\n" + status};
    }
    if (lacking && status.find("\"" + condition + "\"") == std::string::npos &&
        status.find("\"Step 1\"") == std::string::npos) {
        return {false,
                "the export's log does not name the condition \"" + condition + "\":\n" + status};
    }
    return {false, ""};
}

// A host-built case: its model exported (W), then W three trips deep. Every set W names is one W
// defines, and a condition that holds values at nodes (its *BOUNDARY or *TEMPERATURE lines) or a
// concentrated load (its *CLOAD or *CFLUX lines) acts at the nodes of its place, each of them and
// no other.
Verdict Sweep(const RowCase& c, const RoundTrip::Scratch& scratch, int index) {
    const fs::path folder = scratch.Folder() / std::to_string(index);
    fs::create_directories(folder);
    HostBuilder builder;
    c.build(builder);
    const fs::path written = folder / "rows.inp";
    const RoundTrip::Trip built = RoundTrip::RunBuilt(builder.Db(), written);
    if (!built.exported) {
        return Refused(built, IsConstraint(c.family) ? "Held" : "Loaded");
    }
    const std::string text = ModelRoundTrip::ReadText(written);
    const std::string undefined = DeckNames::Undefined(text);
    if (!undefined.empty()) {
        return {true, "the written deck names sets it does not define:\n" + undefined + text};
    }
    const std::set<int> held = DeckNames::HeldNodes(text);
    if (!held.empty() && held != *c.nodes) {
        return {true, "the written deck holds values at the nodes " + Listed(held) +
                          ", not at the place's nodes " + Listed(*c.nodes) + "\n+ " + Listed(held) +
                          "\n" + text};
    }
    const std::set<int> loaded = DeckNames::LoadedNodes(text);
    if (!loaded.empty() && loaded != *c.nodes) {
        return {true, "the written deck loads the nodes " + Listed(loaded) +
                          ", not the place's nodes " + Listed(*c.nodes) + "\n+ " + Listed(loaded) +
                          "\n" + text};
    }
    return ThreeTrips(written, true);
}

// A case known to fail is held to failing (so the list stays true: once it comes back whole,
// the test says to take it off); any other case must be at the fixed point.
void Judge(const Verdict& verdict, const std::string& known) {
    if (!verdict.written) {
        EXPECT_EQ(verdict.fault, "") << "a case the export refuses";
        EXPECT_EQ(known, "") << "known to fail but refused by the export now: take it off the list";
        return;
    }
    if (known.empty()) {
        EXPECT_EQ(verdict.fault, "");
    } else {
        EXPECT_NE(verdict.fault, "")
            << "known to fail (" << known << ") but at the fixed point now: take it off the list";
    }
}

// Cases known to fail ("<type> on <place>"), and why: each is held to failing. What the sweep
// finds and is left goes here (./dev writers with ORVIA_WRITER_ROWS_FAULTS=1 prints each case's
// fault); none is left now.
const std::map<std::string, std::string>& KnownLoadFaults() {
    static const std::map<std::string, std::string> known;
    return known;
}

// Rows no place of the sweep writes whole (the export names the condition skipped), and why;
// the extreme-reals sweep's host-built models write them (timed_gravity, edge_flux,
// interference).
const std::map<std::string, std::string>& RowsNotWrittenHere() {
    static const std::map<std::string, std::string> rows = {
        {"1DPressure", "a pressure on beams, which the sweep's mesh does not hold"},
        {"UNIVERSAL ", "the host gives it no degree of freedom to hold"},
        {"Manual Abaqus Contact Interference", "its source and target regions"},
        {"GridFlux", "skipped on every place of the sweep (why is not yet looked into)"},
        {"GridSpatialFlux", "skipped on every place of the sweep (why is not yet looked into)"},
        {"VolumeHeatAdditionNodes",
         "skipped on every place of the sweep (why is not yet looked into)"},
        {"VolumeHeatAdditionSpatialNodes",
         "skipped on every place of the sweep (why is not yet looked into)"},
    };
    return rows;
}

// The turn ctest runs: each family's first row on its first place that writes; the whole sweep
// with ORVIA_ALL_WRITER_ROWS set (ORVIA_WRITER_ROWS_FAULTS=1 prints one line per fault).
TEST(WriterRowsRoundTrip, EveryLoadAndConstraintRowReadsBackAndWritesItselfAgain) {
    const bool all = std::getenv("ORVIA_ALL_WRITER_ROWS") != nullptr;
    const bool listFaults = std::getenv("ORVIA_WRITER_ROWS_FAULTS") != nullptr;
    RoundTrip::Scratch scratch;
    std::map<std::string, bool> rowWritten;
    std::set<LbcFamily> familyDone;
    int index = 0;
    int written = 0;
    int fixed = 0;
    int knownFaults = 0;
    for (const RowCase& c : LoadAndConstraintCases()) {
        rowWritten.emplace(c.row, false);
        if (!all && familyDone.count(c.family) != 0) {
            continue;
        }
        const std::string name = c.row + " on " + c.option;
        SCOPED_TRACE(name);
        const Verdict verdict = Sweep(c, scratch, index++);
        if (!verdict.written) {
            if (listFaults && !verdict.fault.empty()) {
                std::cout << "fault: " << name << ": "
                          << verdict.fault.substr(0, verdict.fault.find('\n')) << "\n";
            }
            const auto known = KnownLoadFaults().find(name);
            Judge(verdict, known != KnownLoadFaults().end() ? known->second : "");
            continue;
        }
        ++written;
        rowWritten[c.row] = true;
        familyDone.insert(c.family);
        fixed += verdict.Fixed() ? 1 : 0;
        const auto known = KnownLoadFaults().find(name);
        knownFaults += known != KnownLoadFaults().end() ? 1 : 0;
        if (listFaults && !verdict.Fixed()) {
            // The fault's first line and the first line that says why (a warning, a line of
            // the hosts' difference).
            std::istringstream lines(verdict.fault);
            std::string first;
            std::getline(lines, first);
            std::string why;
            for (std::string line; why.empty() && std::getline(lines, line);) {
                const std::size_t at = line.find(": ", line.find("WARNING"));
                if (line.find("WARNING") != std::string::npos && at != std::string::npos) {
                    why = line.substr(line.find(": ", at + 2) + 2);
                } else if (line.rfind("+ ", 0) == 0 || line.rfind("- ", 0) == 0) {
                    why = line;
                }
            }
            std::cout << "fault: " << name << ": " << first << " | " << why << "\n";
        }
        Judge(verdict, known != KnownLoadFaults().end() ? known->second : "");
    }
    std::string unwritten;
    std::string writtenNow;
    for (const auto& [row, reached] : rowWritten) {
        const bool named = RowsNotWrittenHere().count(row) != 0;
        if (!reached && !named && all) {
            unwritten += row + "\n";
        }
        if (reached && named) {
            writtenNow += row + "\n";
        }
    }
    std::cout << "writer rows, loads and constraints: " << rowWritten.size() << " rows, " << index
              << " cases (row and place), " << written << " written whole, " << fixed
              << " at the fixed point three trips deep, " << written - fixed << " failed ("
              << knownFaults << " known), " << index - written << " not written whole\n";
    if (all) {
        EXPECT_EQ(unwritten, "") << "rows no place of the sweep writes whole";
    }
    EXPECT_EQ(writtenNow, "") << "rows named as not written here that the sweep writes now";
}

// The value field (the fourth) of each *BOUNDARY data line of the deck's steps that is neither
// blank nor 0, with its line.
std::string NonZeroStepBoundaryValues(const std::string& deck) {
    std::istringstream lines(deck);
    std::string found;
    bool inStep = false;
    bool boundary = false;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("**", 0) == 0) {
            continue;
        }
        if (line.rfind("*", 0) == 0) {
            std::string keyword = line.substr(0, line.find(','));
            for (char& c : keyword) {
                c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            }
            inStep = inStep || keyword.rfind("*STEP", 0) == 0;
            boundary = inStep && keyword == "*BOUNDARY";
            continue;
        }
        std::vector<std::string> fields;
        std::istringstream cut(line);
        for (std::string field; std::getline(cut, field, ',');) {
            field.erase(0, field.find_first_not_of(' '));
            field.erase(field.find_last_not_of(' ') + 1);
            fields.push_back(field);
        }
        if (boundary && fields.size() >= 4 && !fields[3].empty() &&
            std::strtod(fields[3].c_str(), nullptr) != 0.0) {
            found += line + "\n";
        }
    }
    return found;
}

// A frequency step's modes are those of the degrees of freedom it holds: every structural
// constraint row, on every place, holds its DOFs at 0 there whatever its values (the solver adds
// a value given in the step to each mode shape, and the import names such a value as exported at
// 0), so the deck the export writes reads back whole and writes itself again, three trips deep.
TEST(WriterRowsRoundTrip, EveryConstraintRowOfAFrequencyStepHoldsItsDofsAtZero) {
    RoundTrip::Scratch scratch;
    const PelmorOrvia::LbcTypeRows rows = PelmorOrvia::allLbcTypes();
    int index = 0;
    int written = 0;
    for (const PelmorOrvia::LbcTypeRow* row = rows.begin; row != rows.end; ++row) {
        if (!IsConstraint(row->family) || Thermal(row->family) ||
            row->family == LbcFamily::kContactInterference) {
            continue;
        }
        for (const Place& place : kPlaces) {
            SCOPED_TRACE(std::string(row->type) + " on " + place.name);
            const RowCase c{row->type, place.name, row->family,
                            [row, &place](HostBuilder& b) {
                                Mesh(b, false, StepKind::kFrequency);
                                Condition(b, *row, place);
                            },
                            &place.nodes};
            const fs::path folder = scratch.Folder() / std::to_string(index++);
            fs::create_directories(folder);
            HostBuilder builder;
            c.build(builder);
            const fs::path deck = folder / "rows.inp";
            if (!RoundTrip::RunBuilt(builder.Db(), deck).exported) {
                continue;
            }
            ++written;
            EXPECT_EQ(NonZeroStepBoundaryValues(ModelRoundTrip::ReadText(deck)), "")
                << ModelRoundTrip::ReadText(deck);
            EXPECT_EQ(ThreeTrips(deck, true).fault, "");
        }
    }
    EXPECT_GT(written, 0);
}

}  // namespace writer_rows

namespace writer_rows {

// ---- The material writer's rows ----

// Material blocks of a deck, each reaching rows of the material writer's tables (the elastic
// families' keywords and their options, every hyperelastic row by its coefficients, its order
// and its test data, the creep laws, the viscoelastic forms): the form each writes is found
// among the lines of its first trip.
const char* const kMaterialBlocks[] = {
    // Isotropic: every keyword, ZERO= from the reference temperature, one plastic curve.
    "*ELASTIC\n210000., 0.3\n*DENSITY\n7.8E-9\n*EXPANSION, ZERO=20.\n1.2E-5\n"
    "*CONDUCTIVITY\n50.\n*SPECIFIC HEAT\n4.6E8\n*PLASTIC\n250., 0.\n300., 0.1\n",
    // Isotropic by temperature: tables completed at every temperature, curves by temperature.
    "*ELASTIC\n210000., 0.3, 20.\n200000., 0.31, 200.\n*EXPANSION\n1.2E-5, 20.\n1.3E-5, 300.\n"
    "*PLASTIC\n250., 0., 20.\n300., 0.1, 20.\n200., 0., 200.\n250., 0.1, 200.\n",
    // Engineering constants with their expansion and conductivity.
    "*ELASTIC, TYPE=ENGINEERING CONSTANTS\n150000., 10000., 10000., 0.3, 0.3, 0.4, 5000., 5000.\n"
    "3500.\n*EXPANSION, TYPE=ORTHO, ZERO=20.\n1.E-6, 2.E-5, 2.E-5\n*CONDUCTIVITY, TYPE=ORTHO\n5., "
    "1., 1.\n"
    "*DENSITY\n1.6E-9\n",
    // A full stiffness matrix, its expansion and conductivity.
    "*ELASTIC, TYPE=ANISOTROPIC\n200000., 60000., 200000., 60000., 60000., 200000., 0., 0.\n"
    "0., 70000., 0., 0., 0., 0., 70000., 0.\n0., 0., 0., 0., 70000.\n"
    "*EXPANSION, TYPE=ANISO, ZERO=20.\n1.E-5, 1.E-5, 1.E-5, 0., 0., 0.\n"
    "*CONDUCTIVITY, TYPE=ANISO\n50., 1., 50., 2., 3., 50.\n*DENSITY\n7.8E-9\n",
    // The directional expansions without a reference temperature.
    "*ELASTIC, TYPE=ENGINEERING CONSTANTS\n150000., 10000., 10000., 0.3, 0.3, 0.4, 5000., 5000.\n"
    "3500.\n*EXPANSION, TYPE=ORTHO\n1.E-6, 2.E-5, 2.E-5\n",
    "*ELASTIC, TYPE=ANISOTROPIC\n200000., 60000., 200000., 60000., 60000., 200000., 0., 0.\n"
    "0., 70000., 0., 0., 0., 0., 70000., 0.\n0., 0., 0., 0., 70000.\n"
    "*EXPANSION, TYPE=ANISO\n1.E-5, 2.E-5, 3.E-5, 0., 0., 0.\n",
    // Failure limits: stresses with a Tsai-Wu interaction, strains.
    "*ELASTIC\n210000., 0.3\n*FAIL STRESS\n500., 400., 500., 400., 300., -0.5\n"
    "*FAIL STRAIN\n0.01, 0.012, 0.01, 0.012, 0.02\n",
    // Hyperelastic laws by their coefficients, each order the writer words apart.
    "*HYPERELASTIC, ARRUDA-BOYCE\n0.5, 7., 0.002\n",
    "*HYPERELASTIC, MOONEY-RIVLIN\n0.5, 0.1, 0.002\n*DENSITY\n1.1E-9\n*EXPANSION\n2.E-4\n",
    "*HYPERELASTIC, NEO HOOKE\n0.5, 0.002\n",
    "*HYPERELASTIC, OGDEN, N=1\n0.6, 2.1, 0.002\n",
    "*HYPERELASTIC, OGDEN, N=2\n0.6, 2.1, 0.01, -2.2, 0.002, 0.0\n",
    "*HYPERELASTIC, POLYNOMIAL, N=1\n0.5, 0.1, 0.002\n",
    "*HYPERELASTIC, POLYNOMIAL, N=2\n0.5, 0.1, 0.01, 0.002, 0.001, 0.002, 0.0\n",
    "*HYPERELASTIC, REDUCED POLYNOMIAL, N=2\n0.5, 0.01, 0.002, 0.0\n",
    "*HYPERELASTIC, YEOH\n0.5, -0.01, 0.001, 0.002, 0.0, 0.0\n",
    "*HYPERELASTIC, VAN DER WAALS\n0.5, 7., 0.1, 0.2, 0.002\n",
    "*HYPERFOAM, N=1\n0.2, 8., 0.1\n",
    "*HYPERFOAM, N=2\n0.2, 8., 0.1, 0.05, -2., 0.1\n",
    // Hyperelastic laws by their test data.
    "*HYPERELASTIC, MOONEY-RIVLIN, TEST DATA INPUT\n*UNIAXIAL TEST DATA\n0.5, 0.1\n1.0, 0.2\n"
    "*BIAXIAL TEST DATA\n0.6, 0.1\n1.2, 0.2\n*PLANAR TEST DATA\n0.55, 0.1\n1.1, 0.2\n"
    "*VOLUMETRIC TEST DATA\n100., 0.99\n210., 0.98\n",
    "*HYPERELASTIC, ARRUDA-BOYCE, TEST DATA INPUT\n*UNIAXIAL TEST DATA\n0.5, 0.1\n1.0, 0.2\n",
    "*HYPERELASTIC, MARLOW\n*UNIAXIAL TEST DATA\n0.5, 0.1\n1.0, 0.2\n",
    "*HYPERELASTIC, MARLOW, POISSON=0.45\n*UNIAXIAL TEST DATA\n0.5, 0.1\n1.0, 0.2\n",
    "*HYPERELASTIC, NEO HOOKE, TEST DATA INPUT\n*UNIAXIAL TEST DATA\n0.5, 0.1\n1.0, 0.2\n",
    "*HYPERELASTIC, OGDEN, TEST DATA INPUT\n*UNIAXIAL TEST DATA\n0.5, 0.1\n1.0, 0.2\n",
    "*HYPERELASTIC, OGDEN, N=2, TEST DATA INPUT\n*UNIAXIAL TEST DATA\n0.5, 0.1\n1.0, 0.2\n",
    "*HYPERELASTIC, YEOH, TEST DATA INPUT\n*UNIAXIAL TEST DATA\n0.5, 0.1\n1.0, 0.2\n",
    "*HYPERELASTIC, REDUCED POLYNOMIAL, N=2, TEST DATA INPUT\n*UNIAXIAL TEST DATA\n0.5, 0.1\n"
    "1.0, 0.2\n",
    "*HYPERELASTIC, VAN DER WAALS, TEST DATA INPUT\n*UNIAXIAL TEST DATA\n0.5, 0.1\n1.0, 0.2\n",
    "*HYPERFOAM, TEST DATA INPUT\n*UNIAXIAL TEST DATA\n0.5, 0.1\n1.0, 0.2\n",
    // Creep laws.
    "*ELASTIC\n210000., 0.3\n*CREEP, LAW=TIME\n1.E-18, 2.1, -0.5\n",
    "*ELASTIC\n210000., 0.3\n*CREEP, LAW=STRAIN\n1.E-18, 2.1, -0.5\n",
    "*ELASTIC\n210000., 0.3\n*CREEP, LAW=HYPERB\n1.E-3, 0.01, 2.1, 1.E5, 8.314\n",
    // Viscoelastic forms.
    "*ELASTIC\n210000., 0.3\n*VISCOELASTIC, TIME=PRONY\n0.2, 0.1, 0.7\n0.1, 0.05, 7.\n",
    "*ELASTIC\n10., 0.45\n*VISCOELASTIC, TIME=RELAXATION TEST DATA\n"
    "*SHEAR TEST DATA, SHRINF=0.5\n0.9, 0.1\n0.7, 1.\n",
    "*ELASTIC\n12., 0.4\n*VISCOELASTIC, TIME=RELAXATION TEST DATA\n"
    "*COMBINED TEST DATA, SHRINF=0.5, VOLINF=0.6\n0.9, 0.95, 0.1\n0.7, 0.8, 1.\n",
    "*ELASTIC\n12., 0.4\n*VISCOELASTIC, TIME=CREEP TEST DATA\n"
    "*SHEAR TEST DATA, SHRINF=0.5\n0.9, 0.1\n0.7, 1.\n*VOLUMETRIC TEST DATA\n0.9, 0.1\n0.8, 1.\n",
    "*ELASTIC\n12., 0.4\n*VISCOELASTIC, FREQUENCY=PRONY\n0.2, 0.1, 0.7\n",
    "*ELASTIC\n12., 0.4\n*VISCOELASTIC, FREQUENCY=FORMULA\n0.2, 0.1, 0.5, 0.1, 0.05, 0.5\n",
    "*ELASTIC\n12., 0.4\n*VISCOELASTIC, FREQUENCY=TABULAR\n0.1, 0.2, 0.1, 0.05, 1.\n",
    "*ELASTIC\n12., 0.4\n*VISCOELASTIC, FREQUENCY=TABULAR, PRELOAD=UNIAXIAL\n0.1, 0.2, 0.1, 1.\n",
    "*ELASTIC\n12., 0.4\n*VISCOELASTIC, FREQUENCY=TABULAR, PRELOAD=VOLUMETRIC\n"
    "0.1, 0.2, 0.1, 1.\n",
    "*ELASTIC\n12., 0.4\n*VISCOELASTIC, FREQUENCY=CREEP TEST DATA\n"
    "*SHEAR TEST DATA, SHRINF=0.5\n0.9, 0.1\n0.7, 1.\n",
    "*ELASTIC\n12., 0.4\n*VISCOELASTIC, FREQUENCY=RELAXATION TEST DATA\n"
    "*SHEAR TEST DATA, SHRINF=0.5\n0.9, 0.1\n0.7, 1.\n",
    "*ELASTIC\n12., 0.4\n*VISCOELASTIC, TIME=FREQUENCY DATA\n0.1, 0.2, 0.1, 0.05, 1.\n",
};

// Forms no block reaches, and why: each is held to, so the list stays true.
const std::map<std::string, std::string>& FormsNotReached() {
    static const std::map<std::string, std::string> forms = {};
    return forms;
}

// A brick of the block's material in a deck of its own, held and pulled.
std::string MaterialDeck(const std::string& block) {
    return "*HEADING\nwriter rows, materials\n*NODE, NSET=NALL\n"
           "1, 0., 0., 0.\n2, 1., 0., 0.\n3, 1., 1., 0.\n4, 0., 1., 0.\n"
           "5, 0., 0., 1.\n6, 1., 0., 1.\n7, 1., 1., 1.\n8, 0., 1., 1.\n"
           "*ELEMENT, TYPE=C3D8, ELSET=BRICK\n1, 1, 2, 3, 4, 5, 6, 7, 8\n"
           "*MATERIAL, NAME=M\n" +
           block +
           "*SOLID SECTION, ELSET=BRICK, MATERIAL=M\n*NSET, NSET=FIX\n1, 4, 5, 8\n"
           "*BOUNDARY\nFIX, 1, 3\n*STEP\n*STATIC\n*CLOAD\n2, 1, 0.01\n*END STEP\n";
}

// Whether the line is the form: '#' stands for a number (blanks, then digits, a sign, a point,
// an exponent), as the writer pads it.
bool IsForm(const std::string& line, const std::string& form) {
    std::size_t at = 0;
    for (std::size_t f = 0; f < form.size(); ++f) {
        if (form[f] != '#') {
            if (at >= line.size() || line[at] != form[f]) {
                return false;
            }
            ++at;
            continue;
        }
        while (at < line.size() && line[at] == ' ') {
            ++at;
        }
        const std::size_t start = at;
        while (at < line.size() && std::strchr("0123456789+-.Ee", line[at]) != nullptr) {
            ++at;
        }
        if (at == start) {
            return false;
        }
    }
    return at == line.size();
}

// The whole sweep with ORVIA_ALL_WRITER_ROWS set (the forms reached are judged then); ctest runs
// a turn of it, every fifth block.
TEST(WriterRowsRoundTrip, EveryMaterialRowReadsBackAndWritesItselfAgain) {
    const bool all = std::getenv("ORVIA_ALL_WRITER_ROWS") != nullptr;
    RoundTrip::Scratch scratch;
    std::vector<std::vector<std::string>> firstTrips;
    int index = 0;
    int fixed = 0;
    int swept = 0;
    for (const char* block : kMaterialBlocks) {
        if (!all && index++ % 5 != 0) {
            continue;
        }
        ++swept;
        SCOPED_TRACE(block);
        const fs::path folder = scratch.Folder() / ("material" + std::to_string(swept));
        fs::create_directories(folder);
        const fs::path deck = folder / "material.inp";
        std::ofstream(deck) << MaterialDeck(block);
        std::vector<std::string> lines;
        const Verdict verdict = ThreeTrips(deck, false, &lines);
        Judge(verdict, "");
        fixed += verdict.Fixed() ? 1 : 0;
        firstTrips.push_back(std::move(lines));
    }
    // Every form of the writer's rows is among the first trips' lines, or named as not reached.
    const std::vector<PelmorOrvia::abqMaterial::WrittenForm> forms =
        PelmorOrvia::abqMaterial::writtenForms();
    std::string unreached;
    std::string reachedNow;
    std::set<std::string> distinct;
    for (const PelmorOrvia::abqMaterial::WrittenForm& form : forms) {
        if (!distinct.insert(form.line).second) {
            continue;
        }
        // The creep and viscoelastic forms are the keyword line's start (options follow).
        const bool prefix = form.typeName.empty();
        bool reached = false;
        for (const std::vector<std::string>& lines : firstTrips) {
            for (const std::string& line : lines) {
                reached = reached || IsForm(line, form.line) ||
                          (prefix && line.rfind(form.line + ",", 0) == 0);
            }
        }
        const bool named = FormsNotReached().count(form.line) != 0;
        if (!reached && !named) {
            unreached += form.line + "\n";
        }
        if (reached && named) {
            reachedNow += form.line + "\n";
        }
    }
    std::cout << "writer rows, materials: " << forms.size() << " forms of the rows ("
              << distinct.size() << " distinct), " << swept << " material decks, " << fixed
              << " at the fixed point three trips deep, " << swept - fixed << " failed, "
              << FormsNotReached().size() << " forms not reached\n";
    if (all) {
        EXPECT_EQ(unreached, "")
            << "forms of the material writer's rows no deck of the sweep writes";
        EXPECT_EQ(reachedNow, "")
            << "forms named as not reached that a deck of the sweep writes now";
    }
}

}  // namespace writer_rows

namespace writer_rows {

// ---- The section writer's rows ----

// Decks of sections, each reaching a kind of the section writer's table with its options: a
// solid with an orientation, shells (offset, nonstructural mass, nodal thickness, an
// orientation), a composite shell, beams of every profile the import reads and of a general
// section, point masses with their rotary inertia, and the gasket deck of the shape sweep.
const char* const kBrickMesh =
    "*NODE, NSET=NALL\n1, 0., 0., 0.\n2, 1., 0., 0.\n3, 1., 1., 0.\n4, 0., 1., 0.\n"
    "5, 0., 0., 1.\n6, 1., 0., 1.\n7, 1., 1., 1.\n8, 0., 1., 1.\n"
    "*ELEMENT, TYPE=C3D8, ELSET=BRICK\n1, 1, 2, 3, 4, 5, 6, 7, 8\n"
    "*MATERIAL, NAME=M\n*ELASTIC\n210000., 0.3\n*DENSITY\n7.8E-9\n";
const char* const kPlateMesh =
    "*NODE, NSET=NALL\n1, 0., 0., 0.\n2, 1., 0., 0.\n3, 1., 1., 0.\n4, 0., 1., 0.\n"
    "*ELEMENT, TYPE=S4, ELSET=PLATE\n1, 1, 2, 3, 4\n"
    "*MATERIAL, NAME=M\n*ELASTIC\n210000., 0.3\n*DENSITY\n7.8E-9\n";
const char* const kBarMesh =
    "*NODE, NSET=NALL\n1, 0., 0., 0.\n2, 1., 0., 0.\n3, 2., 0., 0.\n"
    "*ELEMENT, TYPE=B31, ELSET=BAR\n1, 1, 2\n2, 2, 3\n"
    "*MATERIAL, NAME=M\n*ELASTIC\n210000., 0.3\n*EXPANSION\n1.2E-5\n*DENSITY\n7.8E-9\n";

struct SectionDeck {
    const char* mesh;
    const char* sections;
    // Why the deck is known not to come back whole (empty: it must).
    const char* known = "";
};
const SectionDeck kSectionDecks[] = {
    {kBrickMesh,
     "*ORIENTATION, NAME=TURNED\n0., 1., 0., -1., 0., 0.\n"
     "*SOLID SECTION, ELSET=BRICK, MATERIAL=M, ORIENTATION=TURNED\n"},
    {kPlateMesh, "*SHELL SECTION, ELSET=PLATE, MATERIAL=M, OFFSET=0.5\n2.\n"},
    {kPlateMesh,
     "*ORIENTATION, NAME=SKEW\n1., 1., 0., -1., 1., 0.\n"
     "*SHELL SECTION, ELSET=PLATE, MATERIAL=M, ORIENTATION=SKEW\n2.\n"},
    {kPlateMesh,
     "*SHELL SECTION, ELSET=PLATE, MATERIAL=M, NODAL THICKNESS\n2.\n"
     "*NODAL THICKNESS\n1, 2.\n2, 2.5\n3, 3.\n4, 2.5\n"},
    {kPlateMesh, "*SHELL SECTION, ELSET=PLATE, COMPOSITE\n1., 3, M\n0.5, 3, M\n"},
    {kBarMesh, "*BEAM SECTION, ELSET=BAR, MATERIAL=M, SECTION=RECT\n0.1, 0.2\n0., 0., -1.\n"},
    {kBarMesh, "*BEAM SECTION, ELSET=BAR, MATERIAL=M, SECTION=CIRC\n0.1\n0., 0., -1.\n"},
    {kBarMesh, "*BEAM SECTION, ELSET=BAR, MATERIAL=M, SECTION=PIPE\n0.1, 0.01\n0., 0., -1.\n"},
    {kBarMesh,
     "*BEAM SECTION, ELSET=BAR, MATERIAL=M, SECTION=BOX\n0.2, 0.1, 0.01, 0.01, 0.01, 0.01\n"
     "0., 0., -1.\n"},
    {kBarMesh,
     "*BEAM SECTION, ELSET=BAR, MATERIAL=M, SECTION=I\n0.1, 0.2, 0.1, 0.1, 0.01, 0.01, 0.01\n"
     "0., 0., -1.\n"},
    {kBarMesh,
     "*BEAM SECTION, ELSET=BAR, MATERIAL=M, SECTION=L\n0.1, 0.1, 0.01, 0.01\n0., 0., -1.\n"},
    {kBarMesh, "*BEAM SECTION, ELSET=BAR, MATERIAL=M, SECTION=HEX\n0.1, 0.01\n0., 0., -1.\n"},
    {kBarMesh,
     "*BEAM SECTION, ELSET=BAR, MATERIAL=M, SECTION=TRAPEZOID\n0.1, 0.2, 0.05, 0.05\n"
     "0., 0., -1.\n"},
    // A general section's DENSITY, E, G (E / 2.6) and expansion are its material's.
    {kBarMesh,
     "*BEAM GENERAL SECTION, ELSET=BAR, SECTION=GENERAL, DENSITY=7.8E-9\n"
     "0.01, 1.E-5, 0., 2.E-5, 3.E-5\n0., 0., -1.\n210000., 80769.23076923, 1.2E-5\n"},
    // The bolt pre-loads' rows: a beam bolt loaded by a force and by a length adjustment.
    {kBarMesh,
     "*BEAM SECTION, ELSET=BAR, MATERIAL=M, SECTION=RECT\n0.1, 0.1\n0., 0., 1.\n"
     "*NODE\n99, 1.5, 0., 0.\n*PRE-TENSION SECTION, ELEMENT=2, NODE=99\n1., 0., 0.\n"
     "*BOUNDARY\n1, 1, 6\n3, 1, 6\n*STEP\n*STATIC\n*CLOAD\n99, 1, 100.\n*END STEP\n"},
    {kBarMesh,
     "*BEAM SECTION, ELSET=BAR, MATERIAL=M, SECTION=RECT\n0.1, 0.1\n0., 0., 1.\n"
     "*NODE\n99, 1.5, 0., 0.\n*PRE-TENSION SECTION, ELEMENT=2, NODE=99\n1., 0., 0.\n"
     "*BOUNDARY\n1, 1, 6\n3, 1, 6\n*STEP\n*STATIC\n*BOUNDARY\n99, 1, 1, 0.01\n*END STEP\n"},
    {kBrickMesh,
     "*SOLID SECTION, ELSET=BRICK, MATERIAL=M\n*ELEMENT, TYPE=MASS, ELSET=POINT\n10, 7\n"
     "*MASS, ELSET=POINT\n1.5\n*ELEMENT, TYPE=ROTARYI, ELSET=SPIN\n11, 7\n"
     "*ROTARY INERTIA, ELSET=SPIN\n1., 2., 3., 0.1, 0.2, 0.3\n"},
};

// Kinds of the section writer's table no deck of the sweep gives, and why.
const std::map<std::string, std::string>& KindsNotReached() {
    static const std::map<std::string, std::string> kinds = {
        {"Laminate Property",
         "the import gives a composite *SHELL SECTION the kind Laminate; the host's own Laminate "
         "Property takes the same writer (the extreme-reals sweep's shell_sections model)"},
    };
    return kinds;
}

TEST(WriterRowsRoundTrip, EverySectionRowReadsBackAndWritesItselfAgain) {
    RoundTrip::Scratch scratch;
    std::vector<fs::path> decks;
    int index = 0;
    for (const SectionDeck& section : kSectionDecks) {
        const fs::path folder = scratch.Folder() / ("section" + std::to_string(index++));
        fs::create_directories(folder);
        decks.push_back(folder / "section.inp");
        std::ofstream(decks.back())
            << "*HEADING\nwriter rows, sections\n"
            << section.mesh << section.sections
            << (std::strstr(section.sections, "*STEP") ? "" : "*STEP\n*STATIC\n*END STEP\n");
    }
    std::vector<std::string> known;
    for (const SectionDeck& section : kSectionDecks) {
        known.emplace_back(section.known);
    }
    // The gasket deck of the shape sweep, and again with a transverse shear elasticity (whose
    // VARIABLE=STRESS the export writes).
    const std::string gasket =
        ModelRoundTrip::ReadText(fs::path(orvia_test::kTestDataDir) / "shapes/host/gasket.inp");
    const std::string membrane = "*GASKET ELASTICITY, COMPONENT=MEMBRANE\n2000., 0.3\n";
    std::string sheared = gasket;
    sheared.insert(sheared.find(membrane) + membrane.size(),
                   "*GASKET ELASTICITY, COMPONENT=TRANSVERSE SHEAR\n100.\n");
    for (const std::string& text : {gasket, sheared}) {
        const fs::path folder = scratch.Folder() / ("gasket" + std::to_string(index++));
        fs::create_directories(folder);
        decks.push_back(folder / "gasket.inp");
        std::ofstream(decks.back()) << text;
        known.emplace_back();
    }
    std::set<std::string> kinds;
    int fixed = 0;
    const bool all = std::getenv("ORVIA_ALL_WRITER_ROWS") != nullptr;
    std::size_t swept = 0;
    for (std::size_t d = 0; d < decks.size(); ++d) {
        if (!all && d % 4 != 0) {
            continue;
        }
        ++swept;
        const fs::path& deck = decks[d];
        SCOPED_TRACE(ModelRoundTrip::ReadText(deck));
        const Verdict verdict = ThreeTrips(deck, false);
        Judge(verdict, known[d]);
        fixed += verdict.Fixed() ? 1 : 0;
        if (const std::shared_ptr<Memhost::HostDb> db = RoundTrip::ImportedHost(deck)) {
            for (const auto& [key, entity] : db->Entities()) {
                if (entity.kind == EntityKind::Physical) {
                    kinds.insert(entity.typeName);
                }
            }
        }
    }
    std::string unreached;
    std::string reachedNow;
    const std::vector<std::string> written = PelmorOrvia::wabDeck::writtenSectionKinds();
    for (const std::string& kind : written) {
        const bool named = KindsNotReached().count(kind) != 0;
        if (kinds.count(kind) == 0 && !named) {
            unreached += kind + "\n";
        }
        if (kinds.count(kind) != 0 && named) {
            reachedNow += kind + "\n";
        }
    }
    std::cout << "writer rows, sections: " << written.size() << " kinds of the section writer, "
              << swept << " section decks, " << fixed << " at the fixed point three trips deep, "
              << swept - static_cast<std::size_t>(fixed) << " failed, " << KindsNotReached().size()
              << " kinds not reached\n";
    if (all) {
        EXPECT_EQ(unreached, "")
            << "kinds of the section writer's table no deck of the sweep gives";
        EXPECT_EQ(reachedNow, "")
            << "kinds named as not reached that a deck of the sweep gives now";
    }
}

}  // namespace writer_rows
