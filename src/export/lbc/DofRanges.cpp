/*
 * Cuts the translation values of a constraint's first location into range lines. The values are
 * read into an array first, then one pass tracks where the open range starts and writes it out
 * once the following value differs or the translations end.
 */
#include "export/lbc/DofRanges.h"

#include "export/deck/wabDeck.h"
#include "export/lbc/LoadComponentLines.h"
#include "export/lbc/ValueNodeSets.h"
#include "export/lbc/wabConstraints.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/base/Tolerance.h"
#include "pelmor_api/lbc/DistributedLbc.h"

namespace PelmorOrvia {

namespace {

constexpr int kTranslations = 3;
constexpr const char* kTranslationNames[kTranslations] = {LbcNames::kDof1, LbcNames::kDof2,
                                                          LbcNames::kDof3};

// Ranges are cut on the raw values and enforcedValue is applied only here, so DOFs with different
// values keep separate lines even if the written numbers come out equal.
void WriteRange(wabDeck& deck, const std::string& setName, int first, int last, double value) {
    deck.writeText(" ")
        .writeString(setName)
        .writeText(", ")
        .writeInt(first)
        .writeText(", ")
        .writeInt(last)
        .writeText(", ")
        .writeReal(enforcedValue(deck, value))
        .writeText("\n");
}

}  // namespace

void writeDofRanges(std::string setName, AttAccessProxy<LbcManager> constraint, wabDeck& deck) {
    DistributedLbc locations = constraint.GetDistributedLbc();
    if (locations.NumLocations() == 0) {
        return;
    }
    locations.Rewind();
    const LbcLocation first = locations.GetLocation(kNodeLocationList);
    double values[kTranslations];
    for (int i = 0; i < kTranslations; ++i) {
        values[i] = locationValue(first, kTranslationNames[i], false);
    }
    int start = 1;
    for (int dof = 1; dof <= kTranslations; ++dof) {
        const double value = values[dof - 1];
        // With 5, 5, unset, DOF 2 has already written 1 to 2 because the unset value differs from
        // 5, so a free DOF only moves the start on. Below, testing for the last DOF first keeps
        // values[dof] inside the array.
        if (IsUnsetValue(value)) {
            start = dof + 1;
        } else if (dof == kTranslations || values[dof] != value) {
            WriteRange(deck, setName, start, dof, value);
            start = dof + 1;
        }
    }
}

}  // namespace PelmorOrvia
