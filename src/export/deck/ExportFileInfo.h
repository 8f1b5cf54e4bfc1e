#pragma once

#include <string>

namespace PelmorOrvia {

// The process-wide record of the deck being exported: its path and unit-system code, set by
// the Export entry before the deck writer runs and kept until the next export.
class ExportFileInfo {
  public:
    static ExportFileInfo& Instance();

    void SetPath(const std::string& newPath) { path = newPath; }
    const std::string& GetPath() const { return path; }
    void SetUnitSystem(int code) { unitSystem = code; }
    int GetUnitSystem() const { return unitSystem; }
    // The path's text after its last '/' or '\\'; the whole path when it has neither.
    std::string FileName() const;

  private:
    ExportFileInfo() = default;

    std::string path;
    int unitSystem = -1;
};

}  // namespace PelmorOrvia
