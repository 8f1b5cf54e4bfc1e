#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "caeapi/Caeapi.h"
#include "memhost/HostDb.h"
#include "memhost/ModelRecords.h"
#include "memhost/proxies/MemGroup.h"
#include "memhost/proxies/MemLazyPropertyTable.h"
#include "memhost/proxies/MemMaterialManager.h"
#include "memhost/proxies/MemPropertyTable.h"
#include "memhost/proxies/MemSsmo.h"
#include "memhost/values/ValueFactory.h"

namespace {

using namespace Tarvik::Caeapi;
using Memhost::HostDb;
using Memhost::Key;
using Memhost::ValueKind;
using Memhost::ValueKinds;
using Memhost::ValueRecord;

// A property table of hand-made values, read through the host's interfaces.
class ValuesTest : public ::testing::Test {
  protected:
    ValueRecord& Add(const std::string& name, ValueKinds kinds) {
        ValueRecord value;
        value.name = name;
        value.displayName = name;
        value.kinds = kinds;
        db->Table(table).values.push_back(value);
        return db->Table(table).values.back();
    }
    std::unique_ptr<IPropertyValue> Get(const char* name) {
        Memhost::MemPropertyTable proxy(db, table);
        return std::unique_ptr<IPropertyValue>(proxy.GetValue(name));
    }
    std::unique_ptr<IPropertyValue> Edit(const char* name) {
        Memhost::MemPropertyTable proxy(db, table);
        return std::unique_ptr<IPropertyValue>(proxy.GetEditableValue(name));
    }
    template <class I>
    static I* As(const std::unique_ptr<IPropertyValue>& value) {
        return dynamic_cast<I*>(value.get());
    }

    std::shared_ptr<HostDb> db = HostDb::Create();
    Key table = db->AddSchemaTable(Memhost::EntityKind::Physical, "", "main", "Shell Property");
};

TEST_F(ValuesTest, AValueAnswersExactlyTheKindsItWasGiven) {
    Add("element thickness", {ValueKind::Double, ValueKind::ScalarField});
    Add("label text", {ValueKind::String});
    Add("Failure Theory", {ValueKind::ExtMenu, ValueKind::String});
    Add("Nonlinear Geometry", {ValueKind::Bool});

    auto both = Get("element thickness");
    EXPECT_NE(As<IDoubleValue>(both), nullptr);
    EXPECT_NE(As<IScalarFieldValue>(both), nullptr);
    EXPECT_EQ(As<IIntegerValue>(both), nullptr);

    auto text = Get("label text");
    EXPECT_NE(As<IStringValue>(text), nullptr);
    EXPECT_EQ(As<IDoubleValue>(text), nullptr);
    EXPECT_EQ(As<IScalarFieldValue>(text), nullptr);
    EXPECT_EQ(As<IIntegerValue>(text), nullptr);
    EXPECT_EQ(As<IExtMenuValue>(text), nullptr);

    auto menu = Get("Failure Theory");
    EXPECT_NE(As<IExtMenuValue>(menu), nullptr);
    EXPECT_NE(As<IStringValue>(menu), nullptr);

    auto flag = Get("Nonlinear Geometry");
    EXPECT_NE(As<IBoolValue>(flag), nullptr);
    EXPECT_EQ(As<IStringValue>(flag), nullptr);

    EXPECT_EQ(Get("no such property"), nullptr);
    EXPECT_FALSE(Memhost::ValueFactory::Supports({ValueKind::Bool, ValueKind::String}));
}

// A point or vector the module sets is no blank any more, as a number it sets is not: the host's
// description shows it (a clearance's axis points, written by the import, were shown as blanks).
TEST_F(ValuesTest, APointOrVectorSetIsNoBlank) {
    for (ValueKind kind : {ValueKind::Point, ValueKind::Vector}) {
        db->Table(table).values.clear();
        Add("axis", {kind});
        auto value = Edit("axis");
        if (kind == ValueKind::Point) {
            As<IPointValue>(value)->SetValue(1.5, -2.0, 3.0);
        } else {
            As<IVectorValue>(value)->SetValue(1.5, -2.0, 3.0);
        }
        const ValueRecord& record = db->Table(table).values.back();
        EXPECT_FALSE(record.isNull) << static_cast<int>(kind);
        EXPECT_EQ(record.first, (std::array<double, 3>{1.5, -2.0, 3.0}));
    }
}

TEST_F(ValuesTest, BothViewsOfOneValueShareItsData) {
    ValueRecord& record = Add("element thickness", {ValueKind::Double, ValueKind::ScalarField});
    record.dimensions.length = 1;
    auto value = Edit("element thickness");
    auto* asDouble = As<IDoubleValue>(value);
    auto* asField = As<IScalarFieldValue>(value);
    EXPECT_TRUE(asDouble->IsNull());

    asField->SetValue(2.5);
    EXPECT_FALSE(asDouble->IsNull());
    EXPECT_DOUBLE_EQ(asDouble->GetValue(), 2.5);
    EXPECT_EQ(asDouble->GetDimensions().length, 1);

    asDouble->SetNull();
    EXPECT_TRUE(asField->IsNull());
    EXPECT_DOUBLE_EQ(As<IDoubleValue>(Get("element thickness"))->GetValue(), 2.5);
    EXPECT_TRUE(As<IDoubleValue>(Get("element thickness"))->IsNull());
}

TEST_F(ValuesTest, WritesReachTheStoreAndLaterReaders) {
    Key fem = Memhost::AddFem(*db, "plate_fem1.fem", "Structural");
    Memhost::MemMaterialManager materials(db, fem);
    std::unique_ptr<IMaterial> steel(materials.CreateMaterial("IsotropicMaterial", "Steel", 1));
    Add("material", {ValueKind::Material});
    Add("Failure Theory", {ValueKind::ExtMenu});
    Add("Output Requests", {ValueKind::MultiString});
    Add("Plies", {ValueKind::IntegerArray});

    As<IMaterialValue>(Edit("material"))->SetMaterial(steel.get());
    auto menu = Edit("Failure Theory");
    As<IExtMenuValue>(menu)->SetNumOptions(2);
    As<IExtMenuValue>(menu)->SetOption(0, "None");
    As<IExtMenuValue>(menu)->SetOption(1, "Tsai-Wu");
    As<IStringValue>(menu)->SetValue("Tsai-Wu");
    As<IMultiStringValue>(Edit("Output Requests"))->AddValue("U");
    As<IMultiStringValue>(Edit("Output Requests"))->AddValue("S");
    const int plies[] = {1, 2, 3};
    As<IIntegerArrayValue>(Edit("Plies"))->SetValues(plies, 3);

    std::unique_ptr<IMaterial> assigned(As<IMaterialValue>(Get("material"))->GetMaterial());
    ASSERT_NE(assigned, nullptr);
    EXPECT_STREQ(assigned->GetName(), "Steel");
    EXPECT_TRUE(assigned->IsSame(steel.get()));
    EXPECT_STREQ(As<IStringValue>(Get("Failure Theory"))->GetValue(), "Tsai-Wu");
    EXPECT_EQ(db->Table(table).values[1].strings, (std::vector<std::string>{"None", "Tsai-Wu"}));
    EXPECT_EQ(As<IMultiStringValue>(Get("Output Requests"))->GetValues(),
              (std::vector<std::string>{"U", "S"}));
    EXPECT_EQ(As<IIntegerArrayValue>(Get("Plies"))->GetSize(), 3);

    As<IMaterialValue>(Edit("material"))->SetMaterial(nullptr);
    EXPECT_EQ(As<IMaterialValue>(Get("material"))->GetMaterial(), nullptr);
}

// The lists of references (groups, simulation objects) are one template: each keeps a key per
// position, answers null for an empty position or one outside the list, refuses a write outside
// it, and takes an injected failure as a refusal.
struct GroupList {
    using Value = IGroupArrayValue;
    using Entity = IGroup;
    static constexpr ValueKind kKind = ValueKind::GroupArray;
    static constexpr Memhost::EntityKind kEntity = Memhost::EntityKind::Group;
    static constexpr const char* kGet = "IGroupArrayValue::GetGroup";
    static Entity* Get(Value* list, int at) { return list->GetGroup(at); }
    static void Set(Value* list, int at, Entity* entity) { list->SetGroup(at, entity); }
};
struct SsmoList {
    using Value = ISsmoArrayValue;
    using Entity = ISsmo;
    static constexpr ValueKind kKind = ValueKind::SsmoArray;
    static constexpr Memhost::EntityKind kEntity = Memhost::EntityKind::Ssmo;
    static constexpr const char* kGet = "ISsmoArrayValue::GetSsmo";
    static Entity* Get(Value* list, int at) { return list->GetSsmo(at); }
    static void Set(Value* list, int at, Entity* entity) { list->SetSsmo(at, entity); }
};

template <class List>
class ReferenceListTest : public ValuesTest {};
using ReferenceLists = ::testing::Types<GroupList, SsmoList>;
TYPED_TEST_SUITE(ReferenceListTest, ReferenceLists);

TYPED_TEST(ReferenceListTest, KeepsAKeyPerPositionAndNothingOutside) {
    using L = TypeParam;
    std::vector<std::unique_ptr<typename L::Entity>> entities;
    for (const char* name : {"first", "second"}) {
        Memhost::EntityRecord record;
        record.kind = L::kEntity;
        record.name = name;
        const Key key = this->db->Add(record);
        using Proxy =
            std::conditional_t<std::is_same_v<L, GroupList>, Memhost::MemGroup, Memhost::MemSsmo>;
        entities.emplace_back(new Proxy(this->db, key));
    }
    this->Add("list", {L::kKind});
    auto edit = this->Edit("list");
    auto* list = ValuesTest::As<typename L::Value>(edit);
    ASSERT_NE(list, nullptr);
    list->SetSize(3);
    L::Set(list, 0, entities[1].get());
    L::Set(list, 2, entities[0].get());
    L::Set(list, 3, entities[0].get());   // outside: nothing
    L::Set(list, -1, entities[0].get());  // outside: nothing
    list->SetSize(-1);                    // refused: the size stays

    auto read = this->Get("list");
    auto* held = ValuesTest::As<typename L::Value>(read);
    ASSERT_EQ(held->GetSize(), 3);
    std::unique_ptr<typename L::Entity> at0(L::Get(held, 0));
    std::unique_ptr<typename L::Entity> at2(L::Get(held, 2));
    ASSERT_NE(at0, nullptr);
    ASSERT_NE(at2, nullptr);
    EXPECT_STREQ(at0->GetName(), "second");
    EXPECT_STREQ(at2->GetName(), "first");
    EXPECT_EQ(std::unique_ptr<typename L::Entity>(L::Get(held, 1)), nullptr);
    EXPECT_EQ(std::unique_ptr<typename L::Entity>(L::Get(held, 3)), nullptr);
    EXPECT_EQ(std::unique_ptr<typename L::Entity>(L::Get(held, -1)), nullptr);

    this->db->Aids().InjectFailure(L::kGet, 1);
    EXPECT_EQ(std::unique_ptr<typename L::Entity>(L::Get(held, 0)), nullptr);
    std::unique_ptr<typename L::Entity> again(L::Get(held, 0));
    ASSERT_NE(again, nullptr);
    EXPECT_STREQ(again->GetName(), "second");
    L::Set(list, 0, nullptr);
    EXPECT_EQ(std::unique_ptr<typename L::Entity>(L::Get(held, 0)), nullptr);
}

TEST_F(ValuesTest, StringValueKeepsTheStoredReferenceAsItsFileValue) {
    ValueRecord& record = Add("bolt pattern file", {ValueKind::String});
    record.text = "bolt_pattern_A.txt";
    record.fileText = "@DB/bolt_pattern/A";
    auto value = Get("bolt pattern file");
    EXPECT_STREQ(As<IStringValue>(value)->GetValue(), "bolt_pattern_A.txt");
    EXPECT_STREQ(As<IStringValue>(value)->GetFileValue(), "@DB/bolt_pattern/A");
}

TEST_F(ValuesTest, LazyTableWritesBecomeVisibleOnlyOnCommit) {
    ValueRecord& record = Add("Area", {ValueKind::Double});
    record.real = 10.0;
    record.isNull = false;
    Memhost::MemLazyPropertyTable lazy(db, table);
    std::unique_ptr<IPropertyValue> staged(lazy.GetEditableValue("Area"));
    As<IDoubleValue>(staged)->SetValue(12.5);
    EXPECT_DOUBLE_EQ(As<IDoubleValue>(Get("Area"))->GetValue(), 10.0);
    EXPECT_DOUBLE_EQ(As<IDoubleValue>(staged)->GetValue(), 12.5);
    lazy.Commit();
    EXPECT_DOUBLE_EQ(As<IDoubleValue>(Get("Area"))->GetValue(), 12.5);
}

TEST_F(ValuesTest, RowColTableResizeKeepsCellsInRangeAndRefusesOutside) {
    ValueRecord& record = Add("StrainEnergyCoeff", {ValueKind::RowColTable});
    record.dimensions.mass = 1;
    auto value = Edit("StrainEnergyCoeff");
    auto* cells = As<IRowColTableValue>(value);
    ASSERT_EQ(cells->SetSize(2, 2), 1);
    EXPECT_EQ(cells->SetValue(1, 1, 4.0), 1);
    EXPECT_EQ(cells->SetValue(2, 0, 1.0), 0);
    EXPECT_EQ(cells->SetSize(3, 3), 1);
    EXPECT_DOUBLE_EQ(cells->GetValue(1, 1), 4.0);
    EXPECT_DOUBLE_EQ(cells->GetValue(2, 2), 0.0);
    Dimensions dimensions;
    cells->GetDimensions(dimensions, 2, 2);
    EXPECT_EQ(dimensions.mass, 1);
    EXPECT_EQ(cells->SetSize(-1, 2), 0);
}

TEST_F(ValuesTest, MaterialPropertyIsAConstantOrATableOfPoints) {
    ValueRecord& constant = Add("YoungsModulus", {ValueKind::MaterialProp, ValueKind::ScalarField});
    constant.dimensions = {-2, -1, 1, 0, 0, 0, 0};
    ValueRecord& curve = Add("ThermalExpansion", {ValueKind::MaterialProp});
    curve.arguments = {20.0, 100.0};
    curve.reals = {1.2e-5, 1.3e-5};
    curve.isNull = false;

    auto young = Edit("YoungsModulus");
    EXPECT_EQ(As<IMaterialPropValue>(young)->GetKind(), 0);
    As<IScalarFieldValue>(young)->SetValue(210000.0);
    EXPECT_EQ(As<IMaterialPropValue>(young)->GetKind(), 1);
    EXPECT_DOUBLE_EQ(As<IMaterialPropValue>(young)->GetValue(), 210000.0);
    EXPECT_EQ(As<IMaterialPropValue>(young)->GetDimensions().time, -2);

    auto expansion = Get("ThermalExpansion");
    auto* points = As<IMaterialPropValue>(expansion);
    EXPECT_EQ(points->GetKind(), 2);
    ASSERT_EQ(points->GetNumPoints(), 2);
    EXPECT_DOUBLE_EQ(points->GetArgument(1), 100.0);
    EXPECT_DOUBLE_EQ(points->GetPointValue(1), 1.3e-5);
}

TEST_F(ValuesTest, InjectedFailuresMakeValueOperationsAnswerNullOrTheCode) {
    ValueRecord& record = Add("Maximum Increments", {ValueKind::Integer});
    record.integer = 100;
    record.isNull = false;
    db->Aids().InjectFailure("IPropertyTable::GetValue", 1);
    EXPECT_EQ(Get("Maximum Increments"), nullptr);
    db->Aids().InjectFailure("IIntegerValue::GetValue", 1, -1);
    auto value = Get("Maximum Increments");
    EXPECT_EQ(As<IIntegerValue>(value)->GetValue(), -1);
    EXPECT_EQ(As<IIntegerValue>(value)->GetValue(), 100);
}

// A value answer the host cannot mean: a real answers NaN at the injected call only; an
// operation answering anything else takes the injection as a refusal.
TEST_F(ValuesTest, InjectedNotANumberIsTheAnswerOfRealOperationsOnly) {
    ValueRecord& area = Add("Area", {ValueKind::Double});
    area.real = 10.0;
    area.isNull = false;
    ValueRecord& count = Add("Maximum Increments", {ValueKind::Integer});
    count.integer = 100;
    count.isNull = false;
    auto real = Get("Area");
    auto integer = Get("Maximum Increments");
    db->Aids().InjectNotANumber("IDoubleValue::GetValue", 2);
    db->Aids().InjectNotANumber("IIntegerValue::GetValue", 1);
    db->Aids().InjectNotANumber("IPropertyValue::GetName", 1);
    EXPECT_DOUBLE_EQ(As<IDoubleValue>(real)->GetValue(), 10.0);
    EXPECT_TRUE(std::isnan(As<IDoubleValue>(real)->GetValue()));
    EXPECT_DOUBLE_EQ(As<IDoubleValue>(real)->GetValue(), 10.0);
    EXPECT_EQ(As<IIntegerValue>(integer)->GetValue(), 0);
    EXPECT_EQ(real->GetName(), nullptr);
    EXPECT_STREQ(real->GetName(), "Area");
    EXPECT_EQ(db->Aids().PendingFailures(), 0);
}

}  // namespace
