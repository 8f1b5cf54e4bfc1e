#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace PelmorOrvia {

// One *MPC constraint: type name (BEAM, LINK, TIE, PIN, ELBOW, SLIDER, UNIVERSAL, SSLINEAR,
// SSBILINEAR, SSFBILINEAR ..., at most kNameCapacity characters, upper-cased by the reader),
// first node (0 until set), further nodes, and the family number the final element pass gives
// (0 until then). A plain value type.
class abrMpc {
  public:
    static constexpr std::size_t kNameCapacity = 256;

    // A name that is not empty becomes the type name (its first 256 characters); an empty one
    // keeps the old. Then, for count 1: the first node is ids[0]; for count 2 and a name that
    // begins with LINK or BEAM: the first node is ids[1] and ids[0] is appended; otherwise the
    // first node is ids[0] and the rest are appended. Nothing more for a count of 0 or less.
    void Set(const std::string& name, const int ids[], int count);
    // Appends every id above 0; the others are skipped.
    void AddNodes(const int ids[], int count);
    // Empty name, first node 0, no further nodes (the family number stays).
    void Reset();

    const std::string& TypeName() const { return name_; }
    int FirstNode() const { return firstNode_; }
    const std::vector<std::int32_t>& FurtherNodes() const { return further_; }
    int Number() const { return number_; }
    void SetNumber(int number) { number_ = number; }

  private:
    std::string name_;
    std::int32_t firstNode_ = 0;
    std::vector<std::int32_t> further_;
    std::int32_t number_ = 0;
};

// The family of a constraint by the beginning of its type name, and its class (121 for a
// bar-like family, 122 for an element-like one), from one table:
//   BEAM, LINK   "BEAM-Bar" / "LINK-Bar" 121 with fewer than two further nodes,
//                "BEAM-Element" / "LINK-Element" 122 otherwise
//   TIE, PIN, ELBOW                        121 under their own names
//   SLIDER, UNIVERSAL                      122 under their own names
//   SSLINEAR, SSBILINEAR, SSFBILINEAR      122 as "SS LINEAR", "SS BILINEAR", "SSF BILINEAR"
//   anything else                          "BEAM-Element" 122
int MpcFamily(const abrMpc& mpc, std::string& family);

}  // namespace PelmorOrvia
