#pragma once

namespace rs {
class Collider;
class GameObject;
}  // namespace rs

namespace Corvex {
class UnitAI;
}

class SkillHandler;

// How a skill object's volume treats what it touches: an enemy is its handler's to hurt; a
// breakable box (a unit that is neither enemy nor player) takes a flat 10, may drop its pickup and
// sounds; the tank and anything without a unit are left alone.
class SkillContact {
public:
    static constexpr float kBoxDamage = 10;

    // The enemy on the touching collider's object, or none.
    static Corvex::UnitAI* EnemyOf(const rs::Collider& other);
    // Hits the object when it is a breakable box; whether it was one.
    static bool HitBreakableBox(rs::GameObject& object);
    // The whole rule for a skill trigger reporting to its handler (a box is reported with no enemy).
    static void Report(SkillHandler* handler, rs::Collider& other);
};
