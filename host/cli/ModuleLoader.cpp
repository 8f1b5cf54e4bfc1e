#include "cli/ModuleLoader.h"

#include <dlfcn.h>

namespace OrviaHost {

ModuleLoader::~ModuleLoader() {
    if (handle_ != nullptr) {
        dlclose(handle_);
    }
}

bool ModuleLoader::Load(const std::string& path) {
    path_ = path;
    // A bare file name would make dlopen search the library path; the host names a file.
    const std::string name = path.find('/') == std::string::npos ? "./" + path : path;
    handle_ = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle_ == nullptr) {
        const char* why = dlerror();
        error_ = why != nullptr ? why : "unknown error";
        return false;
    }
    return true;
}

void* ModuleLoader::Resolve(const char* name) const {
    if (handle_ == nullptr) {
        return nullptr;
    }
    return dlsym(handle_, name);
}

}  // namespace OrviaHost
