/*
 * Holds the prize of a slot and pays it when a ball lands: the contact is reported to the board
 * once, and the ball is then destroyed.
 */
#include "run/rooms/PinSlot.h"

#include "platform/physics2d/Collider2D.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/World.h"
#include "platform/ui/SpriteAtlas.h"
#include "run/rooms/DropPinControler.h"
#include "run/rooms/Pinball.h"

RS_REGISTER_COMPONENT(PinSlot);

void PinSlot::Awake() {
    if (!ThumpImage) {
        ThumpImage = GetComponent<rs::SpriteRenderer>();
    }
}

void PinSlot::SetSkill(GameSkill& skill) {
    // Set before SetPrize, which leaves the skill alone for kSkill and wipes it for other prizes,
    // so no old skill remains on a coin or gem slot.
    PinSkill = skill;
    pinSkillLive = &skill;
    SetPrize(kSkill, 1, skill.ImageThump);
}

void PinSlot::SetPrize(int32_t type, int32_t value, const std::string& picture) {
    Pintype = type;
    Pinvalue = value;
    if (type != kSkill) {
        PinSkill = GameSkill{};
        pinSkillLive = nullptr;
    }
    if (ThumpImage) {
        rs::SpriteAtlas::ShowPictureOn(*ThumpImage, picture);
    }
}

void PinSlot::OnTriggerEnter2D(rs::Collider2D& other) {
    Pinball* ball = other.GetComponent<Pinball>();
    if (ball == nullptr || ball->landed) {
        return;
    }
    // Marked before PinHit runs, so the ball already counts as taken during that call.
    ball->landed = true;
    if (DropPinControler* board = parrent ? parrent->GetComponent<DropPinControler>() : nullptr) {
        board->PinHit(SlotID, *transform(), HasSkill() ? &Skill() : nullptr);
    }
    rs::Destroy(other.gameObject());
}
