#pragma once

#include <algorithm>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "reader/actions/KeywordActionState.h"
#include "reader/actions/KeywordActionTargets.h"
#include "reader/fields/DataFields.h"
#include "reader/listing/ImportFates.h"
#include "reader/parser/DeckBlock.h"
#include "reader/records/abrSet.h"

namespace PelmorOrvia {

// The most nodes or elements one generating data line may make (*NGEN, *NFILL, *ELGEN, and the
// *NCOPY and *ELCOPY ends): ten million, far above what one line of a real deck generates, and a
// bound on the memory and time a mistyped or hostile line can claim. A line asking for more is
// refused.
constexpr std::int64_t kMostGeneratedRecords = 10'000'000;
// The most ids one GENERATE range of *NSET or *ELSET may hold: a hundred million (an "every id
// up to 99999999" range still reads), at one int each. Ids a set takes from the sets it names,
// and the nodes of an *NSET, ELSET= block's elements, count the same way.
constexpr std::int64_t kMostGeneratedSetIds = 100'000'000;
// What the whole deck may generate, all lines together: twice what one line may, so that a deck
// of many lines each within its own bound still ends in bounded memory and time. The line that
// would cross the bound is refused and named.
constexpr std::int64_t kMostGeneratedRecordsInDeck = 2 * kMostGeneratedRecords;
constexpr std::int64_t kMostGeneratedSetIdsInDeck = 2 * kMostGeneratedSetIds;

// The most targets the load, boundary, equation and surface lines of a whole deck may expand
// to, all lines of all steps together: a line naming a set or a surface stands for each of its
// members, and the import makes a row (an equation term, a face) for each. Ten million (ten lines
// on every node of a million-node model), a bound on the memory and time a few short lines naming a
// large set can claim; the line that would cross it is refused and named.
constexpr std::int64_t kMostLoadTargetsInDeck = 10'000'000;

// What a generating line makes: nodes and elements, or set ids.
enum class Generated { kRecords, kSetIds };

// What every keyword action works with: the parsed deck's members (deck), the per-parse state
// (state) and one DataFields that the data-line actions split their line into (a scratch store,
// reused from line to line, so reading a line allocates nothing).
//
// Listing lines. Every message goes through the host's translation and is written as one
// listing line (WriteListingLine); message texts are copied exactly, their leading blanks
// included, and never used as a format.
//   WriteLine        each time it is called
//   WriteDoneOnce    once per parse and keyword block: the first call for a block writes, the
//                    later ones do nothing ("  ...Done parsing" lines)
//   WriteSkipOnce    the same, with flags of their own ("  ...Skipping" lines)
//   WriteFollowUp    as WriteLine, for a warning that goes with the fates of lines named
//                    one by one: also on the host's status line (WriteFollowUpMessage)
//   RefuseLine       "  ...ERROR : <file>, line <n>: <what>" for the line being read: a deck
//                    with a refused line is read to its end and then not imported
//                    (DeckActions.h). For the lines that make the mesh (nodes, elements and
//                    their generation), and for lines whose action may have kept part of them
//                    already.
//   LeaveOutLine     the same message for a line whose action kept nothing of it: the import
//                    goes on without the line.
//   WarnLine         "  ...WARNING : <file>, line <n>: <what>" for a deck line whose content
//                    the import passes over.
//   ChangeLine       the same message for a line the import holds as something else, which
//                    it names (the fate's detail: "TYPE=NODE TO SURFACE").
//   NoteLine         the same message for a line the import takes, but holds in another form
//                    or without a part the solver would read.
//   RemarkLine       "     Note: <file>, line <n>: <what>" for a line held whole.
// Every one of these messages is also shown on the host's status line, and records the line's
// fate in the listing (ImportFates.h): refused (RefuseLine), left out (LeaveOutLine,
// WarnLine), changed (ChangeLine, NoteLine) or noted (RemarkLine), and ends with the fate's word
// (FateSaid). The counts the user sees, and whether an action named the line it read, are taken
// from the fates (LostWhole), never from a count of calls.
// The file and line are the user's own: the file the line was written in (the deck or one of
// its include files) and its line there, comment and blank lines counted (DeckLineMap.h).
// Keywords that share one once-line pass the same block.
class KeywordActionContext {
  public:
    KeywordActionContext(const KeywordActionTargets& targets, KeywordActionState& actionState)
        : deck(targets), state(actionState) {}
    KeywordActionContext(const KeywordActionContext&) = delete;
    KeywordActionContext& operator=(const KeywordActionContext&) = delete;

    void WriteLine(const char* message) const;
    void WriteLine(const std::string& message) const { WriteLine(message.c_str()); }
    void WriteFollowUp(const char* message) const;
    void WriteFollowUp(const std::string& message) const { WriteFollowUp(message.c_str()); }
    // True when this call wrote the line.
    bool WriteDoneOnce(DeckBlock block, const char* message) {
        return WriteOnce(state.doneLineWritten, block, message);
    }
    bool WriteSkipOnce(DeckBlock block, const char* message) {
        return WriteOnce(state.skipLineWritten, block, message);
    }
    // what is translated here; values goes in place of its "%s" conversions, in order.
    void RefuseLine(const char* what, const std::vector<std::string>& values = {});
    void LeaveOutLine(const char* what, const std::vector<std::string>& values = {});
    // True, with the line left out, when one of fields first to last (0-based) that the line
    // gives (count of them) is not a number: a load's value is never read as 0.
    bool LeftOutNonNumber(int count, std::size_t first, std::size_t last);
    // True when each of the line's count fields holds what the block's field declaration
    // (lineFields, KeywordActionTable.h) asks of it. Otherwise the line is left out, or refused
    // when the declaration begins with '!', naming the field, its text and what it must be, and
    // the answer is false. True when the block declares nothing.
    bool FieldsRead(int count) { return FieldsRead(count, lineFields); }
    // The same against a declaration of the reader's own, for a line whose form another line or
    // a parameter sets (a composite section's layers, a GENERATE range).
    bool FieldsRead(int count, const char* declaration);
    // For a reader that reads its fields by their place: the line cut at its commas, or at its
    // blanks when it has none, into fields, and checked against the declaration (the block's when
    // null). The count, or -1 when the line breaks the declaration (it is then refused or left out,
    // named). The cut stays: the reader reads the fields it takes through fields[], and each field
    // that holds text and was never read is named at its line as one the import does not read
    // (KeywordActions::NameUnreadFields).
    int CutFields(const char* text, const char* declaration = nullptr);
    // A block left out whole, named at its keyword line (deckLine): its parameters go with it
    // and are not named again one by one.
    void LeaveOutBlockParameters(int deckLine);
    // A block left out whole, named at its keyword line (deckLine) as WarnLine names a line, and
    // its parameters with it (LeaveOutBlockParameters). Each of its data lines takes a fate of
    // its own, at its file and line, under that one message: the lines the block read before
    // that nothing named (a block left out at its end), and the lines it reads after
    // (LeaveOutWithBlock), up to the block's end.
    void LeaveOutBlock(int deckLine, const char* what, const std::vector<std::string>& values = {});
    // The same for a block refused at its keyword line (the deck is then refused): its data
    // lines after it take the refused fate.
    void RefuseBlock(const char* what, const std::vector<std::string>& values = {});
    // The block of the keyword line deckLine, left out whole and named there (now, or by the
    // upload later): its data lines take the fate, each its own, as LeaveOutBlock says.
    void TakeLinesWithBlock(int deckLine, Fate fate);
    // A data line (deckLine) of the block LeaveOutBlock or RefuseBlock named: its fate, recorded
    // without a message of its own, with the line whose message names it (WriteFateNamedWith).
    // False, recording nothing, when no block is left out or the one left out is another block
    // than the line's (a block that had no message of its own came between): the caller names
    // the line itself.
    bool LeaveOutWithBlock(int deckLine);
    // After a data line's action: keeps the line (deckLine) for LeaveOutBlock unless a message
    // left it out or refused it whole.
    void KeepUnnamedLine(int deckLine);
    // No block is left out any more, and no line waits for one: a block ends or another begins.
    void ForgetLeftOutBlock();
    // The block that ends (blockLine) goes on from a block of the keyword ("*COUPLING") right
    // before it that was skipped whole: true, with the block left out, named as going with it,
    // and its data lines with it.
    bool LeftOutWithSkippedParent(const char* parent, const char* keyword);
    // deckLine is a line of the parsed deck, as dataLine is.
    void WarnLine(int deckLine, const char* what, const std::vector<std::string>& values = {});
    void ChangeLine(int deckLine, const std::string& became, const char* what,
                    const std::vector<std::string>& values = {});
    // The same for a parameter of the keyword line deckLine that the import holds as another
    // value, which it names as the deck would give it (became: "GLOBAL=NO").
    void ChangeParameter(int deckLine, const std::string& parameter, const std::string& became,
                         const char* what, const std::vector<std::string>& values = {});
    // The warning for fields of the current data line the import does not read (numbered from
    // 1): the line stays, those fields are left out.
    void LeaveOutFields(const std::vector<int>& numbers, const char* what,
                        const std::vector<std::string>& values = {}) {
        LeaveOutFieldsAt(dataLine, numbers, what, values);
    }
    // The warning for fields of the current data line (numbered from 1) the import holds as
    // another value, which it names as the field would give it (became: "0"). The line stays
    // held: it is not counted among the lines passed over.
    void ChangeFields(const std::vector<int>& numbers, const std::string& became, const char* what,
                      const std::vector<std::string>& values = {});
    // The same for fields of the data line deckLine of the parsed deck.
    void LeaveOutFieldsAt(int deckLine, const std::vector<int>& numbers, const char* what,
                          const std::vector<std::string>& values = {});
    // The warning for a parameter of the keyword line deckLine the import does not read: the
    // block stays, the parameter is left out.
    void LeaveOutParameter(int deckLine, const std::string& parameter, const char* what,
                           const std::vector<std::string>& values = {});
    void NoteLine(int deckLine, const char* what, const std::vector<std::string>& values = {});
    // The warning for a line the import holds as the deck gives it, which the solver would not
    // read so (a parameter the solver needs and the deck lacks): noted, nothing of it is lost.
    void WarnHeldLine(int deckLine, const char* what, const std::vector<std::string>& values = {});
    // The user's file and line of a line of the parsed deck, for a routine that names it.
    FatePlace PlaceOf(int deckLine) const;
    // Whether a line of the parsed deck has a fate that takes it whole, left out or refused
    // (ImportFates::LostWhole): its message said what became of it.
    bool LostWhole(int deckLine) const;
    // The same for the fates recorded since the listing held from of them (FatesSoFar): whether
    // an action that began then left out or refused the line itself.
    std::size_t FatesSoFar() const;
    bool LostWholeSince(std::size_t from, int deckLine) const;
    // A line that says how a record is held when nothing of it is lost (an exact change of
    // form): "     Note: <file>, line <n>: <what>", no warning.
    void RemarkLine(int deckLine, const char* what, const std::vector<std::string>& values = {});
    // The same for one parameter of the keyword line deckLine (its fate's part names it).
    void RemarkParameter(int deckLine, const std::string& parameter, const char* what,
                         const std::vector<std::string>& values = {});
    // Names, at the current data line, a node of an element the node list lacks (nothing for 0:
    // abrElementList::AddElement's answer).
    void WarnMissingNode(int node);
    // Names, at the set's keyword line, a set block that listed a member more than once (the
    // solver applies what acts on the set to it once per listing; the host holds it once):
    // within the block, or, where earlier blocks gave the set already (earlier, before this
    // block's members join it), a member they listed. A block that names the set itself among
    // its members lists none of them again (the solver takes the set's members once).
    // keyword: "*NSET" or "*ELSET"; member: "node" or "element".
    void WarnRepeatedMembers(const abrSet& set, const char* keyword, const char* member,
                             const abrSet* earlier = nullptr);
    // Names, at the keyword line of the set block that ends, a block without data lines whose set
    // holds no member once it is stored (set null or empty): the host makes no group of it.
    // keyword, member as above.
    void WarnEmptySet(DeckBlock block, const abrSet* set, const char* keyword,
                      const std::string& name, const char* member);
    // Names, at the current data line, a node an earlier block defined already: the later
    // definition is taken, as the solver takes it (abrNodePart::FindNode).
    void NoteNodeDefinedAgain(int node);
    // False, with the line refused, when a generating line would make more records or set ids
    // than one line may (kMostGeneratedRecords, kMostGeneratedSetIds), or bring what the deck
    // generated in all past its bound (kMostGeneratedRecordsInDeck, kMostGeneratedSetIdsInDeck);
    // what names them ("nodes"). True adds count to the deck's total.
    bool WithinGenerationBound(std::int64_t count, Generated kind, const char* what);
    // False, with the line refused, when the load or boundary line just read (the items of the
    // history's work block from index first on, of the kind) would bring the targets the
    // deck's load lines expand to past loadTargetsInDeckBound; its items are taken back. True
    // adds its targets to the deck's total.
    bool WithinLoadTargetBound(int kind, int first);
    // The same for count targets a line stands for (the nodes of a set an *EQUATION term names,
    // the members of a set a *SURFACE line names).
    bool WithinTargetBound(std::int64_t count);
    // The same for the GENERATE range first, first + step, ... up to last.
    bool WithinSetRangeBound(int first, int last, int step);
    // The GENERATE line of a set in fields ("first, last[, step]", a blank step 1): true with
    // the range when it is one the solver reads (ids from 1, first not above last, a step of 1
    // or more) and within the bounds; otherwise the line is left out (LeaveOutLine, or refused by
    // the bound), naming the field, and false.
    bool SetRangeLine(int& first, int& last, int& step);
    // A set member that is no id (0 or negative), the line's field number (from 1): "  ...WARNING
    // : <file>, line <n>: the set member '<field>' is not an id of 1 or more; it is left out of
    // the set", counted in the summary's Passed over row; the fate is of that field, the line's
    // other members stay.
    void LeaveOutMember(std::string_view field, int number);
    // A set member that names a set the deck has not defined (the solver refuses it):
    // "  ...WARNING : <file>, line <n>: the set member '<field>' names no <kind> set the deck
    // defines before this line; it is left out of the set", counted the same way.
    void LeaveOutUndefinedSet(std::string_view field, const char* kind, int number);
    // Names the first blank field among the count fields of a set's line: the solver reads no
    // member there and does not go on with the line as the import does.
    void NoteBlankMember(int count);

    // The one way a data line is cut into fields: at its commas, or at its blanks when it has
    // none. Returns the count of the first most fields: a field past them stays a field of its
    // own, never joined onto the last, and as no reader reads it, it is named at its line as
    // not read. The reader then checks the line against its declaration (FieldsRead).
    int Cut(const char* text, int most = static_cast<int>(DataFields::kMaxFields)) {
        return std::min(CutText(text), most);
    }

    const KeywordActionTargets deck;
    KeywordActionState& state;
    DataFields fields;
    // What the whole deck may generate (tests lower these to reach them with small decks).
    std::int64_t recordsInDeckBound = kMostGeneratedRecordsInDeck;
    std::int64_t setIdsInDeckBound = kMostGeneratedSetIdsInDeck;
    std::int64_t loadTargetsInDeckBound = kMostLoadTargetsInDeck;
    // The field declaration of the block whose data line is being read (set by the table).
    const char* lineFields = nullptr;
    // The deck line being read: the data line of a data-line action, the keyword line of a
    // parameter action (DeckActions::DataLineNumber, KeywordLineNumber).
    int dataLine = 0;
    // During an end action: the keyword line of the block that ends (its own, found from its
    // data lines or parameters, else the last keyword line before the token after it).
    int blockLine = 0;

  private:
    // The line cut at its commas, or at its blanks when it has none, into fields (CutDataLine);
    // the count.
    int CutText(const char* text);
    std::string PlacedLine(const char* format, int deckLine, const char* what,
                           const std::vector<std::string>& values) const;
    // The placed message, written and its fate recorded (detail as WriteFateMessage takes it).
    void NameLine(Fate fate, const char* format, int deckLine, const char* what,
                  const std::vector<std::string>& values, const std::string& detail = {},
                  const std::string& part = {});
    bool WriteOnce(std::bitset<kDeckBlockCount>& written, DeckBlock block, const char* message);
};

}  // namespace PelmorOrvia
