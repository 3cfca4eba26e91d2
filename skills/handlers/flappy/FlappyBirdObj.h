#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

// One bird of a flock: its wing timeline beats, and every second beat opens its box collider for
// a moment so it pecks what it overlaps. The beat phase carries over when the bird is reused.
class FlappyBirdObj : public rs::Component {
    RS_COMPONENT(FlappyBirdObj, rs::Component)
public:
    static constexpr float kLifeTime = 4.1f;
    static constexpr float kPeckTime = 0.1f;

    rs::Ref<rs::GameObject> parrent;  // the object carrying the handler, written at each release
    bool IsDown = true;
    RS_FIELDS(RS_F(parrent), RS_F(IsDown))

    // Called by the wing timeline at each beat.
    void EnableCollier();
    void OnTriggerEnter(rs::Collider& other) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    rs::Routine UnspawnBird();
    rs::Routine DisableRoutime();
    void SetColliderOn(bool on);
};
