/*
 * Builds the player's stats for a run and answers the run's questions about damage, cooldowns,
 * positions and tallies. Awake loads the profile, game data and item records, sums equipment and
 * skill-tree bonuses into shared fields, and turns them into final base values and a weapon. Start
 * relies on those results to fill the player's hit points and switch on ability objects. During
 * the run, skill hits go through DealSkillHit and GetDamage, which read the same sums together
 * with status flags that Update refreshes every frame.
 */
#include "run/request/InGameControler.h"

#include <array>
#include <charconv>
#include <cmath>

#include "core/framework/GameControl.h"
#include "core/framework/UnitPlayer.h"
#include "core/framework/hooks/HookSlot.h"
#include "core/services/ESkillTree.h"
#include "core/services/GameSkill.h"
#include "core/services/GetDataVault.h"
#include "core/services/GetItemValue.h"
#include "core/services/KeySave.h"
#include "core/services/MyEventManager.h"
#include "core/services/MyGameData.h"
#include "core/services/MyUserData.h"
#include "core/services/ObjectPoolManager.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/data/SaveStore.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/DevLog.h"
#include "platform/runtime/MathUtil.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/World.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"
#include "run/request/TouchInput.h"
#include "run/results/RespawnControl.h"

RS_REGISTER_COMPONENT(InGameControler);

using Corvex::UnitPlayer;
using RunControllerSlot = Corvex::HookSlot<Corvex::RunControllerHook>;

namespace {

// Where each equipment-ability kind is summed, in EItemSkill order.
constexpr std::array<float InGameControler::*, InGameControler::kItemSumCount> kItemSumFields = {
    &InGameControler::Item_ATKBUFF,          &InGameControler::Item_HPBUFF,
    &InGameControler::Item_MOVEBUFF,         &InGameControler::Item_CRITBUFF,
    &InGameControler::Item_ATTACKSPEED,      &InGameControler::Item_COOLDOWN,
    &InGameControler::Item_CRITCHANCEBUFF,   &InGameControler::Item_INSTANCEKILL,
    &InGameControler::Item_EXPBUFF,          &InGameControler::Item_COINBUFF,
    &InGameControler::Item_REVIAL1,          &InGameControler::Item_STARTSHIELDBUFF,
    &InGameControler::Item_FIRERUN1,         &InGameControler::Item_REROOL1,
    &InGameControler::Item_BOSSREGEN20,      &InGameControler::Item_POISON1,
    &InGameControler::Item_LIGHTING1,        &InGameControler::Item_IMORTAL1,
    &InGameControler::Item_HPLOWDMG10,       &InGameControler::Item_FULLHPDMG10,
    &InGameControler::Item_EXPLOSIONAOE,     &InGameControler::Item_HEALONHIT,
    &InGameControler::Item_BOSSTIMEDMG,      &InGameControler::Item_SHOCKWAY10S,
    &InGameControler::Item_SUMMONEACH30S,    &InGameControler::Item_HEAL100KIll10,
    &InGameControler::Item_DMG200KILL3MAX30, &InGameControler::Item_EXPLOTIONDEAD,
    &InGameControler::Item_STARTEXP,         &InGameControler::Item_CHANCEX2COIN,
    &InGameControler::Item_ADDCOINBYLEVEL,   &InGameControler::Item_HPBYLV,
    &InGameControler::Item_ATKBYLV,
};

// One skill-tree level is worth one hundredth, so level 5 adds 0.05 to a bonus.
constexpr float kTreeStep = 0.01f;
constexpr int kCritRolls = 1000;
constexpr float kArenaEdge = 30;
constexpr float kBuildSideStep = 8;
constexpr float kBuildAheadStep = 10;
constexpr float kGemSideStep = 4;
constexpr float kGemAheadStep = 6;

// Moves a point back toward the arena: sideways past an edge, and ahead or back in depth.
glm::vec3 TowardArena(const glm::vec3& from, float sideStep, float aheadStep) {
    // The height is dropped, so the result lies on the ground plane whatever the source's y is.
    glm::vec3 point(from.x, 0, from.z);
    if (from.x > kArenaEdge) {
        point.x -= sideStep;
    } else if (from.x < -kArenaEdge) {
        point.x += sideStep;
    }
    // Depth changes on each call, unlike x, which moves only past an edge. With the build steps, x
    // 35 and z 5 become 27 and 15, while x 0 and z 40 become 0 and 30.
    point.z += from.z <= kArenaEdge ? aheadStep : -aheadStep;
    return point;
}

std::string NumberText(float value) {
    char digits[32];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
    // to_chars writes no terminating zero, so the string is built from the start and end pointers.
    return error == std::errc() ? std::string(digits, end) : std::string("0");
}

}  // namespace

// The kind is used directly as an index and is not checked here; AddAbilitySlots tests the range
// before it calls this.
float& InGameControler::ItemSum(EItemSkill kind) {
    return this->*kItemSumFields[static_cast<size_t>(kind)];
}

float InGameControler::ItemSum(EItemSkill kind) const {
    return this->*kItemSumFields[static_cast<size_t>(kind)];
}

// ---- Creation ---------------------------------------------------------------------------------

void InGameControler::Awake() {
    PauseReady = false;
    // The first controller keeps both the instance and the hook; a later one does not replace
    // them.
    if (!Instance) {
        Instance = this;
        RunControllerSlot::Install(&hook_);
    }
    MyUserData::LoadUserData();  // creates the profile on a first launch
    _MyGameData = MyGameData::Load();
    if (_MyGameData == nullptr) {
        rs::DevLog().error("Khong tim thay resource");
    }
    // The records have to be loaded before the next two calls, since both the ability sums and the
    // weapon choice walk LoadedItemData.
    LoadedItemData = GetDataVault::InitListItemData();
    GetItemAbility();
    AddTankWeapon();
}

void InGameControler::OnDestroy() {
    // The hook is a member of this object, so the slot must drop it before the object goes.
    RunControllerSlot::Uninstall(&hook_);
    if (Instance.get() == this) {
        Instance = nullptr;
    }
}

void InGameControler::OnEnable() {
    MyEventManager::TankShooting.Add(this, &InGameControler::HealOnShot);
}

void InGameControler::OnDisable() {
    MyEventManager::TankShooting.Remove(this, &InGameControler::HealOnShot);
}

void InGameControler::GetItemAbility() {
    for (const std::string& record : LoadedItemData) {
        if (GetItemValue::IsUsed(record)) {
            AddEquippedItem(record);
        }
    }
    // The order matters: FinishStatBlock multiplies by the sums, so equipment and skill tree must
    // both be in by then. The steps add to the fields without resetting them, so a second call
    // would count everything twice.
    AddSkillTree();
    FinishStatBlock();
}

void InGameControler::AddEquippedItem(const std::string& record) {
    const MyIten* item = GetItemValue::CatalogueItem(_MyGameData, record);
    if (item == nullptr) {
        return;
    }
    const MyIten& entry = *item;
    const int rarity = GetItemValue::RarityID(record);
    const float value = GetItemValue::ItemEffectValue(entry, GetItemValue::ItemLevel(record), rarity);
    // An item with another effect adds no base stat, but its ability slots below still count.
    if (entry.ItemEffect == EAttibute::Hp) {
        BaseHP += value;
    } else if (entry.ItemEffect == EAttibute::Att) {
        BaseDamage += value;
    }
    AddAbilitySlots(entry, rarity);
}

void InGameControler::AddAbilitySlots(const MyIten& entry, int rarity) {
    // Rarity is the number of open slots: rarity 2 reads slots 0 and 1, and rarity 0 reads none.
    // Slots from kMaxAbilitySlots on are logged and add nothing.
    for (int slot = 0; slot < rarity; ++slot) {
        if (slot >= kMaxAbilitySlots) {
            rs::DevLog().info("Divine No Ability Slot");
            continue;
        }
        if (slot >= static_cast<int>(entry.AbilitySlot.size())) {
            rs::DevLog().warn("item {} has no ability slot {}; it adds nothing", entry.Name, slot);
            continue;
        }
        const ItemSkill& ability = entry.AbilitySlot[static_cast<size_t>(slot)];
        const int kind = static_cast<int>(ability.SkillType);
        // The kind comes from item data and becomes an index into the field table, so a value
        // outside it must be turned away before ItemSum.
        if (kind < 0 || kind >= kItemSumCount) {
            rs::DevLog().warn("item {} slot {} has no ability kind {}; it adds nothing", entry.Name, slot,
                              kind);
            continue;
        }
        ItemSum(ability.SkillType) += ability.SkillEffect;
        if (ability.SkillType == EItemSkill::BOSSREGEN20) {
            SetHPRegen();
        }
    }
}

void InGameControler::AddSkillTree() {
    const std::vector<int> levels = MyUserData::LoadUserData().ListLevelSkillTree;
    // An older or damaged profile may hold fewer levels: the missing ones count as 0.
    const auto level = [&levels](ESkillTree ability) {
        const size_t node = static_cast<size_t>(ability);
        return node < levels.size() ? static_cast<float>(levels[node]) : 0.0f;
    };
    // Revive and Rerool levels are added as whole counts; the other abilities are scaled by
    // kTreeStep.
    Item_REVIAL1 += level(ESkillTree::Revive);
    Item_ATKBUFF += level(ESkillTree::Damage) * kTreeStep;
    Item_ATTACKSPEED += level(ESkillTree::AttackSpeed) * kTreeStep;
    Item_HPBUFF += level(ESkillTree::Hp) * kTreeStep;
    Skill_Buff_HpRegen += level(ESkillTree::HpRegen) * kTreeStep;
    Item_CRITCHANCEBUFF += level(ESkillTree::CritChance) * kTreeStep;
    Item_CRITBUFF += level(ESkillTree::CritDamage) * kTreeStep;
    Item_MOVEBUFF += level(ESkillTree::MoveSpeed) * kTreeStep;
    // One Lucky level feeds two bonuses, coins here and experience in the next line.
    Item_COINBUFF += level(ESkillTree::Lucky) * kTreeStep;
    Item_EXPBUFF += level(ESkillTree::Lucky) * kTreeStep;
    Item_REROOL1 += level(ESkillTree::Rerool);
}

void InGameControler::FinishStatBlock() {
    // The bonus is a share of the summed base: 100 hit points with Item_HPBUFF at 0.15 become 115.
    BaseHP = rs::Math::Round(BaseHP + BaseHP * Item_HPBUFF);
    BaseDamage = rs::Math::Round(BaseDamage + BaseDamage * Item_ATKBUFF);
    const rs::SaveStore& store = rs::SaveStore::Default();
    if (store.HasKey(KeySave::QueenReward) && store.GetBool(KeySave::QueenReward)) {
        // Added after the percentage bonuses, so these fixed amounts are not scaled by them.
        BaseDamage += kQueenDamage;
        BaseHP += kQueenHP;
    }
    if (UnitPlayer* player = MainCharacter.get()) {
        // The speed is changed in place on the player, so running this twice would compound the
        // bonus.
        player->moveSpeed += player->moveSpeed * Item_MOVEBUFF;
    }
    ItemAbilityDamage = BaseDamage;
    ItemAbilityHP = BaseHP;
}

int InGameControler::GetTankWPID() const {
    int weapon = 0;
    for (const std::string& record : LoadedItemData) {
        if (!GetItemValue::IsUsed(record)) {
            continue;
        }
        const MyIten* entry = GetItemValue::CatalogueItem(_MyGameData, record, false);
        if (entry != nullptr && entry->ItemType == EItemType::Weapon) {
            // Weapon types count from 1 and the weapon list from 0, so type 3 gives entry 2. If
            // several used weapons are found the last one wins, and with none the result stays 0,
            // the first entry.
            weapon = static_cast<int>(entry->TypeWeapon) - 1;
        }
    }
    return weapon;
}

void InGameControler::AddTankWeapon() {
    UnitPlayer* player = MainCharacter.get();
    if (player == nullptr || _MyGameData == nullptr) {
        return;
    }
    const int index = GetTankWPID();
    const std::vector<rs::Ref<Corvex::Weapon>>& weapons = _MyGameData->AllWeapons;
    // Type 0 gives index -1 and newer records may point past the list, so both ends and an empty
    // entry are checked before the weapon is added.
    if (index < 0 || index >= static_cast<int>(weapons.size()) || !weapons[static_cast<size_t>(index)]) {
        rs::DevLog().warn("the equipped weapon names no weapon entry {}; the tank keeps its own", index);
        return;
    }
    player->AddWeapon(weapons[static_cast<size_t>(index)].get(), false, false, 0);
}

void InGameControler::SetHPRegen() {
    if (UnitPlayer* player = MainCharacter.get()) {
        // The rate is a share of base hit points: 0.01 of 500 restores at a rate of 5. It is
        // stored, not recomputed, so this has to be called again after StatusBossTime,
        // Skill_Buff_HpRegen or hitPointBase changes.
        const float rate = Skill_Buff_HpRegen + (StatusBossTime ? Item_BOSSREGEN20 : 0);
        player->hpRegenRate = rate * player->hitPointBase;
    }
}

glm::vec3 InGameControler::RandomPointOnCircleEdge(float radius) const {
    // Any direction is equally likely. Without a main character the circle is centred on the
    // origin.
    const float angle = rs::Random::Range(0.0f, 2 * rs::Math::kPi);
    const glm::vec3 centre = GetMainCharacterPos();
    return {centre.x + std::cos(angle) * radius, 0, centre.z + std::sin(angle) * radius};
}

// ---- First frame ------------------------------------------------------------------------------

void InGameControler::Start() {
    IsRung = MyUserData::LoadUserData().IsVibrate;
    if (UnitPlayer* player = MainCharacter.get()) {
        // BaseHP is final since Awake. Setting the base and the current value together makes the
        // player start at full health.
        player->hitPointBase = BaseHP;
        player->hitPoint = BaseHP;
    }
    PlaceOpeningOrbs();
    InitGameHUD();
    if (Item_IMORTAL1 > 0) {
        StartRoutine(PeriodicShield());
    }
    ShowAbilityObjects();
    ApplySavedVolume();
    // Both categories are muted here and turned up again by RestoreSoundCategories after
    // kSilentSeconds.
    rs::SoundPlayer::Get().SetCategoryVolume(kInGameAudio, 0);
    rs::SoundPlayer::Get().SetCategoryVolume(kMainWeaponAudio, 0);
    StartRoutine(RestoreSoundCategories());
    // The run starts at normal speed whatever time scale was in force before.
    rs::Time::SetTimeScale(1);
}

void InGameControler::PlaceOpeningOrbs() {
    if (!ExpPrefab) {
        return;
    }
    // The sum is a float, so a fraction rounds up: 2 places two orbs, 2.5 places three, and 0
    // places none.
    for (int i = 0; static_cast<float>(i) < Item_STARTEXP; ++i) {
        const glm::vec3 p = RandomPointOnCircleEdge(kOpeningOrbRadius);
        // Each orb is shifted by up to one unit in x and z, so the orbs do not form an exact ring.
        const glm::vec3 at(rs::Random::Range(p.x - 1, p.x + 1), 0, rs::Random::Range(p.z - 1, p.z + 1));
        ObjectPoolManager::Spawn(ExpPrefab.get(), at, glm::quat(1, 0, 0, 0));
    }
}

void InGameControler::ShowAbilityObjects() {
    if (ItemSkill_Shield) {
        ItemSkill_Shield->SetActive(Item_STARTSHIELDBUFF > 0);
    }
    // The flag is set from the sum even when the scene has no fire road object.
    IsItemFireRoad = Item_FIRERUN1 > 0;
    if (ItemSkill_FireRoad) {
        ItemSkill_FireRoad->SetActive(IsItemFireRoad);
    }
    if (ItemSkill_SHockWave) {
        ItemSkill_SHockWave->SetActive(Item_SHOCKWAY10S > 0);
    }
}

void InGameControler::ApplySavedVolume() const {
    const rs::SaveStore& store = rs::SaveStore::Default();
    // With no saved volume the player's current setting is left as it is.
    if (store.HasKey(KeySave::KeyVolume)) {
        rs::SoundPlayer::Get().SetGlobalVolume(store.GetFloat(KeySave::KeyVolume));
    }
}

rs::Routine InGameControler::RestoreSoundCategories() {
    co_await rs::WaitForSeconds{kSilentSeconds};
    rs::SoundPlayer::Get().SetCategoryVolume(kMainWeaponAudio, 1);
    rs::SoundPlayer::Get().SetCategoryVolume(kInGameAudio, 1);
}

rs::Routine InGameControler::PeriodicShield() {
    while (true) {
        co_await rs::WaitForSeconds{kShieldWait};
        ImotalStatus = true;
        ShowShield(true);
        // The ability sum is itself the length of the shield in seconds. It is read anew on each
        // pass, so a change takes effect with the next shield.
        co_await rs::WaitForSeconds{Item_IMORTAL1};
        ImotalStatus = false;
        ShowShield(false);
    }
}

void InGameControler::ShowShield(bool shown) const {
    if (const UnitPlayer* player = MainCharacter.get(); player && player->ImotalShield) {
        player->ImotalShield->SetActive(shown);
    }
}

// ---- Formulas ---------------------------------------------------------------------------------

float InGameControler::GetDamage() const {
    // The flat level bonus goes in first, and each later bonus works on the result so far, so they
    // compound. From 100, a boss bonus of 0.2 gives 120 and a low-health bonus of 0.1 then gives
    // 132, not 130.
    float d = BaseDamage;
    if (Item_ATKBYLV > 0 && MainCharacter) {
        d += Item_ATKBYLV * static_cast<float>(MainCharacter->GetLevel());
    }
    if (StatusBossTime && Item_BOSSTIMEDMG > 0) {
        d += d * Item_BOSSTIMEDMG;
    }
    if (Status_lowHP && Item_HPLOWDMG10 > 0) {
        d += d * Item_HPLOWDMG10;
    }
    if (Status_MaxHP && Item_FULLHPDMG10 > 0) {
        d += d * Item_FULLHPDMG10;
    }
    if (Kill200Time > 0 && Item_DMG200KILL3MAX30 > 0) {
        // The bonus grows with the tally: a Kill200Time of 3 and a sum of 0.03 add 9%.
        d += d * static_cast<float>(Kill200Time) * Item_DMG200KILL3MAX30;
    }
    if (Skill_Buff_Atk > 0) {
        d += d * Skill_Buff_Atk;
    }
    return d;
}

void InGameControler::GetSkillDamage(Corvex::Unit* enemy, const GameSkill& skill, float levelFactor) {
    DealSkillHit(enemy, skill, levelFactor, Item_CRITCHANCEBUFF + Skill_Buff_CritChance);
}

void InGameControler::GetSkillDamageFIxCrit(Corvex::Unit* enemy, const GameSkill& skill, float levelFactor,
                                            float extraCritChance) {
    // The extra chance counts for this hit alone; the stored bonuses are not changed.
    DealSkillHit(enemy, skill, levelFactor, Item_CRITCHANCEBUFF + Skill_Buff_CritChance + extraCritChance);
}

void InGameControler::DealSkillHit(Corvex::Unit* enemy, const GameSkill& skill, float levelFactor,
                                   float critChance) {
    if (enemy == nullptr) {
        return;
    }
    const int roll = rs::Random::Range(0, kCritRolls);
    float d = GetDamage();
    // The chance is a fraction compared with a roll from 0 to 999, so a chance of 1 or more makes
    // every hit critical.
    const bool critical = static_cast<float>(roll) <= critChance * kCritRolls;
    if (critical) {
        // The item bonus and the base critical bonus are added together first: with a sum of 0.5,
        // 100 damage becomes 150.
        d += d * (Item_CRITBUFF + BaseCritDamage);
    }
    // The skill's multiplier and the level factor are added, not multiplied: 100 damage with 1.2
    // and 0.3 deals 150.
    enemy->ApplyDamagev2(d * (skill.DamageBuffMul + levelFactor), critical);
    // The hit may have killed the enemy and switched it off, so its state is tested again before
    // the flash.
    if (enemy->isActiveAndEnabled() && enemy->MainMaterial) {
        FlashRed(*enemy);
    }
}

void InGameControler::FlashRed(Corvex::Unit& enemy) const {
    enemy.FlashHit();
}

float InGameControler::GetSkillCooldown(const GameSkill& skill) const {
    // The two reductions are added before use: 4 seconds with a total of 0.25 becomes 3.
    return skill.ShootCooldown - skill.ShootCooldown * (Skill_Buff_Cooldown + Item_COOLDOWN);
}

float InGameControler::GetSkillEffectTIme(const GameSkill& skill) const {
    // A buff of 0.5 stretches a 2 second effect to 3.
    return skill.EffectTime + skill.EffectTime * Skill_Buff_EffectTime;
}

void InGameControler::HealOnShot() {
    if (UnitPlayer* player = Corvex::GameControl::GetPlayer()) {
        // The reference is renewed on each shot, so healing follows the current player; if there
        // is none, the earlier reference stays.
        MainCharacter = player;
    }
    if (UnitPlayer* player = MainCharacter.get(); player && Item_HEALONHIT >= 0) {
        // The heal is a share of base hit points: 0.01 of 500 restores 5 per shot.
        player->GainHitPoint(Item_HEALONHIT * player->hitPointBase);
    }
}

// ---- Tallies and positions --------------------------------------------------------------------

void InGameControler::InitGameHUD() {
    // The labels are rewritten from the totals, so whatever changes a total has to call this to
    // show it. Either label may be absent.
    if (TotalCoinTxt) {
        TotalCoinTxt->text = NumberText(TotalCoin);
    }
    if (TotalKillTxt) {
        TotalKillTxt->text = std::to_string(TotalKillNum);
    }
}

void InGameControler::AddCoin(int n) {
    TotalCoin += static_cast<float>(n);
    InitGameHUD();
}

void InGameControler::SetTotalCoin(float v) {
    TotalCoin = v;
    InitGameHUD();
}

glm::vec3 InGameControler::GetMainCharacterPos() const {
    if (!MainCharacter) {
        rs::DevLog().info("Plauer Null -- Or Dead! --> return vector3(0,0,0)");
        return glm::vec3(0.0f);
    }
    return MainCharacter->transform()->position();
}

glm::vec3 InGameControler::GetBuildPoint() const {
    // For a player at the origin, or no player at all, this gives a point 10 ahead; GetGemPos
    // gives one 6 ahead.
    return TowardArena(GetMainCharacterPos(), kBuildSideStep, kBuildAheadStep);
}

glm::vec3 InGameControler::GetGemPos() const {
    return TowardArena(GetMainCharacterPos(), kGemSideStep, kGemAheadStep);
}

void InGameControler::EnableGuideHand() {
    if (guideMove) {
        // The hand stays up until UpdateGuideHand sees the stick move.
        guideMove->SetActive(true);
    }
}

void InGameControler::StartReviveProtection() {
    ImotalHoisinh = true;
    // The flag and the timer must be set together, because UpdateReviveProtection clears the flag
    // as soon as it finds no time left.
    TimeImotalHoisinh = kReviveProtection;
}

bool InGameControler::OfferRevive() {
    // A revive is refused only when AdsRespawnTime is no longer 0 and Item_REVIAL1 has nothing
    // left. Neither value is changed here.
    if (AdsRespawnTime != 0 && Item_REVIAL1 <= 0) {
        return false;
    }
    // The revive panel is authored in its own part of the run scene.
    if (!RewpawnPanel) {
        if (RespawnControl* panel = rs::FindObjectOfType<RespawnControl>(true)) {
            // The panel found is kept, so later offers skip the search.
            RewpawnPanel = panel->gameObject();
        }
    }
    if (!RewpawnPanel) {
        // Nothing could ever resume the stopped run, so it ends as lost.
        rs::DevLog().warn("this run scene has no revive popup; the run is lost");
        return false;
    }
    RewpawnPanel->SetActive(true);
    return true;
}

std::optional<Corvex::KillTallyRefs> InGameControler::RunHook::KillTally() {
    return Corvex::KillTallyRefs{run_.TotalKillNum, run_.CountTo100, run_.CountTo200, run_.Kill100Time,
                                 run_.Kill200Time};
}

// ---- Per frame --------------------------------------------------------------------------------

TouchInput* InGameControler::MoveStick() const {
    // The leading colons pick the class, because a member of this controller has the same name.
    // The cast gives null when the member is empty or holds another kind of component.
    return dynamic_cast<::TouchInput*>(TouchInput.get());
}

float InGameControler::GetMoveMagnitude() const {
    return TouchInput::MagnitudeOf(MoveStick());
}

void InGameControler::Update() {
    UpdateGuideHand();
    UpdateWheelSound();
    UpdateHitPointStatus();
    UpdateReviveProtection();
}

void InGameControler::UpdateGuideHand() {
    if (guideMove && GetMoveMagnitude() > 0) {
        guideMove->SetActive(false);
    }
}

void InGameControler::UpdateWheelSound() const {
    if (MoveStick() == nullptr) {
        return;
    }
    rs::SoundPlayer& sound = rs::SoundPlayer::Get();
    if (GetMoveMagnitude() > 0) {
        sound.StartLoop(kTankMoveCue);
    } else if (sound.IsPlaying(kTankMoveCue)) {
        sound.StopLoop(kTankMoveCue);
    }
}

void InGameControler::UpdateHitPointStatus() {
    if (const UnitPlayer* player = MainCharacter.get()) {
        // Full health needs exact equality. Low health is a third or less, so 100 of 300 counts as
        // low. Without a player both flags keep their last values.
        Status_MaxHP = player->hitPoint == player->hitPointBase;
        Status_lowHP = player->hitPoint <= player->hitPointBase / 3;
    }
}

void InGameControler::UpdateReviveProtection() {
    if (TimeImotalHoisinh > 0) {
        // The frame that uses up the timer still leaves the flag set; the next Update clears it.
        TimeImotalHoisinh -= rs::Time::deltaTime();
    } else {
        ImotalHoisinh = false;
    }
}
