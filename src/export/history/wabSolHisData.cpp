#include "export/history/wabSolHisData.h"

namespace PelmorOrvia {

wabSolHisData::wabSolHisData(FeModel* model, Solution* solution, int sectionPointCount,
                             bool elementsReversed)
    : solution(solution),
      model(model),
      sectionPointCount(sectionPointCount),
      elementsReversed(elementsReversed) {}

// The steps are not written yet.
int wabSolHisData::wabFormat(wabDeck&) {
    return 0;
}

}  // namespace PelmorOrvia
