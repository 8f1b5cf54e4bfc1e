/*
 * Looks up a material's numbers in its property blocks and returns them as scalars, table entries
 * or whole lists. A scalar or table look-up maps the value to its block kind, takes the first
 * block of that kind, reads the TYPE that lays it out, and gets offset and stride from
 * MaterialValuePick before indexing the flat value list. Scalar and table reads report absent data
 * differently. Clear and SwappedPairValues change the material; the other methods only read it.
 */
#include "reader/materials/abrMaterial.h"

#include <cstddef>
#include <utility>

#include "pelmor_api/base/Tolerance.h"
#include "reader/materials/MaterialValuePick.h"
#include "reader/materials/abrMaterialKind.h"
#include "reader/records/ParameterText.h"
#include "reader/records/abrParameterId.h"

namespace PelmorOrvia {
namespace {

// A property the material lacks (no block of the kind, or a block whose every line was refused)
// stays unset; a field a present row leaves blank or out reads 0, as the solver reads it.
constexpr double kNoProperty = kUnsetValue;
constexpr double kBlankField = 0.0;
// A table read outside the rows gives 0, not the unset value, so only RowCount tells a missing
// entry from a stored 0.
constexpr double kNoTableValue = 0.0;

// The TYPE text that lays out a block of the kind, empty for a kind without one.
std::string LayoutType(const abrMaterialData& block, int kind) {
    const int id = TypeParameterOfKind(kind);
    return id >= 0 ? ParameterText(block.Parameters(), id) : std::string();
}

// The value at index, or the derived shear modulus V[index] / (2 (V[index + 1] + 1)); missing
// when a value it needs lies outside the block.
double Picked(const std::vector<double>& values, long index, bool shear, double missing) {
    // A shear modulus needs two neighbours, so it is missing when E is the block's last value,
    // even though the index itself is valid.
    const long last = shear ? index + 1 : index;
    if (index < 0 || last >= static_cast<long>(values.size())) {
        return missing;
    }
    const double value = values[static_cast<std::size_t>(index)];
    return shear ? value / (2.0 * (values[static_cast<std::size_t>(index + 1)] + 1.0)) : value;
}

bool FlagIsSet(const abrParameterList& parameters) {
    abrParameterValue flag;
    return parameters.Get(PARAM_BLOCK_TEMPERATURE_FLAG, flag) == 1 && flag.intValue == 1;
}

}  // namespace

std::string abrMaterial::GetName() const {
    return ParameterText(parameters_, PARAM_NAME);
}

void abrMaterial::Clear() {
    parameters_.Clear();
    defined_ = 0;
    line_ = 0;
    blocks_.clear();
    skipped_.clear();
}

// ---- Property look-ups -------------------------------------------------------------------

int abrMaterial::BlockIndex(int kind) const {
    // The first block of a kind wins; a later one of the same kind is not seen by the look-ups.
    for (std::size_t i = 0; i < blocks_.size(); ++i) {
        if (blocks_[i].GetKind() == kind) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The pointer leads into blocks_, so it must not be kept across a change to that list.
const abrMaterialData* abrMaterial::FirstBlock(int kind) const {
    const int index = BlockIndex(kind);
    return index >= 0 ? &blocks_[static_cast<std::size_t>(index)] : nullptr;
}

// Tells only that a block of the kind exists. The block may be empty, in which case PropertyValue
// still returns the unset value.
bool abrMaterial::HasProperty(MaterialValue value) const {
    return BlockIndex(KindOfValue(value)) >= 0;
}

int abrMaterial::ValuesPerRow(MaterialValue value, const abrMaterialData& block) {
    const int kind = KindOfValue(value);
    return ValuesPerRowOf(kind, LayoutType(block, kind));
}

bool abrMaterial::IsTemperatureDependent(MaterialValue value) const {
    // The flag for plastic data is kept with the material's own parameters; for other values it is
    // on the block.
    if (value == MaterialValue::StressStrain) {
        return FlagIsSet(parameters_);
    }
    const abrMaterialData* block = FirstBlock(KindOfValue(value));
    return block != nullptr && FlagIsSet(block->Parameters());
}

int abrMaterial::RowCount(MaterialValue value) const {
    const abrMaterialData* block = FirstBlock(KindOfValue(value));
    // A plastic block counts as a table even without the flag. Other values have rows only when
    // temperature dependent.
    if (block == nullptr ||
        (value != MaterialValue::StressStrain && !IsTemperatureDependent(value))) {
        return 0;
    }
    const int width = ValuesPerRow(value, *block);
    const int count = static_cast<int>(block->Values().size());
    // An incomplete last row is dropped: 5 density values at width 2 give 2 rows. Kinds without a
    // row width give 0 instead of a division by zero.
    return width > 0 ? count / width : 0;
}

double abrMaterial::PropertyValue(MaterialValue value) const {
    const int kind = KindOfValue(value);
    const abrMaterialData* block = FirstBlock(kind);
    if (block == nullptr || block->Values().empty()) {
        return kNoProperty;
    }
    const ValuePick pick = SingleValuePick(value, LayoutType(*block, kind));
    // Must come before the conversion to size_t, which would turn a negative offset into a huge
    // size.
    if (pick.offset < 0) {
        return kNoProperty;
    }
    // A copy, so that padding a short row leaves the block as it was read. With only E = 200000
    // given, the shear modulus needs 2 values, nu becomes 0 and the result is 100000.
    std::vector<double> row = block->Values();
    const std::size_t needed = static_cast<std::size_t>(pick.offset) + (pick.shear ? 2 : 1);
    if (row.size() < needed) {
        row.resize(needed, kBlankField);
    }
    return Picked(row, pick.offset, pick.shear, kNoProperty);
}

double abrMaterial::TableValue(MaterialValue value, int n, int what) const {
    constexpr int kValue = 0;
    constexpr int kTemperature = 1;
    // Rows count from 1. Passing this test also proves that the block exists and its row width is
    // above 0, which the unchecked dereference below relies on.
    if ((what != kValue && what != kTemperature) || n < 1 || n > RowCount(value)) {
        return kNoTableValue;
    }
    const int kind = KindOfValue(value);
    const abrMaterialData& block = *FirstBlock(kind);
    const ValuePick pick = TableValuePick(value, LayoutType(block, kind));
    const long stride = pick.stride > 0 ? pick.stride : ValuesPerRow(value, block);
    // Selector 1 reads the last column of row n. For an ORTHO elastic block of width 10,
    // YoungsModulus2 in row 2 is at 10 + 1 = 11 and its temperature at 19. For StressStrain the
    // last column is the plastic strain.
    return what == kTemperature
               ? Picked(block.Values(), stride * n - 1, false, kNoTableValue)
               : Picked(block.Values(), stride * (n - 1) + pick.offset, pick.shear, kNoTableValue);
}

std::vector<double> abrMaterial::PropertyValues(MaterialValue value) const {
    return KindValues(KindOfValue(value));
}

std::vector<double> abrMaterial::KindValues(int kind) const {
    const abrMaterialData* block = FirstBlock(kind);
    return block != nullptr ? block->Values() : std::vector<double>();
}

std::vector<double> abrMaterial::GasketElasticityValues() const {
    return KindValues(MATERIAL_GASKET_ELASTICITY);
}

std::vector<double> abrMaterial::GasketMembraneElasticityValues() const {
    return KindValues(MATERIAL_GASKET_MEMBRANE_ELASTICITY);
}

std::vector<double> abrMaterial::GasketLoadingValues() const {
    return KindValues(MATERIAL_GASKET_LOADING);
}

std::vector<double> abrMaterial::HyperelasticValues() const {
    return KindValues(MATERIAL_HYPERELASTIC);
}

std::vector<double> abrMaterial::HyperfoamValues() const {
    return KindValues(MATERIAL_HYPERFOAM);
}

// Exchanges the two numbers of each pair in the stored block itself and returns the result, so a
// second call restores the first order. Values 1, 2, 3, 4, 5 become 2, 1, 4, 3, 5.
std::vector<double> abrMaterial::SwappedPairValues(int kind) {
    const int index = BlockIndex(kind);
    if (index < 0) {
        return {};
    }
    abrMaterialData& block = blocks_[static_cast<std::size_t>(index)];
    const std::vector<double>& values = block.Values();
    abrMaterialData swapped;
    swapped.SetKind(block.GetKind());
    swapped.Parameters().Assign(block.Parameters());
    const std::size_t count = values.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Flipping the lowest bit pairs 0 with 1 and 2 with 3; an odd last value has no partner
        // and stays in place.
        const std::size_t partner = (i ^ 1u) < count ? i ^ 1u : i;
        // The given mark travels with its value, so a blank field is still known as blank after
        // the swap.
        swapped.AddValue(values[partner], block.IsGiven(static_cast<int>(partner)));
    }
    block = std::move(swapped);
    return block.Values();
}

std::vector<std::vector<double>> abrMaterial::GasketUnloadingCurves() const {
    std::vector<std::vector<double>> curves;
    for (int kind = MATERIAL_GASKET_UNLOADING_FIRST; kind <= MATERIAL_GASKET_UNLOADING_LAST;
         ++kind) {
        const abrMaterialData* block = FirstBlock(kind);
        if (block == nullptr) {
            // Absent kinds leave no gap in the result, so a curve's position does not tell which
            // kind it came from.
            continue;
        }
        const std::vector<double>& v = block->Values();
        if (v.size() >= 2) {
            // Rounds down to whole pairs: 5 values give a curve of 4.
            curves.emplace_back(v.begin(),
                                v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2 * 2));
        }
    }
    return curves;
}

double abrMaterial::DoubleParameter(int id) const {
    abrParameterValue value;
    // The return of Get is not checked, so the caller is not told whether the parameter was
    // present.
    parameters_.Get(id, value);
    return value.doubleValue;
}

double abrMaterial::TensileStiffnessFactor() const {
    return DoubleParameter(PARAM_TENSILESTIFFNESSFACTOR);
}

double abrMaterial::SlopeDrop() const {
    return DoubleParameter(PARAM_SLOPEDROP);
}

double abrMaterial::YieldOnset() const {
    return DoubleParameter(PARAM_YIELDONSET);
}

}  // namespace PelmorOrvia
