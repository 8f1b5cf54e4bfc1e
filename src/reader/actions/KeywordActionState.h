#pragma once

#include <bitset>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "reader/actions/DataLineReaderState.h"
#include "reader/actions/HistoryActionState.h"
#include "reader/actions/ModelDataActionState.h"
#include "reader/actions/SummaryCounters.h"
#include "reader/listing/ImportFates.h"
#include "reader/parser/DeckBlock.h"

namespace PelmorOrvia {

// What the keyword actions keep from one block to the next while a deck is parsed, beside the
// parsed deck itself: the summary counters, which once-per-parse listing lines were written,
// the history-data state and the values of the *SECTION POINTS block being read. The actions
// own one and share it.
//
// One parse's worth only: Reset brings back a default-constructed state (counters 0, no line
// written, outside history data, nothing pending). The actions call it when a parse starts,
// and the input-file summary after it has printed the counters, so a second import in the same
// process, after a parse that ended well or not, starts from zero. State added later (as a
// member here or a member of a group struct such as HistoryActionState) needs no code of its
// own in Reset, only a default value.
class KeywordActionState {
  public:
    SummaryCounters counters;
    // The keyword's "  ...Done parsing" line was written in this parse (the *DLOAD row stands
    // for *DLOAD and *DSLOAD together).
    std::bitset<kDeckBlockCount> doneLineWritten;
    // The keyword's "  ...Skipping ... History Data" line was written in this parse (the
    // *DLOAD row again stands for both).
    std::bitset<kDeckBlockCount> skipLineWritten;
    HistoryActionState history;
    SectionActionState sections;
    InteractionActionState interactions;
    MaterialActionState materials;
    DataLineReaderState readers;
    // The numbers read from *SECTION POINTS data lines since its block began.
    std::vector<double> sectionPointValues;
    // The nodes and elements, and the set ids, the generating lines of this parse made
    // (KeywordActionContext::WithinGenerationBound).
    std::int64_t generatedRecords = 0;
    std::int64_t generatedSetIds = 0;
    // The targets the load and boundary lines of this parse expand to
    // (KeywordActionContext::WithinLoadTargetBound).
    std::int64_t loadTargets = 0;
    // The nodes defined again by a later block (KeywordActionContext::NoteNodeDefinedAgain).
    int nodesDefinedAgain = 0;
    // The names the deck's blocks defined so far, each kind of name apart (KeywordActions,
    // kDefinedNames): the kind and the name as the strictest solver compares it
    // (DefinedNameKey: upper case, without blanks and quotes, its first 80 characters) -> the
    // deck line of the block that holds it (the first; for a kind whose later definition takes
    // over, the last).
    std::map<std::string, int> definedNames;
    // A record the reader keeps although the judgment of its name leaves it to the upload to
    // pass over (a material or a surface defined again keeps its place, which numbers the
    // records after it; a section whose element set a later section takes): the deck line of
    // the record's keyword -> why the upload leaves it out (the text it names there). The
    // judgment is KeywordActions'; the upload only asks.
    std::map<int, std::string> definedAgain;
    // The sub-blocks the parent being read has had (KeywordActions::OnceInParent): the block ->
    // the deck line of its keyword; and whether the parent was left out, its sub-blocks with it.
    // Both start afresh with each block of the parent's kind.
    std::map<int, int> subBlocksGiven;
    bool parentLeftOut = false;
    // The keyword line of the *GAP the import skips when the blocks after it are its
    // *SURFACE BEHAVIOR and *FRICTION (0: none): they are the gap elements' contact, no surface
    // interaction's, and go with it. Any other block ends it.
    int skippedGapLine = 0;

    // The data lines of the load and boundary keywords, by load kind (abrLoadBCKind): those
    // read, those of them left out with a listing line naming them, and those taken into the
    // pre-tension loads; the lines read and named in the block being read. The import's
    // ledger holds the lines read (a line the reader dropped without a word is then seen).
    struct LoadLineTally {
        std::map<int, std::int64_t> read;
        std::map<int, std::int64_t> named;
        std::map<int, std::int64_t> pretension;
        // Lines whose whole work is done in the steps' state (a zero *CLOAD removing a load, a
        // held value a later block of its step replaced).
        std::map<int, std::int64_t> settled;
        std::int64_t blockRead = 0;
        std::int64_t blockNamed = 0;
    };
    LoadLineTally loadLines;

    // The fields of the data lines the keyword actions split: those that held text and were
    // read, and those that held text and that nothing read (each named at its line).
    struct FieldTally {
        std::int64_t read = 0;
        std::int64_t unread = 0;
    };
    FieldTally fieldTally;

    // The keyword blocks the import's ledger accounts one by one, in deck order (the blocks
    // KeywordActions records: amplitudes, orientations, output requests, surface interactions
    // and their behaviour, friction and gap conductance blocks, initial conditions): the block,
    // the deck line of its keyword (0 when the block gave no line), the step it lies in (the
    // steps ended before it, plus one), its NAME (for a sub-block of a surface interaction, the
    // interaction's) and its TYPE, upper-cased, where it has them.
    struct BlockRecord {
        DeckBlock block = DeckBlock::Node;
        int line = 0;
        int step = 0;
        std::string name;
        std::string type;
    };
    std::vector<BlockRecord> blockRecords;
    // The block being read: the last deck line one of its parameters or data lines stood on
    // (0 before the first), and its NAME and TYPE texts.
    int blockLastLine = 0;
    // The blocks being read that have had a data line (a line left out is named at itself; a
    // section's sub-block has its own mark), and, during a block's end action, whether it is left
    // out for want of a data line the solver needs (KeywordActionTable::NeedDataLines).
    std::bitset<kDeckBlockCount> blockDataLines;
    // The blocks being read that had a line left out or refused (named at the line itself).
    std::bitset<kDeckBlockCount> blockLinesLeftOut;
    // The blocks being read whose keyword line gave INPUT= (their lines are in another file).
    std::bitset<kDeckBlockCount> blockInput;
    bool blockLeftOut = false;
    // A block left out whole takes each of its data lines with it, each with a fate of its own
    // (KeywordActionContext::LeaveOutBlock): the line whose message names the block, whose
    // later lines go with it (0: none), and the fate they take; and the data lines of the block
    // being read that nothing took whole when they were read, for a block left out at its end
    // (a line taken whole later, as a block's end names its rows, keeps that fate alone:
    // ImportFates::LostWhole).
    int blockFollowedLine = 0;
    // The keyword line and keyword of the last block skipped whole for a parameter the import
    // does not read (0: none), for the blocks that go on from it (*FRICTION after *CHANGE
    // FRICTION, *KINEMATIC after *COUPLING), which go with it.
    int skippedBlockLine = 0;
    std::string skippedBlockKeyword;
    Fate blockFollowedFate = Fate::kLeftOut;
    std::vector<int> blockLinesUnnamed;
    std::string blockName;
    std::string blockType;

    void Reset();
};

}  // namespace PelmorOrvia
