#include <cmath>
#include <functional>
#include <iterator>

#include "export/deck/wabDeck.h"
#include "export/materials/abqMaterial.h"
#include "pelmor_api/errors/Invariant.h"
#include "pelmor_api/values/ValueOnLine.h"

// Data lines of one keyword (writeTable, writeFailureTable)
//
// Every number goes through wabDeck::writeReal, every separator through writeText. A row holds,
// for each slot of the list in order, its components: all of them (vector mode) or, in
// lower-triangle mode with c = floor(sqrt(n)), those at c * r + k for r < c and k <= r (the 21 of
// a 6 by 6 matrix, the 6 of a 3 by 3, row by row). A component's value is 0.0 when it is null,
// its constant, or in a temperature row its table's value at that temperature; a table without
// it gives the last value written in this call (0.0 at the start).
//
// After each value a row counter grows by one and a separator follows:
//
//   mode                          "\n" after value          otherwise
//   lower triangle                8 (counter restarts)      ","
//   vector, temperature row       8 and 16 (no restart)     ","
//   vector, no temperatures       8 (no restart)            ","
//
// Without temperatures the call writes one row and "\n" (so a row of exactly 8 values ends with
// an empty line); with temperatures one row per temperature, ascending, each ending with the
// temperature and "\n".

namespace PelmorOrvia {

namespace {

// One input of a derivation read along the temperatures: a constant gives its constant, a table
// its value at the temperature, or the value read before (0 at first) when it lacks the key.
class DerivationInput {
  public:
    explicit DerivationInput(const abqMatValue* component) : component_(component) {}

    double At(const double* temperature) {
        if (component_ == nullptr) {
            last_ = 0.0;
        } else if (component_->kind == abqMatValue::kConstant) {
            last_ = component_->constant;
        } else if (temperature != nullptr) {
            const auto found = component_->table.find(*temperature);
            if (found != component_->table.end()) {
                last_ = found->second;
            }
        }
        return last_;
    }

  private:
    const abqMatValue* component_;
    double last_ = 0.0;
};

using Formula = std::function<double(const std::vector<double>&)>;

// A new slot of entry 0's component count, computed by the formula from the inputs (list entries)
// at each component index, placed in the list at the result entry.
abqMatSlotPtr Derive(abqSlotList& list, const std::vector<std::size_t>& inputs,
                     std::size_t resultEntry, const abqTemperatureSet& temperatures,
                     const Formula& formula) {
    Pelmor::CheckInvariant(list.size() > resultEntry, "the list holds the result entry");
    for (std::size_t entry : inputs) {
        Pelmor::CheckInvariant(entry < list.size() && list[entry] != nullptr,
                               "every input of a derivation is in the list");
    }
    const std::size_t count = list[inputs.front()]->size();
    auto result = std::make_unique<abqMatSlot>();
    for (std::size_t i = 0; i < count; ++i) {
        std::vector<DerivationInput> readers;
        for (std::size_t entry : inputs) {
            Pelmor::CheckInvariant(i < list[entry]->size(),
                                   "every input has a component at each index of the first");
            readers.emplace_back((*list[entry])[i].get());
        }
        std::vector<double> values(readers.size());
        auto readAll = [&](const double* temperature) {
            for (std::size_t k = 0; k < readers.size(); ++k) {
                values[k] = readers[k].At(temperature);
            }
            return formula(values);
        };
        if (temperatures.empty()) {
            result->push_back(abqMatValue::Constant(readAll(nullptr)));
            continue;
        }
        abqMatTable table;
        for (double temperature : temperatures) {
            table[temperature] = readAll(&temperature);
        }
        result->push_back(abqMatValue::Tabled(std::move(table)));
    }
    list[resultEntry] = result.get();
    return result;
}

// The component indices of a slot of n components in the writing order.
std::vector<std::size_t> WrittenIndices(std::size_t count, bool lowerTriangle) {
    std::vector<std::size_t> indices;
    if (!lowerTriangle) {
        for (std::size_t i = 0; i < count; ++i) {
            indices.push_back(i);
        }
        return indices;
    }
    const auto side = static_cast<std::size_t>(std::floor(std::sqrt(static_cast<double>(count))));
    for (std::size_t row = 0; row < side; ++row) {
        for (std::size_t column = 0; column <= row; ++column) {
            indices.push_back(side * row + column);
        }
    }
    return indices;
}

// The rows of one keyword; blankForNull: a null slot writes " ,".
class TableWriter {
  public:
    TableWriter(wabDeck& deck, bool lowerTriangle, bool blankForNull)
        : deck_(deck), lowerTriangle_(lowerTriangle), blankForNull_(blankForNull) {}

    void Row(const abqSlotList& list, const double* temperature) {
        int counter = 0;
        for (const abqMatSlot* slot : list) {
            if (slot == nullptr) {
                if (blankForNull_) {
                    deck_.writeText(" ,");
                }
                continue;
            }
            for (std::size_t index : WrittenIndices(slot->size(), lowerTriangle_)) {
                last_ = Value((*slot)[index].get(), temperature);
                deck_.writeReal(last_);
                ++counter;
                deck_.writeText(EndsLine(counter, temperature != nullptr) ? "\n" : ",");
                if (lowerTriangle_ && counter == 8) {
                    counter = 0;
                }
            }
        }
        if (temperature != nullptr) {
            deck_.writeReal(*temperature);
        }
        deck_.writeText("\n");
    }

  private:
    bool EndsLine(int counter, bool temperatureRow) const {
        const bool secondLine = (lowerTriangle_ || temperatureRow) && counter == 16;
        return counter == 8 || secondLine;
    }

    double Value(const abqMatValue* component, const double* temperature) const {
        if (component == nullptr) {
            return 0.0;
        }
        if (component->kind == abqMatValue::kConstant) {
            return component->constant;
        }
        if (temperature != nullptr) {
            const auto found = component->table.find(*temperature);
            if (found != component->table.end()) {
                return found->second;
            }
        }
        return last_;
    }

    wabDeck& deck_;
    bool lowerTriangle_;
    bool blankForNull_;
    double last_ = 0.0;
};

int WriteRows(const abqSlotList& list, const abqTemperatureSet& temperatures, wabDeck& deck,
              bool lowerTriangle, bool blankForNull) {
    TableWriter writer(deck, lowerTriangle, blankForNull);
    if (temperatures.empty()) {
        writer.Row(list, nullptr);
        return 0;
    }
    for (double temperature : temperatures) {
        writer.Row(list, &temperature);
    }
    return 0;
}

// Calls visit on every table component of the listed slots.
template <typename Visit>
void ForEachTable(const abqSlotList& list, Visit visit) {
    for (abqMatSlot* slot : list) {
        if (slot == nullptr) {
            continue;
        }
        for (const auto& component : *slot) {
            if (component != nullptr && component->kind == abqMatValue::kTable) {
                visit(component->table);
            }
        }
    }
}

}  // namespace

void abqMaterial::insertInterpolated(double temperature, abqMatTable& table) {
    if (table.empty()) {
        return;
    }
    table[temperature] = ValueOnLine(table, temperature);
}

bool abqMaterial::unionTemperatures(const abqSlotList& list, abqTemperatureSet& temperatures) {
    ForEachTable(list, [&](const abqMatTable& table) {
        for (const auto& entry : table) {
            temperatures.insert(entry.first);
        }
    });
    for (double temperature : temperatures) {
        ForEachTable(list, [&](abqMatTable& table) {
            if (table.count(temperature) == 0) {
                insertInterpolated(temperature, table);
            }
        });
    }
    return true;
}

abqMatSlotPtr abqMaterial::derivePoissonRatio(abqSlotList& list,
                                              const abqTemperatureSet& temperatures) {
    return Derive(list, {0, 2}, 1, temperatures,
                  [](const std::vector<double>& v) { return v[0] / (v[1] * 2) - 1; });
}

abqMatSlotPtr abqMaterial::deriveShearModulus(abqSlotList& list,
                                              const abqTemperatureSet& temperatures) {
    return Derive(list, {0, 2}, 1, temperatures,
                  [](const std::vector<double>& v) { return v[0] / (v[1] * 2 + 2); });
}

abqMatSlotPtr abqMaterial::deriveTsaiWuCoefficient(abqSlotList& list,
                                                   const abqTemperatureSet& temperatures) {
    // Inputs: Xt, Xc, Yt, Yc, F12.
    return Derive(list, {0, 1, 2, 3, 6}, 5, temperatures, [](const std::vector<double>& v) {
        const double product = (-1 / (v[3] * v[2])) * (-1 / (v[1] * v[0]));
        return product == 0 ? 0.0 : v[4] / std::pow(product, 0.5);
    });
}

abqMatSlotPtr abqMaterial::copySlot(const abqMatSlot* slot) {
    if (slot == nullptr) {
        return nullptr;
    }
    auto copy = std::make_unique<abqMatSlot>();
    for (const auto& component : *slot) {
        if (component != nullptr) {
            copy->push_back(std::make_unique<abqMatValue>(*component));
        }
    }
    return copy;
}

void abqMaterial::freeSlot(abqMatSlotPtr& slot) {
    slot.reset();
}

int abqMaterial::writeTable(const abqSlotList& list, const abqTemperatureSet& temperatures,
                            wabDeck& deck, bool lowerTriangle) {
    return WriteRows(list, temperatures, deck, lowerTriangle, false);
}

int abqMaterial::writeFailureTable(const abqSlotList& list, const abqTemperatureSet& temperatures,
                                   wabDeck& deck, bool lowerTriangle) {
    return WriteRows(list, temperatures, deck, lowerTriangle, true);
}

}  // namespace PelmorOrvia
