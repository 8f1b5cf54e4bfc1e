/*
 * Finds a keyword's token by comparing its cleaned text with two constant tables. The whole-text
 * rows are tried first, then the rows that need only the leading characters to agree, and the
 * first match ends the search. The comparisons are plain and case-sensitive, so the caller must
 * already have dropped the blanks and raised the letters to upper case.
 */
#include "reader/scanner/KeywordLookup.h"

#include <cstring>

#include "reader/scanner/DeckToken.h"

namespace PelmorOrvia {
namespace {

// Matches only when the whole text is equal, so "*NODE" here does not take "*NODEFILE".
struct ExactRow {
    const char* text;
    DeckToken token;
};

struct PrefixRow {
    const char* text;
    // May be less than the length of text, which then accepts shortened or differently ended
    // spellings; it must not exceed it, or the row would match only the exact text.
    std::size_t length;  // how many leading characters must match
    DeckToken token;
};

const ExactRow kExactRows[] = {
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
    {"*ROTARYINERTIA", KW_ROTARY_INERTIA},
    {"*SFILM", KW_FILM},
    {"*FILM", KW_FILM},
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
};
// A row added or removed must change this number too. It guards the count only, not the pairing of
// text and token.
static_assert(sizeof(kExactRows) / sizeof(kExactRows[0]) == 73);

// The length counts the asterisk: "*NODEFILE" is 9. The last three rows stop short of their full
// text, so "*SHEARTESTDATA" with 12 needs just "*SHEARTESTDA". No row's compared part begins
// another's; a new row that broke this would have to stand after the longer one.
const PrefixRow kPrefixRows[] = {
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
static_assert(sizeof(kPrefixRows) / sizeof(kPrefixRows[0]) == 19);

}  // namespace

// Takes a null-terminated text that still has its leading asterisk. "*ELPRINT" is found in the
// exact rows, while "*ELPRINTX" passes them all and is found by its first 8 characters below.
int LookupKeyword(const char* cleanedText) {
    for (const ExactRow& row : kExactRows) {
        if (std::strcmp(cleanedText, row.text) == 0) {
            return row.token;
        }
    }
    for (const PrefixRow& row : kPrefixRows) {
        // A text shorter than the row's length fails at its terminator, so "*NODE" cannot match
        // "*NODEFILE".
        if (std::strncmp(cleanedText, row.text, row.length) == 0) {
            return row.token;
        }
    }
    // Zero cannot be mistaken for a keyword, as token codes start at 258.
    return 0;
}

}  // namespace PelmorOrvia
