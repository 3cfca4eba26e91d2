#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

// The fire road: while shown, it lays two burning boxes every 0.3 s at its two points along the
// tank's path.
class ItemSkillFireRun : public rs::Component {
    RS_COMPONENT(ItemSkillFireRun, rs::Component)
public:
    static constexpr float kLayPeriod = 0.3f;

    rs::Ref<rs::Transform> PosCol1;
    rs::Ref<rs::Transform> PosCol2;
    rs::Ref<rs::GameObject> ColliderBox;  // the burning box template
    RS_FIELDS(RS_F(PosCol1), RS_F(PosCol2), RS_F(ColliderBox))

protected:
    void Start() override;

private:
    rs::Routine LayBoxes();
    void LayAt(const rs::Ref<rs::Transform>& point) const;
};
