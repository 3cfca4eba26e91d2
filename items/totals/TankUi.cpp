/*
 * Keeps one tank model on show under TankPlace. PlaceTank first clears the previous model, then
 * copies the template, moves it to the preview layer, gives it the marker's pose and starts its
 * tweens. The shown_ reference ties the calls together: it tells ClearModels which child was
 * placed here and may be destroyed.
 */
#include "items/totals/TankUi.h"

#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/World.h"
#include "platform/tween/Tweens.h"

RS_REGISTER_COMPONENT(TankUi);

void TankUi::Awake() {
    if (!_instant) {
        _instant = this;
    }
}

void TankUi::OnDestroy() {
    if (_instant.get() == this) {
        _instant = nullptr;
    }
}

// TankPlace must be set, which PlaceTank checks first. Children that were not placed by PlaceTank
// are hidden but kept.
void TankUi::ClearModels() const {
    rs::Transform* place = TankPlace.get();
    for (int child = place->childCount() - 1; child >= 0; --child) {
        rs::Transform* each = place->GetChild(child);
        if (each == TankScale.get()) {
            continue;  // the marker the models take their pose from
        }
        rs::GameObject* model = each->gameObject();
        model->SetActive(false);
        if (model == shown_.get()) {
            rs::Destroy(model);  // every rebuild places a model: hidden copies would pile up
        }
    }
}

void TankUi::MoveToPreviewLayer(rs::GameObject& object) {
    object.SetLayer(kPreviewLayer);
    rs::Transform* transform = object.transform();
    for (int child = 0; child < transform->childCount(); ++child) {
        MoveToPreviewLayer(*transform->GetChild(child)->gameObject());
    }
}

void TankUi::PlaceTank(int index) {
    if (!TankPlace) {
        return;
    }
    ClearModels();
    // Reset before the index check, so a refused index leaves shownModel() null.
    shown_ = nullptr;
    if (index < 0 || index >= static_cast<int>(ListTankUi.size()) ||
        !ListTankUi[static_cast<size_t>(index)]) {
        return;
    }
    rs::GameObject* model = rs::Instantiate(ListTankUi[static_cast<size_t>(index)].get(), TankPlace.get());
    MoveToPreviewLayer(*model);
    rs::Transform* placed = model->transform();
    const rs::Transform* marker = TankScale ? TankScale.get() : TankPlace.get();
    placed->SetPositionAndRotation(marker->position(), marker->rotation());
    // Read before the scale-in sets the model to zero, because the tween needs it as its target.
    const glm::vec3 scale = marker->localScale();
    placed->SetLocalScale(scale);
    model->SetActive(true);
    shown_ = model;
    // Only the first model placed grows in; later ones appear at full scale.
    if (IsTankTween) {
        placed->SetLocalScale({0, 0, 0});
        rs::Tweens::Scale(placed, scale, kScaleInSeconds).SetDelay(kScaleInDelay).SetEase(rs::Ease::OutBack);
        IsTankTween = false;
    }
    rs::Tweens::LocalRotate(placed, {0, kSwingDegrees, 0}, kSwingSeconds)
        .SetRelative()
        .SetLoops(-1, rs::LoopType::Yoyo)
        .SetEase(rs::Ease::InOutQuad);
}
