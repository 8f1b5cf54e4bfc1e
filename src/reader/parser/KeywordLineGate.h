#pragma once

#include <string>

namespace PelmorOrvia {

// Parameters that the Abaqus keyword defines but that change nothing the import builds from
// its block (increment controls, print options and the like): a keyword line that holds one
// where the grammar has no place for it is read without it. name is the parameter's name as
// the deck gives it, blanks and case aside; keyword the keyword's token (DeckToken.h); value
// the parameter's value as the scanner gives it (null or empty for none). A few are harmless
// only with one value (*PLASTIC, HARDENING=ISOTROPIC, the default).
bool IsIgnoredParameter(int keyword, const std::string& name, const char* value = nullptr);

// True for a keyword whose grammar takes any name it does not know but whose block an unknown
// name would change: such a name, unless ignored, skips the block (or, on *STEP, is passed over
// with a warning). The keywords whose actions read the unknown name themselves (*HYPERELASTIC,
// *HYPERFOAM) and *CONTACT PAIR, whose unknown names may continue the line, keep the grammar's
// way. A *TIE with a name it does not know (CYCLIC SYMMETRY, MULTISTAGE ...) is another kind of
// constraint than the surface tie the import builds: skipped whole.
// Whether the parameter of a procedure keyword only chooses how the solver works (its equation
// solver or matrix storage): the block is read without it, with a note.
bool IsSolverChoiceParameter(int keyword, const std::string& name);
bool ChecksUnknownNames(int keyword);
// True for the output-request keywords (*NODE/*EL/*CONTACT PRINT and FILE, *NODE, *ELEMENT and
// *CONTACT OUTPUT, *OUTPUT): the ignored names of their lines are handed to the actions, which
// keep what the host holds (TOTALS=YES ...) and name the rest.
bool HandsOnIgnoredNames(int keyword);

// A parameter-name piece of a keyword line (", TIME DELAY=") cleaned as its token is: blanks,
// commas, equals signs and line ends left out, upper-cased.
std::string CleanParameterName(const std::string& raw);

// True for a keyword token (DeckToken.h) that starts a block of the grammar.
bool IsKeywordToken(int token);
// True for a parameter-name token (one of the names the reader knows, or UNKNOWNPARAMETER).
bool IsParameterToken(int token);

}  // namespace PelmorOrvia
