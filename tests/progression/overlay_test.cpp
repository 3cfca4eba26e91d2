/*
 * These tests check what is drawn over the game: stacked messages, floating texts, unit bars and
 * the hit tint. Each builds its component on an inactive object, binds the templates and then
 * activates it, so that pools are filled from complete templates. Events are then raised through
 * the game's static calls, frames are run, and positions, sizes and colours are compared with
 * worked values. Two of the tests set the time scale to 0 to show that a message or text waits
 * while the game is stopped.
 */
#include <gtest/gtest.h>

#include "InterfaceFixture.h"
#include "core/framework/TextOverlay.h"
#include "core/framework/UnitAI.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"
#include "progression/ui/UIMessage.h"
#include "progression/ui/UIOverlayManager.h"
#include "progression/ui/UIPlayerHitEffect.h"
#include "progression/ui/UITextOverlay.h"

namespace progression_test {
namespace {

// The overlays over the levelled run seen by a camera above the arena.
class OverlayTest : public InterfaceTest {
protected:
    void SetUp() override {
        InterfaceTest::SetUp();
        StartPlaying();
        rs::GameObject* view = rs::GameObject::Create("Main Camera");
        // The tag makes this the main camera, which the overlays need to turn world positions into
        // screen positions.
        view->SetTag("MainCamera");
        // From a height of 20, a pitch of 60 degrees meets the ground about 11.5 further along z,
        // near z = 1.5. Points around the origin are therefore in view.
        view->transform()->SetPosition({0, 20, -10});
        view->transform()->SetEulerAngles({60, 0, 0});
        view->AddComponent<rs::Camera>();
        canvas = rs::GameObject::Create("Overlay");
        canvas->AddComponent<rs::Canvas>();
        layer = Rect("Layer", canvas->transform());
        // With the pivot in the corner of a layer stretched over its parent, local positions of
        // its children are measured from that corner.
        layer->pivot = glm::vec2(0.0f);
        layer->Stretch();
    }
    rs::Text* TextTemplate(const std::string& name, int size) {
        rs::Text* text = Rect(name, layer->transform())->gameObject()->AddComponent<rs::Text>();
        text->fontSize = size;
        return text;
    }
    Corvex::UnitAI* Enemy(const std::string& name) {
        rs::GameObject* object = rs::GameObject::Create(name);
        // The unit is inactive while its hit points are set, so it becomes active at its full 100.
        object->SetActive(false);
        auto* unit = object->AddComponent<Corvex::UnitAI>();
        unit->hitPointFull = 100;
        unit->hitPoint = 100;
        object->SetActive(true);
        return unit;
    }

    rs::GameObject* canvas = nullptr;
    rs::RectTransform* layer = nullptr;
};

TEST_F(OverlayTest, MessagesStackTwentyUnitsApart) {
    rs::GameObject* stack = Rect("Messages", layer->transform())->gameObject();
    stack->SetActive(false);
    auto* messages = stack->AddComponent<Corvex_UI::UIMessage>();
    rs::Text* line = TextTemplate("Line", 18);
    line->transform()->SetParent(stack->transform(), false);
    // This is where the newest line stands. Each later message lifts the older ones by 20, so the
    // first of three ends at 100 + 2 * 20 = 140.
    line->transform()->SetLocalPosition({0, 100, 0});
    messages->msgObj = line->gameObject();
    stack->SetActive(true);
    Frames(1);
    for (const char* text : {"one", "two", "three"}) {
        Corvex_UI::UIMessage::Display(text, glm::vec4(0.0f));
        Frames(2);
    }
    // The older lines need some frames to move up before their heights are compared. The list runs
    // from the oldest line to the newest.
    Frames(12);
    ASSERT_EQ(messages->msgTList.size(), 3u);
    EXPECT_EQ(messages->msgTList[0]->name(), "message1");
    const float heights[] = {140, 120, 100};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(messages->msgTList[i]->transform()->localPosition().y, heights[i], 1e-3f) << i;
    }
    Frames(200);
    EXPECT_TRUE(messages->msgTList.empty()) << "every line ends";
}

TEST_F(OverlayTest, AMessageUnderAStoppedGameHoldsItsZoom) {
    rs::GameObject* stack = Rect("Messages", layer->transform())->gameObject();
    stack->SetActive(false);
    auto* messages = stack->AddComponent<Corvex_UI::UIMessage>();
    messages->msgObj = TextTemplate("Line", 18)->gameObject();
    messages->msgObj->transform()->SetParent(stack->transform(), false);
    stack->SetActive(true);
    Frames(1);
    // Time stops before the message is shown, so its zoom has to run without game time while its
    // end has to wait for it. After 120 frames the line is still there at a scale of 1.1.
    rs::Time::SetTimeScale(0);
    Corvex_UI::UIMessage::Display("held", glm::vec4(0.0f));
    Frames(120);
    ASSERT_EQ(messages->msgTList.size(), 1u);
    EXPECT_NEAR(messages->msgTList[0]->transform()->localScale().x, 1.1f, 1e-4f);
    rs::Time::SetTimeScale(1);
    Frames(150);
    EXPECT_TRUE(messages->msgTList.empty());
}

TEST_F(OverlayTest, FloatingTextsArePooledAndScaled) {
    rs::GameObject* holder = Rect("TextOverlay", layer->transform())->gameObject();
    holder->SetActive(false);
    auto* overlay = holder->AddComponent<Corvex::UITextOverlay>();
    rs::Text* source = TextTemplate("Text", 16);
    source->transform()->SetParent(holder->transform(), false);
    overlay->textOverlayList.emplace_back(source);
    holder->SetActive(true);
    Frames(1);
    // Activation copies the single template until there are 20 texts, the template included, so
    // the last one is number 19.
    ASSERT_EQ(overlay->textOverlayList.size(), 20u);
    EXPECT_EQ(overlay->textOverlayList[19]->gameObject()->name(), "Text 19");

    // The last argument scales the template's font size: 16 * 1.5 = 24 and 16 * 1.25 = 20.
    Corvex::TextOverlay(glm::vec3(0.0f), "24", 1.5f);
    Corvex::TextOverlay(glm::vec3(0.0f), "20", 1.25f);
    EXPECT_EQ(overlay->textOverlayList[0]->fontSize, 24);
    EXPECT_EQ(overlay->textOverlayList[1]->fontSize, 20);
    // Together with the two above this makes 21 texts at once. The pool holds 20, so the last one
    // has to be a new copy.
    for (int i = 0; i < 19; ++i) {
        Corvex::TextOverlay(glm::vec3(0.0f), "9");
    }
    ASSERT_EQ(overlay->textOverlayList.size(), 21u);
    EXPECT_EQ(overlay->textOverlayList[20]->gameObject()->name(), "Text 20");

    rs::Time::SetTimeScale(0);
    const glm::vec3 held = overlay->textOverlayList[0]->transform()->localPosition();
    Frames(30);
    EXPECT_EQ(overlay->textOverlayList[0]->transform()->localPosition(), held)
        << "no rise under a stopped game";
    EXPECT_EQ(overlay->textOverlayList[0]->color.a, 1);
    rs::Time::SetTimeScale(1);
    // Once time runs again, each text ends and goes back to the pool empty and hidden. Its font
    // size has to return to 16, or the next use would scale from 24 or 20.
    Frames(40);
    for (const rs::Ref<rs::Text>& text : overlay->textOverlayList) {
        EXPECT_TRUE(text->text.empty());
        EXPECT_FALSE(text->gameObject()->activeSelf());
        EXPECT_EQ(text->fontSize, 16);
    }
}

TEST_F(OverlayTest, OneBarPerUnitAtItsShareOfTheWidth) {
    rs::GameObject* holder = Rect("UnitBars", layer->transform())->gameObject();
    holder->SetActive(false);
    auto* manager = holder->AddComponent<Corvex_UI::UIOverlayManager>();
    rs::RectTransform* bar = Rect("Bar", holder->transform());
    // A width of 60 stands for full hit points, so each point of the enemy's 100 is worth 0.6.
    bar->sizeDelta = {60, 8};
    bar->gameObject()->AddComponent<rs::UiImage>();
    manager->unitOverlayList.emplace_back(bar->gameObject()->AddComponent<Corvex_UI::UIUnitOverlay>());
    holder->SetActive(true);
    ASSERT_EQ(manager->unitOverlayList.size(), 20u);

    Corvex::UnitAI* enemy = Enemy("Enemy");
    Corvex::Arx::NewUnit(enemy);
    Corvex::Arx::NewUnit(enemy);  // the pool hands the same enemy out again
    int bound = 0;
    Corvex_UI::UIUnitOverlay* itsBar = nullptr;
    // The loop goes through the whole list instead of stopping at the first match, since a second
    // bar bound to the same enemy is the error it looks for.
    for (const auto& entry : manager->unitOverlayList) {
        if (entry->unit.get() == enemy) {
            ++bound;
            itsBar = entry.get();
        }
    }
    EXPECT_EQ(bound, 1);
    ASSERT_NE(itsBar, nullptr);
    Frames(1);
    EXPECT_FALSE(itsBar->image->enabled()) << "no bar at full hit points";
    // Half the hit points give 0.5 * 60 = 30. At full the width is 60 but the image is off, and
    // below zero the width stops at 0 instead of turning negative.
    const std::pair<float, float> widths[] = {{50, 30}, {100, 60}, {-20, 0}};
    for (const auto& [hitPoints, width] : widths) {
        enemy->hitPoint = hitPoints;
        Frames(1);
        EXPECT_FLOAT_EQ(itsBar->rectT->sizeDelta.x, width) << hitPoints;
        EXPECT_EQ(itsBar->image->enabled(), hitPoints < 100) << hitPoints;
    }
    // One of the 20 bars is taken, so 19 of these units find a free one and the twentieth makes
    // the pool grow.
    for (int i = 0; i < 20; ++i) {
        Corvex::Arx::NewUnit(Enemy("Other"));
    }
    EXPECT_EQ(manager->unitOverlayList.size(), 21u) << "a full pool grows by a copy";
    rs::Destroy(enemy->gameObject());
    Frames(2);
    EXPECT_FALSE(itsBar->gameObject()->activeSelf()) << "a bar whose unit is gone is free";
}

TEST_F(OverlayTest, TheHitTintFlashesFadesAndStaysOnWhenDamaged) {
    rs::RectTransform* tintRect = Rect("HitTint", layer->transform());
    tintRect->gameObject()->SetActive(false);
    tintRect->gameObject()->AddComponent<rs::UiImage>()->color = {1, 0, 0, 0};
    auto* tint = tintRect->gameObject()->AddComponent<Corvex_UI::UIPlayerHitEffect>();
    tintRect->gameObject()->SetActive(true);
    float shake = 0;
    // The listener writes to a local variable, so it is removed at the end of the test, before
    // that variable goes away.
    Corvex::Arx::onCameraShakeE.Add(this, [&shake](float magnitude) { shake = magnitude; });
    // The wait lets alpha sink to its floor of -0.1, from which the first hit is measured: -0.1 +
    // 0.3 = 0.2.
    Frames(30);
    Corvex::Arx::PlayerDamaged(0.3f);
    EXPECT_FLOAT_EQ(tint->alpha, 0.2f) << "from the floor of -0.1";
    const float before = tint->alpha;
    // A hit adds at most 0.5 to alpha however large it is, so 0.2 becomes 0.7 and not 2.2.
    Corvex::Arx::PlayerDamaged(2);
    EXPECT_FLOAT_EQ(tint->alpha, before + 0.5f);
    EXPECT_FLOAT_EQ(shake, 0.65f);
    Frames(1);
    // The tint fades by 1.5 per second, which is 0.025 in one frame: 0.7 goes to 0.675.
    EXPECT_NEAR(tint->sprite->color.a, before + 0.5f - 1.5f / 60, 1e-4f);
    EXPECT_EQ(tint->sprite->color.r, 1) << "the tint keeps its colour";

    tint->visibleWhenDamaged = true;
    tank->hitPoint = tank->hitPointFull * 0.3f;
    // Regeneration is switched off so that the share of hit points, and with it the floor, stays
    // at 0.3 during the long wait.
    tank->hpRegenRate = 0;
    Frames(1);
    Corvex::Arx::PlayerDamaged(0.3f);
    // At 1.5 per second, 120 frames would take away 3, far more than alpha holds, so what is left
    // is the floor.
    Frames(120);
    EXPECT_NEAR(tint->sprite->color.a, 0.6f, 0.03f) << "the tint stays near the floor of 0.9 - 0.3";
    EXPECT_GE(tint->sprite->color.a, 0.6f - 1e-4f);
    Corvex::Arx::onCameraShakeE.Remove(this);
}

}  // namespace
}  // namespace progression_test
