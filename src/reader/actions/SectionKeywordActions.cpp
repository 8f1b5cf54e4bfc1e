#include "reader/actions/SectionKeywordActions.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "reader/actions/DataLineText.h"
#include "reader/actions/KeywordActionContext.h"
#include "reader/actions/KeywordActionTable.h"
#include "reader/actions/ScanLayout.h"
#include "reader/base/DeckText.h"
#include "reader/fields/FieldNumbers.h"
#include "reader/listing/ListingMessage.h"
#include "reader/model/abrModelFields.h"
#include "reader/model/abrNode.h"
#include "reader/model/abrNodePart.h"
#include "reader/records/ParameterText.h"
#include "reader/records/abrParameterId.h"
#include "reader/sections/abrSection.h"
#include "reader/sections/abrSectionList.h"

namespace PelmorOrvia {
namespace {

using Context = KeywordActionContext;
using B = DeckBlock;
using F = ValueForm;

// ---- Parameter sinks -----------------------------------------------------------------------

// The section's parameter list keeps the value; the trace follows whether the upload reads it.
bool ToSection(Context& c, DeckBlock, int id, const abrParameterValue& v) {
    c.deck.sections.AddParameter(id, v);
    c.deck.sections.Current().SetLine(c.dataLine);
    return true;
}

// OFFSET as a word (SPOS, SNEG, MIDDLE) is the surface Abaqus reads it as; CalculiX reads only a
// number there and stops on the word: a note at the parameter (the host holds what Abaqus
// reads, so nothing is lost), and the export writes the number.
bool ShellOffsetWord(Context& c, DeckBlock block, int id, const abrParameterValue& v) {
    if (id != PARAM_OFFSET_SHELL_NAME) {
        return false;
    }
    ToSection(c, block, id, v);
    const std::string word = TextOf(v);
    const char* number = word == "SPOS" ? "0.5" : word == "SNEG" ? "-0.5" : "0";
    c.RemarkParameter(c.dataLine, "OFFSET",
                      "*SHELL SECTION, OFFSET=%s is read as Abaqus reads it, %s of the thickness; "
                      "CalculiX reads only a number there, and the export writes %s",
                      {word, number, number});
    return true;
}

// Every *GASKET SECTION parameter makes the section a gasket section first.
bool ToGasketSection(Context& c, DeckBlock block, int id, const abrParameterValue& v) {
    c.deck.sections.SetKind(SECTION_GASKET);
    return ToSection(c, block, id, v);
}
// Any other parameter of *GASKET SECTION marks the section and is left, named at the keyword
// line.
bool OtherGasketSectionParameter(Context& c, DeckBlock, int, const char*) {
    c.deck.sections.SetKind(SECTION_GASKET);
    return false;
}

// STACK DIRECTION of *SHELL SECTION makes the section composite.
bool ShellStackDirection(Context& c, DeckBlock block, int id, const abrParameterValue& v) {
    if (id != PARAM_STACKDIRECTION) {
        return false;
    }
    ToSection(c, block, id, v);
    return ToSection(c, block, PARAM_COMPOSITE, abrParameterValue::OfInt(1));
}

bool SpringParameter(Context& c, DeckBlock block, int id, const abrParameterValue& v) {
    c.state.sections = SectionActionState();
    return ToSection(c, block, id, v);
}

// POISSON of *SHELL SECTION: a number is the ratio; a text says whether the material gives it.
bool ShellPoisson(Context& c, DeckBlock, int id, const char* text) {
    if (id != PARAM_POISSON) {
        return false;
    }
    double ratio = 0.0;
    const std::string value = text != nullptr ? text : "";
    const bool number = ReadReal(value, ratio);
    const bool fromMaterial = !number && UpperCaseCopy(value) == "ELASTIC";
    c.deck.sections.AddParameter(PARAM_POISSON_FROM_MATERIAL,
                                 abrParameterValue::OfInt(fromMaterial));
    c.deck.sections.AddParameter(PARAM_POISSON, abrParameterValue::OfDouble(number ? ratio : 0.0));
    return true;
}

// REF NODE of *SOLID SECTION: a node label is kept; a set name is not held (named).
bool SolidReferenceNode(Context& c, DeckBlock, int id, const char* text) {
    int node = 0;
    if (id == PARAM_REFNODE && text != nullptr && ReadInt(text, node)) {
        c.deck.sections.AddParameter(id, abrParameterValue::OfInt(node));
        return true;
    }
    return false;
}

const ParameterRow kSectionParameterRows[] = {
    {B::BeamGeneralSection, PARAM_ELSET, F::UpperText, 0, ToSection},
    {B::BeamGeneralSection, PARAM_SECTION, F::UpperText, 0, ToSection},
    {B::BeamGeneralSection, PARAM_DENSITY, F::Real, 0, ToSection},
    {B::BeamGeneralSection, PARAM_POISSON, F::Real, 0, ToSection},
    {B::BeamGeneralSection, PARAM_ZERO, F::Real, 0, ToSection},

    {B::BeamSection, PARAM_ELSET, F::UpperText, 0, ToSection},
    {B::BeamSection, PARAM_MATERIAL, F::UpperText, 0, ToSection},
    {B::BeamSection, PARAM_SECTION, F::UpperText, 0, ToSection},
    {B::BeamSection, PARAM_TEMPERATURE_BEAM, F::UpperText, 0, ToSection},
    {B::BeamSection, PARAM_POISSON, F::Real, 0, ToSection},

    {B::Mass, PARAM_ELSET, F::UpperText, 0, ToSection},
    {B::Mass, PARAM_ALPHA, F::Real, 0, ToSection},
    {B::Mass, PARAM_COMPOSITE, F::Real, 0, ToSection},

    {B::RotaryInertia, PARAM_ELSET, F::UpperText, 0, ToSection},
    {B::RotaryInertia, PARAM_ORIENTATION, F::UpperText, 0, ToSection},
    {B::RotaryInertia, PARAM_ALPHA, F::Real, 0, ToSection},
    {B::RotaryInertia, PARAM_COMPOSITE, F::Real, 0, ToSection},

    {B::MembraneSection, PARAM_ELSET, F::UpperText, 0, ToSection},
    {B::MembraneSection, PARAM_MATERIAL, F::UpperText, 0, ToSection},
    {B::MembraneSection, PARAM_ORIENTATION, F::UpperText, 0, ToSection},
    {B::MembraneSection, PARAM_NODALTHICKNESS, F::Flag, 0, ToSection},
    {B::MembraneSection, PARAM_POISSON, F::Real, 0, ToSection},

    {B::ShellSection, PARAM_ELSET, F::UpperText, 0, ToSection},
    {B::ShellSection, PARAM_MATERIAL, F::UpperText, 0, ToSection},
    {B::ShellSection, PARAM_ORIENTATION, F::UpperText, 0, ToSection},
    {B::ShellSection, PARAM_SECTIONINTEGRATION, F::UpperText, 0, ToSection},
    {B::ShellSection, PARAM_OFFSET_SHELL_NAME, F::UpperText, 0, ShellOffsetWord},
    {B::ShellSection, PARAM_COMPOSITE, F::Flag, 0, ToSection},
    {B::ShellSection, PARAM_NODALTHICKNESS, F::Flag, 0, ToSection},
    {B::ShellSection, PARAM_DENSITY, F::Real, 0, ToSection},
    {B::ShellSection, PARAM_THICKNESSMODULUS, F::Real, 0, ToSection},
    {B::ShellSection, PARAM_OFFSET_SHELL_NUMBER, F::Real, 0, ToSection},
    {B::ShellSection, PARAM_TEMPERATURE_SHELL, F::Integer, -1, ToSection},
    {B::ShellSection, PARAM_STACKDIRECTION, F::UpperText, 0, ShellStackDirection},

    {B::SolidSection, PARAM_ELSET, F::UpperText, 0, ToSection},
    {B::SolidSection, PARAM_MATERIAL, F::UpperText, 0, ToSection},
    {B::SolidSection, PARAM_ORIENTATION, F::UpperText, 0, ToSection},
    {B::SolidSection, PARAM_COMPOSITE, F::Flag, 0, ToSection},
    {B::SolidSection, PARAM_STACKDIRECTION, F::Integer, 3, ToSection},

    {B::Spring, PARAM_ELSET, F::UpperText, 0, SpringParameter},
    {B::Spring, PARAM_ORIENTATION, F::UpperText, 0, SpringParameter},

    {B::GasketSection, PARAM_BEHAVIOR, F::UpperText, 0, ToGasketSection},
    {B::GasketSection, PARAM_ELSET, F::UpperText, 0, ToGasketSection},
    {B::GasketSection, PARAM_MATERIAL, F::UpperText, 0, ToGasketSection},
    {B::GasketSection, PARAM_ORIENTATION, F::UpperText, 0, ToGasketSection},
    {B::GasketSection, PARAM_STABILIZATIONSTIFFNESS, F::Real, 0, ToGasketSection},

    {B::Orientation, PARAM_NAME, F::Text, 0, ToSection},
    {B::Orientation, PARAM_DEFINITION, F::UpperText, 0, ToSection},
    {B::Orientation, PARAM_SYSTEM, F::UpperText, 0, ToSection},
};

// ---- Data lines ----------------------------------------------------------------------------

std::string_view LineOf(const char* text) {
    return text != nullptr ? std::string_view(text) : std::string_view();
}

// Kept with its line: the beam section upload names it (the host holds no shear center).
void ShearCenterLine(Context& c, DeckBlock, const char* text, int) {
    if (c.CutFields(text) < 0) {
        return;
    }
    double xy[2] = {0.0, 0.0};
    if (ReadFieldLayout(c.fields, "rr", xy) >= 1) {
        c.deck.sections.SetShearCenter(xy[0], xy[1], c.dataLine);
    }
}

// *MASS and *MEMBRANE SECTION.
void SingleValueLine(Context& c, DeckBlock, const char* text, int) {
    if (c.CutFields(text) < 0) {
        return;
    }
    double value = 0.0;
    if (ReadFieldLayout(c.fields, "r", &value) == 1) {
        c.deck.sections.AddValues(&value, 1);
    }
}

// I11, I22, I33, I12, I13, I23: each field the line gives, a blank one (and one the line does not
// reach) the solver's 0. A line that gives none of them adds nothing. The section has one line:
// a further one is named and left out.
void RotaryInertiaLine(Context& c, DeckBlock, const char* text, int) {
    if (!c.deck.sections.Current().Values().empty()) {
        c.LeaveOutLine("*ROTARY INERTIA takes one data line: the line after it is left out");
        return;
    }
    const int count = c.CutFields(text);
    if (count < 0) {
        return;
    }
    constexpr int kComponents = 6;
    double values[kComponents];
    bool any = false;
    for (int i = 0; i < kComponents; ++i) {
        const std::size_t field = static_cast<std::size_t>(i);
        const bool given = i < count && !c.fields.IsEmpty(field);
        values[i] = given ? RealOr(c.fields, field, 0.0) : 0.0;
        any = any || given;
    }
    if (any) {
        c.deck.sections.AddValues(values, kComponents);
    }
}

// The thicknesses and the area; the thickness direction only when its three components are
// given to the last (a direction given in part is not held, so its fields are named as not read).
// The section has one line: a further one is named and left out.
void GasketSectionLine(Context& c, DeckBlock, const char* text, int) {
    if (!c.deck.sections.Current().Values().empty()) {
        c.LeaveOutLine("*GASKET SECTION takes one data line: the line after it is left out");
        return;
    }
    const int count = c.CutFields(text);
    if (count < 0) {
        return;
    }
    double values[7] = {0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0};
    const bool direction = count >= 7 && !c.fields.IsEmpty(6);
    ReadFieldLayout(c.fields, direction ? "rrrrrrr" : "rrrr", values);
    c.deck.sections.AddValues(values, direction ? 7 : 4);
}

}  // namespace

bool ReadCompositeLayer(KeywordActionContext& c, const char* text, bool sectionMaterial) {
    DataFields& fields = c.fields;
    // Each field by its position: a blank one is left out of the line, never filled from the
    // next.
    const int count = c.Cut(text);
    if (count == 0 || !c.FieldsRead(count, kCompositeLayerFields)) {
        return false;
    }
    double thickness = 0.0;
    if (fields.IsEmpty(0) || !ReadReal(fields[0], thickness)) {
        c.LeaveOutLine("the layer's thickness '%s' is not a number", {std::string(fields[0])});
        return false;
    }
    int points = 0;
    if (!fields.IsEmpty(1) && !ReadInt(fields[1], points)) {
        c.LeaveOutLine("the layer's integration points '%s' are not a whole number",
                       {std::string(fields[1])});
        return false;
    }
    std::string material = UpperCaseCopy(std::string(fields[2]));
    abrParameterValue fromSection;
    if (material.empty() && sectionMaterial &&
        c.deck.sections.GetParameter(PARAM_MATERIAL, fromSection) != 0) {
        material.assign(fromSection.text, fromSection.TextLength());
    }
    if (material.empty()) {
        c.LeaveOutLine("the layer names no material (third field)");
        return false;
    }
    double angle = 0.0;
    const std::string_view orientation = fields[3];
    if (!orientation.empty() && !ReadReal(orientation, angle)) {
        c.deck.sections.AddLayerWithOrientation(thickness, points, material,
                                                UpperCaseCopy(std::string(orientation)));
    } else {
        c.deck.sections.AddLayerWithAngle(thickness, points, material, angle);
    }
    return true;
}

namespace {

void ShellSectionLine(Context& c, DeckBlock, const char* text, int) {
    if (c.deck.sections.IsComposite()) {
        ReadCompositeLayer(c, text, true);
        return;
    }
    if (c.CutFields(text) < 0) {
        return;
    }
    double values[2] = {0.0, 3.0};
    // The thickness is needed (a blank one is none: the section's end names it); the points
    // default to three.
    if (!c.fields.IsEmpty(0) && ReadFieldLayout(c.fields, "ri", values) >= 1) {
        c.deck.sections.AddValues(values, 1);
        c.deck.sections.SetIntegerData(static_cast<int>(values[1]), 0, 0);
    }
}

bool IsBlankLine(std::string_view line) {
    return line.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

void SpringLine(Context& c, DeckBlock, const char* text, int) {
    SectionActionState& spring = c.state.sections;
    const int line = ++spring.springLines;
    if (line == 1 && IsBlankLine(LineOf(text))) {
        spring.springFirstEmpty = true;
        return;
    }
    // The DOF line holds whole numbers (the block's declaration), the lines after it numbers.
    // SPRINGA elements have no DOF line: their first line given is the stiffness, as the solver
    // reads it (the blank line before it does not reach the reader through the parser).
    const int given = spring.springFirstEmpty ? line - 1 : line;
    const int dofLine = c.deck.sections.IsAxialSpring() ? 0 : 1;
    if (c.CutFields(text, given == dofLine ? nullptr : "|R") < 0) {
        return;
    }
    if (given == dofLine) {
        // Both DOFs are read: the upload names a two-node spring whose DOFs differ.
        if (c.fields.IsEmpty(0)) {
            c.WarnLine(c.dataLine, "field 1 is blank: the spring names no degree of freedom");
        }
        double dofs[2] = {0.0, 0.0};
        ReadFieldLayout(c.fields, "ii", dofs);
        c.deck.sections.SetIntegerData(static_cast<int>(dofs[0]), static_cast<int>(dofs[1]), 0);
    } else if (given == dofLine + 1) {
        double stiffness = 0.0;
        if (ReadFieldLayout(c.fields, "r", &stiffness) == 1) {
            c.deck.sections.AddValues(&stiffness, 1);
        }
    }
}

// Whether the solver takes a direction from a vector: it divides the vector by the root of its
// sum of squares, which is 0 for a zero vector or components below about 1e-162 (the squares
// underflow) and overflows for components above about 1e154. The import takes the direction at
// any scale (it scales first), so a line whose axes the solver cannot read is named.
bool SolverTakesDirection(const double (&v)[3]) {
    const double squares = v[0] * v[0] + v[1] * v[1] + v[2] * v[2];
    return squares > 0.0 && std::isfinite(squares);
}

// Names the *ORIENTATION line when the solver can take no direction from what the system's axes
// are made of: a and b of a rectangular system, b - a (the axis) of a cylindrical or spherical
// one.
void NameAxesTheSolverCannotRead(Context& c, const double (&a)[3], const double (&b)[3]) {
    abrParameterValue system;
    const bool rectangular = c.deck.sections.GetParameter(PARAM_SYSTEM, system) == 0 ||
                             std::string_view(system.text) == "RECTANGULAR";
    const char* const kWhat =
        "*ORIENTATION %s gives no direction the solver can compute (the sum of its squares is 0 "
        "or beyond the largest real, and "
        "CalculiX may stop on it: it does where a direction-dependent "
        "material takes it); the import takes its direction";
    if (rectangular) {
        if (!SolverTakesDirection(a)) {
            c.WarnHeldLine(c.dataLine, kWhat, {"point a"});
        }
        if (!SolverTakesDirection(b)) {
            c.WarnHeldLine(c.dataLine, kWhat, {"point b"});
        }
        return;
    }
    const double axis[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
    if (!SolverTakesDirection(axis)) {
        c.WarnHeldLine(c.dataLine, kWhat, {"axis b - a"});
    }
}

// The first *ORIENTATION line: points a and b, from coordinates or from two nodes.
void OrientationPoints(Context& c) {
    abrSectionList& sections = c.deck.sections;
    sections.SetOrientationDefaults();
    double a[3] = {-1.0, 0.0, 0.0};
    double b[3] = {-1.0, 0.0, 0.0};
    abrParameterValue definition;
    if (sections.GetParameter(PARAM_DEFINITION, definition) == 0 ||
        sections.IsCoordinatesDefinition()) {
        // A blank field is 0, a field the line does not give keeps its default.
        double values[6] = {-1.0, 0.0, 0.0, -1.0, 0.0, 0.0};
        double read[6] = {};
        const int count = ReadFieldLayout(c.fields, "rrrrrr", read);
        std::copy(read, read + count, values);
        for (int i = 0; i < 3; ++i) {
            a[i] = values[i];
            b[i] = values[i + 3];
        }
    } else {
        double labels[2] = {-1.0, 0.0};
        ReadFieldLayout(c.fields, "ii", labels);
        const int ids[2] = {static_cast<int>(labels[0]), static_cast<int>(labels[1])};
        sections.AddOrientationNodes(ids, 2);
        const abrNodeView nodes[2] = {c.deck.nodes.FindNode(ids[0]), c.deck.nodes.FindNode(ids[1])};
        if (nodes[0] == nullptr || nodes[1] == nullptr) {
            // The line's points are not read: the orientation keeps none of it.
            WriteFateMessage(c.deck.listing, Fate::kLeftOut, c.deck.fields.lineMap.File(c.dataLine),
                             c.deck.fields.lineMap.Line(c.dataLine),
                             TranslatedMessage("  ...WARNING : In *ORIENTATION card data ..."));
            for (int i = 0; i < 2; ++i) {
                if (nodes[i] == nullptr) {
                    c.WriteLine("      Node " + std::to_string(ids[i]) + " does not exist");
                }
            }
            return;
        }
        double* points[2] = {a, b};
        for (int i = 0; i < 2; ++i) {
            points[i][0] = nodes[i]->X();
            points[i][1] = nodes[i]->Y();
            points[i][2] = nodes[i]->Z();
        }
    }
    NameAxesTheSolverCannotRead(c, a, b);
    sections.SetOrientationPoints(a, b);
    sections.SetLocalAxisRotation(3, 0.0);
}

// argument: the block line ordinal (1 for the first line).
void OrientationLine(Context& c, DeckBlock, const char* text, int argument) {
    abrParameterValue definition;
    const bool nodes = argument == 1 && !c.deck.sections.IsCoordinatesDefinition() &&
                       c.deck.sections.GetParameter(PARAM_DEFINITION, definition) != 0;
    // Points, or two node numbers; an axis and an angle.
    const char* declaration = argument == 1   ? (nodes ? "II" : nullptr)
                              : argument == 2 ? "IR"
                                              : nullptr;
    if (c.CutFields(text, declaration) < 0) {
        return;
    }
    if (argument == 1) {
        OrientationPoints(c);
    } else if (argument == 2) {
        double rotation[2] = {1.0, 0.0};
        ReadFieldLayout(c.fields, "ir", rotation);
        c.deck.sections.SetLocalAxisRotation(static_cast<int>(rotation[0]), rotation[1]);
    }
}

// Pairs of coordinates, each point's on one line: a blank or missing coordinate is the solver's
// 0 in its place, so no value moves to another point.
void SectionPointsLine(Context& c, DeckBlock, const char* text, int) {
    DataFields& fields = c.fields;
    c.Cut(text);
    if (!c.FieldsRead(fields.Count())) {
        return;
    }
    const int count = fields.Count();
    for (int i = 0; i < count + count % 2; ++i) {
        double value = 0.0;
        if (i < count && !fields.IsEmpty(static_cast<std::size_t>(i))) {
            ReadReal(fields[static_cast<std::size_t>(i)], value);
        }
        c.state.sectionPointValues.push_back(value);
    }
}

// ---- Ends ----------------------------------------------------------------------------------

// How each section keyword ends: the kind it stores with (0: stores nothing), its once-line,
// and what it counts.
struct SectionEnd {
    DeckBlock block;
    int kind;
    const char* doneLine;
    int pptCards;
    int orientationCards;
};

const SectionEnd kSectionEnds[] = {
    {B::BeamGeneralSection, SECTION_BEAM_GENERAL, "  ...Done parsing *BEAM GENERAL SECTION Block",
     1, 0},
    {B::ShearCenter, 0, "  ...Done parsing *SHEAR CENTER Block", 0, 0},
    {B::Centroid, 0, "  ...Done parsing *CENTROID Block", 0, 0},
    {B::BeamSection, SECTION_BEAM, "  ...Done parsing *BEAM SECTION Block", 1, 0},
    {B::Mass, SECTION_MASS, "  ...Done parsing *MASS Block", 0, 0},
    {B::RotaryInertia, SECTION_ROTARY_INERTIA, "  ...Done parsing *ROTARY INERTIA Block", 1, 0},
    {B::MembraneSection, SECTION_MEMBRANE, "  ...Done parsing *MEMBRANE SECTION Block", 1, 0},
    {B::ShellSection, SECTION_SHELL, "  ...Done parsing *SHELL SECTION Block", 1, 0},
    {B::SolidSection, SECTION_SOLID, "  ...Done parsing *SOLID SECTION Block", 1, 0},
    {B::Spring, SECTION_SPRING, "  ...Done parsing *SPRING Block", 1, 0},
    {B::GasketSection, SECTION_GASKET, "  ...Done parsing *GASKET SECTION Block", 2, 0},
    {B::Orientation, SECTION_ORIENTATION, "  ...Done parsing *ORIENTATION Block", 0, 1},
};

// The value a section's lines must give; a section whose lines give none of it (blank, or left
// out) makes no section: named at its keyword line, as one without a data line is. A composite
// shell has layers instead; a shell or membrane with NODAL THICKNESS takes its thickness from
// the nodes.
struct NeededValue {
    DeckBlock block;
    const char* keyword;
    const char* what;
};
constexpr NeededValue kNeededValues[] = {
    {B::Spring, "*SPRING", "stiffness"},
    {B::Mass, "*MASS", "mass"},
    {B::RotaryInertia, "*ROTARY INERTIA", "moments of inertia"},
    {B::ShellSection, "*SHELL SECTION", "thickness"},
    {B::MembraneSection, "*MEMBRANE SECTION", "thickness"},
};

bool WithoutNeededValue(Context& c, DeckBlock block) {
    const abrSection& section = c.deck.sections.Current();
    abrParameterValue flag;
    if (c.state.blockLeftOut || !section.Values().empty() || section.IsComposite() ||
        c.deck.sections.GetParameter(PARAM_NODALTHICKNESS, flag) != 0) {
        return false;
    }
    for (const NeededValue& needed : kNeededValues) {
        if (needed.block == block) {
            // A line left out was named at itself: the section goes with it.
            if (c.state.blockLinesLeftOut.test(static_cast<std::size_t>(block))) {
                return true;
            }
            const int line = section.Line() > 0 ? section.Line() : c.blockLine;
            c.WarnLine(line, "%s gives no %s, which the solver needs: the block is left out",
                       {needed.keyword, needed.what});
            c.LeaveOutBlockParameters(line);
            return true;
        }
    }
    return false;
}

void EndSection(Context& c, DeckBlock block) {
    for (const SectionEnd& end : kSectionEnds) {
        if (end.block != block) {
            continue;
        }
        if (end.kind != 0 && (c.state.blockLeftOut || WithoutNeededValue(c, block))) {
            c.deck.sections.Current().Reset();
        } else if (end.kind != 0) {
            abrSectionList& sections = c.deck.sections;
            const bool composite = block == B::ShellSection && sections.IsComposite();
            sections.SetKind(composite ? SECTION_SHELL_COMPOSITE : end.kind);
            sections.AddCurrent();
        }
        c.WriteDoneOnce(block, end.doneLine);
        c.state.counters.pptCards += end.pptCards;
        c.state.counters.orientationCards += end.orientationCards;
        if (block == B::Spring) {
            c.state.sections = SectionActionState();
        }
        return;
    }
}

void EndSectionPoints(Context& c, DeckBlock) {
    std::vector<double>& values = c.state.sectionPointValues;
    if (!values.empty()) {
        c.deck.sections.AddSectionPoints(values.data(), static_cast<int>(values.size()));
    }
    values.clear();
}

// A section with NODAL THICKNESS takes its thickness from the nodes: it may go without its line.
bool ThicknessFromNodes(const KeywordActionContext& c) {
    abrParameterValue flag;
    return c.deck.sections.GetParameter(PARAM_NODALTHICKNESS, flag) != 0;
}

}  // namespace

void AddSectionKeywordActions(KeywordActionTable& table) {
    static constexpr KnownValuesRow kKnownValues[] = {
        {B::Orientation, PARAM_SYSTEM, "RECTANGULAR|CYLINDRICAL|SPHERICAL"},
        {B::Orientation, PARAM_DEFINITION, "COORDINATES|NODES"},
        {B::ShellSection, PARAM_OFFSET_SHELL_NAME, "SPOS|SNEG|MIDDLE"},
    };
    table.KnowValues(kKnownValues);
    table.AddParameterRows(kSectionParameterRows);
    // A section without its elements or its material gives the host nothing to hold: left out.
    static constexpr NeededParameterRow kNeeded[] = {
        {B::SolidSection, PARAM_ELSET, kNoParameter, NeededHow::LeaveOut},
        {B::SolidSection, PARAM_MATERIAL, PARAM_COMPOSITE, NeededHow::LeaveOut},
        {B::ShellSection, PARAM_ELSET, kNoParameter, NeededHow::LeaveOut},
        // Layer lines that name their materials make a composite of it all the same.
        {B::ShellSection, PARAM_MATERIAL, PARAM_COMPOSITE, NeededHow::Note},
        {B::BeamSection, PARAM_ELSET, kNoParameter, NeededHow::LeaveOut},
        {B::BeamSection, PARAM_MATERIAL, kNoParameter, NeededHow::LeaveOut},
        {B::BeamSection, PARAM_SECTION, kNoParameter, NeededHow::LeaveOut},
        {B::MembraneSection, PARAM_ELSET, kNoParameter, NeededHow::LeaveOut},
        {B::MembraneSection, PARAM_MATERIAL, kNoParameter, NeededHow::LeaveOut},
        {B::GasketSection, PARAM_ELSET, kNoParameter, NeededHow::LeaveOut},
        {B::BeamGeneralSection, PARAM_ELSET, kNoParameter, NeededHow::LeaveOut},
        {B::Spring, PARAM_ELSET, kNoParameter, NeededHow::LeaveOut},
        {B::Mass, PARAM_ELSET, kNoParameter, NeededHow::LeaveOut},
        {B::RotaryInertia, PARAM_ELSET, kNoParameter, NeededHow::LeaveOut},
        {B::Orientation, PARAM_NAME, kNoParameter, NeededHow::Note},
    };
    table.NeedParameters(kNeeded);
    table.SetParameterAction(B::ShellSection, ShellPoisson);
    table.SetParameterAction(B::SolidSection, SolidReferenceNode);
    table.SetDataLineAction(B::ShearCenter, ShearCenterLine, "RR");
    table.SetDataLineAction(B::Mass, SingleValueLine, "R");
    table.SetDataLineAction(B::MembraneSection, SingleValueLine, "R");
    // A point mass; a membrane's thickness given, left off (1), or the nodes' thickness.
    static constexpr DocumentedForm kMassMembraneForms[] = {
        {B::Mass, "*MASS, ELSET=PT", "0.005", nullptr},
        {B::Mass, "*MASS, ELSET=PT", "0.005,", nullptr},
        {B::MembraneSection, "*MEMBRANE SECTION, ELSET=EALL, MATERIAL=STEEL", "2.", nullptr},
        {B::MembraneSection, "*MEMBRANE SECTION, ELSET=EALL, MATERIAL=STEEL", "2.,", nullptr},
        {B::MembraneSection, "*MEMBRANE SECTION, ELSET=EALL, MATERIAL=STEEL", "", nullptr},
        {B::MembraneSection, "*MEMBRANE SECTION, ELSET=EALL, MATERIAL=STEEL, NODAL THICKNESS", "",
         nullptr},
    };
    table.DocumentForms(kMassMembraneForms);
    table.SetDataLineAction(B::RotaryInertia, RotaryInertiaLine, "|R");
    table.SetDataLineAction(B::GasketSection, GasketSectionLine, "|R");
    // ccx reads none of these keywords: each form against the same values given whole (a
    // shear center, which the host's beam section does not hold, is named).
    static constexpr DocumentedForm kHostForms[] = {
        {B::ShearCenter, "*SHEAR CENTER", "1., 2.", "1.0, 2.0,"},
        {B::ShearCenter, "*SHEAR CENTER", "1.", "1., 0."},
        {B::SectionPoints, "*SECTION POINTS", "5., 10.\n-5., 10.\n-5., -10.\n5., -10.",
         "5., 10., -5., 10.\n-5., -10., 5., -10."},
        {B::SectionPoints, "*SECTION POINTS", "5., 10., -5., 10., -5., -10., 5., -10.",
         "5., 10.\n-5., 10.\n-5., -10.\n5., -10."},
        {B::SectionPoints, "*SECTION POINTS", "5., 10.", "5.0, 10.0,"},
        {B::RotaryInertia, "*ROTARY INERTIA, ELSET=PTI", "1., 2., 3.", "1., 2., 3., 0., 0., 0."},
        {B::RotaryInertia, "*ROTARY INERTIA, ELSET=PTI", "1., 2., 3., 0.5, , ",
         "1., 2., 3., 0.5, 0., 0."},
        {B::RotaryInertia, "*ROTARY INERTIA, ELSET=PTI", "1.", "1., 0., 0., 0., 0., 0."},
        {B::GasketSection, "*GASKET SECTION, ELSET=GASKET, BEHAVIOR=GASK", "", ", , ,"},
        {B::GasketSection, "*GASKET SECTION, ELSET=GASKET, BEHAVIOR=GASK", "0.1", "0.1, 0., 0."},
        {B::GasketSection, "*GASKET SECTION, ELSET=GASKET, BEHAVIOR=GASK", "0.1, , ,",
         "0.1, 0., 0."},
    };
    table.DocumentForms(kHostForms);
    table.SetParameterAction(B::GasketSection, OtherGasketSectionParameter);
    // A plain shell's thickness and integration points; a composite's layers declare their own
    // fields (kCompositeLayerFields).
    table.SetDataLineAction(B::ShellSection, ShellSectionLine, "RI");
    // The thickness alone or with its integration points, an offset, a composite's layers.
    static constexpr DocumentedForm kShellForms[] = {
        {B::ShellSection, "*SHELL SECTION, ELSET=STRIP, MATERIAL=STEEL", "2.", nullptr},
        {B::ShellSection, "*SHELL SECTION, ELSET=STRIP, MATERIAL=STEEL", "2., 5", nullptr},
        {B::ShellSection, "*SHELL SECTION, ELSET=STRIP, MATERIAL=STEEL, OFFSET=0.5", "2.", nullptr},
        {B::ShellSection, "*SHELL SECTION, ELSET=STRIP, MATERIAL=STEEL, OFFSET=SPOS", "2.",
         nullptr},
        {B::ShellSection, "*SHELL SECTION, ELSET=STRIP, COMPOSITE", "1., , STEEL\n1., , STEEL",
         nullptr},
        {B::ShellSection, "*SHELL SECTION, ELSET=STRIP, MATERIAL=STEEL, ORIENTATION=OR", "2.",
         nullptr},
    };
    table.DocumentForms(kShellForms);
    // The DOF line holds whole numbers; the stiffness line after it declares its own fields.
    table.SetDataLineAction(B::Spring, SpringLine, "II");
    // A spring to the ground: its DOF, then a stiffness, or a nonlinear spring's force and
    // elongation pairs.
    static constexpr DocumentedForm kSpringForms[] = {
        {B::Spring, "*SPRING, ELSET=SP", "1\n1000.", nullptr},
        {B::Spring, "*SPRING, ELSET=SP", "1,\n1000.,", nullptr},
        {B::Spring, "*SPRING, ELSET=SP, NONLINEAR", "1\n-1000., -1.\n0., 0.\n1000., 1.", nullptr},
        {B::Spring, "*SPRING, ELSET=SP, NONLINEAR", "1\n0., 0.\n500., 0.5\n2000., 1.", nullptr},
    };
    table.DocumentForms(kSpringForms);
    // Points (or node numbers) on the first line, an axis and an angle on the second.
    table.SetDataLineAction(B::Orientation, OrientationLine, "|R");
    // Points a and b; an additional rotation about a local axis; the cylindrical system.
    static constexpr DocumentedForm kOrientationForms[] = {
        {B::Orientation, "*ORIENTATION, NAME=OR", "0., 1., 0., -1., 0., 0.", nullptr},
        {B::Orientation, "*ORIENTATION, NAME=OR, SYSTEM=RECTANGULAR", "0., 1., 0., -1., 0., 0.",
         nullptr},
        {B::Orientation, "*ORIENTATION, NAME=OR", "1., 0., 0., 0., 1., 0.\n3, 30.", nullptr},
        {B::Orientation, "*ORIENTATION, NAME=OR", "1., 0., 0., 0., 1., 0.\n1, 0.", nullptr},
        {B::Orientation, "*ORIENTATION, NAME=OR, SYSTEM=CYLINDRICAL", "0., 0., 0., 0., 0., 1.",
         nullptr},
    };
    table.DocumentForms(kOrientationForms);
    table.SetDataLineAction(B::SectionPoints, SectionPointsLine, "|R");
    for (const SectionEnd& end : kSectionEnds) {
        table.SetEndAction(end.block, EndSection);
    }
    table.SetEndAction(B::SectionPoints, EndSectionPoints);
    // Sections whose values the solver reads from their lines (a composite shell's layers
    // included), and an orientation's points.
    static constexpr DeckBlock kSectionsWithValues[] = {
        B::BeamGeneralSection, B::BeamSection,  B::Mass,   B::RotaryInertia,
        B::MembraneSection,    B::ShellSection, B::Spring, B::Orientation,
    };
    table.NeedDataLines(kSectionsWithValues);
    table.WaiveDataLine(B::ShellSection, ThicknessFromNodes);
    table.WaiveDataLine(B::MembraneSection, ThicknessFromNodes);
}

}  // namespace PelmorOrvia
