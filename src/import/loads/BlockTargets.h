#pragma once

#include <cstddef>
#include <vector>

namespace PelmorOrvia {

class abrHistory;

// The targets of one load or boundary-condition block of a kind, read through the history's
// queries of that kind: the block position, the target ids (node ids, or element ids with their
// face numbers) and `width` values a target, preset to `fill` before the values query (what the
// query leaves alone keeps it). A block without targets gives empty lists.
//
// Lines of one block that name one target again (a node, or a face of an element) are read as
// the solver reads them, by the kind's rule below, and the block comes back with each target
// once, in the order of its first line: where the solver adds, the sum of the lines' values (two
// lines of 10 on one node are a load of 20, never one of 10); where a later line replaces, the
// last line's values (a node held at 0.01 by its set and at 0.02 by a later line is held at
// 0.02). A *BOUNDARY line replaces only the DOF slots it names: the others keep the earlier
// line's value.
//
//   kind          targets          width  fill    lines on one target
//   *CFLUX        nodes            1      0       added
//   *TEMPERATURE  nodes            1      0       the later replaces
//   *CFILM        nodes            2      0       the later replaces  (sink, coefficient)
//   *BOUNDARY     nodes            6      unset   the later replaces  (DOF slots 1 to 6)
//   *DFLUX        element faces    1      0       added
//   *SFILM        element faces    2      0       the later replaces  (sink, coefficient)
//   *RADIATE      element faces    2      0       the later replaces  (sink, emissivity)
//   (*CLOAD and *DLOAD lines add too: ConcentratedLoads.cpp, DloadTargets.h.)
enum class RepeatRule { kAdded, kLaterReplaces };

struct BlockTargets {
    int position = 0;
    std::vector<int> ids;
    // Face numbers as read (1-based), parallel to ids; empty for node blocks.
    std::vector<int> faces;
    std::vector<double> values;
    std::size_t width = 1;

    std::size_t Size() const { return ids.size(); }
    double Value(std::size_t target, std::size_t k = 0) const { return values[width * target + k]; }
};

// The history's queries of one kind, as a row of the table above.
struct BlockQueries {
    // The number of blocks of the kind.
    int (abrHistory::*blocks)();
    int (abrHistory::*position)(int n);
    int (abrHistory::*count)(int n);
    // One of the two: the node query, or the face query.
    void (abrHistory::*nodes)(int n, int capacity, int ids[]);
    void (abrHistory::*faces)(int n, int capacity, int elements[], int faces[]);
    void (abrHistory::*values)(int n, double values[]);
    std::size_t width;
    double fill;
    // What a line naming a target again does to its values.
    RepeatRule repeats;
};

extern const BlockQueries kCfluxQueries;
extern const BlockQueries kTemperatureQueries;
extern const BlockQueries kCfilmQueries;
extern const BlockQueries kBoundaryQueries;
extern const BlockQueries kDfluxQueries;
extern const BlockQueries kSfilmQueries;
extern const BlockQueries kRadiateQueries;

// Block n (1-based among the blocks of the kind); a target count below 1 reads nothing more.
BlockTargets ReadBlockTargets(abrHistory& history, const BlockQueries& queries, int n);

// Each target once, in the order of its first appearance, with the sum of the `width` values
// its appearances carry. A target is an id, or an (id, face) pair when faces is not empty (it
// is then parallel to ids); values holds width values a target.
void AddRepeatedTargets(std::vector<int>& ids, std::vector<int>& faces, std::vector<double>& values,
                        std::size_t width);
// Each target once, in the order of its first appearance, with the values of its last
// appearance; a slot that holds kUnsetValue there (a DOF the line does not name) keeps the value
// before it.
void ReplaceRepeatedTargets(std::vector<int>& ids, std::vector<int>& faces,
                            std::vector<double>& values, std::size_t width);

}  // namespace PelmorOrvia
