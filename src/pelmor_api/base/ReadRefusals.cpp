#include "pelmor_api/base/ReadRefusals.h"

#include <string>
#include <utility>

namespace PelmorOrvia {
namespace {

std::vector<std::string>& ReadRefusalList() {
    static std::vector<std::string> refusals;
    return refusals;
}

}  // namespace

void NoteReadRefusal(std::string what) {
    ReadRefusalList().push_back(std::move(what));
}

const std::vector<std::string>& ReadRefusals() {
    return ReadRefusalList();
}

void ClearReadRefusals() {
    ReadRefusalList().clear();
}

int NoteRefusedCount(int count, const std::string& what) {
    if (count < 0) {
        NoteReadRefusal("the number of " + what);
    }
    return count;
}

std::string NotedHostText(const char* text, const std::string& what) {
    if (text == nullptr) {
        NoteReadRefusal(what);
        return std::string();
    }
    return std::string(text);
}

void NoteRefusedItem(const std::string& what, int index) {
    NoteReadRefusal(what + ", item " + std::to_string(index + 1));
}

}  // namespace PelmorOrvia
