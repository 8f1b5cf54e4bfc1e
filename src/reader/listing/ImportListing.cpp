/*
 * Routes listing text to standard output, a file, memory or nowhere, as the current mode decides
 * at each write. A file is built as a replacement that takes its path only in CloseFile, once
 * flush and close have both succeeded; a failure leaves its error for the caller to read. Opening
 * a file or switching to the console changes the mode before the held text is written, so that
 * text goes to the new destination. A separate helper picks a listing path that is none of the
 * files the import read.
 */
#include "reader/listing/ImportListing.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "pelmor_api/base/DerivedFile.h"

namespace PelmorOrvia {

ImportListing::~ImportListing() {
    CloseFile();
}

bool ImportListing::OpenFile(const std::string& path, const std::string& deckPath,
                             const std::vector<FileIdentity>& keepFiles) {
    CloseFile();
    filePath_ = path;
    writeFailed_ = false;
    writeError_ = 0;
    const int fd = replacement_.Open(path, {deckPath}, keepFiles);
    // Saved at once, because fdopen may change errno before the refusal is examined below.
    const int error = errno;
    file_ = fd >= 0 ? ::fdopen(fd, "w") : nullptr;
    // Without a stream nothing else closes the descriptor, so it is closed here; errno is read
    // first, since close may change it.
    if (fd >= 0 && file_ == nullptr) {
        writeFailed_ = true;
        writeError_ = errno;
        ::close(fd);
        replacement_.Discard();
    }
    // The system refused the new file (a read-only folder, no space, no permission): a failed
    // write like any other. A path that may not take a listing (a link, a folder there) is a
    // refusal the import names and goes on past.
    if (fd < 0 && replacement_.Refusal() == WriteRefusal::kNotOpened) {
        writeFailed_ = true;
        writeError_ = error;
    }
    mode_ = file_ != nullptr ? Mode::File : Mode::Silent;
    WriteHeld();
    return file_ != nullptr;
}

void ImportListing::SetConsole() {
    CloseFile();
    mode_ = Mode::Console;
    WriteHeld();
}

void ImportListing::SetSilent() {
    CloseFile();
    mode_ = Mode::Silent;
    held_.clear();
}

void ImportListing::Hold() {
    // A second Hold must not store Held as the mode to return to, or Release could never leave it.
    if (mode_ != Mode::Held) {
        beforeHold_ = mode_;
        mode_ = Mode::Held;
    }
}

void ImportListing::Release() {
    if (mode_ == Mode::Held) {
        mode_ = beforeHold_;
        WriteHeld();
    }
}

void ImportListing::WriteHeld() {
    std::string held;
    // Emptied before writing, so each held text is written or dropped once. The caller must have
    // left Held mode, or WriteText would put it straight back.
    held.swap(held_);
    if (!held.empty()) {
        WriteText(held.c_str());
    }
}

std::FILE* ImportListing::Target() const {
    switch (mode_) {
        case Mode::Console:
            return stdout;
        case Mode::File:
            return file_;
        case Mode::Silent:
        case Mode::Held:
            break;
    }
    return nullptr;
}

ImportListing& ImportListing::WriteText(const char* text) {
    if (mode_ == Mode::Held && text != nullptr) {
        held_ += text;
    } else if (std::FILE* target = Target(); target != nullptr && text != nullptr) {
        std::fputs(text, target);
    }
    return *this;
}

ImportListing& ImportListing::EndLine() {
    return WriteText("\n");
}

bool ImportListing::CloseFile() {
    if (file_ == nullptr) {
        return true;
    }
    // A listing that could not be written whole (no space, the file size limit) never takes
    // the earlier listing's place.
    errno = 0;
    const bool flushed = std::fflush(file_) == 0 && std::ferror(file_) == 0;
    int error = errno;
    const bool closed = std::fclose(file_) == 0;
    if (error == 0) {
        error = errno;
    }
    // fclose ends the stream even when it fails, so the pointer must not be used again.
    file_ = nullptr;
    const bool placed = flushed && closed && replacement_.Commit();
    if (!placed) {
        if (error == 0) {
            error = errno;
        }
        replacement_.Discard();
        writeFailed_ = true;
        writeError_ = error;
    }
    return placed;
}

std::string ListingPathBesideFiles(std::string path, const std::vector<FileIdentity>& files) {
    const std::size_t slash = path.find_last_of("/\\");
    const std::size_t dot = path.find_last_of('.');
    // A dot counts only after the last slash: "run.1/deck" has no extension and takes ".lis".
    const std::string extension =
        dot != std::string::npos && (slash == std::string::npos || dot > slash) ? path.substr(dot)
                                                                                : ".lis";
    struct stat status {};
    // Device and inode are compared, so a link or another spelling of a read file's path matches
    // too. The loop ends at the first path that does not exist or is another file.
    while (::stat(path.c_str(), &status) == 0 &&
           std::find(files.begin(), files.end(), FileIdentity{status.st_dev, status.st_ino}) !=
               files.end()) {
        path += extension;
    }
    return path;
}

}  // namespace PelmorOrvia
