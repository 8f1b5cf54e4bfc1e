#pragma once

#include <string>

namespace Tarvik {
namespace Caeapi {
class IMaster;
class IPropertyTable;
}  // namespace Caeapi
}  // namespace Tarvik

namespace OrviaHost {

// Loads the module's shared library as the host application does and resolves its entry points
// by name.
class ModuleLoader {
  public:
    using ModuleVersionFn = int (*)(int, int*, int*);
    using VoidEntryFn = int (*)();
    using ExportFn = int (*)(Tarvik::Caeapi::IMaster*, int, const char*);
    using ModelCheckFn = int (*)(Tarvik::Caeapi::IMaster*, int, int, int*, int*);
    using ShowLogFn = int (*)(Tarvik::Caeapi::IMaster*, const char*, const char*, int);
    using CalculatePropsFn = int (*)(Tarvik::Caeapi::IMaster*, Tarvik::Caeapi::IPropertyTable*);
    using SolveFn = int (*)(Tarvik::Caeapi::IMaster*, int, const char*);
    using QueryElementsFn = int (*)(Tarvik::Caeapi::IMaster*, int, int, int*, double*);
    using ImportFn = int (*)(Tarvik::Caeapi::IMaster*);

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

// Exit codes the commands share: the command failed, and its command line was wrong.
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 64;
// What the module's Export answers when it wrote the deck.
constexpr int kExportWritten = -1;

}  // namespace OrviaHost
