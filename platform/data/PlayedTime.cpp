/*
 * Adds the time measured by a steady clock to a total in the save store; taking the elapsed time
 * also moves the mark, so no interval counts twice.
 */
#include "platform/data/PlayedTime.h"

#include <chrono>

#include "platform/data/SaveStore.h"

namespace rs {
namespace {

using Clock = std::chrono::steady_clock;

Clock::time_point& Mark() {
    static Clock::time_point mark = Clock::now();
    return mark;
}

double TakeElapsedSeconds() {
    const Clock::time_point now = Clock::now();
    const double seconds = std::chrono::duration<double>(now - Mark()).count();
    Mark() = now;
    return seconds;
}

}  // namespace

void PlayedTime::Flush() {
    SaveStore& store = SaveStore::Default();
    store.SetDouble(kKey, store.GetDouble(kKey, 0) + TakeElapsedSeconds());
}

TimeSpan PlayedTime::Total() {
    Flush();
    return TimeSpan::FromSeconds(SaveStore::Default().GetDouble(kKey, 0));
}

void PlayedTime::Set(TimeSpan total) {
    // Drops the time since the last flush; otherwise the next flush would add it to the new total.
    TakeElapsedSeconds();
    SaveStore::Default().SetDouble(kKey, total.totalSeconds());
}

}  // namespace rs
