/*
 * Answers time queries from one installed Clock, reached through a global pointer that is never
 * null. The values are read straight from that clock, so they change as its owner advances it.
 */
#include "platform/runtime/Time.h"

#include <algorithm>

namespace rs {

namespace {
Clock g_defaultClock;
Clock* g_clock = &g_defaultClock;
}  // namespace

void Time::Install(Clock* clock) {
    // Null brings back the default clock, so the getters need no check.
    g_clock = clock ? clock : &g_defaultClock;
}
Clock& Time::clock() {
    return *g_clock;
}

float Time::time() {
    // Within a fixed step, game time is the time of that step, matching the step length
    // deltaTime() returns there.
    return static_cast<float>(g_clock->inFixedStep ? g_clock->fixedTime : g_clock->time);
}
float Time::deltaTime() {
    return g_clock->inFixedStep ? g_clock->fixedDeltaTime : g_clock->deltaTime;
}
float Time::unscaledTime() {
    return static_cast<float>(g_clock->unscaledTime);
}
float Time::unscaledDeltaTime() {
    return g_clock->unscaledDeltaTime;
}
float Time::realtimeSinceStartup() {
    return static_cast<float>(g_clock->realtime);
}
float Time::fixedTime() {
    return static_cast<float>(g_clock->fixedTime);
}
float Time::fixedDeltaTime() {
    return g_clock->fixedDeltaTime;
}
uint64_t Time::frameCount() {
    return g_clock->frameCount;
}
float Time::timeScale() {
    return g_clock->timeScale;
}
void Time::SetTimeScale(float scale) {
    // A negative scale becomes 0, the pause. With an unscaled step of 0.02, a scale of 0.5 makes
    // deltaTime 0.01 at once.
    g_clock->timeScale = std::max(0.0f, scale);
    // The steps left in this frame run on the new scale; the game time the frame began with stays.
    g_clock->deltaTime = g_clock->unscaledDeltaTime * g_clock->timeScale;
}
bool Time::inFixedTimeStep() {
    return g_clock->inFixedStep;
}
double Time::timeAsDouble() {
    return g_clock->time;
}
double Time::unscaledTimeAsDouble() {
    return g_clock->unscaledTime;
}

}  // namespace rs
