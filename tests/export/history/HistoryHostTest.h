#pragma once

#include <filesystem>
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
//
// The stores of these tests declare no step and no simulation-object tables: each test states
// which step and output-request attributes exist, the ones it leaves out being absent.
class HistoryHostTest : public DeckHostTest {
  protected:
    HistoryHostTest() {
        const std::filesystem::path bare = folder / "schema";
        std::filesystem::create_directories(bare);
        for (const auto& entry : std::filesystem::directory_iterator(MEMHOST_SCHEMA_DIR)) {
            const std::string name = entry.path().filename().string();
            if (name != "step.schema" && name != "ssmo.schema") {
                std::filesystem::copy_file(entry.path(), bare / name);
            }
        }
        schemaDirectory = bare.string();
        NewHost();
    }

    // Starts over with an empty host of that schema and no model.
    void NewHost() {
        DeckHostTest::NewHost();
        db = Memhost::HostDb::Create(schemaDirectory);
        builder = Memhost::HostBuilder(db);
        master = std::make_unique<Memhost::MemMaster>(db);
    }

    std::string schemaDirectory;
    // The deck the step records are read for (its made names); it writes no file.
    PelmorOrvia::wabDeck readingDeck{nullptr, nullptr, 0, 0, nullptr};

    using StepProxy = PelmorOrvia::AttAccessProxy<PelmorOrvia::StepManager>;

    // What write puts into a deck of its own.
    std::string Written(const std::function<void(PelmorOrvia::wabDeck&)>& write) {
        const std::string path = DeckPath("piece.inp");
        {
            PelmorOrvia::wabDeck deck(model.get(), path.c_str(), 0, 0, kAllSections);
            deck.writers = writers;
            write(deck);
            summary = deck.keywordSummary();
            skipped = deck.skippedItems();
        }
        return ReadFile(path);
    }

    PelmorOrvia::StepManager& Steps() { return model->GetActiveSolution()->GetStepManager(); }

    // The record of the step at position, read as the history writer reads it.
    std::unique_ptr<PelmorOrvia::abqStep> Record(int position, int analysisType = 0) {
        StepProxy step(&Steps(), position);
        auto record = std::make_unique<PelmorOrvia::abqStep>(
            model.get(), step, position + 1, Steps().NumSteps(), analysisType, false);
        record->readParameters(step, readingDeck);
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
