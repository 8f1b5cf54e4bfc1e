#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "caeapi/IThicknessMap.h"
#include "memhost/ElementBlock.h"
#include "memhost/proxies/EntityProxy.h"

namespace Memhost {

// One thickness map of an element collector (the key is the collector's); the cursor answers 2
// at the end.
class MemThicknessMap final : public EntityProxy<Tarvik::Caeapi::IThicknessMap> {
  public:
    MemThicknessMap(std::shared_ptr<HostDb> db, Key collector, int first, int second)
        : EntityProxy(std::move(db), collector, "IThicknessMap"), map_(first, second) {}

    int GetNumThicknesses() const override {
        return Answer("GetNumThicknesses", static_cast<int>(Entries().size()));
    }
    int GetFirstThickness(int& element, int& node, double& thickness) override {
        if (auto code = Hook("GetFirstThickness")) {
            return *code;
        }
        cursor_ = 0;
        return Fill(element, node, thickness);
    }
    int GetNextThickness(int& element, int& node, double& thickness) override {
        if (auto code = Hook("GetNextThickness")) {
            return *code;
        }
        ++cursor_;
        return Fill(element, node, thickness);
    }

  private:
    const std::vector<ThicknessEntry>& Entries() const {
        return Record().elements->thicknessMaps.at(map_);
    }
    int Fill(int& element, int& node, double& thickness) const {
        if (cursor_ >= Entries().size()) {
            return 2;
        }
        const ThicknessEntry& entry = Entries()[cursor_];
        element = entry.element;
        node = entry.node;
        thickness = entry.thickness;
        return 1;
    }

    std::pair<int, int> map_;
    std::size_t cursor_ = 0;
};

}  // namespace Memhost
