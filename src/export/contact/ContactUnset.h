#pragma once

namespace PelmorOrvia {

// The contact records' second absent marker (five sevens), distinct from the unset value -777777:
// a host selector read as absent, and an elastic slip that leaves ELASTIC SLIP off *FRICTION.
constexpr int kContactUnset = -77777;

}  // namespace PelmorOrvia
