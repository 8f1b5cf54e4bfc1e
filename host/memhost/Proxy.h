#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "memhost/EntityRecord.h"
#include "memhost/HostDb.h"

namespace Memhost {

// The base of every object the in-memory host hands out: a shared handle to the store and the key
// of a record. Proxies are independent of one another; each counts itself live while it exists.
class Proxy {
  public:
    Proxy(std::shared_ptr<HostDb> db, Key key, const char* interfaceName);
    virtual ~Proxy();
    Proxy(const Proxy&) = delete;
    Proxy& operator=(const Proxy&) = delete;

    Key GetKey() const { return key_; }
    HostDb& Db() const { return *db_; }
    const std::shared_ptr<HostDb>& DbHandle() const { return db_; }
    EntityRecord& Record() const { return db_->Entity(key_); }

    // The key behind an object handed out by this host; 0 for null or a foreign object.
    template <class Interface>
    static Key KeyOf(const Interface* object) {
        const auto* proxy = dynamic_cast<const Proxy*>(object);
        return proxy == nullptr ? 0 : proxy->GetKey();
    }

  protected:
    // Journals "Interface::operation" and answers an injected failure code, if any.
    std::optional<int> Hook(const char* operation) const;

    // The answers of an operation: the value given, or what an injected failure makes of it.
    int Answer(const char* operation, int value) const {
        auto code = Hook(operation);
        return code ? *code : value;
    }
    bool Answer(const char* operation, bool value) const {
        auto code = Hook(operation);
        return code ? *code != 0 : value;
    }
    double Answer(const char* operation, double value) const {
        auto injected = db_->Aids().EnterReal(interfaceName_, operation);
        return injected ? *injected : value;
    }
    const char* Answer(const char* operation, const std::string& text) const {
        return Hook(operation) ? nullptr : text.c_str();
    }
    // False when an injected failure makes an operation do nothing (or answer null).
    bool Proceed(const char* operation) const { return !Hook(operation); }

    // A new proxy of class P over key, or null for key 0.
    template <class P, class... Args>
    P* Make(Key key, Args&&... args) const {
        return key == 0 ? nullptr : new P(db_, key, std::forward<Args>(args)...);
    }

  private:
    std::shared_ptr<HostDb> db_;
    Key key_;
    const char* interfaceName_;
};

}  // namespace Memhost
