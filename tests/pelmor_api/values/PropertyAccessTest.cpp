/*
 * Reads and writes named values of a host property table through PropertyAccess and
 * PropertyAccessRW. The fixture puts hand-made records straight into the in-memory host database,
 * and the accessors reach the same records through the host's table interface, so a test can set
 * up a state on one side and check it on the other. Typed calls look the name up first and throw
 * UnknownProperty if it is absent, then check the kind of the value. Blank numbers give the
 * caller's default, and a refused write leaves the record as it was.
 */
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CaughtException.h"
#include "caeapi/Caeapi.h"
#include "memhost/HostDb.h"
#include "memhost/ModelRecords.h"
#include "memhost/proxies/MemMaterialManager.h"
#include "memhost/proxies/MemPropertyTable.h"
#include "pelmor_api/errors/Exception.h"
#include "pelmor_api/errors/UnknownProperty.h"
#include "pelmor_api/values/PropertyAccess.h"
#include "pelmor_api/values/PropertyAccessRW.h"

using Memhost::ValueKind;
using Memhost::ValueKinds;
using Memhost::ValueRecord;
using PelmorOrvia::Exception;
using PelmorOrvia::PropertyAccess;
using PelmorOrvia::PropertyAccessRW;
using PelmorOrvia::UnknownProperty;

namespace {

// The message of the PelmorOrvia::Exception a call throws; fails the test when it throws none.
std::string Failure(const std::function<void()>& call) {
    const CaughtException caught = CatchException(call);
    return caught.what;
}

// An empty property table of that name and type name.
Memhost::PropertyTableRecord NamedTable(const std::string& name) {
    Memhost::PropertyTableRecord record;
    record.name = name;
    record.typeName = name;
    return record;
}

// A host property table of hand-made values, read through the host's interface.
class PropertyAccessTest : public ::testing::Test {
  protected:
    // A new record is blank until isNull is cleared. The returned reference points into the
    // table's own list, so finish with it before the next Add, which grows that list.
    ValueRecord& Add(const std::string& name, ValueKinds kinds) {
        ValueRecord value;
        value.name = name;
        value.displayName = name;
        value.kinds = kinds;
        db->Table(tableKey).values.push_back(value);
        return db->Table(tableKey).values.back();
    }
    // The name must already have been added, as the position from Find is used directly as an
    // index.
    ValueRecord& Stored(const std::string& name) {
        auto& values = db->Table(tableKey).values;
        return values[static_cast<std::size_t>(db->Table(tableKey).Find(name))];
    }
    // Clearing isNull is what makes the number count; setting real alone would leave the value
    // blank.
    ValueRecord& AddDouble(const std::string& name, double value) {
        ValueRecord& record = Add(name, {ValueKind::Double});
        record.real = value;
        record.isNull = false;
        return record;
    }

    // Members are initialised in the order they are declared, so db must come before tableKey, and
    // both before table, which is built from them.
    std::shared_ptr<Memhost::HostDb> db = Memhost::HostDb::Create();
    Memhost::Key tableKey = db->AddTable(NamedTable("Solver Options"));
    Memhost::MemPropertyTable table{db, tableKey};
};

TEST_F(PropertyAccessTest, NullTableIsRefused) {
    EXPECT_EQ(Failure([] { PropertyAccess access(nullptr); }), "Null property table");
    EXPECT_EQ(Failure([] { PropertyAccessRW access(nullptr); }), "Null property table");
}

TEST_F(PropertyAccessTest, GetBoolReadsBoolsAndWhetherADoubleIsSet) {
    Add("on", {ValueKind::Bool}).boolean = true;
    Add("off", {ValueKind::Bool});
    AddDouble("zero", 0.0);
    Add("blank", {ValueKind::Double});
    Add("text", {ValueKind::String});
    const PropertyAccess access(&table);

    EXPECT_TRUE(access.GetBool("on"));
    EXPECT_FALSE(access.GetBool("off"));
    // For a double the answer is whether a value is set, not whether it differs from zero, so a
    // stored 0.0 gives true and only the blank gives false.
    EXPECT_TRUE(access.GetBool("zero"));
    EXPECT_FALSE(access.GetBool("blank"));
    // The blank after the closing bracket is part of the message, and the comparison is exact.
    EXPECT_EQ(Failure([&] { access.GetBool("text"); }),
              "Validation property is not bool ( text ) ");
}

TEST_F(PropertyAccessTest, GetDoubleGivesTheDefaultForBlankAndFieldValues) {
    AddDouble("set", -777777.0);
    // The record holds 4.0 but is still null, so the default of 1.0 must come back: the null flag
    // decides, not the number.
    Add("blank", {ValueKind::Double}).real = 4.0;
    ValueRecord& constant = Add("constant", {ValueKind::ScalarField});
    constant.real = 3.5;
    constant.isNull = false;
    ValueRecord& field = Add("field", {ValueKind::ScalarField});
    field.real = 3.5;
    field.isNull = false;
    // With a field attached, the 3.5 no longer stands for the value and the default is returned.
    // The constant above differs only in having no field.
    field.field = 1;
    Add("blank field", {ValueKind::ScalarField}).real = 3.5;
    Add("count", {ValueKind::Integer});
    const PropertyAccess access(&table);

    // Values pass unchanged: -777777 is no blank here.
    EXPECT_EQ(access.GetDouble("set", 1.0), -777777.0);
    EXPECT_EQ(access.GetDouble("blank", 1.0), 1.0);
    EXPECT_EQ(access.GetDouble("constant", 1.0), 3.5);
    EXPECT_EQ(access.GetDouble("field", 1.0), 1.0);
    EXPECT_EQ(access.GetDouble("blank field", 1.0), 1.0);
    // An integer value is not widened to double; the kind has to match.
    EXPECT_EQ(Failure([&] { access.GetDouble("count", 0.0); }),
              "Validation property is not double ( count ) ");
}

TEST_F(PropertyAccessTest, GetIntegerGivesTheDefaultForABlank) {
    ValueRecord& set = Add("set", {ValueKind::Integer});
    set.integer = 12;
    set.isNull = false;
    // The 5 is hidden by the null flag, just as for doubles. The default is passed back untouched,
    // so a caller can use -777777 to recognise a blank.
    Add("blank", {ValueKind::Integer}).integer = 5;
    AddDouble("real", 1.0);
    const PropertyAccess access(&table);

    EXPECT_EQ(access.GetInteger("set", 0), 12);
    EXPECT_EQ(access.GetInteger("blank", 3), 3);
    EXPECT_EQ(access.GetInteger("blank", -777777), -777777);
    EXPECT_EQ(Failure([&] { access.GetInteger("real", 0); }),
              "Validation property is not an integer ( real ) ");
}

// Has is the way to ask about a name without risking an exception, and its comparison is
// case-sensitive. The other accessors must all report a missing name the same way, with the bare
// name as the argument.
TEST_F(PropertyAccessTest, MissingPropertyThrowsUnknownPropertyButHasAnswersFalse) {
    AddDouble("present", 1.0);
    PropertyAccessRW access(&table);
    EXPECT_TRUE(access.Has("present"));
    EXPECT_FALSE(access.Has("missing"));
    EXPECT_FALSE(access.Has("Present"));

    const std::function<void()> calls[] = {
        [&] { access.GetBool("missing"); },
        [&] { access.GetDouble("missing", 0.0); },
        [&] { access.GetInteger("missing", 0); },
        [&] { access.GetVectorFlag("missing"); },
        [&] { access.GetMaterialName("missing"); },
        [&] { access.GetString("missing"); },
        [&] { access.GetIntegerArray("missing"); },
        [&] { access.SetBool("missing", true); },
        [&] { access.SetDouble("missing", 1.0); },
        [&] { access.SetString("missing", "x"); },
        [&] { access.SetMultiString("missing", {}); },
    };
    for (const auto& call : calls) {
        try {
            call();
            ADD_FAILURE() << "no exception";
        } catch (const UnknownProperty& e) {
            EXPECT_STREQ(e.title(), "Unknown Property");
            EXPECT_EQ(e.ArgAsString(), "missing");
        }
    }
}

TEST_F(PropertyAccessTest, VectorFlagMaterialStringAndIntegerArray) {
    Add("defined", {ValueKind::Vector}).defined = true;
    Add("undefined", {ValueKind::Vector});
    Add("label", {ValueKind::String}).text = "bolt A";
    Add("unset text", {ValueKind::String});
    Add("none", {ValueKind::Material});
    Add("material", {ValueKind::Material});
    ValueRecord& plies = Add("plies", {ValueKind::IntegerArray});
    plies.ints = {3, 1, 2};
    Add("no plies", {ValueKind::IntegerArray});

    // A material value refers to a host material, so a FEM and a material are created first. The
    // value is then set through the host's editable interface instead of by filling in the record,
    // and the inner scope releases the editable objects before the reads below.
    const Memhost::Key fem = Memhost::AddFem(*db, "plate_fem1.fem", "Structural");
    Memhost::MemMaterialManager materials(db, fem);
    std::unique_ptr<Tarvik::Caeapi::IMaterial> steel(
        materials.CreateMaterial("IsotropicMaterial", "Steel", 1));
    {
        Memhost::MemPropertyTable editable(db, tableKey);
        std::unique_ptr<Tarvik::Caeapi::IPropertyValue> value(
            editable.GetEditableValue("material"));
        dynamic_cast<Tarvik::Caeapi::IMaterialValue&>(*value).SetMaterial(steel.get());
    }
    const PropertyAccess access(&table);

    EXPECT_TRUE(access.GetVectorFlag("defined"));
    EXPECT_FALSE(access.GetVectorFlag("undefined"));
    // Asking for the vector flag of another kind of value gives false, whereas the other getters
    // here throw on a wrong kind.
    EXPECT_FALSE(access.GetVectorFlag("label"));
    EXPECT_EQ(access.GetString("label"), "bolt A");
    EXPECT_EQ(access.GetString("unset text"), "");
    EXPECT_EQ(access.GetMaterialName("material"), "Steel");
    // A material value with no material set gives an empty name, not an exception.
    EXPECT_EQ(access.GetMaterialName("none"), "");
    EXPECT_EQ(access.GetIntegerArray("plies"), (std::vector<int>{3, 1, 2}));
    EXPECT_TRUE(access.GetIntegerArray("no plies").empty());

    EXPECT_EQ(Failure([&] { access.GetString("plies"); }),
              "Validation property is not a string ( plies ) ");
    EXPECT_EQ(Failure([&] { access.GetMaterialName("label"); }),
              "Validation property is not a material ( label ) ");
    EXPECT_EQ(Failure([&] { access.GetIntegerArray("label"); }),
              "Validation property is not an integer array ( label ) ");
}

// Every value and material handed out is released, whether the call succeeds or throws.
TEST_F(PropertyAccessTest, HostObjectsAreReleasedOnEveryPath) {
    Add("flag", {ValueKind::Bool});
    Add("material", {ValueKind::Material});
    Add("text", {ValueKind::String});
    PropertyAccessRW access(&table);
    // The baseline is taken once the accessor exists, so anything the accessor itself holds is not
    // counted as a leak. The calls then cover success, a wrong kind and a missing name; an object
    // not released on one of these paths would raise the count.
    const int baseline = db->Aids().LiveProxies();
    access.GetBool("flag");
    access.GetMaterialName("material");
    access.Has("flag");
    access.SetBool("flag", true);
    EXPECT_THROW(access.GetDouble("text", 0.0), Exception);
    EXPECT_THROW(access.SetDouble("text", 1.0), Exception);
    EXPECT_THROW(access.GetBool("missing"), UnknownProperty);
    EXPECT_EQ(db->Aids().LiveProxies(), baseline);
}

// One value can be both a double and a scalar field, and SetDouble must write through both
// interfaces, not stop at the first that fits.
TEST_F(PropertyAccessTest, SetDoubleWritesEveryRealKindOfTheValue) {
    Add("thickness", {ValueKind::Double, ValueKind::ScalarField});
    Add("scale", {ValueKind::ScalarField}).field = 1;
    Add("plain", {ValueKind::Double});
    Add("count", {ValueKind::Integer});
    PropertyAccessRW access(&table);

    // The journal is on only around this one call, so the counts of 1 belong to it alone.
    db->Aids().SetJournal(true);
    access.SetDouble("thickness", 2.5);
    db->Aids().SetJournal(false);
    EXPECT_EQ(db->Aids().CountInJournal("IDoubleValue::SetValue"), 1);
    EXPECT_EQ(db->Aids().CountInJournal("IScalarFieldValue::SetValue"), 1);
    EXPECT_EQ(Stored("thickness").real, 2.5);
    EXPECT_FALSE(Stored("thickness").isNull);

    access.SetDouble("scale", -777777.0);
    EXPECT_EQ(Stored("scale").real, -777777.0);
    // GetDouble gives its default while a field is attached, so getting -777777 back instead of
    // 0.0 shows that writing the number also detached the field.
    EXPECT_EQ(access.GetDouble("scale", 0.0), -777777.0);
    access.SetDouble("plain", 0.125);
    EXPECT_EQ(access.GetDouble("plain", 0.0), 0.125);

    EXPECT_EQ(Failure([&] { access.SetDouble("count", 1.0); }),
              "Validation property is not double ( count ) ");
    // The kind is refused before anything is written, so the integer is still blank.
    EXPECT_TRUE(Stored("count").isNull);
}

TEST_F(PropertyAccessTest, SetBoolAndSetStringCheckTheKindBeforeWriting) {
    Add("flag", {ValueKind::Bool});
    Add("label", {ValueKind::String});
    AddDouble("real", 1.0);
    PropertyAccessRW access(&table);

    access.SetBool("flag", true);
    EXPECT_TRUE(access.GetBool("flag"));
    access.SetString("label", "new text");
    EXPECT_EQ(access.GetString("label"), "new text");

    EXPECT_EQ(Failure([&] { access.SetBool("label", true); }),
              "Validation property is not bool ( label ) ");
    EXPECT_EQ(Failure([&] { access.SetString("real", "x"); }),
              "Validation property is not a string ( real ) ");
    // Both refused writes must leave the earlier contents in place: the text from the successful
    // SetString and the original 1.0.
    EXPECT_EQ(Stored("label").text, "new text");
    EXPECT_EQ(Stored("real").real, 1.0);
}

// New strings go after those already stored, so U followed by S and RF gives three entries. An
// empty list adds nothing and does not clear the value.
TEST_F(PropertyAccessTest, SetMultiStringAppendsInOrder) {
    Add("requests", {ValueKind::MultiString}).strings = {"U"};
    Add("label", {ValueKind::String});
    PropertyAccessRW access(&table);

    access.SetMultiString("requests", {"S", "RF"});
    EXPECT_EQ(Stored("requests").strings, (std::vector<std::string>{"U", "S", "RF"}));
    access.SetMultiString("requests", {});
    EXPECT_EQ(Stored("requests").strings.size(), 3u);

    // The kind is checked even when there is nothing to append.
    EXPECT_EQ(Failure([&] { access.SetMultiString("label", {}); }),
              "Validation property is not a multistring ( label ) ");
}

}  // namespace
