/*
 * Gives the parsing benchmarks a full target for a parse: a struct that owns the lists a deck is
 * read into and the keyword actions that fill them, beside a stream buffer over a string already
 * in memory. ParseDeck is handed the actions, and the caller then reads the result from the lists
 * and the state. The members are passed to one another's constructors, so their order of
 * declaration matters.
 */
#pragma once

#include <streambuf>
#include <string>

#include "reader/actions/KeywordActionState.h"
#include "reader/actions/KeywordActionTargets.h"
#include "reader/actions/KeywordActions.h"
#include "reader/elements/abrElementList.h"
#include "reader/history/abrHistory.h"
#include "reader/interactions/abrChangeFrictionList.h"
#include "reader/interactions/abrClearanceList.h"
#include "reader/interactions/abrCouplingList.h"
#include "reader/interactions/abrInteractionList.h"
#include "reader/interactions/abrInterferenceList.h"
#include "reader/interactions/abrRigidBodyList.h"
#include "reader/interactions/abrSurfaceList.h"
#include "reader/interactions/abrTieList.h"
#include "reader/listing/ImportListing.h"
#include "reader/materials/abrMaterialList.h"
#include "reader/model/abrModelFields.h"
#include "reader/model/abrNodePart.h"
#include "reader/sections/abrSectionList.h"

namespace PelmorOrvia {

// Reads a deck text where it stands, without the copy an istringstream would make.
class TextBuffer : public std::streambuf {
  public:
    explicit TextBuffer(const std::string& text) {
        // setg wants char*, but no put area is set, so nothing is written through the cast. Only
        // pointers are kept: the text must outlive the buffer and stay unchanged.
        char* begin = const_cast<char*>(text.data());
        setg(begin, begin, begin + text.size());
    }
};

// The parsed deck's members, wired as the importer wires them.
struct BenchParsedDeck {
    // Stands first because nodes, elements, history and actions are all built with it.
    ImportListing listing;
    abrModelFields fields{"bench.inp"};
    abrNodePart nodes{listing};
    abrElementList elements{listing, nodes};
    abrSectionList sections{elements};
    abrMaterialList materials;
    abrSurfaceList surfaces;
    abrHistory history{listing, nodes, elements, surfaces};
    abrInteractionList interactions;
    abrClearanceList clearances;
    abrTieList ties;
    abrInterferenceList interferences;
    abrCouplingList couplings;
    abrChangeFrictionList frictionChanges;
    abrRigidBodyList rigidBodies;
    KeywordActionState state;
    // Stays last, since it is built from every member above.
    KeywordActions actions{
        KeywordActionTargets{fields, nodes, elements, sections, materials, history, surfaces,
                             interactions, clearances, ties, interferences, couplings,
                             frictionChanges, rigidBodies, listing},
        state};
};

}  // namespace PelmorOrvia
