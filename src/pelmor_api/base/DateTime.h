#pragma once

#include <cstdint>

namespace PelmorOrvia {

// A date and time in seven parts, compared part by part in field order.
class DateTime {
  public:
    DateTime() = default;
    DateTime(std::int32_t year, std::int32_t month, std::int32_t day, std::int32_t hour,
             std::int32_t minute, std::int32_t second, std::int32_t fraction);

    bool operator==(const DateTime& other) const;
    bool operator!=(const DateTime& other) const { return !(*this == other); }
    // Chronological order.
    bool operator<(const DateTime& other) const;

    std::int32_t year = 1900;
    std::int32_t month = 1;
    std::int32_t day = 1;
    std::int32_t hour = 0;
    std::int32_t minute = 0;
    std::int32_t second = 0;
    // The finest part of the time.
    std::int32_t fraction = 0;
};

}  // namespace PelmorOrvia
