#pragma once

namespace PelmorOrvia {

class FeModel;
class wabDeck;

// The constraints of every step of the active solution that belong in the model data, then
// "**% Number of Total Constraints = " with their count. -1 when the active solution is not
// defined, else 0.
int wabModelConstraints(int analysisType, FeModel* model, wabDeck& deck);
// The same for loads, after the constraints: the model-data pass of wabLoads over every step,
// then "**% Number of Total Loads = " with their count. Starts the export's amplitude names and
// load keyword kinds afresh.
int wabModelLoads(int analysisType, FeModel* model, wabDeck& deck);

}  // namespace PelmorOrvia
