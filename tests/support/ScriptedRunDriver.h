#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/framework/GameControl.h"
#include "core/framework/UnitAI.h"
#include "core/framework/UnitPlayer.h"
#include "core/services/MyEventManager.h"
#include "core/services/ObjectPoolManager.h"
#include "live/offers/GemBonusOffer.h"
#include "live/offers/ItemRollOffer.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"
#include "platform/runtime/World.h"
#include "run/CollectibleItem.h"
#include "run/gates/GateWayControl.h"
#include "run/waves/SpawnControler.h"
#include "skills/offer/BtnSelectSkill.h"
#include "skills/offer/SelectSkillControler.h"

namespace test_support {

// Plays a run headless through the wave director: the tank never dies and drives into the first
// gate of each set once it has risen. By default every director enemy is destroyed a set time
// after it came in and opening-pick orbs are collected as the tank's magnet would; with
// Killing::GunAndSkills nothing is killed or collected by script: the main gun and the skills
// fight, and the tank backs away from an enemy that closes in, else drives over the pickups lying
// about so that its magnet takes them, else closes in on the nearest enemy. Call
// Step() after every engine frame; the rows fought and the rooms met are logged in order. A
// level-up's card popup is answered with a card (the first, or with Cards::Damage the one adding
// most damage) or closed when it offers none, so a run never stays stopped; each card taken is
// logged as "pick <SkillID> level <L>".
class ScriptedRunDriver {
public:
    enum class Killing { Scripted, GunAndSkills };

    struct Settings {
        float killAfter = 0.5f;   // seconds between an enemy coming in and its destruction
        float gateAfter = 1.0f;   // seconds a gate set stands before the tank drives in
        float pickEvery = 0.25f;  // seconds between two opening-pick orbs collected
        Killing killing = Killing::Scripted;
        float pickupWait = 8.0f;  // gun mode: longest a gate waits for the pickups still lying about
        // Gun mode: the tank stays within the square the enemies come into; without it a flight
        // can carry it through the arena's walls, out of the chasers' reach.
        bool keepInArena = false;
        // The card taken at a level-up: the first one, or the one a player building damage picks
        // (the main gun, then attack, then the active skills), rerolling once when none is offered.
        enum class Cards { First, Damage } cards = Cards::First;
    };

    ScriptedRunDriver() = default;
    explicit ScriptedRunDriver(Settings settings) : settings_(settings) {}

    std::vector<int> fights;                           // rows whose fight started
    std::vector<std::pair<int, ENextWaveType>> rooms;  // rows a room stood on, and its kind
    int kills = 0;
    int gatesEntered = 0;
    int orbsCollected = 0;
    int cardsTaken = 0;
    std::vector<std::string> log;  // the cards taken, then (on request) the skills owned

    void Step() {
        pickupsRead_ = false;
        SpawnControler* director = SpawnControler::_instance.get();
        if (director == nullptr) {
            return;
        }
        const float now = rs::Time::time();
        KeepTankAlive();
        LogFightStart(*director);
        if (settings_.killing == Killing::Scripted) {
            KillDueEnemies(*director, now);
            CollectOpeningOrb(*director, now);
        } else if (!InRoom(*director)) {
            DriveTowardPickupOrEnemy(*director);
        }
        EnterFirstGate(*director, now);
        TakeCard();
        AnswerBonusOffers();
    }

    // Ends the log with every skill the run owns, in the order they came, and its level.
    void LogOwnedSkills() {
        const SelectSkillControler* offer = SelectSkillControler::_instance.get();
        if (offer == nullptr) {
            return;
        }
        for (const GameSkill* skill : offer->ListActiveSkill) {
            if (skill != nullptr) {
                log.push_back("owned " + std::to_string(skill->SkillID) + " level " +
                              std::to_string(skill->SkillLevel));
            }
        }
    }

private:
    static void KeepTankAlive() {
        if (Corvex::UnitPlayer* tank = Corvex::GameControl::GetPlayer()) {
            tank->hitPoint = tank->hitPointFull;
        }
    }

    // A fight has started when the director plans enemies while no fight of that row was logged.
    void LogFightStart(const SpawnControler& director) {
        const bool fighting = !director.IsEndWave && director.TotalEnemyInWave > 0;
        if (fighting && loggedRow_ != director.CurrentWave) {
            loggedRow_ = director.CurrentWave;
            fights.push_back(director.CurrentWave);
        }
    }

    void KillDueEnemies(SpawnControler& director, float now) {
        std::unordered_map<Corvex::UnitAI*, float> alive;
        std::vector<rs::Ref<Corvex::UnitAI>> due;
        for (const auto& entry : director.ListActiveEnemy) {
            Corvex::UnitAI* enemy = entry.get();
            if (enemy == nullptr || enemy->IsDestroyed()) {
                continue;
            }
            const auto known = cameIn_.find(enemy);
            const float since = known != cameIn_.end() ? known->second : now;
            alive.emplace(enemy, since);
            if (now - since >= settings_.killAfter) {
                due.emplace_back(enemy);
            }
        }
        cameIn_ = std::move(alive);
        for (const rs::Ref<Corvex::UnitAI>& enemy : due) {
            if (enemy && !enemy->IsDestroyed()) {
                enemy->ApplyDamage(enemy->hitPoint + 1e9f);
                kills += enemy && enemy->IsDestroyed() ? 1 : 0;
            }
        }
    }

    // The bonus popups a boss's pickups open are closed without taking them, so the run's
    // payouts are the rooms' and the results' alone.
    void AnswerBonusOffers() {
        GemBonusOffer* gem = Found(gemOffer_);
        if (gem != nullptr && gem->popupX2Gem && gem->popupX2Gem->activeSelf()) {
            gem->checkCloseGemx2();
        }
        ItemRollOffer* roll = Found(rollOffer_);
        if (roll != nullptr && roll->PopupUprareItem && roll->PopupUprareItem->activeSelf()) {
            roll->checkCloseItemRoll();
        }
    }
    // The scene's one component of a kind, looked up again only once the one kept is gone.
    template <typename T>
    static T* Found(rs::Ref<T>& kept) {
        if (!kept) {
            kept = rs::Ref<T>(rs::FindObjectOfType<T>());
        }
        return kept.get();
    }

    void TakeCard() {
        SelectSkillControler* offer = SelectSkillControler::_instance.get();
        if (offer == nullptr || !offer->PopupShown() || !offer->BtnGroupObj) {
            return;
        }
        BtnSelectSkill* chosen = nullptr;
        int best = std::numeric_limits<int>::max();
        for (rs::Transform* card : offer->BtnGroupObj->children()) {
            BtnSelectSkill* button = card->gameObject()->GetComponent<BtnSelectSkill>();
            if (button == nullptr || !card->gameObject()->activeInHierarchy()) {
                continue;
            }
            const int rank =
                settings_.cards == Settings::Cards::First ? 0 : DamageRank(*offer, button->BtnID);
            if (rank < best) {
                best = rank;
                chosen = button;
            }
        }
        if (chosen != nullptr && best >= kRerollFromRank && !rerolled_ && offer->BtnReset &&
            offer->BtnReset->activeInHierarchy()) {
            rerolled_ = true;
            offer->ResetBtnClick();
            return;  // the new cards are read after the next frame
        }
        if (chosen != nullptr) {
            ++cardsTaken;
            rerolled_ = false;
            const int skillID = chosen->BtnID;
            chosen->ClickBtn();
            LogPick(*offer, skillID);
            return;
        }
        if (offer->ClosePopupBtn && offer->ClosePopupBtn->activeInHierarchy()) {
            rerolled_ = false;
            offer->ClosePopup();
        }
    }

    // How much a card adds to the damage the tank deals, as a player reads it (lower is better):
    // the main gun's next level, attack, a damage skill already owned, crits, a new damage skill,
    // then the rest.
    static int DamageRank(const SelectSkillControler& offer, int skillID) {
        const GameSkill* skill = nullptr;
        for (const GameSkill* shown : offer.IDSkillSelects) {
            if (shown != nullptr && shown->SkillID == skillID) {
                skill = shown;
            }
        }
        if (skill == nullptr) {
            return kRerollFromRank;
        }
        if (skill == offer.WeaponSkill ||
            (offer.WeaponSkill && skill->SkillID == offer.WeaponSkill->SkillID)) {
            return 0;
        }
        if (skill->Name == "Attack Up") {
            return 1;
        }
        const bool active = skill->skillType == EGameSkillType::ActiveSkill;
        if (active && skill->SkillLevel > 0) {
            return 2;
        }
        if (skill->Name == "Crit Chance") {
            return 3;
        }
        if (active) {
            return 4;
        }
        return skill->Name == "Cooldown" ? 5 : 6;
    }
    static constexpr int kRerollFromRank = 4;

    void LogPick(const SelectSkillControler& offer, int skillID) {
        for (const GameSkill* skill : offer.ListActiveSkill) {
            if (skill != nullptr && skill->SkillID == skillID) {
                log.push_back("pick " + std::to_string(skillID) + " level " +
                              std::to_string(skill->SkillLevel));
                return;
            }
        }
        log.push_back("pick " + std::to_string(skillID) + " level ?");
    }

    // While a room stands the room visitor moves the tank.
    static bool InRoom(const SpawnControler& director) {
        for (const rs::Ref<rs::GameObject>& room : director.ListSpawnedBuild) {
            if (room) {
                return true;
            }
        }
        return false;
    }

    // A pickup the magnet can still take: lying in the field and not being pulled in.
    static bool Takeable(const CollectibleItem& item) {
        return !item.IsCollect && item._collectType != CollectType::Bomb &&
               item.gameObject()->activeInHierarchy();
    }
    // The pickups active in the scene, read at most once a step: a scan of the whole scene costs
    // about as much as the frame itself.
    const std::vector<CollectibleItem*>& Pickups() {
        if (!pickupsRead_) {
            pickups_ = rs::FindObjectsOfType<CollectibleItem>();
            pickupsRead_ = true;
        }
        return pickups_;
    }
    CollectibleItem* NearestPickup(const glm::vec3& from) {
        CollectibleItem* nearest = nullptr;
        float best = std::numeric_limits<float>::max();
        for (CollectibleItem* item : Pickups()) {
            if (!Takeable(*item)) {
                continue;
            }
            const glm::vec3 offset = item->transform()->position() - from;
            const float distance = offset.x * offset.x + offset.z * offset.z;
            if (distance < best) {
                best = distance;
                nearest = item;
            }
        }
        return nearest;
    }

    // The tank drives at its own speed away from an enemy that came too close (chasers would
    // otherwise crowd round it), toward the nearest pickup, for the magnet to take it, or else
    // closes in on the nearest enemy that stands beyond the gun's reach, as a player would.
    void DriveTowardPickupOrEnemy(const SpawnControler& director) {
        Corvex::UnitPlayer* tank = Corvex::GameControl::GetPlayer();
        if (tank == nullptr) {
            return;
        }
        const float bound = settings_.keepInArena ? director.ArenaHalfSize : 0.0f;
        const glm::vec3 at = tank->transform()->position();
        const Corvex::UnitAI* enemy = director.GetCloseEnemy();
        if (enemy != nullptr && glm::distance(enemy->transform()->position(), at) < kKiteDistance) {
            DriveToward(*tank, at + FleeHeading(at, enemy->transform()->position(), bound), 0, bound);
        } else if (const CollectibleItem* pickup = NearestPickup(at)) {
            DriveToward(*tank, pickup->transform()->position(), 0, bound);
        } else if (enemy != nullptr) {
            DriveToward(*tank, enemy->transform()->position(), kCloseInDistance, bound);
        }
    }
    static constexpr float kCloseInDistance = 8;
    static constexpr float kKiteDistance = 5;
    static constexpr float kWallMargin = 6;  // nearer a side than this, a flight also turns inward
    // Away from the enemy (as far as it stands, as before); within a bound, turned toward the
    // middle near a side so that the tank is not pinned there.
    static glm::vec3 FleeHeading(const glm::vec3& at, const glm::vec3& enemy, float bound) {
        glm::vec3 away = at - enemy;
        if (bound <= 0) {
            return away;
        }
        away.y = 0;
        if (glm::length(away) > 1e-4f) {
            away = glm::normalize(away);
        }
        const auto inward = [bound](float coordinate) {
            const float nearness =
                std::clamp((std::abs(coordinate) - (bound - kWallMargin)) / kWallMargin, 0.0f, 1.0f);
            return coordinate > 0 ? -nearness : nearness;
        };
        away.x += inward(at.x);
        away.z += inward(at.z);
        return away;
    }
    // A move is a teleport, which walls do not stop: within a bound (above 0) it stops at the
    // square of that half size round the arena's middle.
    static void DriveToward(Corvex::UnitPlayer& tank, const glm::vec3& point, float stopAt, float bound) {
        const glm::vec3 at = tank.transform()->position();
        glm::vec3 offset = point - at;
        offset.y = 0;
        const float distance = glm::length(offset) - stopAt;
        const float step = tank.moveSpeed * rs::Time::deltaTime();
        if (distance <= 1e-4f) {
            return;
        }
        glm::vec3 next = at + glm::normalize(offset) * std::min(step, distance);
        if (bound > 0) {
            next.x = std::clamp(next.x, -bound, bound);
            next.z = std::clamp(next.z, -bound, bound);
        }
        tank.transform()->SetPosition(next);
    }

    void CollectOpeningOrb(SpawnControler& director, float now) {
        if (!director.OpeningPickOpen() || now - lastPick_ < settings_.pickEvery) {
            return;
        }
        for (CollectibleItem* orb : Pickups()) {
            if (orb->_collectType != CollectType::GameSkill || !orb->gameObject()->activeInHierarchy()) {
                continue;
            }
            lastPick_ = now;
            ++orbsCollected;
            director.AddFirstSelectSkill();
            MyEventManager::OnChooseSkillEvent(orb->_gameSkill.SkillID);
            ObjectPoolManager::Unspawn(orb->gameObject());
            return;
        }
    }

    void EnterFirstGate(SpawnControler& director, float now) {
        GateWayControl* gate = nullptr;
        for (const auto& entry : director.listGateWay) {
            if (entry && entry->ColliderEnabled()) {
                gate = entry.get();
                break;
            }
        }
        if (gate == nullptr) {
            gateSeen_ = -1;
            return;
        }
        if (gateSeen_ < 0) {
            gateSeen_ = now;
        }
        if (now - gateSeen_ < settings_.gateAfter) {
            return;
        }
        if (settings_.killing == Killing::GunAndSkills && now - gateSeen_ < settings_.pickupWait) {
            if (const Corvex::UnitPlayer* tank = Corvex::GameControl::GetPlayer();
                tank != nullptr && NearestPickup(tank->transform()->position()) != nullptr) {
                return;  // the pickups of the fight are taken first
            }
        }
        const ENextWaveType kind = gate->_eNextWave;
        if (Corvex::UnitPlayer* tank = Corvex::GameControl::GetPlayer()) {
            tank->transform()->SetPosition(gate->transform()->position());
        }
        gate->TankEntered();
        gateSeen_ = -1;
        ++gatesEntered;
        if (LeadsIntoRoom(kind)) {
            rooms.emplace_back(director.CurrentWave, kind);
        }
    }

    Settings settings_;
    std::unordered_map<Corvex::UnitAI*, float> cameIn_;
    int loggedRow_ = -1;
    float lastPick_ = -1e9f;
    float gateSeen_ = -1;
    bool rerolled_ = false;                  // the cards now shown were rerolled
    std::vector<CollectibleItem*> pickups_;  // read in this step; never kept past it
    bool pickupsRead_ = false;
    rs::Ref<GemBonusOffer> gemOffer_;
    rs::Ref<ItemRollOffer> rollOffer_;
};

}  // namespace test_support
