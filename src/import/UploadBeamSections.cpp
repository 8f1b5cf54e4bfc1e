// The beam cross sections of the deck (*BEAM SECTION, *BEAM GENERAL SECTION) as host sections:
// the profile picks the host type and the names of the data-line values; a name is set only
// when its value exists. The beam section number is the section's id.
//
//   BOX "Box1", PIPE "Pipe", CIRC "Rod", RECT "Bar", L "L", HEX "Hexagonal", TRAPEZOID
//   "Trapezoidal" (offset option 1), I "I" (offset option 1): an I without bottom flange
//   (v[2] = v[4] = 0) is a "T", one without top flange (v[3] = v[5] = 0) a "T2"; both are
//   made without stress-recovery points.
//   GENERAL (the default of *BEAM GENERAL SECTION) is "Key In": area, moments and torsion and
//   warping constants from the values (v[5] is not taken).
//
// Every other profile (ARBITRARY, ELLIPSE, THICK PIPE, MESHED, NONLINEAR GENERAL, and any the
// solver does not know) has no host form, and a section without values has nothing to convert:
// such a section is left out, never made of values the deck did not give. Its number goes to
// the importer's beamProfilesLeftOut with the reason, and the physical-property upload names the
// section at its line and makes no beam property of it.
//
// Eccentricities come from the section's centroid (the export writes them back as *CENTROID),
// the stress-recovery points C..F from its section points, taken about the centroid. A
// *SHEAR CENTER is named at its line: the host holds none. Sections without a beam number are
// not beam profiles.

#include <cstddef>
#include <iterator>
#include <string>
#include <vector>

#include "import/AbaqusImporter.h"
#include "import/UploadOperation.h"
#include "pelmor_api/attributes/Attributes.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/errors/Need.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/properties/SectionManager.h"
#include "reader/records/ParameterText.h"
#include "reader/records/abrParameterId.h"

namespace PelmorOrvia {

namespace {

// A named value at a position of the data line.
struct Dimension {
    const char* name;
    std::size_t position;
};

struct Shape {
    int code;
    const char* hostType;
    bool offsetOption;
    std::vector<Dimension> dimensions;
};

const std::vector<Shape>& Shapes() {
    static const std::vector<Shape> shapes = {
        {1,
         SectionTypes::kBox1,
         false,
         {{SectionNames::kW, 0},
          {SectionNames::kH, 1},
          {SectionNames::kTr, 2},
          {SectionNames::kTb, 3},
          {SectionNames::kTl, 4},
          {SectionNames::kTt, 5}}},
        {2, SectionTypes::kPipe, false, {{SectionNames::kRo, 0}, {SectionNames::kT, 1}}},
        {5, SectionTypes::kI, true, {{SectionNames::kOd, 0}}},
        {6, SectionTypes::kRod, false, {{SectionNames::kR, 0}}},
        {7, SectionTypes::kBar, false, {{SectionNames::kW, 0}, {SectionNames::kH, 1}}},
        {9,
         SectionTypes::kL,
         false,
         {{SectionNames::kLv, 0},
          {SectionNames::kLh, 1},
          {SectionNames::kTh, 2},
          {SectionNames::kTv, 3}}},
        {10, SectionTypes::kHexagonal, false, {{SectionNames::kRo, 0}, {SectionNames::kT, 1}}},
        {11,
         SectionTypes::kTrapezoidal,
         true,
         {{SectionNames::kWb, 0},
          {SectionNames::kH, 1},
          {SectionNames::kWt, 2},
          {SectionNames::kO, 3}}},
    };
    return shapes;
}

// The I-section forms, the first that fits winning: the two positions that must be exactly 0,
// the number of values needed, the host type, and the dimensions.
struct ISectionForm {
    std::size_t zeroA;
    std::size_t zeroB;
    std::size_t needed;
    const char* hostType;
    std::vector<Dimension> dimensions;
};

const std::vector<ISectionForm>& ISectionForms() {
    static const std::vector<ISectionForm> forms = {
        {2,
         4,
         5,
         SectionTypes::kT,
         {{SectionNames::kW, 3},
          {SectionNames::kH, 1},
          {SectionNames::kTf, 5},
          {SectionNames::kTw, 6}}},
        {3,
         5,
         6,
         SectionTypes::kT2,
         {{SectionNames::kW, 2},
          {SectionNames::kH, 1},
          {SectionNames::kTf, 4},
          {SectionNames::kTw, 6}}},
    };
    return forms;
}
const std::vector<Dimension> kIDimensions = {{SectionNames::kWbf, 2}, {SectionNames::kWtf, 3},
                                             {SectionNames::kH, 1},   {SectionNames::kTbf, 4},
                                             {SectionNames::kTtf, 5}, {SectionNames::kTw, 6}};

const std::vector<Dimension> kGeneralDimensions = {{SectionNames::kArea, 0},
                                                   {SectionNames::kIyy, 1},
                                                   {SectionNames::kIzy, 2},
                                                   {SectionNames::kIzz, 3},
                                                   {SectionNames::kTorsionConstant, 4},
                                                   {SectionNames::kWarpingConstant, 6}};

const char* const kRecoveryPoints[] = {
    SectionNames::kStressRecoveryPointCy, SectionNames::kStressRecoveryPointCz,
    SectionNames::kStressRecoveryPointDy, SectionNames::kStressRecoveryPointDz,
    SectionNames::kStressRecoveryPointEy, SectionNames::kStressRecoveryPointEz,
    SectionNames::kStressRecoveryPointFy, SectionNames::kStressRecoveryPointFz,
};

void SetDimensions(Attributes& attributes, const std::vector<Dimension>& dimensions,
                   const std::vector<double>& values) {
    for (const Dimension& d : dimensions) {
        if (d.position < values.size()) {
            attributes.SetDouble(d.name, values[d.position]);
        }
    }
}

const Shape* ShapeOf(int code) {
    for (const Shape& shape : Shapes()) {
        if (shape.code == code) {
            return &shape;
        }
    }
    return nullptr;
}

// The I form the values fit, or null for the full I.
const ISectionForm* ISectionFormOf(const std::vector<double>& v) {
    for (const ISectionForm& form : ISectionForms()) {
        if (v.size() >= form.needed && v[form.zeroA] == 0.0 && v[form.zeroB] == 0.0) {
            return &form;
        }
    }
    return nullptr;
}

// The profile text of the section: its SECTION parameter, GENERAL for a *BEAM GENERAL SECTION
// without one.
std::string ProfileText(const abrSection& section) {
    abrParameterValue value;
    if (section.Parameters().Get(PARAM_SECTION, value) != 0) {
        return TextOf(value);
    }
    return section.Kind() == SECTION_BEAM_GENERAL ? "GENERAL" : std::string();
}

// Why the section has no host form; empty when it has one.
std::string WhyLeftOut(const abrSection& section, const Shape* shape, const std::string& profile) {
    if (shape == nullptr && profile != "GENERAL") {
        return profile.empty() ? "it names no profile (SECTION)"
                               : "the host holds no beam section of the profile " + profile;
    }
    if (section.Values().empty()) {
        return shape == nullptr ? "it gives no area and moments of inertia"
                                : "it gives no dimensions of its profile " + profile;
    }
    return std::string();
}

}  // namespace

int UploadBeamSections(AbaqusImporter& importer) {
    SectionManager& manager =
        Need(importer.model, "No model to import the beam sections into")->GetSectionManager();
    importer.beamProfilesLeftOut.clear();
    for (int i = 0; i < importer.sections.Count(); ++i) {
        const abrSection section = importer.sections.At(i);
        const abrBeamProfile& profile = section.BeamProfile();
        const std::vector<double>& values = section.Values();
        if (profile.number < 1) {
            continue;
        }
        const Shape* shape = ShapeOf(profile.shapeCode);
        const std::string why = WhyLeftOut(section, shape, ProfileText(section));
        if (!why.empty()) {
            importer.beamProfilesLeftOut[profile.number] = why;
            continue;
        }
        // TEMPERATURE=GRADIENTS (the default, and what the export writes) is how the host's beam
        // section takes its temperatures: read, nothing to hold. Temperatures at points (VALUES)
        // it does not hold: named, the section read as giving gradients.
        abrParameterValue temperature;
        if (section.Kind() == SECTION_BEAM &&
            section.Parameters().Get(PARAM_TEMPERATURE_BEAM, temperature) != 0 &&
            TextOf(temperature) != "GRADIENTS") {
            importer.LeaveOutParameterAtLine(
                section.Line(), "TEMPERATURE",
                "*BEAM SECTION parameter TEMPERATURE=" + TextOf(temperature) +
                    " left out: the host's beam section takes its temperatures with their "
                    "gradients (TEMPERATURE=GRADIENTS)");
        }
        // The host's beam section holds the centroid's offset and no shear center.
        if (section.HasShearCenter()) {
            importer.WarnAtLine(section.ShearCenterLine(),
                                "*SHEAR CENTER is not held: the host's beam section holds its "
                                "centroid (*CENTROID) alone, and the section comes back without a "
                                "shear center");
        }
        Attributes attributes;
        double y = 0.0;
        double z = 0.0;
        if (section.HasCentroid()) {
            section.GetCentroid(y, z);
            attributes.SetDouble(SectionNames::kEccentricityY, y);
            attributes.SetDouble(SectionNames::kEccentricityZ, z);
        }
        const char* hostType = SectionTypes::kKeyIn;
        if (shape == nullptr) {
            SetDimensions(attributes, kGeneralDimensions, values);
        } else {
            hostType = shape->hostType;
            if (shape->offsetOption) {
                attributes.SetInteger(SectionNames::kOffsetOption, 1);
            }
            SetDimensions(attributes, shape->dimensions, values);
        }
        if (shape != nullptr && shape->code == 5) {
            if (const ISectionForm* form = ISectionFormOf(values)) {
                SetDimensions(attributes, form->dimensions, values);
                manager.Add(form->hostType, profile.number, profile.name, attributes);
                continue;
            }
            SetDimensions(attributes, kIDimensions, values);
        }
        // The deck's section points lie in the section's axes, the host's recovery points about
        // its centroid.
        const std::vector<double>& points = section.SectionPoints();
        for (std::size_t p = 0; p < points.size() && p < std::size(kRecoveryPoints); ++p) {
            attributes.SetDouble(kRecoveryPoints[p], points[p] - (p % 2 == 0 ? y : z));
        }
        manager.Add(hostType, profile.number, profile.name, attributes);
    }
    return 0;
}

}  // namespace PelmorOrvia
