#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace PelmorOrvia {

// The fields of one data line, cut by CutDataLine (or SplitCommaFields, for a text cut at
// another separator). A reader keeps one
// DataFields and reuses it for every line: it holds a fixed store, so splitting a line never
// allocates.
//
// Limits: a splitter looks at the first kLineLimit characters of a line and ignores the rest
// without notice, so a field is never longer than kLineLimit characters and there are at most
// kLineLimit + 1 fields (a line of commas alone).
//
// Reading: Count() is what the last splitter returned. Fields from Count() on are empty, and
// so is any position past the fields made; Text() gives a NUL-terminated field for the record
// calls that take C texts.
//
// Splitting (the line in the comma form: blanks removed by the scanner, tabs kept):
//   SplitCommaFields(line, sep, n)   cuts at sep from the left into at most n fields, the last
//                                    one taking the remainder with its separators ("1,2,3,4,5"
//                                    with n = 4 gives 1 | 2 | 3 | 4,5). Empty fields that end
//                                    the line are legal wherever they stand: the remainder loses
//                                    its trailing separators ("1,2,3,4," and "1,2,3,4,,," with
//                                    n = 4 give 1 | 2 | 3 | 4; "1,2,3,," gives 1 | 2 | 3 | empty).
//                                    The count is the fields made, less one when the last is
//                                    empty: "1,2," counts 2, "1,,3" counts 3, an empty line 0.
// Cutting (the one way a reader cuts its data line):
//   CutDataLine(line)                at its commas as SplitCommaFields does, every field apart;
//                                    a line without a comma at its blanks and tabs ("    5    7"
//                                    is 5 | 7, "   NALL" is NALL). A field is never joined onto
//                                    another, so one past what a reader takes stays a field of
//                                    its own, named as not read.
// The comma form removes every blank and tab inside a field (StripFieldBlanks): "A B" in the
// comma form is "AB".
//
// "Blank" means a space or a tab throughout.
//
// Read marks: reading a field (operator[], Text) marks it read, so that once a reader is done
// with its line, the fields it never looked at can be named (UnreadField). IsEmpty only looks
// at the length and marks nothing; splitting a line starts with no marks and sets Split.
//
// Speed: a comma line without blanks (the scanner's usual comma form) is copied once and cut
// where its separators stand; only a line holding blanks is copied character by character.
// Reading a node line "id,x,y,z" this way and converting its fields (FieldNumbers.h) costs
// about twice four bare from_chars calls (bench/DataFieldsBench.cpp).
class DataFields {
  public:
    static constexpr std::size_t kLineLimit = 256;
    static constexpr std::size_t kMaxFields = kLineLimit + 1;

    int Count() const { return count_; }
    // The field at a 0-based position; empty past the fields made.
    std::string_view operator[](std::size_t index) const {
        if (index >= made_) {
            return std::string_view();
        }
        read_.set(index);
        return std::string_view(store_.data() + start_[index], length_[index]);
    }
    // The same field, NUL-terminated.
    const char* Text(std::size_t index) const {
        if (index >= made_) {
            return "";
        }
        read_.set(index);
        return store_.data() + start_[index];
    }
    bool IsEmpty(std::size_t index) const { return index >= made_ || length_[index] == 0; }
    // The field without marking it read: for a check of what a field holds, which is no reading
    // of its value.
    std::string_view Peek(std::size_t index) const {
        return index >= made_ ? std::string_view()
                              : std::string_view(store_.data() + start_[index], length_[index]);
    }

    // Whether a line was split since ForgetSplit; the first field of the counted ones that holds
    // text and was never read (0-based), or -1; how many of them hold text and were read.
    bool Split() const { return split_; }
    void ForgetSplit() { split_ = false; }
    int UnreadField(int from = 0) const;
    int ReadCount() const;
    // Both in one pass: the first unread field (or -1), with the count of those read in read.
    int TallyRead(int& read) const;
    // Marks a field read without reading it (a reader that takes the line's text whole).
    void MarkRead(std::size_t index) const {
        if (index < made_) {
            read_.set(index);
        }
    }

    // PlainIntFields (below), reading the fields in their store.
    bool PlainInts(int count, int values[]) const;

    // For the splitters: forget every field, append a copy of a field, set the count.
    void Clear();
    void Append(const char* text, std::size_t length);
    void SetCount(int count) { count_ = count; }
    // Removes blanks and tabs inside the first count fields made.
    void StripBlanks(int count);

  private:
    // SplitCommaFields on the part of a line the splitters look at (at most kLineLimit
    // characters, up to a NUL), found once.
    friend int SplitCountedLine(std::string_view text, char separator, int mostFields,
                                DataFields& fields);
    // Cut the text at the separator into at most most fields, on an empty DataFields: in place
    // when it holds no blank (false, doing nothing, when it does), or stripping the fields of
    // their blanks as they are copied.
    bool SplitInPlace(std::string_view text, char separator, std::size_t most);
    void SplitStripping(std::string_view text, char separator, std::size_t most);
    // Drops the separators (and blanks) that end the last field made.
    void DropTrailingSeparators(char separator);

    // Every field's characters and its terminating NUL: at most kLineLimit characters in all,
    // plus one NUL per field.
    std::array<char, kLineLimit + kMaxFields> store_{};
    std::array<std::uint16_t, kMaxFields> start_{};
    std::array<std::uint16_t, kMaxFields> length_{};
    std::size_t made_ = 0;
    std::size_t used_ = 0;
    int count_ = 0;
    mutable std::bitset<kMaxFields> read_;
    bool split_ = false;
};

// The splitters; each returns the count it also leaves in fields. A null line is empty.
int SplitCommaFields(const char* line, char separator, int mostFields, DataFields& fields);
int CutDataLine(const char* line, DataFields& fields);
// What CutDataLine would make of a line, read in place without copying or cutting it (for a pass
// that only counts a line's fields or reads its first): the number of fields it makes, and its
// first field. The first field is `given` when the line makes one, and `whole` unless it holds
// blanks inside, which CutDataLine takes out (its text is then empty: cut such a line).
int CountDataLineFields(std::string_view line);
struct DataLineField {
    std::string_view text;
    bool given = false;
    bool whole = true;
};
DataLineField FirstDataLineField(std::string_view line);
// The first `most` fields CutDataLine would make of a line (fewer when it makes fewer), into
// fields, in place: views into the line, each valid while the line is. Answers how many, or -1
// when one of them is a comma field with a blank inside (cut such a line).
int DataLineFieldsInPlace(std::string_view line, std::string_view fields[], int most);
// Removes every blank and tab from each of the first count fields, wherever they stand.
void StripFieldBlanks(DataFields& fields, int count);

// Whether each of the first count fields that holds text is a plain whole number (ReadPlainInt,
// FieldNumbers.h), marking none read: true with their numbers in values (0 for an empty field).
// Such a line answers a declaration of whole numbers or ids ('I', 'T') without a message, so a
// reader of the usual line of ids reads each field once; any other line is checked against its
// declaration and read the long way.
bool PlainIntFields(const DataFields& fields, int count, int values[]);

}  // namespace PelmorOrvia
