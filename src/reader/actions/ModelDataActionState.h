#pragma once

#include <string>

namespace PelmorOrvia {

// What the section and material actions carry from one block to the next while a deck is
// parsed (part of KeywordActionState; defaults are the start of every parse).
//
// Sections:
//   springLines, springFirstEmpty   the data lines read in the current *SPRING block and
//                                   whether its first one was empty; every *SPRING parameter
//                                   sets both back.
// Materials:
//   skipMaterial       the current material is dropped, not stored, when the next material
//                      starts or the model data ends (an unsupported *HYPERELASTIC or
//                      *HYPERFOAM parameter).
//   pendingGasketName  NAME of the last *GASKET BEHAVIOR line, upper-cased.
//   lastElasticType    TYPE of the last *ELASTIC line (the elastic data reader reads it).
//   membraneGasket     the last *GASKET ELASTICITY line had COMPONENT=MEMBRANE.
//   loadingDirection   the last *GASKET THICKNESS BEHAVIOR line had DIRECTION=LOADING.
//   unloadingCount     *GASKET THICKNESS BEHAVIOR lines of the current material whose
//                      DIRECTION was not LOADING; 0 again for every new material.
//   lastLineValueCount values on the last material data line (set by the line readers).
//   creepLawGiven      the current *CREEP line named a LAW.
struct SectionActionState {
    int springLines = 0;
    bool springFirstEmpty = false;
};

struct MaterialActionState {
    bool skipMaterial = false;
    std::string pendingGasketName;
    std::string lastElasticType;
    bool membraneGasket = false;
    bool loadingDirection = false;
    int unloadingCount = 0;
    int lastLineValueCount = 0;
    bool creepLawGiven = false;
};

}  // namespace PelmorOrvia
