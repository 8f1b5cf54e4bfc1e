#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <locale>
#include <numeric>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "export/materials/MaterialWarnings.h"
#include "export/materials/abqMaterial.h"
#include "export/names/EntityNames.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/logging/TranslatorLoggers.h"
#include "pelmor_api/properties/MaterialIterator.h"
#include "pelmor_api/properties/MaterialManager.h"
#include "pelmor_api/services/HostServices.h"

// The host's stress-strain curve (total strain against stress) as the stress against plastic
// strain of the plastic data, cut at the yield stress Y.
//
// One curve (fewer than two independent variables), points (e_k, s_k) in strain order:
//
//   first stress   yield          result
//   0              none valid     W1, nothing stored
//   0              Y              cut at the first point from index 1 with s >= Y
//   non-zero       none valid     e_0 = 0: the curve unchanged; otherwise W4 W5, nothing stored
//   non-zero       Y < s_0        shifted by e_0 Y / s_0 (0 when e_0 = 0), after the point (0, Y)
//                                 when the shift is not 0
//   non-zero       Y >= s_0       cut at the first point from index 0 with s >= Y
//
// A cut between points p and c = p + 1 (or at p = c = 0) shifts the strains by the strain where
// the segment reaches Y and keeps the points from c on; the point (0, Y) comes first when that
// strain is neither e_p nor e_c. No point reaching Y gives W2 W3 and nothing is stored. A valid
// yield is a "Yield" that is present, not blank and above 0; a tabled one throws.
//
// Curves by temperature (rows of temperature, strain and stress): the rows become
// plasticTriples, in the order of their temperatures and strains (RowsByIndependents). A yield
// table converts each run of rows of one temperature T like one curve with the yield at T (exact,
// or on the segment around T, scaled in proportion to T below the table, along the last segment
// above it); a run that never reaches it gives W8 W9 and is left out. A blank or constant yield
// gives W6 W7 and keeps the rows as they are; no yield keeps them silently.

namespace PelmorOrvia {

namespace {

using Points = Table::Pairs;

const char kW1[] =
    "       Warning: Missing yield strength data and no process of stress-strain data for ORVIA "
    "material:";
const char kW2[] =
    "       Warning: Yield strength has exceeded the maximum stress in stress-strain data. ";
const char kW3[] = "       Warning: No process of stress-strain data for ORVIA material:";
const char kW4[] =
    "       Warning: Missing yield strength data or yield strength defined as zero. ";
const char kW5[] = "       Warning: stress-strain data is not processed for ORVIA material:";
const char kW6[] =
    "       Warning: Missing temperature dependent yield strength data of ORVIA material:";
const char kW7[] =
    "       Warning: the stress-strain data points are processed as stress vs plastic strain ";
const char kW8[] =
    "       Warning: Yield strength data has exceeded the maximum stress value in stress-strain "
    "data for temperature: ";
const char kW9[] =
    "       Warning: Stress-strain data at that temperature is not processed for ORVIA "
    "material:";

// A temperature as an output stream writes a double by default, in the classic locale.
std::string TemperatureText(double temperature) {
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << temperature;
    return text.str();
}

// The first index from `from` on whose stress reaches the yield; the count when none does.
std::size_t FirstReaching(const Points& points, std::size_t from, double yield) {
    std::size_t i = from;
    while (i < points.size() && yield > points[i].second) {
        ++i;
    }
    return i;
}

// The curve (not empty) cut at the yield, as (plastic strain, stress) points into out; false
// when no point reaches the yield.
bool CutAtYield(const Points& points, double yield, Points& out) {
    const double e0 = points.front().first;
    const double s0 = points.front().second;
    if (s0 != 0 && s0 > yield) {
        const double offset = e0 == 0 ? 0.0 : e0 * yield / s0;
        if (e0 != 0) {
            out.emplace_back(0.0, yield);
        }
        for (const auto& point : points) {
            out.emplace_back(point.first - offset, point.second);
        }
        return true;
    }
    const std::size_t c = FirstReaching(points, s0 == 0 ? 1 : 0, yield);
    if (c == points.size()) {
        return false;
    }
    const std::size_t p = c == 0 ? 0 : c - 1;
    const double ep = points[p].first;
    const double ec = points[c].first;
    double offset = ep;
    if (ec != ep) {
        const double sp = points[p].second;
        offset = (yield - sp) / (points[c].second - sp) * (ec - ep) + ep;
        if (offset != ec && offset != ep) {
            out.emplace_back(0.0, yield);
        }
    }
    for (std::size_t k = c; k < points.size(); ++k) {
        out.emplace_back(points[k].first - offset, points[k].second);
    }
    return true;
}

// The yield at temperature T from (temperature, yield) pairs in ascending temperature.
double YieldAt(const Points& yields, double temperature) {
    std::size_t low = 0;
    std::size_t high = yields.size() - 1;
    while (low <= high) {
        const std::size_t middle = (low + high) / 2;
        if (yields[middle].first == temperature) {
            return yields[middle].second;
        }
        if (yields[middle].first < temperature) {
            low = middle + 1;
        } else if (middle == 0) {
            break;
        } else {
            high = middle - 1;
        }
    }
    const auto& first = yields.front();
    const auto& last = yields.back();
    if (temperature < first.first) {
        // In proportion to the temperature; a table starting at 0 has no proportion to scale by.
        return first.first == 0 ? first.second : first.second / first.first * temperature;
    }
    if (temperature > last.first) {
        if (yields.size() == 1) {
            return last.second;
        }
        const auto& before = yields[yields.size() - 2];
        return (last.second - before.second) / (last.first - before.first) *
                   (temperature - last.first) +
               last.second;
    }
    std::size_t l = 0;
    while (yields[l].first <= temperature) {
        ++l;
    }
    const auto& a = yields[l - 1];
    const auto& b = yields[l];
    return (b.second - a.second) / (b.first - a.first) * (temperature - a.first) + a.second;
}

// The table's rows in the order of their independent values (temperature, then plastic strain):
// the host's table is a function of them, whose rows carry no order of their own, while the
// solver reads the deck's curves in their order (temperatures ascending, each curve's strains
// ascending), so the rows are written in that order. A stable sort: rows of equal values keep
// theirs. A NaN sorts after every number.
std::vector<int> RowsByIndependents(const Table& curve) {
    std::vector<int> rows(static_cast<std::size_t>(std::max(curve.NumRows(), 0)));
    std::iota(rows.begin(), rows.end(), 0);
    const auto before = [](double a, double b) { return std::isnan(b) ? !std::isnan(a) : a < b; };
    std::stable_sort(rows.begin(), rows.end(), [&curve, &before](int a, int b) {
        const Table::Row& left = curve.GetIndependentValues(a);
        const Table::Row& right = curve.GetIndependentValues(b);
        return std::lexicographical_compare(left.begin(), left.end(), right.begin(), right.end(),
                                            before);
    });
    return rows;
}

}  // namespace

void abqMaterial::readStressStrain(MaterialIterator& material) {
    const Table curve = material.GetTable(MaterialNames::kStressStrainCurve);
    std::string warningName = name;
    fixEntityName(warningName);
    if (curve.NumIndependentVariables() < 2) {
        convertSingleCurve(material, curve, warningName);
    } else {
        convertByTemperature(material, curve, warningName);
    }
}

void abqMaterial::convertSingleCurve(MaterialIterator& material, const Table& curve,
                                     const std::string& warningName) {
    plasticByTemperature = false;
    const Points points = curve.GetColumnPairs(0, 0);
    const bool yieldGiven = material.HasProperty(MaterialNames::kYield) &&
                            material.GetPropertyKind(MaterialNames::kYield) != 0;
    const double yield = yieldGiven ? material.GetConstant(MaterialNames::kYield) : 0.0;
    const bool validYield = yieldGiven && yield > 0;
    if (points.empty()) {
        return;
    }

    Points plastic;
    if (yieldGiven && yield == 0 && points.front().second == 0) {
        // A yield of 0 is a yield all the same (a curve that flows from the start, as the
        // partner of a creep law has it): with no elastic part the total strains are the
        // plastic ones, and the curve is written as it stands, never dropped as if no yield
        // were given.
        plastic = points;
    } else if (!validYield) {
        if (points.front().second == 0) {
            logMaterialWarnings({{kW1, &warningName}});
            return;
        }
        if (points.front().first != 0) {
            logMaterialWarnings({{kW4, nullptr}, {kW5, &warningName}});
            return;
        }
        plastic = points;
    } else if (!CutAtYield(points, yield, plastic)) {
        logMaterialWarnings({{kW2, nullptr}, {kW3, &warningName}});
        return;
    }

    abqMatTable entries;
    for (const auto& point : plastic) {
        entries[point.first] = point.second;
    }
    abqMatSlotPtr& slot = slots[kStressStrainSlot];
    if (slot == nullptr) {
        slot = std::make_unique<abqMatSlot>();
    }
    slot->push_back(abqMatValue::Tabled(std::move(entries)));
}

void abqMaterial::convertByTemperature(MaterialIterator& material, const Table& curve,
                                       const std::string& warningName) {
    plasticTriples.clear();
    for (const int row : RowsByIndependents(curve)) {
        for (double value : curve.GetIndependentValues(row)) {
            plasticTriples.push_back(value);
        }
        for (double value : curve.GetDependentValues(row)) {
            plasticTriples.push_back(value);
        }
    }
    plasticByTemperature = true;
    if (!material.HasProperty(MaterialNames::kYield)) {
        return;
    }
    const int yieldKind = material.GetPropertyKind(MaterialNames::kYield);
    const Points yields =
        yieldKind == 2 ? material.GetTable(MaterialNames::kYield).GetColumnPairs(0, 0) : Points();
    if (yields.empty()) {
        logMaterialWarnings({{kW6, &warningName}, {kW7, nullptr}});
        return;
    }

    std::vector<double> converted;
    const std::size_t triples = plasticTriples.size() / 3;
    std::size_t start = 0;
    while (start < triples) {
        const double temperature = plasticTriples[3 * start];
        Points group;
        std::size_t end = start;
        while (end < triples && plasticTriples[3 * end] == temperature) {
            group.emplace_back(plasticTriples[3 * end + 1], plasticTriples[3 * end + 2]);
            ++end;
        }
        start = end;
        Points plastic;
        if (!CutAtYield(group, YieldAt(yields, temperature), plastic)) {
            const std::string temperatureText = TemperatureText(temperature);
            logMaterialWarnings({{kW8, &temperatureText}, {kW9, &warningName}});
            continue;
        }
        for (const auto& point : plastic) {
            converted.insert(converted.end(), {temperature, point.first, point.second});
        }
    }
    plasticTriples = std::move(converted);
}

}  // namespace PelmorOrvia
