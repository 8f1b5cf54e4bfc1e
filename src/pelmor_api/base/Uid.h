#pragma once

namespace PelmorOrvia {

// Identifies an entity: localId is the module's serial for entities it made (0 for entities read
// from the host), hostId the host's id or label (0 until known). A module entity still matches
// its host counterpart once the host id is known; two module entities never match through a
// host id.
class Uid {
  public:
    Uid() = default;
    Uid(int localId, int hostId) : localId(localId), hostId(hostId) {}

    // The next module serial: {1, 0} first, then {2, 0} and so on for the whole process.
    static Uid NewLocal();
    static Uid FromHost(int hostId) { return Uid(0, hostId); }

    bool IsSet() const { return localId != 0 || hostId != 0; }
    void SetHostId(int id) { hostId = id; }
    int GetHostId() const { return hostId; }

    bool operator==(const Uid& other) const;
    bool operator!=(const Uid& other) const { return !(*this == other); }

    int localId = 0;
    int hostId = 0;
};

}  // namespace PelmorOrvia
