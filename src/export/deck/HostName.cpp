#include "export/deck/HostName.h"

#include <unistd.h>

#include <utility>

namespace PelmorOrvia {

namespace {

constexpr std::size_t kHostNameSize = 1025;

// The source set by SetHostNameSource; empty for gethostname.
HostNameSource hostNameSource;

}  // namespace

std::string GetHostName() {
    char name[kHostNameSize] = {};
    const int result =
        hostNameSource ? hostNameSource(name, kHostNameSize) : ::gethostname(name, kHostNameSize);
    name[kHostNameSize - 1] = '\0';
    return result == -1 ? std::string() : std::string(name);
}

void SetHostNameSource(HostNameSource source) {
    hostNameSource = std::move(source);
}

}  // namespace PelmorOrvia
