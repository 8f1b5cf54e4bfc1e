/*
 * Walks a GroupManager by index. The getters look the group up anew through GetGroup, and Done
 * compares with the current count, so groups appended during a walk are visited too.
 */
#include "pelmor_api/sets/GroupIterator.h"

#include "pelmor_api/sets/GroupManager.h"

namespace PelmorOrvia {

void GroupIterator::Next() {
    if (!Done()) {
        ++index;
    }
}

bool GroupIterator::Done() const {
    return index >= manager->NumGroups();
}

int GroupIterator::GetId() const {
    return manager->GetGroup(index).id;
}

const std::string& GroupIterator::GetName() const {
    return manager->GetGroup(index).name;
}

const std::vector<int>& GroupIterator::GetNodeLabels() const {
    return manager->GetGroup(index).nodeLabels;
}

const std::vector<int>& GroupIterator::GetElementLabels() const {
    return manager->GetGroup(index).elementLabels;
}

}  // namespace PelmorOrvia
