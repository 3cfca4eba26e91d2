/*
 * Runs one bomb from fuse to blast to its return to the pool. OnEnable starts three independent
 * timers that all count from the same moment: one blasts, one closes the damage volume and one
 * restores the bomb and hands it back. The authored particle sizes are kept across uses, so a
 * reused bomb starts from the same base.
 */
#include "skills/handlers/bomb/SkillObjBomb.h"

#include "core/framework/AudioManager.h"
#include "core/services/KeyAudio.h"
#include "core/services/ObjectPoolManager.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/Random.h"
#include "run/CollectibleItem.h"
#include "skills/SkillHandler.h"
#include "skills/handlers/bomb/HandlerSkillBomb.h"

RS_REGISTER_COMPONENT(SkillObjBomb);

void SkillObjBomb::Start() {
    // The authored sizes, once per instance, so each blast scales from them and not from the last blast.
    if (sizesRecorded_) {
        return;
    }
    sizesRecorded_ = true;
    for (const rs::Ref<rs::ParticleSystem>& particles : StartParticle) {
        // An empty slot still stores 1, so both lists keep the same indexes for Blast.
        _ListMainModulSize.push_back(particles ? particles->startSize : 1.0f);
    }
}

void SkillObjBomb::OnEnable() {
    StartRoutine(WaitBomb());
    StartRoutine(Waitdeactivetrigger());
    StartRoutine(WaitDestroy());
}

void SkillObjBomb::OnDisable() {
    // Stops timers left from this use, so they cannot fire in the next one.
    StopAllRoutines();
}

void SkillObjBomb::ShowTrigger(bool shown) {
    if (damageTrigger) {
        damageTrigger->gameObject()->SetActive(shown);
    }
}

rs::Routine SkillObjBomb::WaitBomb() {
    co_await rs::WaitForSeconds{BombActiveTime};
    Blast();
}

rs::Routine SkillObjBomb::Waitdeactivetrigger() {
    // Counted from the enable, not from the blast, hence the fuse time in the sum.
    co_await rs::WaitForSeconds{BombActiveTime + fxTime};
    ShowTrigger(false);
}

rs::Routine SkillObjBomb::WaitDestroy() {
    // allTime has to outlast the fuse plus fxTime for the full blast, as the volume is closed here
    // regardless of the other timers.
    co_await rs::WaitForSeconds{allTime};
    ShowTrigger(false);
    if (bombObj) {
        // Blast hid the body, so it is shown again for the next drop.
        bombObj->SetActive(true);
    }
    ObjectPoolManager::Unspawn(gameObject());
}

void SkillObjBomb::Blast() {
    Start();  // a bomb that blasts before its first frame still scales from the authored sizes
    if (bombObj) {
        bombObj->SetActive(false);
    }
    if (damageTrigger) {
        damageTrigger->transform()->SetLocalScale(glm::vec3(BombScale));
    }
    ShowTrigger(true);
    for (size_t i = 0; i < StartParticle.size(); ++i) {
        if (rs::ParticleSystem* particles = StartParticle[i].get()) {
            // An authored size of 2 at scale 1.3 gives 2.6 on each blast; scaling the last result
            // would give 3.38 the second time.
            particles->startSize = _ListMainModulSize[i] * BombScale;
            particles->Play();
        }
    }
    Corvex::AudioManager::PlaySound(KeyAudio::SkillBomb);
    if (SkillHandler::CombinationMade(HandlerSkillBomb::kCombinationPosition)) {
        DropCoin();
    }
}

void SkillObjBomb::DropCoin() {
    // A roll below kCoinFrom drops nothing, and neither does a bomb without a coin template.
    if (rs::Random::Range(0, kCoinRolls) < kCoinFrom || !CoinObject) {
        return;
    }
    rs::GameObject* coin = ObjectPoolManager::Spawn(CoinObject.get(), transform()->position(), glm::quat(1, 0, 0, 0));
    if (auto* item = coin->GetComponent<CollectibleItem>()) {
        item->CollectValue = rs::Random::Range(kCoinValueMin, kCoinValueEnd);
    }
}
