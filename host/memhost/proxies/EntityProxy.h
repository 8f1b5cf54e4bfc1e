#pragma once

#include <memory>
#include <utility>

#include "memhost/proxies/EntityProxyBase.h"

namespace Memhost {

// The proxy of one entity behind a host interface; the With* mixins add the operations that many
// interfaces share.
template <class Interface>
class EntityProxy : public Interface, public EntityProxyBase {
  public:
    EntityProxy(std::shared_ptr<HostDb> db, Key key, const char* interfaceName)
        : EntityProxyBase(std::move(db), key, interfaceName) {}
};

// GetName: the entity's name.
template <class Base>
class WithName : public Base {
  public:
    using Base::Base;
    const char* GetName() const override { return this->Answer("GetName", this->Record().name); }
};

// GetLabel: the entity's label.
template <class Base>
class WithLabel : public Base {
  public:
    using Base::Base;
    int GetLabel() const override { return this->Answer("GetLabel", this->Record().label); }
};

// GetId: the entity's host id.
template <class Base>
class WithId : public Base {
  public:
    using Base::Base;
    int GetId() const override { return this->Answer("GetId", this->Record().id); }
};

// GetTypeName: the entity's type name.
template <class Base>
class WithTypeName : public Base {
  public:
    using Base::Base;
    const char* GetTypeName() const override {
        return this->Answer("GetTypeName", this->Record().typeName);
    }
};

// GetPropertyTable: the entity's main table.
template <class Base>
class WithPropertyTable : public Base {
  public:
    using Base::Base;
    Tarvik::Caeapi::IPropertyTable* GetPropertyTable() const override {
        return this->TableOf("GetPropertyTable", "main");
    }
};

// GetEditablePropertyTable: the entity's main table, writable.
template <class Base>
class WithEditableTable : public Base {
  public:
    using Base::Base;
    Tarvik::Caeapi::IPropertyTable* GetEditablePropertyTable() override {
        return this->TableOf("GetEditablePropertyTable", "main");
    }
};

// IsUsable: the entity's "usable" flag (true unless cleared).
template <class Base>
class WithUsable : public Base {
  public:
    using Base::Base;
    bool IsUsable() const override {
        return this->Answer("IsUsable", this->Record().Flag("usable", true));
    }
};

// IsSame: whether the other object denotes the same entity.
template <class Base, class Other>
class WithSame : public Base {
  public:
    using Base::Base;
    bool IsSame(const Other* other) const override {
        return this->Answer("IsSame", other != nullptr && Proxy::KeyOf(other) == this->GetKey());
    }
};

}  // namespace Memhost
