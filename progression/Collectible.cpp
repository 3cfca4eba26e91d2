/*
 * Prepares a pooled pickup, runs its timers and applies its effect. Awake resolves the database
 * lookups, OnEnable starts the optional expiry and blink routines, and OnTriggerEnter picks one
 * effect by type when an object on the player layer arrives. Collected and expired pickups both
 * leave through ObjectPoolManager::Unspawn, and OnDisable is where the registered callbacks hear
 * of it. Since the object may be reused, anything altered during one life has to be restored
 * before the next.
 */
#include "progression/Collectible.h"

#include <cmath>
#include <memory>

#include "core/framework/AbilityManager.h"
#include "core/framework/Arx.h"
#include "core/framework/ArxPhysics.h"
#include "core/framework/AttackInstance.h"
#include "core/framework/AudioManager.h"
#include "core/framework/GameControl.h"
#include "core/framework/TextOverlay.h"
#include "core/framework/UnitPlayer.h"
#include "core/framework/UnitTracker.h"
#include "core/framework/db/Effect_DB.h"
#include "core/framework/db/Weapon_DB.h"
#include "core/services/ObjectPoolManager.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Random.h"

namespace Corvex {

RS_REGISTER_COMPONENT(Collectible);

namespace {

// Rounds to the nearest whole number, halves away from zero, so 12.5 shows as 13 where a plain
// cast would give 12.
std::string Whole(float value) {
    return std::to_string(static_cast<int>(std::lround(value)));
}

}  // namespace

void Collectible::Awake() {
    if (rs::Collider* collider = GetComponent<rs::Collider>()) {
        collider->isTrigger = true;
    }
    gameObject()->SetLayer(Arx::GetLayerCollectible());
    if (type == _CollectType::Self) {
        // The weapon database replaces the configured list only when all three flags are set; a
        // fixed weapon or a hand-picked random list keeps its own entries.
        if (gainWeapon && randomWeapon && enableAllWeapon) {
            weaponList = Weapon_DB::Load();
        }
        // Empty references are dropped here so that DrawWeapon can dereference whatever it draws
        // and ApplyEffectSelf need only test for an empty list.
        std::erase_if(weaponList, [](const rs::Ref<Weapon>& weapon) { return !weapon; });
    }
    // A negative index makes ApplyEffectSelf skip the effect.
    effectIdx = Effect_DB::GetEffectIndex(effectID);
    if (triggerEffectObj) {
        ObjectPoolManager::New(triggerEffectObj.get(), 1);
    }
}

void Collectible::OnEnable() {
    if (!selfDestruct) {
        return;
    }
    StartRoutine(SelfDestruct());
    if (blinkBeforeDestroy && blinkObj) {
        StartRoutine(Blink());
    }
}

// Runs with this life only: a pickup collected earlier and handed out again gets a fresh timer.
rs::Routine Collectible::SelfDestruct() {
    co_await rs::WaitForSeconds{selfDestructDuration};
    ObjectPoolManager::Unspawn(gameObject());
}

rs::Routine Collectible::Blink() {
    // With a 5 second life and a 2 second blink this waits 3 seconds, leaving room for four cycles
    // of 0.5 seconds. A blink longer than the life is clamped to no wait, so blinking starts at
    // once. The loop below has no exit of its own and must end with the pickup's life.
    co_await rs::WaitForSeconds{std::max(0.0f, selfDestructDuration - blinkDuration)};
    while (true) {
        blinkObj->SetActive(false);
        co_await rs::WaitForSeconds{kBlinkHidden};
        blinkObj->SetActive(true);
        co_await rs::WaitForSeconds{kBlinkShown};
    }
}

void Collectible::OnDisable() {
    if (blinkObj) {
        blinkObj->SetActive(true);  // the next life starts shown
    }
    // Iterates over a copy, since a callback that changes the list would otherwise invalidate the
    // loop. The list itself is kept, so a reused pickup reports again when its next life ends.
    for (const TriggerCallback& callback : std::vector<TriggerCallback>(triggerCallbackList)) {
        if (callback) {
            callback(this);
        }
    }
}

void Collectible::OnTriggerEnter(rs::Collider& other) {
    rs::GameObject* object = other.gameObject();
    if (!object || object->layer() != Arx::GetLayerPlayer()) {
        return;
    }
    switch (type) {
        case _CollectType::Self:
            // An object on the player layer without a UnitPlayer receives no grants, yet the
            // pickup is still used up below.
            if (UnitPlayer* player = object->GetComponent<UnitPlayer>()) {
                ApplyEffectSelf(*player);
            }
            break;
        case _CollectType::AOEHostile:
            ApplyEffectAOE(&other);
            break;
        case _CollectType::AllHostile:
            ApplyEffectAll();
            break;
        case _CollectType::Ability:
            AbilityManager::TriggerAbility(abilityID);
            break;
    }
    GameControl::ColletibleCollected(this);
    AudioManager::PlaySound(triggerSFX);
    TriggeredEffect(transform()->position() + glm::vec3(0, 0.1f, 0));
    // Comes last because the steps above still read this pickup's transform and settings.
    ObjectPoolManager::Unspawn(gameObject());
}

// ---- Grants -----------------------------------------------------------------------------------

void Collectible::ShowText(const std::string& text, const glm::vec4& colour) const {
    // The random lift of 0.5 to 1.5 units makes texts from one pickup less likely to overlap.
    const glm::vec3 at = transform()->position() + glm::vec3(0, 0.5f + rs::Random::Range(0.0f, 1.0f), 0);
    TextOverlay(at, text, colour, 1);
}

void Collectible::ShowText(const std::string& text) const {
    const glm::vec3 at = transform()->position() + glm::vec3(0, 0.5f + rs::Random::Range(0.0f, 1.0f), 0);
    TextOverlay(at, text, 1);
}

void Collectible::ApplyEffectSelf(UnitPlayer& player) {
    // The grants are independent, so one pickup can give several at once. Here life is a switch:
    // GainLife is called once whether the field holds 1 or 3.
    if (life > 0) {
        GameControl::GainLife();
    }
    if (hitPoint > 0) {
        // Shows the amount GainHitPoint returns, which need not equal the configured hitPoint;
        // energy below works the same way.
        ShowText(std::string("+").append(Whole(player.GainHitPoint(hitPoint))), glm::vec4(0.3f, 1, 0.3f, 1));
    }
    if (energy > 0) {
        ShowText(std::string("+").append(Whole(player.GainEnergy(energy))), glm::vec4(0.3f, 0.3f, 1, 1));
    }
    if (credit > 0) {
        GameControl::GainCredits(credit);
        ShowText("+$" + std::to_string(credit), glm::vec4(0.5f, 0.75f, 1, 1));
    }
    if (score > 0) {
        GameControl::GainScore(score);
        ShowText(std::string("+").append(std::to_string(score)), glm::vec4(0.1f, 1, 1, 1));
    }
    // Ammo, exp and perkCurrency are compared with zero rather than tested for being positive, so
    // negative values are passed on too.
    if (ammo != 0) {
        player.GainAmmo(ammoID, ammo);
        ShowText("+ammo");
    }
    if (exp != 0) {
        player.GainExp(exp);
        ShowText("+exp", glm::vec4(1));
    }
    if (perkCurrency != 0) {
        player.GainPerkCurrency(perkCurrency);
        ShowText("+perk points", glm::vec4(1));
    }
    if (effectIdx >= 0) {
        if (std::optional<Effect> effect = Effect_DB::CloneItem(effectIdx)) {
            // Each pickup hands over its own heap copy, so the player's effect does not share
            // state with this local one.
            player.ApplyEffect(std::make_shared<Effect>(*effect));
        }
    }
    if (gainWeapon && !weaponList.empty()) {
        GrantWeapon(player);
    }
}

// Needs a non-empty weaponList, as both front() and the random index require an entry. The result
// points at the listed weapon, not at a copy.
const Weapon* Collectible::DrawWeapon(const UnitPlayer& player) const {
    if (!randomWeapon) {
        return weaponList.front().get();
    }
    const auto draw = [this] {
        return weaponList[static_cast<size_t>(rs::Random::Range(0, static_cast<int>(weaponList.size())))]
            .get();
    };
    const Weapon* drawn = draw();
    const Weapon* inHand = player.GetCurrentWeapon();
    // Tries to avoid the weapon already in hand. A single-entry list skips the loop, and the cap
    // ends it when every entry shares the held ID; after the last redraw the result stands even if
    // it matches.
    for (int again = 0; weaponList.size() > 1 && inHand && drawn->ID == inHand->ID && again < kWeaponRedraws;
         ++again) {
        drawn = draw();
    }
    return drawn;
}

void Collectible::GrantWeapon(UnitPlayer& player) const {
    const Weapon* weapon = DrawWeapon(player);
    // Add is the case that leaves both flags false; the duration is passed along for every weapon
    // type.
    const bool replace = weaponType == _WeaponType::Replacement;
    const bool temporary = weaponType == _WeaponType::Temporary;
    player.AddWeapon(weapon, replace, temporary, tempWeapDuration);
}

// ---- Attacks ----------------------------------------------------------------------------------

void Collectible::ApplyEffectAOE(const rs::Collider* playerCollider) {
    const glm::vec3 centre = transform()->position();
    // A radius of zero or less attacks no unit, but the explosion force below is still requested.
    if (aStats.aoeRadius > 0) {
        for (rs::Collider* collider : rs::Physics::OverlapSphere(centre, aStats.aoeRadius)) {
            // The collider that touched the pickup is left out, so the collector is not hit
            // through it.
            if (collider == playerCollider) {
                continue;
            }
            Unit* unit = collider->gameObject()->GetComponent<Unit>();
            if (!unit) {
                continue;
            }
            AttackInstance attack(nullptr, aStats);
            attack.isAOE = true;
            // Measured to the object's origin, not to the collider's surface: a unit offset by (3,
            // 0, 4) gets a distance of 5.
            attack.aoeDistance = glm::distance(centre, collider->gameObject()->transform()->position());
            unit->ApplyAttack(attack);
        }
    }
    ArxPhysics::ApplyExplosionForce(centre, aStats, false);
}

void Collectible::ApplyEffectAll() {
    // Works on a copy because an attack may destroy a unit and change the tracker's list during
    // the loop.
    for (Unit* unit : std::vector<Unit*>(UnitTracker::GetAllUnitList())) {
        unit->ApplyAttack(AttackInstance(nullptr, aStats));
    }
}

void Collectible::TriggeredEffect(const glm::vec3& position) {
    if (triggerEffectObj) {
        // The quaternion is the identity, w first. With automatic removal off, -1 is passed in
        // place of a duration.
        ObjectPoolManager::Spawn(triggerEffectObj.get(), position, glm::quat(1, 0, 0, 0),
                                 autoDestroyEffectObj ? effectObjActiveDuration : -1);
    }
}

}  // namespace Corvex
