/*
 * Compares dates through tuples of references to their fields, so equality and order share one
 * field list.
 */
#include "pelmor_api/base/DateTime.h"

#include <tuple>

namespace PelmorOrvia {

namespace {
auto Parts(const DateTime& value) {
    return std::tie(value.year, value.month, value.day, value.hour, value.minute, value.second,
                    value.fraction);
}
}  // namespace

// Parts are stored unchecked: month 13 is kept and sorts after 12.
DateTime::DateTime(std::int32_t year, std::int32_t month, std::int32_t day, std::int32_t hour,
                   std::int32_t minute, std::int32_t second, std::int32_t fraction)
    : year(year),
      month(month),
      day(day),
      hour(hour),
      minute(minute),
      second(second),
      fraction(fraction) {}

bool DateTime::operator==(const DateTime& other) const {
    return Parts(*this) == Parts(other);
}

bool DateTime::operator<(const DateTime& other) const {
    // The first differing part decides: 2020-12-31 precedes 2021-01-01 by year.
    return Parts(*this) < Parts(other);
}

}  // namespace PelmorOrvia
