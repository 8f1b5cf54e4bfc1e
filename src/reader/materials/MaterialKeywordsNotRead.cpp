/*
 * Looks up a keyword in a constant table of material keywords that are skipped, giving the reason
 * to report and whether the keyword is a law of its own. Both sides are reduced to the same key,
 * so blanks and case do not matter, and the result points into the table.
 */
#include "reader/materials/MaterialKeywordsNotRead.h"

#include <cctype>

namespace PelmorOrvia {
namespace {

// Keywords may be spelled here with blanks for reading, since the lookup removes them. The flag is
// true only for the rows that replace *ELASTIC; the others add a property to a material or modify
// its law.
constexpr UnreadMaterialKeyword kUnreadMaterialKeywords[] = {
    {"*USER MATERIAL",
     "the host holds no user-defined material law (its constants mean what the solver's routine "
     "for the material makes of them)",
     true},
    {"*DEFORMATION PLASTICITY", "the host holds no deformation plasticity (Ramberg-Osgood) law",
     true},
    {"*POROUS ELASTIC", "the host holds no porous elasticity", true},
    {"*DEPVAR", "the host holds no state variables of a user-defined law", false},
    {"*CYCLIC HARDENING", "the host holds no cyclic hardening of a plastic law", false},
    {"*RATE DEPENDENT", "the host holds no rate dependence of a plastic law", false},
    {"*DAMPING", "the host's materials hold no damping", false},
    {"*ELECTRICAL CONDUCTIVITY", "the host's materials hold no electrical conductivity", false},
    {"*MAGNETIC PERMEABILITY", "the host's materials hold no magnetic permeability", false},
    {"*FLUID CONSTANTS", "the host's materials hold no fluid constants", false},
    {"*SPECIFIC GAS CONSTANT", "the host's materials hold no specific gas constant", false},
    {"*DAMAGE INITIATION", "the host's materials hold no damage law", false},
    {"*DAMAGE EVOLUTION", "the host's materials hold no damage law", false},
    {"*INELASTIC HEAT FRACTION", "the host's materials hold no inelastic heat fraction", false},
    {"*JOULE HEAT FRACTION", "the host's materials hold no Joule heat fraction", false},
    {"*PERMEABILITY", "the host's materials hold no permeability", false},
    {"*MULLINS EFFECT", "the host's materials hold no Mullins effect", false},
};

// Upper case, blanks left out.
std::string KeywordKey(const std::string& text) {
    std::string key;
    for (const char c : text) {
        if (c != ' ' && c != '\t') {
            // toupper is undefined for negative values, which a plain char may hold for non-ASCII
            // text.
            key += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
    }
    return key;
}

}  // namespace

const UnreadMaterialKeyword* UnreadMaterialKeywordOf(const std::string& text) {
    const std::string key = KeywordKey(text);
    for (const UnreadMaterialKeyword& row : kUnreadMaterialKeywords) {
        // Whole keys are compared, so "*Permeability" does not match the magnetic row, and a text
        // that still carries parameters finds nothing.
        if (KeywordKey(row.keyword) == key) {
            return &row;
        }
    }
    return nullptr;
}

}  // namespace PelmorOrvia
