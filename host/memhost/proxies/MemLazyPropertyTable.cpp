/*
 * Sets up a staged copy of a table's values and, on Commit, moves it over the real ones.
 */
#include "memhost/proxies/MemLazyPropertyTable.h"

#include <utility>

namespace Memhost {

MemLazyPropertyTable::MemLazyPropertyTable(std::shared_ptr<HostDb> db, Key table)
    : PropertyTableProxy(std::move(db), table, "ILazyPropertyTable") {
    // An existing staged copy is kept, so a second proxy does not wipe writes still waiting for
    // Commit.
    if (!Table().staged) {
        Table().staged = Table().values;
    }
}

void MemLazyPropertyTable::Commit() {
    if (Proceed("Commit") && Table().staged) {
        Table().values = std::move(*Table().staged);
        // A moved-from optional still counts as filled, so it must be reset.
        Table().staged.reset();
    }
}

}  // namespace Memhost
