#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "core/services/KeySave.h"
#include "core/services/Wallet.h"
#include "menu/MenuWindowFixture.h"
#include "menu/calendar/CallNotiDaily.h"
#include "menu/calendar/DailyRewardControl.h"
#include "menu/chapters/PopupLevelSelect.h"
#include "menu/gift/FirstKeyGift.h"
#include "menu/settings/SettingControl.h"
#include "menu/shop/CashShopControl.h"
#include "platform/data/SaveStore.h"
#include "platform/runtime/Transform.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiImage.h"
#include "run/story/TutorialControl.h"

namespace menu_test {
namespace {

// The menu's popups drawn through the real window over the spot of the home screen's settings
// button: each popup, opened as a player opens it, shows its own pixels there and takes the tap.
class SettingsLayeringTest : public MenuWindowTest {
protected:
    struct Case {
        const char* name;
        bool giftCollected;
        // Opens the popup from the menu as a player would; the popup's root.
        std::function<rs::GameObject*()> open;
        // Whether a tap on the spot leaves the popup open (the calendar's close mark lies there).
        bool staysOpen;
    };

    // The profile of the case (past the tutorial and the rescue introduction once the welcome gift
    // is collected), the menu started and its home tab shown.
    void StartMenu(bool giftCollected) {
        engine.world().DestroyAll();
        welcomeGiftCollected = giftCollected;
        ReturningProfile([giftCollected](UserData& profile) {
            profile.TutUi = giftCollected;
            profile.IsNewTutUi = giftCollected;
        });
        rs::SaveStore& store = rs::SaveStore::Default();
        store.SetBool(KeySave::IsQueenShow, true);
        store.SetBool(KeySave::TutUi, giftCollected);
        OpenMenu();
        Frames(70);  // past the loading picture
        settings = rs::FindObjectOfType<SettingControl>();
        group = rs::FindObjectOfType<PopupLevelSelect>();
    }

    // Points inside the button clear of its label: near its left and right edges.
    std::vector<glm::vec2> ButtonSamples() const {
        const auto corners = settings->SettingBtn->GetComponent<rs::RectTransform>()->ScreenCorners();
        std::vector<glm::vec2> points;
        for (const float x : {0.05f, 0.95f}) {
            for (const float y : {0.2f, 0.5f, 0.8f}) {
                points.push_back(corners[0] + (corners[2] - corners[0]) * glm::vec2(x, y));
            }
        }
        return points;
    }

    // The button's own face as drawn on top of everything.
    glm::ivec4 ButtonFace() const {
        const glm::vec4 colour = settings->SettingBtn->GetComponent<rs::UiImage>()->color;
        return glm::ivec4(glm::round(colour * 255.0f));
    }
    static int Difference(const glm::ivec4& a, const glm::ivec4& b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    }

    // The gold chest bought on the shop tab, its list scrolled until the button is in the window.
    rs::GameObject* OpenChestReveal() {
        Wallet::SetCurrency("keyvip", 10);
        ClickOn(*nav->ListButtonActive[0]);
        CashShopControl* shop = CashShopControl::Instance.get();
        const rs::Button& chest = *shop->View->VipChestBtn;
        for (float at = 1.0f; at >= 0.0f && !Inside(chest); at -= 0.05f) {
            nav->_Scroll->SetVerticalNormalizedPosition(at);
            Frames(2);
        }
        EXPECT_TRUE(Inside(chest)) << "the gold chest's button can be scrolled into the window";
        ClickOn(chest);
        return shop->_popupOpenChest->gameObject();
    }

    SettingControl* settings = nullptr;
    PopupLevelSelect* group = nullptr;
};

TEST_P(SettingsLayeringTest, EveryPopupCoversTheSettingsButtonAndTakesTheTapThere) {
    std::vector<Case> cases = {
        {"welcome gift", false, [this] { return chapters->PopupFirstGift.get(); }, true},
        {"tutorial backdrop", false,
         [this] {
             ClickOn(*chapters->PopupFirstGift->GetComponent<FirstKeyGift>()->CollectBtn);
             return TutorialControl::_instance->BlackBgTut.get();
         },
         true},
        {"calendar", true,
         [this] {
             DailyRewardControl* calendar = rs::FindObjectOfType<CallNotiDaily>()->_Reward.get();
             ClickOn(*calendar->DailyNotiObject->transform()->parent()->gameObject());
             Frames(10);
             return calendar->gameObject();
         },
         false},
        {"task board", true,
         [this] {
             ClickOn(*group->BtnEmmaTask);
             return group->popupEmmaTask.get();
         },
         true},
        {"level track", true,
         [this] {
             ClickOn(*group->BtnProBoost);
             return group->popupProBoost.get();
         },
         true},
        {"chest reveal", true, [this] { return OpenChestReveal(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartMenu(c.giftCollected);
        ASSERT_NE(settings, nullptr);
        ASSERT_TRUE(settings->SettingBtn);
        const glm::vec2 spot = Centre(*settings->SettingBtn);
        const std::vector<glm::vec2> samples = ButtonSamples();
        const glm::ivec4 face = ButtonFace();
        if (c.giftCollected) {
            const rs::Image bare = Capture(std::string("settings_layer_before_") + c.name);
            for (const glm::vec2& point : samples) {
                EXPECT_LT(Difference(PixelAt(bare, point), face), 12)
                    << "the button shows before the popup opens";
            }
        }

        rs::GameObject* popup = c.open();
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(popup->activeInHierarchy());
        Frames(5);
        const rs::Image covered = Capture(std::string("settings_layer_") + c.name);
        for (size_t i = 0; i < samples.size(); ++i) {
            const glm::ivec4 pixel = PixelAt(covered, samples[i]);
            EXPECT_GT(Difference(pixel, face), 30) << "the button shows through at sample " << i << ": "
                                                   << pixel.r << "," << pixel.g << "," << pixel.b;
        }
        const std::vector<rs::EventSystem::Hit> hits = rs::EventSystem::Current().RaycastAll(spot);
        ASSERT_FALSE(hits.empty());
        const rs::GameObject* front = hits.front().object;
        EXPECT_TRUE(front->transform()->IsChildOf(popup->transform())) << "the tap goes to " << front->name();

        ClickAt(spot);
        EXPECT_FALSE(settings->SettingObjectPanel->activeInHierarchy()) << "the panel stays shut";
        EXPECT_EQ(popup->activeInHierarchy(), c.staysOpen);
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, SettingsLayeringTest,
                         testing::Values(glm::ivec2(1080, 1920), glm::ivec2(1280, 720)),
                         rs_test::WindowSizeName);

}  // namespace
}  // namespace menu_test
