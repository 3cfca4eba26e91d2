#pragma once

#include "platform/render/Camera.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/RectTransform.h"

// Keeps an interface element over the player tank on screen; hides it once the tank is gone.
class UiFollowTest : public rs::Component {
    RS_COMPONENT(UiFollowTest, rs::Component)
public:
    rs::Ref<rs::Transform> target;
    rs::Ref<rs::Camera> camera;
    rs::Ref<rs::RectTransform> rectTransform;
    RS_FIELDS(RS_F(target), RS_F(camera), RS_F(rectTransform))

protected:
    void Start() override;
    void Update() override;
};
