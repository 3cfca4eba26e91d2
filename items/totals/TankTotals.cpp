/*
 * Turns the equipped records of the owned-item list into damage and hit-point totals and shows how
 * they changed. InitDamageInfo drives the work: it sets the old totals aside, takes new ones from
 * Compute, writes the texts, pulses the panel and asks for one marker per total. Placing a marker
 * sets IsPosHave, and Update clears it once ShowTime has run down; a change that arrives in
 * between gets its marker later.
 */
#include "items/totals/TankTotals.h"

#include <cmath>

#include "core/services/GetItemValue.h"
#include "core/services/KeySave.h"
#include "core/services/MyGameData.h"
#include "platform/data/SaveStore.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/World.h"
#include "platform/tween/Tweens.h"

RS_REGISTER_COMPONENT(TankTotals);

namespace {

constexpr int kCountedSlots = 4;
constexpr float kPulseGrowth = 0.3f;
constexpr float kPulseSeconds = 0.2f;

// Halves go to the even neighbour in the default rounding mode, so 2.5 reads "2" and 3.5 reads
// "4".
std::string WholeText(float value) {
    return std::to_string(static_cast<long long>(std::nearbyint(value)));
}

}  // namespace

void TankTotals::Awake() {
    if (!_instance) {
        _instance = this;
    }
}

void TankTotals::OnDestroy() {
    // A second copy never took the slot in Awake, so its end must leave the first one's reference
    // alone.
    if (_instance.get() == this) {
        _instance = nullptr;
    }
}

void TankTotals::Update() {
    if (startSceneTime > 0) {
        startSceneTime -= rs::Time::deltaTime();
    }
    if (IsPosHave) {
        ShowTime -= rs::Time::deltaTime();
        if (ShowTime <= 0) {
            IsPosHave = false;
        }
    }
}

bool TankTotals::QueenRewardHeld() {
    const rs::SaveStore& store = rs::SaveStore::Default();
    return store.HasKey(KeySave::QueenReward) && store.GetBool(KeySave::QueenReward, false);
}

// Ability bonuses are summed over the whole list and applied once at the end, to the items' sum
// without the bare value. Items worth 40 damage with bonuses of 0.25 give (40 + 3) + 0.25 * 40 =
// 53, and the reward makes it 103.
TankTotals::Totals TankTotals::Compute(const std::vector<std::string>& list, const MyGameData& data,
                                       bool queenReward) {
    float sumHp = 0;
    float sumDamage = 0;
    float bonusHp = 0;
    float bonusDamage = 0;
    for (const std::string& record : list) {
        if (!GetItemValue::IsUsed(record)) {
            continue;
        }
        const MyIten* item = GetItemValue::CatalogueItem(&data, record);
        if (item == nullptr) {
            continue;
        }
        const int rarity = GetItemValue::RarityID(record);
        const float value = GetItemValue::ItemEffectValue(*item, GetItemValue::ItemLevel(record), rarity);
        if (item->ItemEffect == EAttibute::Hp) {
            sumHp += value;
        } else if (item->ItemEffect == EAttibute::Att) {
            // An item with another effect adds no value here, yet its abilities below still count.
            sumDamage += value;
        }
        // Rarity is the number of leading ability slots that count, capped by kCountedSlots and by
        // the slots the item has: rarity 2 counts slots 0 and 1, rarity 5 at most four, rarity 0
        // none.
        const int counted = std::min({rarity, kCountedSlots, static_cast<int>(item->AbilitySlot.size())});
        for (int slot = 0; slot < counted; ++slot) {
            const ItemSkill& ability = item->AbilitySlot[static_cast<size_t>(slot)];
            if (ability.SkillType == EItemSkill::ATKBUFF) {
                bonusDamage += ability.SkillEffect;
            } else if (ability.SkillType == EItemSkill::HPBUFF) {
                bonusHp += ability.SkillEffect;
            }
        }
    }
    Totals totals;
    totals.damage = std::nearbyint((sumDamage + kBareDamage) + bonusDamage * sumDamage);
    totals.hitPoints = std::nearbyint((sumHp + kBareHitPoints) + bonusHp * sumHp);
    if (queenReward) {
        totals.damage += kQueenDamage;
        totals.hitPoints += kQueenHitPoints;
    }
    return totals;
}

void TankTotals::InitDamageInfo() {
    InitDamageInfo(GetItemValue::LoadListItemString());
}

void TankTotals::InitDamageInfo(const std::vector<std::string>& list) {
    const MyGameData* data = MyGameData::Load();
    if (data == nullptr) {
        return;
    }
    // The markers start from the totals last computed: the texts may hold anything, a placeholder too.
    const float oldDamage = TotalDmg;
    const float oldHitPoints = TotalHP;
    const Totals totals = Compute(list, *data, QueenRewardHeld());
    TotalDmg = totals.damage;
    TotalHP = totals.hitPoints;
    if (TextDamage) {
        TextDamage->text = WholeText(TotalDmg);
    }
    if (TextHP) {
        TextHP->text = WholeText(TotalHP);
    }
    Pulse();
    // When both totals change, damage goes first and its marker normally sets IsPosHave, so the
    // hit-point marker takes the delayed path.
    ShowUpDownDmgEffect(oldDamage, TotalDmg, true);
    ShowUpDownDmgEffect(oldHitPoints, TotalHP, false);
}

void TankTotals::Pulse() const {
    rs::Transform* panel = TankInfoWarp.get();
    if (panel == nullptr) {
        return;
    }
    panel->SetLocalScale({1, 1, 1});
    rs::Tweens::Complete(panel);
    // Completing a running pulse may move the scale, so it is set to 1 again: the new pulse is
    // relative and must go from 1 to 1.3 and back.
    panel->SetLocalScale({1, 1, 1});
    rs::Tweens::Scale(panel, glm::vec3(kPulseGrowth), kPulseSeconds)
        .SetRelative()
        .SetLoops(2, rs::LoopType::Yoyo)
        .SetEase(rs::Ease::OutQuad);
}

void TankTotals::ShowUpDownDmgEffect(float oldValue, float newValue, bool isDamage) {
    if (startSceneTime > 0 || oldValue == newValue) {
        return;
    }
    if (IsPosHave) {
        StartRoutine(DelayedMarker(oldValue, newValue, isDamage));
        return;
    }
    PlaceMarker(oldValue, newValue, isDamage);
    RollNumber(isDamage ? TextDamage.get() : TextHP.get(), oldValue, newValue);
}

// Brings only the marker. The number does not roll on this path, as InitDamageInfo has already
// written the final value.
rs::Routine TankTotals::DelayedMarker(float oldValue, float newValue, bool isDamage) {
    co_await rs::WaitForSeconds{kMarkerDelaySeconds};
    PlaceMarker(oldValue, newValue, isDamage);
}

void TankTotals::PlaceMarker(float oldValue, float newValue, bool isDamage) {
    const bool rising = newValue > oldValue;
    const UpDownDmgEffect* prefab = rising ? UpEffect.get() : DownEffect.get();
    rs::Transform* place = UpDamagePos.get();
    if (prefab == nullptr || place == nullptr) {
        return;
    }
    UpDownDmgEffect* marker = rs::Instantiate(prefab, place);
    rs::Transform* moved = marker->transform();
    moved->SetLocalPosition({0, 0, 0});
    marker->gameObject()->SetActive(true);
    rs::Tweens::MoveBy(moved, {0, rising ? kMarkerRise : -kMarkerRise, 0}, kMarkerMoveSeconds)
        .SetEase(rs::Ease::OutBack);
    IsPosHave = true;
    // ShowTime limits how long other markers wait, not how long this one lives; the marker object
    // has its own kMarkerLifeSeconds.
    ShowTime = TimeStep;
    marker->Show(static_cast<int>(oldValue), static_cast<int>(newValue), isDamage);
    rs::Destroy(marker->gameObject(), kMarkerLifeSeconds);
}

void TankTotals::RollNumber(rs::Text* text, float oldValue, float newValue) const {
    if (text == nullptr) {
        return;
    }
    // The tween calls back over several frames, so the lambda holds a Ref and tests it before each
    // write, in case the text has gone by then.
    rs::Ref<rs::Text> shown(text);
    rs::Tweens::Value(oldValue, newValue, kNumberRollSeconds,
                      [shown](float value) {
                          if (shown) {
                              shown->text = WholeText(value);
                          }
                      })
        .SetTarget(text)
        .SetEase(rs::Ease::Linear);
}
