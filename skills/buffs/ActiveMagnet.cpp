/*
 * Starts a switch-off timer each time it is enabled, and until then pulls entering experience
 * items towards its own position. Items that arrive are handed to the MagnetControl in Parrent.
 */
#include "skills/buffs/ActiveMagnet.h"

#include "platform/physics/Collider.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/Time.h"
#include "run/CollectibleItem.h"

RS_REGISTER_COMPONENT(ActiveMagnet);

void ActiveMagnet::OnEnable() {
    Trigger::OnEnable();
    StartRoutine(SwitchOffLater());
}

rs::Routine ActiveMagnet::SwitchOffLater() {
    co_await rs::WaitForSeconds{ActiveTime};
    gameObject()->SetActive(false);
}

void ActiveMagnet::OnTriggerEnter(rs::Collider& other) {
    auto* item = other.gameObject()->GetComponent<CollectibleItem>();
    if (item == nullptr || item->_collectType != CollectType::Exp) {
        return;
    }
    // The callback holds its own reference instead of this object, and tests it on arrival, since
    // the pull takes 0.45 seconds.
    rs::Ref<MagnetControl> magnet = Parrent;
    MagnetControl::Pull(*item, transform()->position(), kPullSeconds, [magnet](CollectibleItem& pulled) {
        if (magnet) {
            magnet->ExpCollectOnly(pulled);
        }
    });
}
