#include "export/deck/RealSites.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace PelmorOrvia {

std::set<RealSiteLog::Site> RealSiteLog::Sites() const {
    static constexpr char kRoot[] = "src/export/";
    std::set<Site> sites;
    for (const auto& [file, line] : places_) {
        const char* from = file;
        for (const char* at = std::strstr(file, kRoot); at != nullptr;
             at = std::strstr(at + 1, kRoot)) {
            from = at + sizeof kRoot - 1;
        }
        sites.emplace(from, line);
    }
    return sites;
}

RealSiteFile::RealSiteFile() {
    const char* path = std::getenv("ORVIA_EXPORT_REAL_SITES");
    if (path != nullptr) {
        path_ = path;
    }
}

RealSiteFile::~RealSiteFile() {
    if (path_.empty()) {
        return;
    }
    if (std::FILE* file = std::fopen(path_.c_str(), "a")) {
        for (const RealSiteLog::Site& site : log_.Sites()) {
            std::fprintf(file, "%s:%d\n", site.first.c_str(), site.second);
        }
        std::fclose(file);
    }
}

}  // namespace PelmorOrvia
