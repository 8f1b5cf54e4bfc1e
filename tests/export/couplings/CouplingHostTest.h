#pragma once

#include <functional>
#include <string>
#include <vector>

#include "DeckHostFixture.h"
#include "caeapi/ITargetSet.h"
#include "export/deck/wabDeck.h"
#include "memhost/LbcDistribution.h"
#include "pelmor_api/lbc/LbcManager.h"
#include "pelmor_api/solution/Solution.h"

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

    // Target set `index` (from 0) of the current simulation object, holding the nodes.
    void NodeSetAt(int index, const std::vector<int>& nodes) {
        Memhost::EntityRecord& object = builder.Db()->Entity(builder.Current());
        while (object.Children("targetSets").size() <= static_cast<std::size_t>(index)) {
            Memhost::EntityRecord set;
            set.kind = Memhost::EntityKind::TargetSet;
            set.owner = builder.Current();
            const Memhost::Key key = builder.Db()->Add(std::move(set));
            builder.Db()->Entity(builder.Current()).children["targetSets"].push_back(key);
        }
        Memhost::EntityRecord& set = builder.Db()->Entity(
            builder.Db()->Entity(builder.Current()).Children("targetSets")[index]);
        set.SetInt("kind", Tarvik::Caeapi::kTargetSetNodes);
        set.ints["nodes"] = nodes;
        builder.Db()->Entity(builder.Current()).SetInt("targetSetSlots", index + 1);
    }

    // A node location of the current object's distribution, from target set `set`.
    void LocationIn(int set, int node, const std::vector<double>& values) {
        builder.Location(0, node, 0, values);
        builder.Db()->Entity(builder.Current()).distribution->locations.back().auxInt1 = set;
    }

    // The solution's object of that name.
    PelmorOrvia::AttAccessProxy<PelmorOrvia::LbcManager> Proxy(const std::string& name) {
        PelmorOrvia::LbcManager& lbcs = model->GetActiveSolution()->GetLbcManager();
        for (int i = 0; i < lbcs.NumLbcs(); ++i) {
            PelmorOrvia::AttAccessProxy<PelmorOrvia::LbcManager> lbc(&lbcs, i);
            if (lbc.GetName() == name) {
                return lbc;
            }
        }
        ADD_FAILURE() << "no object " << name;
        return PelmorOrvia::AttAccessProxy<PelmorOrvia::LbcManager>(&lbcs, 0);
    }

    // What write puts into a deck of its own; smartDiff as given. The deck's keyword summary
    // and skipped items stay in summary and skipped.
    std::string Written(const std::function<void(PelmorOrvia::wabDeck&)>& write,
                        bool smartDiff = false) {
        const std::string path = DeckPath("piece.inp");
        {
            PelmorOrvia::wabDeck deck(model.get(), path.c_str(), 0, 0, kAllSections);
            deck.analysisType = deck.analysisTypeOf();
            deck.smartDiff = smartDiff;
            write(deck);
            summary = deck.keywordSummary();
            skipped = deck.skippedItems();
        }
        return ReadFile(path);
    }
};
