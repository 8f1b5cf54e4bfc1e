#pragma once

#include <functional>
#include <memory>
#include <string>

#include "DeckHostFixture.h"
#include "export/deck/wabDeck.h"
#include "export/history/abqStep.h"
#include "pelmor_api/solution/Solution.h"
#include "pelmor_api/solution/StepManager.h"

// Deck writer tests of the history data: pieces of deck written through a wabDeck of their own,
// and step records read from the loaded model's active solution.
class HistoryHostTest : public DeckHostTest {
  protected:
    using StepProxy = PelmorOrvia::AttAccessProxy<PelmorOrvia::StepManager>;

    // What write puts into a deck of its own.
    std::string Written(const std::function<void(PelmorOrvia::wabDeck&)>& write) {
        const std::string path = DeckPath("piece.inp");
        {
            PelmorOrvia::wabDeck deck(model.get(), path.c_str(), 0, 0, kAllSections);
            deck.writers = writers;
            write(deck);
        }
        return ReadFile(path);
    }

    PelmorOrvia::StepManager& Steps() { return model->GetActiveSolution()->GetStepManager(); }

    // The record of the step at position, read as the history writer reads it.
    std::unique_ptr<PelmorOrvia::abqStep> Record(int position, int analysisType = 0) {
        StepProxy step(&Steps(), position);
        auto record = std::make_unique<PelmorOrvia::abqStep>(
            model.get(), step, position + 1, Steps().NumSteps(), analysisType, false);
        record->readParameters(step);
        return record;
    }

    // Step line and procedure of the step at position.
    std::string Header(int position, int analysisType = 0) {
        auto record = Record(position, analysisType);
        return Written([&record](PelmorOrvia::wabDeck& deck) {
            record->writeStepLine(deck);
            record->writeProcedure(deck);
        });
    }
};
