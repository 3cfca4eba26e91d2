/*
 * Captures the beam's authored size once in Awake and scales from those stored values when lit, so
 * repeated lighting does not compound the factor. Separately, a loop begun in Start flashes random
 * collider pieces while IsActive is set. Their hits come back through SetDamage and go to the
 * handler on parrent.
 */
#include "skills/handlers/laser_blade/LaserbladeObject.h"

#include "platform/render/ParticleSystem.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/Random.h"
#include "skills/handlers/laser_blade/HandlerSkillLaserBlade.h"

RS_REGISTER_COMPONENT(LaserbladeObject);

void LaserbladeObject::Awake() {
    for (const rs::Ref<rs::GameObject>& piece : ListColider) {
        if (piece) {
            piece->SetActive(false);
        }
    }
    rs::Transform* root = transform();
    // The groups are found by child order, so reordering the blade's children swaps beam and
    // colliders. A missing child leaves its group null, which later calls skip.
    ParticleGroup = root->childCount() > 0 ? root->GetChild(0)->gameObject() : nullptr;
    ColliderGroup = root->childCount() > 1 ? root->GetChild(1)->gameObject() : nullptr;
    if (ParticleGroup) {
        if (const auto* beam = ParticleGroup->GetComponent<rs::ParticleSystem>()) {
            PModul = beam->startSize3D ? beam->startSizeXYZ : glm::vec3(beam->startSize);
            Zscale = beam->shapeScale.z;
        }
    }
}

void LaserbladeObject::Start() {
    StartRoutine(ResetCollider());
}

float LaserbladeObject::HandlerScale() const {
    const auto* handler = parrent ? parrent->GetComponent<HandlerSkillLaserBlade>() : nullptr;
    return handler != nullptr ? handler->ScaleBlade : 1.0f;
}

void LaserbladeObject::EnableFx() {
    const float s = HandlerScale();
    if (ColliderGroup) {
        ColliderGroup->transform()->SetLocalScale(glm::vec3(1, 1, s));
    }
    if (ParticleGroup) {
        if (auto* beam = ParticleGroup->GetComponent<rs::ParticleSystem>()) {
            beam->SetStartSize(s * PModul);
            // With an authored length of 4 and a factor of 1.5, the shape becomes 6 long and is
            // centred at 3, which keeps its near end at 0.
            beam->shapeScale.z = s * Zscale;
            // The beam starts at the blade's root and grows forward.
            beam->shapePosition = glm::vec3(0, 0, s * Zscale * 0.5f);
        }
    }
    ShowGroups(true);
}

void LaserbladeObject::disableFx() {
    ShowGroups(false);
}

void LaserbladeObject::ShowGroups(bool shown) {
    if (ParticleGroup) {
        ParticleGroup->SetActive(shown);
    }
    if (ColliderGroup) {
        ColliderGroup->SetActive(shown);
    }
}

void LaserbladeObject::SetDamage(Corvex::UnitAI* unitAI) {
    if (auto* handler = parrent ? parrent->GetComponent<HandlerSkillLaserBlade>() : nullptr) {
        handler->ApplyDamage(unitAI);
    }
}

rs::Routine LaserbladeObject::ResetCollider() {
    while (true) {
        co_await rs::WaitForSeconds{kFlickerEvery};
        if (IsActive && !ListColider.empty()) {
            // Range leaves out its upper end, so piece is a valid index. By the timers, a piece
            // lit at 0.06 s goes dark at 0.10 s, before the next one at 0.12 s.
            const int piece = rs::Random::Range(0, static_cast<int>(ListColider.size()));
            if (ListColider[static_cast<size_t>(piece)]) {
                ListColider[static_cast<size_t>(piece)]->SetActive(true);
            }
            StartRoutine(DisableColider(piece));
        }
    }
}

rs::Routine LaserbladeObject::DisableColider(int ID) {
    co_await rs::WaitForSeconds{kPieceShown};
    // The piece is looked up again by index after the wait, so ListColider must not shrink in
    // between.
    if (const rs::Ref<rs::GameObject>& piece = ListColider[static_cast<size_t>(ID)]) {
        piece->SetActive(false);
    }
}
