/*
 * Declares the functions that turn one constraint each into a keyword block of the deck. They
 * share the signature of ConstraintWriters::Family, so their addresses can fill the table's
 * entries, and a changed parameter list here no longer fits that table. The step argument brings
 * the deck, the model and the table itself, the block argument the constraint cursor, its number
 * and its set name.
 */
#pragma once

#include "export/lbc/ConstraintWriters.h"

namespace PelmorOrvia {

// The constraint family writers of ConstraintWriters::Standard(), one source per family.
LoadCount writeFixedConstraint(const ConstraintStep& step,
                               const ConstraintBlock& block);  // DisplacementConstraints.cpp
LoadCount writeDofGroupConstraint(const ConstraintStep& step,
                                  const ConstraintBlock& block);  // DisplacementConstraints.cpp
// Unlike writeDofGroupConstraint, asks constraintsStartOver which of the two DOF group writers to
// call.
LoadCount writeDofGroupConstraintOpNew(
    const ConstraintStep& step,
    const ConstraintBlock& block);  // DisplacementConstraints.cpp
LoadCount writeEnforcedRanges(const ConstraintStep& step,
                              const ConstraintBlock& block);  // EnforcedDisplacements.cpp
LoadCount writeEnforcedDirections(const ConstraintStep& step,
                                  const ConstraintBlock& block);  // EnforcedDisplacements.cpp
LoadCount writeEnforcedComponents(const ConstraintStep& step,
                                  const ConstraintBlock& block);  // EnforcedDisplacements.cpp
LoadCount writeFilmConstraint(const ConstraintStep& step,
                              const ConstraintBlock& block);  // FilmConstraints.cpp
LoadCount writeTemperatureConstraint(const ConstraintStep& step,
                                     const ConstraintBlock& block);  // TemperatureConstraints.cpp
LoadCount writeNodeTemperatureConstraint(
    const ConstraintStep& step, const ConstraintBlock& block);  // TemperatureConstraints.cpp
// Gets its region names through step.writers, so a replaced regionName entry takes effect here
// too.
LoadCount writeContactInterference(const ConstraintStep& step,
                                   const ConstraintBlock& block);  // ContactInterference.cpp

}  // namespace PelmorOrvia
