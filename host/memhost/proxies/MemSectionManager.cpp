/*
 * Counts, finds and creates sections through the "sections" list of the owner record, with proxies
 * made from the keys found there.
 */
#include "memhost/proxies/MemSectionManager.h"

#include "memhost/proxies/MemSection.h"

namespace Memhost {

int MemSectionManager::GetNumSections() const {
    return CountOf("GetNumSections", "sections");
}

Tarvik::Caeapi::ISection* MemSectionManager::GetSection(int index) const {
    return Make<MemSection>(ChildAt("GetSection", "sections", index));
}

bool MemSectionManager::IsNameAvailable(const char* name) const {
    return NameFree("IsNameAvailable", "sections", name);
}

Tarvik::Caeapi::ISection* MemSectionManager::CreateSection(const char* type, const char* name) {
    // The next label follows the highest in use, so labels 1 and 5 give 6 and the gap is not
    // filled.
    int label = HighestLabel("sections") + 1;
    return Make<MemSection>(
        CreateChild("CreateSection", "sections", EntityKind::Section, type, name, label));
}

}  // namespace Memhost
