#pragma once

namespace PelmorOrvia {

class FeModel;
class StepManager;
struct PreTensionBook;
class wabDeck;
class wabSolHisData;
template <class Manager>
class AttAccessProxy;

// The section writers the deck driver calls, one entry each. Standard() holds the real writers
// (defined with the driver, in export/driver/DeckWriters.cpp); a wabDeck starts with a copy of
// it, and a test may replace one entry of its writer's copy to make that section fail or throw.
// Nothing else changes them.
struct DeckWriters {
    using Section = int (*)(wabDeck& deck);

    Section nodes;
    Section elements;
    Section mixedPass1;
    Section mixedPass2;
    Section materials;
    Section nodalThickness;
    Section physicalProperties;
    Section outputRequestGroups;
    Section referenceSets;
    Section taperedBeams;
    Section groundSprings;
    Section nodeSprings;
    Section connectionMesh;
    Section kinematicCouplings;
    Section conductors;
    Section meshMatings;
    Section gaps;
    Section surfaces;
    Section contactPairs;
    Section couplingObjects;
    Section surfaceCouplings;
    Section surfaceTies;
    // The user text of a simulation object (part 1 start, other parts end).
    int (*userDefinedText)(FeModel* model, wabDeck& deck, int ssmoId, int part);
    // The model-data constraints and loads (analysis type code, model, deck).
    int (*modelConstraints)(int analysisType, FeModel* model, wabDeck& deck);
    int (*modelLoads)(int analysisType, FeModel* model, wabDeck& deck);
    // The history data's steps: 0, or the first failing step writer's code.
    int (*historySteps)(wabSolHisData& history, wabDeck& deck);
    // The constraints and the loads of one step (analysis type code, model, step, deck, mode 1
    // history data or 0 model data, step number[, elements reversed]): the number written. Both
    // may throw Exception, which the step writer catches.
    int (*stepConstraints)(int analysisType, FeModel* model, AttAccessProxy<StepManager>& step,
                           wabDeck& deck, int mode, int stepNumber);
    int (*stepLoads)(int analysisType, FeModel* model, AttAccessProxy<StepManager>& step,
                     wabDeck& deck, int mode, int stepNumber, bool elementsReversed);
    // The model data of the bolt pre-tension loads of one step, written while the history writer
    // builds its step records (before the history banner); the book spans the whole history.
    int (*stepPreTensions)(FeModel* model, AttAccessProxy<StepManager>& step, int stepNumber,
                           PreTensionBook& book, wabDeck& deck);

    static const DeckWriters& Standard();
};

}  // namespace PelmorOrvia
