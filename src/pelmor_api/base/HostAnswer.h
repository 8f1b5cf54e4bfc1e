#pragma once

#include <cstddef>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "pelmor_api/base/ReadRefusals.h"
#include "pelmor_api/base/SendRefusals.h"

namespace PelmorOrvia {

// Host answers as checked values. The model core reads a count, an array's size, an id or a
// label of the host through these types and hands the checked value on; a raw `int` from an
// operation of the host never reaches the writers. What a check refuses is noted as a read
// refusal (ReadRefusals.h), which the export counts, names and fails on.
//
// | answer            | type       | holds                                     | refused answer   |
// |-------------------|------------|-------------------------------------------|------------------|
// | a list's count    | HostCount  | 0 ... most (what the list can hold)       | noted, holds 0   |
// | an array's size   | HostCount  | 0 ... kMostHostValues                     | noted, holds 0   |
// | an id or a label  | HostId     | 1 ... kMostHostId                         | noted, holds none|
// | an object         | HostObject | what the host answered                    | noted, holds none|
//
// A HostCount is made only by HostCount::Read, so a count that has not been checked has no type
// to travel in. A HostId gives its value only as an optional (Get), so a reader must say what
// an id the host did not give means. Label arithmetic on host labels goes through NextLabel and
// LabelSum, which answer none where an int would overflow.

// The largest id or label the module takes from the host: one below the largest int, so that the
// label after it is still an int.
constexpr int kMostHostId = std::numeric_limits<int>::max() - 1;

// The most items of a host list the module walks item by item (materials, groups, collectors,
// steps): any count, since the walk ends where the host gives no more (ReadRefusals.h).
constexpr int kMostHostItems = std::numeric_limits<int>::max();

class HostCount {
  public:
    HostCount() = default;

    // The count `answered` by the host for `what`: a negative one is noted as refused, one above
    // `most` as impossible ("the host answered 2147483647"); either holds 0.
    template <class What>
    static HostCount Read(int answered, What&& what, int most = kMostHostValues) {
        if (answered < 0) {
            NoteReadRefusal(DescribeHostAnswer(std::forward<What>(what)));
            return HostCount(0, true);
        }
        if (answered > most) {
            NoteReadRefusal(DescribeHostAnswer(std::forward<What>(what)),
                            "the host answered " + std::to_string(answered));
            return HostCount(0, true);
        }
        return HostCount(answered, false);
    }

    // The same check for a second read of a count whose refusal the first read named: nothing
    // is noted.
    static HostCount Unnoted(int answered, int most) {
        return answered < 0 || answered > most ? HostCount(0, true) : HostCount(answered, false);
    }

    int Value() const { return value_; }
    std::size_t Size() const { return static_cast<std::size_t>(value_); }
    bool Refused() const { return refused_; }

  private:
    HostCount(int value, bool refused) : value_(value), refused_(refused) {}

    int value_ = 0;
    bool refused_ = false;
};

class HostId {
  public:
    HostId() = default;

    // The id or label `answered` by the host for `what`: one outside [lowest, highest] is noted
    // ("the host answered 0") and holds none.
    template <class What>
    static HostId Read(int answered, What&& what, int lowest = 1, int highest = kMostHostId) {
        if (answered < lowest || answered > highest) {
            NoteReadRefusal(DescribeHostAnswer(std::forward<What>(what)),
                            "the host answered " + std::to_string(answered));
            return HostId();
        }
        return HostId(answered);
    }

    std::optional<int> Get() const { return value_; }
    bool Known() const { return value_.has_value(); }

  private:
    explicit HostId(int value) : value_(value) {}

    std::optional<int> value_;
};

// The least label the module takes from the host: one above the least int, so that the label's
// negation and the label before it are still ints.
constexpr int kLeastHostLabel = std::numeric_limits<int>::min() + 1;

// The label the host gave a record (a material, a property, a set, a group, a coordinate system):
// a label on which the module's label arithmetic (the next label, the largest label + 1) cannot
// overflow; 2^31-1 (and the least int) are noted as `what` and read 0, a label no record has.
template <class What>
int ReadHostLabel(int answered, What&& what) {
    return HostId::Read(answered, std::forward<What>(what), kLeastHostLabel, kMostHostId)
        .Get()
        .value_or(0);
}

// The label after `label`, none when it would be beyond kMostHostId + 1.
inline std::optional<int> NextLabel(int label) {
    if (label >= std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return label + 1;
}

// a + b for labels, offsets and running counts; none where the sum is no int.
inline std::optional<int> LabelSum(int a, int b) {
    int sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) {
        return std::nullopt;
    }
    return sum;
}

// An object the host answered (a manager, a collector, a table, a value, an entity), as a checked
// value. It is made in one of two ways, so that every read of an object says what a null answer
// means:
//
//     ReadHostObject(groups.GetGroup(i), "group 3")   // the host must give it: a null answer is
//                                                     // noted as refused (ReadRefusals.h), which
//                                                     // the export counts, names and fails on
//     SentHostObject(mesh.CreateElementCollector(..), // the same while the model is sent to the
//                    "element collector \"A\"")       // host: noted as a send refusal, which the
//                                                     // import names and fails on
//     HostObjectOrNone(table.GetValue(name))          // the interface answers null for "there is
//                                                     // none" (a property not held, a name not
//                                                     // found, a system without a parent)
//
// A second read in one walk of an object whose null the first read noted is RereadHostObject. A
// last form throws: Need(std::unique_ptr<T>(host.GetX()), "Null X") (errors/Need.h) for an
// object without which the operation cannot go on; its text reaches the user.
//
// The object belongs to the HostObject until it is taken (Take, into a unique_ptr, which a
// shared_ptr also takes) or, for the objects the host keeps (Caeapi.h), borrowed (Borrow).
// HostAnswers.NoRawCountsOrIdsUnderSrc (tests/layers) finds every call of an operation of the
// host that answers an object outside one of these forms.
template <class T>
class HostObject {
  public:
    HostObject() = default;

    template <class What>
    static HostObject Read(T* answered, What&& what) {
        if (answered == nullptr) {
            NoteReadRefusal(DescribeHostAnswer(std::forward<What>(what)));
            return HostObject(nullptr, true);
        }
        return HostObject(answered, false);
    }

    static HostObject OrNone(T* answered) { return HostObject(answered, false); }

    // An object the host must give while the model is sent to it (one it was asked to make, or
    // the table of one): null is noted as a send refusal (SendRefusals.h), which the import names
    // and fails on.
    template <class What>
    static HostObject Sent(T* answered, What&& what) {
        if (answered == nullptr) {
            NoteSendRefusal(DescribeHostAnswer(std::forward<What>(what)));
            return HostObject(nullptr, true);
        }
        return HostObject(answered, false);
    }

    // An object whose refusal the caller names elsewhere (a second read in one walk, whose first
    // read noted it; a group whose absence is named with each record it would take): a null is
    // refused, and nothing is noted here.
    static HostObject Reread(T* answered) { return HostObject(answered, answered == nullptr); }

    // Whether the host refused an object it must give (a Read of null); it then holds none.
    bool Refused() const { return refused_; }
    bool Held() const { return object_ != nullptr; }
    explicit operator bool() const { return Held(); }

    // The object, owned by the caller from now on; null when none is held.
    std::unique_ptr<T> Take() { return std::move(object_); }
    // The raw object for a handle's reset, owned by the caller from now on.
    T* Release() { return object_.release(); }
    // An object the host keeps (an IVariable of a fields manager or a table): never deleted here.
    T* Borrow() { return object_.release(); }

  private:
    HostObject(T* object, bool refused) : object_(object), refused_(refused) {}

    std::unique_ptr<T> object_;
    bool refused_ = false;
};

// What a refused IMaster::CreateServices is named.
constexpr const char* kHostServices = "the host's services";

// The host's object `answered` for `what`, which the host must give: null is noted as refused.
template <class T, class What>
HostObject<T> ReadHostObject(T* answered, What&& what) {
    return HostObject<T>::Read(answered, std::forward<What>(what));
}

// The host's object `answered` where the interface answers null for "there is none".
template <class T>
HostObject<T> HostObjectOrNone(T* answered) {
    return HostObject<T>::OrNone(answered);
}

// The host's object `answered` for `what` during a send: null is noted as a send refusal.
template <class T, class What>
HostObject<T> SentHostObject(T* answered, What&& what) {
    return HostObject<T>::Sent(answered, std::forward<What>(what));
}

// The host's object `answered`, whose refusal the caller names elsewhere (HostObject::Reread).
template <class T>
HostObject<T> RereadHostObject(T* answered) {
    return HostObject<T>::Reread(answered);
}

}  // namespace PelmorOrvia
