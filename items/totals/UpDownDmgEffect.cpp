/*
 * Fills in a marker for one changed total, writing the size of the difference after its sign: 100
 * to 140 gives "+ 40", 140 to 100 gives "- 40".
 */
#include "items/totals/UpDownDmgEffect.h"

#include "platform/runtime/ComponentRegistry.h"

RS_REGISTER_COMPONENT(UpDownDmgEffect);

void UpDownDmgEffect::Show(int oldValue, int newValue, bool isDamage) {
    IsUp = newValue > oldValue;
    if (DamageTxt) {
        DamageTxt->text =
            IsUp ? "+ " + std::to_string(newValue - oldValue) : "- " + std::to_string(oldValue - newValue);
    }
    if (AtkSprite) {
        AtkSprite->SetActive(isDamage);
    }
    if (HpSprite) {
        HpSprite->SetActive(!isDamage);
    }
}
