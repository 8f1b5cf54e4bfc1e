/*
 * Passes questions about a location on to a shared LbcLocationBase through one checked access,
 * Held. A call hands its own name to Held, which yields the object or throws with that name, and
 * the object's answer goes back unchanged. The shared pointer is the sole state here, so copies of
 * a handle answer from the same object.
 */
#include "pelmor_api/lbc/LbcLocation.h"

#include <any>
#include <utility>

#include "pelmor_api/errors/Exception.h"
#include "pelmor_api/errors/Need.h"

namespace PelmorOrvia {

// A null pointer is accepted here; the failure comes with the first forwarded call, and IsSet
// tells beforehand.
LbcLocation::LbcLocation(std::shared_ptr<LbcLocationBase> location)
    : location(std::move(location)) {}

// The text passed as operation ends up in the exception, so it has to match the calling method's
// name.
const LbcLocationBase& LbcLocation::Held(const char* operation) const {
    return *Need(location, "invalid LbcLocation", operation);
}

int LbcLocation::GetLocationType() const {
    return Held("GetLocationType").GetLocationType();
}

std::vector<double> LbcLocation::GetCoordinates() const {
    return Held("GetCoordinates").GetCoordinates();
}

int LbcLocation::GetId() const {
    return Held("GetId").GetId();
}

int LbcLocation::GetEntityId() const {
    return Held("GetEntityId").GetEntityId();
}

int LbcLocation::GetFaceOrEdge() const {
    return Held("GetFaceOrEdge").GetFaceOrEdge();
}

// The default stands in for a blank value, not for an absent location: an empty handle throws here
// too.
double LbcLocation::GetValue(const char* name, double defaultValue) const {
    return Held("GetValue").GetValue(name, defaultValue);
}

double LbcLocation::GetValueAt(int index, double defaultValue) const {
    return Held("GetValueAt").GetValueAt(index, defaultValue);
}

bool LbcLocation::DependsOn(int quantityId) const {
    return Held("DependsOn").DependsOn(quantityId);
}

bool LbcLocation::HasTables() const {
    return Held("HasTables").HasTables();
}

bool LbcLocation::HasTable(const char* name) const {
    return Held("HasTable").HasTable(name);
}

bool LbcLocation::HasTableAt(int index) const {
    return Held("HasTableAt").HasTableAt(index);
}

Table LbcLocation::GetTable(const char* name) const {
    return Held("GetTable").GetTable(name);
}

Table LbcLocation::GetTableAt(int index) const {
    return Held("GetTableAt").GetTableAt(index);
}

double LbcLocation::GetScaleFactor(const char* name) const {
    return Held("GetScaleFactor").GetScaleFactor(name);
}

double LbcLocation::GetScaleFactorAt(int index) const {
    return Held("GetScaleFactorAt").GetScaleFactorAt(index);
}

std::string LbcLocation::GetTableName(const char* name) const {
    return Held("GetTableName").GetTableName(name);
}

bool LbcLocation::HasProperty(const char* name) const {
    return Held("HasProperty").HasProperty(name);
}

std::vector<double> LbcLocation::GetDirection() const {
    return Held("GetDirection").GetDirection();
}

Uid LbcLocation::GetUid() const {
    return Held("GetUid").GetUid();
}

Csys LbcLocation::GetCsys() const {
    return Held("GetCsys").GetCsys();
}

int LbcLocation::GetTargetSetNumber() const {
    return Held("GetTargetSetNumber").GetTargetSetNumber();
}

int LbcLocation::GetSpareNumber() const {
    return Held("GetSpareNumber").GetSpareNumber();
}

// An empty handle throws here instead of answering false, so ask IsSet first when the handle may
// be empty.
bool LbcLocation::IsValid() const {
    return Held("IsValid").IsValid();
}

}  // namespace PelmorOrvia
