#include "reader/actions/KeywordActions.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "pelmor_api/base/DeckNameReading.h"
#include "reader/actions/ElementGenerationActions.h"
#include "reader/actions/HistoryDataLineReaders.h"
#include "reader/actions/HistoryKeywordActions.h"
#include "reader/actions/InteractionKeywordActions.h"
#include "reader/actions/MaterialKeywordActions.h"
#include "reader/actions/MeshDataLineReaders.h"
#include "reader/actions/MeshKeywordActions.h"
#include "reader/actions/ModelDataLineReaders.h"
#include "reader/actions/NodeGenerationActions.h"
#include "reader/actions/NotedParameters.h"
#include "reader/actions/OutputRequestActions.h"
#include "reader/actions/ParameterValueForm.h"
#include "reader/actions/SectionKeywordActions.h"
#include "reader/base/DeckText.h"
#include "reader/fields/DataFields.h"
#include "reader/fields/FieldNumbers.h"
#include "reader/history/StepLoadState.h"
#include "reader/history/abrHistory.h"
#include "reader/history/abrLoadBCKind.h"
#include "reader/listing/ImportListing.h"
#include "reader/listing/ListingMessage.h"
#include "reader/materials/MaterialKeywordsNotRead.h"
#include "reader/materials/abrMaterialList.h"
#include "reader/model/abrModelFields.h"
#include "reader/parser/KeywordLineGate.h"
#include "reader/records/ParameterTrace.h"
#include "reader/records/abrParameterId.h"
#include "reader/scanner/DeckToken.h"
#include "reader/sections/abrSectionList.h"

namespace PelmorOrvia {
namespace {

// The keyword groups, each filling its own slots of the table.
using AddGroupActions = void (*)(KeywordActionTable& table);
// clang-format off
constexpr AddGroupActions kKeywordGroups[] = {
    AddMeshKeywordActions,
    AddHistoryKeywordActions,
    AddOutputRequestActions,
    AddNodeGenerationActions,
    AddElementGenerationActions,
    AddSectionKeywordActions,
    AddMaterialKeywordActions,
    AddInteractionKeywordActions,
    AddMeshDataLineReaders,
    AddModelDataLineReaders,
    AddHistoryDataLineReaders,
    AddNotedParameters,
};
// clang-format on

// True when text holds a character other than a blank past its first limit characters: what a
// reader would cut off and lose.
bool RunsPast(const char* text, std::size_t limit) {
    if (text == nullptr) {
        return false;
    }
    const std::size_t length = std::strlen(text);
    for (std::size_t i = limit; i < length; ++i) {
        if (text[i] != ' ' && text[i] != '\t') {
            return true;
        }
    }
    return false;
}

// The words of a data line that holds no comma, parted by blanks and tabs (a line feed the
// scanner left before the line aside); none for a line with a comma.
std::vector<std::string_view> WordsWithoutComma(const char* text) {
    std::vector<std::string_view> words;
    if (text == nullptr || std::strchr(text, ',') != nullptr) {
        return words;
    }
    const std::string_view line(text, std::strlen(text));
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t from = line.find_first_not_of(" \t\r\n", at);
        if (from == std::string_view::npos) {
            break;
        }
        const std::size_t to = std::min(line.find_first_of(" \t\r\n", from), line.size());
        words.push_back(line.substr(from, to - from));
        at = to;
    }
    return words;
}

// The blocks whose lines make the mesh: a refused line there stops the import, since the
// elements, sets and loads after it would stand on what it should have made.
bool MakesTheMesh(DeckBlock block) {
    switch (block) {
        case DeckBlock::Node:
        case DeckBlock::Element:
        case DeckBlock::Ngen:
        case DeckBlock::Nfill:
        case DeckBlock::Ncopy:
        case DeckBlock::Nmap:
        case DeckBlock::Elgen:
        case DeckBlock::Elcopy:
            return true;
        default:
            return false;
    }
}

// The generation keywords, which CalculiX does not read: their lines without a comma are read in
// columns parted by blanks, as the keywords were written for, and no solver reads them otherwise.
bool GeneratesRecords(DeckBlock block) {
    switch (block) {
        case DeckBlock::Ngen:
        case DeckBlock::Nfill:
        case DeckBlock::Ncopy:
        case DeckBlock::Nmap:
        case DeckBlock::Elgen:
            return true;
        default:
            return false;
    }
}

// The blocks the import's ledger accounts one by one (KeywordActionState::blockRecords), each
// recorded at its end; a *SURFACE INTERACTION, which has no end, is recorded at its NAME, and
// a *FRICTION inside *CHANGE FRICTION belongs to the friction change, not to an interaction.
constexpr DeckBlock kRecordedBlocks[] = {
    DeckBlock::Amplitude,     DeckBlock::Orientation,    DeckBlock::NodeOutput,
    DeckBlock::ElementOutput, DeckBlock::ContactOutput,  DeckBlock::SurfaceBehavior,
    DeckBlock::Friction,      DeckBlock::GapConductance, DeckBlock::InitialConditions,
};

// The sub-blocks of a surface interaction: recorded under the interaction's name.
bool BelongsToInteraction(DeckBlock block) {
    return block == DeckBlock::SurfaceBehavior || block == DeckBlock::Friction ||
           block == DeckBlock::GapConductance;
}

// The blocks whose NAME (a section: its ELSET) defines a name other blocks refer to, the kind of
// each, and what becomes of a block that defines again a name of its kind, compared one way for
// every kind (DefinedNameKey). A *GASKET BEHAVIOR is a material of its own. A step's name is
// referred to by nothing, and a set given again gains members (as in the solvers): neither is a
// row.
struct DefinedNameRow {
    DeckBlock block;
    int parameter;
    const char* kind;
    DefinedAgainFate fate;
    // How CalculiX reads a block given again where no other reading can be held (said at the
    // line), or null.
    const char* solverReading = nullptr;
};
constexpr DefinedAgainFate kLeftOut = DefinedAgainFate::kLeftOut;
constexpr DefinedAgainFate kPassedOver = DefinedAgainFate::kPassedOver;
constexpr DefinedAgainFate kTakesOver = DefinedAgainFate::kTakesOver;
constexpr DefinedNameRow kDefinedNames[] = {
    {DeckBlock::Material, PARAM_NAME, "material", kPassedOver},
    {DeckBlock::GasketBehavior, PARAM_NAME, "material", kLeftOut},
    {DeckBlock::Amplitude, PARAM_NAME, "amplitude", kLeftOut},
    {DeckBlock::FilmProperty, PARAM_NAME, "film property", kLeftOut},
    // The host holds a face once: a surface given again cannot be held as CalculiX reads it.
    {DeckBlock::Surface, PARAM_NAME, "surface", kPassedOver,
     "CalculiX adds the later faces (a face given twice counts twice, others may stop it)"},
    {DeckBlock::SurfaceInteraction, PARAM_NAME, "surface interaction", kLeftOut},
    {DeckBlock::Orientation, PARAM_NAME, "orientation", kLeftOut},
    {DeckBlock::Tie, PARAM_NAME, "tie", kLeftOut},
    {DeckBlock::Coupling, PARAM_NAME, "coupling", kLeftOut},
    // An element takes one section: the last one given for its set, as CalculiX reads it.
    {DeckBlock::SolidSection, PARAM_ELSET, "section", kTakesOver},
    {DeckBlock::ShellSection, PARAM_ELSET, "section", kTakesOver},
    {DeckBlock::MembraneSection, PARAM_ELSET, "section", kTakesOver},
    {DeckBlock::BeamSection, PARAM_ELSET, "section", kTakesOver},
    {DeckBlock::BeamGeneralSection, PARAM_ELSET, "section", kTakesOver},
    {DeckBlock::GasketSection, PARAM_ELSET, "section", kTakesOver},
    {DeckBlock::Spring, PARAM_ELSET, "section", kTakesOver},
    {DeckBlock::Mass, PARAM_ELSET, "section", kTakesOver},
    {DeckBlock::RotaryInertia, PARAM_ELSET, "section", kTakesOver},
};

const DefinedNameRow* DefinedNameRowOf(DeckBlock block) {
    for (const DefinedNameRow& row : kDefinedNames) {
        if (row.block == block) {
            return &row;
        }
    }
    return nullptr;
}

KeywordActionTable BuildTable() {
    KeywordActionTable table;
    for (const AddGroupActions add : kKeywordGroups) {
        add(table);
    }
    return table;
}

}  // namespace

const KeywordActionTable& KeywordActions::Table() {
    static const KeywordActionTable table = BuildTable();
    return table;
}

KeywordActions::KeywordActions(const KeywordActionTargets& deck, KeywordActionState& state)
    : KeywordActions(deck, state, Table()) {}

KeywordActions::KeywordActions(const KeywordActionTargets& deck, KeywordActionState& state,
                               const KeywordActionTable& table)
    : context_(deck, state), table_(table) {}

void KeywordActions::StartOfDeck() {
    context_.state.Reset();
    refusedBeforeDeck_ = context_.deck.listing.Fates().Count(Fate::kRefused);
    lineParametersAt_ = -1;
    lineParameters_.clear();
    needed_ = {};
    RefusedNumber::Clear();
    context_.deck.fields.skipInitialConditions = 1;
    // A material left pending by a parse that stopped early is not part of this deck.
    context_.deck.materials.ResetProperty();
    context_.deck.materials.ClearMaterial();
    // Elements defined twice are counted within one parse.
    context_.deck.elements.ForgetDefinedElements();
}

GenerationDemand KeywordActions::Demand() const {
    return GenerationDemand(context_.recordsInDeckBound, context_.setIdsInDeckBound,
                            kMostGeneratedRecords, kMostGeneratedSetIds);
}

bool KeywordActions::RefusedAhead(const GenerationDemand& demand) {
    StartOfDeck();
    if (!demand.Crossed()) {
        return false;
    }
    context_.dataLine = demand.CrossingLine();
    context_.RefuseLine(
        "the line would bring the %s the deck generates to %s; a deck may generate at most %s",
        {demand.CrossingSetIds() ? "set ids" : "nodes and elements",
         std::to_string(demand.CrossingTotal()), std::to_string(demand.Bound())});
    return true;
}

void KeywordActions::Title(const char* text) {
    context_.deck.fields.SetHeading(text);
}

// Every block of an unsupported keyword is named with its file and line (each is a record the
// import leaves out); the summary counts each block once (a name without a value on its line
// repeats the keyword's text, and only the keyword's own start counts). A
// material property keyword the reader does not read joins the pending material as a skipped
// block, which the import names, every one, with its material.
void KeywordActions::UnknownKeyword(const char* text) {
    if (text != nullptr && text[0] == '*' && UnknownStartsLine()) {
        context_.ForgetLeftOutBlock();
        context_.state.skippedGapLine = SameWithoutBlanks(text, "*GAP") ? KeywordLineNumber() : 0;
        context_.deck.fields.CountUnsupportedKeyword(text);
        ++context_.state.counters.unsupported;
        abrMaterialList& materials = context_.deck.materials;
        const UnreadMaterialKeyword* unread = UnreadMaterialKeywordOf(text);
        if (unread != nullptr && materials.MaterialParameterCount() > 0 &&
            !context_.state.materials.skipMaterial) {
            materials.CurrentMaterial().AddSkippedBlock(*unread, KeywordLineNumber());
            // The upload names the block with its material; its lines go with it.
            context_.TakeLinesWithBlock(KeywordLineNumber(), Fate::kLeftOut);
        } else {
            context_.LeaveOutBlock(KeywordLineNumber(),
                                   "%s is not supported by the import: its blocks are skipped",
                                   {std::string(text)});
        }
    }
}

// A value cut to the reader's limit could make two names one (and give an element the other's
// material): a longer one is refused, and so is a data line whose fields would lose their tail.
void KeywordActions::Parameter(DeckBlock block, int id, const char* text) {
    context_.dataLine = KeywordLineNumber();
    if (RunsPast(text, kParameterTextLimit)) {
        context_.RefuseLine("a parameter value is longer than %s characters",
                            {std::to_string(kParameterTextLimit)});
        return;
    }
    if (GivenBefore(block, id, text)) {
        return;
    }
    // The solver keeps quotes as part of a value (NAME="M" is a material named with them, which
    // a MATERIAL=M never finds): named at the line.
    if (text != nullptr && std::strchr(text, '"') != nullptr) {
        // Held as given and written back so: both solvers read the re-export as they read the
        // deck (CalculiX keeps the quotes, Abaqus takes them for the value's delimiters).
        context_.RemarkParameter(KeywordLineNumber(), abrParameterName(id),
                                 "%s gives %s the value '%s' with quotes, which the solver keeps "
                                 "as part of the value: the import keeps them too and the "
                                 "export writes the value back as given (Abaqus reads quotes "
                                 "around a value as its delimiters)",
                                 {KeywordOf(block), abrParameterName(id), text});
    }
    if (UnknownValue(block, id, text)) {
        needed_[static_cast<std::size_t>(block)].ids.push_back(id);
        return;
    }
    RefusedNumber::Clear();
    const std::size_t fates = context_.FatesSoFar();
    ParameterTrace* const trace = ParameterTrace::Active();
    if (trace != nullptr) {
        trace->Open(KeywordLineNumber(), KeywordOf(block), id);
    }
    const bool heard = table_.Parameter(context_, block, id, text);
    if (trace != nullptr) {
        // A value whose action refused or left out its line whole was named there.
        trace->Close(heard || context_.LostWholeSince(fates, KeywordLineNumber()));
    }
    RefuseNumbers(fates);
    NoteBlockParameter(block, id, text);
    NeededState& needed = needed_[static_cast<std::size_t>(block)];
    needed.ids.push_back(id);
    if (id == DefinedNameParameter(block)) {
        needed.name = text != nullptr ? text : "";
        needed.nameGiven = true;
    }
    if (id == PARAM_INPUT) {
        context_.state.blockInput.set(static_cast<std::size_t>(block));
    }
}

// A value outside the words the import reads for the parameter (KnownValuesRow) never reaches
// the block's action: named at the keyword line, and the block is read without it.
bool KeywordActions::UnknownValue(DeckBlock block, int id, const char* text) {
    const KnownValuesRow* known = table_.KnownValues(block, id);
    if (known == nullptr || text == nullptr || IsKnownValue(*known, text)) {
        return false;
    }
    std::string words;
    for (const KnownWord& word : KnownWords(*known)) {
        words += (words.empty() ? "" : ", ") + word.word + (word.prefix ? "..." : "");
    }
    const int line = KeywordLineNumber();
    context_.LeaveOutParameter(line, abrParameterName(id),
                               "%s parameter %s=%s is not a value the import reads (%s): the "
                               "block is read without it",
                               {KeywordOf(block), abrParameterName(id), text, words});
    if (ParameterTrace* trace = ParameterTrace::Active()) {
        trace->Open(line, KeywordOf(block), id);
        trace->SetMark(trace->OpenSlot(), ParameterTrace::kLeftOut);
        trace->Close(false);
    }
    return true;
}

// The solver takes a parameter given twice on a keyword line by its own rule per keyword: the
// first on *MATERIAL (NAME), the last on *SOLID SECTION (MATERIAL), a failure on *NSET (measured
// in CalculiX 2.20). The import keeps the first, the later one never reaching the block's action,
// and names the line when the values differ.
bool KeywordActions::GivenBefore(DeckBlock block, int id, const char* text) {
    const int line = KeywordLineNumber();
    if (line <= 0) {
        return false;  // a call outside a parse: no line to hold it to
    }
    if (line != lineParametersAt_ || block != lineParametersBlock_) {
        lineParametersAt_ = line;
        lineParametersBlock_ = block;
        lineParameters_.clear();
    }
    const std::string name = abrParameterName(id);
    const std::string value = text != nullptr ? text : "";
    for (const auto& given : lineParameters_) {
        if (given.first != name) {
            continue;
        }
        // The import's account of the line's parameters holds it: passed over (named here) when
        // its value differs, read when it gives the same.
        const bool differs = given.second != value;
        if (ParameterTrace* trace = ParameterTrace::Active()) {
            trace->Open(line, KeywordOf(block), id);
            if (differs) {
                trace->SetMark(trace->OpenSlot(), ParameterTrace::kLeftOut);
            }
            trace->Close(!differs);
        }
        if (differs) {
            context_.WarnLine(line,
                              "%s gives %s twice, '%s' and then '%s': the import keeps the "
                              "first (the solver keeps the first on some keywords, the last on "
                              "others)",
                              {KeywordOf(block), name, given.second, value});
        }
        return true;
    }
    lineParameters_.emplace_back(name, value);
    return false;
}

void KeywordActions::NoteBlockParameter(DeckBlock block, int id, const char* text) {
    KeywordActionState& state = context_.state;
    state.blockLastLine = KeywordLineNumber();
    const std::string value = text != nullptr ? UpperCaseCopy(text) : std::string();
    const bool outputSet = (id == PARAM_NSET || id == PARAM_ELSET) &&
                           (block == DeckBlock::NodeOutput || block == DeckBlock::ElementOutput ||
                            block == DeckBlock::ContactOutput);
    if (id == PARAM_NAME || outputSet) {
        // An output request is named by its set.
        state.blockName = value;
    } else if (id == PARAM_TYPE) {
        state.blockType = value;
    }
    if (id != PARAM_NAME) {
        return;
    }
    const int line = BlockKeywordLine();
    if (block == DeckBlock::Material || block == DeckBlock::GasketBehavior) {
        context_.deck.materials.CurrentMaterial().SetLine(line);
    } else if (block == DeckBlock::SurfaceInteraction) {
        state.blockRecords.push_back(
            {block, line, context_.deck.history.StepCount() + 1, value, std::string()});
    }
}

int KeywordActions::BlockKeywordLine() const {
    const int last = context_.state.blockLastLine;
    return last > 0 ? context_.deck.fields.lineMap.KeywordLineAtOrBefore(last) : 0;
}

void KeywordActions::RecordBlock(DeckBlock block) {
    KeywordActionState& state = context_.state;
    const bool recorded = std::find(std::begin(kRecordedBlocks), std::end(kRecordedBlocks),
                                    block) != std::end(kRecordedBlocks);
    // A *FRICTION in a step is a friction change, or left out: never the interaction's.
    if (recorded && !needed_[static_cast<std::size_t>(block)].namedOnce &&
        !(block == DeckBlock::Friction &&
          (state.interactions.frictionChangeMode || state.history.stepOpen))) {
        state.blockRecords.push_back(
            {block, BlockKeywordLine(), context_.deck.history.StepCount() + 1,
             BelongsToInteraction(block) ? state.interactions.lastInteractionName : state.blockName,
             state.blockType});
    }
    state.blockLastLine = 0;
    state.blockName.clear();
    state.blockType.clear();
}

// A line of a block that does not make the mesh is left out before its action runs when it
// is too long or holds a number no field could take: the import goes on without it. Lines
// refused after their action ran (RefuseNumbers) stop the import, as the action may have kept
// part of them.
void KeywordActions::DataLine(DeckBlock block, const char* text, int argument) {
    const int loadKind = LoadKindOfBlock(block);
    if (loadKind == 0) {
        ReadDataLine(block, text, argument);
        return;
    }
    // A load or boundary line: tallied as read, as named when its fate takes it whole (left out
    // or refused, at its own message or with its block's), as taken into the pre-tension loads
    // when it went there.
    KeywordActionState& state = context_.state;
    const std::size_t pretension = context_.deck.history.PretensionLoads().size();
    const int items = context_.deck.history.CurrentLoadBC().ItemCount();
    ReadDataLine(block, text, argument);
    if (context_.deck.history.CurrentLoadBC().ItemCount() > items) {
        context_.WithinLoadTargetBound(loadKind, items);
    }
    KeywordActionState::LoadLineTally& tally = state.loadLines;
    ++tally.read[loadKind];
    ++tally.blockRead;
    if (context_.LostWhole(DataLineNumber())) {
        ++tally.named[loadKind];
        ++tally.blockNamed;
    } else if (context_.deck.history.PretensionLoads().size() != pretension) {
        ++tally.pretension[loadKind];
        ++tally.blockNamed;
    }
}

void KeywordActions::ReadDataLine(DeckBlock block, const char* text, int argument) {
    CheckNeededParameters(block,
                          context_.deck.fields.lineMap.KeywordLineAtOrBefore(DataLineNumber()));
    if (needed_[static_cast<std::size_t>(block)].leftOut) {
        // The block was named at its keyword line; the line goes with it.
        if (!context_.LeaveOutWithBlock(DataLineNumber())) {
            context_.dataLine = DataLineNumber();
            context_.LeaveOutLine("%s data line is left out with its block", {KeywordOf(block)});
        }
        return;
    }
    context_.dataLine = DataLineNumber();
    context_.state.blockLastLine = DataLineNumber();
    const bool mesh = MakesTheMesh(block);
    if (RunsPast(text, DataFields::kLineLimit)) {
        const char* what = "the data line is longer than %s characters";
        const std::vector<std::string> values{std::to_string(DataFields::kLineLimit)};
        mesh ? context_.RefuseLine(what, values) : context_.LeaveOutLine(what, values);
        return;
    }
    // Every reader checks its line's fields against its declaration (KeywordActionTable.h,
    // KeywordActionContext::FieldsRead).
    // What the action made of its line is read from the line's fate: one that takes it whole
    // said what became of it, fields and all.
    RefusedNumber::Clear();
    const std::size_t fates = context_.FatesSoFar();
    context_.fields.ForgetSplit();
    context_.state.blockDataLines.set(static_cast<std::size_t>(block));
    table_.DataLine(context_, block, text, argument);
    RefuseNumbers(fates);
    if (context_.LostWhole(DataLineNumber())) {
        context_.state.blockLinesLeftOut.set(static_cast<std::size_t>(block));
    } else {
        if (context_.fields.Split()) {
            NameUnreadFields(block);
        }
        NameLineWithoutComma(block, text);
    }
    context_.KeepUnnamedLine(DataLineNumber());
}

// The solver cuts a data line at its commas only, with every blank taken out: "1 2 3" is the
// one field "123" to it. The reader cuts such a line at its blanks (CutDataLine), as a line of
// blank-parted columns is meant, so a line of more than one word is read other than the solver
// reads it, and is named at its line whenever the reader took it. A reader that reads the line
// as the solver does, or that left the line out, has named it already.
void KeywordActions::NameLineWithoutComma(DeckBlock block, const char* text) {
    const std::vector<std::string_view> words = WordsWithoutComma(text);
    if (words.size() < 2 || GeneratesRecords(block)) {
        return;
    }
    std::string joined;
    for (const std::string_view word : words) {
        joined += word;
    }
    context_.NoteLine(context_.dataLine,
                      "%s data line has no comma: the solver reads it as the one field '%s', "
                      "the import as %s fields parted by blanks",
                      {KeywordOf(block), joined, std::to_string(words.size())});
}

std::string KeywordActions::KeywordOf(DeckBlock block) const {
    const bool output = block == DeckBlock::NodeOutput || block == DeckBlock::ElementOutput ||
                        block == DeckBlock::ContactOutput;
    return output ? OutputRequestKeyword(block, context_.state.history.pendingOutputKind)
                  : std::string(DeckBlockName(block));
}

void KeywordActions::NameUnreadFields(DeckBlock block) {
    const DataFields& fields = context_.fields;
    KeywordActionState::FieldTally& tally = context_.state.fieldTally;
    int read = 0;
    const int firstUnread = fields.TallyRead(read);
    tally.read += read;
    if (firstUnread < 0) {
        return;
    }
    std::string numbers;
    std::string texts;
    std::vector<int> unreadFields;
    int unread = 0;
    for (int i = firstUnread; i >= 0; i = fields.UnreadField(i + 1)) {
        const std::string_view text = fields.Text(static_cast<std::size_t>(i));
        numbers += (unread == 0 ? "" : ", ") + std::to_string(i + 1);
        unreadFields.push_back(i + 1);
        texts += (unread == 0 ? "'" : ", '") + std::string(text) + "'";
        ++unread;
    }
    if (unread == 0) {
        return;
    }
    tally.unread += unread;
    // The line itself is taken (a load line stays in its kind's account); the fields are left
    // out.
    context_.LeaveOutFields(unreadFields, "%s data line: field %s (%s) is not read by the import",
                            {KeywordOf(block), numbers, texts});
}

void KeywordActions::EndBlock(DeckBlock block) {
    // A block end reads what its parameters left: a number it refuses is the keyword line's.
    context_.dataLine = KeywordLineNumber();
    // A material property block, a section or a material begun by *GASKET BEHAVIOR is stored
    // by the end action: it takes its keyword's line first. A section's sub-blocks (*CENTROID,
    // *SHEAR CENTER) end before it and leave it the line its parameters gave it.
    const int line = BlockKeywordLine();
    context_.deck.materials.CurrentProperty().SetLine(line);
    if (line > 0 && block != DeckBlock::Centroid && block != DeckBlock::ShearCenter) {
        context_.deck.sections.Current().SetLine(line);
    }
    if (block == DeckBlock::GasketBehavior &&
        context_.deck.materials.CurrentMaterial().Line() == 0) {
        context_.deck.materials.CurrentMaterial().SetLine(line);
    }
    KeywordActionState& state = context_.state;
    const auto index = static_cast<std::size_t>(block);
    // Without a data line, the block's keyword line is the last one before the next token (the
    // line its parameters left may be an earlier block's, as *MATERIAL has no end).
    const bool lines = state.blockDataLines.test(index);
    const int end = BlockEndLineNumber();
    context_.blockLine = lines && line > 0 ? line
                         : end > 1  ? context_.deck.fields.lineMap.KeywordLineAtOrBefore(end - 1)
                         : line > 0 ? line
                                    : KeywordLineNumber();
    CheckNeededParameters(block, context_.blockLine);
    // A block whose lines INPUT= names is not judged here, nor one left out already.
    if (needed_[index].leftOut) {
        state.blockLeftOut = true;
    } else if (table_.NeedsDataLine(context_, block) && !lines && !state.blockInput.test(index)) {
        context_.WarnLine(context_.blockLine,
                          "%s has no data line, which the solver needs: the block is left out",
                          {KeywordOf(block)});
        context_.LeaveOutBlockParameters(context_.blockLine);
        state.blockLeftOut = true;
    }
    RecordBlock(block);
    RefusedNumber::Clear();
    const std::size_t fates = context_.FatesSoFar();
    table_.End(context_, block);
    RefuseNumbers(fates);
    state.blockDataLines.reset(index);
    state.blockInput.reset(index);
    state.blockLinesLeftOut.reset(index);
    state.blockLeftOut = false;
    needed_[index] = NeededState();
    context_.ForgetLeftOutBlock();
}

// *MATERIAL, *SURFACE INTERACTION and *COUPLING go on in the blocks after them, so a block of
// them left out for a parameter it lacks is left out by its end action (a material whose
// property blocks are dropped with it, say), run here with blockLeftOut set.
void KeywordActions::CloseWithoutEnd(DeckBlock block) {
    const int end = BlockEndLineNumber();
    const int last = BlockKeywordLine();
    CheckNeededParameters(block, last > 0 ? last
                                 : end > 1
                                     ? context_.deck.fields.lineMap.KeywordLineAtOrBefore(end - 1)
                                     : KeywordLineNumber());
    NeededState& needed = needed_[static_cast<std::size_t>(block)];
    if (needed.leftOut) {
        KeywordActionState& state = context_.state;
        context_.dataLine = KeywordLineNumber();
        state.blockLeftOut = true;
        table_.End(context_, block);
        state.blockLeftOut = false;
    }
    needed = NeededState();
    context_.ForgetLeftOutBlock();
}

void KeywordActions::CheckNeededParameters(DeckBlock block, int line) {
    NeededState& needed = needed_[static_cast<std::size_t>(block)];
    if (needed.checked) {
        return;
    }
    needed.checked = true;
    const auto given = [&needed](int id) {
        return id != kNoParameter &&
               std::find(needed.ids.begin(), needed.ids.end(), id) != needed.ids.end();
    };
    for (const NeededParameterRow& row : table_.NeededParameters()) {
        if (row.block != block || given(row.id) || given(row.orId)) {
            continue;
        }
        // *COUPLING's CONSTRAINT NAME is the block's NAME to the reader.
        std::string name = block == DeckBlock::Coupling && row.id == PARAM_NAME
                               ? std::string("CONSTRAINT NAME")
                               : std::string(abrParameterName(row.id));
        if (row.orId != kNoParameter) {
            name += " or " + std::string(abrParameterName(row.orId));
        }
        const std::vector<std::string> values{KeywordOf(block), name};
        context_.dataLine = line;
        if (row.how == NeededHow::Refuse) {
            context_.RefuseBlock("%s has no %s, which the solver needs", values);
            needed.leftOut = true;
            return;
        }
        if (row.how == NeededHow::Note) {
            // Held as given: the deck lacks what the solver needs, and so does the re-export.
            context_.WarnHeldLine(line,
                                  "%s has no %s, which the solver needs: the import reads the "
                                  "block without it",
                                  values);
            continue;
        }
        context_.LeaveOutBlock(line, "%s has no %s, which the solver needs: the block is left out",
                               values);
        // The import's account holds the block as passed over by the parameter it lacks (a line
        // with no other parameter has nothing else to hold it by).
        if (ParameterTrace* trace = ParameterTrace::Active()) {
            trace->Open(line, KeywordOf(block), row.id);
            trace->SetMark(trace->OpenSlot(), ParameterTrace::kLeftOut);
            trace->Close(false);
        }
        needed.leftOut = true;
        return;
    }
    CheckDefinedOnce(block, line);
}

const char* KeywordActions::DefinedNameKind(DeckBlock block) {
    const DefinedNameRow* row = DefinedNameRowOf(block);
    return row != nullptr ? row->kind : nullptr;
}

int KeywordActions::DefinedNameParameter(DeckBlock block) {
    const DefinedNameRow* row = DefinedNameRowOf(block);
    return row != nullptr ? row->parameter : kNoParameter;
}

DefinedAgainFate KeywordActions::FateOfDefinedAgain(DeckBlock block) {
    const DefinedNameRow* row = DefinedNameRowOf(block);
    return row != nullptr ? row->fate : DefinedAgainFate::kLeftOut;
}

bool KeywordActions::SaysSolverReading(DeckBlock block) {
    const DefinedNameRow* row = DefinedNameRowOf(block);
    return row != nullptr && row->solverReading != nullptr;
}

DeckBlock KeywordActions::OnceInParent(DeckBlock block) {
    return BelongsToInteraction(block) ? DeckBlock::SurfaceInteraction : DeckBlock::Node;
}

DeckBlock KeywordActions::PartOf(DeckBlock block) {
    if (block == DeckBlock::Kinematic || block == DeckBlock::Distributing) {
        return DeckBlock::Coupling;
    }
    return OnceInParent(block);
}

// Every kind of name is judged here, by one comparison (DefinedNameKey), and each block that
// loses is named at its line: by the reader when it leaves the block out, else by the upload,
// which asks KeywordActionState::definedAgain and says what is written there.
bool KeywordActions::DefinedAgain(DeckBlock block, int line) {
    const DefinedNameRow* row = DefinedNameRowOf(block);
    if (row == nullptr) {
        return false;
    }
    KeywordActionState& state = context_.state;
    const std::string& name = needed_[static_cast<std::size_t>(block)].name;
    const std::string parameter = block == DeckBlock::Coupling
                                      ? std::string("CONSTRAINT NAME")
                                      : std::string(abrParameterName(row->parameter));
    // A name the solvers stop on, in the block that holds it: the host holds it whole.
    const auto nameTooLong = [&]() {
        if (DeckNameReading(name).size() > kLongestDeckName) {
            context_.WarnHeldLine(line,
                                  "%s %s=%s is longer than 80 characters (CalculiX stops on it): "
                                  "held as given",
                                  {KeywordOf(block), parameter, name});
        }
    };
    const auto given =
        state.definedNames.emplace(std::string(row->kind) + '\n' + DefinedNameKey(name), line);
    if (given.second) {
        nameTooLong();
        return false;
    }
    // A *COUPLING that no *KINEMATIC or *DISTRIBUTING followed made no coupling: its name and
    // parameters are read into the next one (named there), which defines the name.
    if (block == DeckBlock::Coupling && state.interactions.couplingKindLine < given.first->second) {
        given.first->second = line;
        return false;
    }
    const DeckLineMap& lines = context_.deck.fields.lineMap;
    if (row->fate == DefinedAgainFate::kTakesOver) {
        nameTooLong();
        state.definedAgain[given.first->second] = TranslatedMessage(
            "a later section of the same element set takes its elements, as the solver does: "
            "%s %s=%s at line %s (names compared without case, blanks or quotes, to 80 "
            "characters)",
            {KeywordOf(block), parameter, name, std::to_string(lines.Line(line))});
        given.first->second = line;
        return false;
    }
    const std::vector<std::string> values{KeywordOf(block), parameter, name, row->kind,
                                          std::to_string(lines.Line(given.first->second))};
    if (row->fate == DefinedAgainFate::kPassedOver) {
        state.definedAgain[line] =
            TranslatedMessage(
                "it defines again the %s name of line %s (compared without case, "
                "blanks or quotes): the first definition stands",
                {row->kind, std::to_string(lines.Line(given.first->second))}) +
            (row->solverReading != nullptr ? "; " + TranslatedMessage(row->solverReading) : "");
        return false;
    }
    std::vector<std::string> leftOut = values;
    leftOut.emplace_back(block == DeckBlock::SurfaceInteraction || block == DeckBlock::Coupling ||
                                 block == DeckBlock::GasketBehavior
                             ? " with the blocks that go on in it"
                             : "");
    context_.dataLine = line;
    context_.LeaveOutBlock(
        line,
        "%s %s=%s defines again the %s name of line %s (compared without case, blanks or quotes, "
        "to 80 characters): a name is defined once, the solvers read a second definition "
        "differently; this block is left out%s, the first definition stands",
        leftOut);
    return true;
}

// The solvers do not agree on a name defined twice (CalculiX 2.20 takes the first amplitude of a
// static step's load and the later of a boundary's, the first material, and stops on a surface
// interaction given again without its behaviour, or on a *DSLOAD over a surface given again), so
// the import holds the first and names the later. A behaviour or a friction given again in its
// interaction: CalculiX takes the later, the import the first, named.
void KeywordActions::CheckDefinedOnce(DeckBlock block, int line) {
    KeywordActionState& state = context_.state;
    NeededState& needed = needed_[static_cast<std::size_t>(block)];
    // A skipped *GAP's contact behaviour and friction are the gap elements': they go with it.
    const bool gapPart = block == DeckBlock::SurfaceBehavior || block == DeckBlock::Friction;
    if (!gapPart) {
        state.skippedGapLine = 0;
    } else if (state.skippedGapLine != 0) {
        context_.dataLine = line;
        context_.LeaveOutBlock(line,
                               "%s belongs to the *GAP at %s, which the import skips: it is "
                               "left out with it",
                               {KeywordOf(block), Place(state.skippedGapLine)});
        needed.leftOut = true;
        needed.namedOnce = true;
        return;
    }
    const bool parent = block == DeckBlock::SurfaceInteraction || block == DeckBlock::Coupling;
    if (parent) {
        state.subBlocksGiven.clear();
        state.parentLeftOut = false;
    }
    if (needed.nameGiven && DefinedAgain(block, line)) {
        needed.leftOut = true;
        needed.namedOnce = true;
        state.parentLeftOut = parent;
        // A surface interaction is recorded at its NAME: the record goes with the block.
        std::vector<KeywordActionState::BlockRecord>& records = state.blockRecords;
        if (block == DeckBlock::SurfaceInteraction && !records.empty() &&
            records.back().block == block && records.back().line == line) {
            records.pop_back();
        }
        return;
    }
    const DeckBlock owner = PartOf(block);
    if (owner == DeckBlock::Node || state.history.inHistoryData ||
        (block == DeckBlock::Friction && state.interactions.frictionChangeMode)) {
        return;
    }
    context_.dataLine = line;
    if (state.parentLeftOut) {
        context_.LeaveOutBlock(line,
                               "%s belongs to a %s that is left out (its name is defined again): "
                               "the block is left out with it",
                               {KeywordOf(block), DeckBlockName(owner)});
        needed.leftOut = true;
        needed.namedOnce = true;
        return;
    }
    if (OnceInParent(block) == DeckBlock::Node) {
        return;  // a part its parent may take more than once, or whose repeat its action names
    }
    const auto given = state.subBlocksGiven.emplace(static_cast<int>(block), line);
    if (!given.second) {
        context_.LeaveOutBlock(
            line,
            "%s is given again in %s %s (first at line %s): the interaction takes it "
            "once; the import keeps the first and leaves this block out",
            {KeywordOf(block), DeckBlockName(owner), state.interactions.lastInteractionName,
             std::to_string(context_.deck.fields.lineMap.Line(given.first->second))});
        needed.leftOut = true;
        needed.namedOnce = true;
    }
}

int KeywordActions::RefusedLines() const {
    // The refused fates this parse recorded (those of the include expansion before it are not
    // the parse's).
    return static_cast<int>(context_.deck.listing.Fates().Count(Fate::kRefused) -
                            refusedBeforeDeck_);
}

std::string KeywordActions::Place(int line) const {
    return context_.deck.fields.lineMap.Place(line);
}

void KeywordActions::SkippedBlock(int line, const std::string& keyword,
                                  const std::string& parameter) {
    context_.ForgetLeftOutBlock();
    context_.LeaveOutBlock(line, "%s block skipped: its parameter %s is not read by the import",
                           {keyword, parameter});
    context_.state.skippedBlockLine = line;
    context_.state.skippedBlockKeyword = keyword;
}

void KeywordActions::LineOfSkippedBlock(int line) {
    if (!context_.LeaveOutWithBlock(line)) {
        context_.dataLine = line;
        context_.LeaveOutLine("the data line's block is skipped: the line is left out");
    }
}

void KeywordActions::LineOfBlockWithoutLines(int line, int keyword, int before) {
    // A block left out whole takes the line with it; else it is named on its own. A block left
    // out at its end (a material defined again) finds the line named and does not name it again.
    if (context_.LeaveOutWithBlock(line)) {
        return;
    }
    // The keyword line's continuations are its own: the first line after them is the first.
    const bool first = before == 0;
    const char* name = DeckTokenName(keyword);
    context_.dataLine = line;
    if (keyword == KW_STEP && first) {
        return;  // the step's description: a title Abaqus prints, nothing is computed from it
    }
    if (keyword == KW_SURFACE_INTERACTION && first) {
        context_.LeaveOutLine(
            "%s data line (the out-of-plane thickness or cross-sectional area "
            "of the surfaces) is not read by the import: the line is left out",
            {name});
        return;
    }
    if (keyword == KW_STEP || keyword == KW_SURFACE_INTERACTION) {
        context_.LeaveOutLine("%s takes one data line: the import leaves this line out", {name});
        return;
    }
    context_.LeaveOutLine(
        "%s takes no data lines: the import leaves this line out (ccx passes "
        "over it with a warning)",
        {name});
}

void KeywordActions::PassedOverParameter(int line, const std::string& keyword,
                                         const std::string& parameter) {
    // The hyperelastic keywords leave their material out for a name they do not read.
    const bool materialLeftOut = keyword == "*HYPERELASTIC" || keyword == "*HYPERFOAM";
    if (materialLeftOut) {
        context_.WarnLine(line,
                          "%s parameter %s is not read by the import: its material is left out",
                          {keyword, parameter});
        return;
    }
    context_.LeaveOutParameter(
        line, parameter, "%s parameter %s is not read by the import: the block is read without it",
        {keyword, parameter});
}

bool KeywordActions::NotesParameter(int keyword, const std::string& name, const char* value) const {
    return table_.NotedParameter(keyword, name, value) != nullptr;
}

void KeywordActions::KeptParameter(int line, int keyword, const std::string& name,
                                   const std::string& value) {
    context_.dataLine = line;
    if (HandsOnIgnoredNames(keyword)) {
        OutputRequestOption(context_, keyword, name, value);
        return;
    }
    const NotedParameterRow* row = table_.NotedParameter(keyword, name, value.c_str());
    if (row != nullptr && row->why == nullptr) {
        PassedOverParameter(line, DeckTokenName(keyword), name);
        return;
    }
    // Read and noted: the trace counts it read, the listing says why it changes nothing.
    if (ParameterTrace* trace = ParameterTrace::Active()) {
        trace->Open(line, DeckTokenName(keyword), 0);
        trace->Close(true);
    }
    const std::string shown = value.empty() ? name : name + "=" + value;
    context_.WriteLine(("  ...Note: " + context_.deck.fields.lineMap.Place(line) + ": " +
                        DeckTokenName(keyword) + " parameter " + shown +
                        " is read and changes nothing the host could hold: " +
                        (row != nullptr ? row->why : "it is noted by the keyword table"))
                           .c_str());
}

void KeywordActions::ParseError(int line, const std::string& text) {
    context_.dataLine = line;
    context_.RefuseLine("%s", {text});
}

void KeywordActions::RefuseNumbers(std::size_t fatesBefore) {
    // An action that refused or left out its line itself has said what was wrong with it.
    if (RefusedNumber::Any() && !context_.LostWholeSince(fatesBefore, context_.dataLine)) {
        context_.RefuseLine("the number '%s' is out of range or not a number",
                            {RefusedNumber::First()});
        RefusedNumber::Clear();
    }
}

void KeywordActions::EndOfDeck() {
    EndMaterialData(context_);
    EndInitialTemperatures(context_);
    EndNodalThicknesses(context_);
    // A load that names an amplitude the deck does not define (or whose block was skipped)
    // comes back without it, applied as the solver applies a load without one.
    for (const HistoryActionState::AmplitudeReference& reference :
         context_.state.history.amplitudeReferences) {
        if (!context_.deck.history.DefinesAmplitude(reference.name)) {
            context_.LeaveOutParameter(
                reference.line, "AMPLITUDE",
                "%s parameter AMPLITUDE=%s left out: the deck does not define "
                "the amplitude or the import left it out; its loads come back "
                "without it",
                {reference.keyword, reference.name});
        }
    }
    if (RefusedLines() > 0) {
        // The deck is not imported: its steps' loads are not worked out (a refused deck costs
        // the time of its reading, not of the expansions it asked for).
        return;
    }
    // Where the steps' state follows Abaqus's reading and ccx computes the deck otherwise, a
    // note at the line: nothing is lost.
    std::vector<StepStateNote> notes;
    context_.deck.history.BuildStepLoadStates(&context_.state.loadLines.settled, &notes);
    for (const StepStateNote& note : notes) {
        if (note.changed) {
            context_.NoteLine(note.line, "%s", {note.text});
        } else if (note.parameter.empty()) {
            context_.RemarkLine(note.line, "%s", {note.text});
        } else {
            context_.RemarkParameter(note.line, note.parameter, "%s", {note.text});
        }
    }
}

}  // namespace PelmorOrvia
