/*
 * Runs keyword lines through DeckScanner and through a table-driven model of it, and compares both
 * the token and the route by which it was found. The tables serve twice: ModelOutcome matches
 * lines against them, and KnownSpellings draws from them the spellings that SpellingVariants then
 * distorts. The sweep joins the resulting lines into one deck, so ScannedOutcomes has to hand back
 * one outcome per line in the same order, because the comparison goes by index. A second test
 * scans chosen lines one at a time and holds the scanner and the model to outcomes written out by
 * hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "reader/scanner/DeckScanner.h"

using namespace PelmorOrvia;

// The keyword spellings the scanner recognised when its direct rules and lookup rows were still
// written by hand, kept here as a model of that scanner: the direct rules as regular
// expressions, the lookup rows as they stood. Every spelling the model knows, in many variants
// of case, blanks, line ends, abbreviation and extra text, must give the model's token by the
// model's path (direct rule, lookup, unknown). The model's tables are frozen: a change of the
// keyword list that changes what a deck spells is a change of this test too.
namespace {

// SpellingOfRule also reads the pattern, and it understands only plain characters, a backslash
// with one character after it, and the class [ \t] followed by a one-character quantifier. A rule
// written with any other regex syntax would still match, but would yield a wrong spelling and a
// wrong first word in ModelOutcome.
struct SpellingDirectRule {
    const char* pattern;  // ECMAScript, matched against the whole keyword text, any case
    int token;
};

// In rule order: of two rules matching the whole keyword text, the first wins.
const SpellingDirectRule kSpellingDirectRules[] = {
    {"\\*AMPLITUDE[ \\t]*", KW_AMPLITUDE},
    {"\\*BEAM[ \\t]*GENERAL[ \\t]+SECTION[ \\t]*", KW_BEAM_GENERAL_SECTION},
    {"\\*BEAM[ \\t]*SECTION[ \\t]*", KW_BEAM_SECTION},
    {"\\*BOUNDARY[ \\t]*", KW_BOUNDARY},
    {"\\*BUCKLE[ \\t]*", KW_BUCKLE},
    {"\\*CENTROID[ \\t]*", KW_CENTROID},
    {"\\*CFILM[ \\t]*", KW_CFILM},
    {"\\*CFLUX[ \\t]*", KW_CFLUX},
    {"\\*CHANGE[ \\t]*FRICTION[ \\t]*", KW_CHANGE_FRICTION},
    {"\\*CLEARANCE[ \\t]*", KW_CLEARANCE},
    {"\\*CLOAD[ \\t]*", KW_CLOAD},
    {"\\*CONDUCTIVITY[ \\t]*", KW_CONDUCTIVITY},
    {"\\*CONTACT[ \\t]*PAIR[ \\t]*", KW_CONTACT_PAIR},
    {"\\*COUPLING[ \\t]*", KW_COUPLING},
    {"\\*CREEP[ \\t]*", KW_CREEP},
    {"\\*DENSITY[ \\t]*", KW_DENSITY},
    {"\\*DFLUX[ \\t]*", KW_DFLUX},
    {"\\*DLOAD[ \\t]*", KW_DLOAD},
    {"\\*DSLOAD[ \\t]*", KW_DSLOAD},
    {"\\*DISTRIBUTING[ \\t]*", KW_DISTRIBUTING},
    {"\\*ELASTIC[ \\t]*", KW_ELASTIC},
    {"\\*ELCOPY[ \\t]*", KW_ELCOPY},
    {"\\*ELEMENT[ \\t]*", KW_ELEMENT},
    {"\\*ELGEN[ \\t]*", KW_ELGEN},
    {"\\*ELSET[ \\t]*", KW_ELSET},
    {"\\*EL[ \\t]*PRINT[ \\t]*", KW_EL_PRINT},
    {"\\*END[ \\t]*STEP[ \\t]*", KW_END_STEP},
    {"\\*EQUATION[ \\t]*", KW_EQUATION},
    {"\\*EXPANSION[ \\t]*", KW_EXPANSION},
    {"\\*FAIL[ \\t]*STRAIN[ \\t]*", KW_FAIL_STRAIN},
    {"\\*FAIL[ \\t]*STRESS[ \\t]*", KW_FAIL_STRESS},
    {"\\*FILM[ \\t]*", KW_FILM},
    {"\\*FILM[ \\t]*PROPERTY[ \\t]*", KW_FILM_PROPERTY},
    {"\\*FREQUENCY[ \\t]*", KW_FREQUENCY},
    {"\\*FRICTION[ \\t]*", KW_FRICTION},
    {"\\*GAP[ \\t]*CONDUCTANCE[ \\t]*", KW_GAP_CONDUCTANCE},
    {"\\*GASKET[ \\t]*SECTION[ \\t]*", KW_GASKET_SECTION},
    {"\\*HEADING[ \\t]*", KW_HEADING},
    {"\\*HEAT[ \\t]*TRANSFER", KW_HEAT_TRANSFER},
    {"\\*HYPERELASTIC[ \\t]*", KW_HYPERELASTIC},
    {"\\*HYPERFOAM[ \\t]*", KW_HYPERFOAM},
    {"\\*INITIAL[ \\t]*CONDITIONS[ \\t]*", KW_INITIAL_CONDITIONS},
    {"\\*LATENT[ \\t]*HEAT[ \\t]*", KW_LATENT_HEAT},
    {"\\*KINEMATIC[ \\t]*COUPLING[ \\t]*", KW_KINEMATIC_COUPLING},
    {"\\*KINEMATIC[ \\t]*", KW_KINEMATIC},
    {"\\*MASS[ \\t]*", KW_MASS},
    {"\\*MATERIAL[ \\t]*", KW_MATERIAL},
    {"\\*MEMBRANE[ \\t]*SECTION[ \\t]*", KW_MEMBRANE_SECTION},
    {"\\*MODEL[ \\t]*CHANGE[ \\t]*", KW_MODEL_CHANGE},
    {"\\*MPC[ \\t]*", KW_MPC},
    {"\\*NCOPY[ \\t]*", KW_NCOPY},
    {"\\*NFILL[ \\t]*", KW_NFILL},
    {"\\*NGEN[ \\t]*", KW_NGEN},
    {"\\*NMAP[ \\t]*", KW_NMAP},
    {"\\*NODE[ \\t]*", KW_NODE},
    {"\\*NODAL[ \\t]*THICKNESS", KW_NODAL_THICKNESS},
    {"\\*NSET[ \\t]*", KW_NSET},
    {"\\*ORIENTATION[ \\t]*", KW_ORIENTATION},
    {"\\*PLASTIC[ \\t]*", KW_PLASTIC},
    {"\\*PHYSICAL[ \\t]*CONSTANTS[ \\t]*", KW_PHYSICAL_CONSTANTS},
    {"\\*PRE-TENSION[ \\t]*SECTION[ \\t]*", KW_PRE_TENSION_SECTION},
    {"\\*RIGID[ \\t]*BODY[ \\t]*", KW_RIGID_BODY},
    {"\\*ROTARY[ \\t]*INERTIA[ \\t]*", KW_ROTARY_INERTIA},
    {"\\*RADIATE[ \\t]*", KW_RADIATE},
    {"\\*SFILM[ \\t]*", KW_SFILM},
    {"\\*SHEAR[ \\t]*CENTER[ \\t]*", KW_SHEAR_CENTER},
    {"\\*SHELL[ \\t]*SECTION[ \\t]*", KW_SHELL_SECTION},
    {"\\*SOLID[ \\t]*SECTION[ \\t]*", KW_SOLID_SECTION},
    {"\\*SPECIFIC[ \\t]*HEAT[ \\t]*", KW_SPECIFIC_HEAT},
    {"\\*SPRING[ \\t]*", KW_SPRING},
    {"\\*STEP[ \\t]*", KW_STEP},
    {"\\*STATIC[ \\t]*", KW_STATIC},
    {"\\*SURFACE[ \\t]*", KW_SURFACE},
    {"\\*SYSTEM[ \\t]*", KW_SYSTEM},
    {"\\*TEMPERATURE[ \\t]*", KW_TEMPERATURE},
    {"\\*TIE[ \\t]*", KW_TIE},
    {"\\*TRANSFORM[ \\t]*", KW_TRANSFORM},
    {"\\*BIAXIAL[ \\t]*TEST[ \\t]*", KW_BIAXIAL_TEST_DATA},
    {"\\*PLANAR[ \\t]*TEST[ \\t]*", KW_PLANAR_TEST_DATA},
    {"\\*UNIAXIAL[ \\t]*TEST[ \\t]*", KW_UNIAXIAL_TEST_DATA},
    {"\\*VISCOELASTIC[ \\t]*", KW_VISCOELASTIC},
    {"\\*VOLUMETRIC[ \\t]*TEST[ \\t]*", KW_VOLUMETRIC_TEST_DATA},
    {"\\*SHEAR[ \\t]*TEST[ \\t]*", KW_SHEAR_TEST_DATA},
    {"\\*COMBINED[ \\t]*TEST[ \\t]*", KW_COMBINED_TEST_DATA},
    {"\\*SECTION[ \\t]*", KW_SECTION_POINTS},
    {"\\*CONTROLS[ \\t]*", KW_CONTROLS},
};

// The text is compared with a keyword that has been put in upper case and stripped of blanks, so a
// row holding a blank or a small letter could not match. "*Surface Definition" becomes
// "*SURFACEDEFINITION" and gives KW_SURFACE.
struct SpellingExactRow {
    const char* text;
    int token;
};

// Many rows repeat the keyword of a direct rule. They catch what the rule's pattern refuses, such
// as a blank inside a word: "*SF ILM" fails the rule but is cleaned to "*SFILM" and found here. A
// keyword with a rule and no row, such as CLEARANCE, is unknown in that case.
const SpellingExactRow kSpellingExactRows[] = {
    {"*AMPLITUDE", KW_AMPLITUDE},
    {"*BEAMGENERALSECTION", KW_BEAM_GENERAL_SECTION},
    {"*BEAMSECTION", KW_BEAM_SECTION},
    {"*BOUNDARY", KW_BOUNDARY},
    {"*BUCKLE", KW_BUCKLE},
    {"*CENTROID", KW_CENTROID},
    {"*CFILM", KW_CFILM},
    {"*CFLUX", KW_CFLUX},
    {"*CHANGEFRICTION", KW_CHANGE_FRICTION},
    {"*CLOAD", KW_CLOAD},
    {"*CONDUCTIVITY", KW_CONDUCTIVITY},
    {"*COUPLING", KW_COUPLING},
    {"*CREEP", KW_CREEP},
    {"*DENSITY", KW_DENSITY},
    {"*DFLUX", KW_DFLUX},
    {"*DLOAD", KW_DLOAD},
    {"*DISTRIBUTING", KW_DISTRIBUTING},
    {"*DSLOAD", KW_DSLOAD},
    {"*ELASTIC", KW_ELASTIC},
    {"*ELEMENT", KW_ELEMENT},
    {"*ELGEN", KW_ELGEN},
    {"*ELSET", KW_ELSET},
    {"*ELPRINT", KW_EL_PRINT},
    {"*ENDSTEP", KW_END_STEP},
    {"*EQUATION", KW_EQUATION},
    {"*EXPANSION", KW_EXPANSION},
    {"*FAILSTRAIN", KW_FAIL_STRAIN},
    {"*FAILSTRESS", KW_FAIL_STRESS},
    {"*FREQUENCY", KW_FREQUENCY},
    {"*GASKETSECTION", KW_GASKET_SECTION},
    {"*GASKETBEHAVIOR", KW_GASKET_BEHAVIOR},
    {"*GASKETELASTICITY", KW_GASKET_ELASTICITY},
    {"*GASKETTHICKNESSBEHAVIOR", KW_GASKET_THICKNESS_BEHAVIOR},
    {"*HEADING", KW_HEADING},
    {"*HEATTRANSFER", KW_HEAT_TRANSFER},
    {"*HYPERELASTIC", KW_HYPERELASTIC},
    {"*HYPERFOAM", KW_HYPERFOAM},
    {"*LATENTHEAT", KW_LATENT_HEAT},
    {"*KINEMATICCOUPLING", KW_KINEMATIC_COUPLING},
    {"*KINEMATIC", KW_KINEMATIC},
    {"*MASS", KW_MASS},
    {"*MATERIAL", KW_MATERIAL},
    {"*MEMBRANESECTION", KW_MEMBRANE_SECTION},
    {"*MPC", KW_MPC},
    {"*NCOPY", KW_NCOPY},
    {"*NFILL", KW_NFILL},
    {"*NGEN", KW_NGEN},
    {"*NMAP", KW_NMAP},
    {"*NODE", KW_NODE},
    {"*NSET", KW_NSET},
    {"*ORIENTATION", KW_ORIENTATION},
    {"*PLASTIC", KW_PLASTIC},
    {"*PHYSICALCONSTANTS", KW_PHYSICAL_CONSTANTS},
    {"*ROTARYINERTIA", KW_ROTARY_INERTIA},
    {"*SFILM", KW_SFILM},
    {"*FILM", KW_FILM},
    {"*FILMPROPERTY", KW_FILM_PROPERTY},
    {"*SHEARCENTER", KW_SHEAR_CENTER},
    {"*SHELLSECTION", KW_SHELL_SECTION},
    {"*SOLIDSECTION", KW_SOLID_SECTION},
    {"*SPECIFICHEAT", KW_SPECIFIC_HEAT},
    {"*SPRING", KW_SPRING},
    {"*STEP", KW_STEP},
    {"*STATIC", KW_STATIC},
    {"*SURFACE", KW_SURFACE},
    {"*SURFACEDEFINITION", KW_SURFACE},
    {"*SURFACEINTERACTION", KW_SURFACE_INTERACTION},
    {"*SURFACEBEHAVIOR", KW_SURFACE_BEHAVIOR},
    {"*SYSTEM", KW_SYSTEM},
    {"*TEMPERATURE", KW_TEMPERATURE},
    {"*TIE", KW_TIE},
    {"*TRANSFORM", KW_TRANSFORM},
    {"*PRE-TENSIONSECTION", KW_PRE_TENSION_SECTION},
    {"*CONTACTINTERFERENCE", KW_CONTACT_INTERFERENCE},
    {"*OUTPUT", KW_OUTPUT},
    {"*CONTROLS", KW_CONTROLS},
};

// A row of this kind accepts whatever follows its leading characters, so "*EL PRINTED" still
// counts as KW_EL_PRINT.
struct SpellingPrefixRow {
    const char* text;
    // Counts the asterisk and must not exceed the length of the text, since the comparison reads
    // that many characters from it.
    std::size_t length;  // how many leading characters must match
    int token;
};

// In most rows the length covers the whole text. The last three stop short of it: 12 characters of
// "*SHEARTESTDATA" are "*SHEARTESTDA", so a deck may leave off the final "TA".
const SpellingPrefixRow kSpellingPrefixRows[] = {
    {"*CONTACTPAIR", 12, KW_CONTACT_PAIR},
    {"*BIAXIALTESTDATA", 16, KW_BIAXIAL_TEST_DATA},
    {"*PLANARTESTDATA", 15, KW_PLANAR_TEST_DATA},
    {"*UNIAXIALTESTDATA", 17, KW_UNIAXIAL_TEST_DATA},
    {"*VOLUMETRICTESTDATA", 19, KW_VOLUMETRIC_TEST_DATA},
    {"*CONTACTFILE", 12, KW_CONTACT_FILE},
    {"*CONTACTPRINT", 13, KW_CONTACT_PRINT},
    {"*CONTACTOUTPUT", 14, KW_CONTACT_OUTPUT},
    {"*NODEFILE", 9, KW_NODE_FILE},
    {"*NODEPRINT", 10, KW_NODE_PRINT},
    {"*NODEOUTPUT", 11, KW_NODE_OUTPUT},
    {"*ELFILE", 7, KW_EL_FILE},
    {"*ELPRINT", 8, KW_EL_PRINT},
    {"*ELEMENTOUTPUT", 14, KW_ELEMENT_OUTPUT},
    {"*SECTIONPOINTS", 14, KW_SECTION_POINTS},
    {"*MODELCHANGE", 12, KW_MODEL_CHANGE},
    {"*VISCOELASTIC", 12, KW_VISCOELASTIC},
    {"*SHEARTESTDATA", 12, KW_SHEAR_TEST_DATA},
    {"*COMBINEDTESTDATA", 12, KW_COMBINED_TEST_DATA},
};

// The order of the values is used as an index into the path names of the output operator below, so
// the two lists must change together.
enum class SpellingPath { Direct, Lookup, Unknown };

// The token alone would hide a change of route: "*SFILM" gives KW_SFILM by its rule and, with a
// stray carriage return, by its row.
struct SpellingOutcome {
    int token;
    SpellingPath path;
};

bool operator==(const SpellingOutcome& a, const SpellingOutcome& b) {
    return a.token == b.token && a.path == b.path;
}

// Lets a failed EXPECT_EQ print the token's name and the route in place of raw bytes.
std::ostream& operator<<(std::ostream& out, const SpellingOutcome& o) {
    static const char* const kPaths[] = {"direct", "lookup", "unknown"};
    return out << DeckTokenName(o.token) << " by " << kPaths[static_cast<int>(o.path)];
}

// Changes the ASCII letters a to z only, so the result does not depend on the locale. The text is
// taken by value and the caller's string stays as it was.
std::string SpellingUpper(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return text;
}

// The direct rule's own spelling: its words with one blank between them.
std::string SpellingOfRule(const char* pattern) {
    std::string text;
    for (const char* p = pattern; *p != '\0';) {
        // The five characters compared are the class as it stands in the pattern, with a backslash
        // and a t, not a real tab.
        if (std::strncmp(p, "[ \\t]", 5) == 0) {
            text += ' ';
            // Six characters are skipped: the five of the class and the * or + behind it. One
            // blank stands for either quantifier.
            p += 6;
        } else if (*p == '\\') {
            // An escaped character stands for itself, so the leading \* gives the asterisk of the
            // keyword.
            text += p[1];
            p += 2;
        } else {
            text += *p++;
        }
    }
    // Most patterns end in a blank class, which has just added a blank that is no part of the
    // spelling: "\*NODE[ \t]*" gives "*NODE " and then "*NODE".
    while (!text.empty() && text.back() == ' ') {
        text.pop_back();
    }
    return text;
}

// What the hand-written scanner made of a keyword line (one line with its line end, if any).
SpellingOutcome ModelOutcome(const std::string& line) {
    // Compiled once and kept, since the sweep calls this function for each of its lines. The order
    // is that of the rule table, because the loop below uses one index for both.
    static const std::vector<std::regex> rules = [] {
        std::vector<std::regex> compiled;
        for (const SpellingDirectRule& rule : kSpellingDirectRules) {
            compiled.emplace_back(rule.pattern, std::regex::ECMAScript | std::regex::icase);
        }
        return compiled;
    }();
    // A carriage return before a line feed is gone as the deck is read; the keyword text runs
    // to the first comma or line feed.
    std::string read;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // Only the carriage return directly before the line feed goes. Of "\r\r\n" the first one
        // stays in the keyword text, where no direct rule accepts it, and the line falls through
        // to the lookup.
        if (!(line[i] == '\r' && i + 1 < line.size() && line[i + 1] == '\n')) {
            read += line[i];
        }
    }
    // Without a comma or line feed the search gives npos, and the whole line is the keyword text.
    const std::string text = read.substr(0, read.find_first_of(",\n"));
    const std::string upper = SpellingUpper(text);
    for (std::size_t i = 0; i < rules.size(); ++i) {
        const std::string lead = SpellingOfRule(kSpellingDirectRules[i].pattern);
        const std::string firstWord = lead.substr(0, lead.find(' '));
        // The comparison of the first word only saves time by sparing most lines the regex. It
        // cannot turn away a line the rule would accept, because the pattern up to its first blank
        // class is literal text. The regex must match the whole text, so "*KINEMATIC COUPLING" is
        // not taken by the rule for KINEMATIC.
        if (upper.compare(0, firstWord.size(), firstWord) == 0 &&
            std::regex_match(text, rules[i])) {
            return {kSpellingDirectRules[i].token, SpellingPath::Direct};
        }
    }
    std::string cleaned;
    for (const char c : upper) {
        // Tabs are kept, unlike blanks: "*NODE PRINT" is cleaned to "*NODEPRINT" and found, while
        // the same words with a tab between them match no row and end as unknown.
        if (c != ' ' && c != '\r') {
            cleaned += c;
        }
    }
    for (const SpellingExactRow& row : kSpellingExactRows) {
        if (cleaned == row.text) {
            return {row.token, SpellingPath::Lookup};
        }
    }
    for (const SpellingPrefixRow& row : kSpellingPrefixRows) {
        // A cleaned keyword shorter than the row's length compares unequal, so "*SHEARTESTD" with
        // its 11 characters does not meet the 12 of its row.
        if (cleaned.compare(0, row.length, row.text, row.length) == 0) {
            return {row.token, SpellingPath::Lookup};
        }
    }
    return {UNKNOWNKEYWORD, SpellingPath::Unknown};
}

// What the scanner makes of one keyword line: its first token, and its path (a direct rule
// leaves the text buffer as it was, the lookup leaves the cleaned keyword there).
SpellingOutcome OutcomeOf(int token, const char* buffer) {
    // The unknown token is tested first, so for an unknown keyword the content of the buffer has
    // no say.
    const SpellingPath path = token == UNKNOWNKEYWORD ? SpellingPath::Unknown
                              : buffer[0] == '*'      ? SpellingPath::Lookup
                                                      : SpellingPath::Direct;
    return {token, path};
}

// Uses a new scanner for each line, so no keyword left in the buffer by an earlier line can pass
// for a lookup.
SpellingOutcome ScannedOutcome(const std::string& line) {
    DeckScanner scanner;
    std::istringstream in(line);
    scanner.Restart(in);
    const int token = scanner.NextDeckToken();
    return OutcomeOf(token, scanner.TextBuffer());
}

// The same for many keyword lines (each with its line end) read as one deck, each followed by
// the data line "0", which empties the keyword's place in the text buffer and marks where the
// next keyword line begins.
std::vector<SpellingOutcome> ScannedOutcomes(const std::vector<std::string>& lines) {
    std::string deck;
    for (const std::string& line : lines) {
        deck += line + "0\n";
    }
    DeckScanner scanner;
    std::istringstream in(deck);
    scanner.Restart(in);
    std::vector<SpellingOutcome> outcomes;
    bool lineStart = true;
    for (int token = scanner.NextDeckToken(); token != DECK_END_OF_INPUT;
         token = scanner.NextDeckToken()) {
        // Only the first token after a marker is judged. End-of-line tokens are passed over while
        // a keyword is awaited, and the tokens of a parameter such as ", X=1" are ignored until
        // the next "0" is seen.
        if (lineStart && token != EOL) {
            outcomes.push_back(OutcomeOf(token, scanner.TextBuffer()));
            lineStart = false;
        } else if (token == TEXTLINENOCOMMA && std::strcmp(scanner.CurrentValue(), "0") == 0) {
            lineStart = true;
        }
    }
    return outcomes;
}

// Every spelling the old tables name: the direct rules' words, the lookup rows, every prefix
// row cut to its length, and the display text of every keyword token.
std::set<std::string> KnownSpellings() {
    std::set<std::string> spellings;
    for (const SpellingDirectRule& rule : kSpellingDirectRules) {
        spellings.insert(SpellingOfRule(rule.pattern));
    }
    for (const SpellingExactRow& row : kSpellingExactRows) {
        spellings.insert(row.text);
    }
    for (const SpellingPrefixRow& row : kSpellingPrefixRows) {
        spellings.insert(row.text);
        // Adds the shortest text the row accepts. Its variant with one letter less then tests the
        // first length that is refused. Where the length covers the whole text, the set drops the
        // duplicate.
        spellings.insert(std::string(row.text, row.length));
    }
    // The upper bound is excluded: the first parameter token is no keyword.
    for (int token = kFirstKeywordToken; token < kFirstParameterToken; ++token) {
        spellings.insert(DeckTokenName(token));
    }
    return spellings;
}

// The ways a deck may write a spelling: case, blanks between and after the words (or none),
// tabs, a stray carriage return, a letter short or too many, another word.
std::vector<std::string> SpellingVariants(const std::string& spelling) {
    // Added or missing letters do not always make a keyword unknown: "*NODES" matches nothing,
    // while "*VISCOELASTICS" and "*VISCOELASTI" both still meet their prefix row. The model
    // decides which outcome is due.
    std::vector<std::string> variants = {spelling,        SpellingUpper(spelling),
                                         spelling + " ",  spelling + "  \t",
                                         spelling + "\r", spelling + " \r",
                                         spelling + " X", spelling + "S",
                                         spelling + "-X", spelling.substr(0, spelling.size() - 1)};
    std::string lower = spelling;
    std::string mixed = spelling;
    for (std::size_t i = 0; i < spelling.size(); ++i) {
        if (spelling[i] >= 'A' && spelling[i] <= 'Z') {
            lower[i] = static_cast<char>(spelling[i] - 'A' + 'a');
            // Letters at even positions become small and the others stay, so "*NODE" gives
            // "*NoDe".
            mixed[i] = i % 2 == 0 ? lower[i] : spelling[i];
        }
    }
    variants.push_back(lower);
    variants.push_back(mixed);
    std::string joined;
    std::string doubled;
    std::string tabbed;
    for (const char c : spelling) {
        joined += c == ' ' ? "" : std::string(1, c);
        doubled += c == ' ' ? "  " : std::string(1, c);
        tabbed += c == ' ' ? "\t" : std::string(1, c);
    }
    variants.push_back(joined);
    variants.push_back(doubled);
    variants.push_back(tabbed);
    variants.push_back(joined + " ");
    // One blank left out at a time, and one inserted after each letter of the first word.
    for (std::size_t i = spelling.find(' '); i != std::string::npos;
         i = spelling.find(' ', i + 1)) {
        // For "*BEAM GENERAL SECTION" this gives "*BEAMGENERAL SECTION", which the direct rule
        // takes, and "*BEAM GENERALSECTION", which it refuses because it asks for a blank before
        // SECTION; the lookup finds that one.
        variants.push_back(spelling.substr(0, i) + spelling.substr(i + 1));
    }
    // A spelling of one word has no blank, and npos, being the largest value, then yields to the
    // size.
    const std::size_t firstWordEnd = std::min(spelling.find(' '), spelling.size());
    // Starts at 2 so that the asterisk keeps its first letter: "*NODE" gives "*N ODE", "*NO DE"
    // and "*NOD E".
    for (std::size_t i = 2; i < firstWordEnd; ++i) {
        variants.push_back(spelling.substr(0, i) + " " + spelling.substr(i));
    }
    return variants;
}

}  // namespace

TEST(KeywordSpelling, EverySpellingScansAsBefore) {
    // Each ending closes its line, which ScannedOutcomes needs in order to put its "0" on a line
    // of its own. Together with a variant that ends in a carriage return, the last ending gives
    // the "\r\r\n" case.
    static const char* const kLineEnds[] = {", X=1\n", "\n", "\r\n"};
    std::set<std::string> unique;
    for (const std::string& spelling : KnownSpellings()) {
        for (const std::string& variant : SpellingVariants(spelling)) {
            for (const char* end : kLineEnds) {
                // Different spellings share variants, and the set keeps each resulting line once.
                unique.insert(variant + end);
            }
        }
    }
    const std::vector<std::string> lines(unique.begin(), unique.end());
    const std::vector<SpellingOutcome> scanned = ScannedOutcomes(lines);
    // Stops the test on a mismatch, since the loop below would otherwise read past the end of the
    // outcomes or compare lines with the outcomes of their neighbours.
    ASSERT_EQ(scanned.size(), lines.size());
    int direct = 0;
    int looked = 0;
    int unknown = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const SpellingOutcome expected = ModelOutcome(lines[i]);
        EXPECT_EQ(scanned[i], expected) << "line '" << lines[i] << "'";
        // Counts the model's outcomes, not the scanner's, so the totals show what the sweep covers
        // even where the scanner differs.
        direct += expected.path == SpellingPath::Direct ? 1 : 0;
        looked += expected.path == SpellingPath::Lookup ? 1 : 0;
        unknown += expected.path == SpellingPath::Unknown ? 1 : 0;
    }
    // The variants reach every path, so the sweep proves something about each.
    EXPECT_GT(direct, 1000);
    EXPECT_GT(looked, 1000);
    EXPECT_GT(unknown, 1000);
}

// The rows that do not follow from a keyword's own words, each by name.
TEST(KeywordSpelling, IrregularRows) {
    struct Case {
        const char* line;
        SpellingOutcome outcome;
    };
    // Several lines differ from a neighbour by a blank or a word. The HEAT TRANSFER rule takes no
    // trailing blank, so a blank before the comma moves the line to the lookup, which drops
    // blanks. The NODAL THICKNESS rule is just as strict but has no row to fall back on, so one
    // trailing blank makes the keyword unknown.
    const Case cases[] = {
        {"*SFILM, X=1\n", {KW_SFILM, SpellingPath::Direct}},
        {"*SFILM\r\r\n", {KW_SFILM, SpellingPath::Lookup}},
        {"*SURFACE DEFINITION, NAME=S\n", {KW_SURFACE, SpellingPath::Lookup}},
        {"*HEAT TRANSFER, STEADY STATE\n", {KW_HEAT_TRANSFER, SpellingPath::Direct}},
        {"*HEAT TRANSFER , STEADY STATE\n", {KW_HEAT_TRANSFER, SpellingPath::Lookup}},
        {"*NODAL THICKNESS\n", {KW_NODAL_THICKNESS, SpellingPath::Direct}},
        {"*NODAL THICKNESS \n", {UNKNOWNKEYWORD, SpellingPath::Unknown}},
        {"*BEAM GENERAL SECTION, X=1\n", {KW_BEAM_GENERAL_SECTION, SpellingPath::Direct}},
        {"*BEAM GENERALSECTION, X=1\n", {KW_BEAM_GENERAL_SECTION, SpellingPath::Lookup}},
        {"*KINEMATIC COUPLING, REF NODE=1\n", {KW_KINEMATIC_COUPLING, SpellingPath::Direct}},
        {"*KINEMATIC, X=1\n", {KW_KINEMATIC, SpellingPath::Direct}},
        {"*KINEMATIC COUPLINGS\n", {UNKNOWNKEYWORD, SpellingPath::Unknown}},
        {"*BIAXIAL TEST, X=1\n", {KW_BIAXIAL_TEST_DATA, SpellingPath::Direct}},
        {"*BIAXIAL TEST DATA\n", {KW_BIAXIAL_TEST_DATA, SpellingPath::Lookup}},
        {"*SECTION, X=1\n", {KW_SECTION_POINTS, SpellingPath::Direct}},
        {"*SECTION POINTS\n", {KW_SECTION_POINTS, SpellingPath::Lookup}},
        {"*VISCOELASTIXYZ\n", {KW_VISCOELASTIC, SpellingPath::Lookup}},
        {"*SHEAR TEST DA\n", {KW_SHEAR_TEST_DATA, SpellingPath::Lookup}},
        {"*COMBINED TES\n", {KW_COMBINED_TEST_DATA, SpellingPath::Lookup}},
        {"*EL PRINT\n", {KW_EL_PRINT, SpellingPath::Direct}},
        {"*EL PRINTED\n", {KW_EL_PRINT, SpellingPath::Lookup}},
        {"*NODE OUTPUT, NSET=A\n", {KW_NODE_OUTPUT, SpellingPath::Lookup}},
        {"*CLEARANCE\r\r\n", {UNKNOWNKEYWORD, SpellingPath::Unknown}},
    };
    for (const Case& c : cases) {
        // The scanner and the model are each held to the written outcome, so a mistake they share
        // would still show.
        EXPECT_EQ(ScannedOutcome(c.line), c.outcome) << "line '" << c.line << "'";
        EXPECT_EQ(ModelOutcome(c.line), c.outcome) << "model, line '" << c.line << "'";
    }
}
