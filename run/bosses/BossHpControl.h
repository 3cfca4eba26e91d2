#pragma once

#include <vector>

#include "core/framework/UnitAI.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "run/bosses/BossHpItem.h"

// The HUD area of boss bars: one bar for every boss announced while it is enabled, in spawn
// order, all removed together when the wave is over.
class BossHpControl : public rs::Component {
    RS_COMPONENT(BossHpControl, rs::Component)
public:
    rs::Ref<BossHpItem> _bossHpItem;
    static inline rs::Ref<BossHpControl> instant;
    std::vector<rs::Ref<rs::GameObject>> ListUiHp;
    RS_FIELDS(RS_F(_bossHpItem))

    void BossSpawn(Corvex::UnitAI* boss);
    // Removes every bar still there; bars already gone with their boss are skipped.
    void RemoveUiHp();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowDuelAvatar(BossHpItem& bar) const;
};
