#pragma once

#include <string>
#include <vector>

#include "pelmor_api/lbc/LbcManager.h"
#include "pelmor_api/values/Table.h"

namespace PelmorOrvia {

class wabDeck;

// The "*AMPLITUDE" block of a time-dependent load or boundary condition, once per curve and
// export.
//
// An amplitude is its curve: its host name and the values the block writes, bit for bit. One
// curve used by several loads and constraints, in one step or in many, is one *AMPLITUDE under
// one name, whatever the host holds it as (an imported deck gives every load its own copy of
// the deck's table); two tables of one name that hold other values are two amplitudes, named
// apart by the amplitudes' book of the deck's names (export/names/EntityNames.h: "Ramp",
// "Ramp_1", ...). A writer declares the curve (declareLbcAmplitude) before its keyword line
// names the amplitude, so the line and the block agree; a host name asked for without a
// declaration is its own amplitude within the load or constraint being written (AmplitudeScope;
// the name alone outside one). A host name whose table lacks the column, or asked for by a load
// without locations, writes no block now and none later for that load.
// The books are emptied when a deck starts and again by the model-data loads pass
// (clearWrittenAmplitudeNames).
//
// The table: the first location's table of the property when the location has that property,
// else the load's own table attribute of that name; the writer works on a copy. Tables of
// "HeatFlux", "QVOL" and "ConvCoeff" get the heat-energy factors first. The block:
//
//     *AMPLITUDE, Name=<name>, DEFINITION=TABULAR
//      0., 0., 1., 2., ... (eight values),
//      5., 1.
//
// Each row gives its independent values, then its value in the dependent column (1-based);
// "," after every value but the last, a line break after every eighth value and after the last,
// so full lines end with ",". The name is written as amplitudeDeckName gives it; a keyword line
// that refers to it writes it the same way.
//
// One name per curve, whatever load kind asks: a writer that takes one column of a table of
// several (a force or gravity field's x, y or z) passes a handle of its own for the column
// (amplitudeName, "<table>_z") and the table's host name as curveName; the curve is then named
// and known by the table's name and the column's values, as every other writer names the same
// curve (a *CLOAD and a *BOUNDARY over one deck amplitude are one *AMPLITUDE).
void writeLbcAmplitude(AttAccessProxy<LbcManager> load, std::string amplitudeName,
                       std::string propertyName, wabDeck& deck, int column,
                       const std::string& curveName = std::string());

// A curve a writer writes in a block of its own (a friction change's amplitude): its deck name,
// by the same identity as the loads' curves (its host name and values, bit for bit), and whether
// its block is still to be written; a later writer of the same curve, of either kind, names it
// alike and writes no second block.
std::string claimAmplitudeCurve(wabDeck& deck, const std::string& hostName,
                                const std::vector<double>& values, bool& toWrite);

// Reads the curve writeLbcAmplitude will write for the host name (the same table and column),
// so that amplitudeDeckName names the curve from the keyword line on. A name already given
// without a declaration stays as it was.
void declareLbcAmplitude(const AttAccessProxy<LbcManager>& load, const std::string& amplitudeName,
                         const std::string& propertyName, wabDeck& deck, int column,
                         const std::string& curveName = std::string());

// Whether the 1-based dependent column holds a value other than 0 in some row; false for a
// column the table does not have.
bool tableColumnHasValue(Table table, int column);

// The name in the deck of the host amplitude (table) name: the name through makeDeckSafe, unique
// in the export as the solvers read names (deckNameReading: without regard to case, blanks or
// quotes; at most 80 characters). The first amplitude to claim a reading keeps it; another that
// reads the same ("Grow" after "GROW", "RampUp" after "Ramp Up", a second curve named "Ramp")
// gets "_1", "_2", ... The same curve always answers the same name, and so does the same host
// name in the same load or constraint.
std::string amplitudeDeckName(wabDeck& deck, const std::string& hostName);

// The load or constraint whose amplitudes are written for the object's lifetime (the loads and
// constraints writers open one around each block); the one before is restored at its end.
class AmplitudeScope {
  public:
    // The load or constraint at that index of the step's records (host names of loads are not
    // unique, so the record's place is its identity).
    AmplitudeScope(wabDeck& deck, int stepNumber, int lbcIndex);
    ~AmplitudeScope();
    AmplitudeScope(const AmplitudeScope&) = delete;
    AmplitudeScope& operator=(const AmplitudeScope&) = delete;

  private:
    wabDeck& deck;
    bool scoped;
    std::string lbc;
};

// Forgets the amplitude names written so far and their deck names.
void clearWrittenAmplitudeNames(wabDeck& deck);

}  // namespace PelmorOrvia
