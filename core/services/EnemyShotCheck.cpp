/*
 * Checks that each range-attacking enemy template under Prefab_Corvex names a shot carrying a
 * ShootObject. Check loads every template there, passes over those without a UnitAI or without a
 * range attack, and counts the rest as shooters. A shooter is then either armed or reported, so
 * the two counts differ by the number of problems added.
 */
#include "core/services/EnemyShotCheck.h"

#include <string>

#include "core/framework/ShootObject.h"
#include "core/framework/UnitAI.h"
#include "core/services/DataCheck.h"
#include "core/services/TemplatePlace.h"
#include "platform/data/Assets.h"
#include "platform/runtime/GameObject.h"

namespace {

const DataCheck::Registration kRegistration(EnemyShotCheck::kFolder, &EnemyShotCheck::Check);

}  // namespace

void EnemyShotCheck::Check(DataCheckReport& report) {
    size_t shooters = 0;
    size_t armed = 0;
    for (const std::string& path : TemplatePlace::TemplatesUnder("Prefab_Corvex")) {
        const rs::GameObject* root = rs::Assets::LoadTemplate(path);
        const auto* enemy = root != nullptr ? root->GetComponent<Corvex::UnitAI>() : nullptr;
        // A template that fails to load is passed over here too, without a problem of its own.
        if (enemy == nullptr || !enemy->enableRangeAttack) {
            continue;
        }
        ++shooters;
        const rs::GameObject* shot = enemy->shootObject.get();
        if (shot != nullptr && shot->GetComponent<Corvex::ShootObject>() != nullptr) {
            ++armed;
            continue;
        }
        // The detail tells a missing shot from one that is named but lacks the component.
        report.Fail(DataCheckReport::FileOf(path), TemplatePlace::FieldMember(*enemy, "shootObject"), kRule,
                    shot == nullptr
                        ? "names no shot, so the enemy never fires"
                        : "is \"" + rs::Assets::NameOf(shot).first + "\", which carries no ShootObject");
    }
    report.Count("enemy shots: " + std::to_string(armed) + " of " + std::to_string(shooters) +
                 " range-attacking enemies carry their shot");
}
