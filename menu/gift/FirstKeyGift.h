#pragma once

#include <string>

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Button.h"
#include "run/story/TutorialControl.h"

// The welcome gift after the first run: pays the starting bundle once, remembers it in the store
// and the profile, and starts the menu tutorial.
class FirstKeyGift : public rs::Component {
    RS_COMPONENT(FirstKeyGift, rs::Component)
public:
    static constexpr int kGems = 200;
    static constexpr int kCoins = 10000;
    static constexpr int kNormalKeys = 5;
    static constexpr int kGoldKeys = 3;

    rs::Ref<rs::Button> CollectBtn;
    rs::Ref<TutorialControl> TutControl;
    std::string TutKey = "TutUi";
    RS_FIELDS(RS_F(CollectBtn), RS_F(TutControl), RS_F(TutKey))

    void CollectFirstGift();

protected:
    void Start() override;

private:
    bool bound_ = false;
};
