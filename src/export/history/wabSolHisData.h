#pragma once

namespace PelmorOrvia {

class FeModel;
class Solution;
class wabDeck;

// The history-data writer over the active solution: built by the deck driver after the model
// data, handed the deck, destroyed afterwards.
class wabSolHisData {
  public:
    wabSolHisData(FeModel* model, Solution* solution, int sectionPointCount, bool elementsReversed);

    // Writes the history data; 0, or the first non-zero result of a step writer, after which no
    // further step is written.
    int wabFormat(wabDeck& deck);

    bool exportConstraints = true;
    bool exportLoads = true;

  private:
    Solution* solution;
    FeModel* model;
    int sectionPointCount;
    bool elementsReversed;
};

}  // namespace PelmorOrvia
