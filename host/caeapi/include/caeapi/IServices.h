#pragma once

namespace Tarvik {
namespace Caeapi {

// The host's general services. Translate answers a text that stays valid until the next call;
// GetEnv answers null for a variable that is not set. GetCustomerDefault, BeginProgress and
// SetProgress answer 1 when done. SpawnProcess runs the executable with the arguments added so far.
class IServices {
  public:
    virtual ~IServices() = default;

    virtual const char* Translate(const char* text) = 0;
    virtual void ShowStatus(const char* text) = 0;
    virtual void WriteListingWindow(const char* text) = 0;
    virtual void OpenListingWindow() = 0;
    virtual void CloseListingWindow() = 0;
    virtual void WriteSyslog(const char* text) = 0;
    virtual void ErrorBox(const char* title, const char* message) = 0;
    virtual const char* GetEnv(const char* name) const = 0;
    virtual bool IsInteractive() const = 0;
    virtual bool IsEnglishUnits() const = 0;
    virtual int GetCustomerDefault(const char* name, bool& value) const = 0;
    virtual int BeginProgress() = 0;
    virtual void EndProgress() = 0;
    virtual int SetProgress(const char* title, int low, int high, int value) = 0;
    virtual void AddProcessArgument(const char* argument) = 0;
    virtual int SpawnProcess(const char* executable, int& status, bool noWait, bool hidden) = 0;
};

}  // namespace Caeapi
}  // namespace Tarvik
