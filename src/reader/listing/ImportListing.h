#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "pelmor_api/base/DerivedFile.h"
#include "reader/listing/ImportFates.h"

namespace PelmorOrvia {

// The import listing: the lines the deck reader and the import write for the user. One listing
// per import, in one of four modes:
//   Silent   nothing is written (the mode of a new listing);
//   Console  texts go to the standard output;
//   File     texts go to the listing file (OpenFile); nothing while no file is open;
//   Held     texts are kept in memory (Hold) until the listing knows where it goes: OpenFile
//            writes them first into the file it opens, SetConsole to the standard output,
//            Release to the mode before Hold; SetSilent, or an OpenFile that fails, drops them.
// Every listing line is one WriteText of the whole text and one EndLine. Texts are written as
// they stand, never used as a format.
class ImportListing {
  public:
    enum class Mode { Silent, Console, File, Held };

    ImportListing() = default;
    ImportListing(const ImportListing&) = delete;
    ImportListing& operator=(const ImportListing&) = delete;
    ~ImportListing();

    // Makes the file and switches to file mode; false (and silent mode) when the file cannot be
    // made. The listing is a file derived from the deck (see pelmor_api/base/DerivedFile.h),
    // written beside its path and renamed into place when it is closed: a link planted at the
    // path is not followed, only a regular file is replaced (a file hard-linked there keeps its
    // content), and never the deck itself (`deckPath`, when given) under another name.
    // `keepFiles` are more files it must never be (the files the import read).
    bool OpenFile(const std::string& path, const std::string& deckPath = std::string(),
                  const std::vector<FileIdentity>& keepFiles = {});
    // Keeps what is written in memory from now on (see Held above).
    void Hold();
    // Back to the mode before Hold, the texts held written there.
    void Release();
    void SetConsole();
    // Closes the file, if any, and writes nothing from then on.
    void SetSilent();
    // Closes the file, if any, and keeps the mode: in file mode nothing is written until the
    // next OpenFile. The file takes its path only when every write and the close succeeded;
    // otherwise it is removed, the earlier file stays as it was, and WriteFailed tells it.
    // False when a file was open and did not take its path.
    bool Close() { return CloseFile(); }
    // Whether the file of the last OpenFile could not be made (the system refused it) or
    // written whole (known once it is closed), its path, and the system's error.
    bool WriteFailed() const { return writeFailed_; }
    const std::string& FilePath() const { return filePath_; }
    int WriteError() const { return writeError_; }
    void ForgetWriteFailure() {
        writeFailed_ = false;
        writeError_ = 0;
    }
    Mode GetMode() const { return mode_; }

    ImportListing& WriteText(const char* text);
    ImportListing& WriteText(const std::string& text) { return WriteText(text.c_str()); }
    // Writes one "\n" under the same rules as WriteText.
    ImportListing& EndLine();

    // What became of the deck's lines in the import this listing tells (WriteFateMessage).
    ImportFates& Fates() { return fates_; }
    const ImportFates& Fates() const { return fates_; }

  private:
    std::FILE* Target() const;
    bool CloseFile();
    // Writes the held texts where the listing now goes, and forgets them.
    void WriteHeld();

    Mode mode_ = Mode::Silent;
    Mode beforeHold_ = Mode::Silent;
    std::FILE* file_ = nullptr;
    DerivedFileReplacement replacement_;
    std::string filePath_;
    bool writeFailed_ = false;
    int writeError_ = 0;
    std::string held_;
    ImportFates fates_;
};

// The listing's path, or, while the file there is one of `files` (the files an import read),
// the path with its extension appended once more: the deck "d.inp" that includes "d.lis" gets
// the listing "d.lis.lis", and its include file stays as it is.
std::string ListingPathBesideFiles(std::string path, const std::vector<FileIdentity>& files);

}  // namespace PelmorOrvia
