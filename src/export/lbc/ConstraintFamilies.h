#pragma once

#include "export/lbc/ConstraintWriters.h"

namespace PelmorOrvia {

// The constraint family writers of ConstraintWriters::Standard(), one source per family.
LoadCount writeFixedConstraint(const ConstraintStep& step,
                               const ConstraintBlock& block);  // DisplacementConstraints.cpp
LoadCount writeDofGroupConstraint(const ConstraintStep& step,
                                  const ConstraintBlock& block);  // DisplacementConstraints.cpp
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
LoadCount writeContactInterference(const ConstraintStep& step,
                                   const ConstraintBlock& block);  // ContactInterference.cpp

// Provisional until the face-number table and the region-name lookup of the surface writers
// exist (ConstraintSeams.cpp): the face number unchanged; the region's name through the
// constraint's region attribute.
int faceNumberAsGiven(int family, int faceNumber, bool reversedWinding);
int constraintRegionName(FeModel* model, AttAccessProxy<LbcManager> constraint,
                         const std::string& attribute, std::string& name);

}  // namespace PelmorOrvia
