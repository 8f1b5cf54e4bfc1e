// The element list's passes and the element block's section lookups: the parts of the elements
// that read the section list (declared with them in reader/elements/), kept beside the sections
// so that the elements include nothing of the sections.

#include <algorithm>
#include <string>

#include "reader/elements/abrElementBlock.h"
#include "reader/elements/abrElementList.h"
#include "reader/listing/ListingMessage.h"
#include "reader/records/abrParameterId.h"
#include "reader/sections/abrSectionList.h"

namespace PelmorOrvia {

// ---- Element passes ------------------------------------------------------------------------

int abrElementList::UpdateInitial(const abrSectionList& sections) {
    for (int n = 1; n <= sections.Count(); ++n) {
        const std::string elset = sections.ElsetAt(n - 1);
        if (BlockByElset(elset) != nullptr) {
            continue;
        }
        if (const abrElementSet* set = ElementSetByName(elset)) {
            for (int id : set->Ids()) {
                AddSectionPair(id, n);
            }
        }
    }
    int removed = 0;
    std::string type;
    std::string elset;
    for (int i = BlockCount() - 1; i >= 0; --i) {
        abrElementBlock& block = blocks_[static_cast<std::size_t>(i)];
        block.GetType(type);
        abrParameterList codes;
        if (MapElementType(type, codes) == 1) {
            abrParameterList& parameters = block.Parameters();
            // Room for the codes and for the numbers the later passes add.
            parameters.Reserve(parameters.Count() + codes.Count() + 3);
            for (int k = 0; k < codes.Count(); ++k) {
                parameters.Add(codes.At(k).id, codes.At(k).value);
            }
            continue;
        }
        block.GetElset(elset);
        // (The import names the type at its first *ELEMENT line, and records the elements' fate
        // there: this line tells which block went.)
        WriteFollowUpMessage(listing_,
                             TranslatedMessage("      ...WARNING : ABAQUS element type %s of "
                                               "element block %s is not currently supported",
                                               type, elset));
        DeleteBlock(i);
        ++removed;
    }
    return removed;
}

int abrElementList::UpdateFinal(const abrSectionList& sections) {
    int largest = 0;
    std::string elset;
    for (int i = BlockCount() - 1; i >= 0; --i) {
        abrElementBlock& block = blocks_[static_cast<std::size_t>(i)];
        block.GetElset(elset);
        const int section = sections.FindByElset(elset);
        if (section < 0) {
            continue;
        }
        const int property = sections.PropertyNumberAt(section);
        block.SetPropertyNumber(property);
        block.SetMaterialNumber(sections.MaterialNumberAt(section));
        largest = std::max(largest, property);
    }
    if (MpcCount() > 0) {
        const int last = NumberMpcs(0, largest);
        mpcs_.SetFamilyNumbers(largest + 1, last);
    }
    return 0;
}

// ---- Block sections ------------------------------------------------------------------------

int abrElementBlock::SectionNumber(const abrSectionList& sections) const {
    std::string elset;
    GetElset(elset);
    return 1 + sections.FindByElset(elset);
}

int abrElementBlock::GetSection(const abrSectionList& sections, abrSection& out) const {
    std::string elset;
    GetElset(elset);
    const int found = sections.FindByElset(elset);
    if (found < 0) {
        return -1;
    }
    out = sections.At(found);
    return 0;
}

}  // namespace PelmorOrvia
