/*
 * Compares analysis type texts by content; an axisymmetric structural text passes both tests, a
 * plain structural one only the first.
 */
#include "import/AnalysisType.h"

namespace PelmorOrvia {

bool IsStructuralAnalysis(const std::string& analysisType) {
    return analysisType == kStructuralAnalysis || IsAxisymmetricStructural(analysisType);
}

bool IsAxisymmetricStructural(const std::string& analysisType) {
    return analysisType == kAxisymmetricStructuralAnalysis;
}

}  // namespace PelmorOrvia
