/*
 * Works out how the groups on an object and its ancestors combine for alpha, interaction and
 * raycasts. The three queries share one upward walk, while RaycastRuleOf judges a single object's
 * groups for callers that do the walk themselves.
 */
#include "platform/ui/CanvasGroup.h"

#include <algorithm>

#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/GameObject.h"

namespace rs {

RS_REGISTER_COMPONENT(CanvasGroup);

namespace {

// Visits the enabled groups from the object upwards until one ignores its parents.
template <class Fn>
void ForEachGroup(const GameObject* object, Fn&& fn) {
    // A null object visits nothing, which leaves alpha at 1 and both permissions true.
    for (const Transform* t = object ? object->transform() : nullptr; t != nullptr; t = t->parent()) {
        for (const CanvasGroup* group : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!group->enabled()) {
                continue;
            }
            // Returning leaves both loops, so later groups on the same object are skipped too.
            if (!fn(*group) || group->ignoreParentGroups) {
                return;
            }
        }
    }
}

}  // namespace

float CanvasGroup::EffectiveAlpha(const GameObject* object) {
    float alpha = 1;
    ForEachGroup(object, [&](const CanvasGroup& g) {
        // Clamped per group, so one above 1 cannot make up for a faded parent; two groups at 0.5
        // give 0.25.
        alpha *= std::clamp(g.alpha, 0.0f, 1.0f);
        return true;
    });
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject* object) {
    bool allowed = true;
    // The assignment is also the result, so the walk ends at the first group that forbids.
    ForEachGroup(object, [&](const CanvasGroup& g) { return allowed = g.interactable; });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const GameObject* object) {
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { return allowed = g.blocksRaycasts; });
    return allowed;
}

CanvasGroup::RaycastRule CanvasGroup::RaycastRuleOf(std::span<const CanvasGroup* const> groups) {
    for (const CanvasGroup* group : groups) {
        if (!group->enabled() || group->destroyPending()) {
            continue;
        }
        if (!group->blocksRaycasts) {
            return {false, true};
        }
        if (group->ignoreParentGroups) {
            return {true, true};
        }
    }
    // The defaults allow hits and let the walk go on to the parent.
    return {};
}

}  // namespace rs
