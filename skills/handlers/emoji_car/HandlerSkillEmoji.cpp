/*
 * Shows the car at level 1, sets its body's size on later levels, and polls for the combination on
 * a timer that starts when the handler is enabled. The car is an existing object that is moved and
 * activated, not spawned; the saws come from the pool and are given this handler's object at each
 * spawn.
 */
#include "skills/handlers/emoji_car/HandlerSkillEmoji.h"

#include <array>

#include "core/framework/AudioManager.h"
#include "core/framework/GameControl.h"
#include "core/services/KeyAudio.h"
#include "core/services/ObjectPoolManager.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/MathUtil.h"
#include "skills/handlers/ObjectSawBlade.h"
#include "skills/handlers/emoji_car/SawColliderCombine.h"

RS_REGISTER_COMPONENT(HandlerSkillEmoji);

namespace {

// The car body's scale by level; 0 keeps the scale it has (the template's at level 1).
constexpr std::array<float, 6> kBodyScales{0, 1.2f, 0, 1.4f, 0, 2};

}  // namespace

rs::Transform* HandlerSkillEmoji::CarBody() const {
    return EmojiObj ? EmojiObj->transform()->GetChild(0) : nullptr;
}

void HandlerSkillEmoji::ApplyLevel(int level) {
    if (level == 1) {
        ShowCar();
    }
    // Scales are absolute, not multiplied together: level 2 sets 1.2, level 3 has 0 and keeps it,
    // level 4 sets 1.4.
    const float scale = kBodyScales[static_cast<size_t>(level - 1)];
    rs::Transform* body = CarBody();
    if (scale > 0 && body != nullptr) {
        body->SetLocalScale(glm::vec3(scale));
    }
}

void HandlerSkillEmoji::ShowCar() {
    Corvex::AudioManager::PlaySound(KeyAudio::Skillcar);
    if (!EmojiObj) {
        return;
    }
    if (MainCharacter) {
        const glm::vec3 tank = MainCharacter->transform()->position();
        const glm::vec3 car = EmojiObj->transform()->position();
        // The car takes the tank's x and z but keeps its own height.
        EmojiObj->transform()->SetPosition(glm::vec3(tank.x, car.y, tank.z));
    }
    EmojiObj->SetActive(true);
}

void HandlerSkillEmoji::OnHandlerEnable() {
    StartRoutine(CombineCheck());
}

rs::Routine HandlerSkillEmoji::CombineCheck() {
    co_await rs::WaitForSeconds{kFirstCheck};
    // Checks fall about 5, 9 and 13 s after enabling, so a combination made at 6 s fires its first
    // ring at 9 s.
    while (true) {
        if (CombinationMade(kCombinationPosition)) {
            swawnFc();
        }
        co_await rs::WaitForSeconds{kCheckPeriod};
    }
}

void HandlerSkillEmoji::swawnFc() {
    MainCharacter = Corvex::GameControl::GetPlayer();
    rs::Transform* body = CarBody();
    if (!SawTrapPrefab || body == nullptr) {
        return;
    }
    const glm::vec3 from = body->position();
    for (int i = 0; i < kRingSaws; ++i) {
        rs::GameObject* carrier =
            ObjectPoolManager::Spawn(SawTrapPrefab.get(), from, rs::Math::Euler(0, RotNumber, 0));
        auto* blade = carrier != nullptr ? carrier->GetComponent<ObjectSawBlade>() : nullptr;
        if (blade != nullptr && blade->sawObj) {
            if (auto* saw = blade->sawObj->GetComponent<SawColliderCombine>()) {
                saw->parrent = gameObject();
            }
        }
        // Advances even when no saw was spawned, so the others keep their angles; six steps of 60
        // make a full turn, and each ring starts at the same heading.
        RotNumber += kRingStep;
    }
}
