#pragma once

#include <string>

#include "pelmor_api/attributes/Attributes.h"
#include "pelmor_api/lbc/ImportPolicy.h"
#include "pelmor_api/lbc/LbcCategory.h"
#include "pelmor_api/lbc/LbcRecord.h"
#include "pelmor_api/values/TargetSet.h"

namespace PelmorOrvia {

// Tests existing records against a new LBC that LbcManager::Add is adding. It refers to the new
// LBC's attributes and target sets, which must outlive it, and copies the rest.
//
// Two tests. A record overlaps the new LBC when it has the same category and tag, as many target
// sets with pairwise equal kinds, and at least one position at which the two target sets
// intersect; card, subtype and attributes play no part. A record matches the new LBC when it is
// module-made, has the same category, card, subtype and tag, as many target sets with pairwise
// equal kinds, and attributes of the same values (numbers compared exactly, never within the
// attributes' tolerance); under an ADDITIVE policy the additive properties are left
// out of that comparison until CompareExactly.
class DuplicateLbcFinder {
  public:
    DuplicateLbcFinder(const std::string& card, const std::string& subtype, int tag,
                       LbcCategory category, const Attributes& attributes,
                       const TargetSet* targetSets, int count, const std::string& neutralName,
                       const ImportPolicy& policy);

    bool Overlaps(const LbcRecord& record) const;
    bool Matches(const LbcRecord& record) const;
    // The first common item of the first position at which the record's target set and the new
    // one intersect; Exception "DuplicateLbcFinder::FirstDuplicate there is none" when none does.
    TargetSet::Item FirstDuplicate(const LbcRecord& record) const;
    // From now on attributes are compared whole, whatever the policy.
    void CompareExactly() { exactly = true; }

    // The tag a matching or overlapping record has.
    int Tag() const { return tag; }

  private:
    bool SameShape(const LbcRecord& record) const;

    std::string card;
    std::string subtype;
    int tag;
    int count;
    LbcCategory category;
    const Attributes& attributes;
    const TargetSet* targetSets;
    std::string neutralName;
    ImportPolicy policy;
    bool exactly;
};

}  // namespace PelmorOrvia
