#pragma once

#include <cstddef>
#include <map>
#include <string>

namespace PelmorOrvia {

// The text preceded by (width - length) / 2 blanks when it is shorter than width; otherwise the
// text unchanged. Nothing is added after it.
std::string centerText(const std::string& text, std::size_t width);

// Counts of the keywords one export writes, by keyword and optional sub-type, logged as a table
// at the end of the deck (never written into it).
//
// The deck holds the table of its export: a writer counts through it
// (`deck.keywordSummary().countKeyword("NODE")`). The driver starts it empty before the banner
// and prints it after "Export ends."; an export that stops early leaves it unprinted.
//
// Names sort byte-wise (a prefix first, upper case before lower case). The NAME column is as
// wide as the longest name given to countKeyword or addKeywordCount (countKeywordType leaves
// it, so such a keyword's row may stick out), TYPE as the longest sub-type, NUMBER as the
// largest count; each at least as wide as its translated heading. Padding never cuts:
//
//     +------+-------+--------+
//     | NAME | TYPE  | NUMBER |
//     +------+-------+--------+
//     | NODE |   -   |   1250 |
//     | PPT  |       |      2 |
//     |      | BEAM  |      1 |
//     |      | SHELL |      1 |
//     +------+-------+--------+
//
// The title line and headings are translated; the table lines are logged as they are, one
// message each, to the root translator logger at its default level.
class KeywordSummary {
  public:
    void countKeyword(const char* keyword);
    // n uses at once; nothing at all (no entry, no width) when n is 0 or below.
    void addKeywordCount(const char* keyword, int n);
    // One use of the sub-type; the keyword's own count is not changed (a new keyword is added
    // with count 0).
    void countKeywordType(const char* keyword, const char* type);
    // n uses of the sub-type at once; nothing at all when n is 0 or below.
    void addKeywordTypeCount(const char* keyword, const char* type, int n);
    void reset();
    void print();

  private:
    struct Entry {
        int count = 0;
        std::map<std::string, int> types;
    };
    // Counts n uses of the keyword and widens the NAME column.
    void addCount(const char* keyword, int n);

    std::map<std::string, Entry> keywords;
    std::size_t nameWidth = 0;
    std::size_t typeWidth = 0;
    std::size_t countWidth = 0;
    int maxCount = 0;
};

}  // namespace PelmorOrvia
