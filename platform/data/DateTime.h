#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/data/TimeSpan.h"

namespace rs {

class FieldArchive;

// A local (wall-clock) date and time from 01/01/0001 00:00:00 to 31/12/9999 23:59:59.999, with
// millisecond resolution. The default value is the minimum.
class DateTime {
public:
    using Clock = std::function<DateTime()>;

    constexpr DateTime() = default;
    // The parts must name a real date and time (see IsValid).
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);

    static constexpr DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue();
    static bool IsValid(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                        int millisecond = 0);

    // The device's local time, or the injected clock's.
    static DateTime Now();
    static DateTime Today();
    static void SetClock(Clock clock);
    static void ResetClock();

    int year() const;
    int month() const;
    int day() const;
    int hour() const;
    int minute() const;
    int second() const;
    int millisecond() const;
    // 0 Sunday to 6 Saturday.
    int dayOfWeek() const;
    DateTime date() const;
    TimeSpan timeOfDay() const;

    // Results are held within the minimum and maximum values.
    DateTime Add(TimeSpan span) const;
    DateTime AddDays(double days) const { return Add(TimeSpan::FromDays(days)); }
    DateTime AddHours(double hours) const { return Add(TimeSpan::FromHours(hours)); }
    DateTime AddMinutes(double minutes) const { return Add(TimeSpan::FromMinutes(minutes)); }
    DateTime AddSeconds(double seconds) const { return Add(TimeSpan::FromSeconds(seconds)); }

    DateTime operator+(TimeSpan span) const { return Add(span); }
    DateTime operator-(TimeSpan span) const { return Add(-span); }
    TimeSpan operator-(const DateTime& other) const { return TimeSpan(milliseconds_ - other.milliseconds_); }
    auto operator<=>(const DateTime&) const = default;

    // "dd/MM/yyyy HH:mm:ss" with '/' and ':' as written, whatever the machine's culture.
    std::string ToText() const;
    // The exact form of ToText; none for anything else.
    static std::optional<DateTime> ParseText(std::string_view text);

    // ISO 8601 "yyyy-MM-ddTHH:mm:ss", with ".fff" when there are milliseconds.
    std::string ToIso() const;
    // Accepts ToIso's form, a fraction of any length, and a trailing "Z" or "+hh:mm" (ignored: the
    // value is the local time as written).
    static std::optional<DateTime> ParseIso(std::string_view text);

    int64_t millisecondsSinceMin() const { return milliseconds_; }
    static DateTime FromMillisecondsSinceMin(int64_t milliseconds);

private:
    int64_t milliseconds_ = 0;
};

// Data files hold dates as ISO 8601 text.
void ArchiveCustom(FieldArchive& archive, DateTime& value);

}  // namespace rs
