#pragma once

#include <vector>

#include "core/framework/UnitAI.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

// A turret that aims at the enemies inside its own trigger volume: the first to come in, then
// the next one still alive once that one is destroyed.
class NewAutoArm : public rs::Component {
    RS_COMPONENT(NewAutoArm, rs::Component)
public:
    static constexpr const char* kEnemyTag = "Enemy";

    std::vector<rs::Ref<Corvex::UnitAI>> ListEnemy;
    rs::Ref<rs::GameObject> unitTarget;
    float Speed = 20;  // degrees a second
    RS_FIELDS(RS_F(ListEnemy), RS_F(unitTarget), RS_F(Speed))

    void OnTriggerEnter(rs::Collider& other) override;
    void OnTriggerExit(rs::Collider& other) override;

protected:
    void Update() override;

private:
    static Corvex::UnitAI* EnemyOf(const rs::GameObject* object);
};
