#pragma once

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
//   material properties   one value per field (given flag 0 for a field that does not read);
//                         the first line of every row of an *ELASTIC TYPE=ORTHO... block, when
//                         it has eight fields, holds stiffness terms and is stored as
//                         engineering constants (a row is two lines, more with more than six
//                         DEPENDENCIES)
//   test data             every field that reads as a real
//   *INITIAL CONDITIONS   the initial temperature of a TYPE=TEMPERATURE block
//
// Block ends: *CREEP adds LAW=STRAIN when the keyword line gave no LAW (kind 2530); *GASKET
// ELASTICITY 2510 for COMPONENT=MEMBRANE, else 2509; *GASKET THICKNESS BEHAVIOR 2511 for a
// loading block (DIRECTION=LOADING or no DIRECTION), 2512 to 2521 for a material's first to
// tenth unloading block. A further unloading block is dropped with a listing line.
void AddModelDataLineReaders(KeywordActionTable& table);

// At the deck's end: the host holds one initial temperature, for every node. It keeps the deck's
// when its *INITIAL CONDITIONS lines give one temperature and their targets hold every node the
// deck defines; otherwise (different temperatures, or nodes left to start at 0) it keeps 0, the
// model comes back starting there, and each line's temperature other than 0 is named as a field
// not read.
void EndInitialTemperatures(KeywordActionContext& c);

}  // namespace PelmorOrvia
