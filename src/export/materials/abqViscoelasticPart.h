#pragma once

#include <vector>

#include "pelmor_api/base/Tolerance.h"

namespace PelmorOrvia {

// The viscoelastic part of a material record. Domain by the host's code (ViscoelasticDomainCode:
// 1 time, 2 frequency); frequency definitions
// 0 formula, 1 Prony, 2 creep test data, 3 relaxation test data, 4 tabular; time definitions 0
// frequency data, 1 Prony, 2 creep test data, 3 relaxation test data; preload (frequency tabular)
// 0 none, 1 uniaxial, 2 volumetric; type 0 isotropic, 1 traction. Unset reals are kUnsetValue,
// an unset NMAX kUnsetInteger.
struct abqViscoelasticPart {
    bool absent = true;
    double errorTolerance = kUnsetValue;
    int maxTerms = kUnsetInteger;
    int domain = 0;
    int frequencyDefinition = 0;
    int timeDefinition = 0;
    int preload = 0;
    int type = 0;
    double shearLongTerm = kUnsetValue;
    bool hasShearTestData = false;
    double bulkLongTerm = kUnsetValue;
    bool hasVolumetricTestData = false;
    bool hasCombinedTestData = false;
    // Pairs, pairs, triples, and the rows of the definition.
    std::vector<double> shearValues;
    std::vector<double> volumetricValues;
    std::vector<double> combinedValues;
    std::vector<double> mainValues;
};

}  // namespace PelmorOrvia
