#pragma once

#include <memory>

#include "caeapi/ISection.h"
#include "memhost/proxies/EntityProxy.h"

namespace Memhost {

// A beam section of the store; its editable table is lazy. An interpolated section refers to
// its start and end sections and the fraction between them.
class MemSection final
    : public WithSame<
          WithPropertyTable<WithTypeName<WithName<EntityProxy<Tarvik::Caeapi::ISection>>>>,
          Tarvik::Caeapi::ISection> {
  public:
    MemSection(std::shared_ptr<HostDb> db, Key key) : WithSame(std::move(db), key, "ISection") {}

    bool GetInterpolation(Tarvik::Caeapi::ISection** start, Tarvik::Caeapi::ISection** end,
                          double* fraction) const override;
    Tarvik::Caeapi::ILazyPropertyTable* GetEditablePropertyTable() override;
};

}  // namespace Memhost
