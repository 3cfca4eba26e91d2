/*
 * Waits out a delay, then builds a row of pooled stalls in front of the seller: up to two skills,
 * a heal and, on a rare draw, a chest key. The number of places is drawn first because the
 * positions depend on it. Each stall is linked back to this room, and a stall that sells a skill
 * calls back here to have it granted.
 */
#include "run/rooms/BlackMaketControl.h"

#include "core/framework/hooks/HookSlot.h"
#include "core/services/GameSkill.h"
#include "core/services/ObjectPoolManager.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Transform.h"
#include "run/SkillOffer.h"
#include "run/rooms/BlackMaketItem.h"
#include "run/rooms/RoomSkillGrant.h"

RS_REGISTER_COMPONENT(BlackMaketControl);

// Start runs once per object, so a room handed out by the pool again keeps the stalls it has.
void BlackMaketControl::Start() {
    StartRoutine(DelayLayout());
}

rs::Routine BlackMaketControl::DelayLayout() {
    co_await rs::WaitForSeconds(kLayoutDelay);
    LayoutStalls();
}

// Centres the row on the seller's x. Three stalls stand at offsets -4.5, 0 and 4.5, four at -6.75,
// -2.25, 2.25 and 6.75.
glm::vec3 BlackMaketControl::StallPosition(const glm::vec3& seller, int count, int index) {
    return glm::vec3(seller.x - kStallSpacing / 2 * static_cast<float>(count - 1) +
                         kStallSpacing * static_cast<float>(index),
                     seller.y, seller.z - kStallDepth);
}

BlackMaketItem* BlackMaketControl::SetOutStall(const glm::vec3& position, EBlackItemType type, int price) {
    rs::GameObject* object = ObjectPoolManager::Spawn(MaketItemPrefab.get(), position, glm::quat(1, 0, 0, 0));
    BlackMaketItem* stall = object != nullptr ? object->GetComponent<BlackMaketItem>() : nullptr;
    if (stall == nullptr) {
        return nullptr;
    }
    object->transform()->SetParent(transform(), true);
    stall->MaketControl = this;
    // The object comes from a pool, so a purchase made in an earlier use must be cleared or Update
    // would not let this stall sell.
    stall->IsPurchase = false;
    stall->ItemType = type;
    stall->SetPrice(price);
    stalls_.push_back(stall);
    return stall;
}

void BlackMaketControl::LayoutStalls() {
    if (!MaketItemPrefab) {
        return;
    }
    // Draws 91 to 99 add the fourth place, so 9 in 100 rows have a key.
    const int count = rs::Random::Range(0, 100) > kRareDraw ? 4 : 3;
    const std::vector<GameSkill*> skills = Corvex::HookSlot<SkillOffer>::Get().GetListSkillGate(3);
    const glm::vec3 seller = MaketSeller ? MaketSeller->transform()->position() : transform()->position();
    for (int i = 0; i < 2; ++i) {
        // A skill the offer did not supply leaves its place in the row empty.
        if (static_cast<size_t>(i) >= skills.size() || skills[static_cast<size_t>(i)] == nullptr) {
            continue;
        }
        if (BlackMaketItem* stall =
                SetOutStall(StallPosition(seller, count, i), EBlackItemType::GameSkill, SkillPrice(i))) {
            stall->SetSkill(*skills[static_cast<size_t>(i)]);
        }
    }
    // The heal keeps place 2 even when a skill stall before it is missing.
    if (BlackMaketItem* heal =
            SetOutStall(StallPosition(seller, count, 2), EBlackItemType::Healing, kHealPrice)) {
        heal->ShowIcon(heal->HealingPointSprite);
    }
    if (count == 4) {
        // A second, separate draw picks gold, so about 0.8 percent of rows offer a gold key.
        const bool gold = rs::Random::Range(0, 100) > kRareDraw;
        if (BlackMaketItem* key =
                SetOutStall(StallPosition(seller, count, 3),
                            gold ? EBlackItemType::KeychestGold : EBlackItemType::KeyChestNomal,
                            gold ? kGoldKeyPrice : kNomalKeyPrice)) {
            key->ShowIcon(gold ? key->KeyGoldSprite : key->KeyNomalSprite);
        }
    }
}

void BlackMaketControl::CheckCollectGameSkill(const GameSkill& skill) const {
    RoomSkillGrant::CheckCollectGameSkill(skill);
}
