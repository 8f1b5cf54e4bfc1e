#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "pelmor_api/lbc/LbcCategory.h"

namespace Tarvik {
namespace Caeapi {
class ILbc;
}  // namespace Caeapi
}  // namespace Tarvik

namespace PelmorOrvia {

// One registered LBC: its id and the name, solver card and type text behind it, and the host LBC
// it was read from (none for a module-made one).
struct LbcNameEntry {
    int id = 0;
    std::string name;
    std::string card;
    std::string subtype;
    std::shared_ptr<const Tarvik::Caeapi::ILbc> host;
};

// Hands out the ids of the LBC records of every LbcManager in the process. Entry p (from 0) has
// id p + 1. A load or simulation object read from the host keeps one id wherever it is read (for
// a solution and for each step that holds it), and two host LBCs are two ids whatever their
// names: the host tells its LBCs apart (ILbc::IsSame), so two steps that each hold a load named
// "Pull" hold two loads. Constraints get a new id every time. Names, cards and subtypes compare
// byte for byte.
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
    // otherwise, and always for a constraint, the id of a new entry. (A module-made LBC: its name
    // is its identity.)
    int IdFor(const std::string& name, const std::string& card, const std::string& subtype,
              LbcCategory category);
    // The id of a host LBC: for a load or a simulation object, the entry of that name, card and
    // subtype whose host LBC the host says is this one (IsSame; only entries of the same name are
    // asked, so an LBC is asked once per read when names are unique); otherwise, and always for
    // a constraint, a new entry that keeps the host LBC.
    int IdForHost(const std::string& name, const std::string& card, const std::string& subtype,
                  LbcCategory category, std::shared_ptr<const Tarvik::Caeapi::ILbc> host);

    // Registers an LBC that came without a name under a name made from its subtype: the subtype,
    // an underscore and the new id, with as many underscores as it takes to find a name no entry
    // has. Answers the new id; name receives the generated name.
    int NewGeneratedName(const std::string& card, const std::string& subtype, LbcCategory category,
                         std::string& name);

    // Gives the entry of the id another name (an imported LBC that a deck names after its
    // generated name was registered); an id of no entry changes nothing.
    void Rename(int id, const std::string& name);

  private:
    LbcNameRegistry() = default;

    int Append(const std::string& name, const std::string& card, const std::string& subtype,
               std::shared_ptr<const Tarvik::Caeapi::ILbc> host = nullptr);

    std::vector<LbcNameEntry> entries;
    // Entry positions by name; entries of one name keep their order of registration.
    std::multimap<std::string, std::size_t> byName;
};

}  // namespace PelmorOrvia
