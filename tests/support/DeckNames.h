#pragma once

#include <set>
#include <string>

// The names a deck defines, read as the strictest solver reads them: without regard to case,
// without blanks and without quotes. A deck keeps its definitions apart when
//
//   - no definition goes without a name ("*ELSET, ELSET=" alone, a section on no set), and no
//     name is longer than the 80 characters the solvers read;
//   - no two definitions of one namespace that are spelt differently read alike ("Steel" and
//     "STEEL", "Ramp Up" and "RampUp"): the solver would take them for one;
//   - a name that defines one thing (a material, an amplitude, a surface, a *NSET block, a step
//     ...) is defined once.
//
// Element sets may be given in several blocks under one spelling (an element block's set and a
// group of the same name add to one set), and so may the node sets of *NODE blocks. A set carries
// one section: the solvers refuse an element with two (ccx a *SOLID SECTION on beam elements
// besides), and the import keeps only the later.
//
// The namespaces: node sets, element sets, surfaces, materials, sections (by their element set),
// amplitudes, orientations, interactions, steps, gasket behaviours, constraints (ties, couplings),
// distributions, section controls, connector behaviours.
namespace DeckNames {

// What meets in the deck text, one line per meeting ("line 12: *MATERIAL NAME=STEEL reads like
// line 4: Steel"); empty when every definition stands apart.
std::string Meetings(const std::string& deckText);

// The sets that the data lines of the deck's load and boundary blocks name and the deck does not
// define in the namespace their keyword reads (a *BOUNDARY line names a node set, a *DLOAD line
// an element set, a *DSLOAD line a surface ...), one line each ("line 40: *BOUNDARY names the
// node set BC_X_STEP1, which the deck does not define"); empty when each is defined. A first
// field that is a number names a node or an element, no set.
std::string Undefined(const std::string& deckText);

// The nodes the deck's *BOUNDARY and *TEMPERATURE data lines hold values at: the node a line
// names, or each node of the node set it names (its *NSET lines, GENERATE too, and the *NODE
// lines of a *NODE block's NSET=).
std::set<int> HeldNodes(const std::string& deckText);

// The nodes the deck's concentrated loads (*CLOAD and *CFLUX data lines) act at, named as by
// HeldNodes.
std::set<int> LoadedNodes(const std::string& deckText);

// The elements that two section keywords of the deck give a section, through the element sets
// they name (an *ELEMENT block's ELSET, *ELSET lines by id, GENERATE or nested set), one line
// for each later section and earlier one it meets ("line 40: *SOLIDSECTION ELSET=B gives element
// 7 a second section: *SHELLSECTION ELSET=A of line 31"); empty when each element has at most
// one. Elements the source deck (the one the model was imported from) gives two already are
// passed over: an export holds what the deck gives.
std::string SectionedTwice(const std::string& deckText, const std::string& sourceText = {});

// Adds a test failure naming the exported deck when it gives an element two sections that its
// source deck (empty: a host-built model) does not; a path that is not a regular file is passed
// over, as by ExpectApart.
void ExpectSectionedOnce(const std::string& deckPath, const std::string& sourcePath = {});

// Adds a test failure naming the deck when its definitions meet; a path that is not a regular
// file is passed over (an export that failed leaves no deck; a FIFO is never opened).
void ExpectApart(const std::string& deckPath);

// Adds a test failure naming the deck when a line names a set it does not define (Undefined); a
// path that is not a regular file is passed over, as by ExpectApart.
void ExpectDefined(const std::string& deckPath);

}  // namespace DeckNames
