#pragma once

#include <span>

#include "platform/runtime/Component.h"

namespace rs {

class GameObject;

// Fades a whole subtree and switches its interaction and pointer hits on or off.
class CanvasGroup : public Component {
    RS_COMPONENT(CanvasGroup, Component)
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
    RS_FIELDS(RS_F(alpha), RS_F(interactable), RS_F(blocksRaycasts), RS_F(ignoreParentGroups))

    // The combined effect of the enabled groups on an object and its ancestors.
    static float EffectiveAlpha(const GameObject* object);
    static bool AllowsInteraction(const GameObject* object);
    static bool AllowsRaycasts(const GameObject* object);
    // What the groups of one object (in their order) say, read as AllowsRaycasts reads them:
    // whether they let pointer hits through and whether the walk upwards stops at them.
    struct RaycastRule {
        bool allows = true;
        bool stops = false;
    };
    static RaycastRule RaycastRuleOf(std::span<const CanvasGroup* const> groups);
};

}  // namespace rs
