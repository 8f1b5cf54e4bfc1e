/*
 * Compares a new LBC with existing records, in two independent ways: Overlaps asks whether they
 * share a target, Matches whether they are the same load apart from their targets. Both first
 * require the same shape, which makes it valid to pair the target sets by position. FirstDuplicate
 * then names a shared item.
 */
#include "pelmor_api/lbc/DuplicateLbcFinder.h"

#include <algorithm>
#include <cstddef>

#include "pelmor_api/errors/Exception.h"

namespace PelmorOrvia {

DuplicateLbcFinder::DuplicateLbcFinder(const std::string& card, const std::string& subtype, int tag,
                                       LbcCategory category, const Attributes& attributes,
                                       const TargetSet* targetSets, int count,
                                       const std::string& neutralName, const ImportPolicy& policy)
    : card(card),
      subtype(subtype),
      tag(tag),
      count(count),
      category(category),
      attributes(attributes),
      targetSets(targetSets),
      neutralName(neutralName),
      policy(policy),
      exactly(policy.attributeMode != ADDITIVE) {}

// The sizes are compared first, so the loop can index both sides up to count.
bool DuplicateLbcFinder::SameShape(const LbcRecord& record) const {
    if (record.targetSets.size() != static_cast<std::size_t>(count)) {
        return false;
    }
    for (int i = 0; i < count; ++i) {
        if (record.targetSets[static_cast<std::size_t>(i)].GetKind() != targetSets[i].GetKind()) {
            return false;
        }
    }
    return true;
}

// Sets are compared only at equal positions: an item in the record's set 0 and the new LBC's set 1
// is no overlap. With no target sets the result is false.
bool DuplicateLbcFinder::Overlaps(const LbcRecord& record) const {
    if (record.category != category || record.tag != tag || !SameShape(record)) {
        return false;
    }
    for (int i = 0; i < count; ++i) {
        if (record.targetSets[static_cast<std::size_t>(i)].Intersects(targetSets[i])) {
            return true;
        }
    }
    return false;
}

// The targets' items are not compared, only their kinds. Under an ADDITIVE policy with Pressure as
// an additive name, values 5 and 7 match until CompareExactly is called, and then no longer do.
bool DuplicateLbcFinder::Matches(const LbcRecord& record) const {
    if (record.hostBacked || record.category != category || record.card != card ||
        record.subtype != subtype || record.tag != tag || !SameShape(record)) {
        return false;
    }
    // A record is one load with one value: only the same numbers share it (two values that
    // merely agree within the attributes' tolerance are two loads).
    return exactly ? record.attributes.Equals(attributes, ValueMatch::kExact)
                   : record.attributes.EqualsExcept(attributes, policy.additiveNames,
                                                    ValueMatch::kExact);
}

TargetSet::Item DuplicateLbcFinder::FirstDuplicate(const LbcRecord& record) const {
    // The shape is not tested here, so the shorter of the two lists bounds the search.
    const std::size_t positions =
        std::min(record.targetSets.size(), static_cast<std::size_t>(count));
    for (std::size_t i = 0; i < positions; ++i) {
        const TargetSet& mine = record.targetSets[i];
        if (mine.Intersects(targetSets[i])) {
            return mine.FirstCommon(targetSets[i]);
        }
    }
    throw Exception("DuplicateLbcFinder::FirstDuplicate there is none");
}

}  // namespace PelmorOrvia
