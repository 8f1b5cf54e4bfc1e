#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace PelmorOrvia {

// Where each line of an include-expanded deck came from: the file the user wrote it in and its
// line there, counted as the user sees the file (comment and blank lines included). The
// expansion records every line it writes; messages that name a line of the expanded deck
// translate it here, so they point at the user's own file and line. Lines that follow each other
// in one file are kept as one run, so a deck of a million lines costs a few entries, not a
// million.
//
// DataLinesFrom(n) counts the lines from the expanded deck's line n on, n included, up to the
// next keyword line (one that begins with '*' but not "**"): the most data lines a block can
// still read from there, which the readers size their lists by. 0 for a line without an entry.
//
// Place(n) gives "<file>, line <m>" for the expanded deck's line n (1-based). Without an
// entry for n (no map was recorded, or n is past its end) the line is taken as the deck's own:
// the deck file given to Reset and n itself.
class DeckLineMap {
  public:
    // Forgets every entry; deckFile names lines that have none.
    void Reset(const std::string& deckFile);
    // The index of the file, adding it on first use.
    int FileIndex(const std::string& path);
    // Appends the origin of the expanded deck's next line; keyword when it is a keyword line.
    void Add(int fileIndex, int line, bool keyword = false);

    // The origin of the expanded deck's line n: its file and its line there.
    const std::string& File(int n) const;
    int Line(int n) const;
    std::string Place(int n) const;
    int DataLinesFrom(int n) const;
    // The keyword line at or before the expanded deck's line n: the keyword of the block that
    // line n belongs to; n itself when no keyword line comes before it (or no map was recorded).
    int KeywordLineAtOrBefore(int n) const;

    // Headers. The export heads the blocks it writes for one load or constraint with the comment
    // lines "**%", "**%Comment <name> (<type>)" and "**%". NoteComment sees every comment line of
    // the deck in order, between the lines added; a header names each keyword line added after
    // it until a comment line other than "**%" comes (another header among them). HeaderAt(n)
    // gives the header's text after "**%Comment " for the expanded deck's keyword line n; empty
    // when no header names it.
    void NoteComment(std::string_view text);
    std::string_view HeaderAt(int n) const;

  private:
    // Expanded lines first, first + 1, ... up to the next run's first: file's lines line,
    // line + 1, ...
    struct Run {
        int first = 0;
        int file = 0;
        int line = 0;
    };
    // The run that holds line n, or null.
    const Run* Find(int n) const;

    std::string deckFile_;
    std::vector<std::string> files_;
    std::vector<Run> runs_;
    // The expanded lines that are keyword lines, ascending.
    std::vector<int> keywordLines_;
    int count_ = 0;
    // The headers' texts, the one naming the lines being added (-1: none), and the keyword
    // lines named, ascending, each with its header.
    std::vector<std::string> headers_;
    int openHeader_ = -1;
    std::vector<std::pair<int, int>> headedLines_;
};

}  // namespace PelmorOrvia
