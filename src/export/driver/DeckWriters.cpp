/*
 * Binds each step of the export to the function that carries it out, in one table that the driver
 * reads through member pointers. Most entries forward to a method of the deck they are given, so
 * the table holds no deck state and one instance serves every export. Result codes pass through
 * unchanged, and the driver takes any non-zero code as a failed section.
 */
#include "export/deck/DeckWriters.h"

#include "export/deck/wabDeck.h"
#include "export/history/wabSolHisData.h"
#include "export/lbc/ModelLbcWriters.h"
#include "export/lbc/wabConstraints.h"
#include "export/lbc/wabLoads.h"
#include "export/pretension/BoltPreTensions.h"

namespace PelmorOrvia {

const DeckWriters& DeckWriters::Standard() {
    // Entries are matched to members by position, and many share one signature, so two swapped
    // lines would still compile and write the wrong section. This order is not the deck order,
    // which the driver's section list sets.
    static const DeckWriters standard{
        [](wabDeck& d) { return d.writeNodes(); },
        [](wabDeck& d) { return d.writeElements(); },
        [](wabDeck& d) { return d.writeMixedCollectors(); },
        [](wabDeck& d) { return d.writeMixedCollectorsFull(); },
        [](wabDeck& d) { return d.writeMaterials(); },
        [](wabDeck& d) { return d.writeNodalThickness(); },
        [](wabDeck& d) { return d.writePhysicalProperties(); },
        [](wabDeck& d) {
            // Gives no failure code, so only an exception can report trouble here. It must run
            // before the reference sets, whose run condition tests outputRequestGroups.
            d.collectOutputRequestGroups();
            return 0;
        },
        [](wabDeck& d) { return d.writeReferenceSets(); },
        [](wabDeck& d) { return d.writeTaperedBeams(); },
        [](wabDeck& d) { return d.writeGroundSprings(); },
        [](wabDeck& d) { return d.writeNodeSprings(); },
        [](wabDeck& d) { return d.writeConnectionMesh(); },
        [](wabDeck& d) { return d.writeKinematicCouplings(); },
        [](wabDeck& d) { return d.writeConductors(); },
        [](wabDeck& d) { return d.writeMeshMatings(); },
        [](wabDeck& d) { return d.writeGaps(); },
        [](wabDeck& d) { return d.writeSurfaces(d.exportSurfaces); },
        [](wabDeck& d) { return d.writeContactPairs(); },
        [](wabDeck& d) { return d.writeCouplingObjects(); },
        [](wabDeck& d) { return d.writeSurfaceCouplings(); },
        [](wabDeck& d) { return d.writeSurfaceTies(); },
        &wabDeck::writeUserDefinedText,
        &wabModelConstraints,
        &wabModelLoads,
        [](wabSolHisData& history, wabDeck& d) { return history.wabFormat(d); },
        [](int analysisType, FeModel* model, AttAccessProxy<StepManager>& step, wabDeck& d,
           int mode, int stepNumber) {
            return wabConstraints(analysisType, model, step, d, mode, stepNumber);
        },
        [](int analysisType, FeModel* model, AttAccessProxy<StepManager>& step, wabDeck& d,
           int mode, int stepNumber, bool elementsReversed) {
            // The extra elementsReversed argument gives this entry a different signature from the
            // constraints entry above.
            return wabLoads(analysisType, model, step, d, mode, stepNumber, elementsReversed);
        },
        &writeStepPreTensions,
    };
    return standard;
}

}  // namespace PelmorOrvia
