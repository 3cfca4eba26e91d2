#pragma once

#include <string>

#include <glm/glm.hpp>

#include "core/services/GameSkill.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "run/rooms/RoomStandingBar.h"

class FirstRewardControl;

// One skill pedestal of the skill room: standing on it fills its bar, and a full bar takes its
// skill and closes the pair. Only the tank counts.
class FirstSkillItem : public rs::Component {
    RS_COMPONENT(FirstSkillItem, rs::Component)
public:
    static constexpr float kSinkHeight = -3;
    static constexpr float kSinkFor = 0.6f;
    static constexpr float kSinkDelay = 1.0f;
    static constexpr float kPartnerSinkDelay = 1.2f;

    bool IsEnter = false;
    rs::Ref<rs::GameObject> Parrent;  // the skill room
    GameSkill _gameSkill;
    rs::Ref<rs::GameObject> ItemContainer;
    rs::Ref<rs::SpriteRenderer> ItemImage;
    bool IsCollected = false;
    rs::Ref<rs::Text> TxtPrice;
    rs::Ref<rs::GameObject> FxPurchaseDone;
    rs::Ref<rs::UiImage> PercentImage;
    rs::Ref<FirstSkillItem> NextSkill;  // the pair's other pedestal; none for a lone one
    RS_FIELDS(RS_F(IsEnter), RS_F(Parrent), RS_F(_gameSkill), RS_F(ItemContainer), RS_F(ItemImage),
              RS_F(IsCollected), RS_F(TxtPrice), RS_F(FxPurchaseDone), RS_F(PercentImage), RS_F(NextSkill))

    // The offer's own record, read for its level when taken (the field above is its copy).
    GameSkill* offeredSkill = nullptr;

    // A pedestal of the template at position under the room, offering skill and labelled label.
    static FirstSkillItem* Create(const rs::GameObject& pedestalTemplate, const glm::vec3& position,
                                  FirstRewardControl& room, GameSkill& skill, const std::string& label);

    void TankEntered();
    void TankLeft();
    void ActiveSkill();
    float BarFill() const { return bar_.fill(); }

    void OnTriggerEnter(rs::Collider& other) override;
    void OnTriggerExit(rs::Collider& other) override;

protected:
    void Start() override;
    void Update() override;

private:
    bool PartnerEntered() const;
    void Sink(float delay);
    RoomStandingBar bar_;
};
