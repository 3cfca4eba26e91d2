/*
 * Turns effect-gained events into icons that count down. NewEffect picks a free slot in itemList
 * and starts a ShowIcon routine, which follows the effect through a weak pointer and hides the
 * icon once the effect is gone, has run out or is marked expired. PlayerDestroyed raises
 * currentID, which ends the routines begun under the old number.
 */
#include "progression/ui/UIBuffIcons.h"

#include "core/framework/Arx.h"
#include "core/framework/GameControl.h"
#include "core/framework/UnitPlayer.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/GameObject.h"
#include "progression/ui/UIHUD.h"

namespace Corvex_UI {

RS_REGISTER_COMPONENT(UIBuffIcons);

void UIBuffIcons::Awake() {
    // The template becomes entry 0, the source of later clones; without it itemList stays empty
    // and NewEffect does nothing.
    if (iconTemplate) {
        itemList.emplace_back(iconTemplate.get());
        iconTemplate->SetActive(false);
    }
}

void UIBuffIcons::OnEnable() {
    Corvex::Arx::onGainEffectE.Add(this, &UIBuffIcons::NewEffect);
    Corvex::Arx::onPlayerDestroyedE.Add(this, &UIBuffIcons::PlayerDestroyed);
}

void UIBuffIcons::OnDisable() {
    Corvex::Arx::onGainEffectE.Remove(this, &UIBuffIcons::NewEffect);
    Corvex::Arx::onPlayerDestroyedE.Remove(this, &UIBuffIcons::PlayerDestroyed);
}

std::weak_ptr<Corvex::Effect> UIBuffIcons::HoldOf(const Corvex::Effect* effect) {
    if (const Corvex::UnitPlayer* tank = Corvex::GameControl::GetPlayer()) {
        for (const std::shared_ptr<Corvex::Effect>& held : tank->effectList) {
            if (held.get() == effect) {
                return held;
            }
        }
    }
    // An empty weak pointer counts as expired, so NewEffect drops an effect that is not in the
    // tank's list.
    return {};
}

void UIBuffIcons::NewEffect(Corvex::Effect* effect) {
    if (!effect || effect->ID < 0 || itemList.empty()) {
        return;
    }
    const std::weak_ptr<Corvex::Effect> hold = HoldOf(effect);
    if (hold.expired()) {
        return;
    }
    StartRoutine(ShowIcon(hold, GetUnusedItem()));
}

int UIBuffIcons::GetUnusedItem() {
    for (size_t i = 0; i < itemList.size(); ++i) {
        if (itemList[i].rootObj && !itemList[i].rootObj->activeSelf()) {
            return static_cast<int>(i);
        }
    }
    // With one entry in the list the clone is named "icon2" and gets index 1.
    itemList.push_back(
        UIObject::Clone(itemList.front().rootObj.get(), "icon" + std::to_string(itemList.size() + 1)));
    return static_cast<int>(itemList.size()) - 1;
}

rs::Routine UIBuffIcons::ShowIcon(std::weak_ptr<Corvex::Effect> effect, int index) {
    // A PlayerDestroyed after this point makes currentID differ from the saved number and ends the
    // countdown.
    const int generation = currentID;
    // A copy, because itemList may grow and move its entries while this routine waits between
    // frames.
    UIObject item = itemList[static_cast<size_t>(index)];
    if (!item.rootObj) {
        co_return;
    }
    if (const std::shared_ptr<Corvex::Effect> shown = effect.lock()) {
        if (item.imgIcon && !shown->icon.empty()) {
            item.imgIcon->SetSprite(shown->icon);
        }
        if (item.label) {
            item.label->text = UIHUD::CooldownText(shown->duration);
        }
    }
    item.rootObj->SetActive(true);
    co_await rs::NextFrame();
    while (true) {
        // Locked anew on each pass, so an effect removed during the wait is noticed here.
        const std::shared_ptr<Corvex::Effect> shown = effect.lock();
        if (!shown || shown->duration <= 0 || shown->expired || generation != currentID || !item.rootObj) {
            break;
        }
        if (item.label) {
            item.label->text = UIHUD::CooldownText(shown->duration);
        }
        co_await rs::NextFrame();
    }
    if (item.rootObj) {
        item.rootObj->SetActive(false);
    }
}

}  // namespace Corvex_UI
