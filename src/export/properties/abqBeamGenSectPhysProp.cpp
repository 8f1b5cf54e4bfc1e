/*
 * Reads a host beam cross-section into plain number fields and later writes them as an Abaqus beam
 * section. One table drives both halves: the row of a shape says which host properties fill which
 * fields, and which fields, in which order, make up its data line. The constructor does all the
 * section reading, while wabFormat finds the row again by the stored shape name and prints from
 * the fields. The material is kept only as an id and looked up in the model at write time, so the
 * model must outlive the section. The orientation is not read from the host section and has to be
 * set before wabFormat runs.
 */
#include "export/properties/abqBeamGenSectPhysProp.h"

#include <cstddef>
#include <vector>

#include "export/deck/wabDeck.h"
#include "export/materials/abqMaterial.h"
#include "export/names/EntityNames.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/properties/MaterialManager.h"
#include "pelmor_api/properties/SectionIterator.h"

namespace PelmorOrvia {

namespace {

using Field = double abqBeamGenSectPhysProp::*;
using Beam = abqBeamGenSectPhysProp;

// A host section property read into a field; a null property sets the field to 0.
struct FieldRead {
    // Null in the T and T2 rows for the flange that the shape lacks, so that its width and
    // thickness print as 0 and not as the unset value.
    const char* property;
    // A pointer to member, not to data: the table holds no object, and each section applies it to
    // itself with this->*field.
    Field field;
};
// One value of a data line and the text written before it.
struct DataItem {
    // Includes the spacing, which differs between items, so the text of the line is fixed by the
    // table alone.
    const char* separator;
    Field field;
};
// The reads fill the fields and the data line prints them, in independent orders. A field named in
// the data line but not in the reads would print as unset, so change both lists together.
struct ShapeRow {
    const char* hostName;
    // "GENERAL" is more than a label: wabFormat compares against it to choose the keyword and to
    // append the material data, centroid and section points.
    const char* abaqusName;
    std::vector<FieldRead> reads;
    // Empty: the general line.
    std::vector<DataItem> dataLine;
};

// Shared by I, T and T2, which differ only in the fields they set to 0. A T with W 100, H 80, Tf
// 10, Tw 6 and Od 40 yields the values 40, 80, 0, 100, 0, 10, 6.
const std::vector<DataItem> kFlangedLine = {{" ", &Beam::shapeOffset},  {", ", &Beam::height},
                                            {", ", &Beam::bottomWidth}, {",", &Beam::topWidth},
                                            {", ", &Beam::thickness1},  {", ", &Beam::thickness2},
                                            {", ", &Beam::thickness3}};

// Built on the first call and kept until the program ends, so pointers to its rows stay valid. It
// copies kFlangedLine while being built, so the first call must come after this file's constants
// are initialised.
const std::vector<ShapeRow>& ShapeRows() {
    static const std::vector<ShapeRow> rows = {
        {SectionTypes::kBox1,
         "BOX",
         {{SectionNames::kW, &Beam::width},
          {SectionNames::kH, &Beam::height},
          {SectionNames::kTr, &Beam::thickness1},
          {SectionNames::kTb, &Beam::thickness2},
          {SectionNames::kTl, &Beam::thickness3},
          {SectionNames::kTt, &Beam::thickness4}},
         {{" ", &Beam::width},
          {", ", &Beam::height},
          {", ", &Beam::thickness1},
          {",", &Beam::thickness2},
          {",", &Beam::thickness3},
          {",", &Beam::thickness4}}},
        {SectionTypes::kKeyIn, "GENERAL", {}, {}},
        {SectionTypes::kPipe,
         "PIPE",
         {{SectionNames::kT, &Beam::thickness1}, {SectionNames::kRo, &Beam::radius}},
         {{" ", &Beam::radius}, {", ", &Beam::thickness1}}},
        {"Chan", "GENERAL", {}, {}},
        {"Hat", "GENERAL", {}, {}},
        {SectionTypes::kI,
         "I",
         {{SectionNames::kWbf, &Beam::bottomWidth},
          {SectionNames::kWtf, &Beam::topWidth},
          {SectionNames::kH, &Beam::height},
          {SectionNames::kTbf, &Beam::thickness1},
          {SectionNames::kTtf, &Beam::thickness2},
          {SectionNames::kTw, &Beam::thickness3},
          {SectionNames::kOd, &Beam::shapeOffset}},
         kFlangedLine},
        {SectionTypes::kT,
         "I",
         {{nullptr, &Beam::bottomWidth},
          {SectionNames::kW, &Beam::topWidth},
          {SectionNames::kH, &Beam::height},
          {nullptr, &Beam::thickness1},
          {SectionNames::kTf, &Beam::thickness2},
          {SectionNames::kTw, &Beam::thickness3},
          {SectionNames::kOd, &Beam::shapeOffset}},
         kFlangedLine},
        {SectionTypes::kT2,
         "I",
         {{SectionNames::kW, &Beam::bottomWidth},
          {nullptr, &Beam::topWidth},
          {SectionNames::kH, &Beam::height},
          {SectionNames::kTf, &Beam::thickness1},
          {nullptr, &Beam::thickness2},
          {SectionNames::kTw, &Beam::thickness3},
          {SectionNames::kOd, &Beam::shapeOffset}},
         kFlangedLine},
        {SectionTypes::kL,
         "L",
         {{SectionNames::kLv, &Beam::width},
          {SectionNames::kLh, &Beam::height},
          {SectionNames::kTh, &Beam::thickness1},
          {SectionNames::kTv, &Beam::thickness2}},
         {{" ", &Beam::width},
          {", ", &Beam::height},
          {", ", &Beam::thickness1},
          {", ", &Beam::thickness2}}},
        {SectionTypes::kRod, "CIRC", {{SectionNames::kR, &Beam::radius}}, {{" ", &Beam::radius}}},
        {SectionTypes::kBar,
         "RECT",
         {{SectionNames::kW, &Beam::width}, {SectionNames::kH, &Beam::height}},
         {{" ", &Beam::width}, {", ", &Beam::height}}},
        {"General Geometry", "GENERAL", {}, {}},
        {"User Defined Solid", "GENERAL", {}, {}},
        {SectionTypes::kTrapezoidal,
         "TRAPEZOID",
         {{SectionNames::kWb, &Beam::bottomWidth},
          {SectionNames::kWt, &Beam::topWidth},
          {SectionNames::kH, &Beam::height},
          {SectionNames::kO, &Beam::shapeOffset}},
         {{" ", &Beam::bottomWidth},
          {", ", &Beam::height},
          {", ", &Beam::topWidth},
          {", ", &Beam::shapeOffset}}},
        {SectionTypes::kHexagonal,
         "HEX",
         {{SectionNames::kRo, &Beam::radius}, {SectionNames::kT, &Beam::thickness1}},
         {{" ", &Beam::radius}, {", ", &Beam::thickness1}}},
    };
    return rows;
}

const ShapeRow* FindShape(const std::string& shapeName) {
    for (const ShapeRow& row : ShapeRows()) {
        // The match is exact, including case and spaces. Null tells the callers that the shape is
        // unknown, which is not the same as a row marked "GENERAL".
        if (shapeName == row.hostName) {
            return &row;
        }
    }
    return nullptr;
}

// Section properties read when the section has them.
const FieldRead kSectionProperties[] = {
    {SectionNames::kArea, &Beam::area},
    {SectionNames::kIzz, &Beam::izz},
    {SectionNames::kIyy, &Beam::iyy},
    {SectionNames::kIzy, &Beam::izy},
    {SectionNames::kTorsionConstant, &Beam::torsionConstant},
    {SectionNames::kWarpingConstant, &Beam::warpingConstant},
};

// The order is a contract with recoveryPoints: entry i fills element i, with y at even and z at
// odd positions, and writeSectionPoints takes them in pairs. Both hold eight entries.
const char* const kRecoveryPoints[] = {
    SectionNames::kStressRecoveryPointCy, SectionNames::kStressRecoveryPointCz,
    SectionNames::kStressRecoveryPointDy, SectionNames::kStressRecoveryPointDz,
    SectionNames::kStressRecoveryPointEy, SectionNames::kStressRecoveryPointEz,
    SectionNames::kStressRecoveryPointFy, SectionNames::kStressRecoveryPointFz,
};

// Y then Z, matching centroid[0] and centroid[1].
const char* const kEccentricities[] = {SectionNames::kEccentricityY, SectionNames::kEccentricityZ};

// The beam's material as the section needs it: density at the reference temperature, that
// temperature and the fixed host name. A material the model does not hold keeps the defaults.
struct BeamMaterial {
    double density = 1.0;
    double zero = 20.0;
    std::string name;
};

// The values are copied out, so the record can be dropped on return. An id that the model does not
// hold gives density 1.0, temperature 20.0 and an empty name.
BeamMaterial ReadBeamMaterial(wabDeck& deck, FeModel& model, int materialId) {
    BeamMaterial found;
    MaterialIterator material = model.GetMaterialManager().Find(materialId);
    if (material.Done()) {
        return found;
    }
    const abqMaterial record(0, material, model.GetUnitSystem());
    found.density = record.getDensityAtReference();
    found.zero = record.getReferenceTemperature();
    found.name = materialDeckName(deck, model, material);
    fixEntityName(found.name);
    return found;
}

void WriteNonZeroPair(wabDeck& deck, const char* keyword, const std::array<double, 2>& pair) {
    // The comparison with zero is exact, and one non-zero value is enough to write both: 0 and 2.5
    // give the keyword and a line with both numbers, while 0 and 0 give no output, not even the
    // keyword.
    if (pair[0] != 0.0 || pair[1] != 0.0) {
        deck.writeText(keyword).writeText("\n");
        deck.writeReal(pair[0]).writeText(",").writeReal(pair[1]).writeText("\n");
    }
}

}  // namespace

abqBeamGenSectPhysProp::abqBeamGenSectPhysProp(int materialId, SectionIterator section,
                                               FeModel* model)
    : abqElemPhysProp(0), model(model), materialId(materialId) {
    setTypeLabel("Beam");
    shapeName = section.GetSection().type;
    for (const FieldRead& read : kSectionProperties) {
        // A property the section lacks leaves its field at kUnsetValue. The shape dimensions below
        // have no such test, as each one is required.
        if (section.HasProperty(read.property)) {
            this->*read.field = section.GetDouble(read.property, kUnsetValue);
        }
    }
    // An unknown shape is accepted here without an error; its dimension fields stay unset and
    // wabFormat falls back to the general line.
    if (const ShapeRow* row = FindShape(shapeName)) {
        for (const FieldRead& read : row->reads) {
            this->*read.field = read.property ? section.GetDouble(read.property, kUnsetValue) : 0.0;
        }
    }
    for (std::size_t i = 0; i < recoveryPoints.size(); ++i) {
        // An absent recovery value stays 0, which puts that coordinate of the section point on the
        // centroid.
        if (section.HasProperty(kRecoveryPoints[i])) {
            recoveryPoints[i] = section.GetDouble(kRecoveryPoints[i], kUnsetValue);
        }
    }
    // The eccentricities are the offset of the section's centroid (its centre of mass, as the
    // mass properties read them).
    for (std::size_t i = 0; i < centroid.size(); ++i) {
        if (section.HasProperty(kEccentricities[i])) {
            const double value = section.GetDouble(kEccentricities[i], kUnsetValue);
            // A property can be present and still yield the unset value. It must become 0 here,
            // because the centroid is added to every section point and would shift them all.
            centroid[i] = value == kUnsetValue ? 0.0 : value;
        }
    }
}

abqBeamGenSectPhysProp* abqBeamGenSectPhysProp::clone() const {
    // The copy shares the model pointer and belongs to the caller, who must delete it.
    return new abqBeamGenSectPhysProp(*this);
}

bool abqBeamGenSectPhysProp::abaqusSectionName(const std::string& shapeName,
                                               std::string& abaqusName) {
    const ShapeRow* row = FindShape(shapeName);
    // The output is overwritten in both cases. An unknown name leaves it empty, and wabFormat then
    // writes SECTION= with nothing after it.
    abaqusName = row ? row->abaqusName : "";
    return row != nullptr;
}

int abqBeamGenSectPhysProp::wabFormat(wabDeck& deck) const {
    countSection(deck, "BEAM");
    const bool noMaterials = model->GetMaterialManager().NumMaterials() == 0;
    const BeamMaterial material =
        noMaterials ? BeamMaterial() : ReadBeamMaterial(deck, *model, materialId);
    std::string abaqusName;
    const bool known = abaqusSectionName(shapeName, abaqusName);
    // False for an unknown shape as well, since its name is empty; such a section gets the general
    // keyword and line but none of the blocks at the end.
    const bool general = abaqusName == "GENERAL";

    // A standard shape still takes the general keyword when the model has no materials, because
    // there is no material to name. A Box1 then gets density 1.0, zero 20.0 and SECTION=BOX.
    if (known && !general && !noMaterials) {
        deck.writeText("*BEAM SECTION, ELSET=").writeString(fixedElsetName());
        deck.writeText(", MATERIAL=").writeString(material.name);
        deck.writeText(", TEMPERATURE=GRADIENTS");
    } else {
        deck.writeText("*BEAM GENERAL SECTION, ELSET=").writeString(fixedElsetName());
        deck.writeText(", DENSITY=").writeReal(material.density);
        // An unset temperature drops the whole parameter, so the placeholder number never reaches
        // the deck.
        if (material.zero != kUnsetValue) {
            deck.writeText(", ZERO=").writeReal(material.zero);
        }
    }
    deck.writeText(", SECTION=").writeString(abaqusName).writeText("\n");

    const ShapeRow* row = FindShape(shapeName);
    // The data line depends on the shape alone, not on the keyword above, so a Box1 keeps its six
    // dimensions under either keyword.
    if (row && !row->dataLine.empty()) {
        for (const DataItem& item : row->dataLine) {
            deck.writeText(item.separator).writeReal(this->*item.field);
        }
    } else {
        // Iyy comes before Izz, with Izy between them. Area 10, Iyy 2, Izy 0, Izz 3, torsion 4 and
        // warping 1 fill the line as 10, 2, 0, 3, 4, an empty field, 1; the doubled comma holds
        // that empty place.
        deck.writeReal(area).writeText(",").writeReal(iyy).writeText(",").writeReal(izy);
        deck.writeText(",").writeReal(izz).writeText(",").writeReal(torsionConstant);
        deck.writeText(",,").writeReal(warpingConstant);
    }
    deck.writeText("\n");
    // Written for every shape, directly after the data line; the blocks for general sections must
    // follow it.
    deck.writeReal(orientation.x).writeText(",").writeReal(orientation.y).writeText(",");
    deck.writeReal(orientation.z).writeText("\n");

    if (general) {
        if (!noMaterials) {
            // Looked up again because ReadBeamMaterial returns only values and not the record that
            // writes the elastic data. An id that is not found skips that data, and the blocks
            // below are still written.
            MaterialIterator host = model->GetMaterialManager().Find(materialId);
            if (!host.Done()) {
                abqMaterial(0, host, model->GetUnitSystem()).writeBeamSectionData(deck);
            }
        }
        WriteNonZeroPair(deck, "*CENTROID", centroid);
        // Written for every general section, with or without materials, even if all recovery
        // values are 0.
        writeSectionPoints(deck, centroid[0], centroid[1]);
    }
    return 0;
}

void abqBeamGenSectPhysProp::writeSectionPoints(wabDeck& deck, double centroidX,
                                                double centroidY) const {
    deck.writeText("*SECTION POINTS\n");
    // Each step takes one y and z pair, so the array length must stay even; eight values give four
    // lines in the order C, D, E, F. With centroid 1, 2 and Cy 3, Cz 4 the first line holds 4 and
    // 6.
    for (std::size_t i = 0; i < recoveryPoints.size(); i += 2) {
        deck.writeReal(centroidX + recoveryPoints[i]).writeText(",");
        deck.writeReal(centroidY + recoveryPoints[i + 1]).writeText("\n");
    }
}

}  // namespace PelmorOrvia
