#include "pelmor_api/base/ReadRefusals.h"

#include <algorithm>
#include <string>
#include <utility>

namespace PelmorOrvia {
namespace {

std::vector<ReadRefusal>& ReadRefusalList() {
    static std::vector<ReadRefusal> refusals;
    return refusals;
}

}  // namespace

const char* const kHostRefused = "the host refused it";

void NoteReadRefusal(std::string what, std::string reason) {
    ReadRefusalList().push_back({std::move(what), std::move(reason)});
}

const std::vector<ReadRefusal>& ReadRefusals() {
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

std::size_t RoomAhead(long long count) {
    constexpr long long kMostAhead = 1 << 20;
    return static_cast<std::size_t>(std::clamp(count, 0LL, kMostAhead));
}

std::string HostItemName(const std::string& what, int index) {
    return what + ", item " + std::to_string(index + 1);
}

void NoteRefusedItem(const std::string& what, int index) {
    NoteReadRefusal(HostItemName(what, index));
}

}  // namespace PelmorOrvia
