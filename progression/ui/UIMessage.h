#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/CanvasGroup.h"

namespace Corvex_UI {

// A stack of one-line messages: each new line appears at the template's place, the older ones
// slide up, and each line zooms in, stays, then fades and shrinks away.
class UIMessage : public rs::Component {
    RS_COMPONENT(UIMessage, rs::Component)
public:
    static constexpr float kLineSpacing = 20;
    static constexpr float kSlideDuration = 0.15f;

    static inline rs::Ref<UIMessage> instance;

    rs::Ref<rs::GameObject> thisObj;
    rs::Ref<rs::CanvasGroup> canvasGroup;
    bool enableZoom = true;
    bool fadeOut = true;
    bool scaleDown = true;
    rs::Ref<rs::GameObject> msgObj;
    glm::vec3 msgTPosition{0.0f};
    glm::vec3 msgTScale{1.0f};
    std::vector<rs::Ref<rs::GameObject>> msgTList;
    int msgCounter = 1;
    glm::vec4 defaultColor{1.0f};
    RS_FIELDS(RS_F(enableZoom), RS_F(fadeOut), RS_F(scaleDown), RS_F(msgObj))

    static void Display(const std::string& text, const glm::vec4& color);
    void _Display(const std::string& text, glm::vec4 color);

    rs::Routine TweenPosition(rs::Ref<rs::GameObject> line, float duration, glm::vec3 target);
    rs::Routine TweenScale(rs::Ref<rs::GameObject> line, float duration, glm::vec3 target);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    rs::Routine LineLife(rs::Ref<rs::GameObject> line);
    void TakeTemplate();

    bool templateTaken_ = false;
};

}  // namespace Corvex_UI
