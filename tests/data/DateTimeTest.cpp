/*
 * Pins down the fixed text, ISO and clock forms of DateTime and TimeSpan, their arithmetic, and
 * the clock that Now and Today read. That clock is static state shared by the whole process, so
 * the test that replaces it also resets it. The locale test builds a German locale in a temporary
 * directory, then formats and parses in forked children, which report back only through their exit
 * status.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <locale>

#include "TempDir.h"
#include "platform/data/DateTime.h"

using rs::DateTime;
using rs::TimeSpan;

TEST(DateTime, TextFormRoundTripsAndRejectsAnythingElse) {
    // The month, minute and second have one digit, so the expected text also proves the zero
    // padding.
    const DateTime when(2024, 2, 29, 23, 5, 9);
    EXPECT_EQ(when.ToText(), "29/02/2024 23:05:09");
    EXPECT_EQ(DateTime::ParseText("29/02/2024 23:05:09"), when);
    EXPECT_EQ(DateTime::ParseText("01/01/0001 00:00:00"), DateTime::MinValue());
    EXPECT_EQ(DateTime::MinValue().ToText(), "01/01/0001 00:00:00");
    // 2023 has no 29 February and April has 30 days; hour 24 and second 60 lie just past the end.
    // The last text has the right length and separators but letters for digits.
    for (const char* bad :
         {"", "29/02/2023 23:05:09", "31/04/2024 10:00:00", "29.02.2024 23:05:09", "2024-02-29 23:05:09",
          "29/02/2024 24:00:00", "9/02/2024 23:05:09", "29/02/2024 23:05:09 ", "29/02/2024 23:05:60",
          "00/01/2024 00:00:00", "ab/cd/efgh ij:kl:mn"}) {
        EXPECT_FALSE(DateTime::ParseText(bad).has_value()) << bad;
    }
}

TEST(DateTime, IsoFormRoundTrips) {
    const DateTime precise(1999, 12, 31, 1, 2, 3, 45);
    // The milliseconds are padded to three digits, since ".45" would mean 450 and not 45.
    EXPECT_EQ(precise.ToIso(), "1999-12-31T01:02:03.045");
    EXPECT_EQ(DateTime::ParseIso(precise.ToIso()), precise);
    EXPECT_EQ(DateTime::ParseIso("2026-12-30T07:00:00"), DateTime(2026, 12, 30, 7));
    // Seven fraction digits come down to 123 milliseconds. The offset is accepted but not applied:
    // the hour stays 7.
    EXPECT_EQ(DateTime::ParseIso("2026-12-30T07:00:00.1234567+07:00"), DateTime(2026, 12, 30, 7, 0, 0, 123));
    EXPECT_EQ(DateTime::ParseIso("0001-01-01T00:00:00Z"), DateTime::MinValue());
    EXPECT_FALSE(DateTime::ParseIso("2026-13-01T00:00:00").has_value());
    EXPECT_FALSE(DateTime::ParseIso("2026-12-30T07:00:00+7").has_value());
}

TEST(DateTime, PartsArithmeticAndSpans) {
    const DateTime start(2023, 12, 31, 22, 0, 0);
    const DateTime later = start.AddHours(3);
    EXPECT_EQ(later, DateTime(2024, 1, 1, 1, 0, 0));
    EXPECT_EQ(later.year(), 2024);
    EXPECT_EQ(later.dayOfWeek(), 1);  // a Monday
    // start less 61.5 seconds is 21:58:58.5, so the span to 01:00:00 is 3 h 1 min 1.5 s. seconds()
    // gives the whole 1, while totalSeconds() keeps the half.
    const TimeSpan span = later - start.AddSeconds(-61.5);
    EXPECT_EQ(span.hours(), 3);
    EXPECT_EQ(span.minutes(), 1);
    EXPECT_EQ(span.seconds(), 1);
    EXPECT_DOUBLE_EQ(span.totalSeconds(), 3 * 3600 + 61.5);
    EXPECT_EQ(TimeSpan(1, 2, 3, 4).days(), 1);
    EXPECT_DOUBLE_EQ(TimeSpan::FromHours(36).totalDays(), 1.5);
    EXPECT_EQ(TimeSpan(2, 5, 7).ToClockText(), "02:05:07");
    // Stepping past either end of the range stays at that end.
    EXPECT_EQ(DateTime::MinValue().AddDays(-1), DateTime::MinValue());
    EXPECT_EQ(DateTime::MaxValue().AddDays(1), DateTime::MaxValue());
    EXPECT_EQ(DateTime::MaxValue().ToText(), "31/12/9999 23:59:59");
}

TEST(DateTime, InjectedClockDrivesNow) {
    const DateTime fixed(2030, 6, 1, 12, 30, 0);
    // The lambda refers to the local variable fixed, so the clock must be reset before this test
    // returns.
    DateTime::SetClock([&] { return fixed; });
    EXPECT_EQ(DateTime::Now(), fixed);
    EXPECT_EQ(DateTime::Today(), DateTime(2030, 6, 1));
    DateTime::ResetClock();
    EXPECT_GT(DateTime::Now().year(), 2000);
}

namespace {

// Builds a locale of the system's definitions into dir; false when the machine cannot.
bool MakeLocale(const std::filesystem::path& dir, const char* input, const char* name) {
    const std::string command =
        "localedef -i " + std::string(input) + " -f UTF-8 '" + (dir / name).string() + "' > /dev/null 2>&1";
    // A failing exit status still counts as success when the locale is there.
    return std::system(command.c_str()) == 0 || std::filesystem::exists(dir / name);
}

// Formats and parses in a child process whose LANG is lang, so the parent's locale stays.
bool FormatsTheSameUnder(const std::filesystem::path& localeDir, const char* lang) {
    const pid_t child = fork();
    if (child == 0) {
        setenv("LOCPATH", localeDir.c_str(), 1);
        setenv("LANG", lang, 1);
        // LC_ALL would override LANG, so it has to go before setlocale reads the environment.
        unsetenv("LC_ALL");
        // setlocale returns null for a locale it cannot load; without this check the child would
        // pass while still running in the C locale.
        const bool localeTaken = std::setlocale(LC_ALL, "") != nullptr;
        // C++ streams take their locale from std::locale, which setlocale alone does not change.
        std::locale::global(std::locale(std::setlocale(LC_ALL, nullptr)));
        const DateTime when(2027, 3, 4, 5, 6, 7);
        const bool same = localeTaken && when.ToText() == "04/03/2027 05:06:07" &&
                          DateTime::ParseText("04/03/2027 05:06:07") == when &&
                          DateTime::ParseIso(when.ToIso()) == when;
        // _exit skips the exit handlers and buffered output that the child inherited from the test
        // runner.
        _exit(same ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child killed by a signal counts as a failure too.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

// The code reads no locale, so one culture whose dates and numbers differ from C's is enough.
TEST(DateTime, TextFormIgnoresTheMachineCulture) {
    TempDir locales;
    ASSERT_TRUE(MakeLocale(locales.path(), "de_DE", "de_DE.UTF-8"));
    EXPECT_TRUE(FormatsTheSameUnder(locales.path(), "C.UTF-8"));
    EXPECT_TRUE(FormatsTheSameUnder(locales.path(), "de_DE.UTF-8"));
}
