#pragma once

#include <string>
#include <vector>

namespace PelmorOrvia {

// What the bolt pre-tensions of one history write share across steps and bolt kinds: the bolt
// counter (a generated reference node is the model's largest node id plus the counter; it grows
// by one after every pre-tension record, written or skipped), the reference nodes used by any
// bolt, the surface names used by three-dimensional bolts and the beam elements used by
// one-dimensional bolts. A record whose node or section clashes with these is skipped.
struct PreTensionBook {
    int boltCounter = 1;
    std::vector<int> usedReferenceNodes;
    std::vector<std::string> usedSurfaceNames;
    std::vector<int> usedBeamElements;
};

}  // namespace PelmorOrvia
