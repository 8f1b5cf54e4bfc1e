/*
 * Walks the locations of one LBC record as a single sequence: first the target sets of every
 * region its attributes name, then the record's own sets. The constructor gathers the region sets
 * and the names of the double attributes; after Rewind, each GetNextLocation call takes one item
 * from the current set and moves on when that set is finished. A distribution field, a table
 * attribute with three independent variables, can supply element faces in place of the set's
 * items. HasTables and DependsOn run on the same cursors, so they disturb a walk in progress.
 */
#include "pelmor_api/lbc/DistributedLbcInternal.h"

#include <cstddef>

#include "pelmor_api/attributes/Attributes.h"
#include "pelmor_api/base/FormatToBuffer.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/errors/Exception.h"
#include "pelmor_api/errors/Invariant.h"
#include "pelmor_api/errors/Need.h"
#include "pelmor_api/lbc/LbcLocationInternal.h"
#include "pelmor_api/lbc/LbcRecord.h"
#include "pelmor_api/sets/Region.h"
#include "pelmor_api/sets/RegionManager.h"
#include "pelmor_api/values/Table.h"

namespace PelmorOrvia {

namespace {

const char* const kDistributionField = LbcNames::kDistributionField;

// Lists the same kinds that GetNextLocation has a case for. A kind added in only one of the two
// places would either be refused by IsValid or throw in the middle of a walk.
bool Walkable(int kind) {
    switch (kind) {
        case TargetSet::kNodes:
        case TargetSet::kElements:
        case TargetSet::kElementFaces:
        case TargetSet::kElementEdges:
        case TargetSet::kPart:
            return true;
        default:
            return false;
    }
}

}  // namespace

// The record is kept as a plain pointer and read on each later call, so it must outlive this
// object.
DistributedLbcInternal::DistributedLbcInternal(LbcRecord* record, CsysManager* csysManager,
                                               RegionManager* regionManager)
    : record(record), csysManager(csysManager) {
    Pelmor::CheckInvariant(record != nullptr, "LBC record given");
    const Attributes& attributes = record->attributes;

    std::vector<std::string> names;
    for (int i = 0; i < attributes.Size(); ++i) {
        if (attributes[i].type == ATT_DOUBLE) {
            names.push_back(attributes[i].name);
        }
    }
    // One immutable list, in attribute order, shared by every location the walk hands out.
    propertyNames = std::make_shared<const DistributedLbcPropNames>(names);

    for (int i = 0; i < attributes.Size(); ++i) {
        if (attributes[i].type != ATT_REGION) {
            continue;
        }
        // Checked inside the loop, so a null region manager is accepted as long as the record has
        // no region attribute.
        Need(regionManager, "No Region Manager for call to GetDistributedLbc");
        const Region* region = regionManager->Find(attributes[i].uid);
        for (int s = 0; s < region->NumTargetSets(); ++s) {
            regionSets.push_back(region->GetTargetSet(s));
        }
    }
}

int DistributedLbcInternal::NumSets() const {
    return static_cast<int>(regionSets.size() + record->targetSets.size());
}

// Maps a walk position to its set; position must lie in 0 to NumSets() - 1. With 2 region sets,
// position 1 is the second of them and position 3 is the record's own set 1.
TargetSet& DistributedLbcInternal::SetAt(int position) {
    const int regions = static_cast<int>(regionSets.size());
    return position < regions ? regionSets[static_cast<std::size_t>(position)]
                              : record->targetSets[static_cast<std::size_t>(position - regions)];
}

const TargetSet& DistributedLbcInternal::SetAt(int position) const {
    const int regions = static_cast<int>(regionSets.size());
    return position < regions ? regionSets[static_cast<std::size_t>(position)]
                              : record->targetSets[static_cast<std::size_t>(position - regions)];
}

const Table* DistributedLbcInternal::DistributionField() const {
    const int index = record->attributes.IndexOf(kDistributionField);
    if (index < 0) {
        return nullptr;
    }
    const Attribute& attribute = record->attributes[index];
    // A table with any other number of independent variables is treated as no distribution field,
    // because GetNextLocation needs three values per row to form a face.
    if (attribute.type != ATT_TABLE || attribute.table == nullptr ||
        attribute.table->NumIndependentVariables() != 3) {
        return nullptr;
    }
    return attribute.table;
}

int DistributedLbcInternal::DistributionFieldRows() const {
    const Table* field = DistributionField();
    return field == nullptr ? 0 : field->NumRows();
}

int DistributedLbcInternal::NumLocations() const {
    int items = 0;
    for (int i = 0; i < NumSets(); ++i) {
        items += SetAt(i).NumItems();
    }
    const int rows = DistributionFieldRows();
    if (rows > 0) {
        // The field's rows replace the item count, which works only without region sets and with
        // at most one own set: a set of 5 items with an 8-row field counts 8 locations.
        if (regionSets.empty() && record->targetSets.size() < 2) {
            return rows;
        }
        throw Exception("DistributedLbcInternal does not support current distribution");
    }
    return items;
}

// Every set is rewound, not just the current one, since each keeps its own cursor. The record's
// own sets are advanced in place, so that part of the position lives in the record.
void DistributedLbcInternal::Rewind() {
    setIndex = 0;
    rowCursor = 0;
    for (TargetSet& set : regionSets) {
        set.Rewind();
    }
    for (TargetSet& set : record->targetSets) {
        set.Rewind();
    }
}

// The list number is ignored: asking for list 0, 1 or 2 advances the same single walk.
LbcLocation DistributedLbcInternal::GetLocation(int /*list*/) {
    return GetNextLocation();
}

LbcLocation DistributedLbcInternal::GetNextLocation() {
    // Counts from 1 and is taken before setIndex can advance below, so the last item of a set
    // still carries that set's number.
    const int setNumber = setIndex + 1;
    int type = -1;
    int id = 0;
    int faceOrEdge = 0;

    if (setIndex < NumSets()) {
        TargetSet& set = SetAt(setIndex);
        const int kind = set.GetKind();
        switch (kind) {
            case TargetSet::kNodes:
                type = 0;
                id = set.NextId();
                break;
            case TargetSet::kElements:
                type = 1;
                id = set.NextId();
                break;
            case TargetSet::kElementFaces:
                type = 2;
                if (DistributionFieldRows() > 0) {
                    const Table& field = *DistributionField();
                    // Checked before the row is used: while this set is current, a step past the
                    // last row throws, whereas a step past the last set returns a location of type
                    // -1.
                    if (!field.IsValid() || rowCursor >= field.NumRows() ||
                        field.GetIndependentValues(rowCursor).size() != 3) {
                        throw Exception("DistributedLbcInternal error in GetDistributionFieldIds");
                    }
                    const Table::Row& row = field.GetIndependentValues(rowCursor);
                    id = static_cast<int>(row[0]);
                    // Packs the row's last two values into one number, the second as tens: a row
                    // of 12, 3, 4 gives id 12 and faceOrEdge 34.
                    faceOrEdge = static_cast<int>(row[2]) + 10 * static_cast<int>(row[1]);
                    ++rowCursor;
                } else {
                    const TargetSet::Item item = set.NextPair();
                    id = item.first;
                    faceOrEdge = item.second;
                }
                break;
            case TargetSet::kElementEdges: {
                type = 3;
                const TargetSet::Item item = set.NextPair();
                id = item.first;
                faceOrEdge = item.second;
                break;
            }
            case TargetSet::kPart:
                // A part has no items to step through, so it yields one location with type -1 and
                // id 0.
                break;
            default: {
                char text[256];
                Pelmor::FormatToBuffer(text, sizeof(text),
                                       "Unsupported Distribution type for imported LBC %d-%s (%s)",
                                       record->id, record->name.c_str(), record->card.c_str());
                // Exception copies the text, so the local buffer may go out of scope.
                throw Exception(text);
            }
        }
        // Tested right after taking the item, so Done() turns true with the last item and not one
        // call later. A part is left after its single location whatever its cursor says.
        if (set.Done() || kind == TargetSet::kPart) {
            ++setIndex;
        }
    }

    return LbcLocation(std::make_shared<LbcLocationInternal>(
        type, id, faceOrEdge, setNumber, 0, &record->attributes, propertyNames, csysManager));
}

bool DistributedLbcInternal::Done() const {
    const int total = NumSets();
    if (total == 0 || setIndex >= total) {
        return true;
    }
    // Another set follows the current one, so the walk goes on regardless of the current set's
    // cursor.
    if (setIndex < total - 1) {
        return false;
    }
    const int rows = DistributionFieldRows();
    // Faces read from the field leave the set's own cursor where it was, so rowCursor decides the
    // end: with 8 rows the walk is done once it reaches 8.
    if (rows > 0 && regionSets.empty()) {
        return rowCursor >= rows;
    }
    return SetAt(setIndex).Done();
}

bool DistributedLbcInternal::IsValid() const {
    for (int i = 0; i < NumSets(); ++i) {
        if (!Walkable(SetAt(i).GetKind())) {
            return false;
        }
    }
    return true;
}

// Stops at the first location with a table and does not restore the position, so callers must
// Rewind before walking again. An unsupported set kind answers false here instead of throwing from
// GetNextLocation.
bool DistributedLbcInternal::HasTables() {
    if (!IsValid()) {
        return false;
    }
    Rewind();
    const int count = NumLocations();
    for (int i = 0; i < count; ++i) {
        LbcLocation location = GetNextLocation();
        if (location.IsValid() && location.HasTables()) {
            return true;
        }
    }
    return false;
}

bool DistributedLbcInternal::DependsOn(int quantityId) {
    if (!IsValid()) {
        return false;
    }
    Rewind();
    // Taken once before the loop; NumLocations throws when a distribution field is combined with
    // region sets or several own sets, so that exception can leave this query too.
    const int count = NumLocations();
    for (int i = 0; i < count; ++i) {
        LbcLocation location = GetNextLocation();
        // Locations that are not valid are skipped before they are asked about their tables.
        if (location.IsValid() && location.DependsOn(quantityId)) {
            return true;
        }
    }
    return false;
}

}  // namespace PelmorOrvia
