#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace PelmorOrvia {

class ImportListing;
class abrModel;
class DeckLineMap;

// The account an import keeps of the records of the parsed deck, kind by kind. The census at the
// end of the parse holds every record the parsed deck has (Hold); the upload then gives each one
// exactly one disposition: sent to the host (Send) or passed over with a listing line that names
// its file, line and reason (PassOver, or PassOverLine, which writes the line). At the end the
// account must balance: a record held and neither sent nor passed over is a fault of the module,
// which Balance names kind by kind and the import reports as a problem.
//
// Kinds are the texts of the listing ("nodes", "elements C3D8", "*CLOAD lines", ...): the
// helpers below make the keyed ones.
//
// Records given one by one, by what the host got (each passed-over one named at its line):
//   materials                 by the material upload: a material of a name already taken, or of
//                             a class no converter takes, is passed over
//   material property tables  each property block of each material, walked as the reader
//                             stored it: sent when the material's family converts its kind (the
//                             first block of a kind only), else passed over
//   sections                  by the physical-property upload (a second section of one element
//                             set, a kind the model takes not, a section made into nothing) and
//                             the model pass that removes a section without elements
//   amplitudes                sent when a load, boundary or friction change made its table
//   orientations              sent when its coordinate system was made
//   output requests           go with their step
//   interactions              *SURFACE INTERACTION and its behaviour, friction and gap
//                             conductance blocks go with the contact pairs that use them
//   initial conditions        TYPE=TEMPERATURE, sent when the solution took the temperature
//   contact pairs, equations, ties, couplings
//                             by their converters, one by one as each object is made or left out
// Load and boundary lines whose targets give the host something wait for their converter: a line
// whose values a converter took (the history's value queries mark it) is sent with its step, a
// line a converter leaves out or a block it refuses is passed over at its line
// (AbaqusImporter::PassOverConvertedLine, RefuseLoadBlock), and a line no converter took stays
// unaccounted, named as a fault at its line (AbaqusImporter::SettleLoadLines). No kind is settled
// whole or by difference.
class ImportLedger {
  public:
    struct Account {
        std::int64_t held = 0;
        std::int64_t sent = 0;
        std::int64_t passed = 0;

        std::int64_t Unaccounted() const { return held - sent - passed; }
    };

    static constexpr const char* kNodes = "nodes";
    static constexpr const char* kNodeSets = "node sets";
    static constexpr const char* kNodeSetMembers = "node set members";
    static constexpr const char* kElementSets = "element sets";
    static constexpr const char* kElementSetMembers = "element set members";
    static constexpr const char* kMaterials = "materials";
    static constexpr const char* kSections = "sections";
    static constexpr const char* kOrientations = "orientations";
    static constexpr const char* kSteps = "steps";
    static constexpr const char* kEquations = "equations";
    static constexpr const char* kContactPairs = "contact pairs";
    static constexpr const char* kTies = "ties";
    static constexpr const char* kCouplings = "couplings";
    static constexpr const char* kPretensionSections = "*PRE-TENSION SECTION blocks";
    static constexpr const char* kAmplitudes = "amplitudes";
    static constexpr const char* kOutputRequests = "output requests";
    static constexpr const char* kInteractions = "interactions";
    static constexpr const char* kInitialConditions = "initial conditions";
    static constexpr const char* kMaterialTables = "material property tables";
    // The values of the keyword lines: held when the parser handed one to its keyword's action,
    // sent when the import read it, passed over (named at its line) when nothing did.
    static constexpr const char* kKeywordParameters = "keyword parameters";
    // The fields of the data lines: held when a reader split its line, sent when the reader
    // read the field, passed over (named at its line) when it did not.
    static constexpr const char* kDataFields = "data fields";

    static std::string Elements(const std::string& type) { return "elements " + type; }
    // The data lines of a load or boundary keyword ("*CLOAD" -> "*CLOAD lines").
    static std::string Lines(const std::string& keyword) { return keyword + " lines"; }

    void Clear() { accounts_.clear(); }
    void Hold(const std::string& kind, std::int64_t count);
    void Send(const std::string& kind, std::int64_t count);
    void PassOver(const std::string& kind, std::int64_t count);

    // Whether the census ran (a parsed deck was accounted).
    bool Taken() const { return taken_; }
    void SetTaken() { taken_ = true; }

    const Account& Of(const std::string& kind) const;
    const std::map<std::string, Account>& Accounts() const { return accounts_; }
    // The records held and neither sent nor passed over, over every kind (a kind that gave more
    // dispositions than it held counts its excess too: a record was counted twice).
    std::int64_t Unaccounted() const;
    // The records passed over, over every kind.
    std::int64_t PassedOver() const;

    // The ledger's table in the listing (held, sent, passed over per kind: records of the deck,
    // nodes and set members one by one), the line of the import's fates (the deck's lines and
    // parameters not held as given, by fate: the count the summary and the host get) and, when
    // it does not balance, one error line per kind and the total line; the number of records
    // unaccounted.
    std::int64_t WriteBalance(ImportListing& listing) const;

  private:
    std::map<std::string, Account> accounts_;
    bool taken_ = false;
};

class abrLoadBC;
class abrLoadItem;

// The keyword of a load or boundary block kind (abrLoadBCKind): "*CLOAD".
const char* LoadKeyword(int kind);
// The keyword the deck gave a load line or block of that kind by: "*DSLOAD" for a surface load,
// which is held as a *DLOAD line, else LoadKeyword(kind).
const char* LoadKeyword(int kind, const abrLoadItem& item);
const char* LoadKeyword(int kind, const abrLoadBC& block);

// "N records of the deck were neither imported nor named".
std::string UnaccountedRecordsLine(std::int64_t count);

// The census: every record the parsed deck holds, by kind, into the ledger.
void TakeCensus(const abrModel& deck, ImportLedger& ledger);

}  // namespace PelmorOrvia
