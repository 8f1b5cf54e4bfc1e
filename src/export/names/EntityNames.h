#pragma once

#include <cstddef>
#include <string>

namespace PelmorOrvia {

// Host names on their way into the deck.
//
// fixEntityName makes a host name (element set, node set, material, section, group) a legal deck
// name, in place:
//
//   "Mesh.1"   -> "Mesh_1"       '.' and ':' become '_'
//   "Set{1}"   -> "Set1"         '"', '[', ']', '{' and '}' are dropped
//   "12:3"     -> "ORVIA_12_3"   a name that then begins with a digit gets the prefix
//   ".5"       -> "_5"           (the digit test looks at the cleaned name)
//   "nall"     -> "ORVIA_nall"   so do the writer's own sets (catalog/WriterSets.h: NALL,
//                                EALL, nset_csys<n>, nset_transform_by_csys<n>), in any case
//                                (the solvers read names so)
//   "\"a.b\""  -> unchanged      a quoted name keeps its form
//
// Deck safety on top of these rules: ',', '=', CR and LF become '_', and so does a '*' at the
// start of the result, so no name can add a parameter, a keyword line or a data line. Inside a
// quoted name only CR, LF and inner '"' become '_' (the quotes hold the rest together). Every
// change is logged once ("      ORVIA entity name <old>  has been changed to <new>."); an empty
// name passes unchanged. A result longer than kDeckNameLimit characters is logged as a warning
// and kept whole.
void fixEntityName(std::string& name);

// The minimal deck-safety replacement for host texts that keep their own form (element type
// names, say): ',', '=', CR, LF and a leading '*' become '_'. Nothing is logged.
void makeDeckSafe(std::string& text);

// An element-set name made from a host collector's name: "ORVIA_" in front when it begins with a
// decimal digit, otherwise unchanged (an empty name included). Not yet deck-legal: the element
// block and the section records pass it through fixEntityName.
std::string collectorSetName(const std::string& collectorName);

// The key under which the solvers know a set: the name as fixEntityName makes it, upper-cased.
// Nothing is logged.
std::string deckSetKey(const std::string& name);

class FeModel;

// The element-set name of an element collector, before fixEntityName: collectorSetName of the
// collector's name. A collector without a name (the host allows one) gets a generated name, so
// no "ELSET=" goes without a value and no member line of EALL is empty:
//
//   "ORVIA_ELSET_<n>"       n the collector's index plus 1
//   "ORVIA_ELSET_<n>_<k>"   k = 1, 2, ... while the name above reads, without regard to case,
//                           like another collector's or a group's deck name
//
// Every writer that names the collector's set asks here, so the element block, EALL and the
// sections all carry the same name.
std::string collectorElsetName(FeModel& model, int collectorIndex);

// The same for the other host entities the deck names, so none goes without a name. A named
// entity keeps its name (still before fixEntityName); an unnamed one gets
//
//   groupSetName       "ORVIA_NSET_<n>" for its *NSET, "ORVIA_ELSET_<n>" for its *ELSET, n the
//                      group's position among the groups (from 1); "" for no such group
//   materialDeckName   "ORVIA_MATERIAL_<n>", n the material's index plus 1
//   gapElsetName       "ORVIA_GAP_<n>", n the gap collector's index plus 1 (a named one gets
//                      "ORVIA_<collectorName>")
//
// with "_<k>" added, k = 1, 2, ..., while the name reads, without regard to case, like a named
// collector's, group's or material's deck name or an unnamed collector's generated set name.
// Every writer that refers to such an entity asks here, so all references agree.
std::string groupSetName(FeModel& model, int groupId, bool nodeSet);
class MaterialIterator;
std::string materialDeckName(FeModel& model, const MaterialIterator& material);
std::string gapElsetName(FeModel& model, int collectorIndex, const std::string& collectorName);

// The names the writer makes for one deck from host texts (a constraint's or load's sets, a
// region's surface), kept apart as the solvers read them: without regard to case and without
// blanks (a name that is not quoted loses its blanks, so "BC_Face A_Step1" and "BC_FaceA_Step1"
// would be one set). The first text to claim a reading keeps it unchanged; a later text that reads
// like a name claimed gets "_<k>", k = 1, 2, ..., the first that reads unlike every name claimed.
// The same text always answers the same name, so a set's definition and its references agree.
// A quoted name is read as it stands. Process-wide for one export: the deck driver empties it
// before it writes and claims the readings of the host's own deck names first (the collectors',
// groups' and materials'), so that a made name never reads like a host set's: a deck written by
// this module and imported again has its load sets as groups, and a load set written under a
// group's name would list its elements twice (the solver applies such a load twice).
std::string madeDeckName(const std::string& text);
void clearMadeDeckNames();
void clearMadeDeckNames(FeModel& model);

// The longest name the solvers read.
constexpr std::size_t kDeckNameLimit = 80;

}  // namespace PelmorOrvia
