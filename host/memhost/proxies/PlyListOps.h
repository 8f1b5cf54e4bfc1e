#pragma once

#include <string>

#include "caeapi/ILaminatePly.h"
#include "memhost/proxies/MemLaminatePly.h"

namespace Memhost {

// The layer, ply and text-list operations shared by laminates and their zones: children
// "layers" and "plies", texts "namesA<kind>" (errors) and "namesB<kind>" (warnings).
template <class Base>
class PlyListOps : public Base {
  public:
    using Base::Base;

    int GetNumLayers() const override { return this->CountOf("GetNumLayers", "layers"); }
    Tarvik::Caeapi::ILaminatePly* GetLayer(int index) const override {
        return this->template Make<MemLaminatePly>(this->ChildAt("GetLayer", "layers", index));
    }
    int GetNumPlies() const override { return this->CountOf("GetNumPlies", "plies"); }
    Tarvik::Caeapi::ILaminatePly* GetPly(int index) const override {
        return this->template Make<MemLaminatePly>(this->ChildAt("GetPly", "plies", index));
    }
    int GetNumNamesA(int kind) const override {
        return this->Answer("GetNumNamesA", static_cast<int>(Names("namesA", kind).size()));
    }
    const char* GetNameA(int kind, int index) const override {
        return NameAt("GetNameA", Names("namesA", kind), index);
    }
    int GetNumNamesB(int kind) const override {
        return this->Answer("GetNumNamesB", static_cast<int>(Names("namesB", kind).size()));
    }
    const char* GetNameB(int kind, int index) const override {
        return NameAt("GetNameB", Names("namesB", kind), index);
    }

  private:
    const std::vector<std::string>& Names(const char* list, int kind) const {
        return this->Record().TextList(list + std::to_string(kind));
    }
    const char* NameAt(const char* operation, const std::vector<std::string>& names,
                       int index) const {
        if (index < 0 || static_cast<size_t>(index) >= names.size()) {
            this->Hook(operation);
            return nullptr;
        }
        return this->Answer(operation, names[static_cast<size_t>(index)]);
    }
};

}  // namespace Memhost
