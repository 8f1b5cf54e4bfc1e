#include "reader/actions/HistoryKeywordActions.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/StepControlForms.h"
#include "pelmor_api/base/Tolerance.h"
#include "reader/actions/InteractionKeywordActions.h"
#include "reader/actions/KeywordActionContext.h"
#include "reader/actions/KeywordActionTable.h"
#include "reader/actions/OutputRequestActions.h"
#include "reader/base/DeckText.h"
#include "reader/elements/abrElementList.h"
#include "reader/fields/FieldNumbers.h"
#include "reader/history/abrHistory.h"
#include "reader/history/abrLoadBCKind.h"
#include "reader/interactions/abrInteraction.h"
#include "reader/interactions/abrInteractionList.h"
#include "reader/listing/ListingMessage.h"
#include "reader/model/abrModelFields.h"
#include "reader/records/ParameterText.h"
#include "reader/records/ParameterTrace.h"
#include "reader/records/abrParameterId.h"

namespace PelmorOrvia {
namespace {

using Context = KeywordActionContext;
using B = DeckBlock;
using F = ValueForm;

// ---- Steps and procedures ------------------------------------------------------------------

struct ProcedureKeyword {
    DeckBlock block;
    const char* procedure;
    const char* line;
};

const ProcedureKeyword kProcedures[] = {
    {B::Static, "STATIC", "  ...Done parsing *STATIC Line"},
    {B::Buckle, "BUCKLE", "  ...Done parsing *BUCKLE Line"},
    {B::Frequency, "FREQ", "  ...Done parsing *FREQUENCY Line"},
    {B::HeatTransfer, "HEAT TRANSFER", "  ...Done parsing *HEAT TRANSFER Line"},
};

void EndStepKeyword(Context& c, DeckBlock) {
    HistoryActionState& h = c.state.history;
    if (h.stepOpen) {
        // The solver refuses a *STEP inside a step; here the open step reads on.
        c.WarnLine(c.blockLine,
                   "*STEP inside step %s, which no *END STEP closes before it: the two are read "
                   "as one step",
                   {std::to_string(c.deck.history.StepCount() + 1)});
    }
    h.procedureLine = 0;
    h.inHistoryData = true;
    c.WriteDoneOnce(B::Step, "  ...Done parsing *STEP Line");
    c.deck.history.SetStepProcedure("UNKNOWN");
    c.deck.history.SetStepLine(c.dataLine);
    h.stepOpen = true;
    h.frequencyStep = false;
    h.loadKindsInStep.clear();
    StartStepOutputs(c);
}

void EndProcedure(Context& c, DeckBlock block) {
    // The solver needs an eigenvalue procedure's number of eigenvalues (a line left out for its
    // fields was named at itself).
    HistoryActionState& h = c.state.history;
    if ((block == B::Frequency || block == B::Buckle) && !h.eigenvaluesGiven &&
        !c.state.blockLinesLeftOut.test(static_cast<std::size_t>(block))) {
        c.WarnLine(c.blockLine,
                   "%s gives no number of eigenvalues, which the solver needs: the step takes "
                   "the import's default",
                   {block == B::Frequency ? "*FREQUENCY" : "*BUCKLE"});
    }
    h.eigenvaluesGiven = false;
    h.buckleLanczos = false;
    h.frequencySubspace = false;
    if (h.stepOpen && h.procedureLine != 0) {
        // A step holds one procedure; ccx reads a second one (a second *STATIC, a *FREQUENCY
        // after it) otherwise than as a part of the first.
        c.WarnLine(c.blockLine,
                   "a second procedure in step %s: this one is read over the one before it",
                   {std::to_string(c.deck.history.StepCount() + 1)});
    }
    h.procedureLine = c.blockLine;
    for (const ProcedureKeyword& row : kProcedures) {
        if (row.block == block) {
            c.deck.history.SetStepProcedure(row.procedure);
            c.deck.history.SetStepProcedureLine(c.blockLine);
            c.state.history.frequencyStep = block == B::Frequency;
            SetStepOutputDialog(c, block);
            c.WriteLine(row.line);
        }
    }
}

void EndEndStep(Context& c, DeckBlock) {
    HistoryActionState& h = c.state.history;
    if (!h.stepOpen) {
        // The solver refuses an *END STEP that closes no step (one given twice, one before any
        // *STEP); it ends nothing here, and says so.
        c.WarnLine(c.blockLine,
                   "*END STEP ends no step (no *STEP opens one before it): it is "
                   "left out");
        return;
    }
    EndStepOutputs(c);
    EndStepFrictionChange(c);
    c.deck.history.EndStep();
    ++c.state.counters.steps;
    c.WriteDoneOnce(B::EndStep, "  ...Done parsing *END STEP Line");
    h.stepOpen = false;
}

// ---- Loads and boundary conditions ---------------------------------------------------------

// What drops a stored block at its end.
enum class LoadDrop { Never, OnPretension, OnSkippedLine };

struct LoadKeyword {
    DeckBlock block;
    int kind;
    bool historyOnly;     // skipped outside history data, with its skip line
    bool marksInHistory;  // carries the in-history flag (the model-data keywords)
    LoadDrop drop;
    DeckBlock lineKey;  // whose once-flags its lines use
    const char* doneLine;
    const char* skipLine;
    std::int32_t SummaryCounters::*counter;
    std::int32_t SummaryCounters::*detail;  // the sub-row, or null
    bool countedWhenSkipped;
};

constexpr const char* kDsloadNotes[] = {
    "  ...*DSLOAD with label P is imported as a pressure on the element faces of its surface "
    "(shell elements and solid faces alike).",
};

using S = SummaryCounters;

const LoadKeyword kLoadKeywords[] = {
    {B::Boundary, LOAD_BOUNDARY, false, true, LoadDrop::OnPretension, B::Boundary,
     "  ...Done parsing *BOUNDARY Block", nullptr, &S::constraints, nullptr, false},
    {B::Cload, LOAD_CLOAD, true, false, LoadDrop::OnPretension, B::Cload,
     "  ...Done parsing *CLOAD Block", "  ...Skipping *CLOAD Block - Not in History Data",
     &S::loads, &S::cloads, false},
    {B::Dload, LOAD_DLOAD, true, false, LoadDrop::OnSkippedLine, B::Dload,
     "  ...Done parsing *DLOAD Block", "  ...Skipping *DLOAD Block - not in History Data",
     &S::loads, &S::dloads, false},
    {B::Dsload, LOAD_DLOAD, true, false, LoadDrop::OnSkippedLine, B::Dload,
     "  ...Done parsing *DSLOAD Block", "  ...Skipping *DSLOAD Block - not in History Data",
     &S::loads, &S::dloads, false},
    {B::Cflux, LOAD_CFLUX, true, false, LoadDrop::Never, B::Cflux, "  ...Done parsing *CFLUX Block",
     "  ...Skipping *CFLUX Block - Not in History Data", &S::loads, nullptr, false},
    {B::Dflux, LOAD_DFLUX, true, false, LoadDrop::Never, B::Dflux, "  ...Done parsing *DFLUX Block",
     "  ...Skipping *DFLUX Block - not in History Data", &S::loads, nullptr, false},
    {B::Cfilm, LOAD_CFILM, true, false, LoadDrop::Never, B::Cfilm, "  ...Done parsing *CFILM Block",
     "  ...Skipping *CFILM Block - Not in History Data", &S::loads, nullptr, false},
    {B::Temperature, LOAD_TEMPERATURE, true, false, LoadDrop::Never, B::Temperature,
     "  ...Done parsing *TEMPERATURE Block",
     "  ...Skipping *TEMPERATURE Block - Not in History Data", &S::loads, nullptr, true},
    {B::Radiate, LOAD_RADIATE, false, true, LoadDrop::Never, B::Radiate,
     "  ...Done parsing *RADIATE Block", nullptr, &S::loads, nullptr, false},
    {B::Film, LOAD_SFILM, false, true, LoadDrop::Never, B::Film, "  ...Done parsing *SFILM Block",
     nullptr, &S::constraints, nullptr, false},
    {B::Sfilm, LOAD_SFILM, false, true, LoadDrop::Never, B::Film, "  ...Done parsing *SFILM Block",
     nullptr, &S::constraints, nullptr, false},
};

}  // namespace

int LoadKindOfBlock(DeckBlock block) {
    // Asked for every data line of the deck: the rows are spread over the blocks once.
    static const std::array<int, kDeckBlockCount> kKinds = [] {
        std::array<int, kDeckBlockCount> kinds{};
        for (const LoadKeyword& row : kLoadKeywords) {
            kinds[static_cast<std::size_t>(row.block)] = row.kind;
        }
        return kinds;
    }();
    const auto index = static_cast<std::size_t>(block);
    return index < kKinds.size() ? kKinds[index] : 0;
}

namespace {

const LoadKeyword& LoadKeywordOf(DeckBlock block) {
    for (const LoadKeyword& row : kLoadKeywords) {
        if (row.block == block) {
            return row;
        }
    }
    return kLoadKeywords[0];  // not reached: only the load blocks have these actions
}

// Parameters that change what a load block's lines mean and that the import does not read: a
// block giving one (with another value than the plain one, where that is named) is skipped
// whole with a warning, never read as the plain kind (a velocity as a displacement, a user
// subroutine's values as the deck's, a held position as zero).
struct UnreadMeaning {
    DeckBlock block;
    int id;
    const char* name;
    const char* plainValue;  // null: any use of the parameter
};
const UnreadMeaning kUnreadMeanings[] = {
    {B::Boundary, PARAM_TYPE, "TYPE", "DISPLACEMENT"},
    {B::Boundary, PARAM_USER, "USER", nullptr},
    {B::Boundary, PARAM_FIXED, "FIXED", nullptr},
    {B::Temperature, PARAM_USER, "USER", nullptr},
    {B::Temperature, PARAM_FILE, "FILE", nullptr},
    // A follower force turns with its node; the host's forces keep their direction.
    {B::Cload, PARAM_FOLLOWER, "FOLLOWER", nullptr},
};

// Whether the parameter is one of them: the plain value read, any other skipping the block.
bool NoteUnreadMeaning(Context& c, DeckBlock block, int id, const abrParameterValue& value) {
    for (const UnreadMeaning& row : kUnreadMeanings) {
        if (row.block != block || row.id != id) {
            continue;
        }
        const std::string given = UpperCaseCopy(TextOf(value));
        if (row.plainValue != nullptr && given == row.plainValue) {
            // The plain kind is how the block's lines are read: the value is taken.
            ParameterTrace::MarkOpenRead();
            return true;
        }
        HistoryActionState& h = c.state.history;
        h.unreadParameter = given.empty() ? row.name : std::string(row.name) + "=" + given;
        h.unreadParameterLine = c.dataLine;
        return true;
    }
    return false;
}

// The lines of the block that no listing line named yet, named at the keyword line and left out
// with it.
void LeaveOutBlockLines(Context& c, const LoadKeyword& row, const char* why) {
    KeywordActionState::LoadLineTally& tally = c.state.loadLines;
    const std::int64_t unnamed = tally.blockRead - tally.blockNamed;
    if (unnamed <= 0) {
        return;
    }
    c.LeaveOutBlock(c.blockLine, "%s %s: its %s data lines are left out",
                    {DeckBlockName(row.block), why, std::to_string(unnamed)});
    tally.named[row.kind] += unnamed;
}

// The load's parameter list keeps the value inside a step (the trace follows whether the
// upload reads it); before the first step the block keeps none of them.
bool LoadParameter(Context& c, DeckBlock block, int id, const abrParameterValue& value) {
    HistoryActionState& h = c.state.history;
    if (block == B::Boundary || block == B::Cload) {
        h.pretensionLoad = false;
    }
    const bool meaning = NoteUnreadMeaning(c, block, id, value);
    if (!h.inHistoryData) {
        return meaning;
    }
    c.deck.history.AddLoadBCParameter(id, value);
    if (id != PARAM_OP) {
        return true;
    }
    // OP is read here, whether or not the block has lines: NEW drops the step's earlier loads of
    // the kind (a block without lines does only that), MOD is what a block does without it.
    // Any other value stays unread and is named. The solver reads OP on the first block of a kind
    // in a step only: on a later one NEW changes nothing, noted.
    const std::string op = UpperCaseCopy(TextOf(value));
    const int kind = LoadKeywordOf(block).kind;
    if (op == "NEW" && h.loadKindsInStep.count(kind) != 0) {
        c.RemarkLine(c.dataLine,
                     "%s, OP=NEW on a later block of its kind in the step changes nothing, as "
                     "the solver reads it (it reads OP on the first block only)",
                     {DeckBlockName(block)});
    } else if (op == "NEW") {
        c.deck.history.SetStepLoadOption(kind, 1);
    }
    if (op == "NEW" || op == "MOD") {
        ParameterTrace::MarkOpenRead();
    }
    return true;
}

bool IsDropped(const LoadKeyword& row, const HistoryActionState& h) {
    switch (row.drop) {
        case LoadDrop::OnPretension:
            return h.pretensionLoad;
        case LoadDrop::OnSkippedLine:
            return h.skippedLine;
        case LoadDrop::Never:
            break;
    }
    return false;
}

void ClearBlockFlags(const LoadKeyword& row, HistoryActionState& h) {
    if (row.drop == LoadDrop::OnPretension) {
        h.pretensionLoad = false;
    }
    if (row.drop == LoadDrop::OnSkippedLine) {
        h.skippedLine = false;
    }
}

void StoreLoad(Context& c, const LoadKeyword& row) {
    abrHistory& history = c.deck.history;
    const bool inHistory = c.state.history.inHistoryData;
    if (row.marksInHistory) {
        history.SetLoadBCInHistory(inHistory ? 1 : 0);
    }
    history.SetLoadBCKind(row.kind);
    if (history.CurrentLoadBC().Line() == 0) {
        // The keyword line, where the step's state notes what it makes of the block.
        history.SetLoadBCLine(c.blockLine);
    }
    const std::string amplitude =
        ParameterText(history.CurrentLoadBC().Parameters(), PARAM_AMPLITUDE);
    if (!amplitude.empty()) {
        c.state.history.amplitudeReferences.push_back(
            {c.dataLine, DeckBlockName(row.block), UpperCaseCopy(amplitude)});
    }
    // A block whose every line was left out (each named) is no load of the summary; a block
    // given without lines (OP=NEW alone) still is.
    const bool counted =
        history.CurrentLoadBC().ItemCount() > 0 || c.state.loadLines.blockRead == 0;
    history.AddLoadBC();
    if (c.WriteDoneOnce(row.lineKey, row.doneLine) && row.block == B::Dsload) {
        for (const char* note : kDsloadNotes) {
            c.WriteLine(note);
        }
    }
    if (!counted) {
        return;
    }
    ++(c.state.counters.*row.counter);
    if (row.detail != nullptr) {
        ++(c.state.counters.*row.detail);
    }
}

void EndLoad(Context& c, DeckBlock block) {
    const LoadKeyword& row = LoadKeywordOf(block);
    HistoryActionState& h = c.state.history;
    if (row.historyOnly && !h.inHistoryData) {
        c.deck.history.ResetLoadBC();
        c.WriteSkipOnce(row.lineKey, row.skipLine);
        LeaveOutBlockLines(c, row, "is read only inside a step");
        if (row.countedWhenSkipped) {
            ++(c.state.counters.*row.counter);
        }
    } else if (!h.unreadParameter.empty()) {
        c.deck.history.ResetLoadBC();
        c.LeaveOutBlock(h.unreadParameterLine,
                        "%s block skipped: its parameter %s changes what the block means and "
                        "is not read by the import",
                        {DeckBlockName(block), h.unreadParameter});
        // The warning names the block's lines, read or not: the ledger counts them as named.
        KeywordActionState::LoadLineTally& tally = c.state.loadLines;
        tally.named[row.kind] += std::max<std::int64_t>(0, tally.blockRead - tally.blockNamed);
    } else if (IsDropped(row, h) && c.deck.history.CurrentLoadBC().ItemCount() == 0) {
        // Every line went to the pre-tension loads or was named as skipped: nothing is lost.
        c.deck.history.ResetLoadBC();
        if (row.drop == LoadDrop::OnSkippedLine) {
            c.WriteLine(row.doneLine);
        }
    } else {
        StoreLoad(c, row);
    }
    h.unreadParameter.clear();
    if (h.inHistoryData) {
        h.loadKindsInStep.insert(row.kind);
    }
    ClearBlockFlags(row, h);
    c.state.loadLines.blockRead = 0;
    c.state.loadLines.blockNamed = 0;
}

// *TEMPERATURE lines: node or node set, temperature, and perhaps two gradients. A blank or
// missing temperature or gradient is 0, as the solver reads it ("NALL" alone is 0 on every node
// of NALL); a field past the fourth is not read, and so named at its line. The solver reads a
// line without a comma as one field, its blanks left out ("NALL 120." is the set "NALL120."):
// such a line of more than one word is left out and named, never read as two fields.
void TemperatureLine(Context& c, DeckBlock, const char* text, int noComma) {
    if (!c.state.history.inHistoryData) {
        return;
    }
    DataFields& fields = c.fields;
    const int count = c.Cut(text, 4);
    if (noComma != 0 && count > 1) {
        std::string joined;
        for (int i = 0; i < count; ++i) {
            joined += fields[static_cast<std::size_t>(i)];
        }
        c.LeaveOutLine("the line has no comma: the solver reads it as the one field '%s'",
                       {joined});
        return;
    }
    abrHistory& history = c.deck.history;
    // A temperature or gradient that is no number leaves the line out: never read as 0.
    if (!c.FieldsRead(count)) {
        return;
    }
    if (count < 1 || fields.IsEmpty(0)) {
        (void)fields[0];
        c.LeaveOutLine("field 1 is blank: it names no node or set");
        return;
    }
    int node = 0;
    RefusedNumber::Clear();
    const bool onNode = ReadTargetId(fields[0], node);
    if (!onNode && RefusedNumber::Any()) {
        RefusedNumber::Clear();
        c.LeaveOutLine("field 1, '%s', is neither a node number nor a set name",
                       {std::string(fields[0])});
        return;
    }
    const std::string set = onNode ? std::string() : std::string(fields[0]);
    double temperature = 0.0;
    ReadReal(fields[1], temperature);
    if (count <= 2) {
        onNode ? history.SetItemTemperatureOnNode(node, temperature)
               : history.SetItemTemperatureOnSet(set, temperature);
    } else {
        double first = 0.0;
        double second = 0.0;
        // The host holds a node's temperature alone: a gradient through a shell or beam
        // changes what the solver computes, so its fields stay unread and are named with
        // the line; gradients of 0 lose nothing, and are read as the 0 the host holds.
        ReadReal(fields.Peek(2), first);
        ReadReal(fields.Peek(3), second);
        const bool graded = first != 0.0 || second != 0.0;
        if (!graded) {
            ReadReal(fields[2], first);
            ReadReal(fields[3], second);
        }
        onNode ? history.SetItemGradientsOnNode(node, temperature, first, second)
               : history.SetItemGradientsOnSet(set, temperature, first, second);
    }
    history.AddLoadItem(c.dataLine);
}

// ---- Model changes -------------------------------------------------------------------------

constexpr int kContactPairChange = 1;

// ---- *FILM PROPERTY ------------------------------------------------------------------------

bool FilmPropertyName(Context& c, DeckBlock, int id, const abrParameterValue& value) {
    if (id != PARAM_NAME) {
        return false;
    }
    c.deck.history.SetFilmPropertyName(TextOf(value));
    return true;
}

// A block with its NAME is stored for the film lines that name it; one without is named at its
// line and left out (no line can name it).
void EndFilmProperty(Context& c, DeckBlock) {
    abrHistory& history = c.deck.history;
    if (c.state.blockLeftOut) {
        history.DropFilmProperty();
        return;
    }
    if (!history.WorkFilmPropertyNamed()) {
        history.DropFilmProperty();
        c.LeaveOutBlock(
            c.blockLine,
            "*FILM PROPERTY gives no NAME, so no film line can name it: it is left out");
        return;
    }
    // ccx knows no *FILM PROPERTY: it reads the line as a *FILM (refused in model data, its
    // rows no film lines in a step) and stops.
    c.RemarkLine(c.blockLine,
                 "*FILM PROPERTY %s is held as Abaqus reads it, a film coefficient over "
                 "temperature; ccx 2.20 reads the keyword as *FILM and stops on it",
                 {history.WorkFilmPropertyName()});
    history.AddFilmProperty(c.blockLine);
    c.WriteDoneOnce(B::FilmProperty, "  ...Done parsing *FILM PROPERTY Block");
}

bool ModelChangeType(Context& c, DeckBlock, int id, const abrParameterValue& value) {
    if (id != PARAM_TYPE) {
        return false;
    }
    c.deck.history.MarkModelChange();
    c.deck.history.AddModelChangeType(TextOf(value) == "CONTACTPAIR" ? kContactPairChange : 0);
    return true;
}

bool ModelChangeAdd(Context& c, DeckBlock, int id, const abrParameterValue& value) {
    if (id != PARAM_ADD) {
        return false;
    }
    c.deck.history.AddModelChangeText(TextOf(value));
    c.deck.history.AddModelChangeRemoveBit(false);
    return true;
}

bool ModelChangeRemove(Context& c, DeckBlock, int id, const abrParameterValue&) {
    if (id != PARAM_REMOVE) {
        return false;
    }
    c.deck.history.AddModelChangeText("NONE");
    c.deck.history.AddModelChangeRemoveBit(true);
    return true;
}

// An element line of *MODEL CHANGE: element ids and element set names, as the solver reads
// them (a set stands for its elements). A blank field before the line's last one, an id below
// 1 and a name no element set defined before this line has are named and left out; the line's
// other elements stay. Each id is staged with the line that gave it.
void ModelChangeLine(Context& c, DeckBlock, const char* text, int) {
    DataFields& fields = c.fields;
    const int count = c.Cut(text, 16);
    abrHistory& history = c.deck.history;
    if (history.LastModelChangeType() == kContactPairChange) {
        if (!c.FieldsRead(count, "--")) {
            return;
        }
        // A pair names both its surfaces: the solver stops on a line with one blank or missing.
        if (count < 2 || fields.IsEmpty(0) || fields.IsEmpty(1)) {
            c.LeaveOutLine("a contact pair line names two surfaces; one is blank or missing");
            return;
        }
        const std::string first = UpperCaseCopy(std::string(fields[0]));
        const std::string second = UpperCaseCopy(std::string(fields[1]));
        // The solver finds the pair by its two surfaces, and stops on a line of no pair.
        const abrInteractionList& interactions = c.deck.interactions;
        bool found = false;
        for (int n = 1; n <= interactions.PairCount() && !found; ++n) {
            const abrInteraction& pair = interactions.PairAt(n);
            const auto& firsts = pair.FirstSurfaces();
            const auto& seconds = pair.SecondSurfaces();
            found = std::find(firsts.begin(), firsts.end(), first) != firsts.end() &&
                    std::find(seconds.begin(), seconds.end(), second) != seconds.end();
        }
        if (!found) {
            c.LeaveOutLine("no *CONTACT PAIR before this line pairs surface %s with surface %s",
                           {first, second});
            return;
        }
        history.AddModelChangeContactPair(first, second);
        return;
    }
    if (!c.FieldsRead(count)) {
        return;
    }
    int last = count - 1;
    while (last >= 0 && fields.IsEmpty(static_cast<std::size_t>(last))) {
        --last;
    }
    std::vector<int> ids;
    for (int i = 0; i <= last; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const std::string field = UpperCaseCopy(std::string(fields[at]));
        if (fields.IsEmpty(at)) {
            c.WarnLine(c.dataLine,
                       "*MODEL CHANGE data line: field %s is blank, which names no element; it "
                       "is left out",
                       {std::to_string(i + 1)});
            continue;
        }
        int id = 0;
        if (ReadTargetId(field, id)) {
            if (id < 1) {
                c.WarnLine(c.dataLine,
                           "*MODEL CHANGE data line: '%s' is not an element id of 1 or more; it "
                           "is left out",
                           {field});
            } else {
                ids.push_back(id);
            }
            continue;
        }
        const abrElementSet* set = c.deck.elements.ElementSetByName(field);
        if (set == nullptr) {
            c.WarnLine(c.dataLine,
                       "*MODEL CHANGE data line: '%s' names no element set the deck defines "
                       "before this line; it is left out",
                       {field});
            continue;
        }
        ids.insert(ids.end(), set->Ids().begin(), set->Ids().end());
    }
    history.StageModelChangeIds(static_cast<int>(ids.size()), ids.data(), c.dataLine);
}

// An element block that gives no element (no data line, or none that names one) changes
// nothing: named at its keyword line.
void EndModelChange(Context& c, DeckBlock block) {
    abrHistory& history = c.deck.history;
    if (history.LastModelChangeType() == kContactPairChange &&
        !c.state.blockDataLines.test(static_cast<std::size_t>(block))) {
        // The solver refuses a contact pair change without its pairs.
        c.WarnLine(c.blockLine, "*MODEL CHANGE gives no contact pair; it changes nothing");
    }
    if (history.LastModelChangeType() != kContactPairChange) {
        if (history.StagedModelChangeIds().empty()) {
            c.WarnLine(c.blockLine, "*MODEL CHANGE gives no element; it changes nothing");
        }
        history.FlushModelChangeIds();
    }
}

// ---- Step controls -------------------------------------------------------------------------

// *CONTROLS picks a form of the host's step control object (catalog/StepControlForms.h) by its
// RESET, ANALYSIS, PARAMETERS or TYPE, whose values the import knows (KnownValuesRow); FIELD=
// names the field of PARAMETERS=FIELD. A second picking parameter in one block is one the
// object has no place for: not read, so named at the line.
bool ControlsParameter(Context& c, DeckBlock, int id, const abrParameterValue& value) {
    abrStepControls& controls = c.state.history.pendingControls;
    controls.line = c.dataLine;  // the keyword line
    const std::string text = TextOf(value);
    if (id == PARAM_FIELD) {
        for (std::size_t f = 0; f < kStepControlFieldCount; ++f) {
            if (SameWithoutBlanks(text, kStepControlFieldNames[f])) {
                controls.field = static_cast<int>(f);
                return true;
            }
        }
        return false;
    }
    const char* const name = id == PARAM_RESET        ? "RESET"
                             : id == PARAM_ANALYSIS   ? "ANALYSIS"
                             : id == PARAM_PARAMETERS ? "PARAMETERS"
                             : id == PARAM_TYPE       ? "TYPE"
                                                      : nullptr;
    std::size_t count = 0;
    const StepControlForm* forms = StepControlForms(count);
    for (std::size_t i = 0; name != nullptr && controls.stepControl < 0 && i < count; ++i) {
        const StepControlForm& form = forms[i];
        if (std::strcmp(form.parameter, name) == 0 &&
            (form.value == nullptr || SameWithoutBlanks(text, form.value))) {
            controls.stepControl = form.stepControl;
            controls.selector = form.selector;
            return true;
        }
    }
    return false;
}

// The form's data line: its values in the form's order, a blank field unset. The host holds
// one line: a later one is named.
void ControlsLine(Context& c, DeckBlock, const char* text, int) {
    HistoryActionState& h = c.state.history;
    abrStepControls& controls = h.pendingControls;
    if (controls.line == 0) {
        controls.line = c.deck.fields.lineMap.KeywordLineAtOrBefore(c.dataLine);
    }
    const StepControlForm* form = FindStepControlForm(controls.stepControl, controls.selector);
    if (form == nullptr) {
        return;  // the block is left out at its end, with its lines
    }
    if (form->valueCount == 0) {
        c.LeaveOutLine("*CONTROLS data line: the block's controls take no data line");
        return;
    }
    if (++h.pendingControlsLines > 1) {
        c.LeaveOutLine("*CONTROLS data line: the host holds the first data line of the block");
        return;
    }
    std::string declaration;
    for (std::size_t i = 0; i < form->valueCount; ++i) {
        declaration += form->values[i].asInt ? 'I' : 'R';
    }
    const int given = c.CutFields(text, declaration.c_str());
    if (given < 0) {
        return;
    }
    controls.values.assign(form->valueCount, kUnsetValue);
    const std::size_t read = std::min(static_cast<std::size_t>(given), form->valueCount);
    for (std::size_t i = 0; i < read; ++i) {
        double value = 0.0;
        if (!c.fields.IsEmpty(i) && ReadReal(c.fields[i], value)) {
            controls.values[i] = value;
        }
    }
}

// The step holds one *CONTROLS block, outside a step none; an integer value the block leaves to
// the solver's default has no form in the host (it would be written as the unset number), so
// such a block is left out whole, named. PARAMETERS=FIELD without FIELD= is the solver's GLOBAL.
void EndControls(Context& c, DeckBlock) {
    HistoryActionState& h = c.state.history;
    abrStepControls controls = std::move(h.pendingControls);
    h.pendingControls = abrStepControls();
    h.pendingControlsLines = 0;
    if (controls.line == 0) {
        controls.line = c.blockLine;
    }
    const int line = controls.line;
    if (!h.stepOpen) {
        c.LeaveOutBlock(line, "*CONTROLS stands outside a step: the host holds a step's");
        return;
    }
    const StepControlForm* form = FindStepControlForm(controls.stepControl, controls.selector);
    if (form == nullptr) {
        c.LeaveOutBlock(line,
                        "*CONTROLS gives no RESET, ANALYSIS=, PARAMETERS= or TYPE= of a form the "
                        "host holds: the block is left out");
        return;
    }
    abrStepControls& held = c.deck.history.StepControls();
    if (held.line != 0) {
        c.LeaveOutBlock(line,
                        "*CONTROLS given again in step %s (first at line %s): the host holds one "
                        "*CONTROLS block a step, the first",
                        {std::to_string(c.deck.history.StepCount() + 1),
                         std::to_string(c.PlaceOf(held.line).line)});
        return;
    }
    controls.values.resize(form->valueCount, kUnsetValue);
    for (std::size_t i = 0; i < form->valueCount; ++i) {
        if (form->values[i].asInt && controls.values[i] == kUnsetValue) {
            c.LeaveOutBlock(line,
                            "*CONTROLS leaves %s to the solver's default, which the host holds no "
                            "value for: the block is left out",
                            {form->values[i].attribute});
            return;
        }
    }
    if (!form->namesField && controls.field >= 0) {
        c.LeaveOutParameter(
            line, "FIELD", "*CONTROLS parameter FIELD belongs to PARAMETERS=FIELD: it is left out");
        controls.field = -1;
    }
    if (form->namesField && controls.field < 0) {
        controls.field = kGlobalStepControlField;
        c.RemarkLine(line,
                     "*CONTROLS, PARAMETERS=FIELD names no FIELD: held as FIELD=GLOBAL, the "
                     "solver's field then");
    }
    held = std::move(controls);
}

// ---- Initial conditions --------------------------------------------------------------------

bool InitialConditionsType(Context& c, DeckBlock, int id, const abrParameterValue& value) {
    if (id != PARAM_TYPE) {
        return false;
    }
    const std::string type = TextOf(value);
    if (type == "TEMPERATURE") {
        c.deck.fields.skipInitialConditions = 0;
        return true;
    }
    c.deck.fields.skipInitialConditions = 1;
    // (Each data line of the block is left out at its line: InitialConditionsLine.)
    c.WriteFollowUp(
        "  ...WARNING: Only TYPE=TEMPERATURE is supported with *INITIAL CONDITIONS keyword.");
    WriteFollowUpMessage(
        c.deck.listing,
        TranslatedMessage("  ...WARNING: *INITIAL CONDITIONS, TYPE=%s is skipped. ", type));
    return true;
}

void EndInitialConditions(Context& c, DeckBlock) {
    c.WriteDoneOnce(B::InitialConditions, "  ...Done parsing *INITIAL CONDITIONS Line");
    ++c.state.counters.initialConditions;
}

// *PHYSICAL CONSTANTS: each parameter's number, in the deck's units. A value that is no number
// is not taken, and so named as not read. A block given again sets the constants it gives and
// keeps the others, each constant the value of the last block that gives it: ccx 2.20 reads the
// blocks so (measured: a Stefan-Boltzmann constant of a first block and an absolute zero of a
// second compute what one block of both computes), and the model holds one value of each. An
// earlier value that another replaces is not held: named at its block's keyword line.
bool PhysicalConstantsParameter(Context& c, DeckBlock, int id, const char* text) {
    static constexpr struct {
        int id;
        const char* name;
    } kConstants[] = {{PARAM_ABSOLUTEZERO, "ABSOLUTE ZERO"},
                      {PARAM_STEFANBOLTZMANN, "STEFAN BOLTZMANN"},
                      {PARAM_UNIVERSALGASCONSTANT, "UNIVERSAL GAS CONSTANT"}};
    for (std::size_t i = 0; i < std::size(kConstants); ++i) {
        double value = 0.0;
        if (id == kConstants[i].id) {
            if (text == nullptr || !ReadReal(text, value)) {
                return false;
            }
            double& held = c.deck.fields.physicalConstants[i];
            int& heldLine = c.state.history.physicalConstantLines[i];
            if (heldLine != 0 && heldLine != c.blockLine && held != value) {
                c.LeaveOutParameter(
                    heldLine, kConstants[i].name,
                    "*PHYSICAL CONSTANTS given again: its %s is replaced by the value of the "
                    "block at line %s, as ccx reads the blocks (the model holds one value)",
                    {kConstants[i].name, std::to_string(c.PlaceOf(c.blockLine).line)});
            }
            held = value;
            heldLine = c.blockLine;
            return true;
        }
    }
    return false;
}

void EndPhysicalConstants(Context& c, DeckBlock) {
    c.WriteDoneOnce(B::PhysicalConstants, "  ...Done parsing *PHYSICAL CONSTANTS Line");
}

// The buckling step's solver: with LANCZOS its line's third value is a real the host holds.
bool BuckleEigensolver(KeywordActionContext& context, DeckBlock block, int id,
                       const abrParameterValue& value) {
    if (id != PARAM_EIGENSOLVER) {
        return false;
    }
    context.state.history.buckleLanczos = std::string_view(value.text) == "LANCZOS";
    return ToStepParameter(context, block, id, value);
}

// The frequency step's solver: with SUBSPACE its line's second value is the largest frequency of
// interest, as Abaqus reads it (LANCZOS, the default, reads the smallest and the largest there).
bool FrequencyEigensolver(KeywordActionContext& context, DeckBlock block, int id,
                          const abrParameterValue& value) {
    if (id != PARAM_EIGENSOLVER) {
        return false;
    }
    context.state.history.frequencySubspace = std::string_view(value.text) == "SUBSPACE";
    return ToStepParameter(context, block, id, value);
}

// NORMALIZATION=DISPLACEMENT of *FREQUENCY: Abaqus scales each mode to a largest displacement
// of 1; CalculiX does not read the parameter and scales every mode to unit mass. The host holds
// the step as Abaqus reads it: a note at the parameter (MASS computes alike in both).
bool FrequencyNormalization(KeywordActionContext& context, DeckBlock block, int id,
                            const abrParameterValue& value) {
    if (id != PARAM_NORMALIZATION) {
        return false;
    }
    if (std::string_view(value.text) == "DISPLACEMENT") {
        context.RemarkParameter(context.dataLine, "NORMALIZATION",
                                "*FREQUENCY, NORMALIZATION=DISPLACEMENT is held as Abaqus reads "
                                "it, each mode scaled to a largest displacement of 1; CalculiX "
                                "does not read NORMALIZATION and scales every mode to unit mass");
    }
    return ToStepParameter(context, block, id, value);
}

// ---- Tables --------------------------------------------------------------------------------

const ParameterRow kHistoryParameterRows[] = {
    {B::Step, PARAM_AMPLITUDE, F::Text, 0, ToStepParameter},
    {B::Step, PARAM_NAME, F::Text, 0, ToStepParameter},
    {B::Step, PARAM_NLGEOM, F::UpperText, 0, ToStepParameter},
    {B::Step, PARAM_INC, F::PositiveCount, 1, ToStepParameter},
    {B::Step, PARAM_PERTURBATION, F::Flag, 0, ToStepParameter},
    {B::Step, PARAM_MONOTONIC, F::Bare, 0, ToStepParameter},
    {B::Step, PARAM_UNSYMM, F::Bare, 0, ToStepParameter},
    {B::Static, PARAM_STABILIZE, F::Real, 0, ToStepParameter},
    {B::Buckle, PARAM_EIGENSOLVER, F::UpperText, 0, BuckleEigensolver},
    {B::Frequency, PARAM_EIGENSOLVER, F::UpperText, 0, FrequencyEigensolver},
    {B::Frequency, PARAM_NORMALIZATION, F::UpperText, 0, FrequencyNormalization},
    {B::HeatTransfer, PARAM_STEADYSTATE, F::Flag, 0, ToStepParameter},
    {B::HeatTransfer, PARAM_DELTMX, F::Real, 0, ToStepParameter},
    {B::HeatTransfer, PARAM_DIRECT, F::Flag, 0, ToStepParameter},
    {B::Static, PARAM_DIRECT, F::Flag, 0, ToStepParameter},

    {B::Boundary, PARAM_AMPLITUDE, F::Text, 0, LoadParameter},
    {B::Boundary, PARAM_OP, F::UpperText, 0, LoadParameter},
    {B::Boundary, PARAM_LOADCASE, F::Integer, 0, LoadParameter},
    {B::Boundary, PARAM_FIXED, F::Flag, 0, LoadParameter},
    {B::Boundary, PARAM_USER, F::Flag, 0, LoadParameter},
    {B::Boundary, PARAM_TYPE, F::UpperText, 0, LoadParameter},
    {B::Cload, PARAM_AMPLITUDE, F::Text, 0, LoadParameter},
    {B::Cload, PARAM_OP, F::UpperText, 0, LoadParameter},
    {B::Cload, PARAM_LOADCASE, F::Integer, 0, LoadParameter},
    {B::Cload, PARAM_FOLLOWER, F::Bare, 0, LoadParameter},
    {B::Dload, PARAM_AMPLITUDE, F::Text, 0, LoadParameter},
    {B::Dload, PARAM_OP, F::UpperText, 0, LoadParameter},
    {B::Dload, PARAM_LOADCASE, F::Integer, 0, LoadParameter},
    {B::Dload, PARAM_FOLLOWER, F::Bare, 0, LoadParameter},
    {B::Dsload, PARAM_AMPLITUDE, F::Text, 0, LoadParameter},
    {B::Dsload, PARAM_OP, F::UpperText, 0, LoadParameter},
    {B::Dsload, PARAM_LOADCASE, F::Integer, 0, LoadParameter},
    {B::Dsload, PARAM_FOLLOWER, F::Bare, 0, LoadParameter},
    {B::Cflux, PARAM_AMPLITUDE, F::Text, 0, LoadParameter},
    {B::Cflux, PARAM_OP, F::UpperText, 0, LoadParameter},
    {B::Dflux, PARAM_AMPLITUDE, F::Text, 0, LoadParameter},
    {B::Dflux, PARAM_OP, F::UpperText, 0, LoadParameter},
    {B::Cfilm, PARAM_AMPLITUDE, F::Text, 0, LoadParameter},
    {B::Cfilm, PARAM_OP, F::UpperText, 0, LoadParameter},
    {B::Temperature, PARAM_AMPLITUDE, F::Text, 0, LoadParameter},
    {B::Temperature, PARAM_OP, F::UpperText, 0, LoadParameter},
    {B::Temperature, PARAM_FILE, F::Text, 0, LoadParameter},
    {B::Temperature, PARAM_INPUT, F::Text, 0, LoadParameter},
    {B::Temperature, PARAM_BSTEP, F::Integer, 0, LoadParameter},
    {B::Temperature, PARAM_BINC, F::Integer, 0, LoadParameter},
    {B::Temperature, PARAM_ESTEP, F::Integer, 0, LoadParameter},
    {B::Temperature, PARAM_EINC, F::Integer, 0, LoadParameter},
    {B::Temperature, PARAM_MIDSIDE, F::Integer, 0, LoadParameter},
    {B::Temperature, PARAM_USER, F::Flag, 0, LoadParameter},
    {B::Radiate, PARAM_AMPLITUDE, F::Text, 0, LoadParameter},
    {B::Radiate, PARAM_OP, F::UpperText, 0, LoadParameter},
    {B::Radiate, PARAM_LOADCASE, F::Integer, 0, LoadParameter},
    {B::Radiate, PARAM_ZERO, F::Bare, 0, LoadParameter},
    {B::Film, PARAM_AMPLITUDE, F::Text, 0, LoadParameter},
    {B::Film, PARAM_OP, F::UpperText, 0, LoadParameter},
    {B::Film, PARAM_LOADCASE, F::Integer, 0, LoadParameter},
    {B::Sfilm, PARAM_AMPLITUDE, F::Text, 0, LoadParameter},
    {B::Sfilm, PARAM_OP, F::UpperText, 0, LoadParameter},
    {B::Sfilm, PARAM_LOADCASE, F::Integer, 0, LoadParameter},

    {B::FilmProperty, PARAM_NAME, F::Text, 0, FilmPropertyName},

    {B::ModelChange, PARAM_TYPE, F::UpperText, 0, ModelChangeType},
    {B::ModelChange, PARAM_ADD, F::UpperText, 0, ModelChangeAdd},
    {B::ModelChange, PARAM_REMOVE, F::Bare, 0, ModelChangeRemove},

    {B::InitialConditions, PARAM_TYPE, F::UpperText, 0, InitialConditionsType},

    {B::Controls, PARAM_RESET, F::Bare, 0, ControlsParameter},
    {B::Controls, PARAM_ANALYSIS, F::UpperText, 0, ControlsParameter},
    {B::Controls, PARAM_PARAMETERS, F::UpperText, 0, ControlsParameter},
    {B::Controls, PARAM_FIELD, F::UpperText, 0, ControlsParameter},
    {B::Controls, PARAM_TYPE, F::UpperText, 0, ControlsParameter},
};

const EndActionRow kHistoryEnds[] = {
    {B::Step, EndStepKeyword},
    {B::Static, EndProcedure},
    {B::Buckle, EndProcedure},
    {B::Frequency, EndProcedure},
    {B::HeatTransfer, EndProcedure},
    {B::EndStep, EndEndStep},
    {B::ModelChange, EndModelChange},
    {B::FilmProperty, EndFilmProperty},
    {B::InitialConditions, EndInitialConditions},
    {B::PhysicalConstants, EndPhysicalConstants},
    {B::Controls, EndControls},
};

// The values of a *CONTROLS parameter that picks a form, '|' between them.
std::string StepControlValues(const char* parameter) {
    std::size_t count = 0;
    const StepControlForm* forms = StepControlForms(count);
    std::string values;
    for (std::size_t i = 0; i < count; ++i) {
        if (forms[i].value != nullptr && std::strcmp(forms[i].parameter, parameter) == 0) {
            values += (values.empty() ? "" : "|") + std::string(forms[i].value);
        }
    }
    return values;
}

std::string StepControlFieldValues() {
    std::string values;
    for (const char* name : kStepControlFieldNames) {
        values += (values.empty() ? "" : "|") + std::string(name);
    }
    return values;
}

}  // namespace

bool ToStepParameter(KeywordActionContext& context, DeckBlock, int id,
                     const abrParameterValue& value) {
    context.deck.history.AddStepParameter(id, value);
    return true;
}

void AddHistoryKeywordActions(KeywordActionTable& table) {
    static constexpr KnownValuesRow kKnownValues[] = {
        {B::Boundary, PARAM_OP, "NEW|MOD"},
        {B::Cload, PARAM_OP, "NEW|MOD"},
        {B::Dload, PARAM_OP, "NEW|MOD"},
        {B::Dsload, PARAM_OP, "NEW|MOD"},
        {B::Cflux, PARAM_OP, "NEW|MOD"},
        {B::Dflux, PARAM_OP, "NEW|MOD"},
        {B::Cfilm, PARAM_OP, "NEW|MOD"},
        {B::Film, PARAM_OP, "NEW|MOD"},
        {B::Sfilm, PARAM_OP, "NEW|MOD"},
        {B::Temperature, PARAM_OP, "NEW|MOD"},
        {B::Radiate, PARAM_OP, "NEW|MOD"},
        {B::ModelChange, PARAM_TYPE, "ELEMENT|CONTACT PAIR"},
        {B::Step, PARAM_NLGEOM, "YES|NO"},
        // The host's frequency step has the two solvers; the block read without any other
        // (AMS) is a Lanczos step, whose line gives the smallest and the largest frequency
        // where AMS's does.
        {B::Frequency, PARAM_EIGENSOLVER, "LANCZOS|SUBSPACE"},
    };
    table.KnowValues(kKnownValues);
    // The values of the parameters that pick a form of *CONTROLS, and the field names.
    static const std::string kAnalyses = StepControlValues("ANALYSIS");
    static const std::string kParameters = StepControlValues("PARAMETERS");
    static const std::string kTypes = StepControlValues("TYPE");
    static const std::string kFields = StepControlFieldValues();
    const KnownValuesRow controlValues[] = {
        {B::Controls, PARAM_ANALYSIS, kAnalyses.c_str()},
        {B::Controls, PARAM_PARAMETERS, kParameters.c_str()},
        {B::Controls, PARAM_TYPE, kTypes.c_str()},
        {B::Controls, PARAM_FIELD, kFields.c_str()},
    };
    table.KnowValues(controlValues);
    table.AddParameterRows(kHistoryParameterRows);
    table.AddEndActions(kHistoryEnds);
    table.SetParameterAction(B::PhysicalConstants, PhysicalConstantsParameter);
    for (const LoadKeyword& row : kLoadKeywords) {
        table.SetEndAction(row.block, EndLoad);
    }
    table.SetDataLineAction(B::Temperature, TemperatureLine, "TRRR");
    // Elements or element sets (a contact pair change names its two surfaces).
    table.SetDataLineAction(B::ModelChange, ModelChangeLine, "|T");
    // The form's values: reals, whole numbers where the form counts (ControlsLine declares them
    // by the form the keyword line picked).
    table.SetDataLineAction(B::Controls, ControlsLine, "|R");
    // A step's keyword line with each parameter, and its end; a temperature by node and by set,
    // its value left off, OP and AMPLITUDE; a model change of each kind, its TYPE left off;
    // initial conditions of each TYPE.
    static constexpr DocumentedForm kHistoryForms[] = {
        {B::Step, "*STEP", "", nullptr},
        {B::Step, "*STEP, NAME=PULL", "", nullptr},
        {B::Step, "*STEP, NLGEOM", "", nullptr},
        {B::Step, "*STEP, NLGEOM=YES", "", nullptr},
        {B::Step, "*STEP, NLGEOM=NO", "", nullptr},
        {B::Step, "*STEP, INC=20", "", nullptr},
        {B::Step, "*STEP, NLGEOM, INC=2", "", nullptr},
        {B::Step, "*STEP, AMPLITUDE=STEP", "", nullptr},
        {B::Step, "*STEP, AMPLITUDE=RAMP", "", nullptr},
        {B::Step, "*STEP, PERTURBATION", "", nullptr},
        {B::Step, "*STEP, UNSYMM=YES", "", nullptr},
        {B::EndStep, "*END STEP", "", nullptr},
        {B::Temperature, "*TEMPERATURE", "NALL, 100.", nullptr},
        {B::Temperature, "*TEMPERATURE", "TIP, 100.", nullptr},
        {B::Temperature, "*TEMPERATURE", "16, 100.\n15, 100.\n14, 50.", nullptr},
        {B::Temperature, "*TEMPERATURE", "NALL, 100.\nTIP", nullptr},
        {B::Temperature, "*TEMPERATURE", "NALL, 100.,", nullptr},
        {B::Temperature, "*TEMPERATURE, OP=NEW", "NALL, 100.", nullptr},
        {B::Temperature, "*TEMPERATURE, OP=MOD", "NALL, 100.", nullptr},
        {B::Temperature, "*TEMPERATURE, AMPLITUDE=A", "NALL, 100.", nullptr},
        {B::Temperature, "*TEMPERATURE, OP=NEW", "", nullptr},
        {B::ModelChange, "*MODEL CHANGE, TYPE=ELEMENT, REMOVE", "3", nullptr},
        {B::ModelChange, "*MODEL CHANGE, TYPE=ELEMENT, REMOVE", "THIRD", nullptr},
        {B::ModelChange, "*MODEL CHANGE, REMOVE", "3", nullptr},
        {B::ModelChange, "*MODEL CHANGE, TYPE=ELEMENT, ADD", "4", nullptr},
        {B::ModelChange, "*MODEL CHANGE, TYPE=ELEMENT, ADD=STRAIN FREE", "4", nullptr},
        {B::ModelChange, "*MODEL CHANGE, TYPE=ELEMENT, ADD=WITH STRAIN", "4", nullptr},
        {B::ModelChange, "*MODEL CHANGE, TYPE=ELEMENT, REMOVE",
         "3\n*MODEL CHANGE, TYPE=ELEMENT, ADD\n4", nullptr},
        {B::InitialConditions, "*INITIAL CONDITIONS, TYPE=TEMPERATURE", "NALL, 20.", nullptr},
        {B::InitialConditions, "*INITIAL CONDITIONS, TYPE=TEMPERATURE",
         "FIX, 20.\nTIP, 40.\n5, 30.\n6, 30.\n7, 30.\n8, 30.\n9, 35.\n10, 35.\n11, 35.\n12, 35.",
         nullptr},
        {B::InitialConditions, "*INITIAL CONDITIONS, TYPE=TEMPERATURE", "NALL", nullptr},
        {B::InitialConditions, "*INITIAL CONDITIONS, TYPE=STRESS", "EALL, 10., 0., 0., 0., 0., 0.",
         nullptr},
        {B::InitialConditions, "*INITIAL CONDITIONS, TYPE=DISPLACEMENT", "TIP, 1, 0.001", nullptr},
        {B::InitialConditions, "*INITIAL CONDITIONS, TYPE=VELOCITY", "NALL, 1, 1.", nullptr},
        {B::InitialConditions, "*INITIAL CONDITIONS, TYPE=PLASTIC STRAIN",
         "EALL, 0.01, 0., 0., 0., 0., 0.", nullptr},
        {B::InitialConditions, "*INITIAL CONDITIONS, TYPE=FIELD", "NALL, 1.", nullptr},
        {B::InitialConditions, "*INITIAL CONDITIONS", "NALL, 20.", nullptr},
        // Solution controls of each form the step's control object holds, the data line as the
        // reader takes it (its first line, blank fields the solver's defaults); FIELD= apart
        // from PARAMETERS=FIELD, a form's whole number left to the solver, and a second block.
        // The first increment and field forms are ones that change ccx's increments
        // (tests/data/forms/controls.inp), so a control the trip loses is a difference.
        {B::Controls, "*CONTROLS, PARAMETERS=TIME INCREMENTATION", "2, 3,", nullptr},
        {B::Controls, "*CONTROLS, PARAMETERS=TIME INCREMENTATION", "4, 8", nullptr},
        {B::Controls, "*CONTROLS, PARAMETERS=TIME INCREMENTATION", "4, 8, 9, 16, 10, 4, 12, 5",
         nullptr},
        {B::Controls, "*CONTROLS, PARAMETERS=TIME INCREMENTATION", "4, 8,\n0.25, 0.5", nullptr},
        {B::Controls, "*CONTROLS, PARAMETERS=TIME INCREMENTATION", "4", nullptr},
        {B::Controls, "*CONTROLS, PARAMETERS=LINE SEARCH", "5, 4., 0.01, 0.25, 0.1", nullptr},
        {B::Controls, "*CONTROLS, PARAMETERS=LINE SEARCH", "5, , , , ", nullptr},
        {B::Controls, "*CONTROLS, PARAMETERS=FIELD, FIELD=DISPLACEMENT", "0.5, 1., , ", nullptr},
        {B::Controls, "*CONTROLS, FIELD=DISPLACEMENT, PARAMETERS=FIELD", "0.5, 1.", nullptr},
        {B::Controls, "*CONTROLS, PARAMETERS=FIELD, FIELD=GLOBAL", "0.5, 1., 1., 1.", nullptr},
        {B::Controls, "*CONTROLS, PARAMETERS=FIELD", "0.5, 1.", nullptr},
        {B::Controls, "*CONTROLS, RESET", "", nullptr},
        {B::Controls, "*CONTROLS, ANALYSIS=DISCONTINUOUS", "", nullptr},
        {B::Controls, "*CONTROLS, PARAMETERS=TIME INCREMENTATION, FIELD=DISPLACEMENT", "4, 8,",
         nullptr},
        {B::Controls, "*CONTROLS, RESET", "*CONTROLS, PARAMETERS=TIME INCREMENTATION\n4, 8,",
         nullptr},
        {B::Controls, "*CONTROLS", "4, 8,", nullptr},
    };
    table.DocumentForms(kHistoryForms);
    static constexpr NeededParameterRow kNeeded[] = {
        {B::ModelChange, PARAM_TYPE, kNoParameter, NeededHow::Note},
        {B::ModelChange, PARAM_ADD, PARAM_REMOVE, NeededHow::Note},
        {B::InitialConditions, PARAM_TYPE, kNoParameter, NeededHow::Note},
    };
    table.NeedParameters(kNeeded);
}

}  // namespace PelmorOrvia
