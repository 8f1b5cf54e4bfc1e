#include "reader/listing/ImportListing.h"

#include "pelmor_api/base/DerivedFile.h"

namespace PelmorOrvia {

ImportListing::~ImportListing() {
    CloseFile();
}

bool ImportListing::OpenFile(const std::string& path, const std::string& deckPath) {
    CloseFile();
    file_ = OpenDerivedStdioFile(path, {deckPath});
    mode_ = file_ != nullptr ? Mode::File : Mode::Silent;
    return file_ != nullptr;
}

void ImportListing::SetConsole() {
    CloseFile();
    mode_ = Mode::Console;
}

void ImportListing::SetSilent() {
    CloseFile();
    mode_ = Mode::Silent;
}

std::FILE* ImportListing::Target() const {
    switch (mode_) {
        case Mode::Console:
            return stdout;
        case Mode::File:
            return file_;
        case Mode::Silent:
            break;
    }
    return nullptr;
}

ImportListing& ImportListing::WriteText(const char* text) {
    if (std::FILE* target = Target(); target != nullptr && text != nullptr) {
        std::fputs(text, target);
    }
    return *this;
}

ImportListing& ImportListing::EndLine() {
    return WriteText("\n");
}

void ImportListing::CloseFile() {
    if (file_ != nullptr) {
        std::fclose(file_);
        file_ = nullptr;
    }
}

}  // namespace PelmorOrvia
