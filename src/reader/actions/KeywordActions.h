#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "reader/actions/GenerationDemand.h"
#include "reader/actions/KeywordActionContext.h"
#include "reader/actions/KeywordActionTable.h"
#include "reader/parser/DeckActions.h"

namespace PelmorOrvia {

// What becomes of a block that defines again a name of its kind (KeywordActions::DefinedNameKind),
// each named at the line whose block loses:
enum class DefinedAgainFate {
    // The reader leaves the later block out, with the blocks that go on in it; the first stands.
    kLeftOut,
    // The reader keeps the later record (its place numbers the records after it) and the upload
    // leaves it out (KeywordActionState::definedAgain); the first stands.
    kPassedOver,
    // The later takes what the name holds (a section: the elements of its set), as the solvers
    // read it; the upload leaves the earlier out (KeywordActionState::definedAgain).
    kTakesOver,
};

// The keyword actions that fill the parsed deck: the DeckActions the import hands to ParseDeck.
// The title and unknown keywords are handled here; every keyword block goes through the shared
// action table (KeywordActionTable.h), which the keyword groups fill from their own sources:
//   mesh and model data    MeshKeywordActions.h
//   steps and loads        HistoryKeywordActions.h
//   output requests        OutputRequestActions.h
//   sections, orientations SectionKeywordActions.h
//   materials              MaterialKeywordActions.h
//   contact, constraints   InteractionKeywordActions.h
// A new group adds its AddXxxKeywordActions to the list in KeywordActions.cpp.
//
// Conventions every action keeps:
//   - No action reports an error to the parser or stops it. A value that is not a number takes
//     the substitute of its row; what the reader does not support is skipped, with a listing
//     line where the action says so.
//   - Refused lines (KeywordActionContext::RefuseLine, their fates counted in RefusedLines): a
//     number the reader cannot hold ("nan", "1e999", "99999999999"; FieldNumbers.h) refuses
//     the line, parameter or block end that read it; a parameter value longer than
//     kParameterTextLimit characters, or a data line whose text runs past DataFields::kLineLimit,
//     is refused before any action sees it, so no name is ever cut short. Outside the blocks that
//     make the mesh (nodes, elements, their generation), a data line refused before its action runs
//     (too long, or a "nan", "inf" or "1e999" in any of its fields), or one that its action refuses
//     before keeping anything of it, is left out instead (KeywordActionContext::LeaveOutLine):
//     named and counted, and the import goes on.
//   - Parameters come in keyword-line order, then the data lines, then the end; the end is
//     where a block's work record is stored and its listing line written.
//   - Listing lines go through KeywordActionContext (translated; once per parse or each time).
//
// Per-parse state: StartOfDeck resets the KeywordActionState (counters, once-flags, history
// state, pending names), the deck's initial-conditions flag and the material list's work
// records (a material left pending by an earlier parse), so every parse starts from the
// same values whatever the last one did or where it stopped. The input-file summary resets the
// state again after printing it.
//
// Title: each *HEADING line goes to abrModelFields::SetHeading. Unknown keyword: a text that
// begins with "*", given for the keyword that starts its line (DeckActions::UnknownStartsLine),
// is tallied by abrModelFields::CountUnsupportedKeyword and counted once for the summary's
// UnSupported row, and each of the keyword's blocks is named with its file and line; any other
// text (the value after an unknown parameter name, the keyword's text again after a name
// without a value) does nothing.
//
// End of the deck: the model data ends, so the pending material is stored (or dropped).
class KeywordActions final : public DeckActions {
  public:
    KeywordActions(const KeywordActionTargets& deck, KeywordActionState& state);
    // The same over another table (a test's copy of Table() with a row planted), which must
    // outlive the actions.
    KeywordActions(const KeywordActionTargets& deck, KeywordActionState& state,
                   const KeywordActionTable& table);

    void StartOfDeck() override;
    void Title(const char* text) override;
    void UnknownKeyword(const char* text) override;
    void Parameter(DeckBlock block, int id, const char* text) override;
    void DataLine(DeckBlock block, const char* text, int argument) override;
    void EndBlock(DeckBlock block) override;
    void CloseWithoutEnd(DeckBlock block) override;
    void EndOfDeck() override;
    int RefusedLines() const override;
    std::string Place(int line) const override;
    void SkippedBlock(int line, const std::string& keyword, const std::string& parameter) override;
    void LineOfSkippedBlock(int line) override;
    void LineOfBlockWithoutLines(int line, int keyword, int before) override;
    void PassedOverParameter(int line, const std::string& keyword,
                             const std::string& parameter) override;
    bool NotesParameter(int keyword, const std::string& name, const char* value) const override;
    void KeptParameter(int line, int keyword, const std::string& name,
                       const std::string& value) override;
    void ParseError(int line, const std::string& text) override;

    // Lowers what the whole deck may generate (kMostGeneratedRecordsInDeck,
    // kMostGeneratedSetIdsInDeck), so that tests reach the bounds with small decks.
    void SetDeckGenerationBounds(std::int64_t records, std::int64_t setIds) {
        context_.recordsInDeckBound = records;
        context_.setIdsInDeckBound = setIds;
    }

    // Lowers what the load and boundary lines of the whole deck may expand to
    // (kMostLoadTargetsInDeck), for the same reason.
    void SetDeckLoadTargetBound(std::int64_t targets) { context_.loadTargetsInDeckBound = targets; }

    // What the deck's generating lines ask for, counted before any of them is read
    // (GenerationDemand.h) under this parse's bounds: the caller gives it the deck's lines.
    GenerationDemand Demand() const;
    // Starts the deck (StartOfDeck) and, when the demand carried the deck's total past a bound,
    // refuses the line that crossed it with the action's own text ("the line would bring the
    // nodes and elements the deck generates to <total>; a deck may generate at most <bound>"):
    // true, and the deck is refused without being read, so nothing is made first. The importer
    // asks before it parses.
    bool RefusedAhead(const GenerationDemand& demand);

    // The table of every keyword group, built once.
    static const KeywordActionTable& Table();
    // The kind of name a block defines by its NAME (a section: by its ELSET), which another block
    // of that kind defines again at its peril ("amplitude", "material", "section" ...); null for a
    // block that defines none that way (a step's name is referred to by nothing; a set given
    // again gains members). Every kind is judged here, by one comparison (DefinedNameKey).
    static const char* DefinedNameKind(DeckBlock block);
    // The parameter whose value is the name the block defines (PARAM_NAME, a section's
    // PARAM_ELSET); kNoParameter for a block DefinedNameKind gives no kind.
    static int DefinedNameParameter(DeckBlock block);
    // What becomes of a block of a kind that defines a name defined before (DefinedAgainFate).
    static DefinedAgainFate FateOfDefinedAgain(DeckBlock block);
    // Whether the message at a block given again says how CalculiX reads it otherwise (a reading
    // the host cannot hold: a surface's faces given twice).
    static bool SaysSolverReading(DeckBlock block);
    // The parent a sub-block belongs to and is given once in (a *FRICTION in its *SURFACE
    // INTERACTION); DeckBlock::Node (no parent) for any other block.
    static DeckBlock OnceInParent(DeckBlock block);
    // The parent a block goes on in and is left out with (a *KINEMATIC in its *COUPLING, and
    // every OnceInParent block); DeckBlock::Node for any other block.
    static DeckBlock PartOf(DeckBlock block);

  private:
    // The ledger's block records (KeywordActionState::blockRecords): what a parameter tells of
    // its block, the keyword line of the block being read, and the record made at a block's end.
    void NoteBlockParameter(DeckBlock block, int id, const char* text);
    // True when the keyword line gave the parameter before (named at the line when the values
    // differ): the call goes no further.
    bool UnknownValue(DeckBlock block, int id, const char* text);
    bool GivenBefore(DeckBlock block, int id, const char* text);
    int BlockKeywordLine() const;
    void RecordBlock(DeckBlock block);
    // The data line's checks and action (DataLine adds the load-line tally).
    void ReadDataLine(DeckBlock block, const char* text, int argument);
    // After a data line's action that split its line: the fields that hold text and that the
    // action never read, named at the line (one note) and counted (KeywordActionState's
    // fieldTally) with the fields it read.
    void NameUnreadFields(DeckBlock block);
    // After a data line's action that took its line: a line without a comma that holds more
    // than one word, named at the line (the solver reads it as one field).
    void NameLineWithoutComma(DeckBlock block, const char* text);
    // The keyword of the block being read as the deck names it (*NODE PRINT, not the block's
    // display text for the three output keywords).
    std::string KeywordOf(DeckBlock block) const;
    // Refuses the line at hand when its action met a refused number and did not refuse or leave
    // out the line itself (no fate that takes the line whole recorded since the listing held
    // fatesBefore fates).
    void RefuseNumbers(std::size_t fatesBefore);
    // Once per block, before its first data line or at its end: a parameter the solver needs
    // (KeywordActionTable::NeededParameters) that the keyword line did not give is named at the
    // keyword line (line), and the line refused or the block left out as the row says.
    void CheckNeededParameters(DeckBlock block, int line);
    // After the needed parameters, once per block: a block that defines a name (DefinedNameKind)
    // another block of its kind defined before, and a sub-block its parent takes once
    // (OnceInParent) given again there, or one whose parent was left out, is named at its keyword
    // line (line) and left out.
    void CheckDefinedOnce(DeckBlock block, int line);
    // The judgment of the name the block's keyword line (line) gave, for a block of a kind that
    // defines one (DefinedNameKind): the name held, a later block of a kind whose later takes over
    // or whose upload passes it over (KeywordActionState::definedAgain), or the block left out,
    // named (true).
    bool DefinedAgain(DeckBlock block, int line);

    KeywordActionContext context_;
    const KeywordActionTable& table_;
    // The refused fates the listing held when this parse began (RefusedLines counts the parse's).
    std::int64_t refusedBeforeDeck_ = 0;
    // The parameters (name, value text) the keyword line at lineParametersAt_ gave so far.
    int lineParametersAt_ = -1;
    DeckBlock lineParametersBlock_ = DeckBlock::Node;
    std::vector<std::pair<std::string, std::string>> lineParameters_;
    // Per block being read (a *SHEAR CENTER is read inside its *BEAM GENERAL SECTION): the
    // parameter ids its keyword line gave, whether its needed parameters were checked, and
    // whether it was left out for one it lacks (its data lines are then not read). Each starts
    // afresh when its block ends.
    struct NeededState {
        std::vector<int> ids;
        bool checked = false;
        // The name the keyword line gave (its DefinedNameParameter), and whether it gave one.
        std::string name;
        bool nameGiven = false;
        // Left out by CheckDefinedOnce, named at its keyword line: the ledger takes no record of
        // it.
        bool namedOnce = false;
        bool leftOut = false;
    };
    std::array<NeededState, kDeckBlockCount> needed_{};
};

}  // namespace PelmorOrvia
