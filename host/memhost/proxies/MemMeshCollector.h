#pragma once

#include <memory>

#include "caeapi/IMeshCollector.h"
#include "memhost/proxies/EntityProxy.h"

namespace Memhost {

// A mesh collector: its element collectors and its table (named after the collector type).
class MemMeshCollector final
    : public WithEditableTable<
          WithPropertyTable<WithName<EntityProxy<Tarvik::Caeapi::IMeshCollector>>>> {
  public:
    MemMeshCollector(std::shared_ptr<HostDb> db, Key key)
        : WithEditableTable(std::move(db), key, "IMeshCollector") {}

    int GetNumElementCollectors() const override;
    Tarvik::Caeapi::IElementCollector* GetElementCollector(int index) const override;
    Tarvik::Caeapi::IElementCollector* CreateElementCollector(const char* name,
                                                              const char* elementType) override;
    Tarvik::Caeapi::IElementCollector* CreateElementCollectorWithTable(
        const char* name, const char* tableType, const char* elementType) override;
    bool IsNameAvailable(const char* name) const override;

    // Adds an element collector of that element type to a mesh collector of the store: its own
    // table of tableType (the element type when empty), its mesh and element tables, no elements.
    static Key AddElementCollector(HostDb& db, Key meshCollector, const std::string& name,
                                   const std::string& tableType, const std::string& elementType);

  private:
    Tarvik::Caeapi::IElementCollector* Create(const char* operation, const char* name,
                                              const char* tableType, const char* elementType);
};

}  // namespace Memhost
