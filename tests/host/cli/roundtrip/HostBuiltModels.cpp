#include "HostBuiltModels.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string>

namespace HostBuilt {

namespace {

// Magnitudes of 13 significant digits at the extremes the writer writes (its widest form), and
// whole numbers near 1e15; none under the zero filter (1e-15), which a host's value is not.
const char* const kMagnitudes[] = {
    "1.234567890123E+300", "9.876543210987E-12",  "4.567890123457E+14",  "999999999999999.",
    "2.718281828459E+07",  "1.000000000001",      "7.777777777777E+150", "3.333333333333E-07",
    "123456789012345.",    "6.543210987654E+22",  "8.888888888889E-03",  "5.050505050505E+99",
    "4.242424242424E-14",  "6.666666666667E+299",
};
constexpr std::size_t kCount = std::size(kMagnitudes);

// The k-th value of the list and its later rounds: round r turns the last digit of each
// magnitude r places on (so a long model gets distinct values of the same kinds).
double Candidate(std::size_t k) {
    std::string text = kMagnitudes[k % kCount];
    const std::size_t round = k / kCount;
    if (round >= 10) {
        throw std::logic_error("a host-built model asked for more extremes than there are");
    }
    const std::size_t exponent = text.find('E');
    const std::size_t last = exponent != std::string::npos ? exponent - 1
                             : text.back() == '.'          ? text.size() - 2
                                                           : text.size() - 1;
    text[last] = static_cast<char>('0' + (text[last] - '0' + round) % 10);
    return std::stod(text);
}

bool Taken(const std::vector<double>& held, double value) {
    return std::find(held.begin(), held.end(), value) != held.end() ||
           std::find(held.begin(), held.end(), -value) != held.end();
}

}  // namespace

double Extremes::Next() {
    const double value = Positive();
    if (held_.size() % 2 == 0) {
        held_.back() = -value;
        return -value;
    }
    return value;
}

double Extremes::Positive() {
    double value = Candidate(next_++);
    while (Taken(held_, value)) {
        value = Candidate(next_++);
    }
    held_.push_back(value);
    return value;
}

double Extremes::SignedBetween(double low, double high) {
    const double value = Between(low, high);
    if (held_.size() % 2 == 0) {
        held_.back() = -value;
        return -value;
    }
    return value;
}

double Extremes::Between(double low, double high) {
    for (std::size_t tried = 0; tried < 10 * kCount; ++tried) {
        const double value = Candidate(bounded_++ % (10 * kCount));
        if (value >= low && value <= high && !Taken(held_, value)) {
            held_.push_back(value);
            return value;
        }
    }
    throw std::logic_error("no extreme value is left within the bounds");
}

std::vector<Model> AllModels() {
    std::vector<Model> models;
    for (auto* group : {&ContactLoadsModels, &MaterialsModels}) {
        for (Model& model : group()) {
            models.push_back(std::move(model));
        }
    }
    return models;
}

}  // namespace HostBuilt
