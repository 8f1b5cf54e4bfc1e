#pragma once

#include <string>

#include "reader/parser/DeckBlock.h"

namespace PelmorOrvia {

// What the deck parser (DeckParser.h) calls while it reads a deck: the keyword actions. One
// implementation fills the parsed deck; tests record the calls. Calls of one parse, in order:
//
//   StartOfDeck       once, before the first token is read: everything the actions keep from
//                     an earlier parse starts afresh here, whether that parse ended well or not.
//   Title             each *HEADING title line, with its text.
//   UnknownKeyword    each UNKNOWNKEYWORD token (a keyword the reader does not know, or one of
//                     the words of its line), with the scanner's text buffer as it then stands;
//                     KeywordLineNumber is the line of that token, UnknownStartsLine whether
//                     it is the keyword (false for one of its line's words, whose text is the
//                     keyword's again when the word has no value).
//   Parameter         each parameter of a known keyword line, in line order: the parameter id
//                     (abrParameterId.h) and its value text. The text is null for a parameter
//                     that takes no value or whose value is not passed, and a fixed text where
//                     the keyword gives one ("YES" for a bare NLGEOM, "true" for RESET,
//                     "STRAIN FREE" for a bare ADD). Ignored parameters reach no call.
//   DataLine          each data line of a block whose lines are read, with its text and one
//                     number that depends on the block: the no-comma flag (1 for a line without
//                     a comma, 0 otherwise), the block line counter (1 for the first line of a
//                     *BEAM GENERAL SECTION, *BEAM SECTION or *ORIENTATION block, then +1 per
//                     line end, +2 per blank line, +3 per two blank lines), or 0 where the block
//                     passes the text alone.
//   EndBlock          once per block, when the parser has read the token after the block and
//                     found it to start the next block (or to end the deck); a block refused
//                     on that token does not end. *COUPLING, *MATERIAL and *SURFACE
//                     INTERACTION have none. *CENTROID and *SHEAR CENTER end before the *BEAM
//                     GENERAL SECTION that holds them.
//   CloseWithoutEnd   for each block of *COUPLING, *MATERIAL and *SURFACE INTERACTION, where
//                     another block's EndBlock would come: what its keyword line lacks is
//                     known there (the block itself goes on in the blocks that follow it).
//   EndOfDeck         once, after the last block's end, when the whole deck was accepted.
//
// Texts point into the scanner's text buffer: what a call reads is the buffer as it is at the
// time of the call, which the parser's order of calls makes the text described above. A call
// keeps a copy of what it needs beyond its return.
//
// An action reports nothing to the parser and never stops it; what it does not support it
// skips. A line whose value the actions cannot take as it stands (a number out of range, an id
// that is not positive, a name too long to keep whole, a generation beyond its bound) is
// refused: the actions name it on the listing and count it in RefusedLines, the parse reads on
// so that every such line is named, and ParseDeck then answers kDeckRefused. Actions may also
// leave a refused line out without counting it there (the import then goes on without it).
// Should an action throw nevertheless, the parse stops there and ParseDeck passes the
// exception on after releasing what the parse held.
class DeckActions {
  public:
    virtual ~DeckActions() = default;

    virtual void StartOfDeck() = 0;
    virtual void Title(const char* text) = 0;
    virtual void UnknownKeyword(const char* text) = 0;
    virtual void Parameter(DeckBlock block, int id, const char* text) = 0;
    virtual void DataLine(DeckBlock block, const char* text, int argument) = 0;
    virtual void EndBlock(DeckBlock block) = 0;
    virtual void CloseWithoutEnd(DeckBlock) {}
    virtual void EndOfDeck() = 0;

    // The deck line of the data line that the DataLine call at hand was given, counted as the
    // scanner counts lines (comment lines included); the parser sets it before each DataLine
    // call, for messages that name a line.
    int DataLineNumber() const { return dataLineNumber_; }
    void SetDataLineNumber(int line) { dataLineNumber_ = line; }
    // The deck line of the keyword line whose parameter the Parameter call at hand was given
    // (the line of the last token before any line end the parser read ahead).
    int KeywordLineNumber() const { return keywordLineNumber_; }
    void SetKeywordLineNumber(int line) { keywordLineNumber_ = line; }
    // The deck line of the token after the block that the EndBlock call at hand ends (the next
    // keyword's line; 0 when not known): a block without parameters or data lines has its
    // keyword line as the last keyword line before it.
    int BlockEndLineNumber() const { return blockEndLineNumber_; }
    void SetBlockEndLineNumber(int line) { blockEndLineNumber_ = line; }
    bool UnknownStartsLine() const { return unknownStartsLine_; }
    void SetUnknownStartsLine(bool starts) { unknownStartsLine_ = starts; }

    // The lines this parse's actions refused (see above: their refused fates); 0 for actions
    // that refuse none.
    virtual int RefusedLines() const { return 0; }

    // The place of a deck line in messages: "line N" here; actions that know the user's files
    // name the file and the line the user wrote.
    virtual std::string Place(int line) const { return "line " + std::to_string(line); }
    // A known keyword's block that is skipped whole because its line holds a parameter the
    // reader cannot take (DeckParseContext.h): its keyword line, keyword and that parameter.
    // None of its calls is made, and UnknownKeyword is not called for it.
    virtual void SkippedBlock(int line, const std::string& keyword, const std::string& parameter) {
        (void)line;
        (void)keyword;
        (void)parameter;
    }
    // A data line of a block no action reads (an unknown keyword's, or one SkippedBlock named):
    // its line. It goes with its block.
    virtual void LineOfSkippedBlock(int line) { (void)line; }
    // A data line of a block no action reads lines of (*MATERIAL, *COUPLING, *STEP, ...): its
    // line, the block's keyword token and how many such lines of the block came before it.
    virtual void LineOfBlockWithoutLines(int line, int keyword, int before) {
        (void)line;
        (void)keyword;
        (void)before;
    }
    // A name the reader does not know, left out of a keyword line whose block is read without
    // it (*STEP): its keyword line, keyword and the name.
    virtual void PassedOverParameter(int line, const std::string& keyword,
                                     const std::string& parameter) {
        (void)line;
        (void)keyword;
        (void)parameter;
    }
    // Whether the keyword table notes the parameter of the keyword (its token) with that value:
    // one that changes nothing the host could hold (KeywordActionTable.h, NotedParameterRow).
    // The gate takes such a name off the line and hands it on (KeptParameter); any other name
    // the grammar has no place for skips its block or is named.
    virtual bool NotesParameter(int keyword, const std::string& name, const char* value) const {
        (void)keyword;
        (void)name;
        (void)value;
        return false;
    }
    // A noted name (NotesParameter) that the grammar has no place for and the gate took off the
    // line: its keyword line, keyword token, the name and its value (empty for none). Called
    // before the block's first call; not for a block that is skipped.
    virtual void KeptParameter(int line, int keyword, const std::string& name,
                               const std::string& value) {
        (void)line;
        (void)keyword;
        (void)name;
        (void)value;
    }
    // The syntax error (or scanner failure) that stopped the parse at the deck line, with its
    // text; the parser has written it to the standard output already.
    virtual void ParseError(int line, const std::string& text) {
        (void)line;
        (void)text;
    }

  private:
    int dataLineNumber_ = 0;
    int keywordLineNumber_ = 0;
    int blockEndLineNumber_ = 0;
    bool unknownStartsLine_ = true;
};

}  // namespace PelmorOrvia
