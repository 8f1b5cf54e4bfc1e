#include "reader/actions/KeywordActionContext.h"

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "pelmor_api/services/HostServices.h"
#include "reader/actions/KeywordActionTable.h"
#include "reader/fields/FieldNumbers.h"
#include "reader/history/abrHistory.h"
#include "reader/listing/ImportListing.h"
#include "reader/listing/ListingMessage.h"
#include "reader/model/abrModelFields.h"
#include "reader/model/abrNodePart.h"
#include "reader/records/ParameterTrace.h"

namespace PelmorOrvia {

void KeywordActionContext::WriteLine(const char* message) const {
    WriteListingLine(deck.listing, TranslatedMessage(message));
}

std::string KeywordActionContext::PlacedLine(const char* format, int deckLine, const char* what,
                                             const std::vector<std::string>& values) const {
    // The place is never cut, however long the file's path: only the reason is (as every
    // message is).
    std::string line = HostServices::Translate(format);
    const DeckLineMap& lines = deck.fields.lineMap;
    const std::string parts[] = {lines.File(deckLine), std::to_string(lines.Line(deckLine)),
                                 TranslatedMessage(what, values)};
    std::size_t from = 0;
    for (const std::string& part : parts) {
        const std::size_t at = line.find("%s", from);
        if (at == std::string::npos) {
            break;
        }
        line.replace(at, 2, part);
        from = at + part.size();
    }
    return line;
}

void KeywordActionContext::WriteFollowUp(const char* message) const {
    WriteFollowUpMessage(deck.listing, TranslatedMessage(message));
}

void KeywordActionContext::NameLine(Fate fate, const char* format, int deckLine, const char* what,
                                    const std::vector<std::string>& values,
                                    const std::string& detail, const std::string& part) {
    // Messages of one kind are bounded per block (kMessagesOfAKind); each line keeps its fate.
    const DeckLineMap& lines = deck.fields.lineMap;
    const int block = lines.KeywordLineAtOrBefore(deckLine);
    WriteFateMessageOfKind(deck.listing, fate, lines.File(deckLine), lines.Line(deckLine),
                           PlacedLine(format, deckLine, what, values), what, block,
                           lines.Place(block), detail, part);
}

void KeywordActionContext::LeaveOutParameter(int deckLine, const std::string& parameter,
                                             const char* what,
                                             const std::vector<std::string>& values) {
    NameLine(Fate::kLeftOut, "  ...WARNING : %s, line %s: %s", deckLine, what, values, {},
             ParameterPart(parameter));
}

void KeywordActionContext::LeaveOutFieldsAt(int deckLine, const std::vector<int>& numbers,
                                            const char* what,
                                            const std::vector<std::string>& values) {
    NameLine(Fate::kLeftOut, "  ...WARNING : %s, line %s: %s", deckLine, what, values, {},
             FieldsPart(numbers));
}

void KeywordActionContext::ChangeFields(const std::vector<int>& numbers, const std::string& became,
                                        const char* what, const std::vector<std::string>& values) {
    // The line is held (in another form): no line the import passed over.
    NameLine(Fate::kChanged, "  ...WARNING : %s, line %s: %s", dataLine, what, values, became,
             FieldsPart(numbers));
}

void KeywordActionContext::RefuseLine(const char* what, const std::vector<std::string>& values) {
    NameLine(Fate::kRefused, "  ...ERROR : %s, line %s: %s", dataLine, what, values);
}

void KeywordActionContext::LeaveOutLine(const char* what, const std::vector<std::string>& values) {
    NameLine(Fate::kLeftOut, "  ...ERROR : %s, line %s: %s", dataLine, what, values);
}

bool KeywordActionContext::LeftOutNonNumber(int count, std::size_t first, std::size_t last) {
    for (std::size_t i = first; i <= last && i < static_cast<std::size_t>(count); ++i) {
        const std::string_view field = fields[i];
        double value = 0.0;
        if (field.find_first_not_of(" \t") != std::string_view::npos &&
            !ReadRealField(field, value)) {
            RefusedNumber::Clear();
            LeaveOutLine("field %s, '%s', is not a number",
                         {std::to_string(i + 1), std::string(field)});
            return true;
        }
    }
    return false;
}

namespace {

// Whether a non-blank field holds what its letter asks; what it must be otherwise.
const char* FieldBreaks(char kind, std::string_view field) {
    double real = 0.0;
    int whole = 0;
    switch (kind) {
        case 'R':
            return ReadRealField(field, real) ? nullptr : "is not a number";
        case 'I':
            return ReadIntField(field, whole) ? nullptr : "is not a whole number";
        case 'D':
            return ReadIntField(field, whole) && whole >= 1 ? nullptr
                                                            : "is not a degree of freedom";
        case 'd':
            return ReadIntField(field, whole) && whole >= 0 ? nullptr
                                                            : "is not a degree of freedom";
        case 'T':
            // A set name begins with a letter: a field that begins like a number is an id.
            return ReadTargetId(field, whole) || !RefusedNumber::Any()
                       ? nullptr
                       : "is neither a node or element number nor a set name";
        default:
            return nullptr;
    }
}

// Whether a field that holds what its letter asks holds a value of its domain (mark, the
// KeywordActionTable.h marks; before, the field before it, empty for none); what it must be
// otherwise.
const char* DomainBreaks(char mark, std::string_view field, std::string_view before) {
    double value = 0.0;
    if (mark == 0 || !ReadRealField(field, value)) {
        return nullptr;
    }
    switch (mark) {
        case '+':
            return value > 0.0 ? nullptr : "is not above 0, where the solver needs a value above 0";
        case '0':
            return value >= 0.0 ? nullptr : "is below 0, where the solver needs 0 or more";
        case '~':
            return value > -1.0 && value < 0.5
                       ? nullptr
                       : "is not a Poisson's ratio, above -1 and below 0.5, which the solver "
                         "needs";
        case '^': {
            double first = 0.0;
            if (before.find_first_not_of(" \t") == std::string_view::npos ||
                !ReadRealField(before, first) || value >= first) {
                return nullptr;
            }
            return "is below the field before it: the range runs down";
        }
        default:
            return nullptr;
    }
}

}  // namespace

bool KeywordActionContext::FieldsRead(int count, const char* declared) {
    if (declared == nullptr) {
        return true;
    }
    const bool refuses = declared[0] == '!';
    const std::string_view declaration(declared);
    bool cleared = false;
    for (std::size_t i = 0; i < static_cast<std::size_t>(std::max(count, 0)); ++i) {
        // Checking the declaration reads no field: a field no reader takes stays unread.
        const std::string_view field = fields.Peek(i);
        if (field.find_first_not_of(" \t") == std::string_view::npos) {
            continue;
        }
        // The check leaves no refused number behind. A number that reads notes nothing, so the
        // note is cleared before the first field and again only after a field that may have
        // noted one (a set name tried as a number, a field that breaks its letter).
        if (!cleared) {
            RefusedNumber::Clear();
            cleared = true;
        }
        const DeclaredField declaredField = FieldDeclared(declaration, i);
        const char kind = declaredField.kind;
        const char* why = FieldBreaks(kind, field);
        if (kind == 'T' || why != nullptr) {
            RefusedNumber::Clear();
        }
        if (why == nullptr && declaredField.domain != 0) {
            why = DomainBreaks(declaredField.domain, field,
                               i > 0 ? fields.Peek(i - 1) : std::string_view());
            RefusedNumber::Clear();
        }
        if (why != nullptr) {
            const std::vector<std::string> values = {std::to_string(i + 1), std::string(field),
                                                     why};
            refuses ? RefuseLine("field %s, '%s', %s", values)
                    : LeaveOutLine("field %s, '%s', %s", values);
            return false;
        }
    }
    return true;
}

int KeywordActionContext::CutFields(const char* text, const char* declaration) {
    const int count = CutText(text);
    return FieldsRead(count, declaration != nullptr ? declaration : lineFields) ? count : -1;
}

int KeywordActionContext::CutText(const char* text) {
    return CutDataLine(text, fields);
}

void KeywordActionContext::WarnLine(int deckLine, const char* what,
                                    const std::vector<std::string>& values) {
    NameLine(Fate::kLeftOut, "  ...WARNING : %s, line %s: %s", deckLine, what, values);
}

void KeywordActionContext::ChangeLine(int deckLine, const std::string& became, const char* what,
                                      const std::vector<std::string>& values) {
    NameLine(Fate::kChanged, "  ...WARNING : %s, line %s: %s", deckLine, what, values, became);
}

void KeywordActionContext::ChangeParameter(int deckLine, const std::string& parameter,
                                           const std::string& became, const char* what,
                                           const std::vector<std::string>& values) {
    NameLine(Fate::kChanged, "  ...WARNING : %s, line %s: %s", deckLine, what, values, became,
             ParameterPart(parameter));
}

void KeywordActionContext::LeaveOutBlockParameters(int deckLine) {
    if (ParameterTrace* trace = ParameterTrace::Active()) {
        trace->MarkLeftOut(deckLine);
    }
}

void KeywordActionContext::LeaveOutBlock(int deckLine, const char* what,
                                         const std::vector<std::string>& values) {
    WarnLine(deckLine, what, values);
    LeaveOutBlockParameters(deckLine);
    TakeLinesWithBlock(deckLine, Fate::kLeftOut);
}

void KeywordActionContext::RefuseBlock(const char* what, const std::vector<std::string>& values) {
    RefuseLine(what, values);
    TakeLinesWithBlock(dataLine, Fate::kRefused);
}

void KeywordActionContext::TakeLinesWithBlock(int deckLine, Fate fate) {
    // A kept line of another block than deckLine's is held as read: the record refuses it.
    for (const int line : state.blockLinesUnnamed) {
        WriteFateNamedWith(deck.listing, fate, deck.fields.lineMap, line, deckLine);
    }
    state.blockLinesUnnamed.clear();
    state.blockFollowedLine = deckLine;
    state.blockFollowedFate = fate;
}

bool KeywordActionContext::LeaveOutWithBlock(int deckLine) {
    return state.blockFollowedLine != 0 &&
           WriteFateNamedWith(deck.listing, state.blockFollowedFate, deck.fields.lineMap, deckLine,
                              state.blockFollowedLine);
}

void KeywordActionContext::KeepUnnamedLine(int deckLine) {
    // A line its reader left out or refused whole has its fate. The list is the block's: every
    // block's end forgets it (ForgetLeftOutBlock).
    if (!LostWhole(deckLine)) {
        state.blockLinesUnnamed.push_back(deckLine);
    }
}

void KeywordActionContext::ForgetLeftOutBlock() {
    state.blockFollowedLine = 0;
    state.blockFollowedFate = Fate::kLeftOut;
    state.blockLinesUnnamed.clear();
}

bool KeywordActionContext::LeftOutWithSkippedParent(const char* parent, const char* keyword) {
    const DeckLineMap& lines = deck.fields.lineMap;
    const int before = blockLine > 1 ? lines.KeywordLineAtOrBefore(blockLine - 1) : 0;
    if (state.skippedBlockLine == 0 || before != state.skippedBlockLine ||
        state.skippedBlockKeyword != parent) {
        return false;
    }
    LeaveOutBlock(blockLine,
                  "%s goes on from the %s of %s, which is skipped: it is left out with it",
                  {keyword, parent, lines.Place(state.skippedBlockLine)});
    return true;
}

void KeywordActionContext::NoteLine(int deckLine, const char* what,
                                    const std::vector<std::string>& values) {
    NameLine(Fate::kChanged, "  ...WARNING : %s, line %s: %s", deckLine, what, values);
}

void KeywordActionContext::WarnHeldLine(int deckLine, const char* what,
                                        const std::vector<std::string>& values) {
    NameLine(Fate::kNoted, "  ...WARNING : %s, line %s: %s", deckLine, what, values);
}

FatePlace KeywordActionContext::PlaceOf(int deckLine) const {
    const DeckLineMap& lines = deck.fields.lineMap;
    return {lines.File(deckLine), lines.Line(deckLine)};
}

bool KeywordActionContext::LostWhole(int deckLine) const {
    const DeckLineMap& lines = deck.fields.lineMap;
    return deck.listing.Fates().LostWhole(lines.File(deckLine), lines.Line(deckLine));
}

std::size_t KeywordActionContext::FatesSoFar() const {
    return deck.listing.Fates().Records().size();
}

bool KeywordActionContext::LostWholeSince(std::size_t from, int deckLine) const {
    const DeckLineMap& lines = deck.fields.lineMap;
    const std::vector<FateRecord>& records = deck.listing.Fates().Records();
    const int line = lines.Line(deckLine);
    for (std::size_t i = from; i < records.size(); ++i) {
        const FateRecord& record = records[i];
        if (record.line == line && record.part.empty() &&
            (record.fate == Fate::kLeftOut || record.fate == Fate::kRefused) &&
            record.file == lines.File(deckLine)) {
            return true;
        }
    }
    return false;
}

void KeywordActionContext::RemarkLine(int deckLine, const char* what,
                                      const std::vector<std::string>& values) {
    NameLine(Fate::kNoted, "     Note: %s, line %s: %s", deckLine, what, values);
}

void KeywordActionContext::RemarkParameter(int deckLine, const std::string& parameter,
                                           const char* what,
                                           const std::vector<std::string>& values) {
    NameLine(Fate::kNoted, "     Note: %s, line %s: %s", deckLine, what, values, {},
             ParameterPart(parameter));
}

void KeywordActionContext::WarnMissingNode(int node) {
    if (node != 0) {
        WarnLine(dataLine, "NODE %s cannot be found in the node list", {std::to_string(node)});
    }
}

void KeywordActionContext::WarnRepeatedMembers(const abrSet& set, const char* keyword,
                                               const char* member, const abrSet* earlier) {
    std::size_t repeats = set.Repeats();
    int firstRepeat = set.FirstRepeat();
    const std::vector<std::string>& named = set.ReferencedNames();
    if (earlier != nullptr && earlier != &set &&
        std::find(named.begin(), named.end(), set.GetName()) == named.end()) {
        // Both ascending: the members the earlier blocks listed that this one lists again.
        const std::vector<int>& before = earlier->Ids();
        const std::vector<int>& now = set.Ids();
        auto at = before.begin();
        for (const int id : now) {
            at = std::lower_bound(at, before.end(), id);
            if (at == before.end()) {
                break;
            }
            if (*at == id) {
                ++repeats;
                firstRepeat = firstRepeat == 0 ? id : std::min(firstRepeat, id);
            }
        }
    }
    if (repeats == 0) {
        return;
    }
    // The set is held, each member once: what changes is the repeated listings.
    NameLine(Fate::kChanged, "  ...WARNING : %s, line %s: %s", set.Line(),
             "%s %s lists a member more than once (%s %s first, %s repeated listings): the "
             "solver applies a load on the set to such a member once for each listing, the "
             "import holds it once",
             {keyword, set.GetName(), member, std::to_string(firstRepeat), std::to_string(repeats)},
             "each member listed once", kRepeatedMembersPart);
}

void KeywordActionContext::WarnEmptySet(DeckBlock block, const abrSet* set, const char* keyword,
                                        const std::string& name, const char* member) {
    // A block whose lines gave no member had them named already.
    if ((set != nullptr && set->Count() > 0) ||
        state.blockDataLines.test(static_cast<std::size_t>(block))) {
        return;
    }
    WarnLine(blockLine, "%s %s holds no %s: the host makes no group of it",
             {keyword, name, member});
}

void KeywordActionContext::NoteNodeDefinedAgain(int node) {
    if (!deck.nodes.DefinesNode(node) && !deck.nodes.WorkBlockHolds(node)) {
        return;
    }
    // Held as every solver reads it (the later definition), so a note. The first few are named
    // one by one; a file included twice would name every node.
    constexpr int kNamed = 20;
    const int count = ++state.nodesDefinedAgain;
    if (count <= kNamed) {
        RemarkLine(dataLine,
                   "NODE %s is defined again; this later definition is taken, as the solver "
                   "takes it",
                   {std::to_string(node)});
    }
    if (count == kNamed) {
        RemarkLine(dataLine, "further nodes defined again are taken without a line each");
    }
}

bool KeywordActionContext::WithinGenerationBound(std::int64_t count, Generated kind,
                                                 const char* what) {
    struct Bound {
        std::int64_t perLine;
        std::int64_t KeywordActionContext::*perDeck;
        std::int64_t KeywordActionState::*total;
        const char* name;
    };
    static const Bound kBounds[] = {
        {kMostGeneratedRecords, &KeywordActionContext::recordsInDeckBound,
         &KeywordActionState::generatedRecords, "nodes and elements"},
        {kMostGeneratedSetIds, &KeywordActionContext::setIdsInDeckBound,
         &KeywordActionState::generatedSetIds, "set ids"},
    };
    const Bound& bound = kBounds[kind == Generated::kRecords ? 0 : 1];
    const std::int64_t perDeck = this->*bound.perDeck;
    if (count > bound.perLine) {
        RefuseLine("the line would generate %s %s; one line may generate at most %s",
                   {std::to_string(count), what, std::to_string(bound.perLine)});
        return false;
    }
    std::int64_t& total = state.*bound.total;
    if (total + count > perDeck) {
        RefuseLine(
            "the line would bring the %s the deck generates to %s; a deck may generate "
            "at most %s",
            {bound.name, std::to_string(total + count), std::to_string(perDeck)});
        return false;
    }
    total += count;
    return true;
}

bool KeywordActionContext::WithinTargetBound(std::int64_t count) {
    if (state.loadTargets + count <= loadTargetsInDeckBound) {
        state.loadTargets += count;
        return true;
    }
    RefuseLine(
        "the line stands for %s targets and would bring what the deck's load, boundary, "
        "equation and surface lines expand to to %s; a deck may expand to at most %s",
        {std::to_string(count), std::to_string(state.loadTargets + count),
         std::to_string(loadTargetsInDeckBound)});
    return false;
}

bool KeywordActionContext::WithinLoadTargetBound(int kind, int first) {
    if (WithinTargetBound(deck.history.ItemTargetsFrom(kind, first))) {
        return true;
    }
    deck.history.DropLoadItemsFrom(first);
    return false;
}

bool KeywordActionContext::WithinSetRangeBound(int first, int last, int step) {
    if (step <= 0 || last < first) {
        return true;  // an empty range
    }
    const std::int64_t count = (std::int64_t{last} - first) / step + 1;
    return WithinGenerationBound(count, Generated::kSetIds, "set ids");
}

bool KeywordActionContext::SetRangeLine(int& first, int& last, int& step) {
    static const char* const kRangeFields[] = {"first id", "last id", "step"};
    int* values[] = {&first, &last, &step};
    step = 1;
    for (std::size_t i = 0; i < 3; ++i) {
        const std::string_view field = fields[i];
        if (i == 2 && field.empty()) {
            break;
        }
        if (field.empty() || !ReadInt(field, *values[i])) {
            LeaveOutLine("the GENERATE line's %s '%s' is not a whole number up to 2147483647",
                         {kRangeFields[i], std::string(field)});
            return false;
        }
    }
    if (first < 1 || step < 1 || first > last) {
        LeaveOutLine(first < 1  ? "the GENERATE range starts at %s: ids are 1 or more"
                     : step < 1 ? "the GENERATE step %s is not 1 or more"
                                : "the GENERATE range starts at %s, above its end %s",
                     {std::to_string(first < 1 || step >= 1 ? first : step), std::to_string(last)});
        return false;
    }
    return WithinSetRangeBound(first, last, step);
}

void KeywordActionContext::LeaveOutMember(std::string_view field, int number) {
    NameLine(Fate::kLeftOut, "  ...WARNING : %s, line %s: %s", dataLine,
             "the set member '%s' is not an id of 1 or more; it is left "
             "out of the set",
             {std::string(field)}, {}, FieldsPart({number}));
}

void KeywordActionContext::NoteBlankMember(int count) {
    for (int i = 0; i < count; ++i) {
        if (fields.Peek(static_cast<std::size_t>(i)).find_first_not_of(" \t") ==
            std::string_view::npos) {
            NoteLine(dataLine,
                     "field %s is blank: the solver reads no set member from it and does not "
                     "read the line as the import does",
                     {std::to_string(i + 1)});
            return;
        }
    }
}

void KeywordActionContext::LeaveOutUndefinedSet(std::string_view field, const char* kind,
                                                int number) {
    NameLine(Fate::kLeftOut, "  ...WARNING : %s, line %s: %s", dataLine,
             "the set member '%s' names no %s set the deck defines before "
             "this line; it is left out of the set",
             {std::string(field), kind}, {}, FieldsPart({number}));
}

bool KeywordActionContext::WriteOnce(std::bitset<kDeckBlockCount>& written, DeckBlock block,
                                     const char* message) {
    const auto index = static_cast<std::size_t>(block);
    if (written.test(index)) {
        return false;
    }
    written.set(index);
    WriteLine(message);
    return true;
}

}  // namespace PelmorOrvia
