#pragma once

// The movement stick as the run reads it: how far it is pushed, 0 at rest.
class TouchInput {
public:
    virtual ~TouchInput() = default;
    virtual float GetMagnitude() const = 0;

    // The push of a stick, 0 without one.
    static float MagnitudeOf(const TouchInput* stick) { return stick ? stick->GetMagnitude() : 0; }
};
