/*
 * Turns a section id into a cursor by scanning the vector in order, so the first of duplicate ids
 * wins.
 */
#include "pelmor_api/SectionManager.h"

#include <any>
#include <cstddef>

#include "caeapi/ISection.h"
#include "pelmor_api/Exception.h"
#include "pelmor_api/Invariant.h"

namespace PelmorOrvia {

SectionIterator SectionManager::Find(int id) const {
    Pelmor::CheckInvariant(id >= 0);
    for (std::size_t i = 0; i < sections.size(); ++i) {
        if (sections[i].id == id) {
            return SectionIterator(*this, static_cast<int>(i));
        }
    }
    // Throwing on a miss means a returned cursor starts on a real entry, not at the end.
    throw Exception("Invalid section id", std::any(id));
}

}  // namespace PelmorOrvia
