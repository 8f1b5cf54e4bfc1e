#pragma once

#include <cstddef>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "memhost/ValueRecord.h"

namespace Memhost {

// The properties a table of one type starts with, shared by every table of that type: the
// values in schema order and the first position of each name.
struct PropertyPrototypes {
    PropertyPrototypes() = default;
    explicit PropertyPrototypes(std::vector<ValueRecord> prototypes);

    std::vector<ValueRecord> values;
    std::unordered_map<std::string, int> firstIndex;
};

// The values of a property table, used as a std::vector<ValueRecord>: positions, order, pushes
// and erasures behave as the vector's. A table made from the schema shares the schema's values
// and holds only those it was given write access to (the non-const accessors copy the prototype
// in on first use) and those appended beyond the schema, so a host of 100,000 materials does not
// hold 100,000 copies of every material property. Reads through a const table never copy.
class PropertyValues {
  public:
    template <bool Const>
    class Iterator;
    using value_type = ValueRecord;
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;
    using reference = ValueRecord&;
    using const_reference = const ValueRecord&;
    using iterator = Iterator<false>;
    using const_iterator = Iterator<true>;

    PropertyValues() = default;
    // Values held in full, as the vector holds them.
    PropertyValues(std::vector<ValueRecord> values) : added_(std::move(values)) {}  // NOLINT
    // Values that start as the schema's prototypes.
    explicit PropertyValues(std::shared_ptr<const PropertyPrototypes> prototypes);

    std::size_t size() const { return Shared() + added_.size(); }
    bool empty() const { return size() == 0; }

    const ValueRecord& operator[](std::size_t position) const;
    // Write access: a value still shared with the schema is copied into the table first.
    ValueRecord& operator[](std::size_t position);
    const ValueRecord& at(std::size_t position) const;
    ValueRecord& at(std::size_t position);
    const ValueRecord& front() const { return (*this)[0]; }
    ValueRecord& front() { return (*this)[0]; }
    const ValueRecord& back() const { return (*this)[size() - 1]; }
    ValueRecord& back() { return (*this)[size() - 1]; }

    void push_back(const ValueRecord& value) { added_.push_back(value); }
    void push_back(ValueRecord&& value) { added_.push_back(std::move(value)); }
    template <class... Args>
    ValueRecord& emplace_back(Args&&... args) {
        return added_.emplace_back(std::forward<Args>(args)...);
    }
    void reserve(std::size_t count) { added_.reserve(count > Shared() ? count - Shared() : 0); }
    void clear();
    iterator erase(const_iterator position);
    iterator erase(const_iterator first, const_iterator last);

    iterator begin();
    iterator end();
    const_iterator begin() const;
    const_iterator end() const;
    const_iterator cbegin() const;
    const_iterator cend() const;

    // The position of the first value of that name, -1 when there is none.
    int Find(const std::string& name) const;
    // Whether the table holds the value at that position itself (written to, or appended beyond
    // the schema) rather than sharing the schema's prototype.
    bool Holds(std::size_t position) const;
    // How many values the table holds itself.
    std::size_t HeldCount() const { return written_.size() + added_.size(); }

  private:
    std::size_t Shared() const { return prototypes_ ? prototypes_->values.size() : 0; }
    // Copies every shared value in, so that positions can move.
    void HoldAll();

    std::shared_ptr<const PropertyPrototypes> prototypes_;
    // Schema values written to, by position (std::map: references stay valid as others come).
    std::map<std::size_t, ValueRecord> written_;
    // The values past the schema's.
    std::vector<ValueRecord> added_;
};

// A random-access iterator by position; the non-const one hands out write access.
template <bool Const>
class PropertyValues::Iterator {
  public:
    using iterator_category = std::random_access_iterator_tag;
    using value_type = ValueRecord;
    using difference_type = std::ptrdiff_t;
    using reference = std::conditional_t<Const, const ValueRecord&, ValueRecord&>;
    using pointer = std::conditional_t<Const, const ValueRecord*, ValueRecord*>;
    using Container = std::conditional_t<Const, const PropertyValues, PropertyValues>;

    Iterator() = default;
    Iterator(Container* values, std::size_t position) : values_(values), position_(position) {}
    // A mutable iterator converts to a const one.
    template <bool Other, class = std::enable_if_t<Const && !Other>>
    Iterator(const Iterator<Other>& other)  // NOLINT
        : values_(other.values_), position_(other.position_) {}

    reference operator*() const { return (*values_)[position_]; }
    pointer operator->() const { return &**this; }
    reference operator[](difference_type offset) const { return *(*this + offset); }

    Iterator& operator++() {
        ++position_;
        return *this;
    }
    Iterator operator++(int) {
        Iterator before = *this;
        ++position_;
        return before;
    }
    Iterator& operator--() {
        --position_;
        return *this;
    }
    Iterator operator--(int) {
        Iterator before = *this;
        --position_;
        return before;
    }
    Iterator& operator+=(difference_type offset) {
        position_ = static_cast<std::size_t>(static_cast<difference_type>(position_) + offset);
        return *this;
    }
    Iterator& operator-=(difference_type offset) { return *this += -offset; }
    friend Iterator operator+(Iterator it, difference_type offset) { return it += offset; }
    friend Iterator operator+(difference_type offset, Iterator it) { return it += offset; }
    friend Iterator operator-(Iterator it, difference_type offset) { return it -= offset; }
    friend difference_type operator-(const Iterator& a, const Iterator& b) {
        return static_cast<difference_type>(a.position_) -
               static_cast<difference_type>(b.position_);
    }
    friend bool operator==(const Iterator& a, const Iterator& b) {
        return a.position_ == b.position_;
    }
    friend bool operator!=(const Iterator& a, const Iterator& b) { return !(a == b); }
    friend bool operator<(const Iterator& a, const Iterator& b) {
        return a.position_ < b.position_;
    }
    friend bool operator>(const Iterator& a, const Iterator& b) { return b < a; }
    friend bool operator<=(const Iterator& a, const Iterator& b) { return !(b < a); }
    friend bool operator>=(const Iterator& a, const Iterator& b) { return !(a < b); }

    std::size_t Position() const { return position_; }

  private:
    template <bool>
    friend class Iterator;

    Container* values_ = nullptr;
    std::size_t position_ = 0;
};

inline PropertyValues::iterator PropertyValues::begin() {
    return iterator(this, 0);
}
inline PropertyValues::iterator PropertyValues::end() {
    return iterator(this, size());
}
inline PropertyValues::const_iterator PropertyValues::begin() const {
    return const_iterator(this, 0);
}
inline PropertyValues::const_iterator PropertyValues::end() const {
    return const_iterator(this, size());
}
inline PropertyValues::const_iterator PropertyValues::cbegin() const {
    return begin();
}
inline PropertyValues::const_iterator PropertyValues::cend() const {
    return end();
}

}  // namespace Memhost
