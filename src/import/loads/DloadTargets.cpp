/*
 * Reads the targets of one distributed-load block into parallel lists and reports the pressures
 * whose shell side the host cannot keep. ReadDloadTargets merges repeated faces, and
 * NegatedOnShell then answers by index into that merged result. NameShellPositiveSidePressures
 * reads the same block from the history again, unmerged, because its messages need the deck line
 * behind each target.
 */
#include "import/loads/DloadTargets.h"

#include <cstddef>
#include <set>
#include <string>
#include <vector>

#include "catalog/ElementCatalog.h"
#include "import/AbaqusImporter.h"
#include "import/loads/BlockTargets.h"
#include "pelmor_api/mesh/ElemManager.h"
#include "pelmor_api/model/FeModel.h"
#include "reader/history/abrLoadBCKind.h"
#include "reader/interactions/abrSurface.h"

namespace PelmorOrvia {

DloadTargets ReadDloadTargets(abrHistory& history, int n) {
    DloadTargets targets;
    targets.position = history.DloadPosition(n);
    targets.onSurface = history.DloadOnSurface(n);
    const int count = history.DloadTargetCount(n);
    if (count <= 0) {
        return targets;
    }
    const auto size = static_cast<std::size_t>(count);
    // The lists get their full size first, since the history calls below write through raw
    // pointers.
    targets.elements.assign(size, 0);
    targets.faces.assign(size, 0);
    targets.magnitudes.assign(size, 0.0);
    history.GetDloadFaces(n, count, targets.elements.data(), targets.faces.data());
    history.GetDloadValues(n, targets.magnitudes.data());
    // The solver adds the pressures lines of one block give one face (of a beam: one direction).
    AddRepeatedTargets(targets.elements, targets.faces, targets.magnitudes, 1);
    return targets;
}

// Does not look at the element type, so the caller must know target i is a shell. With onSurface
// set and faces {1, 2}, i = 0 gives false, i = 1 true, and i = 2 false as out of range.
bool NegatedOnShell(const DloadTargets& targets, std::size_t i) {
    return targets.onSurface && i < targets.faces.size() && targets.faces[i] == 2;
}

void NameShellPositiveSidePressures(AbaqusImporter& importer, int n) {
    abrHistory& history = importer.history;
    const abrLoadBC* block = history.LoadBlock(LOAD_DLOAD, n);
    const int count = history.DloadTargetCount(n);
    if (block == nullptr || block->Carried() || count < 1 || !history.DloadOnSurface(n)) {
        return;
    }
    const auto size = static_cast<std::size_t>(count);
    std::vector<int> ids(size, 0);
    std::vector<int> faces(size, 0);
    std::vector<const abrLoadItem*> items(size, nullptr);
    history.GetDloadFaces(n, count, ids.data(), faces.data());
    history.GetDloadRowItems(n, items.data());
    ElemManager& elements = importer.model->GetElemManager();
    std::set<int> named;
    for (std::size_t k = 0; k < size; ++k) {
        // The insert must stay last: it marks a line as named, so an earlier target of the line
        // that fails another test must not use it up. HasElement likewise guards Find.
        if (items[k] == nullptr || faces[k] != 2 || ids[k] < 1 || !elements.HasElement(ids[k]) ||
            !IsShellTypeName(elements.Find(ids[k]).GetElementType()) ||
            !named.insert(items[k]->Line()).second) {
            continue;
        }
        importer.ChangeAtLine(
            items[k]->Line(), "the shell's pressure, of no side",
            "a *DSLOAD on a shell's positive side (SPOS, S2) is held as the "
            "shell's pressure, which has no side: the solver presses the other "
            "side with it, bending the shell alike and moving it in its plane the "
            "other way");
        // The side is the surface's: said at its definition too, where the label is given.
        const abrSurface& surface = importer.surfaces.Find(items[k]->Name());
        if (surface.Type() != abrSurface::kNotFound && surface.Line() > 0 &&
            named.insert(-surface.Line()).second) {
            importer.ChangeAtLine(
                surface.Line(), "faces of no side",
                "*SURFACE " + items[k]->Name() +
                    " holds a shell's positive side (SPOS, S2), which the "
                    "*DSLOAD at line " +
                    std::to_string(importer.fields.lineMap.Line(items[k]->Line())) +
                    " presses: the host's shell pressure has no side");
        }
    }
}

}  // namespace PelmorOrvia
