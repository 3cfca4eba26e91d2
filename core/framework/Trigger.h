#pragma once

#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

namespace Corvex {

// Base of every trigger volume: an invisible trigger collider on the trigger layer whose kind
// decides what a contact does. The shared fired step plays a clip, spawns a pooled effect where
// the trigger was (and a second one at a destination for kinds that move the player) and removes
// the trigger's object unless told otherwise.
class Trigger : public rs::Component {
    RS_COMPONENT(Trigger, rs::Component)
public:
    using TriggerCallback = std::function<void(Trigger*)>;

    std::vector<TriggerCallback> triggerCallbackList;
    bool destroyedAfterTriggered = true;
    std::string triggeredSFX;  // sound cue name
    rs::Ref<rs::GameObject> triggerEffObj;
    bool autoDestroyEffObj = true;
    float effActiveDur = 2;
    bool spawnEffectAtOrigin = false;
    glm::vec3 effPos{0.0f};
    rs::Ref<rs::GameObject> altTriggerEffObj;
    bool autoDestroyAltEffObj = true;
    float altEffActiveDur = 2;
    glm::vec3 targetEffPos{0.0f};
    RS_FIELDS(RS_F_COPY(triggerCallbackList), RS_F(destroyedAfterTriggered), RS_F(triggeredSFX),
              RS_F(triggerEffObj), RS_F(autoDestroyEffObj), RS_F(effActiveDur), RS_F(spawnEffectAtOrigin),
              RS_F(effPos), RS_F(altTriggerEffObj), RS_F(autoDestroyAltEffObj), RS_F(altEffActiveDur),
              RS_F(targetEffPos))

    virtual std::string GetEditorDescription() const;
    virtual bool UseAltTriggerEffectObj() const { return false; }

    void SetTriggerCallback(TriggerCallback callback) { triggerCallbackList.push_back(std::move(callback)); }
    void Triggered();

    // The contact step; the base ignores contacts.
    void OnTriggerEnter(rs::Collider& other) override;

protected:
    // Puts the object on the trigger layer.
    void Awake() override;
    // Hides the object, makes its collider (a default box when it has none) a trigger, pre-warms
    // the effects and remembers where they appear. A kind that replaces it gets none of this.
    void OnEnable() override;

private:
    void HideRenderers() const;
    void MakeTriggerCollider() const;
    void PrewarmEffects() const;
};

}  // namespace Corvex
