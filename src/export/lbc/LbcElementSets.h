#pragma once

#include <string>
#include <vector>

namespace PelmorOrvia {

class wabDeck;

// The element sets of one distributed load: the pressure writers hand over the load's accepted
// elements (in the order they met them) with their values and, on faces, their face labels; the
// writers gather equal values into groups, write one data line per group naming the group's set,
// then the sets. The keyword line above the data lines is the caller's.
//
// Groups.
//   writeLbcElementSets  an element joins the first group opened with the same face label whose
//                        value is within 1e-9 of its own either way (the bounds included);
//                        otherwise it opens a group with its own face and value. Groups keep
//                        their opening order and the opener's value. Entries with face kNoFace
//                        are left out (the caller logged them).
//   writeLbcValueSets    exactly equal values share a group; groups in ascending value.
//
// Set names (lbcSetName): "LBC_", the load name made deck-safe (makeDeckSafe), "_", the group's
// number from 1 (the writer's own sets, catalog/WriterSets.h); given by the sets' book of the
// deck's names (export/names/EntityNames.h) under the load's identity (loadKey, "load:<id>"; the
// load's name when empty), the group's number and its members: two loads of one name have sets
// of their own, and a load met again with the same members names the set it wrote before, while
// other members make another set.
//
// Lines, all data lines before the first set:
//   faces        <set>,  P<face>, <value>
//   no face      <set>,  P,<value>
//   fewer than 5 ids:  *ELSET, ELSET=<set>        the ids in input order on one line,
//                                                  "%10d" joined by ","
//   5 ids or more:     *ELSET, ELSET=<set>,GENERATE   the distinct ids ascending, cut into
//                                                  runs "first,last,step" (each "%10d"): a run
//                                                  starts at an id, the next id fixes the step,
//                                                  and further ids join while they continue it.
//                                                  A last id alone is the run "id,id,1": an
//                                                  increment of 0 is not a run the solvers read.
//
// Empty lists write nothing. Lists of different lengths are an invariant failure.
void writeLbcElementSets(std::string loadName, std::vector<int> elementIds,
                         std::vector<int> faceNumbers, std::vector<double> values, wabDeck& deck,
                         const std::string& loadKey = std::string());
void writeLbcValueSets(std::string loadName, std::vector<int> elementIds,
                       std::vector<double> values, wabDeck& deck,
                       const std::string& loadKey = std::string());

// The name of the group's set of those elements, by the rule above (number from 1).
std::string lbcSetName(wabDeck& deck, const std::string& loadName, const std::string& loadKey,
                       int number, const std::vector<int>& ids);

// One "*ELSET" block of the set by the rules above; nothing for no ids, and nothing for a set
// this export already wrote under that name with the same distinct ids (the load again in a
// later step: a solver would add the elements to the set once more and count the load twice).
// The sets written are the deck's book.
void writeLbcElementSet(const std::string& setName, const std::vector<int>& ids, wabDeck& deck);

}  // namespace PelmorOrvia
