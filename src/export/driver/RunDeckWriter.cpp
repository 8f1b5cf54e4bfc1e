#include "export/driver/RunDeckWriter.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "export/deck/RealSites.h"
#include "export/deck/wabDeck.h"
#include "pelmor_api/base/DerivedFile.h"
#include "pelmor_api/base/HostText.h"
#include "pelmor_api/logging/TranslatorLoggers.h"
#include "pelmor_api/services/HostServices.h"

namespace PelmorOrvia {

namespace {

constexpr int kUserLevel = 30;
// The longest file name the usual file systems take.
constexpr std::size_t kLongestFileName = 255;

// Why a deck file could not be made, in words the user can act on.
const char* OpenFailureText(int error) {
    switch (error) {
        case ENAMETOOLONG:
            return "The deck's file name is too long for its file system (255 bytes at most): ";
        case EACCES:
        case EPERM:
            return "The deck's folder may not be written (no permission): ";
        case EROFS:
            return "The deck's folder is on a read-only file system: ";
        case ENOENT:
        case ENOTDIR:
            return "The deck's folder does not exist: ";
        case ENOSPC:
        case EDQUOT:
            return "No space is left for the deck: ";
        default:
            return "Cannot open the deck file: ";
    }
}

const char* const kDanglingLinkText =
    "The deck path is a symbolic link that leads nowhere (or round in a loop); it is left as it "
    "is: ";

void LogWithPath(const char* text, const char* path) {
    GetAbaqusLogger()->Log(kUserLevel, HostServices::Translate(text) + HostText(path));
}

// Whether the deck may go to its path: kDeckPathRefused when nothing may be written there (a
// folder, a block device, a socket, a link that leads nowhere or round in a loop), kDeckIsInput
// when it is a file this process read as a deck or an include file (under any name: by device
// and inode), kDeckReadOnly for a deck nobody may write (the solver's tools refuse to replace
// one as well), else kDeckWritten.
int DeckTarget(const WritePath& at) {
    switch (at.kind) {
        case WritePathKind::kNone:
            return kDeckWritten;
        case WritePathKind::kFolder:
        case WritePathKind::kDanglingLink:
        case WritePathKind::kOther:
            return kDeckPathRefused;
        case WritePathKind::kRegular:
        case WritePathKind::kDescriptor:
        case WritePathKind::kDevice:
        case WritePathKind::kFifo:
            break;
    }
    const std::vector<FileIdentity> read = FilesReadInProcess();
    if (std::find(read.begin(), read.end(), FileIdentity{at.status.st_dev, at.status.st_ino}) !=
        read.end()) {
        return kDeckIsInput;
    }
    if (at.kind == WritePathKind::kRegular &&
        ((at.status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 ||
         ::access(at.target.c_str(), W_OK) != 0)) {
        return kDeckReadOnly;
    }
    return kDeckWritten;
}

// Why the deck file could not be made, from the refusal of its replacement.
const char* RefusalText(WriteRefusal refusal, int error) {
    switch (refusal) {
        case WriteRefusal::kNoReader:
            return "The deck path is a FIFO that no program reads; it is left as it is: ";
        case WriteRefusal::kDescriptorNotOpen:
            return "The deck path names a descriptor that is not open; nothing is written: ";
        case WriteRefusal::kNotWritable:
            return "The deck path is not open for writing; it is left as it is: ";
        case WriteRefusal::kAttributesNotKept:
            return "The deck's access list or extended attributes cannot be given to a new deck; "
                   "it is left as it is: ";
        default:
            return OpenFailureText(error);
    }
}

// Whether the export's deck goes to its path: written whole, with or without skipped items.
bool Complete(int result) {
    return result == kDeckWritten || result == kItemsSkipped;
}

}  // namespace

int runDeckWriter(FeModel* model, const char* deckPath, int continueOnError, int unitSystem,
                  const char* sectionFlags, std::size_t* skippedItems) {
    if (skippedItems != nullptr) {
        *skippedItems = 0;
    }
    const std::string path = deckPath != nullptr ? deckPath : "";
    if (path.empty()) {
        LogWithPath("Cannot open the deck file: ", "");
        return kDeckNotOpened;
    }
    const WritePath at = ExamineWritePath(path);
    const int accepted = DeckTarget(at);
    if (accepted == kDeckPathRefused) {
        LogWithPath(at.kind == WritePathKind::kDanglingLink
                        ? kDanglingLinkText
                        : "The deck path is not a regular file; it is left as it is: ",
                    path.c_str());
        return kDeckPathRefused;
    }
    if (accepted == kDeckIsInput) {
        LogWithPath(
            "The deck path is a file this run read (an imported deck or one of its "
            "include files); it is left as it is: ",
            path.c_str());
        return kDeckIsInput;
    }
    if (accepted == kDeckReadOnly) {
        LogWithPath("The deck file is read-only; it is left as it is: ", path.c_str());
        return kDeckReadOnly;
    }
    const std::string& target = at.target;
    RealSiteFile realSites;
    wabDeck deck(model, nullptr, continueOnError, unitSystem, sectionFlags);
    deck.deckPath = path;
    deck.realSites = realSites.Log();
    const std::size_t slash = target.find_last_of('/');
    if (target.size() - (slash == std::string::npos ? 0 : slash + 1) > kLongestFileName) {
        LogWithPath(OpenFailureText(ENAMETOOLONG), path.c_str());
        return kDeckNotOpened;
    }
    // A new deck beside the path, renamed into place when it is whole; a descriptor, a device
    // or a FIFO with a reader is written in place.
    DerivedFileReplacement replacement;
    errno = 0;
    const int fd = replacement.Open(path, {}, {}, LinkRule::kFollowed);
    deck.file = fd >= 0 ? ::fdopen(fd, "w") : nullptr;
    if (deck.file == nullptr) {
        const int error = errno;
        if (fd >= 0) {
            ::close(fd);
        }
        replacement.Discard();
        if (replacement.Refusal() == WriteRefusal::kDanglingLink) {
            LogWithPath(kDanglingLinkText, path.c_str());
            return kDeckPathRefused;
        }
        LogWithPath(RefusalText(replacement.Refusal(), error), path.c_str());
        return kDeckNotOpened;
    }
    // (From Open until Commit or Discard a write past the file size limit fails, EFBIG.)
    int result = kDeckNotWritten;
    try {
        result = deck.writeDeck();
    } catch (...) {
        deck.close();
        replacement.Discard();
        throw;
    }
    if (!deck.close() && Complete(result)) {
        result = kDeckNotWritten;
    }
    if (skippedItems != nullptr) {
        *skippedItems = deck.skippedItems().size();
    }
    // Until here the earlier deck at the path is untouched; the rename replaces it in one step.
    if (Complete(result) && !replacement.Commit()) {
        LogWithPath(OpenFailureText(errno), path.c_str());
        result = kDeckNotWritten;
    }
    if (!Complete(result)) {
        replacement.Discard();
    }
    if (result == kDeckNotWritten) {
        LogWithPath("Cannot write the deck file whole: ", path.c_str());
    }
    return result;
}

}  // namespace PelmorOrvia
