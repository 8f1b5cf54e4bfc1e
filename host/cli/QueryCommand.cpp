#include "cli/QueryCommand.h"

#include <algorithm>
#include <memory>

#include "cli/ExportCommand.h"
#include "cli/ModuleLoader.h"
#include "cli/SampleElements.h"
#include "memhost/ElementShapes.h"
#include "memhost/HostDb.h"
#include "memhost/MemMaster.h"

namespace OrviaHost {

namespace {

constexpr int kExitAnswered = 0;

// The doubles per label the host gives for kinds 0, 1 and 2.
constexpr int kRoomPerLabel[] = {6, 4, 1};
// The doubles an element answers, when it is no solid: one orientation vector, its corner
// thicknesses, its offset.
constexpr int kPrintedPerLine[] = {3, 4, 1};
constexpr int kOrientationKind = 0;

// What each kind asks for, and of which elements.
const char* const kKindWords[] = {"material orientations", "corner thicknesses", "shell offsets"};
const char* const kKindTakes[] = {"shells, axisymmetric elements and solids", "shell elements only",
                                  "shell elements only"};

}  // namespace

int QueryCommand::RoomPerLabel(int kind) {
    return kind >= 0 && kind < static_cast<int>(std::size(kRoomPerLabel)) ? kRoomPerLabel[kind] : 0;
}

int QueryCommand::Run(const ModuleLoader& module, std::ostream& out, std::ostream& err) {
    if (RoomPerLabel(kind) == 0) {
        err << "orvia-host: --kind takes 0 (material orientations), 1 (corner thicknesses) or 2 "
               "(shell offsets), not "
            << kind << "\n";
        return kExitUsage;
    }
    if (ids.empty()) {
        err << "orvia-host: query needs the elements to ask about: --ids 3,5,8 or --ids-file "
               "PATH\n";
        return kExitUsage;
    }
    auto queryElements = module.ResolveAs<OrviaAbaqus::QueryElementsFn>("QueryElements");
    if (queryElements == nullptr) {
        err << "orvia-host: " << module.Path() << " has no entry point QueryElements\n";
        return kExitNoModule;
    }
    int exitCode = 0;
    const std::shared_ptr<Memhost::HostDb> db =
        source.Open(module, "query", &ExportCommand::BuildSample, out, err, exitCode);
    if (db == nullptr) {
        return exitCode;
    }
    // The module answers -1 for a label it does not find; the host names the label.
    const std::string absent = AbsentElementsText(source.Describe(), AbsentElements(*db, ids));
    if (!absent.empty()) {
        err << "orvia-host: " << absent << "\n";
    }
    // The module checks the count itself; the host still gives room for one label of the widest
    // kind, so that nothing it could write falls outside.
    const int room = std::max(RoomPerLabel(kind), kRoomPerLabel[0]);
    std::vector<int> labels = ids;
    std::vector<double> values(labels.size() * static_cast<std::size_t>(room), 0.0);
    int answer = 0;
    {
        Memhost::MemMaster master(db);
        answer = queryElements(&master, kind, static_cast<int>(labels.size()), labels.data(),
                               values.data());
    }
    if (answer != OrviaAbaqus::kQueryDone && !absent.empty()) {
        // An element the model does not hold is the reason: one reason, not a guess beside it.
        err << "orvia-host: no " << kKindWords[kind] << " for these elements (named above)\n";
        return kExitFailed;
    }
    if (answer != OrviaAbaqus::kQueryDone) {
        err << "orvia-host: no " << kKindWords[kind] << " for these elements: "
            << (answer == OrviaAbaqus::kQueryNoShellProperty
                    ? "a shell element has no shell property"
                    : "the module does not answer this kind for one of them (" +
                          std::string(kKindTakes[kind]) + "), or it failed")
            << "\n";
        return kExitFailed;
    }
    // Each element's values start at its position in the list times its own count: 3 or 6 for
    // orientations (shells and axisymmetric elements give one direction, solids two), 4 corner
    // thicknesses, 1 offset.
    for (std::size_t at = 0; at < labels.size(); ++at) {
        int count = kPrintedPerLine[kind];
        if (kind == kOrientationKind &&
            Memhost::ShapeOf(ElementTypeOf(*db, labels[at])).topology.rfind("SOL", 0) == 0) {
            count = kRoomPerLabel[kOrientationKind];
        }
        out << "element " << labels[at] << ":";
        const std::size_t first = at * static_cast<std::size_t>(count);
        for (std::size_t k = first; k < first + static_cast<std::size_t>(count); ++k) {
            out << (k > first && (k - first) % 3 == 0 && kind == kOrientationKind ? ", " : " ")
                << values[k];
        }
        out << "\n";
    }
    return source.Finish(kExitAnswered);
}

}  // namespace OrviaHost
