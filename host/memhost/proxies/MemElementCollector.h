#pragma once

#include <cstddef>
#include <memory>

#include "caeapi/IElementCollector.h"
#include "memhost/ElementBlock.h"
#include "memhost/proxies/EntityProxy.h"

namespace Memhost {

// An element collector: its elements with their associated data, tables and per-element maps.
// Each proxy keeps its own element cursor, which clears the record's selected flag for the
// elements of a mesh collector whose flag "active" was false when the cursor started.
class MemElementCollector final
    : public WithEditableTable<WithPropertyTable<
          WithTypeName<WithName<WithId<EntityProxy<Tarvik::Caeapi::IElementCollector>>>>>> {
  public:
    MemElementCollector(std::shared_ptr<HostDb> db, Key key)
        : WithEditableTable(std::move(db), key, "IElementCollector") {}

    bool IsEnabled() const override;
    int GetNumElements() const override;
    const char* GetDescriptorName() const override;
    const char* GetTopologyName() const override;
    bool GetFlag() const override;
    int GetMaxNodesPerElement() const override;
    const char* GetOrientationName() const override;
    int GetFirstElement(Tarvik::Caeapi::HostElementRecord& record) override;
    int GetNextElement(Tarvik::Caeapi::HostElementRecord& record) override;
    int GetCurrentElement(Tarvik::Caeapi::HostElementRecord& record) override;
    int GetElements(int first, int count, int* ids, int width, int* nodes) override;
    int AddElement(const Tarvik::Caeapi::HostElementRecord& record,
                   const Tarvik::Caeapi::EADRecord& data) override;
    int AddElementPlain(const Tarvik::Caeapi::HostElementRecord& record) override;
    int AddElements(int count, const int* ids, int width, const int* nodes) override;
    void ReserveElements(int count, int width) override;
    Tarvik::Caeapi::IPropertyTable* GetMeshPropertyTable() const override;
    Tarvik::Caeapi::IPropertyTable* GetElementPropertyTable() override;
    Tarvik::Caeapi::IThicknessMap* GetThicknessMap(int first, int second) const override;
    Tarvik::Caeapi::IMaterialOrientationMap* GetMaterialOrientationMap(int kind) const override;
    Tarvik::Caeapi::IMaterialOrientationMap* GetMaterialOrientationMapFor(
        int kind, Tarvik::Caeapi::ICsys* object) const override;
    Tarvik::Caeapi::IBeamCollInfo* GetBeamCollInfo(
        Tarvik::Caeapi::ISectionValue* section,
        Tarvik::Caeapi::ISectionOrientationValue* orientation,
        Tarvik::Caeapi::ISectionOffsetValue* offset) const override;
    Tarvik::Caeapi::IConstraintColl* GetConstraintColl() const override;

  private:
    // The block of the collector's record, which keeps its address for the store's life.
    ElementBlock& Block() const {
        if (block_ == nullptr) {
            block_ = Record().elements.get();
        }
        return *block_;
    }
    int Fill(Tarvik::Caeapi::HostElementRecord& record) const;
    // The most node slots an element of this collector keeps (its record's "maxNodes", at least 0).
    int MaxNodes() const;
    // One element with at most maxNodes of its node slots; 0 for a bad or repeated id.
    int Append(int id, const int* nodes, int count, const Tarvik::Caeapi::EADRecord* data,
               int maxNodes);

    mutable ElementBlock* block_ = nullptr;
    std::size_t cursor_ = 0;
    // Whether the cursor hands its elements out selected, fixed by GetFirstElement.
    bool cursorSelected_ = true;
};

}  // namespace Memhost
