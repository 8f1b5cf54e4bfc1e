/*
 * Finds the regions whose surfaces the deck needs and has the deck write them. The LBCs of the
 * steps are matched against one table and the solution's own LBCs against another. Both passes
 * append to one list that refuses repeats, so the order of first use becomes the order of the
 * blocks. With allRegions this search is skipped.
 */
#include "export/surfaces/RegionSurfaces.h"

#include <algorithm>
#include <array>
#include <string>

#include "export/deck/wabDeck.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/lbc/LbcManager.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/sets/RegionManager.h"
#include "pelmor_api/solution/Solution.h"
#include "pelmor_api/solution/StepManager.h"

namespace PelmorOrvia {

namespace {

using LbcCursor = AttAccessProxy<LbcManager>;

// The region attributes an object type uses, in order. With fallback, an attribute the entry
// does not have is read under its name without blanks.
struct RegionUse {
    const char* neutralName;
    // A type with one region leaves the second slot nullptr, which AddUses skips.
    std::array<const char*, 2> attributes;
    bool fallback;
};

constexpr RegionUse kStepUses[] = {
    {LbcTypes::kManualSurfaceToSurfaceContact,
     {LbcNames::kSourceRegion, LbcNames::kTargetRegion},
     true},
    {LbcTypes::kManualSurfaceToSurfaceThermalContact,
     {LbcNames::kSourceRegion, LbcNames::kTargetRegion},
     true},
    {LbcTypes::kManualAbaqusClearanceContact,
     {LbcNames::kSourceRegion, LbcNames::kTargetRegion},
     true},
    {LbcTypes::kManualAbaqusClearanceBoltContact,
     {LbcNames::kSourceRegion, LbcNames::kTargetRegion},
     true},
    {LbcTypes::kManualAbaqusContactInterference,
     {LbcNames::kSourceRegion, LbcNames::kTargetRegion},
     false},
    {LbcTypes::kAbaqus3DBoltPreLoadForce, {LbcNames::kSourceRegion, nullptr}, false},
};

// Matched only against the solution's own LBCs; a tie in a step's list finds no row and adds
// nothing.
constexpr RegionUse kSolutionUses[] = {
    {LbcTypes::kManualAbaqusSurfaceTie, {LbcNames::kSourceRegion, LbcNames::kTargetRegion}, true},
    {LbcTypes::kAbaqusSurfaceTie, {LbcNames::kSourceRegion, LbcNames::kTargetRegion}, true},
    {LbcTypes::kAbaqusCoupling, {LbcNames::kSurface, nullptr}, false},
};

std::string WithoutBlanks(std::string name) {
    name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
    return name;
}

template <std::size_t N>
void AddUses(LbcManager& lbcs, const RegionUse (&uses)[N], std::vector<Uid>& used) {
    for (int i = 0; i < lbcs.NumLbcs(); ++i) {
        const LbcCursor entry(&lbcs, i);
        const auto use = std::find_if(std::begin(uses), std::end(uses), [&](const RegionUse& u) {
            return entry.GetNeutralName() == u.neutralName;
        });
        if (use == std::end(uses)) {
            continue;
        }
        for (const char* attribute : use->attributes) {
            if (attribute == nullptr) {
                continue;
            }
            // Without fallback the attribute is requested even when absent, so the getter's error
            // surfaces. With it, a missing "Source Region" is requested as "SourceRegion", with no
            // second Has check.
            const std::string name = (!use->fallback || entry.Has(attribute))
                                         ? std::string(attribute)
                                         : WithoutBlanks(attribute);
            addUniqueUid(entry.GetRegionUid(name), used);
        }
    }
}

}  // namespace

int addUniqueUid(const Uid& uid, std::vector<Uid>& uids) {
    // The linear search keeps the list in order of first use, which a sorted set would lose.
    if (std::find(uids.begin(), uids.end(), uid) == uids.end()) {
        uids.push_back(uid);
    }
    return 0;
}

std::vector<Uid> usedRegionUids(FeModel* model) {
    std::vector<Uid> used;
    Solution* solution = model->GetActiveSolution();
    if (solution == nullptr || !solution->IsDefined()) {
        return used;
    }
    StepManager& steps = solution->GetStepManager();
    // Steps often share regions: A and B in the first step, then B and C in the second, give A, B,
    // C.
    for (int s = 0; s < steps.NumSteps(); ++s) {
        AddUses(AttAccessProxy<StepManager>(&steps, s).GetLbcManager(), kStepUses, used);
    }
    AddUses(solution->GetLbcManager(), kSolutionUses, used);
    return used;
}

int wabSurfaces(FeModel* model, wabDeck& deck, bool allRegions) {
    RegionManager& regions = model->GetRegionManager();
    if (allRegions) {
        for (int i = 0; i < regions.NumRegions(); ++i) {
            deck.writeRegionSurface(model, *regions.GetRegion(i));
        }
        return 0;
    }
    // The list is complete before the first block is written, so a missing attribute throws before
    // any output here, whereas an unknown Uid throws at its turn, after the earlier blocks.
    for (const Uid& uid : usedRegionUids(model)) {
        deck.writeRegionSurface(model, *regions.Find(uid));
    }
    return 0;
}

}  // namespace PelmorOrvia
