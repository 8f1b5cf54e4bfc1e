#pragma once

#include <string>

namespace PelmorOrvia {

// The parameters that change nothing the host could hold are rows of the keyword table
// (KeywordActionTable.h, NotedParameterRow), which the gate asks through DeckActions::
// NotesParameter.

// True for a keyword whose grammar takes any name it does not know but whose block an unknown
// name would change: such a name, unless noted, skips the block (or, on *STEP, is passed over
// with a warning). The keywords whose actions read the unknown name themselves (*HYPERELASTIC,
// *HYPERFOAM) and *CONTACT PAIR, whose unknown names may continue the line, keep the grammar's
// way. A *TIE name the reader does not know (CYCLIC SYMMETRY, MULTISTAGE, FLUID CYCLIC) makes
// another constraint than a tie: its block is skipped.
bool ChecksUnknownNames(int keyword);
// True for the output-request keywords (*NODE/*EL/*CONTACT PRINT and FILE, *NODE, *ELEMENT and
// *CONTACT OUTPUT, *OUTPUT): the noted names of their lines are options the output-request
// actions keep where the host holds them (TOTALS=YES ...) and name otherwise.
bool HandsOnIgnoredNames(int keyword);

// True when the keyword's rule has a place for the parameter (both tokens, DeckToken.h) in some
// form, alone, with a word or with a number, first on its line or after one other parameter that
// fits there alone (*ELSET takes GENERATE only after ELSET=): a line that still fails holds it in
// a form or a place the keyword does not allow. Each answer is worked out on the first question
// about the pair, against the grammar (DeckTokensFit), and kept for the process.
bool KeywordTakesParameter(int keyword, int parameter);

// A parameter-name piece of a keyword line (", TIME DELAY=") cleaned as its token is: blanks,
// commas, equals signs and line ends left out, upper-cased.
std::string CleanParameterName(const std::string& raw);

// True for a keyword token (DeckToken.h) that starts a block of the grammar.
bool IsKeywordToken(int token);
// True for a parameter-name token (one of the names the reader knows, or UNKNOWNPARAMETER).
bool IsParameterToken(int token);

}  // namespace PelmorOrvia
