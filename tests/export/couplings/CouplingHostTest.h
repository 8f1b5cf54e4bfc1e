#pragma once

#include <functional>
#include <string>
#include <vector>

#include "DeckHostFixture.h"
#include "export/deck/wabDeck.h"
#include "memhost/LbcDistribution.h"

// Connection writers over a stand-in model: nodes 1..20 on a line, collectors of any element
// type, and what one writer puts into a deck of its own.
class CouplingHostTest : public DeckHostTest {
  protected:
    // A FEM and SIM of the analysis type with nodes 1..20.
    void Nodes(const std::string& analysisType = "Structural") {
        HostWithSolution(analysisType);
        for (int id = 1; id <= 20; ++id) {
            builder.Node(id, id, 0, 0);
        }
    }

    // A collector of the element type with one element per entry of nodes, ids from first on;
    // its mesh table is then current.
    void Collector(const std::string& name, const std::string& elementType, int first,
                   const std::vector<std::vector<int>>& nodes) {
        builder.MeshCollector(name + " mesh", "Collector").ElementCollector(name, elementType);
        for (const std::vector<int>& element : nodes) {
            builder.Element(first++, element);
        }
        builder.Table("mesh");
    }

    // What write puts into a deck of its own; smartDiff as given.
    std::string Written(const std::function<void(PelmorOrvia::wabDeck&)>& write,
                        bool smartDiff = false) {
        const std::string path = DeckPath("piece.inp");
        {
            PelmorOrvia::wabDeck deck(model.get(), path.c_str(), 0, 0, kAllSections);
            deck.analysisType = deck.analysisTypeOf();
            deck.smartDiff = smartDiff;
            write(deck);
        }
        return ReadFile(path);
    }
};
