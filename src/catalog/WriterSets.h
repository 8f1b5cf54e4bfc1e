#pragma once

#include <string>

namespace PelmorOrvia {

// The sets the deck writer defines on its own in every deck it writes:
//
//   NALL                            every node, as the list of the node blocks' sets
//   EALL                            the elements of the element blocks: those of every
//                                   collector of a type WrittenInElementBlocks takes (not the
//                                   springs, gaps, couplings and the like, each written by a
//                                   writer of its own, nor a tapered beam); a model with such
//                                   elements has an EALL of fewer than all its elements
//   nset_csys<label>                the nodes of the *NODE block of system <label>
//   nset_transform_by_csys<label>   the nodes whose displacement system is <label> (*TRANSFORM)
//
// and, for the boundaries and loads of the model it writes, each followed by "_<k>" where a set
// of its name was given first (export/names/EntityNames.h):
//
//   BC_<constraint>_Step<n>                       a constraint's nodes in step n
//   BC_NSET<c>_<g>_S<n>                           the nodes of one DOF group of constraint c
//   nset_with_temp_<p>_in_BC_<c>                  the nodes of one temperature of constraint c
//   NSET_ENFORCED_CONSTRAINT_<c>_DOF<d>_<p>_S<n>  the nodes of one enforced value
//   LBC_<load>_<g>                                the elements of one group of a load
//
// A host set of such a name is renamed as the others are; a deck set of such a name is the
// writer's, and the importer makes no group of it (its members still reach the loads and
// boundaries that name it).
//
// The solvers and the deck reader take set names without regard to case, so a host set of such a
// name would add to the writer's; the writer renames those (fixEntityName), and the importer
// makes no group of a deck set of such a name, since the writer defines it again.
extern const char* const kAllNodesSetName;
extern const char* const kAllElementsSetName;

// Whether the deck writer writes a collector of this element type in its element blocks, and so
// lists its elements under EALL: false for an empty type name and for the types its own writers
// take ("SPRING1", "SPRING2", "*KINEMATIC COUPLING", "EF Connection", "*EQUATION", "GAPUNI" and
// the names that begin so). The writer also leaves a tapered beam to its own writer, by the
// beam's section, which no deck's import makes.
bool WrittenInElementBlocks(const std::string& elementType);

std::string NodeBlockSetName(int systemLabel);
std::string TransformSetName(int systemLabel);

// Whether the name, as the solvers read it (case and blanks aside), is one of the writer's own sets
// (labels and numbers of digits only).
bool IsWriterSetName(const std::string& name);

}  // namespace PelmorOrvia
