#include "reader/listing/ImportListing.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "pelmor_api/base/DerivedFile.h"

namespace PelmorOrvia {

ImportListing::~ImportListing() {
    CloseFile();
}

bool ImportListing::OpenFile(const std::string& path, const std::string& deckPath,
                             const std::vector<FileIdentity>& keepFiles) {
    CloseFile();
    const int fd = replacement_.Open(path, {deckPath}, keepFiles);
    file_ = fd >= 0 ? ::fdopen(fd, "w") : nullptr;
    if (fd >= 0 && file_ == nullptr) {
        ::close(fd);
        replacement_.Discard();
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

void ImportListing::CloseFile() {
    if (file_ != nullptr) {
        // A listing that cannot be completed still takes its place: it names what it reached.
        std::fclose(file_);
        file_ = nullptr;
        replacement_.Commit();
    }
}

std::string ListingPathBesideFiles(std::string path, const std::vector<FileIdentity>& files) {
    const std::size_t slash = path.find_last_of("/\\");
    const std::size_t dot = path.find_last_of('.');
    const std::string extension =
        dot != std::string::npos && (slash == std::string::npos || dot > slash) ? path.substr(dot)
                                                                                : ".lis";
    struct stat status {};
    while (::stat(path.c_str(), &status) == 0 &&
           std::find(files.begin(), files.end(), FileIdentity{status.st_dev, status.st_ino}) !=
               files.end()) {
        path += extension;
    }
    return path;
}

}  // namespace PelmorOrvia
