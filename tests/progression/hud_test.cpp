/*
 * Runs the HUD, buff icons, cursor and ability buttons against a live run and checks the texts,
 * bar values and object states they show. BuildHud starts the run and assembles the interface by
 * hand; a test then changes the tank, the weapon or an event source, advances frames and reads the
 * widgets. Widgets pick up such changes while a frame runs, so a check made before Frames would
 * see the old picture. The text formatters are static and are tested without a scene.
 */
#include <gtest/gtest.h>

#include "InterfaceFixture.h"
#include "core/framework/AbilityManager.h"
#include "core/framework/db/Effect.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "progression/ui/UIAbilityButton.h"
#include "progression/ui/UIBuffIcons.h"
#include "progression/ui/UICursor.h"
#include "progression/ui/UIHUD.h"

namespace progression_test {
namespace {

using Corvex_UI::UIHUD;

// The HUD's texts and bars over the levelled run, and the buff icons from one authored icon.
class HudTest : public InterfaceTest {
protected:
    rs::Text* Label(const std::string& name, rs::Transform* parent) {
        return Rect(name, parent)->gameObject()->AddComponent<rs::Text>();
    }
    rs::Slider* Bar(const std::string& name, rs::Transform* parent) {
        return Rect(name, parent)->gameObject()->AddComponent<rs::Slider>();
    }
    // The run is started first, so the tank exists before the HUD wakes. The HUD object stays
    // inactive while its fields are filled in, so nothing that runs on activation finds a null
    // label or bar. The closing frame gives the widgets one update before a test reads them.
    void BuildHud() {
        StartPlaying();
        rs::GameObject* canvas = rs::GameObject::Create("HUDCanvas");
        canvas->AddComponent<rs::Canvas>();
        rs::GameObject* object = rs::GameObject::Create("HUD", canvas->transform());
        object->SetActive(false);
        hud = object->AddComponent<UIHUD>();
        hud->lbScore = Label("Score", object->transform());
        hud->lbTimer = Label("Timer", object->transform());
        hud->lbHP = Label("HP", object->transform());
        hud->lbEnergy = Label("Energy", object->transform());
        hud->LevelText = Label("Level", object->transform());
        hud->sliderHPBar = Bar("HPBar", object->transform());
        hud->sliderExpBar = Bar("ExpBar", object->transform());
        // The button's parts are named children here, not fields: the tests later reach them as
        // uiButtonWeapon.labelAlt and labelAlt2, so the names must stay as they are.
        rs::RectTransform* weapon = Rect("WeaponButton", object->transform());
        Label("Text", weapon->transform());
        Label("TextAlt", weapon->transform());
        Label("TextAlt2", weapon->transform());
        hud->weaponButtonObj = weapon->gameObject();
        rs::RectTransform* icons = Rect("BuffIcons", object->transform());
        // Switched off in its own right, so that the buff component cannot wake before
        // iconTemplate is set below.
        icons->gameObject()->SetActive(false);
        buffs = icons->gameObject()->AddComponent<Corvex_UI::UIBuffIcons>();
        // The number in the template's name matters: clones count on from it, and a test expects
        // the second icon to be called icon2.
        rs::RectTransform* icon = Rect("icon1", icons->transform());
        Rect("Image", icon->transform())->gameObject()->AddComponent<rs::UiImage>();
        Label("Text", icon->transform());
        buffs->iconTemplate = icon->gameObject();
        icons->gameObject()->SetActive(true);
        object->SetActive(true);
        Frames(1);
    }
    // Builds an effect and applies it to the tank at once. The id decides whether an icon appears,
    // since a negative one gets none, and the duration in seconds decides how long it stays.
    std::shared_ptr<Corvex::Effect> Effect(int id, float duration) {
        auto effect = std::make_shared<Corvex::Effect>();
        effect->ID = id;
        effect->duration = duration;
        tank->ApplyEffect(effect);
        return effect;
    }
    // Counts the visible icons, which can be fewer than itemList holds, because a finished icon is
    // hidden and kept in the list for reuse.
    int ShownIcons() const {
        int shown = 0;
        for (const Corvex_UI::UIObject& item : buffs->itemList) {
            shown += item.rootObj && item.rootObj->activeSelf() ? 1 : 0;
        }
        return shown;
    }

    UIHUD* hud = nullptr;
    Corvex_UI::UIBuffIcons* buffs = nullptr;
};

TEST(HudTextTest, TimerAndFloatTexts) {
    // Seconds are cut, not rounded: 125.4 is 2 minutes and 5.4 seconds and gives 2:05, and 59.9
    // stays at 0:59 instead of jumping to 1:00. Negative time reads as zero, and minutes are not
    // padded.
    const std::pair<float, const char*> timers[] = {{125.4f, "Time Left: 2:05"},
                                                    {59.9f, "Time Left: 0:59"},
                                                    {0, "Time Left: 0:00"},
                                                    {-3, "Time Left: 0:00"},
                                                    {600, "Time Left: 10:00"}};
    for (const auto& [remaining, text] : timers) {
        EXPECT_EQ(UIHUD::TimerText(remaining), text) << remaining;
    }
    EXPECT_EQ(UIHUD::FloatText(100), "100");
    EXPECT_EQ(UIHUD::FloatText(12.5f), "12.5");
    EXPECT_EQ(UIHUD::FloatText(0.1f), "0.1");
    // 1.25 has an exact binary value, so this is a true tie at one decimal, and it must come out
    // as 1.2, not 1.3. A cooldown of zero gives an empty text, which leaves a ready button without
    // a label.
    EXPECT_EQ(UIHUD::CooldownText(1.25f), "1.2s");
    EXPECT_EQ(UIHUD::CooldownText(0), "");
}

TEST_F(HudTest, HitPointsAmmunitionAndTheExperienceFloor) {
    BuildHud();
    struct Case {
        float hitPoints;
        const char* text;
        float bar;
    };
    // Halves go to the even neighbour in the text, so 12.5 shows 12 while 13.5 shows 14. The bar
    // is expected at hit points divided by the full value, 12.5 / 100 = 0.125.
    const Case cases[] = {{12.5f, "12/100", 0.125f}, {13.5f, "14/100", 0.135f}, {100, "100/100", 1}};
    tank->hitPointFull = 100;
    tank->hitPointBase = 100;
    for (const Case& c : cases) {
        tank->hitPoint = c.hitPoints;
        // Regeneration would otherwise move the hit points during the frame, before the HUD is
        // compared with them.
        tank->hpRegenRate = 0;
        Frames(1);
        EXPECT_EQ(hud->lbHP->text, c.text);
        EXPECT_NEAR(hud->sliderHPBar->value(), c.bar, 0.01f);
    }
    EXPECT_FLOAT_EQ(hud->sliderExpBar->value(), 0.01f) << "an empty level still shows a sliver";
    EXPECT_EQ(hud->LevelText->text, "1");

    Corvex::Weapon* weapon = tank->GetCurrentWeapon();
    ASSERT_NE(weapon, nullptr);
    // In clip and ammo, -1 means endless, and the bytes E2 88 9E are the infinity sign in UTF-8.
    // Of these rows, only the one with an endless reserve and an instant reload drops the clip
    // count, as it would tell the player nothing.
    const struct {
        const char* name;
        int clip, ammo;
        float reload;
        const char* text;
    } weapons[] = {
        {"endless clip, limited reserve", -1, 40, 2, "\xE2\x88\x9E/40"},
        {"clip refilled at once from an endless reserve", 7, -1, 0, "\xE2\x88\x9E"},
        {"clip reloaded in time from an endless reserve", 7, -1, 2, "7/\xE2\x88\x9E"},
        {"clip refilled at once from a limited reserve", 7, 30, 0, "7/30"},
    };
    for (const auto& w : weapons) {
        SCOPED_TRACE(w.name);
        weapon->currentClip = w.clip;
        weapon->ammo = w.ammo;
        weapon->reloadDuration = w.reload;
        Frames(1);
        EXPECT_EQ(hud->uiButtonWeapon.labelAlt->text, w.text);
    }

    // hitPoint was last set to 100, so the zero in the text and the bar has to come from the
    // destroyed flag.
    tank->destroyed = true;
    Frames(1);
    EXPECT_EQ(hud->lbHP->text, "0/100");
    EXPECT_EQ(hud->sliderHPBar->value(), 0);
}

TEST_F(HudTest, TheScoreCountsUpFivePercentOfLargeGaps) {
    BuildHud();
    // In a run the HUD's score is the kill tally.
    ASSERT_NE(InGameControler::Instance.get(), nullptr);
    InGameControler::Instance->TotalKillNum = 100;
    Corvex::GameControl::GainScore(500);  // a boss's score value, which the run's score leaves out
    // A step is 5% of the remaining gap, rounded: 100 gives 5, 95 gives 4.75 and so 5, 90 gives
    // 4.5 and so 4, 86 gives 4.3 and so 4. That makes 5, 10, 14, 18.
    std::vector<int> shown;
    for (int i = 0; i < 4; ++i) {
        Frames(1);
        shown.push_back(hud->score);
    }
    EXPECT_EQ(shown, (std::vector<int>{5, 10, 14, 18}));
    EXPECT_EQ(hud->lbScore->text, "Score: 18");
    // 82 points are left, so 200 frames are enough even at one point a frame, and the extra frames
    // show that the count stops at the target.
    Frames(200);
    EXPECT_EQ(hud->score, 100) << "small gaps close by one a frame";
}

TEST_F(HudTest, BuffIconsAreReusedClonedAndHidden) {
    BuildHud();
    std::vector<std::shared_ptr<Corvex::Effect>> held;
    for (int id = 0; id < 3; ++id) {
        // Three effects with different ids need three icons: the template itself and two clones.
        held.push_back(Effect(id, 5));
    }
    Frames(1);
    EXPECT_EQ(ShownIcons(), 3);
    EXPECT_EQ(buffs->itemList.size(), 3u);
    EXPECT_EQ(buffs->itemList[1].rootObj->name(), "icon2");
    Effect(-1, 5);
    Frames(1);
    EXPECT_EQ(ShownIcons(), 3) << "an effect without an id shows no icon";
    Corvex::Arx::PlayerDestroyed();
    Frames(2);
    EXPECT_EQ(ShownIcons(), 0) << "the tank's destruction ends every icon";
    // The list already has three hidden entries, so a new effect must take one of them and leave
    // the size at 3.
    Effect(7, 0.1f);
    Frames(1);
    EXPECT_EQ(ShownIcons(), 1);
    EXPECT_EQ(buffs->itemList.size(), 3u) << "a hidden icon is reused";
    // Thirty frames at sixty a second are half a second, well past the effect's 0.1 s.
    Frames(30);
    EXPECT_EQ(ShownIcons(), 0) << "hidden when its effect runs out";
}

}  // namespace
}  // namespace progression_test

namespace progression_test {
namespace {

TEST_F(HudTest, TheCursorFollowsTheMouseAndShowsTheReload) {
    BuildHud();
    rs::GameObject* root = Rect("Cursor", hud->transform())->gameObject();
    root->SetActive(false);
    auto* cursor = root->AddComponent<Corvex_UI::UICursor>();
    cursor->cursorT = root->GetComponent<rs::RectTransform>();
    rs::RectTransform* normal = Rect("Default", root->transform());
    normal->sizeDelta = {32, 32};
    cursor->defaultCursorObj = normal->gameObject();
    rs::RectTransform* reload = Rect("Reloading", root->transform());
    reload->gameObject()->SetActive(false);
    cursor->reloadingCursorObj = reload->gameObject();
    cursor->imgReloading = reload->gameObject()->AddComponent<rs::UiImage>();
    root->SetActive(true);

    script.MoveMouse({300, 200});
    Frames(1);
    EXPECT_EQ(glm::vec2(root->transform()->localPosition()), glm::vec2(300, 200));
    // Recoil widens the cursor on both sides, hence twice its value on top of the authored 32, in
    // width and height alike.
    EXPECT_EQ(normal->sizeDelta, glm::vec2(32 + 2 * tank->GetRecoil()));
    EXPECT_FALSE(cursor->reloading);

    Corvex::Weapon* weapon = tank->GetCurrentWeapon();
    ASSERT_NE(weapon, nullptr);
    weapon->currentClip = 0;
    weapon->reloadDuration = 2;  // the shipped guns never reload; a slow one shows the reload cursor
    tank->Reload();
    Frames(2);
    ASSERT_TRUE(tank->Reloading());
    EXPECT_TRUE(cursor->reloading);
    EXPECT_FALSE(normal->gameObject()->activeSelf());
    EXPECT_TRUE(reload->gameObject()->activeSelf());
    const std::string reloading = hud->uiButtonWeapon.labelAlt->text;
    EXPECT_EQ(reloading.rfind("Reloading", 0), 0u) << reloading;
    // "Reloading" has nine letters, and three places for dots or blanks make twelve. A fixed
    // length keeps the text from shifting while the dots change.
    EXPECT_EQ(reloading.size(), 12u) << "dots and blanks keep the text's length";
    EXPECT_FALSE(hud->uiButtonWeapon.labelAlt2->text.empty()) << "the countdown";
    // The fill is the elapsed share of the reload. One frame of a two-second reload is about
    // 0.008, so the tolerance allows the image to lag by a frame or two.
    EXPECT_NEAR(cursor->imgReloading->fillAmount, tank->GetCurrentReload() / tank->GetReloadDuration(),
                0.02f);
    // Converts the duration to frames at sixty a second, so 2 s gives 120, and adds five as a
    // margin for the end of the reload to reach the widgets.
    Frames(static_cast<int>(tank->GetReloadDuration() * 60) + 5);
    EXPECT_FALSE(cursor->reloading) << "the normal cursor is back after the reload";
    EXPECT_TRUE(normal->gameObject()->activeSelf());
    EXPECT_FALSE(hud->reloading);
    EXPECT_TRUE(hud->uiButtonWeapon.labelAlt2->text.empty());
}

}  // namespace
}  // namespace progression_test

namespace progression_test {
namespace {

TEST_F(HudTest, AbilityButtonsAreClonedFromTheFirstAndShowCooldowns) {
    BuildHud();
    battle->enableAbility = true;
    rs::GameObject::Create("AbilityManager")->AddComponent<Corvex::AbilityManager>();
    Corvex::AbilityManager::SetupAbility({}, true);
    const auto& abilities = Corvex::AbilityManager::GetAbilityList();
    // The checks below index entry 1, so fewer than two abilities must stop the test here.
    ASSERT_GE(abilities.size(), 2u);

    rs::GameObject* group = Rect("Abilities", hud->transform())->gameObject();
    group->SetActive(false);
    auto* buttons = group->AddComponent<Corvex_UI::UIAbilityButton>();
    rs::RectTransform* first = Rect("AbilityButton1", group->transform());
    first->gameObject()->AddComponent<rs::Button>();
    Rect("Image", first->transform())->gameObject()->AddComponent<rs::UiImage>();
    Label("Text", first->transform());
    Label("TextAlt", first->transform());
    buttons->buttonTemplate = first->gameObject();
    buttons->selectT = Rect("Select", group->transform());
    // Activated after SetupAbility, because the buttons are made from the ability list and there
    // must be one to read.
    group->SetActive(true);
    Frames(3);

    ASSERT_EQ(buttons->buttonList.size(), abilities.size());
    EXPECT_EQ(buttons->buttonList[1].rootObj->name(), "AbilityButton2");
    EXPECT_EQ(buttons->buttonList[1].labelAlt->text, "2");
    // Still prints as 1.2s if the frame takes 1/60 s off, since 1.233 rounds to the same text.
    abilities[1]->currentCD = 1.25f;
    Frames(1);
    EXPECT_EQ(buttons->buttonList[1].label->text, "1.2s");
    EXPECT_EQ(buttons->buttonList[0].label->text, "");

    // This ability already has a button. Announcing it again with -1 appends another one, numbered
    // after the last, instead of reusing the first.
    Corvex::Arx::NewAbility(abilities[0].get(), -1);
    ASSERT_EQ(buttons->buttonList.size(), abilities.size() + 1);
    EXPECT_EQ(buttons->buttonList.back().rootObj->name(),
              "AbilityButton" + std::to_string(abilities.size() + 1));
}

}  // namespace
}  // namespace progression_test
