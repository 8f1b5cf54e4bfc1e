/*
 * Walks sections by position through a borrowed manager pointer, which must stay valid for as long
 * as the cursor is used.
 */
#include "pelmor_api/SectionIterator.h"

#include <cstddef>

#include "caeapi/ISection.h"
#include "pelmor_api/SectionManager.h"

namespace PelmorOrvia {

SectionIterator::SectionIterator(const SectionManager& manager) : SectionIterator(manager, 0) {}

SectionIterator::SectionIterator(const SectionManager& manager, int index)
    : manager(&manager), index(index) {}

bool SectionIterator::Done() const {
    return index < 0 || index >= manager->NumSections();
}

std::shared_ptr<Tarvik::Caeapi::ISection> SectionIterator::GetOrviaSection() const {
    // An index outside the vector answers an empty pointer here and does not reach the unchecked
    // subscript.
    if (Done()) {
        return nullptr;
    }
    return manager->sections[static_cast<std::size_t>(index)].host;
}

}  // namespace PelmorOrvia
