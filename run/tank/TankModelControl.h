#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "run/tank/TankModel.h"

struct MyGameData;

// Gives the player tank the model of its equipped weapon (the database's first model when no weapon
// is equipped) when the run scene is made, lets the model's turret follow the aiming object, and
// recoils the barrel at every main-gun shot.
class TankModelControl : public rs::Component {
    RS_COMPONENT(TankModelControl, rs::Component)
public:
    static constexpr float kShortStroke = 0.15f;
    static constexpr float kShortStrokeSeconds = 0.057f;
    static constexpr int kShortStrokeLoops = 4;
    static constexpr float kStroke = 0.3f;
    static constexpr float kStrokeSeconds = 0.11f;
    static constexpr int kStrokeLoops = 2;
    static constexpr float kTiltDelay = 0.06f;
    static constexpr float kTiltDegrees = 30;

    static inline rs::Ref<TankModelControl> _instant;
    rs::Ref<TankModel> ActiveTank;
    MyGameData* myGameData = nullptr;
    rs::Ref<rs::Transform> RotationObj;  // the aiming object the turret follows
    RS_FIELDS(RS_F(ActiveTank), RS_F(RotationObj))

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void CreateModels();
    void CreateModel(const std::string& record);
    void CreateDefaultModel();
    void PlaceModel(const rs::GameObject* model);
    void FollowAim() const;
    void Recoil();

    glm::vec3 barrelRestPosition_{0.0f};
    glm::quat barrelRestRotation_{1.0f, 0.0f, 0.0f, 0.0f};
};
