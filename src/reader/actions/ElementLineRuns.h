#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace PelmorOrvia {

// The deck line each element was read at (its first data line, or the line of the *ELGEN or
// *ELCOPY that made it), so that an element left out later is named where it is given. Kept as
// runs of elements whose ids and lines step evenly, as a block's elements do: a block of a
// million elements, one a line, costs one run.
class ElementLineRuns {
  public:
    void Note(int id, int line) {
        if (!runs_.empty()) {
            Run& last = runs_.back();
            if (last.count == 1 && id != last.firstId) {
                last.idStep = static_cast<std::int64_t>(id) - last.firstId;
                last.lineStep = line - last.firstLine;
                last.count = 2;
                return;
            }
            if (last.count > 1 &&
                static_cast<std::int64_t>(id) - last.firstId == last.idStep * last.count &&
                static_cast<std::int64_t>(line) - last.firstLine ==
                    static_cast<std::int64_t>(last.lineStep) * last.count) {
                ++last.count;
                return;
            }
        }
        runs_.push_back(Run{id, line, 0, 0, 1});
    }

    // The line of the last element noted with the id, 0 when none was.
    int LineOf(int id) const {
        for (auto run = runs_.rbegin(); run != runs_.rend(); ++run) {
            const std::int64_t offset = static_cast<std::int64_t>(id) - run->firstId;
            std::int64_t k = 0;
            if (offset != 0) {
                if (run->idStep == 0 || offset % run->idStep != 0) {
                    continue;
                }
                k = offset / run->idStep;
            }
            if (k >= 0 && k < run->count) {
                return static_cast<int>(run->firstLine +
                                        static_cast<std::int64_t>(run->lineStep) * k);
            }
        }
        return 0;
    }

    std::size_t RunCount() const { return runs_.size(); }

  private:
    struct Run {
        int firstId;
        int firstLine;
        std::int64_t idStep;
        int lineStep;
        std::int64_t count;
    };
    std::vector<Run> runs_;
};

}  // namespace PelmorOrvia
