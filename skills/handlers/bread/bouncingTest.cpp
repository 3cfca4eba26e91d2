/*
 * Keeps a loaf moving by writing its body's velocity at launch and at each collision, and by
 * pushing it when it stalls. A bounce reflects lastFrameVelocity, which the launch seeds and the
 * timed routine refreshes, not the velocity read at contact. The routine and the new-wave
 * subscription both begin on enable and end on disable.
 */
#include "skills/handlers/bread/bouncingTest.h"

#include "core/services/MyEventManager.h"
#include "platform/runtime/Collision.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/MathUtil.h"
#include "platform/runtime/Time.h"
#include "run/request/InGameControler.h"
#include "skills/handlers/bread/HandlerSkillBread.h"

RS_REGISTER_COMPONENT(bouncingTest);

namespace {

constexpr float kTiny = 1e-6f;

// Compares the squared length, so vectors up to 0.001 long count as zero. Callers test with it
// before normalizing, which has no valid result for a zero vector.
bool IsZero(const glm::vec3& v) {
    return glm::dot(v, v) <= kTiny;
}

}  // namespace

void bouncingTest::OnEnable() {
    rb = GetComponent<rs::Rigidbody>();
    Launch();
    StartRoutine(StallCheck());
    MyEventManager::StartNewWaveEvt.Add(this, &bouncingTest::NextWaveEventListener);
}

void bouncingTest::OnDisable() {
    MyEventManager::StartNewWaveEvt.Remove(this, &bouncingTest::NextWaveEventListener);
    StopAllRoutines();
}

void bouncingTest::NextWaveEventListener() {
    const glm::vec3 at = transform()->position();
    transform()->SetPosition({0, at.y, 0});
    Launch();
}

void bouncingTest::Launch() {
    if (!rb) {
        return;
    }
    rb->SetVelocity(initialVelocity);
    rb->AddForce(transform()->forward() * kPush);
    // A bounce before the next velocity sample turns the launch away, instead of stopping dead.
    lastFrameVelocity = initialVelocity;
    FaceDirection(initialVelocity);
}

rs::Routine bouncingTest::StallCheck() {
    while (true) {
        co_await rs::WaitForSeconds{kStallCheck};
        if (rb) {
            lastFrameVelocity = rb->velocity();
        }
        const glm::vec3 now = transform()->position();
        const float frame = rs::Time::deltaTime();
        // This is the distance over the whole wait, divided by one frame's time. With a 0.02 s
        // frame, the limit of 100 means that 2 units or less since the last check count as a
        // stall.
        const float moved = glm::distance(now, LastPosition);
        if (rb && frame > 0 && moved / frame <= kStallSpeed) {
            rb->AddForce(transform()->forward() * kPush);
        }
        LastPosition = now;
    }
}

float bouncingTest::BounceSpeed() const {
    const HandlerSkillBread* handler = Parrent ? Parrent->GetComponent<HandlerSkillBread>() : nullptr;
    const float levelSpeed = handler != nullptr ? handler->GetLevelSpeed() : 0;
    const float buff = InGameControler::Instance ? InGameControler::Instance->Skill_Buff_BulletSpeed : 0;
    // The buff scales Speed but not the level's share: level speed 2, Speed 10 and a buff of 0.2
    // give 2 + 12 = 14.
    return levelSpeed + Speed * (1 + buff);
}

void bouncingTest::Bounce(const glm::vec3& collisionNormal) {
    if (!rb || IsZero(collisionNormal)) {
        return;
    }
    glm::vec3 incoming = lastFrameVelocity;
    if (IsZero(incoming)) {
        incoming = transform()->forward();  // a loaf that never moved leaves along its facing
    }
    // Only the direction of the old velocity survives: (3, 0, 4) against a normal of (-1, 0, 0)
    // leaves along (-0.6, 0, 0.8), at BounceSpeed.
    const glm::vec3 direction = glm::reflect(glm::normalize(incoming), glm::normalize(collisionNormal));
    rb->SetVelocity(direction * BounceSpeed());
    FaceDirection(direction);
}

void bouncingTest::FaceDirection(const glm::vec3& direction) {
    if (IsZero(direction)) {
        return;  // facing nowhere keeps the facing
    }
    transform()->SetRotation(rs::Math::LookRotation(glm::normalize(direction)));
}

void bouncingTest::OnCollisionEnter(const rs::Collision& collision) {
    Bounce(collision.normal);
}
