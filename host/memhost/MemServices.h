#pragma once

#include <memory>
#include <string>

#include "caeapi/IServices.h"
#include "memhost/Proxy.h"

namespace Memhost {

// The host's services over the store's ServicesState: every services object of one host shows to
// the same captured log, listing window and status line.
class MemServices final : public Tarvik::Caeapi::IServices, public Proxy {
  public:
    explicit MemServices(std::shared_ptr<HostDb> db);

    const char* Translate(const char* text) override;
    void ShowStatus(const char* text) override;
    void WriteListingWindow(const char* text) override;
    void OpenListingWindow() override;
    void CloseListingWindow() override;
    void WriteSyslog(const char* text) override;
    void ErrorBox(const char* title, const char* message) override;
    const char* GetEnv(const char* name) const override;
    bool IsInteractive() const override;
    bool IsEnglishUnits() const override;
    int GetCustomerDefault(const char* name, bool& value) const override;
    int BeginProgress() override;
    void EndProgress() override;
    int SetProgress(const char* title, int low, int high, int value) override;
    void AddProcessArgument(const char* argument) override;
    int SpawnProcess(const char* executable, int& status, bool noWait, bool hidden) override;

  private:
    ServicesState& State() const { return Db().Services(); }

    std::string translation_;
};

}  // namespace Memhost
