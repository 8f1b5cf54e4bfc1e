#pragma once

#include <string>

namespace PelmorOrvia {

// The deck being exported, for the parts of the writer that name it: its full path and the unit
// system it is written in. One record lives for the whole process; Export sets both before the
// deck writer runs, and they stay until the next export sets them again.
class ExportFileInfo {
  public:
    static ExportFileInfo& Instance();

    void SetPath(const std::string& path) { path_ = path; }
    const std::string& GetPath() const { return path_; }
    // The deck's file name: the path's text after its last '/' or '\', or the whole path when it
    // has none.
    std::string FileName() const;

    // The export's unit-system code; -1 when none was chosen.
    void SetUnitSystem(int code) { unitSystem_ = code; }
    int GetUnitSystem() const { return unitSystem_; }

  private:
    ExportFileInfo() = default;

    std::string path_;
    int unitSystem_ = -1;
};

}  // namespace PelmorOrvia
