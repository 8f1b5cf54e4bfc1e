#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iomanip>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "HostBuiltModels.h"
#include "ModelRoundTrip.h"
#include "RoundTrip.h"
#include "TestPaths.h"
#include "memhost/HostBuilder.h"
#include "memhost/HostDb.h"
#include "reader/fields/FieldNumbers.h"

// The reals of whole models at the extremes of what the writer writes: every real of a round-trip
// model's data lines is replaced by a value of 13 significant digits (the writer's widest form),
// with large and small exponents, its sign kept, or by a whole number near 1e15. The model is
// imported, exported and imported again, and every such value the first host holds comes back in
// the second host with the same bits: a value the writer writes and the reader reads otherwise
// is a fault of one side. The decks are the round-trip decks of the data; which places of the
// writers their exports reach is checked against the writers' sources (RealSites.h).

namespace {

// Magnitudes of 13 significant digits, some below the writer's zero filter (1e-15), which an
// imported model does not use, and whole numbers near 1e15; each differs from the others, so a
// value that comes back as another one shows.
const char* const kExtremes[] = {
    "1.234567890123E+300", "9.876543210987E-12",  "4.567890123457E+14",  "999999999999999.",
    "2.718281828459E+07",  "1.000000000001",      "7.777777777777E+150", "3.333333333333E-07",
    "123456789012345.",    "6.543210987654E+22",  "8.888888888889E-03",  "5.050505050505E+99",
    "4.242424242424E-17",  "1.357913579136E-250",
};

bool Digit(char c) {
    return c >= '0' && c <= '9';
}

// The end of a number's mantissa and exponent at `at` (digits with a point, a point with digits,
// or digits; then an exponent of one of the letters, a sign and digits, when one stands there
// whole), or `at` when no number starts there. (Matched by hand: std::regex was most of this
// sweep's time under the sanitizers.)
std::size_t NumberEnd(const std::string& text, std::size_t at, const char* exponentLetters) {
    std::size_t end = at;
    while (end < text.size() && Digit(text[end])) {
        ++end;
    }
    const bool integral = end > at;
    if (end < text.size() && text[end] == '.') {
        std::size_t fraction = end + 1;
        while (fraction < text.size() && Digit(text[fraction])) {
            ++fraction;
        }
        if (integral || fraction > end + 1) {
            end = fraction;
        }
    }
    if (end == at) {
        return at;
    }
    if (end < text.size() && std::strchr(exponentLetters, text[end]) != nullptr &&
        text[end] != '\0') {
        std::size_t digits = end + 1;
        if (digits < text.size() && (text[digits] == '-' || text[digits] == '+')) {
            ++digits;
        }
        std::size_t exponentEnd = digits;
        while (exponentEnd < text.size() && Digit(text[exponentEnd])) {
            ++exponentEnd;
        }
        if (exponentEnd > digits) {
            end = exponentEnd;
        }
    }
    return end;
}

// A field that holds a real (a point or an exponent), not an id, a DOF or a name: blanks, a sign,
// the number, blanks, and nothing else.
bool IsReal(const std::string& field) {
    const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    std::size_t at = 0;
    while (at < field.size() && blank(field[at])) {
        ++at;
    }
    if (at < field.size() && (field[at] == '-' || field[at] == '+')) {
        ++at;
    }
    std::size_t end = NumberEnd(field, at, "eEdD");
    if (end == at) {
        return false;
    }
    while (end < field.size() && blank(field[end])) {
        ++end;
    }
    return end == field.size() && field.find_first_of(".eEdD") != std::string::npos;
}

// The field with a Fortran exponent letter (d, D) as E.
std::string WithEExponent(std::string field) {
    std::replace_if(
        field.begin(), field.end(), [](char c) { return c == 'd' || c == 'D'; }, 'E');
    return field;
}

// The deck with every non-zero real of its data lines replaced, in turn, by the extremes.
std::string WithExtremeReals(const std::string& deck, std::set<std::string>& used) {
    std::istringstream in(deck);
    std::ostringstream out;
    std::size_t next = 0;
    bool heading = false;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '*') {
            heading = line.size() >= 8 &&
                      (line.compare(0, 8, "*HEADING") == 0 || line.compare(0, 8, "*Heading") == 0);
            out << line << "\n";
            continue;
        }
        if (heading) {
            out << line << "\n";
            continue;
        }
        std::string rewritten;
        std::size_t from = 0;
        while (true) {
            const std::size_t comma = line.find(',', from);
            std::string field =
                line.substr(from, comma == std::string::npos ? comma : comma - from);
            const double original =
                IsReal(field) ? std::strtod(WithEExponent(field).c_str(), nullptr) : 0.0;
            if (original != 0.0) {
                const bool negative = field.find('-') < field.find_first_of("0123456789.");
                // A value below 0.5 takes an extreme below 0.5, so a value with a domain (a
                // Poisson's ratio) stays inside it; the sign is kept, so one above 0 stays so.
                std::string extreme = kExtremes[next++ % std::size(kExtremes)];
                while (std::fabs(original) < 0.5 && std::strtod(extreme.c_str(), nullptr) >= 0.5) {
                    extreme = kExtremes[next++ % std::size(kExtremes)];
                }
                used.insert(extreme);
                field = (negative ? "-" : "") + extreme;
            }
            rewritten += field;
            if (comma == std::string::npos) {
                break;
            }
            rewritten += ",";
            from = comma + 1;
        }
        out << rewritten << "\n";
    }
    return out.str();
}

// Every number of a host description, as the host prints it (17 significant digits).
std::multiset<double> NumbersOf(const std::string& content) {
    std::multiset<double> numbers;
    for (std::size_t at = 0; at < content.size();) {
        const bool sign = content[at] == '-' || content[at] == '+';
        const std::size_t start = sign ? at + 1 : at;
        const std::size_t end = NumberEnd(content, start, "eE");
        if (end == start) {
            ++at;
            continue;
        }
        numbers.insert(std::strtod(content.substr(at, end - at).c_str(), nullptr));
        at = end;
    }
    return numbers;
}

// The extremes of one deck there and back: every extreme the first host holds is held by the
// second with the same bits. Answers how many the first host held.
// What every deck the sweep's exports wrote must hold, and where ./dev fixpoint takes them: no
// keyword line gives a parameter without its value ("POISSON=" before a comma or at the line's
// end: a line the import refuses), and, with ORVIA_WRITER_DECKS set to a folder, a copy of the
// deck there as writer-<name>.inp, which ./dev fixpoint takes three trips deep.
void CheckWrittenDeck(const std::filesystem::path& exported, const std::string& name) {
    std::istringstream lines(ModelRoundTrip::ReadText(exported));
    for (std::string line; std::getline(lines, line);) {
        const bool keyword = line.size() > 1 && line[0] == '*' && line[1] != '*';
        for (std::size_t at = keyword ? line.find('=') : std::string::npos; at != std::string::npos;
             at = line.find('=', at + 1)) {
            const std::size_t next = line.find_first_not_of(" \t", at + 1);
            EXPECT_FALSE(next == std::string::npos || line[next] == ',')
                << "a parameter without its value: " << line;
        }
    }
    if (const char* folder = std::getenv("ORVIA_WRITER_DECKS")) {
        std::filesystem::copy_file(exported,
                                   std::filesystem::path(folder) / ("writer-" + name + ".inp"),
                                   std::filesystem::copy_options::overwrite_existing);
    }
}

int SweepDeck(const std::filesystem::path& source, const RoundTrip::Scratch& scratch) {
    std::set<std::string> used;
    const std::string deck = WithExtremeReals(ModelRoundTrip::ReadText(source), used);
    const RoundTrip::Trip trip =
        RoundTrip::Run(scratch.Write(source.stem().string() + ".inp", deck));
    EXPECT_TRUE(ModelRoundTrip::WentThrough(trip));
    if (!trip.exportedDeck.empty() && std::filesystem::exists(trip.exportedDeck)) {
        CheckWrittenDeck(trip.exportedDeck, "reals-" + source.stem().string());
    }
    const std::multiset<double> before = NumbersOf(trip.first.content);
    const std::multiset<double> after = NumbersOf(trip.second.content);
    int held = 0;
    for (const std::string& text : used) {
        for (const double value :
             {std::strtod(text.c_str(), nullptr), -std::strtod(text.c_str(), nullptr)}) {
            if (before.count(value) == 0) {
                continue;
            }
            ++held;
            EXPECT_NE(after.count(value), 0u)
                << text << " is held by the first host and not by the second\n"
                << ModelRoundTrip::ReadText(trip.exportedDeck);
        }
    }
    return held;
}

// Every number of a deck as the import reads a real field: each comma-separated field of every
// line, a keyword line's parameters by their values (after '='), comments left out.
std::multiset<double> NumbersOfDeck(const std::string& deck) {
    std::multiset<double> numbers;
    std::istringstream in(deck);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("**", 0) == 0) {
            continue;
        }
        std::istringstream fields(line);
        for (std::string field; std::getline(fields, field, ',');) {
            const std::size_t equals = field.find('=');
            double value = 0.0;
            if (PelmorOrvia::ReadRealField(
                    equals == std::string::npos ? field : field.substr(equals + 1), value)) {
                numbers.insert(value);
            }
        }
    }
    PelmorOrvia::RefusedNumber::Clear();
    return numbers;
}

// A host-built model there and back, judged as the model says: every value it held is held by
// the host the export is imported into, or is among the numbers of the deck, with its bits. A
// value the writer derives (a product, degrees from radians) is among the deck's numbers either
// way, to the 13 significant digits the writer gives a field that would pass 20 characters.
void SweepBuilt(const HostBuilt::Model& model, const RoundTrip::Scratch& scratch) {
    Memhost::HostBuilder builder;
    HostBuilt::Extremes extremes;
    try {
        model.build(builder, extremes);
    } catch (const std::exception& error) {
        FAIL() << "the model could not be built: " << error.what();
    }
    const RoundTrip::Trip trip =
        RoundTrip::RunBuilt(builder.Db(), scratch.Folder() / (model.name + ".inp"));
    ASSERT_TRUE(trip.exported) << ::testing::PrintToString(trip.exportStatus);
    CheckWrittenDeck(trip.exportedDeck, "built-" + model.name);
    const std::string deck = ModelRoundTrip::ReadText(trip.exportedDeck);
    const std::multiset<double> written = NumbersOfDeck(deck);
    const bool reimported = model.judged == HostBuilt::Judged::kReimported;
    if (reimported) {
        ASSERT_TRUE(trip.second.done) << ::testing::PrintToString(trip.second.status) << deck;
    }
    const std::multiset<double> back = reimported ? NumbersOf(trip.second.content) : written;
    for (const double value : extremes.Held()) {
        EXPECT_NE(back.count(value), 0u)
            << std::setprecision(17) << value << " is held by the built host and not by "
            << (reimported ? "the host its deck is imported into" : "the numbers of its deck")
            << "\n"
            << deck << (reimported ? ::testing::PrintToString(trip.second.status) : "");
    }
    for (const double value : extremes.WrittenOnly()) {
        const double near = 5e-13 * std::fabs(value);
        EXPECT_TRUE(written.lower_bound(value - near) != written.upper_bound(value + near))
            << std::setprecision(17) << value << " is not among the numbers of the deck\n"
            << deck;
    }
}

// The decks the sweep takes: every round-trip deck of the data (the models and suite decks the
// other round trips take, and the decks under roundtrip/reals that reach the writers those leave),
// found on disk so that a deck added there is swept without a change here.
std::vector<std::filesystem::path> SweptDecks() {
    const std::filesystem::path root =
        std::filesystem::path(orvia_test::kTestDataDir) / "roundtrip";
    std::vector<std::filesystem::path> decks;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.path().extension() == ".inp") {
            decks.push_back(entry.path());
        }
    }
    std::sort(decks.begin(), decks.end());
    return decks;
}

using Site = std::pair<std::string, int>;

// Every place in the writers' sources (src/export) that formats a real: a call of writeReal,
// formatReal or composeReal, by its file (from src/export/ on) and the line its name is on. Not
// a place: their declarations and definitions (the name after a type or "wabDeck::") and the
// deck's own calls that hand their caller's place on (", file, line)").
// A call's line text and the line its statement begins on: GCC names a call by the line of its
// name, clang by the line its whole expression begins on (the first of a chain of writes split
// over lines), so a place reached is found by either.
struct Call {
    std::string text;
    int statementLine = 0;
};

// Where a call of writeReal, formatReal or composeReal begins on a line of code: the name as a
// word of its own, blanks, then '('.
std::vector<std::size_t> RealCallsOn(const std::string& code) {
    const auto wordCharacter = [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
    };
    std::vector<std::size_t> positions;
    for (const std::string name : {"writeReal", "formatReal", "composeReal"}) {
        for (std::size_t at = code.find(name); at != std::string::npos;
             at = code.find(name, at + 1)) {
            if (at > 0 && wordCharacter(code[at - 1])) {
                continue;
            }
            std::size_t open = at + name.size();
            while (open < code.size() && std::isspace(static_cast<unsigned char>(code[open]))) {
                ++open;
            }
            if (open < code.size() && code[open] == '(') {
                positions.push_back(at);
            }
        }
    }
    std::sort(positions.begin(), positions.end());
    return positions;
}

std::map<Site, Call> RealCallsInWriters() {
    const std::filesystem::path root =
        std::filesystem::path(orvia_test::kTestDataDir).parent_path().parent_path() / "src" /
        "export";
    std::map<Site, Call> calls;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const std::string ext = entry.path().extension().string();
        if (ext != ".cpp" && ext != ".h") {
            continue;
        }
        const std::string file = entry.path().lexically_relative(root).generic_string();
        std::istringstream in(ModelRoundTrip::ReadText(entry.path()));
        std::string before;  // the code before the line, its comments left out
        int number = 0;
        int statementLine = 1;
        for (std::string line; std::getline(in, line);) {
            ++number;
            const std::string code = line.substr(0, line.find("//"));
            const std::size_t end = before.find_last_not_of(" \t\n");
            if (end == std::string::npos || std::strchr(";{}", before[end]) != nullptr) {
                statementLine = number;
            }
            for (const std::size_t position : RealCallsOn(code)) {
                std::string ahead = before + code.substr(0, position);
                while (!ahead.empty() && std::isspace(static_cast<unsigned char>(ahead.back()))) {
                    ahead.pop_back();
                }
                const char last = ahead.empty() ? ';' : ahead.back();
                const bool afterWord =
                    std::isalnum(static_cast<unsigned char>(last)) || last == '_';
                const bool returned =
                    ahead.size() >= 6 && ahead.compare(ahead.size() - 6, 6, "return") == 0;
                const bool declared =
                    (afterWord && !returned) || last == ':' || last == '&' || last == '*';
                const bool handedOn = code.find(", file, line)", position) != std::string::npos;
                if (!declared && !handedOn) {
                    calls[{file, number}] = {line, statementLine};
                }
            }
            before += code + "\n";
            if (before.size() > 4096) {
                before.erase(0, before.size() - 4096);
            }
        }
    }
    return calls;
}

std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t");
    const std::size_t last = text.find_last_not_of(" \t");
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

// The places the sweep does not reach yet (writers of host objects no deck of it makes), one
// "file | call" a line; lines beginning with '#' are remarks.
const char* const kNotReachedYet = "roundtrip/reals/not-reached-yet.txt";

std::multiset<std::string> NotReachedYet() {
    std::multiset<std::string> places;
    std::istringstream in(
        ModelRoundTrip::ReadText(std::filesystem::path(orvia_test::kTestDataDir) / kNotReachedYet));
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line[0] != '#') {
            places.insert(line);
        }
    }
    return places;
}

std::set<Site> ReadSites(const std::filesystem::path& path) {
    std::set<Site> sites;
    std::istringstream in(ModelRoundTrip::ReadText(path));
    for (std::string line; std::getline(in, line);) {
        const std::size_t colon = line.rfind(':');
        if (colon != std::string::npos) {
            sites.emplace(line.substr(0, colon), std::stoi(line.substr(colon + 1)));
        }
    }
    return sites;
}

// Sets an environment variable for the object's life.
class EnvironmentSetting {
  public:
    EnvironmentSetting(const char* name, const std::string& value) : name_(name) {
        ::setenv(name, value.c_str(), 1);
    }
    ~EnvironmentSetting() { ::unsetenv(name_); }
    EnvironmentSetting(const EnvironmentSetting&) = delete;
    EnvironmentSetting& operator=(const EnvironmentSetting&) = delete;

  private:
    const char* name_;
};

// The sweep over every deck, and what it reached: every place in the writers that formats a real
// was reached by some export of the sweep, but for those the data names as not reached yet (so a
// writer added later fails here until a deck of the sweep takes it), and every place the exports
// reached is one of them (so the search of the sources finds what the exports do).
TEST(ExtremeRealsRoundTrip, EveryWriterRealIsSweptAndComesBackWithItsBits) {
    RoundTrip::Scratch scratch;
    const std::filesystem::path log = scratch.Folder() / "real-sites.txt";
    {
        const EnvironmentSetting recording("ORVIA_EXPORT_REAL_SITES", log.string());
        for (const std::filesystem::path& deck : SweptDecks()) {
            SCOPED_TRACE(deck.string());
            SweepDeck(deck, scratch);
        }
        // Host-built models: the writers of objects no deck's import makes.
        for (const HostBuilt::Model& model : HostBuilt::AllModels()) {
            SCOPED_TRACE("host-built model " + model.name +
                         (model.judged == HostBuilt::Judged::kReimported
                              ? " (judged by the import of its deck)"
                              : " (judged by the numbers of its deck: " + model.why + ")"));
            SweepBuilt(model, scratch);
        }
    }
    const std::set<Site> reached = ReadSites(log);
    const std::map<Site, Call> calls = RealCallsInWriters();
    ASSERT_FALSE(calls.empty());
    // The places not reached, each as "file | call" (the line's code without its indent), against
    // the ones the data names as not reached yet: a place missing there is a new real field no
    // deck of the sweep takes; a place named there that the sweep now reaches is taken off.
    std::multiset<std::string> unreached;
    std::set<Site> callLines;
    for (const auto& [site, call] : calls) {
        callLines.insert(site);
        callLines.emplace(site.first, call.statementLine);
    }
    for (const auto& [site, call] : calls) {
        const std::string& text = call.text;
        if (reached.count(site) == 0 && reached.count({site.first, call.statementLine}) == 0) {
            unreached.insert(site.first + " | " + Trimmed(text));
        }
    }
    const std::multiset<std::string> known = NotReachedYet();
    // Each place as many times as it is unreached (or named) past the other side.
    const auto excess = [](const std::multiset<std::string>& more,
                           const std::multiset<std::string>& fewer) {
        std::string text;
        for (auto it = more.begin(); it != more.end(); it = more.upper_bound(*it)) {
            for (std::size_t n = fewer.count(*it); n < more.count(*it); ++n) {
                text += *it + "\n";
            }
        }
        return text;
    };
    const std::string added = excess(unreached, known);
    const std::string taken = excess(known, unreached);
    EXPECT_EQ(added, "") << "places that format a real which no deck of the sweep reaches ("
                         << unreached.size() << " of " << calls.size() << " unreached in all)";
    EXPECT_EQ(taken, "") << "places named in " << kNotReachedYet
                         << " that the sweep reaches now (take them off)";
    for (const Site& site : reached) {
        EXPECT_NE(callLines.count(site), 0u)
            << site.first << ":" << site.second
            << " formatted a real but the search of the writers' sources did not find it";
    }
}

// A soft brick (E = 1e-10) held at x = 0 and pulled at x = 1 by four forces of 2.5e-17: each value
// lies below the host's zero filter, and the export of the imported model writes it as read. ccx
// computes the same stretch from both decks, 1e-16 / 1e-10 = 1e-6 (a load written as 0 leaves
// the brick where it was).
TEST(ValuesBelowTheZeroFilter, ComeBackAsTheDeckGaveThem) {
    RoundTrip::Scratch scratch;
    const std::string deck =
        "*NODE, NSET=NALL\n"
        "1, 0., 0., 0.\n2, 1., 0., 0.\n3, 1., 1., 0.\n4, 0., 1., 0.\n"
        "5, 0., 0., 1.\n6, 1., 0., 1.\n7, 1., 1., 1.\n8, 0., 1., 1.\n"
        "*ELEMENT, TYPE=C3D8, ELSET=EALL\n1, 1, 2, 3, 4, 5, 6, 7, 8\n"
        "*NSET, NSET=FAR\n2, 3, 6, 7\n"
        "*MATERIAL, NAME=SOFT\n*ELASTIC\n1.E-10, 0.\n"
        "*SOLID SECTION, ELSET=EALL, MATERIAL=SOFT\n"
        "*BOUNDARY\n1, 1, 3\n4, 1, 1\n4, 3, 3\n5, 1, 2\n8, 1, 1\n"
        "*STEP\n*STATIC\n*CLOAD\n2, 1, 2.5E-17\n3, 1, 2.5E-17\n6, 1, 2.5E-17\n7, 1, 2.5E-17\n"
        "*NODE PRINT, NSET=FAR\nU\n*END STEP\n";
    const std::filesystem::path original = scratch.Write("soft.inp", deck);
    const RoundTrip::Trip trip = RoundTrip::Run(original);
    ASSERT_TRUE(ModelRoundTrip::WentThrough(trip));
    const std::string exported = ModelRoundTrip::ReadText(trip.exportedDeck);
    EXPECT_NE(exported.find("2.5E-17"), std::string::npos) << exported;
    if (!RoundTrip::HaveCcx()) {
        GTEST_SKIP() << "ccx is not installed";
    }
    std::string failure;
    const std::vector<RoundTrip::DatBlock> expected = RoundTrip::RunCcx(original, failure);
    ASSERT_EQ(failure, "");
    ASSERT_EQ(expected.size(), 1u);
    for (const std::vector<double>& row : expected[0].rows) {
        ASSERT_EQ(row.size(), 4u);
        EXPECT_NEAR(row[1], 1e-6, 1e-12);
    }
    const std::vector<RoundTrip::DatBlock> actual =
        RoundTrip::RunCcx(scratch.Write("soft_back.inp", exported), failure);
    ASSERT_EQ(failure, "");
    EXPECT_EQ(RoundTrip::ResultDifference(expected, actual), "") << exported;
}

}  // namespace
