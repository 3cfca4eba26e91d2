/*
 * Lets gameplay code announce what happens without knowing who listens. Each event is a static
 * member paired with a static function that raises it with the same arguments, so a call such as
 * SwitchAbility reaches whatever has been added to the matching event. AbilityManager raises the
 * ability events, while AudioManager adds handlers under its own pointer and removes them by that
 * pointer. The layer numbers at the end are shared by code that filters collisions, such as
 * ArxPhysics.
 */
#pragma once

#include <string>

#include "platform/runtime/Event.h"

namespace Corvex {

// Forward declarations suffice because the events pass only pointers to these types. A listener
// that looks inside one must include its header itself.
class Ability;
class Effect;
class Perk;
class Unit;
class UnitPlayer;
class Weapon;

// The framework's battle events and its fixed collision layers. Subscriber lists live for the whole
// process, so listeners subscribe when enabled and unsubscribe when disabled.
class Arx {
public:
    using GameMessageHandler = rs::Event<const std::string&>;
    using GameOverHandler = rs::Event<bool>;
    using ObjectiveCompletedHandler = rs::Event<>;
    using TimeWarningHandler = rs::Event<>;
    using TimeUpHandler = rs::Event<>;
    using NewUnitHandler = rs::Event<Unit*>;
    using GainEffectHandler = rs::Event<Effect*>;
    using ResetAllEffectHandler = rs::Event<>;
    using PlayerDamagedHandler = rs::Event<float>;
    using PlayerDestroyedHandler = rs::Event<>;
    using PlayerRespawnedHandler = rs::Event<>;
    using ReloadingHandler = rs::Event<>;
    using SwitchWeaponHandler = rs::Event<Weapon*>;
    using SwitchAbilityHandler = rs::Event<Ability*>;
    using NewAbilityHandler = rs::Event<Ability*, int>;
    using NewWeaponHandler = rs::Event<Weapon*, int>;
    using FireFailHandler = rs::Event<const std::string&>;
    using FireAltFailHandler = rs::Event<const std::string&>;
    using AbilityActivationFailHandler = rs::Event<const std::string&>;
    using LevelUpHandler = rs::Event<UnitPlayer*>;
    using PerkCurrencyHandler = rs::Event<int>;
    using PerkPurchasedHandler = rs::Event<Perk*>;
    using CameraShakeHandler = rs::Event<float>;

    // Being static inline, each event is one object shared by every source file that includes this
    // header, so raiser and listener meet on the same list.
    static inline GameMessageHandler onGameMessageE;
    static inline GameOverHandler onGameOverE;
    static inline ObjectiveCompletedHandler onObjectiveCompletedE;
    static inline TimeWarningHandler onTimeWarningE;
    static inline TimeUpHandler onTimeUpE;
    // The pointer is passed on without ownership, as in the other events that carry one, so a
    // listener must not delete it.
    static inline NewUnitHandler onNewUnitE;
    static inline GainEffectHandler onGainEffectE;
    static inline ResetAllEffectHandler onResetAllEffectE;
    static inline PlayerDamagedHandler onPlayerDamagedE;
    static inline PlayerDestroyedHandler onPlayerDestroyedE;
    static inline PlayerRespawnedHandler onPlayerRespawnedE;
    static inline ReloadingHandler onReloadingE;
    static inline SwitchWeaponHandler onSwitchWeaponE;
    // AbilityManager raises this after storing the new selection, and only when the slot really
    // changes.
    static inline SwitchAbilityHandler onSwitchAbilityE;
    // The number is the slot the ability took when a replacement was asked for, or -1 when it was
    // simply added to the end.
    static inline NewAbilityHandler onNewAbilityE;
    static inline NewWeaponHandler onNewWeaponE;
    // The failure texts travel by reference and may be a local of the raising function, as in
    // AbilityManager's launch. A listener that wants to keep one must copy it.
    static inline FireFailHandler onFireFailE;
    static inline FireAltFailHandler onFireAltFailE;
    static inline AbilityActivationFailHandler onAbilityActivationFailE;
    static inline LevelUpHandler onPlayerLevelUpE;
    static inline PerkCurrencyHandler onPerkCurrencyE;
    static inline PerkPurchasedHandler onPerkPurchasedE;
    static inline CameraShakeHandler onCameraShakeE;

    static void OnGameMessage(const std::string& msg) { onGameMessageE.Raise(msg); }
    // The flag tells a win from a loss; AudioManager picks between two clips by it.
    static void GameOver(bool won) { onGameOverE.Raise(won); }
    static void ObjectiveCompleted() { onObjectiveCompletedE.Raise(); }
    static void TimeWarning() { onTimeWarningE.Raise(); }
    static void TimeUp() { onTimeUpE.Raise(); }
    static void NewUnit(Unit* unit) { onNewUnitE.Raise(unit); }
    static void GainEffect(Effect* effect) { onGainEffectE.Raise(effect); }
    static void ResetAllEffect() { onResetAllEffectE.Raise(); }
    static void PlayerDamaged(float dmg) { onPlayerDamagedE.Raise(dmg); }
    static void PlayerDestroyed() { onPlayerDestroyedE.Raise(); }
    static void PlayerRespawned() { onPlayerRespawnedE.Raise(); }
    static void Reloading() { onReloadingE.Raise(); }
    static void SwitchWeapon(Weapon* weapon) { onSwitchWeaponE.Raise(weapon); }
    static void SwitchAbility(Ability* ability) { onSwitchAbilityE.Raise(ability); }
    static void NewAbility(Ability* ability, int replaceIndex) { onNewAbilityE.Raise(ability, replaceIndex); }
    static void NewWeapon(Weapon* weapon, int replaceIndex) { onNewWeaponE.Raise(weapon, replaceIndex); }
    static void FireFail(const std::string& msg) { onFireFailE.Raise(msg); }
    static void FireAltFail(const std::string& msg) { onFireAltFailE.Raise(msg); }
    // The doubled ending is part of the name callers use; the event behind it has a single one.
    static void AbilityActivationFailFail(const std::string& msg) { onAbilityActivationFailE.Raise(msg); }
    static void PlayerLevelUp(UnitPlayer* player) { onPlayerLevelUpE.Raise(player); }
    static void OnPerkCurrency(int value) { onPerkCurrencyE.Raise(value); }
    static void PerkPurchased(Perk* perk) { onPerkPurchasedE.Raise(perk); }
    static void CameraShake(float mag) { onCameraShakeE.Raise(mag); }

    // These numbers are layer indices, not masks. A query mask needs the matching bit, as when
    // ArxPhysics clears the bit for layer 8 to spare the player from an explosion. They must agree
    // with the layers the objects are placed on, or such filters would pick the wrong ones.
    static constexpr int GetLayerPlayer() { return 8; }
    static constexpr int GetLayerAIUnit() { return 9; }
    static constexpr int GetLayerShootObject() { return 10; }
    static constexpr int GetLayerCollectible() { return 11; }
    static constexpr int GetLayerTrigger() { return 12; }
    static constexpr int GetLayerTerrain() { return 13; }
};

}  // namespace Corvex
