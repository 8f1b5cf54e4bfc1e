#pragma once

namespace PelmorOrvia {

// The keyword table of the scanner's fall-back rule: a keyword line whose keyword does not
// stand exactly in one of the direct forms (more words, a trailing carriage return, blanks
// before the line end) is cleaned (spaces and carriage returns removed, upper-cased) and looked
// up here.
//
// The rows are those of the keyword list (DeckTokenList.h), each compared with the keyword
// without its blanks: every row with an exact lookup is tried first (the text must equal it),
// then the rows with a prefix lookup in list order (the text must begin with the keyword, or
// with its first n characters for PrefixOf(n)). So *NODE OUTPUT gives *NODE OUTPUT,
// *VISCOELASTI... gives *VISCOELASTIC, and *ELPRINT is found twice over. Keywords with
// NoLookup (*CLEARANCE, *ELCOPY, *FRICTION, *GAP CONDUCTANCE, *INITIAL CONDITIONS, *NODAL
// THICKNESS, *RIGID BODY, *RADIATE) are recognised only in their direct form.
//
// Returns the keyword token (DeckToken), or 0 when no row fits.
int LookupKeyword(const char* cleanedText);

}  // namespace PelmorOrvia
