#include "reader/actions/MeshDataLineReaders.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "catalog/ElementNodeCount.h"
#include "reader/actions/KeywordActionContext.h"
#include "reader/actions/KeywordActionTable.h"
#include "reader/actions/NodeInGlobal.h"
#include "reader/base/DeckText.h"
#include "reader/elements/abrElementList.h"
#include "reader/fields/FieldNumbers.h"
#include "reader/history/abrHistory.h"
#include "reader/interactions/abrCouplingList.h"
#include "reader/listing/ListingMessage.h"
#include "reader/model/abrModelFields.h"
#include "reader/model/abrNodePart.h"
#include "reader/records/abrParameterId.h"

namespace PelmorOrvia {
namespace {

using Context = KeywordActionContext;
using B = DeckBlock;

constexpr int kMostElementFields = 21;
constexpr int kMostNodesPerLine = 20;

bool IsMeshFieldBlank(char ch) {
    return ch == ' ' || ch == '\t';
}

// Whether the field holds blanks only (or nothing). Plain loops: the fields of the mesh lines
// are a few characters long, and the set searches of string_view cost a call per character.
bool IsBlankMeshField(std::string_view field) {
    return std::all_of(field.begin(), field.end(), IsMeshFieldBlank);
}

// A field that holds an integer and nothing more, blanks around it aside ("12ABC" and "1.5"
// do not). A blank field answers false too.
bool HoldsOnlyAnInteger(std::string_view field) {
    const char* first = field.data();
    const char* last = first + field.size();
    while (first != last && IsMeshFieldBlank(*first)) {
        ++first;
    }
    while (last != first && IsMeshFieldBlank(last[-1])) {
        --last;
    }
    if (first != last && (*first == '+' || *first == '-')) {
        ++first;
    }
    return first != last &&
           std::all_of(first, last, [](char ch) { return ch >= '0' && ch <= '9'; });
}

std::string UpperField(const DataFields& fields, int index) {
    return UpperCaseCopy(std::string(fields[static_cast<std::size_t>(index)]));
}

// ---- *AMPLITUDE ----------------------------------------------------------------------------

// Time and value pairs, read as the solver reads them: a line ends at its first blank or missing
// time (a field after it is named as not read), and a blank or missing value is 0, as every
// blank value is (a line "0., , 1., 1." holds the points (0, 0) and (1, 1)).
void AmplitudeLine(Context& c, DeckBlock, const char* text, int) {
    const int count = c.Cut(text, 8);
    if (!c.FieldsRead(count)) {
        return;
    }
    int given = 0;
    while (given < count && !c.fields.IsEmpty(static_cast<std::size_t>(given))) {
        given += 2;
    }
    double values[8] = {};
    for (int i = 0; i < given; ++i) {
        if (i < count && !c.fields.IsEmpty(static_cast<std::size_t>(i))) {
            ReadReal(c.fields[static_cast<std::size_t>(i)], values[i]);
        }
    }
    if (given > 0) {
        c.deck.history.AddAmplitudeValues(values, given);
    }
}

// ---- *NODE ---------------------------------------------------------------------------------

void NodeLine(Context& c, DeckBlock, const char* text, int) {
    const int count = c.Cut(text, 7);
    if (count == 0) {
        return;
    }
    int id = 0;
    const bool plain = ReadPlainInt(c.fields[0], id);
    if ((!plain && (!HoldsOnlyAnInteger(c.fields[0]) || !ReadInt(c.fields[0], id))) || id <= 0) {
        c.RefuseLine("the node id '%s' is not a number from 1 to 2147483647",
                     {std::string(c.fields[0])});
        return;
    }
    // A coordinate that is no number refuses the line, naming its field, and so the deck; the
    // node is still made (at 0 there), so the elements on it are not refused as well.
    // No refused number is noted when the coordinates are reached (the line starts without one,
    // and an id that noted one refused the line): each coordinate that does not read tells by a
    // note of its own whether it was refused, and leaves none behind.
    double xyz[3] = {0.0, 0.0, 0.0};
    bool coordinatesRead = true;
    for (int i = 1; i <= 3 && i < count; ++i) {
        if (!ReadRealField(c.fields[static_cast<std::size_t>(i)], xyz[i - 1])) {
            coordinatesRead = coordinatesRead && !RefusedNumber::Any();
            RefusedNumber::Clear();
        }
    }
    if (!coordinatesRead) {
        c.FieldsRead(count);
    }
    if (count >= 5) {
        // The node is held; what is not is the normal's fields, each named with its fate when
        // the line is done (KeywordActions::NameUnreadFields), and none where they are blank.
        WriteFollowUpMessage(
            c.deck.listing,
            TranslatedMessage(
                "  ...WARNING : Normal at node %d  is not a currently supported feature", id));
    }
    abrNodeBlock& block = c.deck.nodes.CurrentNodeBlock();
    if (block.Empty()) {
        // The block's first node: room for one per data line up to the next keyword.
        block.Reserve(static_cast<std::size_t>(c.deck.fields.lineMap.DataLinesFrom(c.dataLine)));
    }
    c.NoteNodeDefinedAgain(id);
    c.deck.nodes.AddNode(
        abrNode(id, NodeInGlobal(c.deck.nodes, abr3DVector(xyz[0], xyz[1], xyz[2]))));
    ++c.state.counters.nodes;
}

// ---- *ELEMENT ------------------------------------------------------------------------------

bool ElementParameter(Context& c, DeckBlock, int id, const char* text) {
    if (id == PARAM_OFFSET_ELEMENT) {
        int offset = -1;
        ReadInt(text != nullptr ? text : "", offset);
        c.deck.elements.AddBlockParameter(id, abrParameterValue::OfInt(offset));
        return true;
    }
    if (id != PARAM_TYPE && id != PARAM_ELSET && id != PARAM_INPUT) {
        return false;
    }
    std::string value(text != nullptr ? text : "");
    value.resize(std::min<std::size_t>(value.size(), DataFields::kLineLimit));
    value = UpperCaseCopy(std::move(value));
    c.deck.elements.AddBlockParameter(id, abrParameterValue::OfText(value.c_str()));
    if (id == PARAM_TYPE) {
        ElementLineState& element = c.state.readers.element;
        const auto named = [&value](const std::pair<std::string, int>& seen) {
            return seen.first == value;
        };
        if (std::none_of(element.typeLines.begin(), element.typeLines.end(), named)) {
            element.typeLines.emplace_back(value, c.dataLine);
        }
        element.type = value;
        element.expectedNodeCount = ElementNodeCount(value);
        element.beam = IsOpenBeamType(value);
    }
    return true;
}

// Node numbers from the fields at positions[first, last): the first of the line -1 when it
// does not read, the others 0. Answers the position of the first field that holds anything but
// a node number, or last when none does; a node number 0 (a mid-side node left out) is one, a
// blank field is not (the solver reads no node from it). plain, when given, holds each field's
// number already read (PlainIntFields): the fields are then only marked read.
int AppendNodes(abrElement& element, const DataFields& fields, const int positions[], int first,
                int last, bool firstOfLine, const int* plain) {
    int ids[kMostNodesPerLine];
    int count = 0;
    int refused = last;
    for (int i = first; i < last; ++i) {
        const auto index = static_cast<std::size_t>(positions[i]);
        int id = firstOfLine && i == first ? -1 : 0;
        if (plain != nullptr) {
            fields.MarkRead(index);
            id = plain[index];
            refused = refused == last && (id < 0 || fields.IsEmpty(index)) ? i : refused;
        } else if (const std::string_view field = fields[index]; ReadPlainInt(field, id)) {
            refused = refused == last && id < 0 ? i : refused;
        } else {
            const bool read = ReadInt(field, id);
            if (refused == last && (!read || id < 0 || !HoldsOnlyAnInteger(field))) {
                refused = i;
            }
        }
        ids[count++] = id;
    }
    element.AddNodes(count, ids);
    return refused;
}

// Refuses the line when AppendNodes found a node field at positions[refused] (below last) that
// holds anything but a node number; the element being built is then dropped (the refused line
// stops the import).
void RefuseNodeField(Context& c, const int positions[], int refused, int last) {
    if (c.state.readers.element.building.Id() <= 0 || refused >= last) {
        return;  // the line was refused for its element id already, or holds node numbers
    }
    const auto index = static_cast<std::size_t>(positions[refused]);
    const std::string_view field = c.fields[index];
    if (IsBlankMeshField(field)) {
        c.RefuseLine("field %s is blank: the solver reads no node of the element from it",
                     {std::to_string(index + 1)});
    } else {
        c.RefuseLine("the node '%s' of the element is not a number from 0 to 2147483647",
                     {std::string(field)});
    }
    c.state.readers.element.building.SetId(0);
}

// Adds the element being built to the current block as it stands and starts the next.
void StoreElement(Context& c) {
    ElementLineState& state = c.state.readers.element;
    // An element defined before (in this block or an earlier one) is refused at its first
    // line, as the solver refuses it, never taken in place of the first.
    if (state.building.Id() > 0 && c.deck.elements.DefinesElement(state.building.Id())) {
        const int line = c.dataLine;
        c.dataLine = state.firstLine;
        c.RefuseLine("element %s is defined again; the solver refuses an element defined twice",
                     {std::to_string(state.building.Id())});
        c.dataLine = line;
        state.building.SetId(0);
    }
    // An element whose id was refused is read to its last node and dropped.
    if (state.building.Id() > 0) {
        state.lines.Note(state.building.Id(), state.firstLine);
        c.WarnMissingNode(c.deck.elements.AddElement(state.building));
        ++c.state.counters.elements;
    }
    state.building.ClearNodes();
    state.continuation = false;
}

// An element short of nodes, stored as it stands with a warning naming its first line.
void StoreShortElement(Context& c) {
    ElementLineState& state = c.state.readers.element;
    const abrElement& element = state.building;
    if (element.Id() <= 0) {
        StoreElement(c);
        return;
    }
    c.WarnLine(state.firstLine, "Element %s has %s of the %s nodes of type %s",
               {std::to_string(element.Id()), std::to_string(element.NodeCount()),
                std::to_string(state.expectedNodeCount), state.type});
    StoreElement(c);
}

// A line short of its element's nodes goes on with the next line only when it says so: it ends
// with a comma, it is a full line of 16 fields (the first line of a 20-node element), or it gave
// no node at all (an element number alone, as a one-node element's line may be).
constexpr int kFullElementLineFields = 16;

bool EndsWithComma(const char* text) {
    const char* last = nullptr;
    for (const char* p = text; p != nullptr && *p != '\0'; ++p) {
        if (*p != ' ' && *p != '\t') {
            last = p;
        }
    }
    return last != nullptr && *last == ',';
}

// At the block's first element: room for the most elements the data lines up to the next
// keyword can hold, an element taking at least one line of 16 fields per 16 of its numbers.
void ReserveElementBlock(Context& c) {
    abrElementBlock& block = c.deck.elements.CurrentElementBlock();
    if (block.ElementCount() > 0) {
        return;
    }
    const int nodes = std::max(c.state.readers.element.expectedNodeCount, 1);
    const int linesPerElement = (nodes + 1 + kFullElementLineFields - 1) / kFullElementLineFields;
    const int lines = c.deck.fields.lineMap.DataLinesFrom(c.dataLine);
    block.Reserve(static_cast<std::size_t>(lines / linesPerElement + 1),
                  static_cast<std::size_t>(nodes));
}

void ElementLine(Context& c, DeckBlock, const char* text, int) {
    ElementLineState& state = c.state.readers.element;
    // A line without commas is cut at its blanks, whatever the count of nodes still expected:
    // "    5    7" is element 5 on node 7.
    const int count = c.Cut(text, kMostElementFields);
    // A field that is no whole number refuses the line; the element is read to its last line
    // and dropped, as for an id or node the reader refuses below.
    // Each field is read once: the usual line of plain numbers answers its declaration as it is
    // read; any other is checked against it first and read the long way.
    int plainValues[kMostElementFields];
    const bool plain = count <= kMostElementFields && PlainIntFields(c.fields, count, plainValues);
    const int* const values = plain ? plainValues : nullptr;
    const bool fieldsRead = plain || c.FieldsRead(count);
    if (state.expectedNodeCount == 0 && !state.beam) {
        // A type the reader knows no node count of: the block's elements are left out and
        // named with their type, their nodes with them; the line's fields are none of the
        // field account's (neither read nor named one by one).
        c.fields.ForgetSplit();
    }
    // Each field by its place: a blank field is no node and never moves the next one up.
    int positions[kMostElementFields];
    int kept = 0;
    for (int i = 0; i < count && kept < kMostElementFields; ++i) {
        positions[kept++] = i;
    }
    abrElement& element = state.building;
    int nodesRead = 0;
    if (state.continuation) {
        if (!fieldsRead) {
            element.SetId(0);
        }
        nodesRead = std::min({kept, state.nodesStillExpected, kMostNodesPerLine});
        // A line that ends with a comma takes its element's last nodes from the next line, as
        // the solver reads it; a next line that gives more is another element's, read as
        // nodes of this one: named at the element's first line.
        if (kept > state.nodesStillExpected && element.Id() > 0) {
            c.WarnLine(
                state.firstLine,
                "element %s's line ends with a comma: the solver reads its last %s of "
                "line %s, which gives %s fields (another element's line?)",
                {std::to_string(element.Id()),
                 state.nodesStillExpected == 1
                     ? std::string("node from the first field")
                     : std::to_string(state.nodesStillExpected) + " nodes from the fields",
                 std::to_string(c.deck.fields.lineMap.Line(c.dataLine)), std::to_string(count)});
        }
        RefuseNodeField(c, positions,
                        AppendNodes(element, c.fields, positions, 0, nodesRead, true, values),
                        nodesRead);
    } else {
        state.firstLine = c.dataLine;
        state.nodesStillExpected = state.expectedNodeCount;
        ReserveElementBlock(c);
        if (!state.beam) {
            kept = std::min(kept, state.expectedNodeCount + 1);
        }
        int id = 0;
        const std::string_view idField =
            kept > 0 ? c.fields[static_cast<std::size_t>(positions[0])] : std::string_view();
        if (!fieldsRead) {
            id = 0;
        } else if (values != nullptr && kept > 0) {
            id = values[positions[0]];
            if (id <= 0) {
                c.RefuseLine("the element id '%s' is not a number from 1 to 2147483647",
                             {std::string(idField)});
                id = 0;
            }
        } else if ((!ReadPlainInt(idField, id) &&
                    (!HoldsOnlyAnInteger(idField) || !ReadInt(idField, id))) ||
                   id <= 0) {
            c.RefuseLine("the element id '%s' is not a number from 1 to 2147483647",
                         {std::string(idField)});
            id = 0;
        }
        element.SetId(id);
        nodesRead = std::min(std::max(kept - 1, 0), kMostNodesPerLine);
        RefuseNodeField(c, positions,
                        AppendNodes(element, c.fields, positions, 1, 1 + nodesRead, true, values),
                        1 + nodesRead);
    }
    if (nodesRead >= state.nodesStillExpected) {
        StoreElement(c);
    } else if (nodesRead == 0 || count >= kFullElementLineFields || EndsWithComma(text)) {
        state.continuation = true;
        state.nodesStillExpected -= nodesRead;
    } else {
        StoreShortElement(c);
    }
}

// ---- *MPC ----------------------------------------------------------------------------------

// Fields from first on join the work constraint: node sets at once, node numbers together at
// the end. Empty fields name nothing.
void AddMpcFields(Context& c, int first, int count) {
    int ids[16];
    int idCount = 0;
    for (int i = first; i < count; ++i) {
        const std::string_view field = c.fields[static_cast<std::size_t>(i)];
        int id = 0;
        if (ReadTargetId(field, id)) {
            ids[idCount++] = id;
        } else if (!field.empty()) {
            c.deck.elements.AddMpcNodesFromSet(UpperField(c.fields, i));
        }
    }
    c.deck.elements.AddMpcNodes(ids, idCount);
}

// Starts a new work constraint of the type on the field's node or node set (none when empty).
void StartMpc(Context& c, const std::string& type, int index) {
    abrElementList& elements = c.deck.elements;
    int node = 0;
    if (ReadTargetId(c.fields[static_cast<std::size_t>(index)], node)) {
        elements.SetMpc(type, &node, 1);
    } else if (c.fields.IsEmpty(static_cast<std::size_t>(index))) {
        elements.SetMpc(type, nullptr, 0);
    } else {
        elements.SetMpcFromNodeSet(type, UpperField(c.fields, index));
    }
}

void BeamOrLinkMpcLine(Context& c, const std::string& type, const char* text, int count) {
    if (count < 3) {
        WriteFateMessage(c.deck.listing, Fate::kLeftOut, c.deck.fields.lineMap.File(c.dataLine),
                         c.deck.fields.lineMap.Line(c.dataLine),
                         TranslatedMessage("WARNING: %s is not supported!", std::string(text)));
        return;
    }
    abrElementList& elements = c.deck.elements;
    int independent = 0;
    const bool byNode = ReadTargetId(c.fields[2], independent);
    const int continues = byNode ? elements.MpcContinues(type, independent)
                                 : elements.MpcContinuesWithSet(type, UpperField(c.fields, 2));
    if (continues == 0) {
        elements.AddMpc();
        StartMpc(c, type, 2);
    }
    AddMpcFields(c, 1, 2);
}

void MpcLine(Context& c, DeckBlock, const char* text, int) {
    const int count = c.Cut(text, 16);
    if (count == 0 || !c.FieldsRead(count)) {
        return;
    }
    // A line that begins with a blank field gives neither a type nor a node (the solver stops
    // on it).
    if (c.fields.IsEmpty(0)) {
        c.LeaveOutLine("the *MPC line gives no type in its first field");
        return;
    }
    int first = 0;
    const bool firstIsNumber = ReadInt(c.fields[0], first);
    if (firstIsNumber && first != -1) {
        AddMpcFields(c, 1, count);
        return;
    }
    ++c.state.readers.element.mpcBlockConstraints;
    const std::string type = firstIsNumber ? std::string() : UpperField(c.fields, 0);
    if (type == "BEAM" || type == "LINK") {
        BeamOrLinkMpcLine(c, type, text != nullptr ? text : "", count);
        return;
    }
    c.deck.elements.AddMpc();
    StartMpc(c, type, 1);
    AddMpcFields(c, 2, count);
}

// ---- Couplings -----------------------------------------------------------------------------

// A node and the DOFs it is coupled in, as the solver reads them: a blank first DOF couples every
// DOF (a last DOF given after it is named as not read), a blank last DOF the first alone; a range
// that does not run upward within 1 to 6 is refused, never turned into another.
void KinematicCouplingLine(Context& c, DeckBlock, const char* text, int) {
    const int count = c.Cut(text, 16);
    if (count == 0 || !c.FieldsRead(count)) {
        return;
    }
    int node = 0;
    if (!ReadTargetId(c.fields[0], node)) {
        c.LeaveOutLine("field 1, '%s': a node set on a *KINEMATIC COUPLING line is not read",
                       {std::string(c.fields[0])});
        return;
    }
    // A last DOF after a blank first is not read (every DOF is coupled): it is named.
    int first = 1;
    int last = 6;
    if (!c.fields.IsEmpty(1)) {
        ReadInt(c.fields[1], first);
        last = first;
        if (!c.fields.IsEmpty(2)) {
            ReadInt(c.fields[2], last);
        }
    }
    if (first < 1 || last > 6) {
        c.RefuseLine("the degrees of freedom '%s' to '%s' are not a range from 1 to 6",
                     {std::to_string(first), std::to_string(last)});
        return;
    }
    c.deck.elements.AddCouplingEntry(node, first, last);
}

// The first and last DOF of a coupling, a blank last the first: a range the solver reads runs
// upward within 1 to 6 ("3, 1", "0, 3" and "1, 7" are refused, never turned into another).
void CouplingDofLine(Context& c, DeckBlock block, const char* text, int) {
    const int count = c.Cut(text, 2);
    if (count == 0 || !c.FieldsRead(count)) {
        return;
    }
    int first = 0;
    int last = 0;
    if (!ReadInt(c.fields[0], first)) {
        c.RefuseLine("field 1, '%s', is not a degree of freedom", {std::string(c.fields[0])});
        return;
    }
    last = first;
    ReadInt(c.fields[1], last);
    if (first > 6 || last > 6) {
        c.RefuseLine("the degrees of freedom '%s' to '%s' are not a range from 1 to 6",
                     {std::to_string(first), std::to_string(last)});
        return;
    }
    // CalculiX takes the translations alone in a kinematic coupling and refuses a rotation;
    // the host holds the rotation as Abaqus reads it: a note.
    if (block == B::Kinematic && last > 3) {
        c.RemarkLine(c.dataLine,
                     "the *KINEMATIC line names DOF %s: CalculiX takes DOFs 1 to 3 of a kinematic "
                     "coupling and refuses the deck",
                     {std::to_string(last)});
    }
    c.deck.couplings.AddDofRange(first, last);
}

// ---- *EQUATION -----------------------------------------------------------------------------

// The terms of an equation line (node or node set, DOF, coefficient). Every term gives its DOF
// and coefficient: a blank one is refused, never taken from the term before.
// A term may name a node set in its node's place, as Abaqus reads it (the equation for each node
// of the set); ccx 2.20 reads node numbers only and stops on such a line ("*ERROR reading
// *EQUATION", measured): said at the line, once.
void EquationTerms(Context& c, int count) {
    bool setNoted = false;
    for (int i = 0; i + 2 < count; i += 3) {
        ++c.state.readers.equationTermsGiven;
        const auto at = static_cast<std::size_t>(i);
        int dof = 0;
        double coefficient = 0.0;
        for (const std::size_t field : {at, at + 1, at + 2}) {
            if (c.fields.IsEmpty(field)) {
                c.RefuseLine("field %s of the equation term is blank", {std::to_string(field + 1)});
                return;
            }
        }
        ReadInt(c.fields[at + 1], dof);
        ReadFortranReal(c.fields[at + 2], coefficient);
        int node = 0;
        if (ReadTargetId(c.fields[at], node)) {
            c.deck.history.AddEquationTerm(node, dof, coefficient);
        } else {
            const std::string name = UpperField(c.fields, i);
            const abrNodeSet* set = c.deck.nodes.NodeSetByName(name);
            if (set != nullptr && !c.WithinTargetBound(set->Count())) {
                return;
            }
            c.deck.history.AddEquationSetTerms(name.c_str(), dof, coefficient);
            if (!setNoted) {
                setNoted = true;
                c.RemarkLine(c.dataLine,
                             "equation term %s names the node set %s: held as Abaqus reads it, "
                             "an equation for each node of the set; ccx 2.20 reads node numbers "
                             "only and stops on the line",
                             {std::to_string(i / 3 + 1), name});
            }
        }
    }
}

void EquationLine(Context& c, DeckBlock, const char* text, int) {
    int count = c.Cut(text, 12);
    if (count > 0 && c.fields.IsEmpty(static_cast<std::size_t>(count - 1))) {
        --count;
    }
    // A count line whose count is blank: the solver reads no equation from it.
    if (count == 0) {
        c.RefuseLine("the equation's count of terms is blank");
        return;
    }
    DataLineReaderState& readers = c.state.readers;
    // The solver reads a count where the equation before has all its terms (or at the block's
    // start) and takes its first field alone: a field past it is not read, and named so.
    const bool countDue = readers.equationCountLine == 0 ||
                          readers.equationTermsGiven >= readers.equationTermsCounted;
    if (countDue && count == 2) {
        count = 1;
    }
    // The solver reads the terms its count still needs: fields past them are not read, and
    // named so, even where they make no whole term.
    const int needed = readers.equationTermsCounted - readers.equationTermsGiven;
    if (!countDue && count >= 3 && count % 3 != 0 && needed > 0 && 3 * needed <= count) {
        count = 3 * needed;
    }
    if (!c.FieldsRead(count)) {
        return;
    }
    if (count >= 2 && count % 3 != 0) {
        c.RefuseLine("the equation line ends in an incomplete term (node, DOF and coefficient)");
        return;
    }
    if (count >= 2) {
        // Terms before any count line: the count line was blank or left out, and the solver
        // takes this line for it.
        // Terms past those the count line counts: the solver reads this line as the next
        // equation's count line (the count line between them is blank or missing).
        const bool pastTheCount = readers.equationCountLine != 0 &&
                                  readers.equationTermsCounted > 0 &&
                                  readers.equationTermsGiven >= readers.equationTermsCounted;
        if (readers.equationCountLine == 0 || pastTheCount) {
            // On the block's first line, what is missing is the block's own count line: named
            // at its keyword line too (a blank count line is no data line).
            if (!pastTheCount && c.state.readers.equationLine == 1) {
                const int line = c.dataLine;
                c.dataLine = c.deck.fields.lineMap.KeywordLineAtOrBefore(line);
                c.RefuseLine(
                    "the *EQUATION block begins without the equation's count of terms: "
                    "its first data line, line %s, gives terms",
                    {std::to_string(c.deck.fields.lineMap.Line(line))});
                c.dataLine = line;
            }
            c.RefuseLine(
                "the line gives equation terms where the solver reads the equation's count of "
                "terms (the count line is blank or missing)");
            return;
        }
        EquationTerms(c, count);
        return;
    }
    int& line = readers.equationLine;
    if (line > 1) {
        CheckEquationTerms(c);
        c.deck.history.AddEquation();
    }
    c.deck.history.SetEquationLine(c.dataLine);
    ++line;
    readers.equationTermsCounted = 0;
    ReadInt(c.fields[0], readers.equationTermsCounted);
    readers.equationTermsGiven = 0;
    readers.equationCountLine = c.dataLine;
}

}  // namespace

void CheckEquationTerms(KeywordActionContext& c) {
    DataLineReaderState& readers = c.state.readers;
    if (readers.equationCountLine > 0 &&
        readers.equationTermsCounted != readers.equationTermsGiven) {
        // The count is held as the terms given: the line is changed, nothing of it lost.
        c.ChangeLine(readers.equationCountLine, std::string(),
                     "the equation counts %s terms and its lines give %s: it is read with the "
                     "terms its lines give",
                     {std::to_string(readers.equationTermsCounted),
                      std::to_string(readers.equationTermsGiven)});
    }
    readers.equationCountLine = 0;
}

void EndElementLines(KeywordActionContext& c) {
    ElementLineState& state = c.state.readers.element;
    if (state.continuation) {
        StoreShortElement(c);
    }
}

void AddMeshDataLineReaders(KeywordActionTable& table) {
    table.SetDataLineAction(B::Amplitude, AmplitudeLine, "|R");
    // Pairs of time and value, four a line and on over further lines; the time's and the
    // value's forms.
    static constexpr DocumentedForm kAmplitudeForms[] = {
        {B::Amplitude, "*AMPLITUDE, NAME=A", "0., 0., 1., 1.", nullptr},
        {B::Amplitude, "*AMPLITUDE, NAME=A", "0., 0., 0.5, 0.2, 1., 1.", nullptr},
        {B::Amplitude, "*AMPLITUDE, NAME=A", "0., 0., 0.25, 0.1, 0.5, 0.4, 0.75, 0.6\n1., 1.",
         nullptr},
        {B::Amplitude, "*AMPLITUDE, NAME=A, DEFINITION=TABULAR", "0., 0., 1., 1.", nullptr},
        {B::Amplitude, "*AMPLITUDE, NAME=A, TIME=STEP TIME", "0., 0., 1., 1.", nullptr},
        {B::Amplitude, "*AMPLITUDE, NAME=A, TIME=TOTAL TIME", "0., 0., 1., 1.", nullptr},
        {B::Amplitude, "*AMPLITUDE, NAME=A, VALUE=RELATIVE", "0., 0., 1., 1.", nullptr},
        {B::Amplitude, "*AMPLITUDE, NAME=A", "0., 0., 1., 1.,", nullptr},
    };
    table.DocumentForms(kAmplitudeForms);
    // The node id is checked by the reader (an id from 1); a normal after the coordinates is
    // named, not read.
    table.SetDataLineAction(B::Node, NodeLine, "!-RRR");
    // The bar's tip nodes: every coordinate given, trailing ones left off or blank, in a
    // rectangular, cylindrical (r, theta, z) or spherical system.
    static constexpr DocumentedForm kNodeForms[] = {
        {B::Node, "*NODE, NSET=NALL",
         "13, 3., 0., 0.\n14, 3., 1., 0.\n15, 3., 1., 1.\n16, 3., 0., 1.", nullptr},
        {B::Node, "*NODE", "13, 3., 0., 0.\n14, 3., 1., 0.\n15, 3., 1., 1.\n16, 3., 0., 1.",
         nullptr},
        {B::Node, "*NODE, NSET=NALL", "13, 3.\n14, 3., 1.\n15, 3., 1., 1.\n16, 3., 0., 1.",
         nullptr},
        {B::Node, "*NODE, NSET=NALL", "13, 3., , \n14, 3., 1., \n15, 3., 1., 1.\n16, 3., , 1.",
         nullptr},
        {B::Node, "*NODE, NSET=NALL",
         "13, 3., 0., 0.,\n14, 3., 1., 0.,\n15, 3., 1., 1.,\n16, 3., 0., 1.,", nullptr},
        {B::Node, "*NODE, NSET=NALL, SYSTEM=R",
         "13, 3., 0., 0.\n14, 3., 1., 0.\n15, 3., 1., 1.\n16, 3., 0., 1.", nullptr},
        {B::Node, "*NODE, NSET=NALL, SYSTEM=C",
         "13, 3., 0., 0.\n14, 3.16227766016838, 18.4349488229220, 0.\n"
         "15, 3.16227766016838, 18.4349488229220, 1.\n16, 3., 0., 1.",
         nullptr},
        {B::Node, "*NODE, NSET=NALL, SYSTEM=S",
         "13, 3., 0., 0.\n14, 3.16227766016838, 18.4349488229220, 0.\n"
         "15, 3.31662479035540, 18.4349488229220, 17.5484006137923\n"
         "16, 3.16227766016838, 0., 18.4349488229220",
         nullptr},
    };
    table.DocumentForms(kNodeForms);
    table.SetParameterAction(B::Element, ElementParameter);
    // The element id and its nodes (a node 0 leaves a mid-side node out).
    table.SetDataLineAction(B::Element, ElementLine, "!|I");
    // The bar's tip brick: its nodes on one line, or on over a second; a quadratic brick's
    // twenty nodes over two lines.
    static constexpr DocumentedForm kElementForms[] = {
        {B::Element, "*ELEMENT, TYPE=C3D8, ELSET=EALL", "3, 9, 13, 14, 10, 12, 16, 15, 11",
         nullptr},
        {B::Element, "*ELEMENT, ELSET=EALL, TYPE=C3D8", "3, 9, 13, 14, 10, 12, 16, 15, 11",
         nullptr},
        {B::Element, "*ELEMENT, TYPE=C3D8, ELSET=EALL", "3, 9, 13, 14, 10,\n12, 16, 15, 11",
         nullptr},
        {B::Element, "*ELEMENT, TYPE=C3D8, ELSET=EALL", "3,\n9, 13, 14, 10, 12, 16, 15, 11",
         nullptr},
        {B::Element, "*ELEMENT, TYPE=C3D8, ELSET=EALL", "3, 9, 13, 14, 10, 12, 16, 15, 11,",
         nullptr},
        {B::Element, "*ELEMENT, TYPE=C3D20, ELSET=EALL",
         "3, 9, 13, 14, 10, 12, 16, 15, 11, 101, 102, 103, 104, 105, 106, 107,\n108, 109, 110, "
         "111, 112",
         nullptr},
    };
    table.DocumentForms(kElementForms);
    // A type label or a node, then nodes or node sets.
    table.SetDataLineAction(B::Mpc, MpcLine, "!-|T");
    // The tip's nodes held in a plane, a node on the bar's line, a distance kept; a node list
    // that goes on over a second line.
    static constexpr DocumentedForm kMpcForms[] = {
        {B::Mpc, "*MPC", "PLANE, 13, 14, 15, 16", nullptr},
        {B::Mpc, "*MPC", "STRAIGHT, 9, 1, 13", nullptr},
        {B::Mpc, "*MPC", "BEAM, 13, 16", nullptr},
        {B::Mpc, "*MPC", "PLANE, 13, 14, 15, 16\nBEAM, 13, 16", nullptr},
        {B::Mpc, "*MPC", "PLANE, 13, 14,\n15, 16", nullptr},
    };
    table.DocumentForms(kMpcForms);
    // A DOF range runs up (ccx refuses "3, 1"; the declaration names the field).
    table.SetDataLineAction(B::KinematicCoupling, KinematicCouplingLine, "!TDD^");
    // ccx does not read *KINEMATIC COUPLING: each form against the same DOFs given as a range
    // (a node set, which the import does not read there, is named).
    static constexpr DocumentedForm kKinematicCouplingForms[] = {
        {B::KinematicCoupling, "*KINEMATIC COUPLING, REF NODE=17",
         "13, 1, 3\n14, 1, 3\n15, 1, 3\n16, 1, 3",
         "*KINEMATIC COUPLING, REFNODE=17\n13, 1, 3\n14, 1, 3\n15, 1, 3\n16, 1, 3"},
        {B::KinematicCoupling, "*KINEMATIC COUPLING, REF NODE=17", "13, 1\n14, 1\n15, 1\n16, 1",
         "13, 1, 1\n14, 1, 1\n15, 1, 1\n16, 1, 1"},
        {B::KinematicCoupling, "*KINEMATIC COUPLING, REF NODE=17", "13\n14\n15\n16",
         "13, 1, 6\n14, 1, 6\n15, 1, 6\n16, 1, 6"},
        {B::KinematicCoupling, "*KINEMATIC COUPLING, REF NODE=17", "TIP, 1, 3",
         "13, 1, 3\n14, 1, 3\n15, 1, 3\n16, 1, 3"},
    };
    table.DocumentForms(kKinematicCouplingForms);
    table.SetDataLineAction(B::Kinematic, CouplingDofLine, "!DD^");
    table.SetDataLineAction(B::Distributing, CouplingDofLine, "!DD^");
    // A term that loses its DOF or coefficient makes another equation: its line is refused.
    table.SetDataLineAction(B::Equation, EquationLine, "!|TDR");
    // The count of terms, then the terms, four a line and on over further lines; a node set in
    // a node's place.
    static constexpr DocumentedForm kEquationForms[] = {
        {B::Equation, "*EQUATION", "2\n14, 2, 1., 15, 2, -1.", nullptr},
        {B::Equation, "*EQUATION", "3\n14, 2, 1., 15, 2, -0.5, 16, 2, -0.5", nullptr},
        {B::Equation, "*EQUATION",
         "5\n14, 2, 1., 15, 2, -0.25, 16, 2, -0.25, 10, 2, -0.25\n11, 2, -0.25", nullptr},
        {B::Equation, "*EQUATION", "2\n14, 2, 1., 15, 2, -1.\n2\n14, 3, 1., 15, 3, -1.", nullptr},
        {B::Equation, "*EQUATION", "2\nTIPA, 2, 1., TIPB, 2, -1.", nullptr},
    };
    table.DocumentForms(kEquationForms);
    // A node or element block is its lines (or the file INPUT= names); a kinematic coupling
    // couples the nodes its lines name; an equation is its lines (the solver stops on one
    // without them).
    static constexpr DeckBlock kBlocksOfLines[] = {B::Node, B::Element, B::KinematicCoupling,
                                                   B::Equation};
    table.NeedDataLines(kBlocksOfLines);
}

}  // namespace PelmorOrvia
