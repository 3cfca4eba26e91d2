/*
 * Holds a span as one signed 64-bit count of milliseconds, which constructors and factories
 * convert to and accessors derive from. Accessors come in two sorts: parts such as minutes(),
 * which leave out what larger units hold, and totals such as totalMinutes(), which give the whole
 * span in one unit. A 90-minute span has minutes() 30 and totalMinutes() 90.
 */
#pragma once

#include <cstdint>
#include <string>

namespace rs {

// A length of time with millisecond resolution; may be negative.
class TimeSpan {
public:
    static constexpr int64_t kMillisecondsPerSecond = 1000;
    static constexpr int64_t kMillisecondsPerMinute = 60 * kMillisecondsPerSecond;
    static constexpr int64_t kMillisecondsPerHour = 60 * kMillisecondsPerMinute;
    static constexpr int64_t kMillisecondsPerDay = 24 * kMillisecondsPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t milliseconds) : milliseconds_(milliseconds) {}
    constexpr TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds) {}
    // The 64-bit constants widen each product, so large int arguments do not overflow int.
    // Arguments may exceed their usual range or differ in sign: 0, 0, 90, 0 equals 0, 1, 30, 0.
    constexpr TimeSpan(int days, int hours, int minutes, int seconds)
        : milliseconds_(days * kMillisecondsPerDay + hours * kMillisecondsPerHour +
                        minutes * kMillisecondsPerMinute + seconds * kMillisecondsPerSecond) {}

    static constexpr TimeSpan FromDays(double days) { return FromUnits(days, kMillisecondsPerDay); }
    static constexpr TimeSpan FromHours(double hours) { return FromUnits(hours, kMillisecondsPerHour); }
    static constexpr TimeSpan FromMinutes(double minutes) {
        return FromUnits(minutes, kMillisecondsPerMinute);
    }
    static constexpr TimeSpan FromSeconds(double seconds) {
        return FromUnits(seconds, kMillisecondsPerSecond);
    }
    static constexpr TimeSpan FromMilliseconds(int64_t milliseconds) { return TimeSpan(milliseconds); }

    // Components, each carrying the sign of the whole span.
    constexpr int days() const { return static_cast<int>(milliseconds_ / kMillisecondsPerDay); }
    // Division cuts toward zero and the remainder keeps the sign: 25 hours give 1 here and 1 in
    // days(), -25 hours give -1 in both.
    constexpr int hours() const { return static_cast<int>(milliseconds_ / kMillisecondsPerHour % 24); }
    constexpr int minutes() const { return static_cast<int>(milliseconds_ / kMillisecondsPerMinute % 60); }
    constexpr int seconds() const { return static_cast<int>(milliseconds_ / kMillisecondsPerSecond % 60); }
    constexpr int milliseconds() const { return static_cast<int>(milliseconds_ % kMillisecondsPerSecond); }

    constexpr double totalDays() const { return Total(kMillisecondsPerDay); }
    constexpr double totalHours() const { return Total(kMillisecondsPerHour); }
    constexpr double totalMinutes() const { return Total(kMillisecondsPerMinute); }
    constexpr double totalSeconds() const { return Total(kMillisecondsPerSecond); }
    constexpr int64_t totalMilliseconds() const { return milliseconds_; }

    // "hh:mm:ss" of the hour, minute and second components, two digits each.
    std::string ToClockText() const;

    constexpr TimeSpan operator+(TimeSpan other) const {
        return TimeSpan(milliseconds_ + other.milliseconds_);
    }
    constexpr TimeSpan operator-(TimeSpan other) const {
        return TimeSpan(milliseconds_ - other.milliseconds_);
    }
    constexpr TimeSpan operator-() const { return TimeSpan(-milliseconds_); }
    // Compares the millisecond counts, so spans built from different parts are equal when their
    // lengths are.
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    // Rounds to the nearest millisecond, halves away from zero; the cast alone would cut toward
    // zero. FromSeconds(-0.0026) makes -2.6, which becomes -3.1 and is cut to -3. The product must
    // fit int64_t.
    static constexpr TimeSpan FromUnits(double count, int64_t unit) {
        const double exact = count * static_cast<double>(unit);
        return TimeSpan(static_cast<int64_t>(exact < 0 ? exact - 0.5 : exact + 0.5));
    }
    constexpr double Total(int64_t unit) const {
        return static_cast<double>(milliseconds_) / static_cast<double>(unit);
    }

    int64_t milliseconds_ = 0;
};

}  // namespace rs
