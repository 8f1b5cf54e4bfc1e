/*
 * Runs the model-data pass of wabConstraints over the active solution's steps in order and writes
 * the sum of their counts as a comment line.
 */
#include "export/deck/wabDeck.h"
#include "export/lbc/ModelLbcWriters.h"
#include "export/lbc/wabConstraints.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/solution/Solution.h"

namespace PelmorOrvia {

int wabModelConstraints(int analysisType, FeModel* model, wabDeck& deck) {
    Solution* solution = model->GetActiveSolution();
    if (solution == nullptr || !solution->IsDefined()) {
        return -1;
    }
    // Emptied even when the solution has no step, where no step 1 would do it.
    constraintKeywords(deck) = ConstraintKeywords();
    StepManager& steps = solution->GetStepManager();
    int total = 0;
    // Numbers start at 1, positions at 0; the smaller count ends the loop.
    for (int number = 1; number <= solution->NumSteps() && number <= steps.NumSteps(); ++number) {
        total +=
            wabConstraints(analysisType, model, AttAccessProxy<StepManager>(&steps, number - 1),
                           deck, kModelDataPass, number);
    }
    deck.writeText("**% Number of Total Constraints = ").writeInt(total).writeText("\n");
    return 0;
}

}  // namespace PelmorOrvia
