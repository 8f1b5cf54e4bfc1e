#pragma once

#include <optional>
#include <string>

namespace PelmorOrvia {

class DeckLineFile;
class ImportListing;

// Include expansion: before a deck is scanned, ExpandIncludeFiles copies it into a new file in
// which every include line is replaced by the lines of the file it names, and every line
// without a letter or digit (blank lines, "**" rulers) is left out. The import parses the file
// whose path it returns, or the deck itself when it returns an empty text, and deletes the
// returned file afterwards.
//
// Lines: read with DeckLineFile (a carriage return before a line feed belongs to the line end;
// lines of any length) and written each followed by a line feed.
//
// Include lines: a line whose first five characters, upper-cased, are "*INCL" (so *INCLUDE, but
// also *INCLINE). ResolveIncludeLine gives its file: the line needs a comma and an '=', and the
// name is every character after the first '=', blanks included ("INPUT= part.inp" names
// " part.inp"). A line without them is dropped without a word.
//   - Every name, at every depth, is taken relative to the input deck's folder (the deck's path
//     up to its last '/' or '\'), never to the process's working folder. A '\' in a name
//     separates folders as '/' does.
//   - An absolute name ("/etc/x", "\x") is not opened: it is reported as missing, as it would be
//     once appended to the deck's folder on the system the decks come from.
//   - A file that does not exist, is not a regular file, cannot be opened, or is the expanded
//     file itself, is reported on the listing: "Error opening ABAQUS include file. Please check
//     the following file " and the path; its line is dropped and the copy goes on.
//   - Included files may include others down to five levels below the deck; the include lines
//     of the fifth level are copied as they stand (the parser then meets them as keywords it
//     does not know).
//
// The expanded file: "<deck>_inc" beside the deck, created new and private to the user (mode
// 0600). Nothing that exists is ever opened for writing: when a file or a link of that name is
// already there it stays untouched, and the copy goes to a new unique "<deck>_incXXXXXX" in the
// same folder instead.
//
// Failures, each one listing line, translated:
//   - the deck cannot be opened (or is no regular file): "Error opening ABAQUS input file.";
//   - the expanded file cannot be created or written, a file cannot be read, or memory runs
//     out: "Error processing include file.", and the partly written file is removed.
// Both return an empty text.
std::string ExpandIncludeFiles(const std::string& inputPath, ImportListing& listing);

// The next line of the file, false at its end. The line is handed back as read when it holds
// an ASCII letter or digit, else as an empty text.
bool ReadMeaningfulLine(DeckLineFile& file, std::string& line);

// The path an include line names: the input folder followed by the name (see above); nothing
// when the line holds no comma or no '='.
std::optional<std::string> ResolveIncludeLine(const std::string& line,
                                              const std::string& inputDirectory);

// The folder part of a path: up to and including its last '/' or '\'; empty without one.
std::string InputDirectory(const std::string& path);

}  // namespace PelmorOrvia
