#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>

namespace PelmorOrvia {
class FeModel;
}  // namespace PelmorOrvia

// The seven sections the deck writer is told to write (1) or leave out (0), in its order: nodes,
// elements, materials, loads, constraints, simulation objects, surfaces. The writer takes them as
// seven bytes (data()).
using WriterFlags = std::array<char, 7>;

// What Export calls to write the deck: the loaded model, the deck path, whether a failing
// section only warns (true) or ends the deck (false), the unit-system code of the deck (-1 for
// none) and the sections; it sets skippedItems to the number of items the writers left out of
// the deck (export/deck/SkippedItems.h). It answers the writer code: 0 written, 1 missing nodes, 2
// missing elements, 3 missing material, 4 no active solution, 11 update pending, 12 label conflict;
// any other code is a failure as well.
using DeckWriter = std::function<int(PelmorOrvia::FeModel* model, const std::string& deckPath,
                                     bool continueOnError, int unitSystem,
                                     const WriterFlags& sections, std::size_t& skippedItems)>;

// Replaces the writer Export calls; an empty function brings the module's deck writer
// (runDeckWriter) back. Tests drive Export with writers that answer chosen codes.
void SetDeckWriter(DeckWriter writer);
// The writer Export calls now.
const DeckWriter& CurrentDeckWriter();
