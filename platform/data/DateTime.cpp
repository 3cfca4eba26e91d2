/*
 * Turns calendar parts and text into a single count of milliseconds since 01/01/0001, the only
 * state a DateTime holds, and back again. Calendar work goes through DaysFromCivil and
 * CivilFromDays, which count days from 1970-01-01, so kFirstDay is added or subtracted at each
 * crossing. The parsers check the shape of a text first, then MakeChecked checks the ranges before
 * the constructor runs. Now asks a replaceable clock in a function-local static and falls back to
 * the system's local time. Archiving uses the ISO text in both directions.
 */
#include "platform/data/DateTime.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <ctime>

#include "platform/runtime/FieldArchive.h"

namespace rs {

namespace {

// Days since 1970-01-01 of a proleptic Gregorian date.
constexpr int64_t DaysFromCivil(int64_t year, unsigned month, unsigned day) {
    // Years are counted from March so that the leap day falls last. 2024-02-29 becomes day 365,
    // counted from 0, of year 2023.
    year -= month <= 2 ? 1 : 0;
    // Integer division truncates toward zero, so a negative year is shifted first to round down:
    // year -1 gives era -1 and yearOfEra 399.
    const int64_t era = (year >= 0 ? year : year - 399) / 400;
    const auto yearOfEra = static_cast<unsigned>(year - era * 400);
    // With March as month 0, (153 * m + 2) / 5 is the number of days before month m: 0, 31, 61, 92
    // and so on.
    const unsigned dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // An era of 400 years has 146097 days. 1970-01-01 gives era 4 and dayOfEra 135080, and 584388
    // + 135080 - 719468 is 0, the origin.
    return era * 146097 + static_cast<int64_t>(dayOfEra) - 719468;
}

struct CivilDate {
    int year;
    int month;
    int day;
};

// The inverse of DaysFromCivil. Day 0 gives era 4, yearOfEra 369, dayOfYear 306 and shiftedMonth
// 10, which is 1 January, and the year goes up by one to 1970 because January closes a March-based
// year.
constexpr CivilDate CivilFromDays(int64_t days) {
    days += 719468;
    const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const auto dayOfEra = static_cast<unsigned>(days - era * 146097);
    // Takes the leap days out before dividing by 365. The last term matters on the final day of an
    // era: 146096 - 100 + 4 - 1 is 145999, which gives year 399, where 146000 would give 400.
    const unsigned yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const unsigned shiftedMonth = (5 * dayOfYear + 2) / 153;
    const unsigned day = dayOfYear - (153 * shiftedMonth + 2) / 5 + 1;
    const unsigned month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
    const int64_t year = static_cast<int64_t>(yearOfEra) + era * 400 + (month <= 2 ? 1 : 0);
    return {static_cast<int>(year), static_cast<int>(month), static_cast<int>(day)};
}

constexpr int64_t kFirstDay = DaysFromCivil(1, 1, 1);
// The + 1 counts 31/12/9999 as a whole day, and the - 1 steps back to its last millisecond.
constexpr int64_t kMaxMilliseconds =
    (DaysFromCivil(9999, 12, 31) - kFirstDay + 1) * TimeSpan::kMillisecondsPerDay - 1;

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The month must be 1 to 12, since it indexes the table. IsValid tests it before calling.
int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// The clock is built on first use, so it can be set during static initialisation whatever the
// order. An empty function stands for the system clock.
DateTime::Clock& ClockSlot() {
    static DateTime::Clock clock;
    return clock;
}

DateTime SystemNow() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto sinceEpoch = now.time_since_epoch();
    // Taken from the same instant as the seconds, so the two parts belong together.
    const int millisecond =
        static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count() % 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    // tm counts years from 1900 and months from 0. A leap second, 60, is held at 59 to stay within
    // IsValid's range, and the negative remainder of a time before 1970 is held at 0.
    return DateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                    std::min(local.tm_sec, 59), std::max(millisecond, 0));
}

// Reads exactly `digits` decimal digits at text[at].
bool ReadDigits(std::string_view text, size_t at, size_t digits, int& out) {
    // Tested before the loop so that no index passes the end of a short text.
    if (at + digits > text.size()) {
        return false;
    }
    int value = 0;
    for (size_t i = at; i < at + digits; ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return false;
        }
        value = value * 10 + (text[i] - '0');
    }
    // Written only once all digits have passed, so a failed read leaves the caller's variable as
    // it was.
    out = value;
    return true;
}

// The constructor counts whatever parts it is given: 31/02/2023 would quietly become 03/03/2023.
// IsValid therefore has to come first.
std::optional<DateTime> MakeChecked(int year, int month, int day, int hour, int minute, int second,
                                    int millisecond) {
    if (!DateTime::IsValid(year, month, day, hour, minute, second, millisecond)) {
        return std::nullopt;
    }
    return DateTime(year, month, day, hour, minute, second, millisecond);
}

// The offset is read only to check its form, and its numbers are dropped because ParseIso keeps
// the time as written. "+02:00" passes, "+0200" does not.
bool IsZoneSuffix(std::string_view rest) {
    if (rest.empty() || rest == "Z") {
        return true;
    }
    int hours = 0;
    int minutes = 0;
    return rest.size() == 6 && (rest[0] == '+' || rest[0] == '-') && ReadDigits(rest, 1, 2, hours) &&
           rest[3] == ':' && ReadDigits(rest, 4, 2, minutes);
}

}  // namespace

// Adds whole days since kFirstDay to the time parts without checking them. 02/01/0001 01:00 gives
// one day plus one hour, 90000000.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond)
    : milliseconds_(
          (DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) - kFirstDay) *
              TimeSpan::kMillisecondsPerDay +
          hour * TimeSpan::kMillisecondsPerHour + minute * TimeSpan::kMillisecondsPerMinute +
          second * TimeSpan::kMillisecondsPerSecond + millisecond) {}

DateTime DateTime::MaxValue() {
    return FromMillisecondsSinceMin(kMaxMilliseconds);
}

bool DateTime::IsValid(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DaysInMonth(year, month) && hour >= 0 && hour < 24 && minute >= 0 && minute < 60 &&
           second >= 0 && second < 60 && millisecond >= 0 && millisecond < 1000;
}

DateTime DateTime::Now() {
    // A set clock is called anew for each request, and its result is returned unchanged.
    return ClockSlot() ? ClockSlot()() : SystemNow();
}

DateTime DateTime::Today() {
    return Now().date();
}

void DateTime::SetClock(Clock clock) {
    ClockSlot() = std::move(clock);
}

void DateTime::ResetClock() {
    // An empty function sends Now back to the system clock; passing an empty Clock to SetClock has
    // the same effect.
    ClockSlot() = nullptr;
}

DateTime DateTime::FromMillisecondsSinceMin(int64_t milliseconds) {
    DateTime value;
    value.milliseconds_ = std::clamp<int64_t>(milliseconds, 0, kMaxMilliseconds);
    return value;
}

int DateTime::year() const {
    // The division drops the time of day, and kFirstDay moves the day count to the 1970 origin
    // that CivilFromDays expects.
    return CivilFromDays(milliseconds_ / TimeSpan::kMillisecondsPerDay + kFirstDay).year;
}
int DateTime::month() const {
    return CivilFromDays(milliseconds_ / TimeSpan::kMillisecondsPerDay + kFirstDay).month;
}
int DateTime::day() const {
    return CivilFromDays(milliseconds_ / TimeSpan::kMillisecondsPerDay + kFirstDay).day;
}
int DateTime::hour() const {
    return timeOfDay().hours();
}
int DateTime::minute() const {
    return timeOfDay().minutes();
}
int DateTime::second() const {
    return timeOfDay().seconds();
}
int DateTime::millisecond() const {
    return timeOfDay().milliseconds();
}

int DateTime::dayOfWeek() const {
    // 01/01/0001 was a Monday.
    return static_cast<int>((milliseconds_ / TimeSpan::kMillisecondsPerDay + 1) % 7);
}

DateTime DateTime::date() const {
    return FromMillisecondsSinceMin(milliseconds_ - milliseconds_ % TimeSpan::kMillisecondsPerDay);
}

TimeSpan DateTime::timeOfDay() const {
    return TimeSpan(milliseconds_ % TimeSpan::kMillisecondsPerDay);
}

DateTime DateTime::Add(TimeSpan span) const {
    return FromMillisecondsSinceMin(milliseconds_ + span.totalMilliseconds());
}

// Milliseconds are left out, so a value read back through ParseText is cut to the whole second.
std::string DateTime::ToText() const {
    const CivilDate civil = CivilFromDays(milliseconds_ / TimeSpan::kMillisecondsPerDay + kFirstDay);
    char text[64];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", civil.day, civil.month, civil.year,
                  hour(), minute(), second());
    return text;
}

std::optional<DateTime> DateTime::ParseText(std::string_view text) {
    int day = 0;
    int month = 0;
    int year = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    // The length is tested first and && stops at the first failure, so the fixed positions lie
    // inside the text.
    const bool shaped = text.size() == 19 && ReadDigits(text, 0, 2, day) && text[2] == '/' &&
                        ReadDigits(text, 3, 2, month) && text[5] == '/' && ReadDigits(text, 6, 4, year) &&
                        text[10] == ' ' && ReadDigits(text, 11, 2, hour) && text[13] == ':' &&
                        ReadDigits(text, 14, 2, minute) && text[16] == ':' && ReadDigits(text, 17, 2, second);
    if (!shaped) {
        return std::nullopt;
    }
    return MakeChecked(year, month, day, hour, minute, second, 0);
}

std::string DateTime::ToIso() const {
    const CivilDate civil = CivilFromDays(milliseconds_ / TimeSpan::kMillisecondsPerDay + kFirstDay);
    char text[80];
    if (millisecond() != 0) {
        std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03d", civil.year, civil.month,
                      civil.day, hour(), minute(), second(), millisecond());
    } else {
        std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", civil.year, civil.month, civil.day,
                      hour(), minute(), second());
    }
    return text;
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    const bool shaped = text.size() >= 19 && ReadDigits(text, 0, 4, year) && text[4] == '-' &&
                        ReadDigits(text, 5, 2, month) && text[7] == '-' && ReadDigits(text, 8, 2, day) &&
                        (text[10] == 'T' || text[10] == ' ') && ReadDigits(text, 11, 2, hour) &&
                        text[13] == ':' && ReadDigits(text, 14, 2, minute) && text[16] == ':' &&
                        ReadDigits(text, 17, 2, second);
    if (!shaped) {
        return std::nullopt;
    }
    size_t at = 19;
    int millisecond = 0;
    if (at < text.size() && text[at] == '.') {
        ++at;
        // The first three digits weigh 100, 10 and 1. After that scale is 0, so further digits are
        // passed over without rounding: ".5" gives 500 and ".1239" gives 123.
        int scale = 100;
        const size_t firstDigit = at;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
            millisecond += (text[at] - '0') * scale;
            scale /= 10;
            ++at;
        }
        // A point with no digit after it is refused.
        if (at == firstDigit) {
            return std::nullopt;
        }
    }
    // Everything left after the seconds or the fraction must be a zone suffix; at the end of the
    // text the rest is empty, which is accepted.
    if (!IsZoneSuffix(text.substr(at))) {
        return std::nullopt;
    }
    return MakeChecked(year, month, day, hour, minute, second, millisecond);
}

void ArchiveCustom(FieldArchive& archive, DateTime& value) {
    // The text starts as the current value's, which is what gets written. When reading, an archive
    // that leaves the text alone, as JsonReader does on a wrong kind, makes the old value parse
    // back to itself.
    std::string text = value.ToIso();
    archive.Value(text);
    if (archive.reading()) {
        if (const auto parsed = DateTime::ParseIso(text)) {
            value = *parsed;
        } else {
            archive.Mismatch("an ISO 8601 date");
        }
    }
}

}  // namespace rs
