/*
 * Copies the authored bar for each boss announced through EvtBossSpawn and keeps the copies in
 * ListUiHp until RemoveUiHp empties it. The subscription lasts from OnEnable to OnDisable. Once
 * started, a bar follows its boss by itself in BossHpItem's Update, so nothing here refreshes it.
 */
#include "run/bosses/BossHpControl.h"

#include "core/framework/hooks/HookSlot.h"
#include "core/services/MyEventManager.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/World.h"
#include "run/bosses/DuelAvatarSource.h"
#include "run/request/PlayModeControl.h"

RS_REGISTER_COMPONENT(BossHpControl);

void BossHpControl::Awake() {
    instant = this;
}

void BossHpControl::OnEnable() {
    MyEventManager::EvtBossSpawn.Add(this, &BossHpControl::BossSpawn);
}

void BossHpControl::OnDisable() {
    MyEventManager::EvtBossSpawn.Remove(this, &BossHpControl::BossSpawn);
}

void BossHpControl::BossSpawn(Corvex::UnitAI* boss) {
    if (!_bossHpItem || boss == nullptr) {
        return;
    }
    rs::GameObject* copy =
        rs::Instantiate(_bossHpItem->gameObject(), transform()->position(), glm::quat(1, 0, 0, 0));
    copy->transform()->SetParent(transform(), true);
    // Set after parenting, so the bar ends at local scale 1 whatever the change of parent did to
    // it.
    copy->transform()->SetLocalScale({1, 1, 1});
    copy->SetActive(true);  // the authored bar waits hidden in the area
    BossHpItem* bar = copy->GetComponent<BossHpItem>();
    if (bar->bossNameText) {
        bar->bossNameText->text = boss->unitName;
    }
    bar->BossAI = boss;
    // A started bar that has no boss destroys itself on its next Update, so BossAI has to be
    // filled in by the time this is set.
    bar->IsStart = true;
    ListUiHp.emplace_back(copy);
    ShowDuelAvatar(*bar);
}

void BossHpControl::ShowDuelAvatar(BossHpItem& bar) const {
    if (!PlayModeControl::_instance || !bar.DuelAvata) {
        return;  // without a run request the avatar keeps its authored state
    }
    const bool duel = PlayModeControl::_instance->_PlayMode == MyPlayMode::DuelMode;
    // Every mode but DuelMode hides the avatar, and the sprite is fetched only for a duel.
    bar.DuelAvata->gameObject()->SetActive(duel);
    if (duel) {
        bar.DuelAvata->sprite = Corvex::HookSlot<DuelAvatarSource>::Get().DuelUserAvata();
    }
}

void BossHpControl::RemoveUiHp() {
    for (const rs::Ref<rs::GameObject>& bar : ListUiHp) {
        if (bar) {
            rs::Destroy(bar.get());
        }
    }
    ListUiHp.clear();
}
