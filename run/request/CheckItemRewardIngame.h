#pragma once

#include "platform/runtime/Component.h"

// Hands the items won in the last run to the inventory once the menu scene is back.
class CheckItemRewardIngame : public rs::Component {
    RS_COMPONENT(CheckItemRewardIngame, rs::Component)
public:
    static constexpr float kDelay = 0.5f;
    static constexpr const char* kMenuScene = "Main Menu";

protected:
    void OnEnable() override;

private:
    static void Grant(const struct MyIten* item);
    rs::Routine HandOver();
};
