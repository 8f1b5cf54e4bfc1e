#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "pelmor_api/lbc/LbcCategory.h"

namespace PelmorOrvia {

// One registered LBC: its id and the name, solver card and type text behind it.
struct LbcNameEntry {
    int id = 0;
    std::string name;
    std::string card;
    std::string subtype;
};

// Hands out the ids of the LBC records of every LbcManager in the process. Entry p (from 0) has
// id p + 1. Loads and simulation objects with an equal name, card and subtype share one id, so
// the same host LBC read for a solution and for a step is one LBC; constraints get a new id every
// time. Names, cards and subtypes compare byte for byte.
//
// The registry is created on first use and lives until Destroy, which the last model of the
// process calls, so ids start again at 1 with the next model.
class LbcNameRegistry {
  public:
    static LbcNameRegistry& Instance();
    // Drops the registry and its entries; the next Instance call makes an empty one.
    static void Destroy();

    LbcNameRegistry(const LbcNameRegistry&) = delete;
    LbcNameRegistry& operator=(const LbcNameRegistry&) = delete;
    ~LbcNameRegistry() = default;

    int NumEntries() const { return static_cast<int>(entries.size()); }

    // Whether an entry of that name has both that card and that subtype.
    bool Contains(const std::string& name, const std::string& card,
                  const std::string& subtype) const;

    // The id of the first entry of that name, card and subtype for a load or a simulation object;
    // otherwise, and always for a constraint, the id of a new entry. A host list that holds
    // several LBCs of one name, card and subtype holds several LBCs: the one met `occurrence`
    // times before in its list (from 0) takes the entry of that place among the entries of that
    // name, a new one when there are fewer, so every list that holds them in that order gives
    // each the same id.
    int IdFor(const std::string& name, const std::string& card, const std::string& subtype,
              LbcCategory category, int occurrence = 0);

    // Registers an LBC that came without a name under a name made from its subtype: the subtype,
    // an underscore and the new id, with as many underscores as it takes to find a name no entry
    // has. Answers the new id; name receives the generated name.
    int NewGeneratedName(const std::string& card, const std::string& subtype, LbcCategory category,
                         std::string& name);

  private:
    LbcNameRegistry() = default;

    int Append(const std::string& name, const std::string& card, const std::string& subtype);

    std::vector<LbcNameEntry> entries;
    // Entry positions by name; entries of one name keep their order of registration.
    std::multimap<std::string, std::size_t> byName;
};

}  // namespace PelmorOrvia
