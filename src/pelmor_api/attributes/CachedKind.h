#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "pelmor_api/attributes/AttOrviaAgent.h"
#include "pelmor_api/attributes/Attribute.h"
#include "pelmor_api/attributes/Attributes.h"
#include "pelmor_api/base/Uid.h"
#include "pelmor_api/errors/NoCsysProperty.h"
#include "pelmor_api/values/RowColTable.h"
#include "pelmor_api/values/SectionOffsetValue.h"
#include "pelmor_api/values/SectionOrientationValue.h"
#include "pelmor_api/values/SectionRefValue.h"

namespace PelmorOrvia {

// One way of reading a host value into a result, and of keeping the result in a cache.
template <class Result>
struct HostRead {
    bool (AttOrviaAgent::*read)(AttOrviaAgent::Value, Result&) const;
    void (*keep)(Attributes& cache, const std::string& name, const Result& result);
};

// How a typed getter answers a name from cache 0 or else from the host (see
// AttAccessOrvia::CachedOrFetched). A cached attribute of one of the codes answers its field;
// another code fails with the incompatible text (naming the property unless said otherwise). A
// list holding fewer than minCount values fails the same way, or, with rereadShort, is read again
// from the host. The host value goes through the reads in order; the first that accepts it gives
// the result and keeps it in cache 0; when none does, the getter fails with the missing text.
template <class Result>
struct CachedKind {
    std::array<int, 2> codes;
    Result Attribute::*field;
    const char* incompatible;
    const char* missing;
    std::array<HostRead<Result>, 2> reads;
    bool incompatibleNamesProperty = true;
    std::size_t minCount = 0;
    bool rereadShort = false;
    // Throws the kind's own exception for a host value no read accepts; null: Exception with
    // the missing text.
    void (*throwMissing)(const std::string& name) = nullptr;
};

// The kinds of the getters that answer one field of cache 0.
namespace CachedKinds {

inline constexpr CachedKind<int> kCsys{
    {ATT_INTEGER, ATT_CSYS},
    &Attribute::intValue,
    "Incompatible attribute type for Csys",
    "No Csys property",
    {{{&AttOrviaAgent::GetCS, [](Attributes& cache, const std::string& name,
                                 const int& label) { cache.SetCsys(name, label, true); }}}},
    true,
    0,
    false,
    [](const std::string& name) { throw NoCsysProperty(name); }};

inline constexpr CachedKind<int> kGroupId{
    {ATT_GROUP, ATT_GROUP},
    &Attribute::intValue,
    "Incompatible attribute type for group id",
    "No group property",
    {{{&AttOrviaAgent::GetGroupId, [](Attributes& cache, const std::string& name, const int& id) {
           cache.SetGroup(name, id);
       }}}}};

inline constexpr CachedKind<std::string> kFileName{
    {ATT_STRING, ATT_STRING},
    &Attribute::stringValue,
    "Incompatible attribute type for a file name",
    "No string property",
    {{{&AttOrviaAgent::GetResolvedString,
       [](Attributes& cache, const std::string& name, const std::string& text) {
           cache.SetString(name, text);
       }}}}};

inline constexpr CachedKind<std::vector<std::string>> kMultiString{
    {ATT_STRING_LIST, ATT_STRING_LIST},
    &Attribute::strings,
    "Incompatible attribute type for multi-string",
    "No multi-string property",
    {{{&AttOrviaAgent::GetMultiString,
       [](Attributes& cache, const std::string& name, const std::vector<std::string>& texts) {
           cache.SetStringList(name, texts);
       }}}}};

// Integers, or the ids of an array of simulation objects.
inline constexpr CachedKind<std::vector<int>> kIntegerArray{
    {ATT_INTEGER_ARRAY, ATT_SSMO_ARRAY},
    &Attribute::ints,
    "Incompatible attribute type for integer array",
    "No integer array property",
    {{{&AttOrviaAgent::GetIntegerArray,
       [](Attributes& cache, const std::string& name, const std::vector<int>& numbers) {
           cache.SetIntegerArray(name, numbers);
       }},
      {&AttOrviaAgent::GetSsmoIds,
       [](Attributes& cache, const std::string& name, const std::vector<int>& ids) {
           cache.SetSsmoArray(name, ids);
       }}}}};

// The ids of an array of groups (-1 an empty position).
inline constexpr CachedKind<std::vector<int>> kGroupIds{
    {ATT_GROUP_ARRAY, ATT_GROUP_ARRAY},
    &Attribute::ints,
    "Incompatible attribute type for group array",
    "No group array property",
    {{{&AttOrviaAgent::GetGroupIds,
       [](Attributes& cache, const std::string& name, const std::vector<int>& ids) {
           cache.SetGroupArray(name, ids);
       }}}}};

inline constexpr CachedKind<std::vector<double>> kVector{
    {ATT_VECTOR, ATT_VECTOR},
    &Attribute::doubles,
    "Incompatible attribute type for vector",
    "No vector property",
    {{{&AttOrviaAgent::GetVector,
       [](Attributes& cache, const std::string& name, const std::vector<double>& values) {
           cache.SetDoubles(name, values, 0);
       }}}},
    /*incompatibleNamesProperty=*/true,
    /*minCount=*/3};

inline constexpr CachedKind<std::vector<double>> kPoint{
    {ATT_POINT, ATT_POINT},
    &Attribute::doubles,
    "Incompatible attribute type for point",
    "No point property",
    {{{&AttOrviaAgent::GetPoint,
       [](Attributes& cache, const std::string& name, const std::vector<double>& values) {
           cache.SetDoubles(name, values, ATT_POINT);
       }}}},
    /*incompatibleNamesProperty=*/true,
    /*minCount=*/3};

inline constexpr CachedKind<std::vector<double>> kAxis{
    {ATT_AXIS, ATT_AXIS},
    &Attribute::doubles,
    "Incompatible attribute type for axis",
    "No axis property",
    {{{&AttOrviaAgent::GetAxis,
       [](Attributes& cache, const std::string& name, const std::vector<double>& values) {
           cache.SetDoubles(name, values, 0);
       }}}},
    /*incompatibleNamesProperty=*/true,
    /*minCount=*/6,
    /*rereadShort=*/true};

inline constexpr CachedKind<std::vector<double>> kDoubleArray{
    {ATT_DOUBLE_ARRAY, ATT_DOUBLE_ARRAY},
    &Attribute::doubles,
    "Incompatible attribute type for double array",
    "No double array property",
    {{{&AttOrviaAgent::GetDoubleArray,
       [](Attributes& cache, const std::string& name, const std::vector<double>& values) {
           cache.SetDoubles(name, values, ATT_DOUBLE_ARRAY);
       }}}}};

inline constexpr CachedKind<RowColTable> kRowColTable{
    {ATT_ROW_COL_TABLE, ATT_ROW_COL_TABLE},
    &Attribute::rowColTable,
    "Incompatible attribute type for RowColTable",
    "No RowColTable property",
    {{{&AttOrviaAgent::GetRowColTable,
       [](Attributes& cache, const std::string& name, const RowColTable& table) {
           cache.SetRowColTable(name, table);
       }}}}};

inline constexpr CachedKind<Uid> kRegionUid{
    {ATT_REGION, ATT_REGION},
    &Attribute::uid,
    "Incompatible attributes type for region Uid",
    "No region property",
    {{{&AttOrviaAgent::GetRegionUid, [](Attributes& cache, const std::string& name,
                                        const Uid& uid) { cache.SetRegionUid(name, uid); }}}},
    /*incompatibleNamesProperty=*/false};

inline constexpr CachedKind<SectionRefValue> kSectionRef{
    {ATT_SECTION_REF, ATT_SECTION_REF},
    &Attribute::sectionRef,
    "Incompatible attribute type for section reference.",
    "No section reference property",
    {{{&AttOrviaAgent::GetSectionRef,
       [](Attributes& cache, const std::string& name, const SectionRefValue& value) {
           cache.SetSectionRef(name, value);
       }}}},
    /*incompatibleNamesProperty=*/false};

inline constexpr CachedKind<SectionOrientationValue> kSectionOrientation{
    {ATT_SECTION_ORIENTATION, ATT_SECTION_ORIENTATION},
    &Attribute::sectionOrientation,
    "Incompatible attribute type for section orientation.",
    "No section orientation property",
    {{{&AttOrviaAgent::GetSectionOrientation,
       [](Attributes& cache, const std::string& name, const SectionOrientationValue& value) {
           cache.SetSectionOrientation(name, value);
       }}}},
    /*incompatibleNamesProperty=*/false};

inline constexpr CachedKind<SectionOffsetValue> kSectionOffset{
    {ATT_SECTION_OFFSET, ATT_SECTION_OFFSET},
    &Attribute::sectionOffset,
    "Incompatible attribute type for section offset.",
    "No section offset property",
    {{{&AttOrviaAgent::GetSectionOffset,
       [](Attributes& cache, const std::string& name, const SectionOffsetValue& value) {
           cache.SetSectionOffset(name, value);
       }}}},
    /*incompatibleNamesProperty=*/false};

}  // namespace CachedKinds

}  // namespace PelmorOrvia
