/*
 * Walks every template in the data directory, finds the shots in each object tree and tests their
 * muzzle and hit effects for a way back to the pool. Check gathers the shots and keeps the totals,
 * ForEachShot does the descent, and CheckEffect judges one effect and reports it when it fails. An
 * effect passes through either of two routes: the shot returns it after a positive time, or the
 * effect carries its own positive UnSpawnTime.
 */
#include "core/services/ShotEffectCheck.h"

#include <functional>

#include "core/framework/ShootObject.h"
#include "core/services/DataCheck.h"
#include "core/services/TemplatePlace.h"
#include "core/services/UnspawnObject.h"
#include "platform/data/Assets.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"

namespace {

const DataCheck::Registration kRegistration(ShotEffectCheck::kFolder, &ShotEffectCheck::Check);

// Visits the object itself before its children, depth first, with at most one visit per object.
// Shots nested at any depth are reached, not just one on the template's root.
void ForEachShot(const rs::GameObject& object, const std::function<void(const Corvex::ShootObject&)>& visit) {
    if (const auto* shot = object.GetComponent<Corvex::ShootObject>()) {
        visit(*shot);
    }
    for (const rs::Transform* child : object.transform()->children()) {
        ForEachShot(*child->gameObject(), visit);
    }
}

}  // namespace

bool ShotEffectCheck::CheckEffect(const Corvex::ShootObject& shot, const std::string& file, const char* field,
                                  const char* flag, const rs::GameObject* effect, bool returnedByShot,
                                  DataCheckReport& report) {
    // A shot without this effect has nothing to return, so it passes; Check tests for null itself
    // so that such a slot is not counted as returning.
    if (effect == nullptr || returnedByShot) {
        return true;
    }
    // The component alone is not enough: an UnSpawnTime of 0 or less fails like a missing
    // component, and the message below tells the two cases apart.
    const auto* unspawn = effect->GetComponent<UnspawnObject>();
    if (unspawn != nullptr && unspawn->UnSpawnTime > 0) {
        return true;
    }
    const std::string name = rs::Assets::NameOf(effect).first;
    report.Fail(file, TemplatePlace::FieldMember(shot, field), kRule,
                "is \"" + name + "\", which " +
                    (unspawn != nullptr ? "returns after no time" : "carries no UnspawnObject") +
                    " and is not returned by the shot (" + flag + " off), so it never goes back to the pool");
    return false;
}

void ShotEffectCheck::Check(DataCheckReport& report) {
    size_t shots = 0;
    size_t effects = 0;
    size_t returning = 0;
    // The empty folder name means the whole data directory, so shots outside kFolder are checked
    // too.
    for (const std::string& path : TemplatePlace::TemplatesUnder("")) {
        const rs::GameObject* root = rs::Assets::LoadTemplate(path);
        if (root == nullptr) {
            continue;  // the loading names the file
        }
        const std::string file = DataCheckReport::FileOf(path);
        ForEachShot(*root, [&](const Corvex::ShootObject& shot) {
            ++shots;
            // Both effects of a shot go through the same test, one row each. The flag counts only
            // together with a positive duration: with destroyHitEffect on and destroyHitDuration
            // 0, returnedByShot is false and the hit effect must return by itself.
            const struct {
                const char* field;
                const char* flag;
                const rs::GameObject* effect;
                bool returnedByShot;
            } uses[] = {
                {"shootEffect", "destroyShootEffect", shot.shootEffect.get(),
                 shot.destroyShootEffect && shot.destroyShootDuration > 0},
                {"hitEffect", "destroyHitEffect", shot.hitEffect.get(),
                 shot.destroyHitEffect && shot.destroyHitDuration > 0},
            };
            for (const auto& use : uses) {
                // Only effects that are set enter the totals. A shot with no muzzle effect and a
                // hit effect whose UnSpawnTime is 2 adds 1 to effects, 1 to returning and 1 to
                // shots; were that time 0, returning would stay as it was.
                effects += use.effect != nullptr ? 1 : 0;
                returning += use.effect != nullptr && CheckEffect(shot, file, use.field, use.flag, use.effect,
                                                                  use.returnedByShot, report)
                                 ? 1
                                 : 0;
            }
        });
    }
    report.Count("shot effects: " + std::to_string(returning) + " of " + std::to_string(effects) +
                 " (muzzle, hit) return to the pool, " + std::to_string(shots) + " shots");
}
