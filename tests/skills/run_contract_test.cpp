// The run scene as shipped: every service the run flow, the shooter core and the interface reach
// in the skill layer is served by its owner there, and the bonus offers, not built yet, stay neutral.
#include <functional>
#include <string>

#include "SkillArena.h"
#include "core/framework/hooks/BonusOfferHook.h"
#include "core/framework/hooks/BoxDropHook.h"
#include "core/framework/hooks/HookSlot.h"
#include "run/EmojiBubble.h"
#include "run/SkillOffer.h"
#include "skills/avatar/UiPlayerEmoji.h"
#include "skills/buffs/BuffSkillControl.h"
#include "skills/buffs/ItemLightingDisable.h"
#include "skills/buffs/ItemSkillFireRun.h"
#include "skills/buffs/MagnetControl.h"
#include "skills/buffs/ShockWaveControl.h"
#include "skills/buffs/StartShieldCol.h"
#include "skills/guns/AutoArmWeapon.h"
#include "skills/guns/MainGunHandler.h"
#include "skills/handlers/damage_area/HandlerSkillDamageArea.h"

namespace skills_test {
namespace {

// Loads the real run scene in place of the small arena, and holds the helpers that ask whether an
// object or template carries the component a service needs.
class RunContractTest : public SkillArena {
protected:
    void SetUp() override {
        // Set ahead of the base SetUp so that the arena is prepared with the main gun; the test
        // later counts exactly one main gun handler in the world.
        withMainGun = true;
        SkillArena::SetUp();
    }
    void EnterMainGame() {
        EquipWeapon(EWeaponType::Cannon);
        ASSERT_TRUE(engine.LoadSceneNow("Main Game"));
        Frames(2);
        // The run and tank are fetched by hand because EnterArena, which the other tests use, is
        // not called here. This comes after the load and two frames, once the scene's objects
        // exist.
        run = InGameControler::Instance.get();
        tank = Corvex::GameControl::GetPlayer();
        ASSERT_NE(run, nullptr);
        ASSERT_NE(tank, nullptr);
    }
    template <class T>
    static bool Carries(const rs::GameObject* object) {
        // A null object gives false, so a service whose object is missing is reported by name and
        // does not crash the test.
        return object != nullptr && object->GetComponentInChildren<T>(true) != nullptr;
    }
    static bool CarriesBoxDrop(const char* path) {
        const rs::GameObject* box = rs::Assets::LoadTemplate(path);
        if (box == nullptr) {
            return false;
        }
        for (const auto& component : box->components()) {
            // The hook is found by a cast on each component, and only on the box's own object, so
            // a drop placed on a child would not count.
            if (dynamic_cast<const Corvex::BoxDropHook*>(component.get()) != nullptr) {
                return true;
            }
        }
        return false;
    }
    // Whether a skill record's template carries the handler that serves that record.
    static bool ServesRecord(const GameSkill& skill) {
        const rs::GameObject* object = skill.SkillObject.get();
        if (object == nullptr) {
            return false;
        }
        // A template may carry several handlers, and one with the record's id is enough; the
        // others may serve different skills.
        for (const SkillHandler* handler : object->GetComponentsInChildren<SkillHandler>(true)) {
            if (handler->CurrentSkillID == skill.SkillID) {
                return true;
            }
        }
        // Damage-area handlers are looked up separately and compared by their own id. A buff
        // control counts by its presence alone, with no id to compare, so a buff template carrying
        // the wrong control would still pass here.
        const auto* area = object->GetComponentInChildren<HandlerSkillDamageArea>(true);
        return (area != nullptr && area->CurrentSkillID == skill.SkillID) ||
               Carries<BuffSkillControl>(object);
    }
};

TEST_F(RunContractTest, EveryServiceTheRunAsksOfTheSkillLayerIsServedByItsOwner) {
    EnterMainGame();
    SelectSkillControler* controller = SelectSkillControler::_instance.get();
    ASSERT_NE(controller, nullptr);
    struct Service {
        const char* name;
        std::function<bool()> served;
    };
    // Each entry pairs a name for the failure message with a check run later in the loop. The
    // checks capture by reference, so they see the scene as it is then. Pointers are tested first
    // in each chain, because && stops before the part that would dereference them.
    const Service services[] = {
        {"the skill offer and its draws",
         [&] {
             SkillOffer& offer = Corvex::HookSlot<SkillOffer>::Get();
             // Comparing the owned list with the controller's ties the hook to this scene's
             // controller. The pool must also be non-empty, since a neutral default would have
             // nothing to offer.
             return Corvex::HookSlot<SkillOffer>::Installed() &&
                    !offer.SwitchSkillList(offer.SkillState()).empty() &&
                    offer.ListActiveSkill() == controller->ListActiveSkill;
         }},
        {"the avatar's bubble",
         [] {
             // The cast turns the avatar into its EmojiBubble base before the addresses are
             // compared, so equality means the slot holds this very avatar and not another bubble.
             return Corvex::HookSlot<EmojiBubble>::Installed() && UiPlayerEmoji::_Instant &&
                    &Corvex::HookSlot<EmojiBubble>::Get() ==
                        static_cast<EmojiBubble*>(UiPlayerEmoji::_Instant.get());
         }},
        {"the skill manager and its three holders",
         [] {
             const SkillManager* skills = SkillManager::_instant.get();
             return skills != nullptr && skills->SkillHolder && skills->SkillHolderPosFollow &&
                    skills->SkillHolderRotPosFollow;
         }},
        {"the combination manager", [] { return SkillCombineManager::_instance.get() != nullptr; }},
        {"the equipped gun's handler at level 1",
         [&] {
             // The cannon is equipped, so its gun is at position 0. The single handler in the
             // world rules out a gun that was granted twice.
             const GameSkill& gun = database->listGameSkill[0];
             return gun.SkillLevel == 1 && gun.IsObjActive &&
                    engine.world().FindObjectsOfType<MainGunHandler>().size() == 1;
         }},
        {"the tank's magnet",
         [&] { return run->MagnetObj && Carries<MagnetControl>(run->MagnetObj->gameObject()); }},
        {"the tank's auto-aim arm", [&] { return Carries<AutoArmWeapon>(tank->gameObject()); }},
        {"the shield ability object", [&] { return Carries<StartShieldCol>(run->ItemSkill_Shield.get()); }},
        {"the fire-road ability object",
         [&] { return Carries<ItemSkillFireRun>(run->ItemSkill_FireRoad.get()); }},
        {"the shock-wave ability object",
         [&] { return Carries<ShockWaveControl>(run->ItemSkill_SHockWave.get()); }},
        {"the lightning ability object",
         [&] { return Carries<ItemLightingDisable>(run->ItemSkill_Lighting.get()); }},
        {"the breakable boxes' drops",
         [] {
             return CarriesBoxDrop("Prefab_Corvex/Decor/Boxes/WoodBox") &&
                    CarriesBoxDrop("Prefab_Corvex/Decor/Boxes/SteelBox");
         }},
    };
    for (const Service& service : services) {
        // EXPECT rather than ASSERT, so one run lists every service that is missing and not just
        // the first.
        EXPECT_TRUE(service.served()) << service.name << " is left at its neutral default";
    }
    for (const GameSkill& skill : database->listGameSkill) {
        // A record that names no template is passed over here; this loop is about templates that
        // serve the wrong record.
        if (skill.SkillObject) {
            EXPECT_TRUE(ServesRecord(skill)) << skill.Name << ": its template serves another record";
        }
    }
    EXPECT_TRUE(Corvex::HookSlot<Corvex::BonusOfferHook>::Installed())
        << "the in-run bonus offers answer the gem and item pickups";
}

}  // namespace
}  // namespace skills_test
