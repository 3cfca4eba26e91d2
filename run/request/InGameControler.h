/*
 * Keeps one run's numbers as plain public fields and declares the routines that fill and read
 * them. The item sums, base values and buff fractions sit beside the damage, cooldown and
 * effect-time formulas, while the flags and tallies change as the run goes on. The framework
 * reaches the same data through the nested RunHook, which holds a reference to the controller and
 * no copies, so a field changed here is what the next hook call reports. The static Instance gives
 * other code direct access to the same fields.
 */
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "core/framework/hooks/RunControllerHook.h"
#include "core/services/ESkillTree.h"
#include "core/services/ItemEnums.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Text.h"
#include "run/request/AtkDamageInstant.h"

namespace Corvex {
class Unit;
class UnitPlayer;
}  // namespace Corvex
struct GameSkill;
struct MyGameData;
class TouchInput;

// The run controller: builds the run's stat block from the equipped items, the skill tree and the
// rescue reward when the run scene loads, and holds the damage, cooldown and effect-time formulas
// every weapon and skill uses, the run's tallies, the pause and move gates, the player's
// protections and the periodic item shield.
class InGameControler : public rs::Component {
    RS_COMPONENT(InGameControler, rs::Component)
public:
    // Matches the 33 Item_ floats declared below, from Item_ATKBUFF to Item_ATKBYLV. A new ability
    // kind needs a float at its EItemSkill position, a higher count here and both ItemSum
    // overloads able to reach it.
    static constexpr int kItemSumCount = 33;
    // Follows the skill tree's own count, so a change there carries over without an edit here.
    static constexpr int kSkillTreeLevels = kSkillTreeCount;
    static constexpr int kMaxAbilitySlots = 4;
    static constexpr float kQueenDamage = 50;
    static constexpr float kQueenHP = 300;
    static constexpr float kShieldWait = 10;
    static constexpr float kReviveProtection = 3.5f;
    static constexpr float kOpeningOrbRadius = 4;
    static constexpr float kSilentSeconds = 1;
    static constexpr const char* kInGameAudio = "Audio In Game";
    static constexpr const char* kMainWeaponAudio = "Main Weapon Audio";
    static constexpr const char* kTankMoveCue = "Tank Move";

    static inline rs::Ref<InGameControler> Instance;

    // Authored references of the run scene.
    rs::Ref<Corvex::UnitPlayer> MainCharacter;
    rs::Ref<rs::GameObject> ExpPrefab;
    rs::Ref<rs::GameObject> ItemSkill_Shield;
    rs::Ref<rs::GameObject> ItemSkill_FireRoad;
    rs::Ref<rs::GameObject> ItemSkill_SHockWave;
    rs::Ref<rs::GameObject> ItemSkill_Lighting;
    rs::Ref<rs::GameObject> ExplosionDeadPrefab;
    rs::Ref<rs::GameObject> RewpawnPanel;
    rs::Ref<rs::Text> TotalKillTxt;
    rs::Ref<rs::Text> TotalCoinTxt;
    // Inside this class the member hides the global class of the same name, which is why MoveStick
    // has to spell its return type ::TouchInput.
    rs::Ref<rs::Component> TouchInput;  // a component implementing TouchInput
    rs::Ref<rs::GameObject> guideMove;
    rs::Ref<rs::Transform> MagnetObj;
    rs::Ref<rs::Component> SkillControl;  // the skill offer controller
    rs::Ref<rs::Camera> Maincamera;

    std::vector<std::string> LoadedItemData;
    // Null until it is set, and a plain pointer, so unlike the Ref members it cannot tell when its
    // target is gone.
    MyGameData* _MyGameData = nullptr;

    // These two are left out of RS_FIELDS, unlike the three base values that follow, so a new
    // controller starts them at 0.
    float ItemAbilityDamage = 0;
    float ItemAbilityHP = 0;
    float BaseDamage = 3;
    float BaseCritDamage = 1;
    float BaseHP = 100;

    // One sum per equipment-ability kind, in EItemSkill order.
    float Item_ATKBUFF = 0, Item_HPBUFF = 0, Item_MOVEBUFF = 0, Item_CRITBUFF = 0, Item_ATTACKSPEED = 0,
          Item_COOLDOWN = 0, Item_CRITCHANCEBUFF = 0, Item_INSTANCEKILL = 0, Item_EXPBUFF = 0,
          Item_COINBUFF = 0, Item_REVIAL1 = 0, Item_STARTSHIELDBUFF = 0, Item_FIRERUN1 = 0, Item_REROOL1 = 0,
          Item_BOSSREGEN20 = 0, Item_POISON1 = 0, Item_LIGHTING1 = 0, Item_IMORTAL1 = 0, Item_HPLOWDMG10 = 0,
          Item_FULLHPDMG10 = 0, Item_EXPLOSIONAOE = 0, Item_HEALONHIT = 0, Item_BOSSTIMEDMG = 0,
          Item_SHOCKWAY10S = 0, Item_SUMMONEACH30S = 0, Item_HEAL100KIll10 = 0, Item_DMG200KILL3MAX30 = 0,
          Item_EXPLOTIONDEAD = 0, Item_STARTEXP = 0, Item_CHANCEX2COIN = 0, Item_ADDCOINBYLEVEL = 0,
          Item_HPBYLV = 0, Item_ATKBYLV = 0;

    // In-run buff fractions the buff skills raise.
    float Skill_Buff_Atk = 0, Skill_Buff_BulletSpeed = 0, Skill_Buff_Coin = 0, Skill_Buff_Cooldown = 0,
          Skill_Buff_EffectTime = 0, Skill_Buff_Exp = 0, Skill_Buff_HP = 0, Skill_Buff_HpRegen = 0,
          Skill_Buff_MoveSpd = 0, Skill_Buff_NefDmg = 0, Skill_Buff_CritChance = 0, Skill_Buff_Magnet = 0;

    bool IsItemFireRoad = false;
    bool IsRung = true;
    bool PauseReady = false;
    bool IsMoveReady = true;
    int AdsRespawnTime = 0;
    int LevelAvariable = -1;

    int TotalKillNum = 0;
    // A float although AddCoin takes whole coins. Whole numbers are exact in it up to 16,777,216;
    // above that, adding a single coin can be rounded away.
    float TotalCoin = 0;
    float BonusCoin = 0;
    float BonusExp = 0;
    // Also raised from outside the class, through RunHook::AddCritTime.
    int CritTime = 0;
    int BossKillTime = 0;  // no operation adds to it yet
    int CombineSkillTime = 0;
    int CountTo100 = 0;
    int CountTo200 = 0;
    int Kill200Time = 0;
    int Kill100Time = 0;

    bool Status_lowHP = false;
    bool Status_MaxHP = false;
    bool StatusBossTime = false;  // no operation sets it yet
    // Separate from ImotalHoisinh: clearing one flag leaves the other in force, and the hook
    // reports each on its own.
    bool ImotalStatus = false;
    bool ImotalHoisinh = false;
    float TimeImotalHoisinh = 0;
    bool IsLastHp = true;
    AtkDamageInstant _atkDamageInstant;

    // Lists the scene references, the three base values and a few starting gates. The item sums,
    // buff fractions and tallies are left out, so they start from their initialisers above.
    RS_FIELDS(RS_F(MainCharacter), RS_F(ExpPrefab), RS_F(ItemSkill_Shield), RS_F(ItemSkill_FireRoad),
              RS_F(ItemSkill_SHockWave), RS_F(ItemSkill_Lighting), RS_F(ExplosionDeadPrefab),
              RS_F(RewpawnPanel), RS_F(TotalKillTxt), RS_F(TotalCoinTxt), RS_F(TouchInput), RS_F(guideMove),
              RS_F(MagnetObj), RS_F(SkillControl), RS_F(Maincamera), RS_F(BaseDamage), RS_F(BaseCritDamage),
              RS_F(BaseHP), RS_F(IsRung), RS_F(IsMoveReady), RS_F(LevelAvariable), RS_F(IsLastHp))

    // The sum of one equipment-ability kind.
    float& ItemSum(EItemSkill kind);
    // Returns a copy for reading; the non-const overload returns a reference, so adding to its
    // result changes the stored sum.
    float ItemSum(EItemSkill kind) const;

    // Set-up.
    void GetItemAbility();
    int GetTankWPID() const;
    void SetHPRegen();
    glm::vec3 RandomPointOnCircleEdge(float radius) const;

    // Formulas.
    float GetDamage() const;
    // Returns nothing despite its name, so a caller that needs a number cannot get one here. The
    // enemy is passed as a pointer and the skill as a reference, so only the enemy can be null.
    void GetSkillDamage(Corvex::Unit* enemy, const GameSkill& skill, float levelFactor);
    void GetSkillDamageFIxCrit(Corvex::Unit* enemy, const GameSkill& skill, float levelFactor,
                               float extraCritChance);
    float GetSkillCooldown(const GameSkill& skill) const;
    float GetSkillEffectTIme(const GameSkill& skill) const;

    // Tallies and positions.
    void InitGameHUD();
    void AddCoin(int n);
    void SetTotalCoin(float v);
    glm::vec3 GetBuildPoint() const;
    glm::vec3 GetGemPos() const;
    glm::vec3 GetMainCharacterPos() const;
    void EnableGuideHand();

    // The revive popup's protection after a rewarded revive.
    void StartReviveProtection();
    // Shows the revive popup when a revive is still available; whether it did.
    bool OfferRevive();
    float GetMoveMagnitude() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // What the framework's damage model reads and writes of this run.
    class RunHook : public Corvex::RunControllerHook {
    public:
        // Only stores the reference and reads nothing through it, which lets the hook be built
        // while the controller itself is still under construction.
        explicit RunHook(InGameControler& run) : run_(run) {}
        bool ImotalHoisinh() const override { return run_.ImotalHoisinh; }
        bool ImotalStatus() const override { return run_.ImotalStatus; }
        bool IsRung() const override { return run_.IsRung; }
        float Skill_Buff_NefDmg() const override { return run_.Skill_Buff_NefDmg; }
        bool IsLastHp() const override { return run_.IsLastHp; }
        // IsLastHp is the one flag the damage model may overwrite through the hook; the other
        // flags are read-only from that side.
        void SetIsLastHp(bool value) override { run_.IsLastHp = value; }
        // More than a query: it can open the revive popup, so calling it just to test availability
        // has a visible effect.
        bool OfferRevive() override { return run_.OfferRevive(); }
        float Item_EXPLOTIONDEAD() const override { return run_.Item_EXPLOTIONDEAD; }
        // A raw pointer taken from the Ref, null when no prefab is assigned, so the caller has to
        // check it before spawning.
        rs::GameObject* ExplosionDeadPrefab() const override { return run_.ExplosionDeadPrefab.get(); }
        void AddCritTime() override { ++run_.CritTime; }
        float Skill_Buff_BulletSpeed() const override { return run_.Skill_Buff_BulletSpeed; }
        float Item_LIGHTING1() const override { return run_.Item_LIGHTING1; }
        rs::GameObject* ItemSkill_Lighting() const override { return run_.ItemSkill_Lighting.get(); }
        // The result is optional, so a caller has to handle the case without a tally before
        // touching its contents.
        std::optional<Corvex::KillTallyRefs> KillTally() override;
        float Item_HEAL100KIll10() const override { return run_.Item_HEAL100KIll10; }
        void InitGameHUD() override { run_.InitGameHUD(); }

    private:
        InGameControler& run_;
    };

    ::TouchInput* MoveStick() const;
    void AddEquippedItem(const std::string& record);
    void AddAbilitySlots(const struct MyIten& entry, int rarity);
    void AddSkillTree();
    void FinishStatBlock();
    void AddTankWeapon();
    // Takes the final say on crit chance as a parameter, whereas GetSkillDamage has no such
    // argument and GetSkillDamageFIxCrit takes an extra chance.
    void DealSkillHit(Corvex::Unit* enemy, const GameSkill& skill, float levelFactor, float critChance);
    // Takes a reference, so code holding the enemy as a pointer, as DealSkillHit does, has to rule
    // out null first.
    void FlashRed(Corvex::Unit& enemy) const;
    void HealOnShot();
    void PlaceOpeningOrbs();
    void ShowAbilityObjects();
    void ApplySavedVolume() const;
    void UpdateGuideHand();
    void UpdateWheelSound() const;
    void UpdateHitPointStatus();
    void UpdateReviveProtection();
    void ShowShield(bool shown) const;
    rs::Routine PeriodicShield();
    rs::Routine RestoreSoundCategories();

    // Bound to this very object for life: the reference inside cannot be reseated, so the hook
    // must not be used after the controller is destroyed.
    RunHook hook_{*this};
};
