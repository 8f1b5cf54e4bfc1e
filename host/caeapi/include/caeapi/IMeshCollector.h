#pragma once

namespace Tarvik {
namespace Caeapi {

class IElementCollector;
class IPropertyTable;

// A mesh collector: a container of element collectors. The name of its property table is the
// collector type text.
class IMeshCollector {
  public:
    virtual ~IMeshCollector() = default;

    virtual const char* GetName() const = 0;
    virtual int GetNumElementCollectors() const = 0;
    virtual IElementCollector* GetElementCollector(int index) const = 0;
    virtual IPropertyTable* GetPropertyTable() const = 0;
    virtual IPropertyTable* GetEditablePropertyTable() = 0;
    virtual IElementCollector* CreateElementCollector(const char* name,
                                                      const char* elementType) = 0;
    virtual IElementCollector* CreateElementCollectorWithTable(const char* name,
                                                               const char* tableType,
                                                               const char* elementType) = 0;
    virtual bool IsNameAvailable(const char* name) const = 0;
};

}  // namespace Caeapi
}  // namespace Tarvik
