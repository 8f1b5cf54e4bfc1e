#pragma once

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "ModelRoundTrip.h"
#include "TestPaths.h"
#include "host/cli/HostProcess.h"

// A deck exported three trips deep by orvia-host's command line in this process: D1 from the
// deck, D2 from D1, D3 from D2, each in a folder "1", "2", "3" beside the deck.
namespace ThreeTrips {

// The deck's text without the banner's lines of the run (its date, time and file name).
inline std::string WithoutRunLines(const std::filesystem::path& deck) {
    std::istringstream lines(ModelRoundTrip::ReadText(deck));
    std::string kept;
    for (std::string line; std::getline(lines, line);) {
        if (line.find("CREATION DATE:") == std::string::npos &&
            line.find("CREATION TIME:") == std::string::npos &&
            line.find("SOLVER INPUT FILE:") == std::string::npos) {
            kept += line + "\n";
        }
    }
    return kept;
}

// The fault of the three trips, empty when every trip exits 0 and D2 is D1, D3 is D2.
inline std::string Fault(const std::filesystem::path& deck) {
    std::vector<std::string> decks;
    std::filesystem::path from = deck;
    for (const char* trip : {"1", "2", "3"}) {
        std::filesystem::create_directories(deck.parent_path() / trip);
        const std::filesystem::path to = deck.parent_path() / trip / deck.filename();
        const Outcome run = RunInProcess({"--module", orvia_test::kModulePath, "export",
                                          "--from-deck", from.string(), "--deck", to.string()});
        if (run.exitCode != 0) {
            return "trip " + std::string(trip) + " exits " + std::to_string(run.exitCode) + "\n" +
                   run.err + ModelRoundTrip::ReadText(from);
        }
        decks.push_back(WithoutRunLines(to));
        from = to;
    }
    for (std::size_t i = 1; i < decks.size(); ++i) {
        if (decks[i] != decks[i - 1]) {
            return "trip " + std::to_string(i + 1) + " differs from the one before:\n" +
                   decks[i - 1] + "----\n" + decks[i];
        }
    }
    return "";
}

}  // namespace ThreeTrips
