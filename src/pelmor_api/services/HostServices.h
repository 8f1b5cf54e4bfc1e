#pragma once

#include <memory>
#include <string>

#include "caeapi/IServices.h"

namespace PelmorOrvia {

// The host's general services for the whole module, with a defined answer when no host is
// bound: translation returns the text itself, writes do nothing, environment look-ups use the
// process environment, customer defaults and progress answer false.
class HostServices {
  public:
    // The process-wide object, created empty on first use.
    static HostServices& Instance();
    // Empties and deletes the process-wide object; the next Instance creates a new empty one.
    static void Release();

    void SetServices(std::shared_ptr<Tarvik::Caeapi::IServices> services);
    const std::shared_ptr<Tarvik::Caeapi::IServices>& GetServices() const { return services_; }

    static std::string Translate(const char* text);
    // The translation services give of text; text itself when they give none (null).
    static std::string TranslateWith(Tarvik::Caeapi::IServices& services, const char* text);
    static void ShowStatus(const char* text);
    static void WriteListing(const char* text);
    // With services, the host's answer, which is null for a variable that is not set. Without
    // services, the process environment's value or an empty text. Test for null.
    static const char* GetEnv(const char* name);
    static bool IsInteractive();
    // The file's modification time in whole seconds; 0 when it cannot be examined.
    static long long FileTime(const char* path);
    // True when the host knows the customer default; the host then writes out.
    static bool GetDefaultSetting(const char* name, bool& out);
    static bool BeginProgress();
    static void EndProgress();
    // False without calling the host when value lies outside [low, high] or high < low.
    static bool UpdateProgress(const char* title, int low, int high, int value);
    // Copies a text file into the listing window, one write per line after a leading "\n". Only
    // a regular file is read, and a line longer than its bound is cut (ShownTextFile): a FIFO,
    // a device or a folder at the path is "Error opening file <path>: <why>". Returns true when
    // the file could not be opened or a read failed (an error flag).
    static bool ListFile(const char* path);

  private:
    HostServices() = default;

    static Tarvik::Caeapi::IServices* Bound();

    std::shared_ptr<Tarvik::Caeapi::IServices> services_;
};

}  // namespace PelmorOrvia
