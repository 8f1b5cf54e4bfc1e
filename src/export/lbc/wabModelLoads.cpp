/*
 * Runs the model-data pass of wabLoads over the active solution's steps and writes the total,
 * which leaves out loads without locations.
 */
#include "export/deck/wabDeck.h"
#include "export/lbc/LbcAmplitude.h"
#include "export/lbc/ModelLbcWriters.h"
#include "export/lbc/wabLoads.h"
#include "pelmor_api/mesh/NodeManager.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/solution/Solution.h"

namespace PelmorOrvia {

int wabModelLoads(int analysisType, FeModel* model, wabDeck& deck) {
    Solution* solution = model->GetActiveSolution();
    if (solution == nullptr || !solution->IsDefined()) {
        return -1;
    }
    model->GetNodeManager().Sort();
    clearWrittenAmplitudeNames(deck);
    // wabLoads does not empty the kinds in this pass; leftovers would join those of a first step
    // that is a perturbation step.
    clearLoadKeywordFlags(deck);
    StepManager& steps = solution->GetStepManager();
    int total = 0;
    for (int number = 1; number <= solution->NumSteps() && number <= steps.NumSteps(); ++number) {
        // The winding flag only reaches the family writers, which this pass does not call.
        total += wabLoads(analysisType, model, AttAccessProxy<StepManager>(&steps, number - 1),
                          deck, kModelDataPass, number, false);
    }
    deck.writeText("**%\n**% Number of Total Loads = ").writeInt(total).writeText("\n**%\n");
    return 0;
}

}  // namespace PelmorOrvia
