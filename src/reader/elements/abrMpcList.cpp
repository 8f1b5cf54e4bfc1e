/*
 * Stores constraints and sorts them lazily: Add only notes that the order broke, and the next read
 * restores it before numbering or access by position.
 */
#include "reader/elements/abrMpcList.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>

#include "pelmor_api/errors/Invariant.h"

namespace PelmorOrvia {

void abrMpcList::Add(const abrMpc& mpc) {
    // Comparing with the last one is enough: while sorted_ holds, it has the highest first node.
    if (sorted_ && !mpcs_.empty() && mpc.FirstNode() < mpcs_.back().FirstNode()) {
        sorted_ = false;
    }
    mpcs_.push_back(mpc);
}

const std::vector<abrMpc>& abrMpcList::Sorted() const {
    if (!sorted_) {
        const auto byNode = [](const abrMpc& a, const abrMpc& b) {
            return a.FirstNode() < b.FirstNode();
        };
        std::stable_sort(mpcs_.begin(), mpcs_.end(), byNode);
        sorted_ = true;
    }
    return mpcs_;
}

const abrMpc& abrMpcList::At(int i) const {
    Pelmor::CheckInvariant(i >= 0 && i < Count(), "MPC position inside the stored constraints");
    return Sorted()[static_cast<std::size_t>(i)];
}

int abrMpcList::Number(int position, int counter) {
    // The loop below indexes mpcs_ directly and position counts in sorted order, so sorting must
    // come first.
    Sorted();
    // (family text, class) -> the number its first unnumbered constraint got.
    std::map<std::pair<std::string, int>, int> numbers;
    std::string family;
    for (std::size_t i = static_cast<std::size_t>(std::max(position, 0)); i < mpcs_.size(); ++i) {
        abrMpc& mpc = mpcs_[i];
        const int familyClass = MpcFamily(mpc, family);
        const auto found = numbers.find({family, familyClass});
        // A family already in the map overwrites even a number set earlier. With counter 10,
        // unnumbered TIE, PIN, TIE get 11, 12, 11, and 12 is returned.
        if (found != numbers.end()) {
            mpc.SetNumber(found->second);
        } else if (mpc.Number() <= 0) {
            mpc.SetNumber(++counter);
            numbers.emplace(std::make_pair(family, familyClass), counter);
        }
    }
    return counter;
}

void abrMpcList::SetFamilyNumbers(int first, int last) {
    firstFamily_ = first;
    lastFamily_ = last;
}

}  // namespace PelmorOrvia
