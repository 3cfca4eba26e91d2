/*
 * Checks that the start shield in the scene carries a working turret and that enemy templates have
 * the tag the turret looks for. Check runs CheckShield first, which finds the shield through the
 * scene's InGameControler, then CheckTags, which goes through the templates on its own. Failures
 * are filed as they are found, and the numbers from both halves meet in one count line.
 */
#include "skills/guns/TurretCheck.h"

#include <string>

#include "core/framework/Arx.h"
#include "core/framework/UnitAI.h"
#include "core/services/DataCheck.h"
#include "core/services/TemplatePlace.h"
#include "platform/data/Assets.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"
#include "run/request/InGameControler.h"
#include "skills/guns/NewAutoArm.h"

namespace {

// The key gets ".json" added, while the other uses of kScene pass it without an extension.
const DataCheck::Registration kRegistration(std::string(TurretCheck::kScene) + ".json", &TurretCheck::Check);

}  // namespace

// Adds one for each object that has both the component and a trigger collider, then adds the
// counts of its children. A NewAutoArm whose collider sits on a child object does not count.
size_t TurretCheck::Turrets(const rs::GameObject& object) {
    const auto* volume = object.GetComponent<rs::Collider>();
    size_t found =
        object.GetComponent<NewAutoArm>() != nullptr && volume != nullptr && volume->isTrigger ? 1 : 0;
    for (const rs::Transform* child : object.transform()->children()) {
        found += Turrets(*child->gameObject());
    }
    return found;
}

// Looks at solid colliders as well as triggers, and goes on into the children after a failure, so
// one run names each misplaced object in the shield.
void TurretCheck::CheckLayers(const rs::GameObject& object, const std::string& file,
                              DataCheckReport& report) {
    if (object.GetComponent<rs::Collider>() != nullptr && object.layer() != Corvex::Arx::GetLayerTrigger()) {
        report.Fail(file, TemplatePlace::ObjectMemberOf(object) + ".layer", kLayerRule,
                    "is " + std::to_string(object.layer()) +
                        ", a layer shots meet, so the main gun's shells burst in it");
    }
    for (const rs::Transform* child : object.transform()->children()) {
        CheckLayers(*child->gameObject(), file, report);
    }
}

// Returns the number of turrets for the count line; 0 also stands for a scene or a shield that
// could not be found.
size_t TurretCheck::CheckShield(DataCheckReport& report) {
    const std::string file = DataCheckReport::FileOf(kScene);
    const rs::GameObject* scene = rs::Assets::LoadTemplate(kScene);
    if (scene == nullptr) {
        return 0;  // the scene check names the file
    }
    const rs::GameObject* holder = nullptr;
    const InGameControler* run = nullptr;
    // Searches only the direct children of the scene root and stops at the first match. Without a
    // match the last assignment leaves run null, which the shield lookup below relies on.
    for (const rs::Transform* child : scene->transform()->children()) {
        if ((run = child->gameObject()->GetComponent<InGameControler>()) != nullptr) {
            holder = child->gameObject();
            break;
        }
    }
    const rs::GameObject* shield = run != nullptr ? run->ItemSkill_Shield.get() : nullptr;
    if (shield == nullptr) {
        report.Fail(file,
                    holder != nullptr ? TemplatePlace::FieldMember(*run, "ItemSkill_Shield") : "template",
                    kTurretRule, "names no start shield");
        return 0;
    }
    // Layers are checked before turrets are counted, so a shield without a turret still gets its
    // layer failures.
    CheckLayers(*shield, file, report);
    const size_t turrets = Turrets(*shield);
    if (turrets == 0) {
        report.Fail(file, TemplatePlace::ObjectMemberOf(*shield), kTurretRule,
                    "holds no NewAutoArm on a trigger volume, so the shield shows no turret");
    }
    return turrets;
}

// Adds to the caller's counters without resetting them, so they must start at zero. A template
// counts as an enemy only if its root object has a UnitAI; others are passed over without a
// failure.
void TurretCheck::CheckTags(DataCheckReport& report, size_t& tagged, size_t& enemies) {
    for (const std::string& path : TemplatePlace::TemplatesUnder("Prefab_Corvex")) {
        const rs::GameObject* root = rs::Assets::LoadTemplate(path);
        if (root == nullptr || root->GetComponent<Corvex::UnitAI>() == nullptr) {
            continue;
        }
        ++enemies;
        if (root->tag() == NewAutoArm::kEnemyTag) {
            ++tagged;
            continue;
        }
        report.Fail(DataCheckReport::FileOf(path), "template.tag", kTagRule,
                    "is \"" + root->tag() + "\" on an enemy template");
    }
}

void TurretCheck::Check(DataCheckReport& report) {
    const size_t turrets = CheckShield(report);
    size_t tagged = 0;
    size_t enemies = 0;
    CheckTags(report, tagged, enemies);
    report.Count("turrets: " + std::to_string(turrets) + " on the start shield, " + std::to_string(tagged) +
                 " of " + std::to_string(enemies) + " enemy templates tagged Enemy");
}
