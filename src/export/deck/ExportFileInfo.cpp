#include "export/deck/ExportFileInfo.h"

namespace PelmorOrvia {

ExportFileInfo& ExportFileInfo::Instance() {
    static ExportFileInfo info;
    return info;
}

std::string ExportFileInfo::FileName() const {
    const std::size_t separator = path.find_last_of("/\\");
    return separator == std::string::npos ? path : path.substr(separator + 1);
}

}  // namespace PelmorOrvia
