#pragma once

namespace PelmorOrvia {

class FeModel;
class wabDeck;

// The surface ties of the active solution, in manager order:
//
//   "Manual Abaqus Surface Tie"
//     *TIE, NAME=<name>[options][, POSITION TOLERANCE=<t>]
//      <target region>,<source region>
//   "Abaqus Surface Tie"
//     *NSET, NSET=NSET_<name>
//       <id>,<id>, ... eight ids a line, every id followed by ","
//     *TIE, NAME=<name>, TIED NSET=NSET_<name>[options]
//      <target region>,<source region>
//
// Options, in this order: ", TYPE=NODE TO SURFACE" ("OptionType" 1), ", ADJUST=NO" / ",
// ADJUST=YES" ("Adjust Option" 1 / 2), ", NO THICKNESS" ("NoThicknessOption"), ", NO ROTATION"
// ("No Rotation Option") followed by ", CONSTRAINT RATIO=<r>" when "Constraint Ratio" is set; the
// position tolerance ("PositionTolerance", when set) belongs to the manual kind only. Absent
// attributes are off. Regions: "Source Region" and "Target Region"; the second kind prefers
// "SourceRegion" and "TargetRegion" when it has them. The tied nodes are the object's third target
// set (index 2), ascending; "The node set is not empty" or "Empty node set" is logged.
//
// Object names pass makeDeckSafe (the same text in the set's definition and its reference);
// regions are named as getLbcRegionName names them and are looked up before the object writes
// anything: a failure goes to the caller, which then writes no further object. Nothing is
// counted. Answers 0.
int wabSurfaceTies(FeModel* model, wabDeck& deck);

}  // namespace PelmorOrvia
