#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

// Every record and property name the module takes from caeapi/names must be one the in-memory
// host's schema declares for that record kind; a name missing there is a name one side spells
// differently or a table the stand-in lacks. The headers are read as text, so a constant added to
// them is checked without being listed again here.

namespace {

const std::string kSchemaDir = MEMHOST_SCHEMA_DIR;
const std::string kNamesDir = kSchemaDir + "/../../caeapi/include/caeapi/names";

// The names of a schema file: the type names of its sections and the names of its properties.
struct SchemaNames {
    std::set<std::string> types;
    std::set<std::string> properties;
};

std::string Trim(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) {
        return std::string();
    }
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

SchemaNames ReadSchema(const std::string& path) {
    SchemaNames names;
    std::ifstream in(path);
    EXPECT_TRUE(in) << path;
    std::string line;
    while (std::getline(in, line)) {
        line = Trim(line);
        if (line.empty() || line[0] == '#') {
            continue;
        }
        if (line.front() == '[' && line.back() == ']') {
            names.types.insert(Trim(line.substr(
                1, line.find(':') == std::string::npos ? line.size() - 2 : line.find(':') - 1)));
        } else {
            names.properties.insert(Trim(line.substr(0, line.find('|'))));
        }
    }
    return names;
}

// One constant of a names header: its namespace, identifier and text.
struct Constant {
    std::string space;
    std::string id;
    std::string text;
};

std::vector<Constant> ReadConstants(const std::string& header) {
    static const std::regex kNamespace(R"re(^namespace (\w+) \{)re");
    static const std::regex kConstant(R"re(^inline constexpr const char\* (\w+) = "([^"]*)";)re");
    std::vector<Constant> constants;
    std::istringstream in(header);
    std::string line;
    std::string space;
    std::smatch match;
    while (std::getline(in, line)) {
        // A constant too long for one line goes on after its "=".
        std::string rest;
        while (!line.empty() && line.back() == '=' && std::getline(in, rest)) {
            line += " " + Trim(rest);
        }
        if (std::regex_search(line, match, kNamespace)) {
            space = match[1];
        } else if (std::regex_search(line, match, kConstant)) {
            constants.push_back({space, match[1], match[2]});
        }
    }
    return constants;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    EXPECT_TRUE(in) << path;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Where the names of a namespace live in the schema: the file and whether they are type names.
struct Home {
    const char* file;
    bool types;
};

const std::map<std::string, Home> kHomes = {
    {"Lbc", {"lbc", false}},
    {"LbcTypes", {"lbc", true}},
    {"Material", {"material", false}},
    {"MaterialTypes", {"material", true}},
    {"Physical", {"physical", false}},
    {"PhysicalTypes", {"physical", true}},
    {"Section", {"section", false}},
    {"SectionTypes", {"section", true}},
    {"MeshCollector", {"mesh_collector", false}},
    {"MeshCollectorTypes", {"mesh_collector", true}},
    {"ElementCollector", {"element_collector", false}},
    {"Region", {"region", false}},
    {"RegionTypes", {"region", true}},
    {"Ssmo", {"ssmo", false}},
    {"SsmoTypes", {"ssmo", true}},
    {"Step", {"step", false}},
    {"StepTypes", {"step", true}},
    {"Solution", {"solution", false}},
    {"SolutionTypes", {"solution", true}},
    {"SolverParam", {"solution", false}},
};

// Some constants are the stem of numbered names ("T" of the plies' "T1", "T2", ...; "spring dof "
// of "spring dof 1 stiffness"; "Viscoelastic" of "ViscoelasticTimeDefn"): such a stem is declared
// when a name of the schema begins with it and goes on with a digit or a capital.
bool NumberedFrom(const std::string& stem, const std::set<std::string>& known) {
    for (auto it = known.lower_bound(stem); it != known.end() && it->rfind(stem, 0) == 0; ++it) {
        const char next = it->size() > stem.size() ? (*it)[stem.size()] : '\0';
        if (std::isdigit(static_cast<unsigned char>(next)) ||
            std::isupper(static_cast<unsigned char>(next))) {
            return true;
        }
    }
    return false;
}

// "Namespace: text" of every constant of the header text that the schema does not declare.
std::set<std::string> Undeclared(const std::string& header) {
    std::map<std::string, SchemaNames> schemas;
    std::set<std::string> missing;
    for (const Constant& constant : ReadConstants(header)) {
        const auto home = kHomes.find(constant.space);
        if (home == kHomes.end()) {
            missing.insert(constant.space + ": " + constant.text + " (no schema file)");
            continue;
        }
        auto schema = schemas.find(home->second.file);
        if (schema == schemas.end()) {
            schema = schemas
                         .emplace(home->second.file,
                                  ReadSchema(kSchemaDir + "/" + home->second.file + ".schema"))
                         .first;
        }
        const std::set<std::string>& known =
            home->second.types ? schema->second.types : schema->second.properties;
        if (known.count(constant.text) == 0 && !NumberedFrom(constant.text, known)) {
            missing.insert(constant.space + ": " + constant.text);
        }
    }
    return missing;
}

const char* const kHeaders[] = {
    "LbcNames.h",           "MaterialNames.h",         "PhysicalNames.h", "SectionNames.h",
    "MeshCollectorNames.h", "ElementCollectorNames.h", "RegionNames.h",   "SsmoNames.h",
    "StepNames.h",          "SolutionNames.h",
};

// The names the module uses that the stand-in's schema leaves out on purpose, and why. A name
// leaves this list when the schema gains it; a new missing name fails the test.
const std::set<std::string> kKnownGaps = {
    // Written to the element collectors' tables, which the stand-in declares by element type
    // (the element data and a solid mesh's orientation field), not to the mesh collectors'.
    "MeshCollector: Solid Mov Field",
    "MeshCollector: element is horizontal EAD",
    "MeshCollector: section direction EAD",
    "MeshCollector: solid mov method menu",
    // Read only, and their presence changes what is written or checked; a test model that needs
    // them sets them itself.
    "MeshCollector: Inertia Property",
    "Physical: Reference Plane Location",
    "Physical: enable material orientation",
    "Solution: Inertia Relief",
    "Ssmo: PRINTtoggle",
    "Ssmo: result file type",
    "Ssmo: section points",
    "Ssmo: specify section points",
    // A step names a pre-load result file only when it has one; the check reports a step whose
    // file cannot be read.
    "Step: ABAQUS Pre-Load Results File",
    "Step: ANSYS Pre-Load Results File",
    "Step: ORVIA FLOW Pre-Load Results File",
    "Step: ORVIA THERMAL Pre-Load Results File",
    "Step: Pre-Load Results File",
    // The stems of a laminate's numbered plies ("T1", "THETA1", ...), as many as the laminate has.
    "Physical: T",
    "Physical: THETA",
};

TEST(HostNamesSchemaTest, EveryNameTheModuleUsesIsInTheSchemaOrAKnownGap) {
    std::set<std::string> missing;
    for (const char* header : kHeaders) {
        const std::string text = ReadFile(kNamesDir + "/" + header);
        ASSERT_FALSE(ReadConstants(text).empty()) << header;
        for (const std::string& name : Undeclared(text)) {
            missing.insert(name);
        }
    }
    for (const std::string& name : missing) {
        EXPECT_EQ(kKnownGaps.count(name), 1u) << name << " is not in the host's schema";
    }
    for (const std::string& gap : kKnownGaps) {
        EXPECT_EQ(missing.count(gap), 1u)
            << gap << " is declared by the schema now (or no longer used): drop it from the gaps";
    }
}

// The string literals of a source text, without those in comments.
std::vector<std::string> CodeLiterals(const std::string& source) {
    std::vector<std::string> literals;
    size_t at = 0;
    while (at < source.size()) {
        const char c = source[at];
        if (source.compare(at, 2, "//") == 0) {
            at = source.find('\n', at);
        } else if (source.compare(at, 2, "/*") == 0) {
            at = source.find("*/", at);
            at = at == std::string::npos ? at : at + 2;
        } else if (c == '\'' && at > 0 &&
                   std::isdigit(static_cast<unsigned char>(source[at - 1]))) {
            ++at;  // a digit separator
        } else if (c == '\'') {
            at = source.find('\'', at + (source.compare(at, 2, "'\\") == 0 ? 3 : 2));
            at = at == std::string::npos ? at : at + 1;
        } else if (c == '"') {
            std::string text;
            for (++at; at < source.size() && source[at] != '"'; ++at) {
                if (source[at] == '\\') {
                    text += source[at++];
                }
                text += source[at];
            }
            literals.push_back(text);
            ++at;
        } else {
            ++at;
        }
    }
    return literals;
}

// The record type names of the schema files whose types the module names (loads and
// constraints, materials, steps, simulation objects, solutions).
std::set<std::string> RecordTypeNames() {
    std::set<std::string> types;
    for (const char* file : {"lbc", "material", "step", "ssmo", "solution"}) {
        const SchemaNames names = ReadSchema(kSchemaDir + "/" + file + ".schema");
        types.insert(names.types.begin(), names.types.end());
    }
    return types;
}

TEST(HostNamesSchemaTest, TheModuleNamesRecordTypesOnlyThroughTheConstants) {
    namespace fs = std::filesystem;
    const fs::path sources = fs::path(kSchemaDir) / ".." / ".." / ".." / "src";
    // The deck reader speaks the deck's words, some of which the host also uses ("Thermal"); the
    // deck writer's analysis-type table and the banner's solver table are kept as they are.
    const std::set<std::string> keptAsTheyAre = {"export/deck/wabDeck.cpp",
                                                 "export/driver/DeckBanner.cpp"};
    const std::set<std::string> types = RecordTypeNames();
    ASSERT_GT(types.count("fixedConstraint"), 0u);
    std::set<std::string> spelledOut;
    int files = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(sources)) {
        const std::string relative = fs::relative(entry.path(), sources).generic_string();
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h") ||
            relative.rfind("reader/", 0) == 0 || keptAsTheyAre.count(relative) != 0) {
            continue;
        }
        ++files;
        for (const std::string& literal : CodeLiterals(ReadFile(entry.path().string()))) {
            if (types.count(literal) != 0) {
                spelledOut.insert(relative + ": \"" + literal + "\"");
            }
        }
    }
    EXPECT_GT(files, 100);
    EXPECT_EQ(spelledOut, std::set<std::string>());
}

TEST(HostNamesSchemaTest, LiteralsInCommentsAreNotCode) {
    EXPECT_EQ(CodeLiterals("f(\"a\"); // \"b\"\n/* \"c\" */ g('\"', \"d\\\"e\", 10'000);\n"),
              (std::vector<std::string>{"a", "d\\\"e"}));
}

TEST(HostNamesSchemaTest, ANameTheSchemaLacksIsFound) {
    const std::string header =
        "namespace Lbc {\n"
        "inline constexpr const char* kCSYSOption = \"CSYSOption\";\n"
        "inline constexpr const char* kPressure = \"Presure\";\n"
        "}  // namespace Lbc\n"
        "namespace LbcTypes {\n"
        "inline constexpr const char* kFixedConstraint = \"fixedConstraint\";\n"
        "inline constexpr const char* kLongName =\n"
        "    \"A Name Too Long For One Line\";\n"
        "inline constexpr const char* kCSYSOption = \"CSYSOption\";\n"
        "}  // namespace LbcTypes\n"
        "namespace Elsewhere {\n"
        "inline constexpr const char* kAny = \"Any\";\n"
        "}  // namespace Elsewhere\n";
    EXPECT_EQ(
        Undeclared(header),
        (std::set<std::string>{"Elsewhere: Any (no schema file)", "Lbc: Presure",
                               "LbcTypes: A Name Too Long For One Line", "LbcTypes: CSYSOption"}));
}

}  // namespace
