#pragma once

#include <string>
#include <vector>

#include "core/framework/hooks/HookSlot.h"
#include "core/services/KeySave.h"
#include "menu/MenuSceneFixture.h"
#include "menu/calendar/CallNotiDaily.h"
#include "menu/calendar/DailyRewardControl.h"
#include "menu/calendar/ShopMessageWindow.h"
#include "platform/data/SaveStore.h"

namespace menu_test {

// The menu with its login calendar, and a stand-in for the shop's message window that records
// what the calendar asks it to show.
class CalendarTest : public MenuSceneTest, public ShopMessageWindow {
protected:
    void SetUp() override {
        MenuSceneTest::SetUp();
        Corvex::HookSlot<ShopMessageWindow>::Install(this);
    }
    void TearDown() override {
        Corvex::HookSlot<ShopMessageWindow>::Uninstall(this);
        MenuSceneTest::TearDown();
    }
    void ShowMessage(const std::string& text) override { messages.push_back(text); }

    void OpenCalendarMenu() {
        ReturningProfile([](UserData& profile) { profile.FirstGift = true; });
        rs::SaveStore::Default().SetBool(KeySave::FirstGift, true);
        OpenMenu();
        // The menu's shop installs its own message window; the stand-in takes the slot back.
        Corvex::HookSlot<ShopMessageWindow>::Install(this);
        const CallNotiDaily* caller = rs::FindObjectOfType<CallNotiDaily>();
        ASSERT_NE(caller, nullptr);
        calendar = caller->_Reward.get();
        ASSERT_NE(calendar, nullptr);
    }
    std::vector<int> Statuses() const {
        std::vector<int> statuses;
        for (const rs::Ref<DailyGiftItem>& tile : calendar->ListSpawnedItem) {
            statuses.push_back(tile ? tile->BtnStatusID : -1);
        }
        return statuses;
    }
    // Statuses with the first `open` tiles collectable and the rest closed.
    static std::vector<int> OpenUpTo(int open) {
        std::vector<int> statuses(14, DailyGiftItem::kClosed);
        for (int i = 0; i < open && i < 14; ++i) {
            statuses[i] = DailyGiftItem::kCollectable;
        }
        return statuses;
    }
    bool DotShown() const { return calendar->DailyNotiObject && calendar->DailyNotiObject->activeSelf(); }

    DailyRewardControl* calendar = nullptr;
    std::vector<std::string> messages;
};

}  // namespace menu_test
