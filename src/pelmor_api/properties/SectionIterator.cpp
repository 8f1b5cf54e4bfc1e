/*
 * Walks a SectionManager's sections by position, reading its private vector as a friend. The
 * cursor holds only a manager pointer and an index, so growth of the vector does not upset it, but
 * the manager must outlive it. Most reads go through Current, which checks the position before
 * indexing.
 */
#include "pelmor_api/properties/SectionIterator.h"

#include <cstddef>

#include "caeapi/ISection.h"
#include "pelmor_api/errors/Invariant.h"
#include "pelmor_api/properties/SectionManager.h"

namespace PelmorOrvia {

SectionIterator::SectionIterator(SectionManager& manager) : SectionIterator(manager, 0) {}

SectionIterator::SectionIterator(SectionManager& manager, int index)
    : manager(&manager), index(index) {}

void SectionIterator::Next() {
    if (!Done()) {
        ++index;
    }
}

bool SectionIterator::Done() const {
    // The count is read on each call: index 3 of 3 sections is done, yet not once a fourth is
    // appended. A negative index also counts as done.
    return index < 0 || index >= manager->NumSections();
}

Section& SectionIterator::Current() const {
    Pelmor::CheckInvariant(!Done(), "section iterator not at the end");
    return manager->sections[static_cast<std::size_t>(index)];
}

int SectionIterator::GetId() const {
    return Current().id;
}

const Section& SectionIterator::GetSection() const {
    return Current();
}

std::shared_ptr<Tarvik::Caeapi::ISection> SectionIterator::GetOrviaSection() const {
    if (Done()) {
        return nullptr;
    }
    return manager->sections[static_cast<std::size_t>(index)].host;
}

int SectionIterator::GetInteger(const std::string& name) {
    return Current().GetInteger(name);
}

double SectionIterator::GetDouble(const std::string& name, double defaultValue) {
    return Current().GetDouble(name, defaultValue);
}

bool SectionIterator::HasProperty(const std::string& name) const {
    return Current().HasProperty(name);
}

}  // namespace PelmorOrvia
