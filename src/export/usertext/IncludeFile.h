#pragma once

#include <string>

namespace PelmorOrvia {

class wabDeck;

// How a user text file reaches the deck.
enum IncludeMode {
    // One line "*INCLUDE, INPUT=<path>": the solver reads the file. The path is written as
    // stored, whether or not the file exists; a CR or LF in it becomes a blank, so the keyword
    // stays one line.
    kIncludeReference = 1,
    // The file's lines are copied into the deck, each followed by a line break: a last line
    // without one gets one, and a CR right before a line break is dropped (a CRLF file gives
    // plain lines). A file that cannot be read copies nothing and logs a warning.
    kIncludeCopy = 2,
};

// Writes the file at path into the deck by the mode; any other mode writes nothing. Always 0.
int writeIncludeFile(wabDeck& deck, int mode, const std::string& path);

}  // namespace PelmorOrvia
