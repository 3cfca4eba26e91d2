#pragma once

// A plain damage holder the run keeps; it deals nothing.
class AtkDamageInstant {
public:
    float GetDamage() const { return 0; }
};
