/*
 * Follows the session's work sim to its active solution and solver table; a zero key on the way
 * gives null.
 */
#include "memhost/ActiveSolverParam.h"

namespace Memhost {

ValueRecord* ActiveSolverParam(HostDb& db, const std::string& name) {
    const Key sim = db.GetSession().workSim;
    const Key solution = sim != 0 ? db.Entity(sim).Ref("activeSolution") : 0;
    const Key table = solution != 0 ? db.Entity(solution).Table("solver") : 0;
    if (table == 0) {
        return nullptr;
    }
    PropertyTableRecord& record = db.Table(table);
    const int at = record.Find(name);
    // Points into the table, so writes change the stored parameter.
    return at >= 0 ? &record.values[at] : nullptr;
}

}  // namespace Memhost
