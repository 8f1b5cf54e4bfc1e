#pragma once

namespace PelmorOrvia {

// Empty base of the classes that answer typed attribute reads for one entry at a time.
class AttAccessNth {};

}  // namespace PelmorOrvia
