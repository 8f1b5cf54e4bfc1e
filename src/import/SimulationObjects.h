#pragma once

#include <string>
#include <vector>

#include "pelmor_api/base/Uid.h"
#include "pelmor_api/values/TargetSet.h"

namespace PelmorOrvia {

class Attributes;
class LbcManager;
class RegionManager;

// What the ties, couplings, equations and model changes of a deck have in common on their way
// into the model: each becomes a module-made simulation-object record of the LbcManager, kept
// apart from every other record of its neutral name (every add appends; duplicates allowed).

// The record's fixed fields; an empty name asks the manager for a generated one.
struct SimulationObjectFields {
    std::string name;
    const char* neutralName;
    const char* card;
    const char* subtype;
    int tag;
};

// Sets the neutral name's import policy and appends the record; answers its id.
int AddSimulationObject(LbcManager& lbcs, const SimulationObjectFields& fields,
                        const Attributes& attributes, std::vector<TargetSet>& targetSets);

// The Uid of the first region whose name is exactly name; false when none is.
bool FirstRegionNamed(RegionManager& regions, const std::string& name, Uid& uid);

// A deck word and the host code it stands for.
struct WordCode {
    const char* word;
    int code;
};

using WordCodes = std::vector<WordCode>;

// The code of the first row whose word is exactly text; false (code untouched) when none is.
bool CodeOfWord(const WordCodes& rows, const std::string& text, int& code);

}  // namespace PelmorOrvia
