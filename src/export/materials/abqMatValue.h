#pragma once

#include <map>
#include <memory>
#include <set>
#include <vector>

namespace PelmorOrvia {

// Temperature to value, keys ascending and unique; storing at a key replaces its value. The
// single stress-strain curve keys plastic strain to stress in the same form.
using abqMatTable = std::map<double, double>;

// The temperatures of one keyword's data lines, ascending, without repeats (exact comparison).
using abqTemperatureSet = std::set<double>;

// One component of a material property: a constant (kind 0) or a temperature table (kind 1).
struct abqMatValue {
    static constexpr int kConstant = 0;
    static constexpr int kTable = 1;

    static std::unique_ptr<abqMatValue> Constant(double value);
    static std::unique_ptr<abqMatValue> Tabled(abqMatTable entries);

    int kind = kConstant;
    double constant = 0.0;
    abqMatTable table;
};

// The components of one property. An entry may be null: a component the host does not define.
using abqMatSlot = std::vector<std::unique_ptr<abqMatValue>>;
// A slot with its one owner: the record for its own slots, the caller for copies and derived
// slots.
using abqMatSlotPtr = std::unique_ptr<abqMatSlot>;
// The slots one keyword reads, as the writers pass them to the table services; the list owns
// nothing and may hold null entries.
using abqSlotList = std::vector<abqMatSlot*>;

}  // namespace PelmorOrvia
