#pragma once

#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Transform.h"

// The 3D preview of the equipped weapon's tank, seen by the preview's own camera on a layer of its
// own, drawn through the transparent window the equipment tab leaves for it.
class TankUi : public rs::Component {
    RS_COMPONENT(TankUi, rs::Component)
public:
    static constexpr int kPreviewLayer = 20;
    static constexpr float kScaleInDelay = 0.2f;
    static constexpr float kScaleInSeconds = 0.5f;
    static constexpr float kSwingDegrees = 12;
    static constexpr float kSwingSeconds = 2;

    static inline rs::Ref<TankUi> _instant;           // the first preview; later ones do not replace it
    std::vector<rs::Ref<rs::GameObject>> ListTankUi;  // tank model templates, by weapon family - 1
    rs::Ref<rs::Transform> TankPlace;
    rs::Ref<rs::Transform> TankScale;
    bool IsTankTween = true;
    RS_FIELDS(RS_F(ListTankUi), RS_F(TankPlace), RS_F(TankScale), RS_F(IsTankTween))

    // Shows tank model ListTankUi[index] in place of the one shown; an index out of range shows none.
    void PlaceTank(int index);
    rs::GameObject* shownModel() const { return shown_.get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ClearModels() const;
    static void MoveToPreviewLayer(rs::GameObject& object);

    rs::Ref<rs::GameObject> shown_;
};
