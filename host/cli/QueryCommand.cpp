#include "cli/QueryCommand.h"

#include <algorithm>
#include <memory>

#include "cli/ExportCommand.h"
#include "cli/ModuleLoader.h"
#include "cli/SampleElements.h"
#include "memhost/HostDb.h"
#include "memhost/MemMaster.h"

namespace OrviaHost {

namespace {

constexpr int kExitAnswered = 0;

// The doubles per label the host gives for kinds 0, 1 and 2.
constexpr int kRoomPerLabel[] = {6, 4, 1};
// The doubles printed on one line: one orientation vector, one element's corners, one offset.
constexpr int kPrintedPerLine[] = {3, 4, 1};

}  // namespace

int QueryCommand::RoomPerLabel(int kind) {
    return kind >= 0 && kind < static_cast<int>(std::size(kRoomPerLabel)) ? kRoomPerLabel[kind] : 0;
}

int QueryCommand::Run(const ModuleLoader& module, std::ostream& out, std::ostream& err) const {
    if (sample.empty()) {
        err << "orvia-host: query needs --sample NAME (see --help)\n";
        return kExitUsage;
    }
    std::string error;
    const std::shared_ptr<Memhost::HostDb> db = ExportCommand::BuildSample(sample, error);
    if (db == nullptr) {
        err << "orvia-host: " << error << "\n";
        return kExitUsage;
    }
    auto queryElements = module.ResolveAs<ModuleLoader::QueryElementsFn>("QueryElements");
    if (queryElements == nullptr) {
        err << "orvia-host: " << module.Path() << " has no entry point QueryElements\n";
        return kExitFailed;
    }
    // The module answers -1 for a label it does not find; the host names the label.
    const std::string absent = AbsentElementsText(sample, AbsentElements(*db, ids));
    if (!absent.empty()) {
        err << "orvia-host: " << absent << "\n";
    }
    // The module checks the kind and the count itself; the host still gives room for one label
    // of the widest kind, so that nothing it could write falls outside.
    const int room = std::max(RoomPerLabel(kind), kRoomPerLabel[0]);
    std::vector<int> labels = ids;
    std::vector<double> values(std::max<std::size_t>(labels.size(), 1) * room, 0.0);
    int answer = 0;
    {
        Memhost::MemMaster master(db);
        answer = queryElements(&master, kind, static_cast<int>(labels.size()),
                               labels.empty() ? nullptr : labels.data(), values.data());
    }
    out << "== answer " << answer << "\n";
    if (answer == 0) {
        const std::size_t used = labels.size() * static_cast<std::size_t>(RoomPerLabel(kind));
        const std::size_t line = static_cast<std::size_t>(kPrintedPerLine[kind]);
        for (std::size_t at = 0; at < used; at += line) {
            out << "[" << at << "]";
            for (std::size_t k = at; k < at + line && k < used; ++k) {
                out << " " << values[k];
            }
            out << "\n";
        }
    }
    return answer == 0 ? kExitAnswered : kExitFailed;
}

}  // namespace OrviaHost
