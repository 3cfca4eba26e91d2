/*
 * Turns a touch into a reward in two stages: OnTriggerEnter starts a flight through Pull, and on
 * landing ItemCollect switches on the pickup's kind. Experience and coins go through PayWhole,
 * whose leftovers live in the run's BonusExp and BonusCoin. A skill orb ends either in the
 * choose-skill event or in a sale for coins. Wherever a pickup goes back to the pool, its
 * IsCollect flag is cleared first, because Pull refuses a flagged item.
 */
#include "skills/buffs/MagnetControl.h"

#include <cmath>
#include <string>
#include <string_view>

#include "core/framework/AudioManager.h"
#include "core/framework/GameControl.h"
#include "core/framework/UnitPlayer.h"
#include "core/framework/hooks/BonusOfferHook.h"
#include "core/framework/hooks/HookSlot.h"
#include "core/services/KeyAudio.h"
#include "core/services/MyEventManager.h"
#include "core/services/MyGameData.h"
#include "core/services/ObjectPoolManager.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/DevLog.h"
#include "platform/tween/Tweens.h"
#include "run/CollectibleItem.h"
#include "run/rooms/RoomSkillGrant.h"
#include "run/waves/SpawnControler.h"
#include "run/waves/SpawnExp.h"
#include "skills/offer/SelectSkillControler.h"

RS_REGISTER_COMPONENT(MagnetControl);

namespace {

// Adds v with its bonus to the carried fraction; the whole part is paid, the rest is carried.
int PayWhole(float& carried, int v, float bonus) {
    // With 0.5 carried, a value of 3 and a bonus of 0.25, the total is 0.5 + 3 + 0.75 = 4.25: 4 is
    // paid and 0.25 stays. A total below 1 pays nothing and is carried in full.
    const float total = carried + static_cast<float>(v) + bonus * static_cast<float>(v);
    const float whole = std::floor(total);
    if (whole >= 1) {
        carried = total - whole;
        return static_cast<int>(whole);
    }
    carried = total;
    return 0;
}

}  // namespace

void MagnetControl::OnEnable() {
    Trigger::OnEnable();
    // The wider area starts hidden on every enable; ActiveMagnet shows it once a magnet pickup
    // lands.
    if (MagnetObject) {
        MagnetObject->SetActive(false);
    }
}

InGameControler* MagnetControl::Run() const {
    // An assigned Parrent wins over the global run. The result can be null, so callers check it.
    return Parrent ? Parrent.get() : InGameControler::Instance.get();
}

bool MagnetControl::Pull(CollectibleItem& item, const glm::vec3& to, float seconds,
                         std::function<void(CollectibleItem&)> done) {
    // The flag marks a pickup already claimed, so a second contact can't start another flight and
    // pay it twice.
    if (item.IsCollect) {
        return false;
    }
    item.IsCollect = true;
    // In flight it meets nothing any more: out of the physics world, heaps of orbs cost no pairs.
    if (rs::Collider* collider = item.GetComponent<rs::Collider>()) {
        collider->SetEnabled(false);
    }
    // Held as a Ref because the item can be gone before the flight ends; done is then not called.
    rs::Ref<CollectibleItem> pulled(&item);
    rs::Tweens::Move(item.transform(), to, seconds).SetEase(rs::Ease::InBack).OnComplete([pulled, done] {
        if (pulled) {
            done(*pulled);
        }
    });
    return true;
}

void MagnetControl::OnTriggerEnter(rs::Collider& other) {
    auto* item = other.gameObject()->GetComponent<CollectibleItem>();
    if (item == nullptr) {
        return;
    }
    // The magnet can also vanish during the flight. The lambda checks for that, and without the
    // magnet the landed pickup isn't applied.
    rs::Ref<MagnetControl> self(this);
    Pull(*item, transform()->position(), kPullSeconds, [self](CollectibleItem& pulled) {
        if (self) {
            self->ItemCollect(pulled);
        }
    });
}

void MagnetControl::ResetAmount(CollectibleItem& item) {
    // Readies the item for reuse: it can be pulled again, and its value returns to StartExp.
    // Anything that reads CollectValue must run before this.
    item.IsCollect = false;
    item.CollectValue = item.StartExp;
}

void MagnetControl::CollectExp(CollectibleItem& item) {
    if (SpawnExp::_instance) {
        // The orb leaves the live list before it goes to the pool, so ListExp doesn't keep an
        // entry for an orb already collected.
        std::erase_if(SpawnExp::_instance->ListExp,
                      [&item](const rs::Ref<rs::GameObject>& orb) { return orb.get() == item.gameObject(); });
    }
    // Pays from CollectValue, so it has to come before ResetAmount overwrites that value.
    CaculateBonusExp(item);
    ResetAmount(item);
    ObjectPoolManager::Unspawn(item.gameObject());
}

void MagnetControl::ItemCollect(CollectibleItem& item) {
    switch (item._collectType) {
        case CollectType::Exp:
            CollectExp(item);
            break;
        case CollectType::Gold:
            CaculateBonusCoin(item);
            ResetAmount(item);
            ObjectPoolManager::Unspawn(item.gameObject());
            Corvex::AudioManager::PlaySound(KeyAudio::MenuUi_Cash);
            break;
        case CollectType::Bomb:
            break;  // nothing makes one; it stays where it was pulled
        case CollectType::HP:
            if (Corvex::UnitPlayer* tank = Corvex::GameControl::GetPlayer()) {
                // HealValue is a share of the tank's base hit points: 0.25 on a base of 200 heals
                // 50. Without a tank the pickup is still used up.
                tank->GainHitPoint(item.HealValue * tank->hitPointBase);
            }
            ResetAmount(item);
            ObjectPoolManager::Unspawn(item.gameObject());
            Corvex::AudioManager::PlaySound(KeyAudio::MenuUi_BoxItemCollect);
            break;
        case CollectType::Magnet:
            // This kind pays no amount, so clearing the flag is enough and CollectValue is left
            // alone.
            item.IsCollect = false;
            ObjectPoolManager::Unspawn(item.gameObject());
            ActiveMagnet();
            Corvex::AudioManager::PlaySound(KeyAudio::MenuUi_BoxItemCollect2);
            break;
        case CollectType::GameSkill: {
            // Copied out first, because the orb is reset and handed back to the pool before the
            // skill is granted.
            const GameSkill skill = item._gameSkill;
            ResetAmount(item);
            ObjectPoolManager::Unspawn(item.gameObject());
            CheckCollectGameSkill(skill);
            Corvex::AudioManager::PlaySound(KeyAudio::MenuUi_effcet_up2);
            break;
        }
        case CollectType::Item:
            item.IsCollect = false;
            ObjectPoolManager::Unspawn(item.gameObject());
            Corvex::HookSlot<Corvex::BonusOfferHook>::Get().showItemRollPopup();
            Corvex::AudioManager::PlaySound(KeyAudio::MenuUi_effcet_up2);
            break;
        case CollectType::Gem:
            item.IsCollect = false;
            ObjectPoolManager::Unspawn(item.gameObject());
            Corvex::HookSlot<Corvex::BonusOfferHook>::Get().Showx2GemPopup();
            Corvex::AudioManager::PlaySound(KeyAudio::MenuUi_effcet_up2);
            break;
    }
}

void MagnetControl::CaculateBonusExp(const CollectibleItem& item) {
    InGameControler* run = Run();
    if (run == nullptr) {
        return;
    }
    // The item and skill bonuses are added together before they scale the value, so 0.1 and 0.08
    // give 18% more, not 1.1 × 1.08.
    const int whole = PayWhole(run->BonusExp, item.CollectValue, run->Item_EXPBUFF + run->Skill_Buff_Exp);
    Corvex::UnitPlayer* tank = Corvex::GameControl::GetPlayer();
    if (whole > 0 && tank != nullptr) {
        tank->GainExp(whole);
    }
}

void MagnetControl::CaculateBonusCoin(const CollectibleItem& item) {
    InGameControler* run = Run();
    if (run == nullptr) {
        return;
    }
    const int whole = PayWhole(run->BonusCoin, item.CollectValue, run->Item_COINBUFF + run->Skill_Buff_Coin);
    // The total and the HUD change only when at least one whole coin is paid; smaller amounts wait
    // in BonusCoin.
    if (whole > 0) {
        run->TotalCoin += static_cast<float>(whole);
        run->InitGameHUD();
    }
}

void MagnetControl::ActiveMagnet() {
    if (MagnetObject) {
        MagnetObject->SetActive(false);  // a fresh pickup restarts the area's lifetime
        MagnetObject->SetActive(true);
    }
}

void MagnetControl::CheckCollectGameSkill(const GameSkill& gameSkill) {
    // An orb of the opening pick counts against the picks left before it is granted.
    if (Run() != nullptr) {
        if (SpawnControler* director = SpawnControler::_instance.get()) {
            director->AddFirstSelectSkill();
        }
    }
    SelectSkillControler* offer = SelectSkillControler::_instance.get();
    MyGameData* database = offer != nullptr ? offer->_MyGameData : nullptr;
    // The orb holds a copy of the record, so only its ID is used; the decision below rests on the
    // database's current record. With no offer, database or match, the orb is sold.
    const GameSkill* live = database != nullptr ? database->FindSkill(gameSkill.SkillID) : nullptr;
    if (live == nullptr) {
        HandlerDonMatchSkill("skill " + std::to_string(gameSkill.SkillID) + " cannot be taken");
        return;
    }
    // An empty reason means the skill can be taken; any other text becomes the log message of the
    // sale.
    const std::string_view reason = RoomSkillGrant::SellReason(*live);
    if (!reason.empty()) {
        HandlerDonMatchSkill(std::string(reason));
        return;
    }
    MyEventManager::OnChooseSkillEvent(live->SkillID);
}

// Applies an experience orb directly, without the flight, and leaves every other kind untouched.
void MagnetControl::ExpCollectOnly(CollectibleItem& item) {
    if (item._collectType == CollectType::Exp) {
        CollectExp(item);
    }
}

void MagnetControl::HandlerDonMatchSkill(const std::string& Message) {
    rs::DevLog().info("{}: sold for {} coins", Message, RoomSkillGrant::kSellCoins);
    if (InGameControler* run = Run()) {
        // The price goes straight to AddCoin, without the coin bonus and carry of
        // CaculateBonusCoin. With no run, the message is logged but nothing is paid.
        run->AddCoin(RoomSkillGrant::kSellCoins);
    }
}
