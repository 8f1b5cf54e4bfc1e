/*
 * Presents shared schema values, a table's own copies of some of them and its appended values as
 * one run of positions. A position below Shared() is looked up in written_ first and in the
 * prototypes next; one from Shared() up is an index into added_ after subtracting Shared().
 * Non-const access moves a position from the prototypes to written_, while an erasure that starts
 * in the shared part first turns the whole table into a plain vector. Callers see the same
 * positions whichever store answers.
 */
#include "memhost/PropertyValues.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string>

namespace Memhost {

PropertyPrototypes::PropertyPrototypes(std::vector<ValueRecord> prototypes)
    : values(std::move(prototypes)) {
    firstIndex.reserve(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        // emplace leaves an existing entry alone, so of two values with one name the lower
        // position stays indexed, as a search in order would find.
        firstIndex.emplace(values[i].name, static_cast<int>(i));
    }
}

// An empty prototype list is dropped like a null one, so a set prototypes_ means Shared() is at
// least 1.
PropertyValues::PropertyValues(std::shared_ptr<const PropertyPrototypes> prototypes)
    : prototypes_(prototypes && !prototypes->values.empty() ? std::move(prototypes) : nullptr) {}

const ValueRecord& PropertyValues::operator[](std::size_t position) const {
    const std::size_t shared = Shared();
    if (position >= shared) {
        return added_[position - shared];
    }
    const auto written = written_.find(position);
    return written != written_.end() ? written->second : prototypes_->values[position];
}

ValueRecord& PropertyValues::operator[](std::size_t position) {
    const std::size_t shared = Shared();
    if (position >= shared) {
        return added_[position - shared];
    }
    // lower_bound serves both as the lookup and as the insertion hint, so a first access searches
    // the map once. The copy is made even if the caller then only reads.
    const auto written = written_.lower_bound(position);
    if (written != written_.end() && written->first == position) {
        return written->second;
    }
    return written_.emplace_hint(written, position, prototypes_->values[position])->second;
}

const ValueRecord& PropertyValues::at(std::size_t position) const {
    if (position >= size()) {
        throw std::out_of_range("no property value at " + std::to_string(position));
    }
    return (*this)[position];
}

ValueRecord& PropertyValues::at(std::size_t position) {
    if (position >= size()) {
        throw std::out_of_range("no property value at " + std::to_string(position));
    }
    return (*this)[position];
}

void PropertyValues::clear() {
    prototypes_.reset();
    written_.clear();
    added_.clear();
}

// Positions keep their meaning: with 5 shared and 2 appended values, added_ ends with 7 in the
// same order and Shared() becomes 0. References handed out earlier do not survive this.
void PropertyValues::HoldAll() {
    if (!prototypes_) {
        return;
    }
    std::vector<ValueRecord> all;
    all.reserve(size());
    for (std::size_t i = 0; i < Shared(); ++i) {
        const auto written = written_.find(i);
        all.push_back(written != written_.end() ? std::move(written->second)
                                                : prototypes_->values[i]);
    }
    std::move(added_.begin(), added_.end(), std::back_inserter(all));
    prototypes_.reset();
    written_.clear();
    added_ = std::move(all);
}

PropertyValues::iterator PropertyValues::erase(const_iterator position) {
    return erase(position, position + 1);
}

PropertyValues::iterator PropertyValues::erase(const_iterator first, const_iterator last) {
    const std::size_t from = first.Position();
    const std::size_t to = last.Position();
    if (from < to) {
        // Prototypes cannot be removed from a shared list, so the table takes its own copies
        // first; erasing only appended values keeps the sharing.
        if (from < Shared()) {
            HoldAll();
        }
        // Read again because HoldAll may have made it 0. With 5 shared and 2 appended, erasing
        // position 5 removes added_[0]; erasing position 1 removes added_[1] of the 7 then held.
        const std::size_t shared = Shared();
        added_.erase(added_.begin() + static_cast<std::ptrdiff_t>(from - shared),
                     added_.begin() + static_cast<std::ptrdiff_t>(to - shared));
    }
    return iterator(this, from);
}

int PropertyValues::Find(const std::string& name) const {
    const std::size_t shared = Shared();
    if (shared != 0) {
        // A written value may carry another name than its prototype; then the schema's index
        // no longer tells, and the shared part is searched in order.
        bool renamed = false;
        for (const auto& [position, value] : written_) {
            if (value.name != prototypes_->values[position].name) {
                renamed = true;
                break;
            }
        }
        if (!renamed) {
            const auto hit = prototypes_->firstIndex.find(name);
            if (hit != prototypes_->firstIndex.end()) {
                return hit->second;
            }
        } else {
            for (std::size_t i = 0; i < shared; ++i) {
                // This method is const, so the comparison uses the reading accessor and copies no
                // prototype in.
                if ((*this)[i].name == name) {
                    return static_cast<int>(i);
                }
            }
        }
    }
    for (std::size_t i = 0; i < added_.size(); ++i) {
        if (added_[i].name == name) {
            return static_cast<int>(shared + i);
        }
    }
    return -1;
}

bool PropertyValues::Holds(std::size_t position) const {
    const std::size_t shared = Shared();
    return position >= shared ? position < size() : written_.count(position) != 0;
}

}  // namespace Memhost
