#include "check/utils/EntityIdsList.h"

namespace PelmorOrvia {

EntityIdsList::~EntityIdsList() = default;

void EntityIdsList::Add(int id) {
    ids.push_back(id);
    index.insert(id);
}

}  // namespace PelmorOrvia
