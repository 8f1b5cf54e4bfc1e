/*
 * Checks the schema files that describe the host's property tables, in two ways. The first two
 * tests go through Schema: one reads known types from the real directory, the other writes small
 * broken files and expects errors that name the file and line. The last test reads the real files
 * as plain text, splits the rows itself and lists those that hold a real number without a
 * quantity.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

#include "memhost/HostDb.h"
#include "memhost/Schema.h"

namespace {

using Memhost::EntityKind;
using Memhost::Schema;
using Memhost::ValueKind;

TEST(SchemaTest, HostSchemaDescribesTheTablesOfKnownTypes) {
    Schema schema(MEMHOST_SCHEMA_DIR);
    const auto& isotropic = schema.Properties(EntityKind::Material, "IsotropicMaterial");
    ASSERT_FALSE(isotropic.empty());
    const Memhost::ValueRecord* young = nullptr;
    for (const auto& value : isotropic) {
        if (value.name == "YoungsModulus") {
            young = &value;
        }
    }
    ASSERT_NE(young, nullptr);
    // One property can allow several kinds at once, so each is tested for membership, not
    // equality.
    EXPECT_TRUE(young->kinds.Has(ValueKind::MaterialProp));
    EXPECT_TRUE(young->kinds.Has(ValueKind::ScalarField));
    EXPECT_EQ(young->dimensions.time, -2);
    EXPECT_EQ(young->dimensions.length, -1);
    EXPECT_EQ(young->dimensions.mass, 1);
    // The schema describes this property but gives it no value, unlike "Foreground" below, which
    // is not null and holds true.
    EXPECT_TRUE(young->isNull);

    const auto& layup = schema.Properties(EntityKind::Physical, "Laminate Property", "layup");
    ASSERT_FALSE(layup.empty());
    EXPECT_EQ(layup[0].text, "None");
    EXPECT_EQ(layup[0].strings.size(), 4u);

    const auto& solver = schema.Properties(EntityKind::Solution, "ABAQUS", "solver");
    ASSERT_FALSE(solver.empty());
    EXPECT_EQ(solver[0].name, "Foreground");
    EXPECT_TRUE(solver[0].boolean);
    EXPECT_FALSE(solver[0].isNull);

    // An unknown type, or a kind without such a table, gives an empty list and does not throw.
    EXPECT_TRUE(schema.Properties(EntityKind::Material, "NoSuchMaterial").empty());
    EXPECT_TRUE(schema.Properties(EntityKind::DofSet, "DOF Set").empty());

    Tarvik::Caeapi::Dimensions temperature;
    ASSERT_TRUE(schema.FindQuantity("Temperature", temperature));
    EXPECT_EQ(temperature.temperature, 1);
    EXPECT_EQ(temperature.absolute, 1);
    EXPECT_FALSE(schema.FindQuantity("Furlongs", temperature));
}

TEST(SchemaTest, MalformedFilesNameTheFileAndLine) {
    // mkdtemp writes the final name over the X characters, so this must be a writable array and
    // not a pointer to a literal.
    char directory[] = "/tmp/memhost_schemaXXXXXX";
    ASSERT_NE(::mkdtemp(directory), nullptr);
    std::string base = directory;
    // Each stream is a temporary, closed at the end of its statement, so the text is on disk
    // before Schema reads it.
    std::ofstream(base + "/quantities.schema") << "Length | 0 1 0 0 0 0 0\n";
    std::ofstream(base + "/material.schema") << "[Broken]\nYoungsModulus | double | Furlongs\n";
    std::ofstream(base + "/step.schema") << "Time Period | double\n";
    std::ofstream(base + "/lbc.schema") << "[Force]\nTotalForce | colour\n";

    // Built outside the try block, so the broken files must not make the constructor throw; the
    // errors are expected from Properties.
    Schema schema(base);
    struct Case {
        EntityKind kind;
        const char* type;
        const char* message;
    };
    const Case cases[] = {
        {EntityKind::Material, "Broken", "material.schema:2: unknown quantity \"Furlongs\""},
        {EntityKind::Step, "General Analysis Step", "step.schema:1: property outside a section"},
        {EntityKind::Lbc, "Force", "lbc.schema:2: unknown value kind \"colour\""},
    };
    for (const Case& c : cases) {
        try {
            schema.Properties(c.kind, c.type);
            ADD_FAILURE() << c.message;
        } catch (const std::runtime_error& e) {
            // Only part of the text has to match, so the message may also carry the temporary
            // directory, which differs from run to run.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
    // rmdir removes only an empty directory, so the files go first.
    for (const char* file : {"quantities", "material", "step", "lbc"}) {
        std::remove((base + "/" + file + ".schema").c_str());
    }
    ::rmdir(directory);
}

}  // namespace

// Every real the host holds (a double, an array of them, a material constant, a field, a
// row-column table) names its quantity in the schema, "Unitless" for a number the solver takes as
// given in every unit system: the module converts a host real by its quantity, and a real with none
// is never converted. A row without one is named with its file and line.
TEST(SchemaQuantities, EveryRealNamesItsQuantity) {
    const std::string directory = MEMHOST_SCHEMA_DIR;
    const char* const files[] = {
        "element_collector", "lbc",  "material", "mesh_collector", "physical", "region", "section",
        "solution",          "ssmo", "step"};
    const auto trimmed = [](std::string text) {
        const auto first = text.find_first_not_of(" \t\r");
        const auto last = text.find_last_not_of(" \t\r");
        // A text of blanks alone has no first character to keep and becomes empty, so a blank
        // quantity column counts as missing.
        return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
    };
    std::string untyped;
    int reals = 0;
    for (const char* file : files) {
        std::ifstream in(directory + "/" + file + ".schema");
        ASSERT_TRUE(in) << file;
        int lineNumber = 0;
        for (std::string line; std::getline(in, line);) {
            ++lineNumber;
            // Skipped lines have already been counted, so the reported number is the one an editor
            // shows.
            if (line.empty() || line[0] == '#' || line[0] == '[') {
                continue;
            }
            std::vector<std::string> fields;
            std::size_t start = 0;
            for (std::size_t bar = line.find('|'); bar != std::string::npos;
                 start = bar + 1, bar = line.find('|', start)) {
                fields.push_back(trimmed(line.substr(start, bar - start)));
            }
            fields.push_back(trimmed(line.substr(start)));
            // A row may leave out its last columns: "Time Period | double" splits into two fields,
            // and the resize adds an empty third, so the indexing below stays in range.
            fields.resize(3);
            const std::string& kinds = fields[1];
            // Matched as substrings, since the column can name an array or several kinds; a row
            // that matches more than one still counts once.
            const bool real = kinds.find("double") != std::string::npos ||
                              kinds.find("material prop") != std::string::npos ||
                              kinds.find("field") != std::string::npos ||
                              kinds.find("table") != std::string::npos;
            if (!real) {
                continue;
            }
            ++reals;
            if (fields[2].empty()) {
                untyped += std::string(file) + ".schema:" + std::to_string(lineNumber) + ": " +
                           fields[0] + "\n";
            }
        }
    }
    // Guards against an empty pass: if no row were recognised as real, the list below would be
    // empty too.
    EXPECT_GT(reals, 0);
    // Rows are gathered first and compared once, so a failure prints all of them together.
    EXPECT_EQ(untyped, "");
}
