#pragma once

#include <cstdint>
#include <vector>

#include "reader/records/abrParameterList.h"

namespace PelmorOrvia {

// Base of the reader records that hold one keyword block: a kind code, the keyword line's
// parameters and the numbers of its data lines, each with a given flag (1 read from the deck,
// 0 a blank field that was substituted). The two arrays always have the same length; flag i
// belongs to value i.
//
// Kind 9999 means no kind; each owner assigns its family's codes. Reads past the ends never
// fail: RealAt gives 0.0 and IsGiven 0 for a negative index or one past the end.
//
// Owners fill one current record per block, store a copy when the block ends and Reset the
// current record. Subclasses may replace Reset with one that keeps more.
class abrData {
  public:
    static constexpr int kNoKind = 9999;

    abrData() = default;
    abrData(const abrData&) = default;
    abrData(abrData&&) noexcept = default;
    abrData& operator=(const abrData&) = default;
    abrData& operator=(abrData&&) noexcept = default;
    virtual ~abrData() = default;

    virtual void SetKind(int kind) { kind_ = kind; }
    virtual double RealAt(int index) const;
    virtual int GetKind() const { return kind_; }
    virtual int IsGiven(int index) const;
    // Appends count values, all with the same flag; nothing when count is 0 or less.
    virtual void AddValues(const double values[], int count, int given);
    virtual void AddValue(double value, int given);
    // Kind back to 9999, line 0; parameters, values and flags emptied.
    virtual void Reset();

    // Copy assignment: kind, parameters (replacing the target's) and values with their flags.
    void Assign(const abrData& other);

    const std::vector<double>& Values() const { return values_; }
    // The deck line of the block's keyword (of the expanded deck; 0 when not known).
    int Line() const { return line_; }
    void SetLine(int line) { line_ = line; }
    abrParameterList& Parameters() { return parameters_; }
    const abrParameterList& Parameters() const { return parameters_; }

  private:
    abrParameterList parameters_{false};
    std::int32_t kind_ = kNoKind;
    std::int32_t line_ = 0;
    std::vector<std::int32_t> given_;
    std::vector<double> values_;
};

}  // namespace PelmorOrvia
