#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "catalog/ElementCatalog.h"
#include "export/deck/SkippedItems.h"
#include "export/deck/wabDeck.h"
#include "export/lbc/ConstraintFamilies.h"
#include "export/lbc/FaceNumber.h"
#include "export/lbc/FilmProperty.h"
#include "export/lbc/LbcAmplitude.h"
#include "export/lbc/LbcFieldKinds.h"
#include "export/lbc/SubsetExport.h"
#include "export/lbc/ValueNodeSets.h"
#include "export/lbc/wabConstraints.h"
#include "export/names/EntityNames.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/base/Tolerance.h"
#include "pelmor_api/lbc/DistributedLbc.h"
#include "pelmor_api/logging/TranslatorLoggers.h"
#include "pelmor_api/mesh/ElemManager.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/services/HostServices.h"
#include "pelmor_api/units/Quantity.h"
#include "pelmor_api/units/UnitsConverter.h"
#include "pelmor_api/values/Table.h"
#include "query/EdgeFilmAreas.h"

// The convection film conditions of thermal analyses ("FreeConvection", "Forced Convection",
// "FreeConvection2d"): a sink temperature T and a film coefficient h. The form follows the type
// of the first location:
//
//   location       form          keyword line and data lines
//   node           node film     *CFILM[, OP=NEW][, AMPLITUDE=TN][, FILM AMPLITUDE=HN]
//                                " <node %10d>, T, h" per node
//   element edge   edge film     *CFILM as above, " <node %10d>, T, h * area" per edge node
//                                (a film property table on edges is not written: counted);
//                                on axisymmetric elements, whose faces are their edges, the
//                                face film with "*FILM"
//   element        face film     <card>[, OP=NEW][, AMPLITUDE=TN][, FILM AMPLITUDE=HN]
//                                (card "*FILM/*CFILM" writes "*FILM")
//                                " <element %10d>, F<n>, T, h" on solid faces and the
//                                faces (edges) of axisymmetric elements,
//                                " <element %10d>, FPOS, T, h" or FNEG on shell sides:
//                                "FilmType" 0 FPOS, else FNEG; without it each face's
//                                own side (face 1 FPOS, 2 FNEG, an edge from F3 on)
//   element face   surface film  *SFILM[, OP=NEW]; " <constraint set>, F , T, h" with the
//                                constraint's own T and h; a time table on T or h, or
//                                "distributionType" 19, takes the face film instead
//   any other      nothing
//
// TN and HN are the names of the "Temperature" and "ConvCoeff" tables when those are functions
// of time (the constraint's own tables for node and edge films, the first location's for face
// films); the data then hold the scale factors and the *AMPLITUDE blocks follow the data. A film
// coefficient that is a table over temperature writes the table's name FP in place of h and a
// *FILM PROPERTY block after the data. Film coefficients that are values (never scale factors)
// pass the BTU adjustment of quantity 24.
//
// The edge film turns each edge into nodal areas (EdgeFilmAreas, query/EdgeFilmAreas.h: the
// import divides by the same areas); T and h of a node are the averages of the values of every
// element met that holds the node. When the thickness ends at 0 (a shell without one) the
// constraint writes a comment line and a log message in place of its film.
//
// The constraint counts in every form, also when nothing is written.

namespace PelmorOrvia {

namespace {

constexpr const char* kFilmTemperature = LbcNames::kTemperature;
constexpr const char* kConvCoeff = LbcNames::kConvCoeff;
constexpr int kFaceFilmDistribution = 19;

// What a film condition's values are, settled once per constraint.
struct FilmSwitches {
    bool timedTemperature = false;  // "Temperature" scales the amplitude TN
    bool timedCoefficient = false;  // "ConvCoeff" scales the amplitude HN
    bool coefficientTable = false;  // "ConvCoeff" is the film property table FP
    std::string filmProperty;       // FP
};

// One film condition being written.
struct Film {
    const ConstraintStep& step;
    const ConstraintBlock& block;
    FilmSwitches switches;
};

bool InRange(int value, int low, int high) {
    return value >= low && value <= high;
}

LbcLocation FirstFilmLocation(const AttAccessProxy<LbcManager>& constraint) {
    DistributedLbc locations = constraint.GetDistributedLbc();
    locations.Rewind();
    return locations.GetNextLocation();
}

FilmSwitches SwitchesOf(const AttAccessProxy<LbcManager>& constraint) {
    FilmSwitches switches;
    switches.timedTemperature = isTimeField(constraint, kFilmTemperature);
    switches.timedCoefficient = isTimeField(constraint, kConvCoeff);
    // The location's table test needs a property the location holds.
    switches.coefficientTable = FirstFilmLocation(constraint).HasProperty(kConvCoeff) &&
                                isTemperatureField(constraint, kConvCoeff);
    if (switches.coefficientTable) {
        switches.filmProperty = firstLocationTableName(constraint, kConvCoeff);
        makeDeckSafe(switches.filmProperty);
    }
    return switches;
}

// A film coefficient value in the deck's units; blank stays blank.
double CoefficientValue(double value) {
    return IsUnsetValue(value)
               ? value
               : UnitsConverter::Instance().ApplyBtuFactor(kConvectionCoefficientQuantity, value);
}

// The sink temperature and film coefficient at a location: scale factors of the timed ones.
struct FilmValues {
    double temperature;
    double coefficient;
};
FilmValues ValuesAt(const LbcLocation& location, const FilmSwitches& switches) {
    const double coefficient = locationValue(location, kConvCoeff, switches.timedCoefficient);
    return {locationValue(location, kFilmTemperature, switches.timedTemperature),
            switches.timedCoefficient ? coefficient : CoefficientValue(coefficient)};
}

// ", T, h" (or ", T, FP" with a film property table) and the line's end.
void WriteValues(wabDeck& deck, const FilmValues& values, const FilmSwitches& switches) {
    deck.writeText(", ").writeReal(values.temperature).writeText(", ");
    if (switches.coefficientTable) {
        deck.writeString(switches.filmProperty);
    } else {
        deck.writeReal(values.coefficient);
    }
    deck.writeText("\n");
}

// " <node>, T, h" of the node and edge films. The solver's *CFILM line is node, sink temperature
// and the node's film coefficient, a coefficient times the area the node stands for: h is
// written times the area (a film property table only with area 1, see WriteEdgeFilm).
void WriteNodeLine(wabDeck& deck, int node, double area, FilmValues values,
                   const FilmSwitches& switches) {
    if (!IsUnsetValue(values.coefficient)) {
        values.coefficient *= area;
    }
    deck.writeText(" ").writeInt(node);
    WriteValues(deck, values, switches);
}

// The constraint's own amplitude tables: the keyword line of the node and edge films.
void WriteNodeFilmKeyword(const Film& film) {
    const AttAccessProxy<LbcManager>& constraint = film.block.constraint;
    const std::string temperature =
        film.switches.timedTemperature ? constraint.GetTable(kFilmTemperature).GetName() : "";
    const std::string coefficient =
        film.switches.timedCoefficient ? constraint.GetTable(kConvCoeff).GetName() : "";
    declareLbcAmplitude(constraint, temperature, kFilmTemperature, film.step.deck, 1);
    declareLbcAmplitude(constraint, coefficient, kConvCoeff, film.step.deck, 1);
    writeConstraintKeywordLine(film.step, "*CFILM",
                               {{", AMPLITUDE=", temperature}, {", FILM AMPLITUDE=", coefficient}});
}

// The amplitude blocks and the film property table after the data.
void WriteClosingBlocks(const Film& film, const std::string& temperatureTable,
                        const std::string& coefficientTable) {
    const AttAccessProxy<LbcManager>& constraint = film.block.constraint;
    wabDeck& deck = film.step.deck;
    if (film.switches.timedTemperature) {
        writeLbcAmplitude(constraint, temperatureTable, kFilmTemperature, deck, 1);
    }
    if (film.switches.timedCoefficient) {
        writeLbcAmplitude(constraint, coefficientTable, kConvCoeff, deck, 1);
    }
    if (film.switches.coefficientTable) {
        writeFilmProperty(constraint, film.switches.filmProperty, kConvCoeff, deck);
    }
}

void WriteNodeClosingBlocks(const Film& film) {
    const AttAccessProxy<LbcManager>& constraint = film.block.constraint;
    WriteClosingBlocks(
        film, film.switches.timedTemperature ? constraint.GetTable(kFilmTemperature).GetName() : "",
        film.switches.timedCoefficient ? constraint.GetTable(kConvCoeff).GetName() : "");
}

void WriteNodeFilm(const Film& film) {
    WriteNodeFilmKeyword(film);
    DistributedLbc locations = film.block.constraint.GetDistributedLbc();
    locations.Rewind();
    for (int i = 0; i < locations.NumLocations(); ++i) {
        const LbcLocation location = locations.GetNextLocation();
        if (isInSubsetExport(film.step.model, kSubsetNode, location.GetId())) {
            WriteNodeLine(film.step.deck, location.GetId(), 1.0, ValuesAt(location, film.switches),
                          film.switches);
        }
    }
    WriteNodeClosingBlocks(film);
}

// ---- edge film ----

// The values met for a node, summed for its averages.
struct NodeSamples {
    double temperature = 0.0;
    double coefficient = 0.0;
    int count = 0;
};

// The samples of every node met, for each node's averages.
class EdgeFilmSamples {
  public:
    void AddSample(int node, const FilmValues& values) {
        NodeSamples& samples = samplesByNode[node];
        samples.temperature += values.temperature;
        samples.coefficient += values.coefficient;
        ++samples.count;
    }
    FilmValues Average(int node) const {
        const NodeSamples& samples = samplesByNode.at(node);
        return {samples.temperature / samples.count, samples.coefficient / samples.count};
    }

  private:
    std::unordered_map<int, NodeSamples> samplesByNode;
};

void LogMissingShellThickness(const std::string& name) {
    GetAbaqusLogger()->Log(
        HostServices::Translate(
            "      Convection condition is applied to edges of shell elements") +
        " " + name +
        HostServices::Translate(", but shell thickness is not specified. Consequently, nodal area "
                                "can not be calculated.") +
        HostServices::Translate("Convection is ignored.."));
}

// One edge location: its samples, then the areas of its edge nodes.
void AddEdge(FeModel* model, const LbcLocation& location, const FilmValues& values,
             EdgeFilmAreas& areas, EdgeFilmSamples& samples) {
    const GlobalElementIterator element = model->GetElemManager().Find(location.GetId());
    if (element.Done()) {
        return;
    }
    for (int node : element.GetNodeIds()) {
        if (node != 0) {
            samples.AddSample(node, values);
        }
    }
    areas.AddEdge(element, location.GetFaceOrEdge() + 1);
}

void WriteEdgeFilm(const Film& film) {
    FeModel* model = film.step.model;
    EdgeFilmAreas areas(model);
    EdgeFilmSamples samples;
    DistributedLbc locations = film.block.constraint.GetDistributedLbc();
    locations.Rewind();
    for (int i = 0; i < locations.NumLocations(); ++i) {
        const LbcLocation location = locations.GetNextLocation();
        if (isInSubsetExport(model, kSubsetElement, location.GetId())) {
            AddEdge(model, location, ValuesAt(location, film.switches), areas, samples);
        }
    }
    wabDeck& deck = film.step.deck;
    if (film.switches.coefficientTable) {
        // A film property table holds a coefficient per area; the node's share of the edge
        // cannot scale it.
        deck.skipItem("constraint", film.block.constraint.GetName(),
                      "a film coefficient over temperature on element edges has no nodal form");
        return;
    }
    if (areas.Thickness() == 0.0) {
        deck.writeText(
            "**% Convection applied to edge elements is skipped due to missing shell thickness "
            "(nodal area can not be calculated)\n");
        LogMissingShellThickness(film.block.constraint.GetName());
        deck.skipItem("constraint", film.block.constraint.GetName(),
                      "its shells have no thickness for the nodal areas");
        return;
    }
    WriteNodeFilmKeyword(film);
    for (const EdgeFilmAreas::Entry& entry : areas.Nodes()) {
        WriteNodeLine(deck, entry.node, entry.area, samples.Average(entry.node), film.switches);
    }
    WriteNodeClosingBlocks(film);
}

// ---- face film ----

// The face film's running state: whether a line was written yet (the set line of other
// families is written once).
struct FaceFilmState {
    bool first = true;
};

// " <element>, FPOS, " or ", FNEG, " + T, h of a shell side (label 2 the positive side, 1 the
// negative one, from 3 on an edge: shellSideLabel).
void WriteSideLine(wabDeck& deck, int element, int label, const FilmValues& values,
                   const FilmSwitches& switches) {
    deck.writeText(" ").writeInt(element).writeText(", ").writeString(shellSideLabel('F', label));
    WriteValues(deck, values, switches);
}

void WriteFaceLine(const Film& film, const LbcLocation& location, ElementFamily family,
                   FaceFilmState& state) {
    const AttAccessProxy<LbcManager>& constraint = film.block.constraint;
    wabDeck& deck = film.step.deck;
    const FilmValues values = ValuesAt(location, film.switches);
    const int hostFace = location.GetFaceOrEdge() + 1;
    if (IsShellFamily(family)) {
        if (constraint.Has(LbcNames::kFilmType)) {
            WriteSideLine(deck, location.GetId(),
                          constraint.GetInteger(LbcNames::kFilmType) == 0 ? 2 : 1, values,
                          film.switches);
            return;
        }
        // Each face's own side: one film may cover both sides of a shell.
        const int side =
            film.step.writers.faceNumber(family, hostFace, deck.isTurned(location.GetId()));
        if (side == kNoFace) {
            logNoFace(deck, location.GetId(), hostFace);
            return;
        }
        WriteSideLine(deck, location.GetId(), side, values, film.switches);
        return;
    }
    // Solid faces, continuum shells' faces (numbered as a solid's), and the faces of
    // axisymmetric elements (their edges): F<n>.
    if (IsSolidFamily(family) || IsContinuumShellFamily(family) || IsAxisymmetricFamily(family)) {
        const int face =
            film.step.writers.faceNumber(family, hostFace, deck.isTurned(location.GetId()));
        if (face == kNoFace) {
            logNoFace(deck, location.GetId(), hostFace);
            return;
        }
        deck.writeText(" ")
            .writeInt(location.GetId())
            .writeText(", F")
            .writeString(std::to_string(face));
        WriteValues(deck, values, film.switches);
        return;
    }
    if (state.first) {
        deck.writeText(" ").writeString(film.block.setName).writeText(", F1,");
        deck.writeReal(values.temperature).writeText(", ").writeReal(values.coefficient);
        deck.writeText("\n");
    }
}

// alwaysFilm: the block is "*FILM" whatever the card (the edges of axisymmetric elements).
void WriteFaceFilm(const Film& film, bool alwaysFilm = false) {
    const AttAccessProxy<LbcManager>& constraint = film.block.constraint;
    const std::string temperature =
        film.switches.timedTemperature ? firstLocationTableName(constraint, kFilmTemperature) : "";
    const std::string coefficient =
        film.switches.timedCoefficient ? firstLocationTableName(constraint, kConvCoeff) : "";
    const std::string card =
        alwaysFilm || constraint.GetCard() == "*FILM/*CFILM" ? "*FILM" : constraint.GetCard();
    declareLbcAmplitude(constraint, temperature, kFilmTemperature, film.step.deck, 1);
    declareLbcAmplitude(constraint, coefficient, kConvCoeff, film.step.deck, 1);
    writeConstraintKeywordLine(film.step, card,
                               {{", AMPLITUDE=", temperature}, {", FILM AMPLITUDE=", coefficient}});
    FeModel* model = film.step.model;
    ElemManager& elements = model->GetElemManager();
    FaceFilmState state;
    DistributedLbc locations = constraint.GetDistributedLbc();
    locations.Rewind();
    for (int i = 0; i < locations.NumLocations(); ++i) {
        const LbcLocation location = locations.GetNextLocation();
        const GlobalElementIterator element = elements.Find(location.GetId());
        if (!isInSubsetExport(model, kSubsetElement, location.GetId()) || element.Done()) {
            continue;
        }
        WriteFaceLine(film, location, FamilyOfType(element.GetElementType()), state);
        state.first = false;
    }
    WriteClosingBlocks(film, temperature, coefficient);
}

// ---- surface film ----

void WriteSurfaceFilm(const Film& film) {
    const AttAccessProxy<LbcManager>& constraint = film.block.constraint;
    writeConstraintKeywordLine(film.step, "*SFILM");
    const auto own = [&](const char* name) {
        return constraint.Has(name) ? constraint.GetDouble(name, kUnsetValue) : kUnsetValue;
    };
    wabDeck& deck = film.step.deck;
    deck.writeText(" ").writeString(film.block.setName).writeText(", F , ");
    deck.writeReal(own(kFilmTemperature)).writeText(", ");
    deck.writeReal(CoefficientValue(own(kConvCoeff))).writeText("\n");
}

void WriteSurfaceOrFaceFilm(const Film& film) {
    const AttAccessProxy<LbcManager>& constraint = film.block.constraint;
    const bool faceForm =
        film.switches.timedTemperature || film.switches.timedCoefficient ||
        (constraint.Has(LbcNames::kDistributionType) &&
         constraint.GetInteger(LbcNames::kDistributionType) == kFaceFilmDistribution);
    if (faceForm) {
        WriteFaceFilm(film);
    } else {
        WriteSurfaceFilm(film);
    }
}

// The edges of axisymmetric elements are their faces: a face film ("*FILM", F<n>), whose
// areas the solver takes round the axis. Other edges make the edge film.
void WriteEdgeOrFaceFilm(const Film& film) {
    const int first = FirstFilmLocation(film.block.constraint).GetId();
    const GlobalElementIterator element = film.step.model->GetElemManager().Find(first);
    if (!element.Done() && IsAxisymmetricFamily(FamilyOfType(element.GetElementType()))) {
        WriteFaceFilm(film, true);
    } else {
        WriteEdgeFilm(film);
    }
}

// The form by the type of the first location: node, element, element face, element edge.
using FilmForm = void (*)(const Film& film);
constexpr FilmForm kFormsByLocationType[] = {
    WriteNodeFilm,
    [](const Film& film) { WriteFaceFilm(film); },
    WriteSurfaceOrFaceFilm,
    WriteEdgeOrFaceFilm,
};

}  // namespace

LoadCount writeFilmConstraint(const ConstraintStep& step, const ConstraintBlock& block) {
    const int type = FirstFilmLocation(block.constraint).GetLocationType();
    if (!InRange(type, 0, 3)) {
        return kLoadCounted;
    }
    FilmSwitches switches = SwitchesOf(block.constraint);
    if (switches.coefficientTable) {
        // The film property is the condition's in this step, named by its book.
        switches.filmProperty =
            deckNameBook(step.deck, DeckNameSpace::kFilmProperties)
                .claim("film:" + std::to_string(step.stepNumber) + ":" +
                           std::to_string(block.constraint.GetId()),
                       readsAsName(switches.filmProperty) ? switches.filmProperty : "ORVIA_FILM",
                       false);
    }
    const Film film{step, block, switches};
    if (someLocationLacksValue(block.constraint, kFilmTemperature,
                               film.switches.timedTemperature) ||
        (!film.switches.coefficientTable &&
         someLocationLacksValue(block.constraint, kConvCoeff, film.switches.timedCoefficient))) {
        step.deck.skipItem("constraint", block.constraint.GetName(),
                           "a location has no sink temperature or film coefficient");
        return kLoadNotCounted;
    }
    kFormsByLocationType[type](film);
    return kLoadCounted;
}

}  // namespace PelmorOrvia
