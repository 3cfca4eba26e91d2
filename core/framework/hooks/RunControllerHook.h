#pragma once

#include <optional>

namespace rs {
class GameObject;
}

namespace Corvex {

// The run controller's counters that every hostile kill moves.
struct KillTallyRefs {
    int& TotalKillNum;
    int& CountTo100;
    int& CountTo200;
    int& Kill100Time;
    int& Kill200Time;
};

// What the damage model and the unit's clearing read and write of the run controller
// (InGameControler). Without a run controller: no protection, no buff, no revive, no tally.
class RunControllerHook {
public:
    virtual ~RunControllerHook() = default;

    virtual bool ImotalHoisinh() const { return false; }
    virtual bool ImotalStatus() const { return false; }
    virtual bool IsRung() const { return false; }
    virtual float Skill_Buff_NefDmg() const { return 0; }
    virtual bool IsLastHp() const { return false; }
    virtual void SetIsLastHp(bool /*value*/) {}
    // Shows the revive popup when a revive is still available (AdsRespawnTime 0 or
    // Item_REVIAL1 above 0); returns whether it did.
    virtual bool OfferRevive() { return false; }
    virtual float Item_EXPLOTIONDEAD() const { return 0; }
    virtual rs::GameObject* ExplosionDeadPrefab() const { return nullptr; }
    virtual void AddCritTime() {}
    // The run's bullet-speed buff: every player shot flies at its speed x (1 + this).
    virtual float Skill_Buff_BulletSpeed() const { return 0; }
    // The run's lightning chance at a player shot's hit effect and the object it leaves there.
    virtual float Item_LIGHTING1() const { return 0; }
    virtual rs::GameObject* ItemSkill_Lighting() const { return nullptr; }

    virtual std::optional<KillTallyRefs> KillTally() { return std::nullopt; }
    virtual float Item_HEAL100KIll10() const { return 0; }
    virtual void InitGameHUD() {}
};

}  // namespace Corvex
