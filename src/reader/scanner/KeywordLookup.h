#pragma once

namespace PelmorOrvia {

// The keyword table of the scanner's fall-back rule: a keyword line whose keyword does not
// stand exactly in one of the direct forms (more words, a trailing carriage return, blanks
// before the line end) is cleaned (spaces and carriage returns removed, upper-cased) and looked
// up here.
//
// Exact rows are tried first (the text must equal the row), then prefix rows in their order
// (the text's first N characters must equal the row's first N). So *NODE OUTPUT gives
// *NODE OUTPUT, *VISCOELASTI... gives *VISCOELASTIC, and *ELPRINT is found twice over.
// Keywords known only in their direct form (*CLEARANCE, *ELCOPY, *FRICTION, *GAP CONDUCTANCE,
// *INITIAL CONDITIONS, *NODAL THICKNESS, *RIGID BODY, *RADIATE) have no row.
//
// Returns the keyword token (DeckToken), or 0 when no row fits.
int LookupKeyword(const char* cleanedText);

}  // namespace PelmorOrvia
