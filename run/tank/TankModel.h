#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

// The look of one tank kind: its turret pivot (the barrel is the pivot's first child) and muzzle.
class TankModel : public rs::Component {
    RS_COMPONENT(TankModel, rs::Component)
public:
    static constexpr int kShortRecoilTank = 2;

    int TankID = 0;  // the model's kind; kShortRecoilTank recoils in short quick strokes
    rs::Ref<rs::Transform> TankPivoit;
    rs::Ref<rs::Transform> TankShootpoint;  // where the main gun fires from
    rs::Ref<rs::Transform> TankBody;
    rs::Ref<rs::Transform> TankTurlet;
    bool IsRotation = false;  // the turret follows the aiming object
    static inline rs::Ref<TankModel> _instance;
    RS_FIELDS(RS_F(TankID), RS_F(TankPivoit), RS_F(TankShootpoint), RS_F(TankBody), RS_F(TankTurlet),
              RS_F(IsRotation))

    rs::Transform* Barrel() const;

protected:
    void Awake() override;
};
