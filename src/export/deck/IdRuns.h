#pragma once

#include <algorithm>
#include <climits>
#include <vector>

namespace PelmorOrvia {

// A set of ids kept as runs of consecutive ids: the elements of a block written in ascending
// order make one run, whatever their number. Ids are added one at a time or a set at once;
// Contains answers whether any run holds an id.
class IdRuns {
  public:
    void Add(int id) {
        if (!runs_.empty() && runs_.back().last != INT_MAX && id == runs_.back().last + 1) {
            ++runs_.back().last;
            return;
        }
        AddRun({id, id});
    }

    void Add(const IdRuns& other) {
        for (const Run& run : other.runs_) {
            AddRun(run);
        }
    }

    bool Contains(int id) const {
        if (!ordered_) {
            Order();
        }
        // The last run that begins at or before the id.
        const auto after =
            std::upper_bound(runs_.begin(), runs_.end(), id,
                             [](int wanted, const Run& run) { return wanted < run.first; });
        return after != runs_.begin() && id <= std::prev(after)->last;
    }

    bool Empty() const { return runs_.empty(); }

  private:
    struct Run {
        int first;
        int last;
    };

    void AddRun(const Run& run) {
        if (!runs_.empty() && run.first <= runs_.back().last) {
            ordered_ = false;
        }
        runs_.push_back(run);
    }

    // Sorts the runs by their first id and merges those that overlap or meet, so that the runs
    // ascend apart from one another.
    void Order() const {
        std::sort(runs_.begin(), runs_.end(),
                  [](const Run& a, const Run& b) { return a.first < b.first; });
        std::vector<Run> merged;
        for (const Run& run : runs_) {
            if (!merged.empty() && static_cast<long long>(run.first) <=
                                       static_cast<long long>(merged.back().last) + 1) {
                merged.back().last = std::max(merged.back().last, run.last);
            } else {
                merged.push_back(run);
            }
        }
        runs_.swap(merged);
        ordered_ = true;
    }

    mutable std::vector<Run> runs_;
    mutable bool ordered_ = true;
};

}  // namespace PelmorOrvia
