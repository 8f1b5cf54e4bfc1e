#pragma once

namespace PelmorOrvia {

class KeywordActionTable;

// *ELGEN data lines, the *ELCOPY block end, and the data lines and block end of *NSET. The
// parameter rows, and the *ELGEN end, are the mesh group's.
//
// *ELGEN "m, c1, i1, e1, c2, i2, e2, c3, i3, e3": the master m leaves its block (a block left
// with no other element is cleared and removed) and comes back as the first of c1 x c2 x c3
// elements of the current block, the first direction varying fastest; element
// m + k e1 + j e2 + l e3 has the master's nodes (any number of them) plus k i1 + j i2 + l i3.
// Every count and increment but m is 1 when missing. A missing master writes six lines, the
// first untranslated, and the block goes on. A generated id, or node, that does not fit in an
// int is left out.
//
// *ELCOPY end: the elements of OLD SET copied with ELEMENT SHIFT and SHIFT NODES added (both
// must be above 0, and the set not empty), the nodes reversed under REFLECT, into the current
// block with the type of the set's first element and NEW SET as its ELSET. On an error the
// block is cleared and stays open.
//
// *NSET lines: ids, set names (upper-cased, merged), or "first, last, step" under GENERATE; a
// line without commas is in fixed columns unless it holds a letter. Under ELSET the lines are
// not read and each writes its message. The end adds the nodes of the ELSET's elements (found
// through the element index) and stores the set.
void AddElementGenerationActions(KeywordActionTable& table);

}  // namespace PelmorOrvia
