/*
 * Fills one constraint from a type name and node ids, and derives its family text and class from a
 * prefix table. Set and AddNodes both append to the further nodes, so a reused object keeps the
 * old ones until Reset. MpcFamily looks at the name and at how many further nodes there are, so
 * its answer can change while nodes are still being added.
 */
#include "reader/elements/abrMpc.h"

#include "reader/base/DeckText.h"

namespace PelmorOrvia {
namespace {

struct MpcFamilyRow {
    const char* prefix;
    // With fewer than two further nodes; null when the family does not tell them apart.
    const char* fewText;
    int fewClass;
    const char* text;
    int familyClass;
};

// Tested in this order; the first row whose prefix begins the name wins.
constexpr MpcFamilyRow kMpcFamilies[] = {
    {"BEAM", "BEAM-Bar", 121, "BEAM-Element", 122},
    {"LINK", "LINK-Bar", 121, "LINK-Element", 122},
    {"TIE", nullptr, 0, "TIE", 121},
    {"PIN", nullptr, 0, "PIN", 121},
    {"ELBOW", nullptr, 0, "ELBOW", 121},
    {"SLIDER", nullptr, 0, "SLIDER", 122},
    {"UNIVERSAL", nullptr, 0, "UNIVERSAL", 122},
    {"SSLINEAR", nullptr, 0, "SS LINEAR", 122},
    {"SSBILINEAR", nullptr, 0, "SS BILINEAR", 122},
    {"SSFBILINEAR", nullptr, 0, "SSF BILINEAR", 122},
};
// Same text and class as a BEAM with two further nodes, so abrMpcList::Number puts both in one
// family.
constexpr MpcFamilyRow kOtherFamily = {"", nullptr, 0, "BEAM-Element", 122};

}  // namespace

void abrMpc::Set(const std::string& name, const int ids[], int count) {
    if (!name.empty()) {
        name_ = name.substr(0, kNameCapacity);
    }
    if (count <= 0) {
        return;
    }
    // The pair is swapped: BEAM with ids {5, 9} gets first node 9 and further node 5.
    if (count == 2 && (BeginsWith(name, "LINK") || BeginsWith(name, "BEAM"))) {
        firstNode_ = ids[1];
        further_.push_back(ids[0]);
        return;
    }
    firstNode_ = ids[0];
    further_.insert(further_.end(), ids + 1, ids + count);
}

void abrMpc::AddNodes(const int ids[], int count) {
    for (int i = 0; i < count; ++i) {
        if (ids[i] > 0) {
            further_.push_back(ids[i]);
        }
    }
}

void abrMpc::Reset() {
    name_.clear();
    firstNode_ = 0;
    further_.clear();
}

int MpcFamily(const abrMpc& mpc, std::string& family) {
    const MpcFamilyRow* row = &kOtherFamily;
    for (const MpcFamilyRow& candidate : kMpcFamilies) {
        if (BeginsWith(mpc.TypeName(), candidate.prefix)) {
            row = &candidate;
            break;
        }
    }
    // LINK with one further node is "LINK-Bar" 121; a second makes it "LINK-Element" 122.
    if (row->fewText != nullptr && mpc.FurtherNodes().size() < 2) {
        family = row->fewText;
        return row->fewClass;
    }
    family = row->text;
    return row->familyClass;
}

}  // namespace PelmorOrvia
