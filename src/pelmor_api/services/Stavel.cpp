/*
 * Keeps one process-wide wrapper around the host's data-management object and forwards name
 * questions to it. Create replaces the wrapper, Instance makes one without a host on demand, and
 * Destroy removes it, so a reference obtained earlier must not be used after Create or Destroy.
 */
#include "pelmor_api/services/Stavel.h"

#include "pelmor_api/base/HostText.h"

namespace PelmorOrvia {

namespace {

std::unique_ptr<Stavel>& StavelInstance() {
    static std::unique_ptr<Stavel> instance;
    return instance;
}

}  // namespace

Stavel::Stavel(std::shared_ptr<Tarvik::Caeapi::IStavel> host) : host_(std::move(host)) {}

Stavel::~Stavel() = default;

Stavel& Stavel::Create(Tarvik::Caeapi::IStavel* host) {
    // The shared pointer becomes the owner here: the caller must neither delete the object nor
    // pass the same raw pointer again.
    return Create(std::shared_ptr<Tarvik::Caeapi::IStavel>(host));
}

Stavel& Stavel::Create(std::shared_ptr<Tarvik::Caeapi::IStavel> host) {
    auto& instance = StavelInstance();
    instance.reset();
    instance.reset(new Stavel(std::move(host)));
    return *instance;
}

Stavel& Stavel::Instance() {
    auto& instance = StavelInstance();
    if (instance == nullptr) {
        instance.reset(new Stavel(nullptr));
    }
    return *instance;
}

void Stavel::Destroy() {
    StavelInstance().reset();
}

bool Stavel::IsManagedName(const char* text) const {
    return host_ != nullptr && host_->IsManagedName(text);
}

std::string Stavel::ResolveName(const char* text, const char* context) const {
    if (host_ == nullptr) {
        return std::string();
    }
    return HostText(host_->ResolveName(text, context));
}

std::string Stavel::ResolveName(const char* text) const {
    return ResolveName(text, "");
}

}  // namespace PelmorOrvia
