#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "core/framework/TextOverlay.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Text.h"

namespace Corvex {

// The floating texts (damage numbers and the like): each pops out, rises and fades above the world
// point it belongs to. Texts are pooled; a text is free while it is empty.
class UITextOverlay : public rs::Component {
    RS_COMPONENT(UITextOverlay, rs::Component)
public:
    static constexpr int kPoolSize = 20;
    static constexpr float kRiseSpeed = 7.5f;

    static inline rs::Ref<UITextOverlay> instance;

    std::vector<rs::Ref<rs::Text>> textOverlayList;
    glm::vec4 defaultColor{1.0f};
    int defaultFontSize = 16;
    float textDuration = 0.5f;
    float durationMultiplier = 2;
    RS_FIELDS(RS_F(textOverlayList), RS_F(textDuration))

    void NewTextOverlay(const TextOverlay& request);
    rs::Text* GetUnusedTextOverlay();
    static glm::vec3 GetScreenPos(const glm::vec3& world);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    rs::Routine Float(rs::Ref<rs::Text> text, glm::vec3 world);
    rs::Routine Zoom(rs::Ref<rs::Text> text);
    rs::Text* AddCopy();
    static void Free(rs::Text* text);
};

}  // namespace Corvex
