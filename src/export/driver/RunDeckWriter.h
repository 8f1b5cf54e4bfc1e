#pragma once

namespace PelmorOrvia {

class FeModel;

// Writes the Abaqus deck of a loaded model to the path: builds the deck writer, runs its driver
// and destroys it, also when the driver lets an exception pass (the deck file is closed either
// way). sectionFlags are seven bytes, non-zero for a section to export: nodes, elements,
// materials, loads, constraints, simulation objects, surfaces. unitSystem converts the thermal
// constants from SI.
//
// Answers the driver's code (DeckResult in export/deck/wabDeck.h): 0 written; 2 missing
// elements; 3 missing material; 4 no active solution, or the history was cut short; 5 a
// collector lacks its property; 11 an update is pending or constraints overlap; 12 labels
// conflict; 13 the deck file could not be opened (logged with the path; nothing written); 14 a
// write or the close failed (logged with the path; the file is left empty); a section writer's
// own code.
int runDeckWriter(FeModel* model, const char* deckPath, int continueOnError, int unitSystem,
                  const char* sectionFlags);

}  // namespace PelmorOrvia
