/*
 * Fills the record's seven-slot dateTime array through two independent setters, the date in slots
 * 0 to 2 and the time in slots 3 to 6.
 */
#pragma once

#include "caeapi/IDateTimeValue.h"
#include "memhost/values/ValueAccess.h"

namespace Memhost {

// IDateTimeValue over a value record.
class DateTimeValueMixin : public virtual Tarvik::Caeapi::IDateTimeValue,
                           protected virtual ValueAccess {
  public:
    void SetDate(int year, int month, int day) override {
        if (Proceed(kName, "SetDate")) {
            auto& stamp = Value().dateTime;
            stamp[0] = year;
            stamp[1] = month;
            stamp[2] = day;
        }
    }
    void SetTime(int hour, int minute, int second, int fraction) override {
        if (Proceed(kName, "SetTime")) {
            auto& stamp = Value().dateTime;
            // The time starts at slot 3, so SetTime(14, 30, 5, 0) leaves slots 0 to 2 as SetDate
            // wrote them. No range is checked.
            stamp[3] = hour;
            stamp[4] = minute;
            stamp[5] = second;
            stamp[6] = fraction;
        }
    }

  private:
    static constexpr const char* kName = "IDateTimeValue";
};

}  // namespace Memhost
