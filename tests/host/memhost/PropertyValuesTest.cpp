/*
 * Checks a property table that shares its values with a schema and holds copies only of those a
 * caller was given write access to. The same edits are run on such a table and on a plain vector,
 * which must agree in order, values and look-ups, while HeldCount shows how many values stopped
 * being shared. Further tests cover const reads, copies and clearing, and then materials created
 * through the host interfaces, where reading everything must leave the count as it was. Because
 * mere non-const access takes a copy, the tests read through const references wherever sharing
 * matters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "caeapi/Caeapi.h"
#include "memhost/HostBuilder.h"
#include "memhost/MemMaster.h"
#include "memhost/PropertyValues.h"

namespace {

using namespace Tarvik::Caeapi;
using Memhost::EntityKind;
using Memhost::HostBuilder;
using Memhost::PropertyPrototypes;
using Memhost::PropertyValues;
using Memhost::ValueKind;
using Memhost::ValueRecord;
// Ends the life of a handle with its scope; the interface calls return raw pointers that the
// caller deletes.
template <class T>
using Own = std::unique_ptr<T>;

// Makes a value of the Double kind whose display name equals its name; whatever else the record
// has keeps its defaults.
ValueRecord Named(const std::string& name, double real = 0.0) {
    ValueRecord value;
    value.name = name;
    value.displayName = name;
    value.kinds = {ValueKind::Double};
    value.real = real;
    return value;
}

// Writes each value as its name and whole-number part, such as "B=20", so one comparison covers
// order, names and numbers. The table is taken as const, so listing it does not itself turn shared
// values into held ones.
std::vector<std::string> Names(const PropertyValues& values) {
    std::vector<std::string> names;
    for (const ValueRecord& value : values) {
        names.push_back(value.name + "=" + std::to_string(static_cast<int>(value.real)));
    }
    return names;
}

// The same listing for a plain vector, giving both sides of a comparison one type.
std::vector<std::string> Names(const std::vector<ValueRecord>& values) {
    std::vector<std::string> names;
    for (const ValueRecord& value : values) {
        names.push_back(value.name + "=" + std::to_string(static_cast<int>(value.real)));
    }
    return names;
}

// The plain answer that Find is measured against: the position of the first value with the name,
// or -1. With two values named A it gives the earlier one.
int FindIn(const std::vector<ValueRecord>& values, const std::string& name) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (values[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// A table sharing its schema's values behaves as a vector holding its own copies would, through
// writes, pushes, erasures and look-ups by name (duplicate names and renamed values included);
// only the values given write access to are held.
TEST(PropertyValuesTest, SharedValuesBehaveAsTheVectorTheyReplace) {
    // A stands at positions 0 and 2, so renaming or erasing a value can change which one a look-up
    // by name must give.
    const std::vector<ValueRecord> schema = {Named("A", 1), Named("B", 2), Named("A", 3),
                                             Named("C", 4)};
    const auto prototypes = std::make_shared<const PropertyPrototypes>(schema);
    // Both functions make the same edit, one on the vector and one on the shared table; held is
    // the number of values the table should own afterwards. Plain function pointers suffice
    // because the lambdas capture nothing.
    struct Case {
        const char* what;
        void (*edit)(std::vector<ValueRecord>&);
        void (*editShared)(PropertyValues&);
        std::size_t held;
    };
    const Case cases[] = {
        {"untouched", [](std::vector<ValueRecord>&) {}, [](PropertyValues&) {}, 0},
        {"a written value", [](std::vector<ValueRecord>& v) { v[1].real = 20; },
         [](PropertyValues& v) { v[1].real = 20; }, 1},
        {"a value appended", [](std::vector<ValueRecord>& v) { v.push_back(Named("D", 5)); },
         [](PropertyValues& v) { v.push_back(Named("D", 5)); }, 1},
        {"the first of two same names renamed",
         [](std::vector<ValueRecord>& v) { v[0].name = "Z"; },
         [](PropertyValues& v) { v[0].name = "Z"; }, 1},
        {"a value renamed to a name met later",
         [](std::vector<ValueRecord>& v) {
             // For a moment two values are called B. Once position 1 is renamed the names run A,
             // Y, A, B, so a look-up of B has to move from 1 to 3, and one of Y must find 1.
             v[3].name = "B";
             v[1].name = "Y";
         },
         [](PropertyValues& v) {
             v[3].name = "B";
             v[1].name = "Y";
         },
         2},
        {"a schema value erased",
         [](std::vector<ValueRecord>& v) {
             v[2].real = 30;
             v.erase(v.begin() + 1);
         },
         [](PropertyValues& v) {
             v[2].real = 30;
             // Erasing moves the later values up, so positions no longer match the schema's. What
             // is left, A=1, A=30 and C=4, is then all held, hence 3 and not just the one written.
             v.erase(v.begin() + 1);
         },
         3},
        {"an appended value erased",
         [](std::vector<ValueRecord>& v) {
             v.push_back(Named("D", 5));
             v.push_back(Named("E", 6));
             v.erase(v.end() - 2);
         },
         [](PropertyValues& v) {
             v.push_back(Named("D", 5));
             v.push_back(Named("E", 6));
             // Removes D, the last but one, and leaves E. The schema's four values keep their
             // positions and stay shared, so only E is held.
             v.erase(v.end() - 2);
         },
         1},
        {"every value written through iteration",
         [](std::vector<ValueRecord>& v) {
             for (ValueRecord& value : v) {
                 value.real += 100;
             }
         },
         [](PropertyValues& v) {
             // A loop over a table that is not const gives write access to each value in turn, so
             // all four become held.
             for (ValueRecord& value : v) {
                 value.real += 100;
             }
         },
         4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<ValueRecord> expected = schema;
        // Each case starts from a fresh table over the same prototypes, so an edit that leaked
        // into them would also disturb the cases after it.
        PropertyValues values(prototypes);
        c.edit(expected);
        c.editShared(values);
        ASSERT_EQ(Names(values), Names(expected));
        EXPECT_EQ(values.size(), expected.size());
        EXPECT_EQ(values.HeldCount(), c.held);
        // The list has the schema's names, those that only some edits bring in, and one that never
        // occurs, so both hits and misses are compared after every edit.
        for (const char* name : {"A", "B", "C", "D", "E", "Y", "Z", "none"}) {
            EXPECT_EQ(values.Find(name), FindIn(expected, name)) << name;
        }
        // The schema's own values are never changed through a table.
        EXPECT_EQ(Names(prototypes->values), Names(schema));
    }
}

TEST(PropertyValuesTest, ReadsLeaveSharedValuesSharedAndPositionsAreChecked) {
    const auto prototypes = std::make_shared<const PropertyPrototypes>(
        std::vector<ValueRecord>{Named("A", 1), Named("B", 2)});
    PropertyValues values(prototypes);
    // A const view of the same table: reading through it leaves values shared, while the same
    // index on the table itself would count as write access.
    const PropertyValues& read = values;
    EXPECT_EQ(read[1].real, 2.0);
    EXPECT_EQ(read.at(0).name, "A");
    EXPECT_EQ(read.back().name, "B");
    EXPECT_FALSE(values.Holds(0));
    EXPECT_THROW(read.at(2), std::out_of_range);
    EXPECT_THROW(values.at(2), std::out_of_range);

    // A staged copy (as a lazy table takes one) keeps the original's written values apart.
    values[0].real = 10;
    // The copy takes over the held value 10 as its own. Writing 11 and 12 to it changes neither
    // the original's 10 nor the schema's 2, and it ends with two held values where the original
    // has one.
    PropertyValues staged = values;
    staged[0].real = 11;
    staged[1].real = 12;
    EXPECT_EQ(read[0].real, 10.0);
    EXPECT_EQ(read[1].real, 2.0);
    EXPECT_TRUE(values.Holds(0));
    EXPECT_FALSE(values.Holds(1));
    EXPECT_EQ(staged.HeldCount(), 2u);

    // Clearing also hides the schema's values: the table is empty and the name A is no longer
    // found.
    values.clear();
    EXPECT_TRUE(values.empty());
    EXPECT_EQ(values.Find("A"), -1);
}

// Materials made through the host's interfaces: each answers its schema's defaults, holds only
// what was written to it, and reading every value the way an export does holds nothing more.
TEST(PropertyValuesTest, MaterialsHoldOnlyWhatWasWritten) {
    HostBuilder builder;
    builder.Fem("shared_fem1.fem");
    Memhost::MemMaster master(builder.Db());
    Own<IFem> fem(master.GetWorkFem());
    Own<IMaterialManager> materials(fem->GetMaterialManager());
    Own<IMaterial> steel(materials->CreateMaterial("IsotropicMaterial", "Steel", 1));
    Own<IMaterial> brass(materials->CreateMaterial("IsotropicMaterial", "Brass", 2));
    auto& db = *builder.Db();
    // Finds a material by name and returns its main table as const, so that looking at the counts
    // does not change them. An unknown name throws, since there is no table to refer to.
    const auto table = [&](const char* name) -> const PropertyValues& {
        for (const auto& [key, entity] : db.Entities()) {
            if (entity.kind == EntityKind::Material && entity.name == name) {
                return db.Table(entity.tables.at("main")).values;
            }
        }
        throw std::logic_error(std::string("no material ") + name);
    };
    // Makes sure the schema really supplied values; a count of 0 held would prove nothing for an
    // empty table.
    ASSERT_GT(table("Steel").size(), 10u);
    EXPECT_EQ(table("Steel").HeldCount(), 0u);

    {
        Own<IPropertyTable> editable(steel->GetEditablePropertyTable());
        Own<IPropertyValue> modulus(editable->GetEditableValue("YoungsModulus"));
        dynamic_cast<IScalarFieldValue*>(modulus.get())->SetValue(2.1e5);
        Own<IPropertyValue> creep(editable->GetEditableValue("CreepFormulation"));
        dynamic_cast<IIntegerValue*>(creep.get())->SetValue(4);
    }
    // One count for the modulus and one for the creep formulation. Brass has the same schema and
    // stays at 0, so a write to one material does not reach the other.
    EXPECT_EQ(table("Steel").HeldCount(), 2u);
    EXPECT_EQ(table("Brass").HeldCount(), 0u);

    for (IMaterial* material : {steel.get(), brass.get()}) {
        Own<IPropertyTable> properties(material->GetPropertyTable());
        const bool written = material == steel.get();
        SCOPED_TRACE(material->GetName());
        Own<IPropertyValue> modulus(properties->GetValue("YoungsModulus"));
        auto* scalar = dynamic_cast<IScalarFieldValue*>(modulus.get());
        ASSERT_NE(scalar, nullptr);
        // A value never written, and without a default in the schema, reads as null with 0.0. Only
        // steel, which was given 2.1e5, answers otherwise.
        EXPECT_EQ(scalar->IsNull(), !written);
        EXPECT_EQ(scalar->GetValue(), written ? 2.1e5 : 0.0);
        Own<IPropertyValue> domain(properties->GetValue("ViscoelasticDomain"));
        auto* defaulted = dynamic_cast<IIntegerValue*>(domain.get());
        ASSERT_NE(defaulted, nullptr);
        EXPECT_FALSE(defaulted->IsNull());  // the schema's default
        EXPECT_EQ(defaulted->GetValue(), 0);
        Own<IPropertyValue> creep(properties->GetValue("CreepFormulation"));
        EXPECT_EQ(dynamic_cast<IIntegerValue*>(creep.get())->IsNull(), !written);
        // Every value read as an export reads it: names in schema order, kinds, values.
        std::vector<std::string> order;
        // The loop runs over the const table while each value is fetched by name through the
        // interface, so its own iteration adds nothing to the held count checked at the end.
        for (const ValueRecord& value : table(material->GetName())) {
            Own<IPropertyValue> read(properties->GetValue(value.name.c_str()));
            ASSERT_NE(read, nullptr) << value.name;
            order.push_back(read->GetName());
            // The results are not used; the calls are made because a getter that asked for write
            // access inside would raise the held count.
            if (auto* prop = dynamic_cast<IMaterialPropValue*>(read.get())) {
                prop->GetValue();
                prop->GetNumPoints();
            }
        }
        EXPECT_EQ(order.size(), table("Steel").size());
        EXPECT_EQ(order.front(), "MassDensity");
    }
    // The same counts as before the reading, 2 and 0.
    EXPECT_EQ(table("Steel").HeldCount(), 2u);
    EXPECT_EQ(table("Brass").HeldCount(), 0u);
}

}  // namespace
