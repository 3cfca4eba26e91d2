#pragma once

#include <memory>
#include <vector>

#include "core/framework/db/Effect.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "progression/ui/UIObject.h"

namespace Corvex_UI {

// One icon with a countdown for each timed effect the tank gains; icons are reused once hidden and
// cloned from the first when all are shown.
class UIBuffIcons : public rs::Component {
    RS_COMPONENT(UIBuffIcons, rs::Component)
public:
    int currentID = 0;
    rs::Ref<rs::GameObject> iconTemplate;
    std::vector<UIObject> itemList;
    RS_FIELDS(RS_F(iconTemplate))

    void NewEffect(Corvex::Effect* effect);
    int GetUnusedItem();
    void PlayerDestroyed() { currentID += 1; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    rs::Routine ShowIcon(std::weak_ptr<Corvex::Effect> effect, int index);
    // The tank's own hold on the effect, so a removed effect is seen as gone.
    static std::weak_ptr<Corvex::Effect> HoldOf(const Corvex::Effect* effect);
};

}  // namespace Corvex_UI
