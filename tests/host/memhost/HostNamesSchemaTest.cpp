#include <gtest/gtest.h>

#include <algorithm>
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
// them is checked without being listed again here. The module's sources name host types and
// properties only through the constants: a literal spelt like one, or a near miss, fails.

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
    // The host spells this constraint type with a trailing blank, which a schema section name
    // (trimmed) cannot hold.
    "LbcTypes: UNIVERSAL ",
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

// The names a literal of the module's sources is measured against.
struct KnownNames {
    // A literal equal to one of these is a host name spelt out: the record types of the schema,
    // and every load and constraint type and property name (the constants and lbc.schema).
    std::set<std::string> exact;
    // The load and constraint names, against which a literal is also tried for a misspelling.
    std::set<std::string> lbc;
    // The same by their folded form (lower case, no blanks or underscores).
    std::map<std::string, std::string> lbcFolded;
};

std::string Folded(const std::string& text) {
    std::string folded;
    for (const char c : text) {
        if (c != ' ' && c != '_') {
            folded += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    return folded;
}

KnownNames ReadKnownNames() {
    KnownNames known;
    known.exact = RecordTypeNames();
    const SchemaNames lbcSchema = ReadSchema(kSchemaDir + "/lbc.schema");
    known.lbc.insert(lbcSchema.types.begin(), lbcSchema.types.end());
    known.lbc.insert(lbcSchema.properties.begin(), lbcSchema.properties.end());
    for (const Constant& constant : ReadConstants(ReadFile(kNamesDir + "/LbcNames.h"))) {
        known.lbc.insert(constant.text);
    }
    known.exact.insert(known.lbc.begin(), known.lbc.end());
    for (const std::string& name : known.lbc) {
        known.lbcFolded.emplace(Folded(name), name);
    }
    return known;
}

// Whether the edit distance of the two texts is at most two (insertions, deletions, changes).
bool WithinTwoEdits(const std::string& a, const std::string& b) {
    constexpr size_t kBand = 2;
    if ((a.size() > b.size() ? a.size() - b.size() : b.size() - a.size()) > kBand) {
        return false;
    }
    std::vector<size_t> previous(b.size() + 1);
    std::vector<size_t> current(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j) {
        previous[j] = j;
    }
    for (size_t i = 1; i <= a.size(); ++i) {
        current[0] = i;
        size_t best = current[0];
        for (size_t j = 1; j <= b.size(); ++j) {
            current[j] = std::min({previous[j] + 1, current[j - 1] + 1,
                                   previous[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
            best = std::min(best, current[j]);
        }
        if (best > kBand) {
            return false;
        }
        std::swap(previous, current);
    }
    return previous[b.size()] <= kBand;
}

// The words that make a compound name a load or constraint type ("bearingForce",
// "Forced Convection").
const char* const kLbcWords[] = {
    "Acceleration", "Acceration", "Bolt",      "Clearance",    "Constraint",
    "Contact",      "Convection", "Coupling",  "Displacement", "Flux",
    "Force",        "Gravity",    "Heat",      "Interference", "Load",
    "Moment",       "Pressure",   "Radiation", "Temperature",  "Tie",
};

bool HasLbcWord(const std::string& text) {
    return std::any_of(std::begin(kLbcWords), std::end(kLbcWords),
                       [&](const char* word) { return text.find(word) != std::string::npos; });
}

// One word joined to the next by a capital: "magnitudeDirectionMoment", "NodeIDTableForce".
bool IsCompound(const std::string& text) {
    static const std::regex kCompound(R"re([A-Za-z0-9]*[a-z0-9][A-Z][A-Za-z0-9]*)re");
    return std::regex_match(text, kCompound);
}

// Capitalised words, short joining words allowed: "Surface to Surface Contact".
bool IsTitlePhrase(const std::string& text) {
    static const std::set<std::string> kJoining = {"to", "of", "on", "per"};
    std::istringstream words(text);
    std::string word;
    int count = 0;
    while (words >> word) {
        ++count;
        if (!std::isupper(static_cast<unsigned char>(word[0])) && kJoining.count(word) == 0) {
            return false;
        }
    }
    return count > 1;
}

// Why the literal looks like a host name the module should take from a constant; empty when it
// does not. A literal spelt like a known name is one; so is a near miss of a load or constraint
// name (another case, other blanks, up to two letters off) and a text shaped like a load or
// constraint type. All-capital texts are the deck's words.
std::string LooksLikeHostName(const std::string& literal, const KnownNames& known) {
    static const std::regex kNameLike(R"re([A-Za-z0-9][A-Za-z0-9 _]*)re");
    if (known.exact.count(literal) != 0) {
        return "a host name";
    }
    if (!std::regex_match(literal, kNameLike) ||
        std::none_of(literal.begin(), literal.end(),
                     [](char c) { return std::islower(static_cast<unsigned char>(c)); })) {
        return std::string();
    }
    const auto folded = known.lbcFolded.find(Folded(literal));
    if (folded != known.lbcFolded.end()) {
        return "spelt like " + folded->second;
    }
    // A numbered name ("Temperature1") is its stem's, not a misspelling.
    const std::string stem = literal.substr(0, literal.find_last_not_of("0123456789") + 1);
    constexpr size_t kShortest = 6;
    if (literal.size() >= kShortest && (stem == literal || known.lbc.count(stem) == 0)) {
        for (const std::string& name : known.lbc) {
            if (name.size() >= kShortest && WithinTwoEdits(literal, name)) {
                return "near " + name;
            }
        }
    }
    if ((IsCompound(literal) || IsTitlePhrase(literal)) && HasLbcWord(literal)) {
        return "shaped like a load or constraint type";
    }
    return std::string();
}

// Literals that look like load or constraint names and are not ("file: \"literal\""): the
// module's own names, the deck reader's names, quantities and the deck's words. Listed by file,
// so the same text elsewhere is still checked.
const std::set<std::string> kNotHostNames = {
    // Element, coupling and section kinds; deck words.
    "check/solution/AbaqusSolutionInfo.cpp: \"Uncoupled Heat Transfer Analysis\"",
    "check/utils/CheckerUtils.cpp: \"Surface Contact\"",
    "check/utils/CheckerUtils.cpp: \"EnforcedDisplacement\"",  // a part of every such type
    "export/couplings/CouplingObjects.cpp: \"Automatic Coupling\"",
    "export/couplings/CouplingObjects.cpp: \"Constraint Equation\"",
    "export/couplings/CouplingObjects.cpp: \"Kinematic Coupling\"",
    "export/driver/DeckDriver.cpp: \"surfaces\"",
    "export/history/abqStepOutputRequests.cpp: \"directions\"",
    "export/properties/wabDeckGasketSections.cpp: \"LoadingType\"",
    // Quantity names.
    "pelmor_api/units/Quantity.cpp: \"Acceleration\"",
    "pelmor_api/units/Quantity.cpp: \"Angular_Acceleration\"",
    "pelmor_api/units/Quantity.cpp: \"Excitation Force\"",
    "pelmor_api/units/Quantity.cpp: \"Force\"",
    "pelmor_api/units/Quantity.cpp: \"Heat_Flux\"",
    "pelmor_api/units/Quantity.cpp: \"Pressure\"",
    "pelmor_api/units/Quantity.cpp: \"Reaction Force\"",
    "pelmor_api/units/Quantity.cpp: \"Temperature\"",
    // The deck reader's names for the import, and table names the import makes.
    "import/ContactGaps.cpp: \"pressure\"",
    "import/DirectionalMaterials.cpp: \"Reference Temperature\"",
    "import/DirectionalMaterials.cpp: \"Specific Heat\"",
    "import/DirectionalMaterials.cpp: \"Temperature\"",
    "import/ImportLedger.h: \"amplitudes\"",
    "import/MaterialUpload.cpp: \"Reference Temperature\"",
    "import/MaterialUpload.cpp: \"Specific Heat\"",
    "import/UploadCouplings.cpp: \"Influence Radius\"",
    "import/UploadCouplings.cpp: \"Surface\"",
    "import/UploadElements.cpp: \"Kinematic Coupling_\"",
    "import/UploadSteps.cpp: \"Heat Transfer\"",
    "import/UploadSteps.cpp: \"directions\"",
    "import/UploadSteps.cpp: \"Uncoupled Heat Transfer Analysis\"",
    "import/UploadTies.cpp: \"ConstraintRatio\"",
    "import/UploadTies.cpp: \"Tied Nset\"",
    "import/loads/BoltPreLoads.cpp: \"surface \"",
    "import/loads/Boundaries.cpp: \"Fixed constraint\"",
    "import/loads/Boundaries.cpp: \"Fixed rotation constraint \"",
    "import/loads/Boundaries.cpp: \"Fixed translation constraint \"",
    "import/loads/ConcentratedLoads.cpp: \"Node_ID_Table_Force\"",
    "import/loads/ConcentratedLoads.cpp: \"Node_ID_Table_Moment\"",
    "import/loads/ConcentratedLoads.cpp: \"force\"",
    "import/loads/DistributedLoads.cpp: \"PressureAlongEdge\"",
    "import/loads/HeatFluxes.cpp: \"heat flux\"",
    "import/loads/SpatialFacePressure.cpp: \"Pressure_\"",
    "import/loads/Temperatures.cpp: \"Fixed Temperature\"",
    "import/loads/Temperatures.cpp: \"Node_ID_Table_FixedTEmperature\"",
    "import/loads/Temperatures.cpp: \"Node_ID_Table_TempLoad\"",
    "import/loads/Temperatures.cpp: \"Temperature\"",
    // The module's own names: import operations, dialog options and items, the checker's sets and
    // messages.
    "check/lbc/LbcChecker.cpp: \"NodesWithConstraints\"",
    "check/lbc/LbcChecker.cpp: \"NodesWithLoads\"",
    "import/UploadOperations.cpp: \"UploadBoltPreLoads\"",
    "import/UploadOperations.cpp: \"UploadConcentratedFluxes\"",
    "import/UploadOperations.cpp: \"UploadConcentratedLoadTables\"",
    "import/UploadOperations.cpp: \"UploadConcentratedLoads\"",
    "import/UploadOperations.cpp: \"UploadContactInterferences\"",
    "import/UploadOperations.cpp: \"UploadContactPairs\"",
    "import/UploadOperations.cpp: \"UploadCouplings\"",
    "import/UploadOperations.cpp: \"UploadDistributedFluxes\"",
    "import/UploadOperations.cpp: \"UploadDistributedLoadsAsFields\"",
    "import/UploadOperations.cpp: \"UploadDistributedLoads\"",
    "import/UploadOperations.cpp: \"UploadRadiation\"",
    "import/UploadOperations.cpp: \"UploadTemperatureTables\"",
    "import/UploadOperations.cpp: \"UploadTemperatures\"",
    "import/UploadOperations.cpp: \"UploadTies\"",
    "main/DialogHooks.cpp: \"AbaqusClearanceBoltContact\"",
    "main/ExportOptions.cpp: \"exportConstraints\"",
    "main/ExportOptions.cpp: \"exportLoads\"",
    "main/ImportDialog.cpp: \"importSelectiveLoadAsField\"",
    "pelmor_api/errors/ConstraintCollision.cpp: \"Constraint Collision\"",
};

// "file: \"literal\" (why)" for every literal under the sources that looks like a host name,
// but for the deck reader's folder, the files kept as they are and the texts known not to be
// host names.
std::set<std::string> SpelledOutHostNames(const std::filesystem::path& sources,
                                          const KnownNames& known, int& files) {
    namespace fs = std::filesystem;
    // The deck reader speaks the deck's words, some of which the host also uses ("Thermal"); the
    // deck writer's analysis-type table and the banner's solver table are kept as they are.
    const std::set<std::string> keptAsTheyAre = {"export/deck/wabDeck.cpp",
                                                 "export/driver/DeckBanner.cpp"};
    std::set<std::string> found;
    files = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(sources)) {
        const std::string relative = fs::relative(entry.path(), sources).generic_string();
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h") ||
            relative.rfind("reader/", 0) == 0 || keptAsTheyAre.count(relative) != 0) {
            continue;
        }
        ++files;
        std::set<std::string> literals;
        for (const std::string& literal : CodeLiterals(ReadFile(entry.path().string()))) {
            literals.insert(literal);
        }
        for (const std::string& literal : literals) {
            const std::string where = relative + ": \"" + literal + "\"";
            const std::string why =
                kNotHostNames.count(where) != 0 ? "" : LooksLikeHostName(literal, known);
            if (!why.empty()) {
                found.insert(where + " (" + why + ")");
            }
        }
    }
    return found;
}

TEST(HostNamesSchemaTest, TheModuleNamesHostTypesAndPropertiesOnlyThroughTheConstants) {
    const std::filesystem::path sources =
        std::filesystem::path(kSchemaDir) / ".." / ".." / ".." / "src";
    const KnownNames known = ReadKnownNames();
    ASSERT_GT(known.exact.count("fixedConstraint"), 0u);
    ASSERT_GT(known.lbc.count("AxiXYComponentAcceleration"), 0u);
    int files = 0;
    EXPECT_EQ(SpelledOutHostNames(sources, known, files), std::set<std::string>());
    EXPECT_GT(files, 100);
}

// A tree with planted literals: each spelling of a host name fails the scan, spelt right or
// wrong; a constant, a comment, a deck word and a message pass.
TEST(HostNamesSchemaTest, APlantedHostNameLiteralFailsTheScan) {
    namespace fs = std::filesystem;
    const fs::path root =
        fs::temp_directory_path() /
        ("host_names_scan_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    fs::remove_all(root);
    fs::create_directories(root / "export" / "lbc");
    {
        std::ofstream planted(root / "export" / "lbc" / "Planted.cpp");
        planted << "// \"AxiXYComponentAcceleraton\" in a comment\n"
                   "const char* a = LbcTypes::kAxiXYComponentAcceleration;\n"
                   "const char* b = \"AxiXYComponentAcceleraton\";\n"
                   "const char* c = \"NormalForce\";\n"
                   "const char* d = \"normal force\";\n"
                   "const char* e = \"TotalMomnet\";\n"
                   "const char* f = \"sideWaysForce\";\n"
                   "const char* g = \"*CLOAD\";\n"
                   "const char* h = \"TEMPERATURE\";\n"
                   "const char* i = \"the load is not written\";\n";
    }
    int files = 0;
    const std::set<std::string> found = SpelledOutHostNames(root, ReadKnownNames(), files);
    fs::remove_all(root);
    EXPECT_EQ(files, 1);
    EXPECT_EQ(found, (std::set<std::string>{
                         "export/lbc/Planted.cpp: \"AxiXYComponentAcceleraton\" (near "
                         "AxiXYComponentAcceleration)",
                         "export/lbc/Planted.cpp: \"NormalForce\" (a host name)",
                         "export/lbc/Planted.cpp: \"TotalMomnet\" (near TotalMoment)",
                         "export/lbc/Planted.cpp: \"normal force\" (spelt like NormalForce)",
                         "export/lbc/Planted.cpp: \"sideWaysForce\" (shaped like a load or "
                         "constraint type)",
                     }));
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
