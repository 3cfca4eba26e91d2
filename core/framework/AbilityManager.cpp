/*
 * Keeps the abilities the player holds as private copies of database entries and takes each from
 * selection to launch. Setup and adding fill the slot list, Select marks one slot, and launching
 * by slot asks the ability whether it is ready before activating it at a point in the world. The
 * static functions forward to the one live instance and mostly do nothing, or return a neutral
 * value, when there is none. Slot changes and refusals go out as Arx events. Each frame the
 * cooldowns run down and the number keys are read, as long as GameControl enables abilities.
 */
#include "core/framework/AbilityManager.h"

#include <optional>

#include "core/framework/Arx.h"
#include "core/framework/CameraControl.h"
#include "core/framework/GameControl.h"
#include "core/framework/UnitPlayer.h"
#include "core/framework/db/Ability.h"
#include "core/framework/db/Ability_DB.h"
#include "platform/input/Input.h"
#include "platform/input/KeyCode.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/DevLog.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/World.h"

namespace Corvex {

RS_REGISTER_COMPONENT(AbilityManager);

namespace {

// Works on a clone so that Init and later cooldown changes land on the copy and not on the
// database entry it was made from.
std::shared_ptr<Ability> InitialisedCopy(const Ability& authored) {
    auto copy = std::make_shared<Ability>(authored.Clone());
    copy->Init();
    return copy;
}

// Of the movement kinds only a teleport needs a destination from the pointer; the others launch
// from where the tank stands.
bool AimsWithPointer(const Ability& ability) {
    return ability.type == Ability::_AbilityType::AOE || ability.type == Ability::_AbilityType::Shoot ||
           (ability.type == Ability::_AbilityType::Movement &&
            ability.moveType == Ability::_MoveType::Teleport);
}

// What the pointer shows through the rig's camera; none without a rig or when the ray meets nothing.
std::optional<glm::vec3> PointedAt() {
    const rs::Camera* camera = CameraControl::GetMainCamera();
    if (!camera) {
        return std::nullopt;
    }
    rs::RaycastHit hit;
    if (!rs::Physics::Raycast(camera->ScreenPointToRay(rs::Input::mousePosition()), hit)) {
        // LaunchAbility turns this empty result into the tank's own position, so pointing at the
        // sky still launches.
        return std::nullopt;
    }
    return hit.point;
}

}  // namespace

void AbilityManager::Awake() {
    // The comparison with this lets the current holder pass; a newcomer leaves before the
    // assignment, so the first manager stays in place.
    if (instance && instance.get() != this) {
        rs::Destroy(this);
        return;
    }
    instance = this;
}

void AbilityManager::SetupAbility(const std::vector<int>& ids, bool takeAll) {
    if (!instance) {
        rs::DevLog().warn("No AbilityManager in the scene, Abilities has been disabled");
        return;
    }
    instance->_SetupAbility(ids, takeAll);
}

// Every held copy is initialised, so its effect applies and it starts ready; a listed id the
// database lacks is left out rather than held as an empty entry.
void AbilityManager::_SetupAbility(const std::vector<int>& ids, bool takeAll) {
    std::vector<std::shared_ptr<Ability>> held;
    if (takeAll) {
        for (const Ability& authored : Ability_DB::Load()) {
            held.push_back(InitialisedCopy(authored));
        }
    } else {
        for (const int id : ids) {
            // Maps an ability ID to its position in the database; the two numbers are not
            // interchangeable. Skipped IDs leave no gap: for IDs 4, 99, 7 with 99 unknown, ability
            // 7 lands in slot 1.
            const int index = Ability_DB::GetAbilityIndex(id);
            if (index < 0) {
                rs::DevLog().info("AbilityManager: no ability {} in the ability database, skipped", id);
                continue;
            }
            held.push_back(InitialisedCopy(Ability_DB::Load()[static_cast<size_t>(index)]));
        }
    }
    // The new list replaces the old one in a single step, dropping this manager's share in the
    // former abilities. A raw pointer taken earlier from GetSelectedAbility must not be used after
    // this.
    abilityList = std::move(held);
    if (!abilityList.empty()) {
        Select(0);
    }
}

// Ignores a slot that is out of range or already selected, so callers may pass unchecked numbers
// and listeners hear only real changes.
void AbilityManager::Select(int index) {
    AbilityManager* self = instance.get();
    if (!self || index < 0 || index == self->selectedID ||
        index >= static_cast<int>(self->abilityList.size())) {
        return;
    }
    // Stored before the event goes out, so a listener that asks for the selected ability already
    // gets the new one.
    self->selectedID = index;
    Arx::SwitchAbility(self->abilityList[static_cast<size_t>(index)].get());
}

void AbilityManager::AddAbility(int abilityID, int replaceID) {
    if (instance) {
        instance->_AddAbility(abilityID, replaceID);
    }
}

void AbilityManager::_AddAbility(int abilityID, int replaceID) {
    const int authored = Ability_DB::GetAbilityIndex(abilityID);
    // An unknown ID ends here, before the list or the selection is touched.
    if (authored < 0) {
        return;
    }
    std::shared_ptr<Ability> copy = InitialisedCopy(Ability_DB::Load()[static_cast<size_t>(authored)]);
    int slot = -1;
    if (replaceID >= 0) {
        for (size_t i = 0; i < abilityList.size(); ++i) {
            if (abilityList[i]->ID == replaceID) {
                slot = static_cast<int>(i);
                break;
            }
        }
    }
    // With three abilities held and replaceID found in slot 1, slot 1 is overwritten and listeners
    // get index 1. Without a replaceID the copy goes to slot 3 and they get -1.
    if (slot >= 0) {
        abilityList[static_cast<size_t>(slot)] = copy;
    } else {
        abilityList.push_back(copy);
    }
    const int newSlot = slot >= 0 ? slot : static_cast<int>(abilityList.size()) - 1;
    // Announced before Select, so listeners learn of the new ability before any switch to it.
    Arx::NewAbility(copy.get(), replaceID >= 0 ? newSlot : -1);
    Select(newSlot);
}

// The result may still be out of range: with nothing selected, -1 becomes -99. Callers therefore
// check the range after resolving, not before.
int AbilityManager::Resolve(int index) const {
    return index == kSelected ? selectedID : index;
}

std::string AbilityManager::IsAbilityReady(int index) {
    return instance ? instance->_IsAbilityReady(index) : "Invalid ability";
}

// An empty text means the ability can be launched; any other text is the reason for refusal, which
// _LaunchAbility passes on to listeners.
std::string AbilityManager::_IsAbilityReady(int index) const {
    const int slot = Resolve(index);
    if (slot < 0 || slot >= static_cast<int>(abilityList.size())) {
        return "Invalid ability";
    }
    return abilityList[static_cast<size_t>(slot)]->IsReady();
}

void AbilityManager::TriggerAbility(int abilityID) {
    if (!instance) {
        return;
    }
    const int authored = Ability_DB::GetAbilityIndex(abilityID);
    if (authored < 0) {
        return;
    }
    // This copy never enters the list and is not asked whether it is ready, so a held ability with
    // the same ID keeps its own cooldown. The manager's share ends when this function returns.
    std::shared_ptr<Ability> fresh = InitialisedCopy(Ability_DB::Load()[static_cast<size_t>(authored)]);
    LaunchAbility(*fresh);
}

void AbilityManager::LaunchAbility(Ability& ability) {
    const UnitPlayer* player = GameControl::GetPlayer();
    // Without a player there is neither a fallback position nor anyone to charge, so the ability
    // is not activated at all.
    if (!player) {
        return;
    }
    std::optional<glm::vec3> point;
    if (AimsWithPointer(ability)) {
        point = PointedAt();
    }
    ability.Activate(point.value_or(player->transform()->position()), true);
}

void AbilityManager::LaunchAbility(int index) {
    if (instance) {
        instance->_LaunchAbility(index);
    }
}

void AbilityManager::_LaunchAbility(int index) {
    const int slot = Resolve(index);
    if (slot < 0 || slot >= static_cast<int>(abilityList.size())) {
        return;
    }
    Ability& ability = *abilityList[static_cast<size_t>(slot)];
    const std::string refusal = ability.IsReady();
    if (!refusal.empty()) {
        Arx::AbilityActivationFailFail(refusal);
        return;
    }
    LaunchAbility(ability);
}

Ability* AbilityManager::GetSelectedAbility() {
    AbilityManager* self = instance.get();
    if (!self || self->selectedID < 0 || self->selectedID >= static_cast<int>(self->abilityList.size())) {
        return nullptr;
    }
    return self->abilityList[static_cast<size_t>(self->selectedID)].get();
}

// Returns the live list, not a snapshot, so later setup or adding shows through the reference and
// can invalidate iterators. The static empty list gives the reference something lasting to refer
// to when there is no manager.
const std::vector<std::shared_ptr<Ability>>& AbilityManager::GetAbilityList() {
    static const std::vector<std::shared_ptr<Ability>> none;
    return instance ? instance->abilityList : none;
}

int AbilityManager::GetAbilityCount() {
    return static_cast<int>(GetAbilityList().size());
}

int AbilityManager::GetSelectID() {
    return instance ? instance->selectedID : kNoSelection;
}

void AbilityManager::Update() {
    // While abilities are disabled the cooldowns stand still too, not just the key input.
    if (!GameControl::EnableAbility()) {
        return;
    }
    CountDownCooldowns(rs::Time::deltaTime());
    SelectByNumberKeys();
}

// Runs for every held ability, selected or not. Nothing stops the value at zero: 0.5 less a step
// of 0.6 leaves -0.1. The method can be const because it changes the abilities pointed to, not the
// list.
void AbilityManager::CountDownCooldowns(float dt) const {
    for (const std::shared_ptr<Ability>& ability : abilityList) {
        ability->currentCD -= dt;
    }
}

// Keys 1 to 9 pick slots 0 to 8 and the key 0 slot 9, as on a keyboard's number row.
void AbilityManager::SelectByNumberKeys() {
    for (int digit = 1; digit <= 9; ++digit) {
        // Relies on the digit key codes being consecutive: digit 3 gives Alpha0 + 3 and picks slot
        // 2. If several keys go down in one frame, the last one checked that names a held slot
        // wins.
        if (rs::Input::GetKeyDown(static_cast<int>(rs::KeyCode::Alpha0) + digit)) {
            Select(digit - 1);
        }
    }
    if (rs::Input::GetKeyDown(rs::KeyCode::Alpha0)) {
        Select(9);
    }
}

}  // namespace Corvex
