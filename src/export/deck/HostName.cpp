#include "export/deck/HostName.h"

#include <unistd.h>

#include <utility>

namespace PelmorOrvia {

namespace {

constexpr std::size_t kHostNameSize = 1025;

struct HostNameState {
    char name[kHostNameSize] = {};
    HostNameSource source;
};

HostNameState& State() {
    static HostNameState state;
    return state;
}

}  // namespace

const char* GetHostName() {
    HostNameState& state = State();
    if (state.name[0] != '\0') {
        return state.name;
    }
    const int result = state.source ? state.source(state.name, kHostNameSize)
                                    : ::gethostname(state.name, kHostNameSize);
    state.name[kHostNameSize - 1] = '\0';
    if (result == -1) {
        state.name[0] = '\0';
    }
    return state.name;
}

void SetHostNameSource(HostNameSource source) {
    HostNameState& state = State();
    state.source = std::move(source);
    state.name[0] = '\0';
}

}  // namespace PelmorOrvia
