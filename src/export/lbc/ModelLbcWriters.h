#pragma once

namespace PelmorOrvia {

class FeModel;
class wabDeck;

// The constraints of every step of the active solution that belong in the model data, then
// "**% Number of Total Constraints = " with their count. -1 when the active solution is not
// defined, else 0.
int wabModelConstraints(int analysisType, FeModel* model, wabDeck& deck);
// The same for loads, after the constraints.
int wabModelLoads(int analysisType, FeModel* model, wabDeck& deck);

}  // namespace PelmorOrvia
