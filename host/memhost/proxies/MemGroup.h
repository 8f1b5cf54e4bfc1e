/*
 * Presents a stored group as pairs of a count and a plain int array. The two halves of a pair read
 * the same named slot of the record through the private helpers Count and Array, so they agree as
 * long as the list is not changed between the calls.
 */
#pragma once

#include <memory>

#include "caeapi/IGroup.h"
#include "memhost/proxies/EntityProxy.h"

namespace Memhost {

// A group of the store: node and element labels, with their extra lists.
class MemGroup final
    : public WithSame<WithLabel<WithName<WithId<EntityProxy<Tarvik::Caeapi::IGroup>>>>,
                      Tarvik::Caeapi::IGroup> {
  public:
    MemGroup(std::shared_ptr<HostDb> db, Key key) : WithSame(std::move(db), key, "IGroup") {}

    int GetType() const override { return Answer("GetType", Record().Int("type")); }
    int GetNumNodes() const override { return Count("GetNumNodes", "nodes"); }
    const int* GetNodes() const override { return Array("GetNodes", "nodes"); }
    int GetNumExtraNodes() const override { return Count("GetNumExtraNodes", "extraNodes"); }
    const int* GetExtraNodes() const override { return Array("GetExtraNodes", "extraNodes"); }
    int GetNumElements() const override { return Count("GetNumElements", "elements"); }
    const int* GetElements() const override { return Array("GetElements", "elements"); }
    int GetNumExtraElements() const override {
        return Count("GetNumExtraElements", "extraElements");
    }
    const int* GetExtraElements() const override {
        return Array("GetExtraElements", "extraElements");
    }

  private:
    int Count(const char* operation, const char* slot) const {
        return Answer(operation, static_cast<int>(Record().Ints(slot).size()));
    }
    // Hands out the list's own storage without a copy, so the pointer is good only until that list
    // is resized or removed. An empty list gives null, not data(), which may be non-null for an
    // empty vector; callers should go by the count.
    const int* Array(const char* operation, const char* slot) const {
        const auto& labels = Record().Ints(slot);
        return Proceed(operation) && !labels.empty() ? labels.data() : nullptr;
    }
};

}  // namespace Memhost
