/*
 * Builds the tank's model in Awake and animates its barrel on the shooting event, to which it
 * listens only while enabled. Awake loads the database, places a model and then attaches the
 * turret constraint, which needs ActiveTank to be set. PlaceModel also records the barrel's rest
 * pose, and Recoil returns the barrel to that pose before it starts new tweens.
 */
#include "run/tank/TankModelControl.h"

#include <string>
#include <vector>

#include "core/services/GetItemValue.h"
#include "core/services/KeySave.h"
#include "core/services/MyEventManager.h"
#include "core/services/MyGameData.h"
#include "platform/anim/RotationConstraint.h"
#include "platform/data/SaveStore.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/DevLog.h"
#include "platform/runtime/World.h"
#include "platform/tween/Tweens.h"

RS_REGISTER_COMPONENT(TankModelControl);

void TankModelControl::Awake() {
    if (!_instant) {
        _instant = this;
    }
    myGameData = MyGameData::Load();
    // Both steps below depend on the database: without it no model is placed and no constraint is
    // added.
    if (myGameData == nullptr) {
        rs::DevLog().error("Khong tim thay resource");
        return;
    }
    CreateModels();
    FollowAim();
}

void TankModelControl::OnDestroy() {
    if (_instant.get() == this) {
        _instant = nullptr;
    }
}

void TankModelControl::OnEnable() {
    MyEventManager::TankShooting.Add(this, &TankModelControl::Recoil);
}

void TankModelControl::OnDisable() {
    MyEventManager::TankShooting.Remove(this, &TankModelControl::Recoil);
}

void TankModelControl::CreateModels() {
    if (rs::SaveStore::Default().HasKey(KeySave::KeyMyListItem)) {
        // The profile's list, first filled from the stored copy (and saved) when it is empty.
        for (const std::string& record : GetItemValue::LoadListItemString()) {
            if (GetItemValue::IsUsed(record)) {
                CreateModel(record);
            }
        }
    }
    // Catches every way the list can fail to give a tank: no stored key, no used weapon, an
    // unknown item or a weapon without a model.
    if (!ActiveTank) {
        CreateDefaultModel();
    }
}

void TankModelControl::CreateModel(const std::string& record) {
    const MyIten* item = GetItemValue::CatalogueItem(myGameData, record, false);
    if (item == nullptr) {
        return;
    }
    const MyIten& entry = *item;
    if (entry.ItemType != EItemType::Weapon) {
        return;
    }
    // Weapon types count from 1 and the model list from 0: type 1 takes models[0], while type 0
    // gives -1 and is turned away by the range check.
    const int model = static_cast<int>(entry.TypeWeapon) - 1;
    const auto& models = myGameData->allTankModels;
    if (model < 0 || model >= static_cast<int>(models.size()) || !models[static_cast<size_t>(model)]) {
        rs::DevLog().warn("weapon item {} names no tank model {}; the tank keeps its model", entry.Name,
                          model);
        return;
    }
    PlaceModel(models[static_cast<size_t>(model)].get());
}

// A profile without an equipped weapon (every new one) still shows a tank, and its gun a muzzle.
void TankModelControl::CreateDefaultModel() {
    const auto& models = myGameData->allTankModels;
    if (models.empty() || !models.front()) {
        rs::DevLog().error("the game database holds no tank model; the tank is not drawn");
        return;
    }
    PlaceModel(models.front().get());
}

void TankModelControl::PlaceModel(const rs::GameObject* model) {
    rs::GameObject* copy = rs::Instantiate(model, transform()->position(), transform()->rotation());
    copy->transform()->SetParent(transform(), false);
    // A prefab without a TankModel leaves this empty, and then the turret constraint and the
    // recoil do nothing.
    ActiveTank = copy->GetComponent<TankModel>();
    if (rs::Transform* barrel = ActiveTank ? ActiveTank->Barrel() : nullptr) {
        // The pose has to be read here, before a shot has moved the barrel, because Recoil treats
        // it as the point to return to.
        barrelRestPosition_ = barrel->localPosition();
        barrelRestRotation_ = barrel->localRotation();
    }
}

void TankModelControl::FollowAim() const {
    const TankModel* model = ActiveTank.get();
    // Models that do not ask for rotation get no constraint, so their turret keeps its own pose
    // relative to the tank.
    if (model == nullptr || !model->IsRotation || !model->TankPivoit) {
        return;
    }
    auto* constraint = model->TankPivoit->gameObject()->AddComponent<rs::RotationConstraint>();
    constraint->source = RotationObj;
    constraint->sourceWeight = 1;
    constraint->weight = 1;
    constraint->constraintActive = true;
}

void TankModelControl::Recoil() {
    const TankModel* model = ActiveTank.get();
    rs::Transform* barrel = model ? model->Barrel() : nullptr;
    if (barrel == nullptr) {
        return;
    }
    // Each shot starts from the rest pose, so overlapping recoils never leave the barrel astray.
    rs::Tweens::Kill(barrel);
    barrel->SetLocalPosition(barrelRestPosition_);
    barrel->SetLocalRotation(barrelRestRotation_);
    const float z = barrelRestPosition_.z;
    if (model->TankID == TankModel::kShortRecoilTank) {
        // Yoyo loops alternate between out and back, so the count has to be even for the barrel to
        // end at rest: 4 loops of 0.057 s make two strokes in about 0.23 s.
        rs::Tweens::LocalMove(barrel, {0, 0, z - kShortStroke}, kShortStrokeSeconds)
            .SetRelative()
            .SetLoops(kShortStrokeLoops, rs::LoopType::Yoyo)
            .SetEase(rs::Ease::OutQuad);
        return;
    }
    // One stroke out and back, 2 loops of 0.11 s, 0.22 s in all.
    rs::Tweens::LocalMove(barrel, {0, 0, z - kStroke}, kStrokeSeconds)
        .SetRelative()
        .SetLoops(kStrokeLoops, rs::LoopType::Yoyo)
        .SetEase(rs::Ease::OutQuad);
    const glm::quat& q = barrelRestRotation_;
    // The tilt runs alongside the move but starts 0.06 s later, so it ends after the barrel has
    // slid back, at about 0.28 s.
    rs::Tweens::LocalRotate(barrel, {q.x - kTiltDegrees, q.y, q.z}, kStrokeSeconds)
        .SetRelative()
        .SetDelay(kTiltDelay)
        .SetLoops(kStrokeLoops, rs::LoopType::Yoyo)
        .SetEase(rs::Ease::OutQuad);
}
