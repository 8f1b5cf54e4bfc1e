#pragma once

#include <string>

#include "pelmor_api/lbc/LbcManager.h"
#include "pelmor_api/values/Table.h"

namespace PelmorOrvia {

class FeModel;
class wabContact;
class wabDeck;

// The contact objects of the active solution's steps (entries of each step's LbcManager), each
// written once, at its first step, by the writer of its neutral name (exact, case-sensitive):
//
//   "Manual Surface to Surface Contact", "Auto ..."            wabSurfaceContact
//   "Manual Surface to Surface Thermal Contact", "Auto ..."    wabThermalContact
//   "Manual AbaqusClearanceContact", "Auto ..."                wabClearanceContact
//   "Manual AbaqusClearanceBoltContact", "Auto ..."            wabBoltClearanceContact
//
// Every entry's id counts as visited whatever its kind, so an id met again in a later step (as a
// contact or not) is passed over; other entries write nothing. The model gives objects of one
// name and kind one id: the k-th entry of an id in a step is written when no step before held k
// + 1 of them (two objects of one name are two pairs, never one left out). Objects come out in the
// order of their first appearance. Without an active solution nothing is written. The surfaces the
// pairs name are written by the surfaces writer before. Failures of the getters and of the region
// look-up (a missing attribute, a region Uid no region has) pass to the caller. Nothing is
// counted in the keyword summary. 0.
int wabContactPairs(FeModel* model, wabDeck& deck);

// The contact pair of a structural, clearance or bolt clearance object: the "contact pair param"
// object named by "contact pair ssmo" read into the record (defaults when there is none), the
// pair name the entry's name made deck-safe, the interaction name the parameter object's name
// made deck-safe (the pair name when there is no object or it has no name) and its key the
// object's id, the master surface the region of "Source Region" and the slave surface the region
// of "Target Region" (getLbcRegionName).
// The identity of the contact object being written: "pair:<id>", and ":<k>" after it for the
// k-th (from 0) of several objects of one id in one step (the model gives contact objects of one
// name and kind one id), so each has an interaction and sets of its own.
std::string contactPairIdentity(wabDeck& deck, const AttAccessProxy<LbcManager>& entry);

void readContactPair(FeModel* model, wabDeck& deck, const AttAccessProxy<LbcManager>& entry,
                     wabContact& contact);

// A structural pair: readContactPair, then the record's four blocks. 0.
int wabSurfaceContact(FeModel* model, const AttAccessProxy<LbcManager>& entry, wabDeck& deck);

// A thermal pair:
//
//     *CONTACT PAIR, TYPE=<type>, INTERACTION=<name>     (the entry's "type option")
//      <slave>, <master>
//     *SURFACE INTERACTION, NAME=<name>
//     *SURFACE BEHAVIOR ..., *FRICTION ...               of its "contact pair ssmo", when given
//
// then by the entry's "contact surface behavior": 0 "*GAP CONDUCTANCE" with the rows of
// "clearanceDependencyField"; 1 "*GAP CONDUCTANCE, PRESSURE" with those of
// "pressureDependencyField"; 2 both, the clearance block first; any other value nothing more. 0.
int wabThermalContact(FeModel* model, const AttAccessProxy<LbcManager>& entry, wabDeck& deck);

// One line per table row: the first dependent value (conductance), ",", the first independent
// value (clearance or pressure), reals in the deck's format. A row without values is skipped.
// 0.
int writeGapConductanceRows(Table table, wabDeck& deck);

}  // namespace PelmorOrvia
