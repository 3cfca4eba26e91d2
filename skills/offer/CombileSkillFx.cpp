/*
 * Shows three icons on Start, plays a sound after kMergeSoundAt seconds, and after unspawnTime
 * puts the icons back where they started and hides them. The two waits run as separate routines
 * started together.
 */
#include "skills/offer/CombileSkillFx.h"

#include "core/framework/AudioManager.h"
#include "core/services/KeyAudio.h"
#include "platform/runtime/ComponentRegistry.h"

RS_REGISTER_COMPONENT(CombileSkillFx);

void CombileSkillFx::SetIcons(const std::string& part1, const std::string& part2, const std::string& merged) {
    if (Image1) {
        Image1->sprite = part1;
    }
    if (Image2) {
        Image2->sprite = part2;
    }
    if (SkillMerge) {
        SkillMerge->sprite = merged;
    }
}

std::vector<rs::SpriteRenderer*> CombileSkillFx::Renderers() const {
    // This order ties each renderer to its index in StartPos; unset ones stay as null so the
    // others keep their index.
    return {Image1.get(), Image2.get(), SkillMerge.get()};
}

void CombileSkillFx::Start() {
    StartPos.clear();
    for (rs::SpriteRenderer* renderer : Renderers()) {
        // A missing renderer still takes an entry, which keeps StartPos aligned for HideLater.
        StartPos.push_back(renderer ? renderer->transform()->position() : glm::vec3(0));
        if (renderer != nullptr) {
            renderer->gameObject()->SetActive(true);
        }
    }
    StartRoutine(MergeSound());
    StartRoutine(HideLater());
}

rs::Routine CombileSkillFx::MergeSound() {
    co_await rs::WaitForSeconds{kMergeSoundAt};
    Corvex::AudioManager::PlaySound(KeyAudio::MenuUi_effcet_up);
}

rs::Routine CombileSkillFx::HideLater() {
    co_await rs::WaitForSeconds{unspawnTime};
    const std::vector<rs::SpriteRenderer*> renderers = Renderers();
    for (size_t i = 0; i < renderers.size() && i < StartPos.size(); ++i) {
        if (renderers[i] != nullptr) {
            renderers[i]->transform()->SetPosition(StartPos[i]);
            renderers[i]->gameObject()->SetActive(false);
        }
    }
}
