/*
 * Gathers the deck's materials and then derives, in one pass, what the look-ups need from them.
 * Blocks move from the current property into the current material, and from there into the stored
 * list, whose positions the name index refers to. Update numbers and classes each stored material,
 * scans temperatures over the full rows, and last strips the field-variable columns, guided by the
 * flags the scan gave. ValuesPerRow supplies the row width to both steps, so they agree on where
 * rows begin.
 */
#include "reader/materials/abrMaterialList.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <utility>

#include "pelmor_api/errors/Invariant.h"
#include "reader/base/DeckText.h"
#include "reader/materials/ElasticLayout.h"
#include "reader/materials/MaterialValuePick.h"
#include "reader/materials/abrMaterialKind.h"
#include "reader/records/ParameterText.h"
#include "reader/records/abrParameterId.h"

namespace PelmorOrvia {

int abrMaterialList::AddPropertyParameter(int id, const abrParameterValue& value) {
    return currentProperty_.Parameters().Add(id, value);
}

void abrMaterialList::AddProperty() {
    currentMaterial_.AddBlock(std::move(currentProperty_));
    currentProperty_.Reset();
}

int abrMaterialList::AddMaterialParameter(int id, const abrParameterValue& value) {
    return currentMaterial_.Parameters().Add(id, value);
}

void abrMaterialList::AddMaterial() {
    // Name and position are taken before the move empties the material and the list grows. emplace
    // leaves an existing key alone, so with materials of one name at positions 0 and 3 the index
    // keeps 0.
    nameIndex_.emplace(currentMaterial_.GetName(), static_cast<int>(materials_.size()));
    materials_.push_back(std::move(currentMaterial_));
    currentMaterial_.Clear();
}

void abrMaterialList::Clear() {
    materials_.clear();
    // The index goes with the list: a position left behind would make MaterialNumber read past the
    // end of the emptied vector.
    nameIndex_.clear();
}

int abrMaterialList::MaterialNumber(const std::string& name) const {
    const auto found = nameIndex_.find(name);
    if (found == nameIndex_.end()) {
        return 0;
    }
    abrParameterValue number;
    return materials_[static_cast<std::size_t>(found->second)].Parameters().Get(
               PARAM_MATERIAL_NUMBER, number) == 1
               ? number.intValue
               : 0;
}

abrMaterial& abrMaterialList::MaterialAt(int index) {
    Pelmor::CheckInvariant(index >= 0 && index < Count(), "material position inside the list");
    return materials_[static_cast<std::size_t>(index)];
}

// ---- The material pass ---------------------------------------------------------------------

namespace {

constexpr double kTemperatureTolerance = 1e-6;
// The limits start the wrong way round, so the first ordinary temperature replaces both, and an
// empty range spans -2e10 and does not vary.
constexpr double kNoLowest = 1e10;
constexpr double kNoHighest = -1e10;

struct FixedRowWidth {
    int firstKind;
    int lastKind;
    int width;
};

constexpr FixedRowWidth kFixedRowWidths[] = {
    {MATERIAL_DENSITY, MATERIAL_DENSITY, 2},
    {MATERIAL_SPECIFIC_HEAT, MATERIAL_SPECIFIC_HEAT, 2},
    // Stress: Xt, Xc, Yt, Yc, S, the interaction and the biaxial limit; strain: Xt to S. Then the
    // temperature.
    {MATERIAL_FAIL_STRESS, MATERIAL_FAIL_STRESS, 8},
    {MATERIAL_FAIL_STRAIN, MATERIAL_FAIL_STRAIN, 6},
    {MATERIAL_PLASTIC, MATERIAL_PLASTIC, 3},
    {MATERIAL_GASKET_LOADING, MATERIAL_GASKET_LOADING, 3},
    {MATERIAL_LATENT_HEAT, MATERIAL_LATENT_HEAT, 4},
    {MATERIAL_GASKET_UNLOADING_FIRST, MATERIAL_GASKET_UNLOADING_LAST, 4},
    {MATERIAL_GASKET_ELASTICITY, MATERIAL_GASKET_ELASTICITY, 5},
};

struct ClassRule {
    int parameter;  // the TYPE parameter of the block kind the rule looks at
    const char* typePrefix;
    int elasticClass;
};

// 1 isotropic, 2 orthotropic, 3 anisotropic; a block raises the class, never lowers it. A
// directional expansion or conductivity needs a family that holds its terms: an isotropic
// material holds one coefficient.
constexpr ClassRule kClassRules[] = {
    {PARAM_TYPE_ELASTIC, "ORTHO", 2},   {PARAM_TYPE_ELASTIC, "LAMIN", 2},
    {PARAM_TYPE_ELASTIC, "ENGIN", 2},   {PARAM_TYPE_ELASTIC, "ANISO", 3},
    {PARAM_TYPE_EXPANSION, "ORTHO", 2}, {PARAM_TYPE_CONDUCTIVITY, "ORTHO", 2},
    {PARAM_TYPE_EXPANSION, "ANISO", 3}, {PARAM_TYPE_CONDUCTIVITY, "ANISO", 3},
};
constexpr const char* kClassNames[] = {kMaterialClassIsotropic, kMaterialClassOrthotropic,
                                       kMaterialClassAnisotropic};

// The anisotropic family reads its stiffness from an anisotropic *ELASTIC only: a material
// whose elastic block has another layout keeps that block's class, whatever its expansion or
// conductivity (the import names the terms its family does not hold).
const char* ElasticClass(const abrMaterial& material) {
    int elasticClass = 1;
    int elasticOnly = 0;  // the class of the *ELASTIC blocks alone; 0 without one
    abrParameterValue type;
    for (const abrMaterialData& block : material.Blocks()) {
        const bool elastic = block.GetKind() == MATERIAL_ELASTIC;
        if (elastic) {
            // An *ELASTIC block counts as 1 even without a TYPE, which leaves 0 to mean that there
            // is none.
            elasticOnly = std::max(elasticOnly, 1);
        }
        for (const ClassRule& rule : kClassRules) {
            if (block.Parameters().Get(rule.parameter, type) != 1) {
                continue;
            }
            const std::string text(type.text, type.TextLength());
            if (BeginsWithUpper(text, rule.typePrefix)) {
                elasticClass = std::max(elasticClass, rule.elasticClass);
                if (elastic) {
                    elasticOnly = std::max(elasticOnly, rule.elasticClass);
                }
            }
        }
    }
    // An isotropic *ELASTIC (elasticOnly 1) beside an ANISO expansion (elasticClass 3) ends as 2.
    // Without an *ELASTIC block elasticOnly is 0 and the 3 stays.
    if (elasticClass == 3 && elasticOnly > 0 && elasticOnly < 3) {
        elasticClass = 2;
    }
    return kClassNames[elasticClass - 1];
}

// The rows of a block: width values up to the temperature, one row every stride values.
// A stride below 1 (DEPENDENCIES below -width + 1) reads the block as one row.
struct RowLayout {
    std::int64_t width;
    std::int64_t stride;
    std::int64_t count;  // values in the block

    // The sum is formed in 64 bits, so a large DEPENDENCIES cannot overflow an int. Width 2 with
    // one field variable gives stride 3. Width 3 with DEPENDENCIES -3 gives 0, which would keep
    // the row loops from advancing, so the stride becomes the value count, or 1 for an empty
    // block.
    RowLayout(int w, int dependencies, std::size_t values)
        : width(w),
          stride(static_cast<std::int64_t>(w) + dependencies),
          count(static_cast<std::int64_t>(values)) {
        if (stride < 1) {
            stride = std::max<std::int64_t>(count, 1);
        }
    }
};

// The smallest and largest temperature of the block's rows.
struct TemperatureRange {
    double lowest = kNoLowest;
    double highest = kNoHighest;

    void Add(double t) {
        lowest = std::min(lowest, t);
        highest = std::max(highest, t);
    }
    void Add(const TemperatureRange& other) {
        lowest = std::min(lowest, other.lowest);
        highest = std::max(highest, other.highest);
    }
    bool Varies() const { return highest - lowest > kTemperatureTolerance; }
};

// Needs a width of at least 1, which Update checks, since the first position is width - 1. Width 2
// and stride 3 read positions 1, 4, 7; a last row cut short after its temperature still counts.
TemperatureRange ScanTemperatures(const std::vector<double>& values, const RowLayout& rows) {
    TemperatureRange range;
    for (std::int64_t at = rows.width - 1; at < rows.count; at += rows.stride) {
        range.Add(values[static_cast<std::size_t>(at)]);
    }
    return range;
}

// Temperatures of the rows kept so far; a temperature within the tolerance of one is kept
// already. NaN is never near anything and never stored (it has no place in the order).
class KeptTemperatures {
  public:
    // True when the row of this temperature is to stay. The comparison is with kept temperatures
    // only: after 20, 20.0000008 is dropped, while 20.0000016 stays, because it lies 1.6e-6 from
    // 20 and the dropped one was not stored.
    bool Keep(double t) {
        if (std::isnan(t)) {
            return true;
        }
        auto at = kept_.lower_bound(t - 2 * kTemperatureTolerance);
        for (; at != kept_.end() && *at <= t + 2 * kTemperatureTolerance; ++at) {
            if (std::fabs(*at - t) < kTemperatureTolerance) {
                return false;
            }
        }
        kept_.insert(t);
        return true;
    }

  private:
    std::set<double> kept_;
};

enum class Reduction { FirstRowPerTemperature, EveryRow, FirstRowWithoutTemperature };

// The values a block keeps when its field-variable columns go. Whole rows only; every read
// stays inside the block.
std::vector<double> ReducedValues(const std::vector<double>& values, const RowLayout& rows,
                                  Reduction reduction) {
    std::vector<double> kept;
    if (reduction == Reduction::FirstRowWithoutTemperature) {
        // The max turns width 0 into length 0 instead of -1, and the min holds a short block to
        // the values it has. Width 2 with the values 7.8, 20, 1 keeps 7.8.
        const std::int64_t length = std::min(std::max<std::int64_t>(rows.width - 1, 0), rows.count);
        kept.assign(values.begin(), values.begin() + length);
        return kept;
    }
    KeptTemperatures temperatures;
    // With a negative DEPENDENCIES the stride can be smaller than the width (width 3, DEPENDENCIES
    // -1, stride 2), and the rows overlap. Testing against the larger of the two keeps the last
    // copy inside the block.
    const std::int64_t span = std::max(rows.stride, rows.width);
    for (std::int64_t start = 0; start + span <= rows.count; start += rows.stride) {
        const auto first = values.begin() + start;
        // Width 2 and stride 3 turn 7.8, 20, 1, 7.9, 20, 2, 7.7, 100, 1 into 7.8, 20, 7.7, 100, as
        // the second row repeats temperature 20. The read at width - 1 needs a width above 0,
        // which a block flag of 1 implies.
        if (reduction == Reduction::FirstRowPerTemperature &&
            !temperatures.Keep(*(first + (rows.width - 1)))) {
            continue;
        }
        kept.insert(kept.end(), first, first + rows.width);
    }
    return kept;
}

// Rebuilds the block from its kind, a copy of its parameters and the shorter values, so that old
// values and given flags do not linger. DEPENDENCIES needs Set, as Add would refuse the id already
// there; at 0 the stride equals the width again.
void ReplaceValues(abrMaterialData& block, const std::vector<double>& values) {
    abrMaterialData reduced;
    reduced.SetKind(block.GetKind());
    reduced.Parameters() = block.Parameters();
    reduced.AddValues(values.data(), static_cast<int>(values.size()), 1);
    reduced.Parameters().Set(PARAM_DEPENDENCIES, abrParameterValue::OfInt(0));
    block = std::move(reduced);
}

void AddInt(abrParameterList& parameters, int id, int value) {
    parameters.Add(id, abrParameterValue::OfInt(value));
}

}  // namespace

int abrMaterialList::ValuesPerRow(int kind, const abrMaterialData& block) {
    switch (kind) {
        case MATERIAL_ELASTIC:
            return static_cast<int>(
                ElasticLayoutOf(ParameterText(block.Parameters(), PARAM_TYPE_ELASTIC))
                    .values.size());
        case MATERIAL_EXPANSION:
            return DirectionalRowWidth(ParameterText(block.Parameters(), PARAM_TYPE_EXPANSION));
        case MATERIAL_CONDUCTIVITY:
            return DirectionalRowWidth(ParameterText(block.Parameters(), PARAM_TYPE_CONDUCTIVITY));
        default:
            break;
    }
    for (const FixedRowWidth& row : kFixedRowWidths) {
        if (kind >= row.firstKind && kind <= row.lastKind) {
            return row.width;
        }
    }
    return 0;
}

void abrMaterialList::Update() {
    for (std::size_t i = 0; i < materials_.size(); ++i) {
        abrMaterial& material = materials_[i];
        abrParameterList& parameters = material.Parameters();
        AddInt(parameters, PARAM_MATERIAL_NUMBER, static_cast<int>(i) + 1);
        parameters.Add(PARAM_MATERIAL_CLASS, abrParameterValue::OfText(ElasticClass(material)));

        // Merges the ranges of the scanned blocks, so a material can vary where no single block
        // does: one block with rows at 20 only and another with rows at 100 only give block flags
        // 0 and a material flag of 1.
        TemperatureRange materialRange;
        std::vector<int> blockFlags;
        for (abrMaterialData& block : material.Blocks()) {
            const int kind = block.GetKind();
            const int width = ValuesPerRow(kind, block);
            const RowLayout rows(width, block.Dependencies(), block.Values().size());
            int flag = 0;
            if (kind != MATERIAL_PLASTIC) {
                if (width > 0 && rows.width < rows.count) {
                    const TemperatureRange range = ScanTemperatures(block.Values(), rows);
                    materialRange.Add(range);
                    flag = range.Varies() ? 1 : 0;
                }
                AddInt(block.Parameters(), PARAM_BLOCK_TEMPERATURE_FLAG, flag);
            }
            // Pushed for *PLASTIC too, though it stays 0 there, so that index b below finds the
            // flag of its own block.
            blockFlags.push_back(flag);
        }
        AddInt(parameters, PARAM_TEMPERATURE_DEPENDENT, materialRange.Varies() ? 1 : 0);
        parameters.Add(PARAM_LOWEST_TEMPERATURE, abrParameterValue::OfDouble(materialRange.lowest));
        parameters.Add(PARAM_HIGHEST_TEMPERATURE,
                       abrParameterValue::OfDouble(materialRange.highest));

        for (std::size_t b = 0; b < material.Blocks().size(); ++b) {
            abrMaterialData& block = material.Blocks()[b];
            const int dependencies = block.Dependencies();
            // Also passes over blocks that an earlier Update reduced, since their DEPENDENCIES is
            // 0 by then.
            if (dependencies == 0) {
                continue;
            }
            const int kind = block.GetKind();
            const RowLayout rows(ValuesPerRow(kind, block), dependencies, block.Values().size());
            const Reduction reduction = kind == MATERIAL_PLASTIC ? Reduction::EveryRow
                                        : blockFlags[b] == 1
                                            ? Reduction::FirstRowPerTemperature
                                            : Reduction::FirstRowWithoutTemperature;
            ReplaceValues(block, ReducedValues(block.Values(), rows, reduction));
        }
    }
}

}  // namespace PelmorOrvia
