#include "pelmor_api/base/SendRefusals.h"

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
    return label;
}

}  // namespace PelmorOrvia
