#pragma once

namespace PelmorOrvia {

class DeckScanner;

// The generated scanner behind DeckScanner (DeckScanner.l). An engine is one flex scanner
// instance with all of its state; nothing of it is process-wide.
namespace DeckScannerEngine {

// A new engine whose rules act on owner; null when there is no memory.
void* Create(DeckScanner* owner);
void Destroy(void* engine);
// Runs the rules until one returns a token; 0 at the end of the input.
int Scan(void* engine);
// The token that Scan would return, found without the rule automaton, for the two situations
// that make up most of a deck: a data line whose line feed is already in the input buffer, and
// the line end after a line that is followed by one that is not blank. The same match, the
// same action. 0 when Scan must decide.
int ScanShortcut(void* engine);
// The raw text of the last match.
const char* MatchedText(void* engine);

}  // namespace DeckScannerEngine

// The scanner's fatal conditions: writes the text to the standard error and throws a
// PelmorOrvia::Exception with it.
[[noreturn]] void DeckScannerFatalError(const char* text);

}  // namespace PelmorOrvia
