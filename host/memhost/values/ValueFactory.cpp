/*
 * Turns the set of kinds in a value record into a proxy object that has the matching typed
 * interfaces. A static map leads from the bits of a kind set to a function that builds one
 * ValueProxy instantiation. New picks the record by table and index, looks up its kinds and calls
 * that function, while Supports asks the same map without building anything. The class is fixed
 * when the proxy is made, but the proxy reads its record through the table afterwards.
 */
#include "memhost/values/ValueFactory.h"

#include <map>
#include <utility>

#include "memhost/values/AxisValueMixin.h"
#include "memhost/values/BoolValueMixin.h"
#include "memhost/values/CsysValueMixin.h"
#include "memhost/values/DateTimeValueMixin.h"
#include "memhost/values/DofSetValueMixin.h"
#include "memhost/values/DoubleArrayValueMixin.h"
#include "memhost/values/DoubleValueMixin.h"
#include "memhost/values/ExtMenuValueMixin.h"
#include "memhost/values/FieldValueMixin.h"
#include "memhost/values/GroupValueMixin.h"
#include "memhost/values/IntegerArrayValueMixin.h"
#include "memhost/values/IntegerValueMixin.h"
#include "memhost/values/MaterialPropValueMixin.h"
#include "memhost/values/MaterialValueMixin.h"
#include "memhost/values/MultiStringValueMixin.h"
#include "memhost/values/PhysicalValueMixin.h"
#include "memhost/values/PointValueMixin.h"
#include "memhost/values/ReferenceArrayValueMixin.h"
#include "memhost/values/RegionValueMixin.h"
#include "memhost/values/RowColTableValueMixin.h"
#include "memhost/values/ScalarFieldValueMixin.h"
#include "memhost/values/SectionOffsetValueMixin.h"
#include "memhost/values/SectionOrientationValueMixin.h"
#include "memhost/values/SectionValueMixin.h"
#include "memhost/values/SsmoValueMixin.h"
#include "memhost/values/StringValueMixin.h"
#include "memhost/values/TargetSetValueMixin.h"
#include "memhost/values/ValueProxy.h"
#include "memhost/values/VectorFieldValueMixin.h"
#include "memhost/values/VectorValueMixin.h"

namespace Memhost {

namespace {

using Creator = Tarvik::Caeapi::IPropertyValue* (*)(const std::shared_ptr<HostDb>&, Key, int, bool);

// Each instantiation has the same signature whatever its mixins, so its address fits the one
// Creator pointer type. The mixins share ValueCore's single ValueAccess base through virtual
// inheritance, which is how their pure virtual calls find the record.
template <class... Mixins>
Tarvik::Caeapi::IPropertyValue* Create(const std::shared_ptr<HostDb>& db, Key table, int index,
                                       bool staged) {
    return new ValueProxy<Mixins...>(db, table, index, staged);
}

// The map is built on the first call and shared by later ones, so Supports and New cannot disagree
// about which kinds have a proxy.
const std::map<std::uint64_t, Creator>& Creators() {
    using K = ValueKind;
    // Lookup compares the whole set, not kind by kind. A record with Double and ScalarField needs
    // its own entry, and one with Bool and Integer finds none although each has an entry alone. A
    // new combination must be added here as a further row. ExtMenu has two rows with the same
    // creator, so a menu gets the string interface whether or not its record also lists String.
    static const std::map<std::uint64_t, Creator> creators = {
        {ValueKinds{K::Bool}.Bits(), &Create<BoolValueMixin>},
        {ValueKinds{K::Integer}.Bits(), &Create<IntegerValueMixin>},
        {ValueKinds{K::Double}.Bits(), &Create<DoubleValueMixin>},
        {ValueKinds{K::ScalarField}.Bits(), &Create<ScalarFieldValueMixin>},
        {ValueKinds{K::Double, K::ScalarField}.Bits(),
         &Create<DoubleValueMixin, ScalarFieldValueMixin>},
        {ValueKinds{K::VectorField}.Bits(), &Create<VectorFieldValueMixin>},
        {ValueKinds{K::Field}.Bits(), &Create<FieldValueMixin>},
        {ValueKinds{K::String}.Bits(), &Create<StringValueMixin>},
        {ValueKinds{K::ExtMenu}.Bits(), &Create<StringValueMixin, ExtMenuValueMixin>},
        {ValueKinds{K::ExtMenu, K::String}.Bits(), &Create<StringValueMixin, ExtMenuValueMixin>},
        {ValueKinds{K::MultiString}.Bits(), &Create<MultiStringValueMixin>},
        {ValueKinds{K::IntegerArray}.Bits(), &Create<IntegerArrayValueMixin>},
        {ValueKinds{K::DoubleArray}.Bits(), &Create<DoubleArrayValueMixin>},
        {ValueKinds{K::Vector}.Bits(), &Create<VectorValueMixin>},
        {ValueKinds{K::Point}.Bits(), &Create<PointValueMixin>},
        {ValueKinds{K::Axis}.Bits(), &Create<AxisValueMixin>},
        {ValueKinds{K::Csys}.Bits(), &Create<CsysValueMixin>},
        {ValueKinds{K::Material}.Bits(), &Create<MaterialValueMixin>},
        {ValueKinds{K::Physical}.Bits(), &Create<PhysicalValueMixin>},
        {ValueKinds{K::Ssmo}.Bits(), &Create<SsmoValueMixin>},
        {ValueKinds{K::SsmoArray}.Bits(), &Create<SsmoArrayValueMixin>},
        {ValueKinds{K::Group}.Bits(), &Create<GroupValueMixin>},
        {ValueKinds{K::GroupArray}.Bits(), &Create<GroupArrayValueMixin>},
        {ValueKinds{K::Region}.Bits(), &Create<RegionValueMixin>},
        {ValueKinds{K::Section}.Bits(), &Create<SectionValueMixin>},
        {ValueKinds{K::SectionOrientation}.Bits(), &Create<SectionOrientationValueMixin>},
        {ValueKinds{K::SectionOffset}.Bits(), &Create<SectionOffsetValueMixin>},
        {ValueKinds{K::RowColTable}.Bits(), &Create<RowColTableValueMixin>},
        {ValueKinds{K::DateTime}.Bits(), &Create<DateTimeValueMixin>},
        {ValueKinds{K::DofSet}.Bits(), &Create<DofSetValueMixin>},
        {ValueKinds{K::TargetSet}.Bits(), &Create<TargetSetValueMixin>},
        {ValueKinds{K::MaterialProp}.Bits(), &Create<MaterialPropValueMixin>},
        {ValueKinds{K::MaterialProp, K::ScalarField}.Bits(),
         &Create<MaterialPropValueMixin, ScalarFieldValueMixin>},
    };
    return creators;
}

}  // namespace

bool ValueFactory::Supports(const ValueKinds& kinds) {
    return Creators().count(kinds.Bits()) != 0;
}

// Also answers null for an index outside the table. db must not be null, as it is dereferenced
// first. Nothing here keeps the returned pointer, so its lifetime is the caller's concern.
Tarvik::Caeapi::IPropertyValue* ValueFactory::New(const std::shared_ptr<HostDb>& db, Key table,
                                                  int index, bool staged) {
    const PropertyTableRecord& record = static_cast<const HostDb&>(*db).Table(table);
    // This is the same choice ValueCore::Value makes, so the kinds tested here belong to the
    // record the proxy will read. A staged request on a table without a staged copy uses the plain
    // values.
    const auto& values = staged && record.staged ? *record.staged : record.values;
    // The sign is tested before the cast, since -1 would become a huge size_t. With three values,
    // indexes 0 to 2 pass and 3 answers null.
    if (index < 0 || static_cast<size_t>(index) >= values.size()) {
        return nullptr;
    }
    auto it = Creators().find(values[static_cast<size_t>(index)].kinds.Bits());
    return it == Creators().end() ? nullptr : it->second(db, table, index, staged);
}

}  // namespace Memhost
