/*
 * Tests the projectile of each listed weapon against rules on its type, its muzzle flash and, for
 * a Beam, its fade. Check walks AllWeapons and passes each weapon to CheckShot, which finds the
 * ShootObject and runs the single-rule methods on it. Those methods return true on a pass, or file
 * one failure and return false, so one shot can break several rules in the same run. The passes
 * gather in a Tally that lives for one call of Check and ends up in a single count line.
 */
#include "skills/guns/MainGunShotCheck.h"

#include "core/framework/ShootObject.h"
#include "core/framework/db/Weapon.h"
#include "core/services/DataCheck.h"
#include "core/services/MyGameData.h"
#include "core/services/TemplatePlace.h"
#include "platform/data/Assets.h"
#include "platform/render/LineRenderer.h"
#include "platform/runtime/GameObject.h"
#include "skills/guns/FadeOutBeam.h"
#include "skills/guns/GunShotMuzzle.h"

namespace {

// Constructing this constant is what ties the folder to Check; no code here calls Check directly.
const DataCheck::Registration kRegistration(MainGunShotCheck::kFolder, &MainGunShotCheck::Check);

// A value that matches no case leaves the switch and reads "unknown", so the failure text works
// for whatever number the data holds.
const char* TypeName(Corvex::_SOType type) {
    switch (type) {
        case Corvex::_SOType::Simple:
            return "Simple";
        case Corvex::_SOType::Homing:
            return "Homing";
        case Corvex::_SOType::Beam:
            return "Beam";
        case Corvex::_SOType::Point:
            return "Point";
    }
    return "unknown";
}

}  // namespace

// CheckShot ignores this result: a wrong type shows up as a failure but not in the count line.
bool MainGunShotCheck::CheckType(const Corvex::ShootObject& shot, const std::string& file,
                                 const std::string& gun, DataCheckReport& report) {
    if (shot.type == Corvex::_SOType::Simple || shot.type == Corvex::_SOType::Beam) {
        return true;
    }
    report.Fail(file, TemplatePlace::FieldMember(shot, "type"), kTypeRule,
                "is " + std::to_string(static_cast<int>(shot.type)) + " (" + TypeName(shot.type) +
                    ") on the shot of the main gun " + gun + ", which fires with no aim");
    return false;
}

// Both components must be found on the flash object itself. The two messages keep a missing flash
// apart from a flash that lacks a component.
bool MainGunShotCheck::CheckMuzzle(const Corvex::ShootObject& shot, const std::string& file,
                                   DataCheckReport& report) {
    const rs::GameObject* flash = shot.shootEffect.get();
    if (flash != nullptr && flash->GetComponent<GunShotMuzzle>() != nullptr &&
        flash->GetComponent<rs::LineRenderer>() != nullptr) {
        return true;
    }
    report.Fail(file, TemplatePlace::FieldMember(shot, "shootEffect"), kMuzzleRule,
                flash == nullptr ? "names no muzzle flash"
                                 : "is \"" + rs::Assets::NameOf(flash).first +
                                       "\", which carries no GunShotMuzzle with a LineRenderer");
    return false;
}

// Applies to Beam shots only, which the caller has to ensure, as the type is not tested again
// here.
bool MainGunShotCheck::CheckFade(const Corvex::ShootObject& shot, const std::string& file,
                                 DataCheckReport& report) {
    const rs::GameObject* beam = shot.gameObject();
    if (beam->GetComponent<FadeOutBeam>() != nullptr && beam->GetComponent<rs::LineRenderer>() != nullptr) {
        return true;
    }
    report.Fail(file, TemplatePlace::ObjectMemberOf(*beam) + ".components", kFadeRule,
                "a Beam shot carries no FadeOutBeam with a LineRenderer, so its line never narrows");
    return false;
}

// Counts as it checks: a Simple shot with a good flash raises shots and flashing by one and leaves
// beams and fading alone.
void MainGunShotCheck::CheckShot(const Corvex::Weapon& weapon, const std::string& gun, Tally& tally,
                                 DataCheckReport& report) {
    const rs::GameObject* root = weapon.shootObject.get();
    const auto* shot = root != nullptr ? root->GetComponent<Corvex::ShootObject>() : nullptr;
    if (shot == nullptr) {
        return;  // the weapon database's check names a weapon without its shot
    }
    // Counted only once the ShootObject is found, so a weapon without one does not lower the share
    // of flashing shots. A shot shared by two weapons counts twice.
    ++tally.shots;
    const std::string file = DataCheckReport::FileOf(rs::Assets::NameOf(root).first);
    CheckType(*shot, file, gun, report);
    tally.flashing += CheckMuzzle(*shot, file, report) ? 1 : 0;
    if (shot->type == Corvex::_SOType::Beam) {
        ++tally.beams;
        tally.fading += CheckFade(*shot, file, report) ? 1 : 0;
    }
}

void MainGunShotCheck::Check(DataCheckReport& report) {
    const MyGameData* data = MyGameData::Load();
    if (data == nullptr) {
        return;  // the database's own check names the file
    }
    Tally tally;
    // Empty slots are skipped but still use up an index, so the label "AllWeapons[3]" matches the
    // position in the database.
    for (size_t i = 0; i < data->AllWeapons.size(); ++i) {
        if (const Corvex::Weapon* weapon = data->AllWeapons[i].get()) {
            CheckShot(*weapon, "AllWeapons[" + std::to_string(i) + "] (" + weapon->weaponName + ")", tally,
                      report);
        }
    }
    report.Count("main-gun shots: " + std::to_string(tally.flashing) + " of " + std::to_string(tally.shots) +
                 " flash GunShotMuzzle, " + std::to_string(tally.fading) + " of " +
                 std::to_string(tally.beams) + " beams fade");
}
