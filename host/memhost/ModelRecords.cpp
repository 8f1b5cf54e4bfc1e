/*
 * Builds the store records for a new FEM or SIM and returns their keys. The file name serves as
 * both the record's name and its fileName text.
 */
#include "memhost/ModelRecords.h"

namespace Memhost {

Key AddFem(HostDb& db, const std::string& fileName, const std::string& analysisType) {
    EntityRecord fem;
    fem.kind = EntityKind::Fem;
    fem.name = fileName;
    fem.texts["fileName"] = fileName;
    fem.texts["analysisType"] = analysisType;
    // The FEM goes in first because its key is needed to attach the coordinate system as a child.
    Key key = db.Add(std::move(fem));
    EntityRecord absolute;
    absolute.kind = EntityKind::Csys;
    absolute.name = "Absolute";
    absolute.flags["absolute"] = true;
    db.AddChild(key, "csys", std::move(absolute));
    return key;
}

Key AddSim(HostDb& db, Key fem, const std::string& fileName, const std::string& solverName,
           const std::string& analysisType) {
    EntityRecord sim;
    sim.kind = EntityKind::Sim;
    sim.name = fileName;
    sim.texts["fileName"] = fileName;
    sim.texts["solverName"] = solverName;
    sim.texts["analysisType"] = analysisType;
    // The SIM refers to its FEM by key only; the key is stored unchecked.
    sim.refs["fem"] = fem;
    return db.Add(std::move(sim));
}

}  // namespace Memhost
