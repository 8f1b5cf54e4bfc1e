#pragma once

#include <cstdio>
#include <string>

namespace PelmorOrvia {

// The import listing: the lines the deck reader and the import write for the user. One listing
// per import, in one of three modes:
//   Silent   nothing is written (the mode of a new listing);
//   Console  texts go to the standard output;
//   File     texts go to the listing file (OpenFile); nothing while no file is open.
// Every listing line is one WriteText of the whole text and one EndLine. Texts are written as
// they stand, never used as a format.
class ImportListing {
  public:
    enum class Mode { Silent, Console, File };

    ImportListing() = default;
    ImportListing(const ImportListing&) = delete;
    ImportListing& operator=(const ImportListing&) = delete;
    ~ImportListing();

    // Creates or empties the file and switches to file mode; false (and silent mode) when the
    // file cannot be created. The listing is a file derived from the deck (see
    // pelmor_api/base/DerivedFile.h): a link planted at the path is not followed, only a regular
    // file is written, and never the deck itself (`deckPath`, when given) under another name.
    bool OpenFile(const std::string& path, const std::string& deckPath = std::string());
    void SetConsole();
    // Closes the file, if any, and writes nothing from then on.
    void SetSilent();
    // Closes the file, if any, and keeps the mode: in file mode nothing is written until the
    // next OpenFile.
    void Close() { CloseFile(); }
    Mode GetMode() const { return mode_; }

    ImportListing& WriteText(const char* text);
    ImportListing& WriteText(const std::string& text) { return WriteText(text.c_str()); }
    // Writes one "\n" under the same rules as WriteText.
    ImportListing& EndLine();

  private:
    std::FILE* Target() const;
    void CloseFile();

    Mode mode_ = Mode::Silent;
    std::FILE* file_ = nullptr;
};

}  // namespace PelmorOrvia
