#pragma once

#include <orvia_abaqus.h>

#include <string>

namespace OrviaHost {

// Loads the module's shared library as the host application does and resolves its entry points
// by name.
class ModuleLoader {
  public:
    ModuleLoader() = default;
    ~ModuleLoader();
    ModuleLoader(const ModuleLoader&) = delete;
    ModuleLoader& operator=(const ModuleLoader&) = delete;

    // Opens the library; on failure returns false and Error() says why.
    bool Load(const std::string& path);
    bool IsLoaded() const { return handle_ != nullptr; }
    const std::string& Error() const { return error_; }
    const std::string& Path() const { return path_; }

    // The address of an entry point, or null when the module does not have it.
    void* Resolve(const char* name) const;
    template <typename Fn>
    Fn ResolveAs(const char* name) const {
        return reinterpret_cast<Fn>(Resolve(name));
    }

  private:
    void* handle_ = nullptr;
    std::string path_;
    std::string error_;
};

// Exit codes the commands share: the command failed; the module could not be loaded or has no
// such entry point; the module refused this host's version; the command was done but left parts
// out (the import passed over or refused lines of the deck, the export wrote the deck without
// items it could not write); the deck a command was to run over (--deck, --from-deck) could not
// be imported, so the command did not run; and the command line was wrong.
constexpr int kExitFailed = 1;
constexpr int kExitNoModule = 3;
constexpr int kExitRefused = 4;
constexpr int kExitPartsLeftOut = 5;
constexpr int kExitDeckNotImported = 7;
constexpr int kExitUsage = 64;

}  // namespace OrviaHost
