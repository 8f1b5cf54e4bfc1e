#pragma once

#include <string>

#include "pelmor_api/base/HostNames.h"

namespace PelmorOrvia {

// The analysis type texts of the import (AbaqusImporter::GetAnalysisType).
constexpr const char* kStructuralAnalysis = SolutionTypes::kStructural;
constexpr const char* kThermalAnalysis = SolutionTypes::kThermal;
constexpr const char* kAxisymmetricStructuralAnalysis = SolutionTypes::kAxisymmetricStructural;
constexpr const char* kAxisymmetricThermalAnalysis = SolutionTypes::kAxisymmetricThermal;

// The analysis type is exactly "Structural" or "Axisymmetric Structural"; every other text is
// thermal.
bool IsStructuralAnalysis(const std::string& analysisType);
bool IsAxisymmetricStructural(const std::string& analysisType);

}  // namespace PelmorOrvia
