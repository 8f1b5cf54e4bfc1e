#pragma once

#include <functional>
#include <string>
#include <vector>

#include "memhost/HostBuilder.h"

// Host models built in memory for the extreme-reals sweep (ExtremeRealsRoundTripTest.cpp): each
// fills an empty host with objects the import of a deck cannot make (or does not make so), their
// reals distinct extreme values, so that the export takes the writers of those objects through
// their real fields. The sweep exports each model with the writers' places logged and judges the
// values it holds by one of two ways the model names.
namespace HostBuilt {

// How the values of a model are judged after its export.
enum class Judged {
    // The import reads every keyword the model's values go to: the deck is imported into an
    // empty host, and each value the built host held is held by that host with the same bits.
    kReimported,
    // The import does not read (some of) the keywords: each value the built host held is among
    // the numbers of the deck as the import's own real field reader reads them, with its bits.
    kNumbersOfDeck,
};

// The extreme values of one model: each call hands out the next of a list of values of 13
// significant digits, large and small exponents, whole numbers near 1e15, every other one
// negative where the field takes a sign, none of them under the writer's zero filter; each
// value handed out is one the judge looks for.
class Extremes {
  public:
    // The next value, of either sign.
    double Next();
    // The next value, positive (a field whose sign has a meaning of its own, or is refused).
    double Positive();
    // The next value, positive and within [low, high] (a field whose range is bounded: a ratio,
    // a weight the writer filters below a size); the list's values within are taken in turn.
    double Between(double low, double high);
    // The next value, positive and at most limit (a ratio, an angle).
    double AtMost(double limit) { return Between(0.0, limit); }
    // The same of either sign: its magnitude within [low, high].
    double SignedBetween(double low, double high);
    // A value the deck holds that the writer derives from the host's (a unit converted, a
    // product), as the writer computes it; the judge of the deck's numbers looks for it.
    void Written(double value) { written_.push_back(value); }

    const std::vector<double>& Held() const { return held_; }
    const std::vector<double>& WrittenOnly() const { return written_; }

  private:
    std::size_t next_ = 0;
    std::size_t bounded_ = 0;
    std::vector<double> held_;
    std::vector<double> written_;
};

// One model: its name (the deck's stem), how it is judged and why (the keyword the import does
// not read, for kNumbersOfDeck), and what builds it into an empty host.
struct Model {
    std::string name;
    Judged judged = Judged::kReimported;
    std::string why;
    std::function<void(Memhost::HostBuilder&, Extremes&)> build;
};

// The models of one group of writers, each group in a source of its own (HostBuilt<Group>.cpp).
std::vector<Model> ContactLoadsModels();
std::vector<Model> MaterialsModels();

// Every group's models (HostBuiltModels.cpp collects them: a new group adds its call there).
std::vector<Model> AllModels();

}  // namespace HostBuilt
