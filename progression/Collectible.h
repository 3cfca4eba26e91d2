/*
 * Holds the settings of one pickup together with the engine callbacks that act on them. The type
 * field decides which settings matter on contact: Self reads the grant and weapon fields, the two
 * hostile kinds read aStats, and Ability reads abilityID. The effect object, sound, expiry and
 * blink settings apply to every type.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "core/framework/AttackStats.h"
#include "core/framework/db/Weapon.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

namespace rs {
class Collider;
}

namespace Corvex {

class UnitPlayer;

// A pooled pickup that acts when the player tank touches it: grants to the player, an attack
// around it or on every hostile, or an ability launch. It may return to the pool by itself,
// blinking before it goes.
class Collectible : public rs::Component {
    RS_COMPONENT(Collectible, rs::Component)
public:
    // The database check accepts the numeric range 0 up to Ability, so a kind added after Ability
    // needs that bound moved as well as a new case in OnTriggerEnter.
    enum class _CollectType { Self = 0, AOEHostile = 1, AllHostile = 2, Ability = 3 };
    enum class _WeaponType { Add = 0, Replacement = 1, Temporary = 2 };
    using TriggerCallback = std::function<void(Collectible*)>;

    // Seconds hidden and shown; together they make a blink cycle of 0.5 seconds.
    static constexpr float kBlinkHidden = 0.15f;
    static constexpr float kBlinkShown = 0.35f;
    // Upper limit on extra draws, which keeps DrawWeapon finite when no other weapon can be found.
    static constexpr int kWeaponRedraws = 51;

    // The default of -1 does not pass the database check, which wants a unique id of 0 or more.
    int ID = -1;
    std::string icon;
    std::string collectibleName = "Collectible";
    std::string desp;
    _CollectType type = _CollectType::Self;
    AttackStats aStats;
    int life = 0;
    float hitPoint = 0;
    float energy = 0;
    int credit = 0;
    int score = 0;
    int ammo = 0;
    int ammoID = -1;
    int exp = 0;
    int perkCurrency = 0;
    int effectID = -1;
    // Overwritten in Awake from effectID, so a value stored in the data does not survive.
    int effectIdx = -1;
    bool gainWeapon = false;
    bool randomWeapon = true;
    bool enableAllWeapon = true;
    // Candidates for a random draw; with randomWeapon off, the first non-empty entry is the one
    // granted.
    std::vector<rs::Ref<Weapon>> weaponList;
    _WeaponType weaponType = _WeaponType::Replacement;
    float tempWeapDuration = 10;
    int abilityID = 0;
    rs::Ref<rs::GameObject> triggerEffectObj;
    bool autoDestroyEffectObj = true;
    float effectObjActiveDuration = 2;
    std::string triggerSFX;  // sound cue name
    bool selfDestruct = false;
    // Counted in seconds from OnEnable, and used only when selfDestruct is set.
    float selfDestructDuration = 5;
    bool blinkBeforeDestroy = false;
    // Length of the final stretch spent blinking, counted back from the end of
    // selfDestructDuration.
    float blinkDuration = 0;
    rs::Ref<rs::GameObject> blinkObj;
    // Called whenever the pickup is disabled, so expiry counts as well as collection. Entries stay
    // across reuse, and adding the same callback twice makes it run twice.
    std::vector<TriggerCallback> triggerCallbackList;
    RS_FIELDS(RS_F(ID), RS_F(icon), RS_F(collectibleName), RS_F(desp), RS_F(type), RS_F(aStats), RS_F(life),
              RS_F(hitPoint), RS_F(energy), RS_F(credit), RS_F(score), RS_F(ammo), RS_F(ammoID), RS_F(exp),
              RS_F(perkCurrency), RS_F(effectID), RS_F(effectIdx), RS_F(gainWeapon), RS_F(randomWeapon),
              RS_F(enableAllWeapon), RS_F(weaponList), RS_F(weaponType), RS_F(tempWeapDuration),
              RS_F(abilityID), RS_F(triggerEffectObj), RS_F(autoDestroyEffectObj),
              RS_F(effectObjActiveDuration), RS_F(triggerSFX), RS_F(selfDestruct), RS_F(selfDestructDuration),
              RS_F(blinkBeforeDestroy), RS_F(blinkDuration), RS_F(blinkObj), RS_F_COPY(triggerCallbackList))

    void SetTriggerCallback(TriggerCallback callback) { triggerCallbackList.push_back(std::move(callback)); }
    void ApplyEffectSelf(UnitPlayer& player);
    void ApplyEffectAOE(const rs::Collider* playerCollider);
    void ApplyEffectAll();
    void TriggeredEffect(const glm::vec3& position);

    void OnTriggerEnter(rs::Collider& other) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowText(const std::string& text, const glm::vec4& colour) const;
    void ShowText(const std::string& text) const;
    void GrantWeapon(UnitPlayer& player) const;
    // Call only with a non-empty weaponList; ApplyEffectSelf tests this before GrantWeapon.
    const Weapon* DrawWeapon(const UnitPlayer& player) const;
    rs::Routine SelfDestruct();
    rs::Routine Blink();
};

}  // namespace Corvex
