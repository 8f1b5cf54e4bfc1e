/*
 * Walks a manager's materials with nothing but a pointer and an index, so the manager must outlive
 * the iterator. The end is worked out anew at each check from the manager's current count. Most
 * reads go through GetIndex, which throws at the end, while the host-material queries give an
 * empty or false answer there instead.
 */
#include "pelmor_api/properties/MaterialIterator.h"

#include <cstddef>

#include "caeapi/IMaterial.h"
#include "pelmor_api/base/HostText.h"
#include "pelmor_api/errors/Exception.h"
#include "pelmor_api/properties/MaterialManager.h"

namespace PelmorOrvia {

MaterialIterator::MaterialIterator(MaterialManager& manager) : MaterialIterator(manager, 0) {}

MaterialIterator::MaterialIterator(MaterialManager& manager, int index)
    : manager(&manager), index(index) {}

void MaterialIterator::Rewind() {
    index = 0;
}

void MaterialIterator::Next() {
    if (!Done()) {
        ++index;
    }
}

MaterialIterator& MaterialIterator::operator++() {
    Next();
    return *this;
}

bool MaterialIterator::Done() const {
    // With three materials, indexes 0 to 2 are valid and 3 is the end. A negative start index also
    // counts as done, and Next does not move it; Rewind does.
    return index < 0 || index >= manager->NumMaterials();
}

int MaterialIterator::GetIndex() const {
    if (Done()) {
        throw Exception("Invalid MaterialIterator for attribute access");
    }
    return index;
}

Material& MaterialIterator::Current() const {
    // This refers to the manager's own entry, so values that a property query caches are there for
    // other iterators on the same manager too.
    return manager->materials[static_cast<std::size_t>(GetIndex())];
}

int MaterialIterator::GetId() const {
    return Current().id;
}

std::string MaterialIterator::GetName() const {
    return Current().name;
}

std::string MaterialIterator::GetType() const {
    return Current().type;
}

std::string MaterialIterator::GetSecondName() const {
    const Material& material = Current();
    if (material.host == nullptr) {
        return std::string();
    }
    return HostText(material.host->GetSecondName());
}

std::shared_ptr<Tarvik::Caeapi::IMaterial> MaterialIterator::GetOrviaMaterial() const {
    if (Done()) {
        return nullptr;
    }
    return manager->materials[static_cast<std::size_t>(index)].host;
}

bool MaterialIterator::IsUsed() const {
    std::shared_ptr<Tarvik::Caeapi::IMaterial> host = GetOrviaMaterial();
    return host != nullptr && host->IsUsed();
}

bool MaterialIterator::HasProperty(const std::string& name) {
    return Current().HasProperty(name);
}

int MaterialIterator::GetPropertyKind(const std::string& name) {
    return Current().GetPropertyKind(name);
}

double MaterialIterator::GetConstant(const std::string& name) {
    return Current().GetConstant(name);
}

Material::Points MaterialIterator::GetPropertyTable(const std::string& name) {
    return Current().GetPropertyTable(name);
}

AttAccessNthOrvia<MaterialManager>::EntryAccess& MaterialIterator::Access() const {
    // GetIndex is evaluated first, so at the end it throws before AccessAt is entered.
    return manager->AccessAt(GetIndex());
}

}  // namespace PelmorOrvia
