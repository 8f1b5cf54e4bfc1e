/*
 * Answers queries about one material straight from its store record; the mixin layers supply the
 * name, label, type, table and comparison parts, and only two answers are added here.
 */
#pragma once

#include <memory>

#include "caeapi/IMaterial.h"
#include "memhost/proxies/EntityProxy.h"

namespace Memhost {

// A material of the store.
class MemMaterial final
    : public WithSame<WithEditableTable<WithPropertyTable<WithTypeName<
                          WithLabel<WithName<EntityProxy<Tarvik::Caeapi::IMaterial>>>>>>,
                      Tarvik::Caeapi::IMaterial> {
  public:
    MemMaterial(std::shared_ptr<HostDb> db, Key key) : WithSame(std::move(db), key, "IMaterial") {}

    const char* GetSecondName() const override {
        return Answer("GetSecondName", Record().Text("secondName"));
    }
    // The fallback is true, so a record without the flag counts as used.
    bool IsUsed() const override { return Answer("IsUsed", Record().Flag("used", true)); }
};

}  // namespace Memhost
