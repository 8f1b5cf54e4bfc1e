#pragma once

#include "reader/parser/DeckBlock.h"

namespace PelmorOrvia {

class KeywordActionContext;
class KeywordActionTable;

// The data-line readers of the surfaces, constraints, sections and materials, and the ends of
// *CREEP, *GASKET ELASTICITY and *GASKET THICKNESS BEHAVIOR.
//
//   *SURFACE              element (or element set, upper-cased) and face label, "S-1" when the
//                         line gives none
//   *TIE                  slave and master surface (upper-cased) when both are given
//   *CONTACT INTERFERENCE second and first surface (upper-cased) and the value (0.0)
//   *SURFACE BEHAVIOR     "OPENSTIF", "CLOSESTIF", "CLEARANCE0" from the line's first three
//                         fields, each when given; further values named
//   *CENTROID             the centroid (0.0 for a field that does not read)
//   *BEAM GENERAL SECTION, *BEAM SECTION   by the section's kind and the line's number in the
//                         block: values, segments, direction, integers, material lines
//   *SOLID SECTION        composite layers (thickness, points, material, angle or orientation;
//                         a line of fewer than four pieces is skipped with a listing line) or
//                         up to three values
//   material properties   a block whose rows have a declared width (FinishMaterialTable) is
//                         read row by row: each line covers the next eight values of its row
//                         at most, a field past them is named as not read, a blank field is
//                         the solver's 0; the first line of every row of an *ELASTIC
//                         TYPE=ORTHO block holds stiffness terms and is stored as engineering
//                         constants. A row's first line is checked against the row's
//                         declaration by the block's TYPE (the domains of its values: a
//                         modulus above 0, a Poisson's ratio above -1 and below 0.5 ...;
//                         KeywordActionTable::DeclareRows). Other blocks: one value per field,
//                         up to eight (given flag 0 for a field that does not read)
//   test data             every field that reads as a real
//   *INITIAL CONDITIONS   the initial temperature of a TYPE=TEMPERATURE block
//
// Block ends: *CREEP adds LAW=STRAIN when the keyword line gave no LAW (kind 2530); *GASKET
// ELASTICITY 2510 for COMPONENT=MEMBRANE, else 2509; *GASKET THICKNESS BEHAVIOR 2511 for a
// loading block (DIRECTION=LOADING or no DIRECTION), 2512 to 2521 for a material's first to
// tenth unloading block. A further unloading block is dropped with a listing line.
void AddModelDataLineReaders(KeywordActionTable& table);

// At the deck's end: the host holds one initial temperature, for every node. Each node starts at
// the temperature of the last line that names it (a later line or block replaces an earlier one
// for their shared nodes, as the solver takes them). The host keeps the deck's temperature when
// every node the deck defines starts at one and the same; otherwise (different temperatures, or
// nodes left to start at 0) it keeps 0, the model comes back starting there, and the temperature
// other than 0 of each line some node starts at is named as a field not read.
void EndInitialTemperatures(KeywordActionContext& c);
// The *NODAL THICKNESS lines on a node or node set the deck does not define: named and left out.
void EndNodalThicknesses(KeywordActionContext& c);

// At the end of a material property block whose rows have a declared width (*ELASTIC, *DENSITY,
// *EXPANSION, *CONDUCTIVITY, *SPECIFIC HEAT, *PLASTIC, *LATENT HEAT, *FAIL STRESS, *FAIL
// STRAIN): a table of more than one row gets its last row whole, the fields it leaves blank at
// the solver's default, 0; a row whose temperature is below the row's before it (at the same
// field variables) is named at its line, the solver taking the rows in their order and the host
// holding them sorted; a *PLASTIC block none of whose lines gives a temperature is held as
// (stress, plastic strain) pairs, and the material records whether its curve goes by
// temperature (key 153). The table's reading starts again for the next block.
void FinishMaterialTable(KeywordActionContext& c, DeckBlock block);

// The row of a *HYPERELASTIC or *HYPERFOAM table, by the material's model and its order N (1
// when not given): its coefficients before the temperature, of which the first stiffness are
// the stiffness terms (mu and alpha of each Ogden or hyperfoam term, C10 .. of a polynomial,
// mu and lambda of Arruda-Boyce), the rest the compressibility (D or nu). 0 coefficients for
// a model whose list is taken line by line as it stands (Van der Waals, a full polynomial of
// an order past six);
// fromTestData when test data stand for the coefficients (TEST DATA INPUT, MARLOW).
// Of the stiffness terms, most multiply a term of the strain energy (a blank one, read as 0,
// leaves that term out); the others divide it (alpha of an Ogden or hyperfoam term, the locking
// stretch of Arruda-Boyce), which a 0 cannot.
struct HyperRowShape {
    int coefficients = 0;
    int stiffness = 0;
    bool fromTestData = false;
    // Every second stiffness term, from the second, is a divisor (mu, alpha pairs).
    bool pairs = false;
    // The one stiffness term that is a divisor of a fixed model; -1 for none.
    int divisor = -1;

    bool IsDivisor(int field) const { return field == divisor || (pairs && field % 2 == 1); }
};
HyperRowShape HyperRowShapeOf(const KeywordActionContext& c, DeckBlock block);

}  // namespace PelmorOrvia
