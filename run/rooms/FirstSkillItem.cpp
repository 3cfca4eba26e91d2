/*
 * Runs a pedestal from creation to collection. Create fills in a copy of the template, the trigger
 * callbacks set and clear IsEnter, and Update advances the standing bar until ActiveSkill pays out
 * through the room. Paired pedestals read and write each other's state through NextSkill, so
 * taking one skill closes both.
 */
#include "run/rooms/FirstSkillItem.h"

#include "core/framework/UnitPlayer.h"
#include "core/services/KeyAudio.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"
#include "platform/runtime/World.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/SpriteAtlas.h"
#include "run/rooms/FirstRewardControl.h"

RS_REGISTER_COMPONENT(FirstSkillItem);

namespace {

bool IsTank(const rs::Collider& other) {
    return other.gameObject() != nullptr && other.gameObject()->GetComponent<Corvex::UnitPlayer>() != nullptr;
}

}  // namespace

FirstSkillItem* FirstSkillItem::Create(const rs::GameObject& pedestalTemplate, const glm::vec3& position,
                                       FirstRewardControl& room, GameSkill& skill, const std::string& label) {
    rs::GameObject* object =
        rs::Instantiate(&pedestalTemplate, position, glm::quat(1, 0, 0, 0), room.transform());
    FirstSkillItem* pedestal = object != nullptr ? object->GetComponent<FirstSkillItem>() : nullptr;
    if (pedestal == nullptr) {
        return nullptr;
    }
    pedestal->Parrent = room.gameObject();
    // Both are kept: the pointer follows later changes to the offer's record, and the copy serves
    // when the pointer is null.
    pedestal->_gameSkill = skill;
    pedestal->offeredSkill = &skill;
    if (pedestal->ItemImage) {
        rs::SpriteAtlas::ShowPictureOn(*pedestal->ItemImage, skill.ImageThump);
    }
    if (pedestal->TxtPrice) {
        pedestal->TxtPrice->text = label;
        pedestal->TxtPrice->color = label == "A" ? glm::vec4(1, 0, 0, 1) : glm::vec4(1.0f);
    }
    return pedestal;
}

void FirstSkillItem::Start() {
    bar_.Reset(PercentImage.get(), false);
}

// A missing partner counts as not entered, so a lone pedestal works on its own.
bool FirstSkillItem::PartnerEntered() const {
    return NextSkill && NextSkill->IsEnter;
}

void FirstSkillItem::TankEntered() {
    bar_.Reset(PercentImage.get(), true);
    // With the partner already entered, the bar is shown empty but IsEnter stays false, so this
    // pedestal fills only after the tank enters it again.
    if (!PartnerEntered()) {
        IsEnter = true;
    }
}

void FirstSkillItem::TankLeft() {
    bar_.Reset(PercentImage.get(), false);
    IsEnter = false;
}

void FirstSkillItem::Update() {
    if (!IsEnter || IsCollected || PartnerEntered()) {
        return;
    }
    // Advance reports a full bar on the call after the one that filled it, so the skill is taken
    // one frame later.
    if (bar_.Advance(PercentImage.get(), rs::Time::deltaTime())) {
        ActiveSkill();
    }
}

void FirstSkillItem::Sink(float delay) {
    glm::vec3 down = transform()->position();
    down.y = kSinkHeight;
    rs::Tweens::Move(transform(), down, kSinkFor).SetDelay(delay).SetEase(rs::Ease::InBack);
}

void FirstSkillItem::ActiveSkill() {
    rs::SoundPlayer::Get().Play(KeyAudio::MenuUi_BoxItemCollect);
    if (FxPurchaseDone) {
        FxPurchaseDone->SetActive(true);
    }
    if (ItemContainer) {
        ItemContainer->SetActive(false);
    }
    Sink(kSinkDelay);
    // Both pedestals end up marked as collected, which stops Update on either from taking a second
    // skill.
    IsCollected = true;
    if (NextSkill) {
        if (NextSkill->ItemContainer) {
            NextSkill->ItemContainer->SetActive(false);
        }
        // The partner starts down 0.2 s after the taken one, at 1.2 s against 1.0 s.
        NextSkill->Sink(kPartnerSinkDelay);
        NextSkill->IsCollected = true;
    }
    if (FirstRewardControl* room = Parrent ? Parrent->GetComponent<FirstRewardControl>() : nullptr) {
        room->CheckCollectGameSkill(offeredSkill != nullptr ? *offeredSkill : _gameSkill);
    }
}

void FirstSkillItem::OnTriggerEnter(rs::Collider& other) {
    if (IsTank(other)) {
        TankEntered();
    }
}

void FirstSkillItem::OnTriggerExit(rs::Collider& other) {
    if (IsTank(other)) {
        TankLeft();
    }
}
