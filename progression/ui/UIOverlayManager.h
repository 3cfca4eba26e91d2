#pragma once

#include <vector>

#include "core/framework/Unit.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "progression/ui/UIUnitOverlay.h"

namespace Corvex_UI {

// Gives every unit the framework announces one hit-point bar, from a pool made 20 at a time.
class UIOverlayManager : public rs::Component {
    RS_COMPONENT(UIOverlayManager, rs::Component)
public:
    static constexpr int kPoolSize = 20;

    static inline rs::Ref<UIOverlayManager> instance;

    std::vector<rs::Ref<UIUnitOverlay>> unitOverlayList;
    RS_FIELDS(RS_F(unitOverlayList))

    static void NewUnit(Corvex::Unit* unit);
    void _NewUnit(Corvex::Unit* unit);
    static UIOverlayManager* GetInstance() { return instance.get(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    UIUnitOverlay* AddCopy();
};

}  // namespace Corvex_UI
