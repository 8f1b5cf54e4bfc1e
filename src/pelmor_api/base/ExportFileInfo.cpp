/*
 * Builds the process-wide record on the first Instance call and works out the file name afresh on
 * each request.
 */
#include "pelmor_api/base/ExportFileInfo.h"

#include "pelmor_api/base/PathText.h"

namespace PelmorOrvia {

ExportFileInfo& ExportFileInfo::Instance() {
    static ExportFileInfo info;
    return info;
}

std::string ExportFileInfo::FileName() const {
    return FileNameOf(path_);
}

}  // namespace PelmorOrvia
