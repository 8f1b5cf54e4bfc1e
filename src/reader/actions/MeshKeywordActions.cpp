#include "reader/actions/MeshKeywordActions.h"

#include <cstddef>
#include <string>
#include <string_view>

#include "reader/actions/DataLineText.h"
#include "reader/actions/KeywordActionContext.h"
#include "reader/actions/KeywordActionTable.h"
#include "reader/actions/MeshDataLineReaders.h"
#include "reader/base/DeckText.h"
#include "reader/elements/abrElementList.h"
#include "reader/fields/FieldNumbers.h"
#include "reader/history/abrHistory.h"
#include "reader/model/abrModelFields.h"
#include "reader/model/abrNodePart.h"
#include "reader/model/abrSystem.h"
#include "reader/records/abrParameterId.h"
#include "reader/sections/abrSectionList.h"

namespace PelmorOrvia {
namespace {

using Context = KeywordActionContext;

// ---- Parameter sinks -----------------------------------------------------------------------

// The sinks that keep a value in a record's parameter list answer true: the trace follows
// whether the upload reads it from there.
bool ToAmplitude(Context& c, DeckBlock, int id, const abrParameterValue& v) {
    c.deck.history.AddAmplitudeParameter(id, v);
    return true;
}
bool ToNodeBlock(Context& c, DeckBlock, int id, const abrParameterValue& v) {
    c.deck.nodes.AddNodeBlockParameter(id, v);
    if (id == PARAM_NSET) {
        c.deck.nodes.SetWorkSetLine(c.dataLine);
    }
    return true;
}
bool ToNodeSet(Context& c, DeckBlock, int id, const abrParameterValue& v) {
    c.deck.nodes.AddNodeSetParameter(id, v);
    c.deck.nodes.SetWorkSetLine(c.dataLine);
    return true;
}
// SYSTEM=C or S of *NODE: the coordinates are cylindrical or spherical, as Abaqus reads them;
// CalculiX does not read the parameter and takes the numbers as rectangular coordinates. The
// host holds the nodes where Abaqus puts them: a note at the parameter.
bool NodeSystem(Context& c, DeckBlock block, int id, const abrParameterValue& v) {
    if (id != PARAM_SYSTEM) {
        return false;
    }
    ToNodeBlock(c, block, id, v);
    const std::string system(v.text, v.TextLength());
    if (!system.empty() && (system[0] == 'C' || system[0] == 'S')) {
        c.RemarkParameter(c.dataLine, "SYSTEM",
                          "*NODE, SYSTEM=%s: the coordinates are read as Abaqus reads them, %s; "
                          "CalculiX takes them as rectangular coordinates",
                          {system, system[0] == 'C' ? "r, theta, z" : "r, theta, phi"});
    }
    return true;
}
// ELSET= of *NSET: the set holds the nodes of the element set's elements, as Abaqus reads it;
// CalculiX does not read the parameter there, so the set gets no node from it: a note.
bool NodeSetOfElements(Context& c, DeckBlock block, int id, const abrParameterValue& v) {
    if (id != PARAM_ELSET) {
        return false;
    }
    ToNodeSet(c, block, id, v);
    c.RemarkParameter(c.dataLine, "ELSET",
                      "*NSET, ELSET=%s holds the nodes of the element set, as Abaqus reads it; "
                      "CalculiX does not read ELSET on *NSET and puts no node in the set",
                      {std::string(v.text, v.TextLength())});
    return true;
}
bool ToTransform(Context& c, DeckBlock, int id, const abrParameterValue& v) {
    c.deck.nodes.AddTransformParameter(id, v);
    return true;
}
bool ToElementBlock(Context& c, DeckBlock, int id, const abrParameterValue& v) {
    c.deck.elements.AddBlockParameter(id, v);
    return true;
}
bool ToElementSet(Context& c, DeckBlock, int id, const abrParameterValue& v) {
    c.deck.elements.AddElementSetParameter(id, v);
    return true;
}
bool ToCouplingReferenceNode(Context& c, DeckBlock, int id, const abrParameterValue& v) {
    if (id != PARAM_REFNODE) {
        return false;
    }
    c.deck.elements.SetCouplingReferenceNode(v.intValue);
    return true;
}

// ELSET= of *ELSET: the set is new or extends the stored one; either way it becomes the
// section list's pending definition.
bool ElsetName(Context& c, DeckBlock, int id, const abrParameterValue& v) {
    if (id != PARAM_ELSET) {
        return false;
    }
    const std::string name(v.text, v.TextLength());
    abrElementList& elements = c.deck.elements;
    if (elements.HasElementSet(name)) {
        elements.MarkElementSetExisting();
    } else {
        elements.MarkElementSetNew();
    }
    elements.AddElementSetParameter(id, v);
    elements.CurrentElementSet().SetLine(c.dataLine);
    c.deck.sections.SetPendingElset(name);
    return true;
}

using B = DeckBlock;
using F = ValueForm;

const ParameterRow kMeshParameterRows[] = {
    {B::Amplitude, PARAM_NAME, F::Text, 0, ToAmplitude},
    {B::Amplitude, PARAM_DEFINITION, F::UpperText, 0, ToAmplitude},
    {B::Amplitude, PARAM_INPUT, F::Text, 0, ToAmplitude},
    {B::Amplitude, PARAM_TIME, F::UpperText, 0, ToAmplitude},
    {B::Amplitude, PARAM_VALUE, F::UpperText, 0, ToAmplitude},
    {B::Amplitude, PARAM_FIXEDINTERVAL, F::Real, 0, ToAmplitude},
    {B::Amplitude, PARAM_BEGIN, F::Real, 0, ToAmplitude},
    {B::Amplitude, PARAM_SMOOTH, F::Real, 0, ToAmplitude},

    {B::Node, PARAM_INPUT, F::Text, 0, ToNodeBlock},
    {B::Node, PARAM_NSET, F::Text, 0, ToNodeBlock},
    {B::Node, PARAM_SYSTEM, F::UpperText, 0, NodeSystem},
    {B::Ngen, PARAM_LINE, F::UpperText, 0, ToNodeBlock},
    {B::Ngen, PARAM_NSET, F::Text, 0, ToNodeBlock},
    {B::Ngen, PARAM_SYSTEM, F::UpperText, 0, ToNodeBlock},
    {B::Nfill, PARAM_BIAS, F::Real, 0, ToNodeBlock},
    {B::Nfill, PARAM_NSET, F::Text, 0, ToNodeBlock},
    {B::Nfill, PARAM_SINGULAR, F::Integer, 0, ToNodeBlock},
    {B::Nfill, PARAM_TWOSTEP, F::Flag, 0, ToNodeBlock},
    {B::Ncopy, PARAM_CHANGENUMBER, F::Integer, -1, ToNodeBlock},
    {B::Ncopy, PARAM_MULTIPLE, F::Integer, -1, ToNodeBlock},
    {B::Ncopy, PARAM_OLDSET, F::Text, 0, ToNodeBlock},
    {B::Ncopy, PARAM_NEWSET, F::Text, 0, ToNodeBlock},
    {B::Ncopy, PARAM_REFLECT, F::UpperText, 0, ToNodeBlock},
    {B::Ncopy, PARAM_POLE, F::Flag, 0, ToNodeBlock},
    {B::Ncopy, PARAM_SHIFT, F::Flag, 0, ToNodeBlock},
    {B::Nmap, PARAM_NSET, F::Text, 0, ToNodeBlock},
    {B::Nmap, PARAM_TYPE, F::UpperText, 0, ToNodeBlock},

    {B::Nset, PARAM_ELSET, F::UpperText, 0, NodeSetOfElements},
    {B::Nset, PARAM_NSET, F::UpperText, 0, ToNodeSet},
    {B::Nset, PARAM_GENERATE, F::Flag, 0, ToNodeSet},
    {B::Nset, PARAM_UNSORTED, F::Flag, 0, ToNodeSet},

    {B::Transform, PARAM_NSET, F::Text, 0, ToTransform},
    {B::Transform, PARAM_TYPE, F::UpperText, 0, ToTransform},

    {B::Elgen, PARAM_ELSET, F::UpperText, 0, ToElementBlock},
    {B::Elgen, PARAM_ALLNODES, F::Bare, 0, ToElementBlock},
    {B::Elcopy, PARAM_ELEMENTSHIFT, F::Integer, -1, ToElementBlock},
    {B::Elcopy, PARAM_SHIFTNODES, F::Integer, -1, ToElementBlock},
    {B::Elcopy, PARAM_OLDSET, F::UpperText, 0, ToElementBlock},
    {B::Elcopy, PARAM_NEWSET, F::UpperText, 0, ToElementBlock},
    {B::Elcopy, PARAM_REFLECT, F::Yes, 0, ToElementBlock},

    {B::Elset, PARAM_ELSET, F::UpperText, 0, ElsetName},
    {B::Elset, PARAM_GENERATE, F::Flag, 0, ToElementSet},

    {B::KinematicCoupling, PARAM_REFNODE, F::Integer, 0, ToCouplingReferenceNode},
};

// ---- Data lines ----------------------------------------------------------------------------

// The reals of a line's first count fields (at most six), each by its place; a blank field is
// 0, as the solver reads it.
void PlacedReals(Context& c, double values[], int count) {
    for (int i = 0; i < count && i < 6; ++i) {
        values[i] = RealOr(c.fields, static_cast<std::size_t>(i), 0.0);
    }
}

// The first line: the origin and a point on the local x axis; the second: a point in the x-y
// plane. A blank or missing field is 0, as the solver reads it, so a short first line never moves
// the next line's point into its own. A field past the sixth is named. A first line of the
// origin alone (no field of the second point given: three fields or fewer, or the rest blank) is
// a translation of the global system, as the keyword's documentation reads it: its x axis is the
// global one, a point on it the origin plus (1, 0, 0).
void SystemLine(Context& c, DeckBlock, const char* text, int) {
    const int count = c.CutFields(text);
    const bool first = c.state.readers.systemLines++ == 0;
    if (count <= 0) {
        return;
    }
    double values[6] = {};
    PlacedReals(c, values, count);
    bool secondPointGiven = false;
    for (std::size_t i = 3; i < 6; ++i) {
        double value = 0.0;
        secondPointGiven = secondPointGiven || ReadReal(c.fields[i], value);
    }
    if (first && !secondPointGiven) {
        values[3] = values[0] + 1.0;
        values[4] = values[1];
        values[5] = values[2];
    }
    if (first) {
        c.deck.nodes.StartSystem();
    }
    c.deck.nodes.AddSystemPoint(values);
    if (first || count > 3) {
        c.deck.nodes.AddSystemPoint(values + 3);
    }
}

// Whether the transform's points give axes: a rectangular system needs a and b apart from the
// origin and from each other's line; a cylindrical or spherical one two points apart.
bool TransformHasAxes(int type, const double a[3], const double b[3]) {
    constexpr double kNullSquared = 1e-35;
    const auto dot = [](const double u[3], const double v[3]) {
        return u[0] * v[0] + u[1] * v[1] + u[2] * v[2];
    };
    if (type == 0) {
        const double cross[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2],
                                 a[0] * b[1] - a[1] * b[0]};
        return dot(a, a) >= kNullSquared && dot(b, b) >= kNullSquared &&
               dot(cross, cross) >= kNullSquared;
    }
    const double d[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
    return dot(d, d) >= kNullSquared;
}

// The points a and b: six fields by their place, a blank one 0 as the solver reads it (a line of
// five values has b3 = 0). Points that give no axes make a system the solver cannot make (its
// results are not numbers): the line is named, and the points are held as the deck gives them.
void TransformLine(Context& c, DeckBlock, const char* text, int) {
    const int count = c.CutFields(text);
    if (count < 0) {
        return;
    }
    double values[6] = {};
    PlacedReals(c, values, count);
    if (!TransformHasAxes(abrNodePart::TransformType(c.deck.nodes.CurrentTransform()), values,
                          values + 3)) {
        c.WarnHeldLine(c.dataLine,
                       "the *TRANSFORM points a and b give no axes (blank fields are 0)");
    }
    c.deck.nodes.SetTransformPoints(values, values + 3);
}

// Node (or node set) and thickness, a blank thickness 0; a line whose first field is blank names
// no node (the solver stops on it): left out and named.
void NodalThicknessLine(Context& c, DeckBlock, const char* text, int) {
    DataFields& fields = c.fields;
    const int count = c.Cut(text, 7);
    if (!c.FieldsRead(count)) {
        return;
    }
    if (fields.IsEmpty(0)) {
        c.LeaveOutLine("field 1 is blank: it names no node or set");
        return;
    }
    IdValue thickness;
    thickness.line = c.dataLine;
    if (count >= 1) {
        ReadTargetId(fields[0], thickness.id);
    }
    if (count >= 2) {
        ReadFortranReal(fields[1], thickness.value);
    }
    c.state.readers.nodalThicknessTargets.push_back(
        {c.dataLine, std::string(fields[0]), c.deck.fields.nodalThicknesses.size()});
    c.deck.fields.nodalThicknesses.push_back(thickness);
}

void ElsetRangeLine(Context& c) {
    int first = 0;
    int last = 0;
    int step = 1;
    if (c.SetRangeLine(first, last, step)) {
        c.deck.elements.AddElementRangeToSet(first, last, step);
    }
}

// False when the line is refused: a set it names would bring the deck's generated set ids past
// their bound.
bool ElsetMemberField(Context& c, std::string_view field, int position) {
    int id = 0;
    if (ReadTargetId(field, id)) {
        id > 0 ? c.deck.elements.AddElementToSet(id) : c.LeaveOutMember(field, position);
        return true;
    }
    if (!field.empty() && field.back() == '\r') {
        field.remove_suffix(1);
    }
    if (field.empty() || IsIntegerText(field)) {
        return true;
    }
    const std::string name = UpperCaseCopy(std::string(field));
    const abrElementSet* named = c.deck.elements.ElementSetByName(name);
    if (named == nullptr) {
        c.LeaveOutUndefinedSet(field, "element", position);
        return true;
    }
    if (!c.WithinGenerationBound(named != nullptr ? named->Count() : 0, Generated::kSetIds,
                                 "set ids")) {
        return false;
    }
    c.deck.elements.AddElementSetReferences(name);
    c.deck.elements.NoteSetReference(name, c.dataLine, position);
    c.deck.sections.AddPendingElsetMember(name);
    return true;
}

void ElsetLine(Context& c, DeckBlock, const char* text, int) {
    DataFields& fields = c.fields;
    const int count = c.Cut(text, 16);
    if (c.deck.elements.ElementSetGenerateValue() != 0) {
        ElsetRangeLine(c);
        return;
    }
    c.NoteBlankMember(count);
    // The usual line of element numbers is read once, its declaration answered as it is read.
    int ids[DataFields::kMaxFields];
    if (PlainIntFields(fields, count, ids)) {
        for (int i = 0; i < count; ++i) {
            const std::string_view field = fields[static_cast<std::size_t>(i)];
            if (!field.empty()) {
                ids[i] > 0 ? c.deck.elements.AddElementToSet(ids[i])
                           : c.LeaveOutMember(field, i + 1);
            }
        }
        return;
    }
    if (!c.FieldsRead(count)) {
        return;
    }
    for (int i = 0; i < count; ++i) {
        if (!ElsetMemberField(c, fields[static_cast<std::size_t>(i)], i + 1)) {
            return;
        }
    }
}

// ---- Ends ----------------------------------------------------------------------------------

void EndAmplitude(Context& c, DeckBlock) {
    if (c.state.blockLeftOut) {
        c.deck.history.DropAmplitude();
        return;
    }
    c.deck.history.AddAmplitude();
    c.WriteDoneOnce(B::Amplitude, "  ...Done parsing *AMPLITUDE Block");
}

int SystemTypeOfLetter(char letter) {
    switch (letter) {
        case 'C':
            return abrSystem::kCylindrical;
        case 'S':
            return abrSystem::kSpherical;
        default:
            return abrSystem::kRectangular;
    }
}

void EndNode(Context& c, DeckBlock) {
    c.WriteDoneOnce(B::Node, "  ...Done parsing *NODE Block");
    abrNodePart& nodes = c.deck.nodes;
    if (nodes.CurrentSystem().HasTwoPoints()) {
        nodes.SetSystemCoordinateType(SystemTypeOfLetter(nodes.NodeSystemType()));
        nodes.AddSystem();
        nodes.CurrentNodeBlock().SetSystemNumber(nodes.SystemCount());
    }
    nodes.EndNodeBlock();
}

void EndNgen(Context& c, DeckBlock) {
    c.deck.nodes.EndNodeBlock();
    c.WriteDoneOnce(B::Ngen, "  ...Done parsing *NGEN Block");
}

void EndNfill(Context& c, DeckBlock) {
    c.deck.nodes.EndNodeBlock();
    c.WriteDoneOnce(B::Nfill, "  ...Done parsing *NFILL Block");
}

// A *SYSTEM block without data lines returns to the global system: the system in force, given
// by the block before it, ends here.
void EndSystem(Context& c, DeckBlock) {
    if (c.state.readers.systemLines == 0) {
        c.deck.nodes.StartSystem();
    }
    c.state.readers.systemLines = 0;
    c.deck.nodes.CloseSystem();
    c.deck.nodes.CheckSystem();
    c.WriteDoneOnce(B::System, "  ...Done parsing *SYSTEM Block");
    ++c.state.counters.csys;
}

void EndTransform(Context& c, DeckBlock) {
    // Without its points (named at its keyword line) it is none: its nodes stay in the global
    // system.
    if (c.state.blockLeftOut) {
        c.deck.nodes.CurrentTransform() = abrTransform();
        return;
    }
    c.deck.nodes.NumberCurrentTransform();
    c.deck.nodes.CurrentTransform().SetLine(c.blockLine);
    c.deck.nodes.AddTransform();
    c.WriteDoneOnce(B::Transform, "  ...Done parsing *TRANSFORM Block");
    ++c.state.counters.csys;
}

void EndNodalThickness(Context& c, DeckBlock) {
    c.WriteLine("  ...Done parsing *NODAL THICKNESS Block");
}

void EndElement(Context& c, DeckBlock) {
    EndElementLines(c);
    c.deck.elements.EndElementBlock();
    c.WriteDoneOnce(B::Element, "  ...Done parsing *ELEMENT Block");
}

void EndElgen(Context& c, DeckBlock) {
    c.deck.elements.EndElementBlock();
    c.WriteDoneOnce(B::Elgen, "  ...Done parsing *ELGEN Block");
}

void EndElset(Context& c, DeckBlock block) {
    c.WarnRepeatedMembers(
        c.deck.elements.CurrentElementSet(), "*ELSET", "element",
        c.deck.elements.ElementSetByName(c.deck.elements.CurrentElementSet().GetName()));
    c.deck.elements.SetElementSetDefinedByKeyword(1);
    const std::string name = c.deck.elements.CurrentElementSet().GetName();
    c.deck.elements.AddElementSet();
    c.WarnEmptySet(block, c.deck.elements.ElementSetByName(name), "*ELSET", name, "element");
    c.WriteDoneOnce(B::Elset, "  ...Done parsing *ELSET Block");
    c.deck.sections.AddElsetDefinition();
    ++c.state.counters.elsets;
}

void EndMpc(Context& c, DeckBlock) {
    c.deck.elements.AddMpc();
    // Each block is named at its keyword line with its constraints (the import sends none).
    int& constraints = c.state.readers.element.mpcBlockConstraints;
    if (constraints > 0) {
        c.state.readers.element.mpcBlocks.emplace_back(c.blockLine, constraints);
    }
    constraints = 0;
    c.WriteDoneOnce(B::Mpc, "  ...Done parsing *MPC Block");
}

void EndKinematicCoupling(Context& c, DeckBlock) {
    c.deck.elements.AddKinematicCoupling();
    c.WriteDoneOnce(B::KinematicCoupling, "  ...Done parsing *KINEMATIC COUPLING Block");
}

void EndEquation(Context& c, DeckBlock) {
    CheckEquationTerms(c);
    c.deck.history.AddEquation();
    c.state.readers.equationLine = 1;
    c.WriteDoneOnce(B::Equation, "  ...Done parsing *EQUATION Block");
}

const EndActionRow kMeshEnds[] = {
    {B::Amplitude, EndAmplitude},
    {B::Node, EndNode},
    {B::Ngen, EndNgen},
    {B::Nfill, EndNfill},
    {B::System, EndSystem},
    {B::Transform, EndTransform},
    {B::NodalThickness, EndNodalThickness},
    {B::Element, EndElement},
    {B::Elgen, EndElgen},
    {B::Elset, EndElset},
    {B::Mpc, EndMpc},
    {B::KinematicCoupling, EndKinematicCoupling},
    {B::Equation, EndEquation},
};

}  // namespace

void AddMeshKeywordActions(KeywordActionTable& table) {
    static constexpr KnownValuesRow kKnownValues[] = {
        {B::Transform, PARAM_TYPE, "R|C|S"},
    };
    table.KnowValues(kKnownValues);
    table.AddParameterRows(kMeshParameterRows);
    // A system or transform that does not read would move or turn nodes: refused.
    table.SetDataLineAction(B::System, SystemLine, "!|R");
    table.SetDataLineAction(B::Transform, TransformLine, "!|R");
    // ccx does not read *SYSTEM: each form is judged against an explicit one the host must
    // hold alike (the same frame from other points; the block alone, before any other, against
    // no block).
    static constexpr DocumentedForm kForms[] = {
        {B::System, "*SYSTEM", "10., 0., 0.", "10., 0., 0., 11., 0., 0."},
        {B::System, "*SYSTEM", "10., 5.", "10., 5., 0., 12., 5., 0."},
        {B::System, "*SYSTEM", "10., 0., 0., 10., 1., 0.", "10., 0., 0., 10., 3., 0.\n9., 0., 0."},
        {B::System, "*SYSTEM", "10., 0., 0., 10., 1., 0.\n10., 0., 1.",
         "10., 0., 0., 10., 2., 0.\n10., 1., 3."},
        {B::System, "*SYSTEM", "", ""},
        {B::Transform, "*TRANSFORM, NSET=TIP", "0., 1., 0., -1., 0., 0.", nullptr},
        {B::Transform, "*TRANSFORM, NSET=TIP, TYPE=R", "0., 1., 0., -1., 0., 0.", nullptr},
        {B::Transform, "*TRANSFORM, NSET=TIP, TYPE=C", "0., 0., 0., 0., 0., 1.", nullptr},
        {B::Transform, "*TRANSFORM, NSET=TIP, TYPE=S", "0., 0., 0., 0., 0., 1.", nullptr},
    };
    table.DocumentForms(kForms);
    // The solver makes no system without the transform's points.
    static constexpr DeckBlock kTransformBlocks[] = {B::Transform};
    table.NeedDataLines(kTransformBlocks);
    // A node or a node set, and its thickness.
    table.SetDataLineAction(B::NodalThickness, NodalThicknessLine, "!TR+");
    // One thickness for a set, with a trailing comma, and a thickness tapering node by node.
    static constexpr DocumentedForm kNodalThicknessForms[] = {
        {B::NodalThickness, "*NODAL THICKNESS", "NALL, 2.", nullptr},
        {B::NodalThickness, "*NODAL THICKNESS", "NALL, 2.,", nullptr},
        {B::NodalThickness, "*NODAL THICKNESS",
         "FIX, 3.\n2, 2.75\n7, 2.75\n3, 2.5\n5, 2.5\n8, 2.5\n9, 2.25\n12, 2.25\nTIP, 2.", nullptr},
    };
    table.DocumentForms(kNodalThicknessForms);
    // Members: ids or set names (a GENERATE range's fields are checked by SetRangeLine).
    table.SetDataLineAction(B::Elset, ElsetLine, "!|T");
    // The bar's stiff elements 1 and 2: ids, a range, the sets that hold them.
    static constexpr DocumentedForm kElsetForms[] = {
        {B::Elset, "*ELSET, ELSET=EHARD", "1, 2", nullptr},
        {B::Elset, "*ELSET, ELSET=EHARD", "1, 2,", nullptr},
        {B::Elset, "*ELSET, ELSET=EHARD", "1\n2", nullptr},
        {B::Elset, "*ELSET, ELSET=EHARD, GENERATE", "1, 2, 1", nullptr},
        {B::Elset, "*ELSET, ELSET=EHARD, GENERATE", "1, 2", nullptr},
        {B::Elset, "*ELSET, ELSET=EHARD", "EONE, ETWO", nullptr},
        {B::Elset, "*ELSET, ELSET=EHARD", "EONE, 2", nullptr},
        {B::Elset, "*ELSET, ELSET=EHARD", "EONE\nETWO", nullptr},
    };
    table.DocumentForms(kElsetForms);
    table.AddEndActions(kMeshEnds);
    // An element without its type has no nodes the reader could count: the deck is refused.
    static constexpr NeededParameterRow kNeeded[] = {
        {B::Element, PARAM_TYPE, kNoParameter, NeededHow::Refuse},
        {B::Nset, PARAM_NSET, kNoParameter, NeededHow::Note},
        {B::Amplitude, PARAM_NAME, kNoParameter, NeededHow::Note},
        {B::Transform, PARAM_NSET, kNoParameter, NeededHow::Note},
        {B::KinematicCoupling, PARAM_REFNODE, kNoParameter, NeededHow::Note},
    };
    table.NeedParameters(kNeeded);
}

}  // namespace PelmorOrvia
