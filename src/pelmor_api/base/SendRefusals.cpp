#include "pelmor_api/base/SendRefusals.h"

#include <limits>
#include <utility>

namespace PelmorOrvia {
namespace {

std::vector<std::string>& RefusalList() {
    static std::vector<std::string> refusals;
    return refusals;
}

}  // namespace

void NoteSendRefusal(std::string what) {
    RefusalList().push_back(std::move(what));
}

const std::vector<std::string>& SendRefusals() {
    return RefusalList();
}

void ClearSendRefusals() {
    RefusalList().clear();
}

int NotedMaxLabel(int label, const std::string& what) {
    if (label < 0) {
        NoteSendRefusal("the highest label of the host's " + what);
        return 0;
    }
    if (label >= std::numeric_limits<int>::max()) {
        // No label follows it: the records the send makes would take labels the host holds.
        NoteSendRefusal("the highest label of the host's " + what + " (the host answered " +
                        std::to_string(label) + ")");
        return 0;
    }
    return label;
}

std::optional<int> NotedNewLabel(int base, int id, const std::string& what) {
    int label = 0;
    if (__builtin_add_overflow(base, id, &label)) {
        NoteSendRefusal(what + ": its label " + std::to_string(base) + " + " + std::to_string(id) +
                        " is beyond what a label can be");
        return std::nullopt;
    }
    return label;
}

}  // namespace PelmorOrvia
