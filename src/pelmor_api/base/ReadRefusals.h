#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace PelmorOrvia {

// What a read of the host's model left out because the host refused a call that answers, or
// answered what it cannot mean: an object or text answered null, a count answered negative, a
// counted list whose item answers null (the walk ends there, so a count beyond what the host
// holds costs one call), a number that is no finite number, an id or kind outside what the
// interface allows. One entry an answer, in the order met, naming what is missing ("the type name
// of element collector \"Solid(1)\"") and why. The read goes on past it with an empty answer;
// whoever reports the read (the export) counts and names the list and fails. Process-wide: an
// export starts it empty, and FeModel::ReleaseProcessWideObjects empties it.
struct ReadRefusal {
    std::string what;
    std::string reason;
};

extern const char* const kHostRefused;  // "the host refused it"

void NoteReadRefusal(std::string what, std::string reason = kHostRefused);
const std::vector<ReadRefusal>& ReadRefusals();
void ClearReadRefusals();

// The checks below take `what` as a text or as a callable that makes it, called only when the
// answer is noted (the checks sit on paths read once per node or location).
template <class What>
std::string DescribeHostAnswer(What&& what) {
    if constexpr (std::is_invocable_v<What>) {
        return std::string(what());
    } else {
        return std::string(std::forward<What>(what));
    }
}

// One-line notes for host lists: a negative count of what ("the number of groups"), answered
// back, and item index (from 0) of what the host answered null for ("groups, item 3").
int NoteRefusedCount(int count, const std::string& what);
void NoteRefusedItem(const std::string& what, int index);
std::string HostItemName(const std::string& what, int index);  // "groups, item 4"

// The host's text, "" for null; a null answer (the host refused the text) is noted as `what`.
template <class What>
std::string NotedHostText(const char* text, What&& what) {
    if (text == nullptr) {
        NoteReadRefusal(DescribeHostAnswer(std::forward<What>(what)));
        return std::string();
    }
    return std::string(text);
}

// (An object the host answers is read through the checked type HostObject of HostAnswer.h.)

// A real the host answered; one that is no finite number is noted as `what` and answered as
// given, so that the deck writer, which writes no such number, leaves out what it belongs to and
// names it too. A finite value, however large, is the host's to give.
template <class What>
double NotedHostValue(double value, What&& what) {
    if (!std::isfinite(value)) {
        NoteReadRefusal(
            DescribeHostAnswer(std::forward<What>(what)),
            std::string("the host answered ") + (std::isnan(value) ? "NaN" : "infinity"));
    }
    return value;
}

// Reals an operation of the host fills in (a point, a direction, an offset): fill(values) is
// called on `count` NaNs, so that a host that refuses and fills nothing is seen; a component left
// so, or not finite, is noted as `what` (once) and kept as it is (NotedHostValue).
template <class Fill, class What>
void ReadHostReals(double* values, int count, Fill&& fill, What&& what) {
    for (int i = 0; i < count; ++i) {
        values[i] = std::numeric_limits<double>::quiet_NaN();
    }
    fill(values);
    bool noted = false;
    for (int i = 0; i < count; ++i) {
        if (!std::isfinite(values[i])) {
            if (!noted) {
                NoteReadRefusal(DescribeHostAnswer(what), "the host gave no finite number");
                noted = true;
            }
        }
    }
}

// An integer the host answered that must lie in [lowest, highest] (an id, a kind, a type code);
// one outside is noted as `what` and answered as is, so the caller's handling of unknown codes
// stays what it was.
template <class What>
int NotedHostCode(int code, int lowest, int highest, What&& what) {
    if (code < lowest || code > highest) {
        NoteReadRefusal(DescribeHostAnswer(std::forward<What>(what)),
                        "the host answered " + std::to_string(code));
    }
    return code;
}

// A count of values the host answered (rows of a table, points of a curve, the labels of a set),
// which no item can end early: a negative one is noted as refused, one above `most` as impossible;
// both read as 0. Tables and curves hold at most kMostHostValues values, sets of labels at most
// kMostHostLabels.
constexpr int kMostHostValues = 1 << 20;
constexpr int kMostHostLabels = 1 << 27;
template <class What>
int NotedHostValueCount(int count, What&& what, int most = kMostHostValues) {
    if (count < 0) {
        NoteReadRefusal(DescribeHostAnswer(std::forward<What>(what)));
        return 0;
    }
    if (count > most) {
        NoteReadRefusal(DescribeHostAnswer(std::forward<What>(what)),
                        "the host answered " + std::to_string(count));
        return 0;
    }
    return count;
}

// Labels an operation of the host fills in: fill(labels) is called, for a count above 0, on
// `count` labels that no host
// gives (kUnfilledLabel), so that a host that refuses and fills nothing is seen; such labels are
// noted as `what` (once) and left out.
constexpr int kUnfilledLabel = std::numeric_limits<int>::min();
template <class Fill, class What>
std::vector<int> ReadHostLabels(int count, Fill&& fill, What&& what) {
    if (count <= 0) {
        return {};
    }
    std::vector<int> labels(static_cast<std::size_t>(count), kUnfilledLabel);
    fill(labels.data());
    const auto end = std::remove(labels.begin(), labels.end(), kUnfilledLabel);
    if (end != labels.end()) {
        NoteReadRefusal(DescribeHostAnswer(std::forward<What>(what)));
        labels.erase(end, labels.end());
    }
    return labels;
}

// The room to make ahead for `count` items a host count announced: at most a million, so that a
// count beyond what the host holds costs no memory; the list grows past it as the items come.
std::size_t RoomAhead(long long count);

// The walk of a counted host list past the items the host answers null for: after a null item,
// EndsAtNull answers whether the walk ends there, which it does at the second null in a row (the
// host holds no more, so a count beyond what it holds costs two calls); after an item that
// answered, Held.
class HostListWalk {
  public:
    bool EndsAtNull() { return std::exchange(nullBefore_, true); }
    void Held() { nullBefore_ = false; }

  private:
    bool nullBefore_ = false;
};

// Walks a counted host list: fetch(i) from i = 0 answers an owning pointer, use takes each item
// that is not null (and its index, when it takes two arguments). A negative count is noted; so is
// each null item, which is passed over, and a second null in a row ends the walk (HostListWalk).
template <class Fetch, class Use>
void ReadHostList(int count, const std::string& what, Fetch&& fetch, Use&& use) {
    count = NoteRefusedCount(count, what);
    HostListWalk walk;
    for (int i = 0; i < count; ++i) {
        auto item = fetch(i);
        if (item == nullptr) {
            NoteRefusedItem(what, i);
            if (walk.EndsAtNull()) {
                return;
            }
            continue;
        }
        walk.Held();
        if constexpr (std::is_invocable_v<Use, decltype(item), int>) {
            use(std::move(item), i);
        } else {
            use(std::move(item));
        }
    }
}

}  // namespace PelmorOrvia
