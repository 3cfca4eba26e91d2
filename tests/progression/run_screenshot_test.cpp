/*
 * Checks that the state of the run is also what reaches the screen, by reading pixels from
 * captured pictures. Each test enters the game, sets state or scripts keys, advances a counted
 * number of frames and then captures. The fixture's helpers turn UI rectangles into picture points
 * and pixels into yes-or-no colour matches, so most checks follow the layout instead of fixed
 * coordinates. A picture shows one moment only, so positions compared with it have to be taken
 * from the same moment.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "MainGameWindowFixture.h"
#include "core/framework/Arx.h"
#include "core/framework/UnitAI.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/MathUtil.h"
#include "platform/runtime/World.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/window/Window.h"
#include "progression/ui/UIHUD.h"
#include "progression/ui/UIMainControl.h"
#include "progression/ui/UIOverlayManager.h"
#include "run/decor/DecorObjectSpawn.h"
#include "skills/offer/BtnSelectSkill.h"
#include "skills/offer/SelectSkillControler.h"
#include "support/TestPaths.h"

namespace progression_test {
namespace {

// "Main Game" drawn through the real window and renderer (offscreen driver, hidden window) at
// 1280x720 with a stand-in enemy, the pictures written next to the tests.
class RunScreenshotTest : public MainGameWindowTest {
protected:
    // Names the run fixture's SetUp directly and then opens the window, so the window exists
    // before a test body calls EnterMainGame.
    void SetUp() override {
        MainGameRunTest::SetUp();
        OpenWindow(1280, 720);
    }
    // Cuts fractions off, so x = 640.9 reads column 640. The point is not checked against the
    // picture's size here; callers pass points that lie inside it.
    static glm::ivec4 At(const rs::Image& picture, glm::vec2 point) {
        return picture.Pixel(static_cast<int>(point.x), static_cast<int>(point.y));
    }
    // A point of a rectangle on screen, by its fractions of width and height.
    static glm::vec2 Within(const rs::RectTransform& rect, float x, float y) {
        // Corners 0 and 2 are opposite each other, so their difference is the signed size. For a
        // bar from x = 100 to x = 300, the fraction 0.25 gives x = 150. This holds for rectangles
        // that are not rotated.
        const auto corners = rect.ScreenCorners();
        return corners[0] + (corners[2] - corners[0]) * glm::vec2(x, y);
    }
    Corvex::UnitAI* StandInEnemy() {
        rs::GameObject* object = rs::GameObject::Create("Stand-in Enemy");
        // Kept inactive while its components are added and filled in, so the unit first becomes
        // active with its body and hit points already set.
        object->SetActive(false);
        object->transform()->SetPosition({5, 0.5f, 3});
        auto* body = object->AddComponent<rs::MeshRenderer>();
        body->mesh = rs::PrimitiveType::Box;
        body->material.color = {0.3f, 0.3f, 0.8f, 1};
        auto* unit = object->AddComponent<Corvex::UnitAI>();
        unit->hitPointFull = 100;
        unit->hitPoint = 100;
        object->SetActive(true);
        return unit;
    }
    // Red and Gold cannot both hold for one pixel: Red needs green below 90, Gold needs it above
    // 150. White fails both through its blue.
    static bool Red(const glm::ivec4& pixel) { return pixel.r > 150 && pixel.g < 90 && pixel.b < 90; }
    static bool Gold(const glm::ivec4& pixel) { return pixel.r > 200 && pixel.g > 150 && pixel.b < 120; }
    // The shown cards of the level-up popup, left to right.
    static std::vector<BtnSelectSkill*> Cards(const SelectSkillControler& offer) {
        std::vector<BtnSelectSkill*> cards;
        // Left to right here means child order under BtnGroupObj. activeSelf ignores the parents,
        // so a card can be listed while the popup around it is hidden; the test asks PopupShown
        // separately for that reason.
        for (rs::Transform* child : offer.BtnGroupObj->children()) {
            auto* card = child->gameObject()->GetComponent<BtnSelectSkill>();
            if (card != nullptr && child->gameObject()->activeSelf()) {
                cards.push_back(card);
            }
        }
        return cards;
    }
    // Whether the ring just outside the card's face is drawn in the highlight's gold, on its four sides.
    static bool FramedInGold(const rs::Image& picture, const BtnSelectSkill& card) {
        const auto corners = card.BgImage->GetComponent<rs::RectTransform>()->ScreenCorners();
        const glm::vec2 low = corners[0];
        const glm::vec2 high = corners[2];
        const glm::vec2 middle = (low + high) * 0.5f;
        // The points lie 4 pixels beyond the middle of each side. A face from (100, 200) to (300,
        // 500) is probed at (96, 350), (304, 350), (200, 196) and (200, 504).
        const glm::vec2 ring[] = {
            {low.x - 4, middle.y}, {high.x + 4, middle.y}, {middle.x, low.y - 4}, {middle.x, high.y + 4}};
        for (const glm::vec2& point : ring) {
            // One side without gold is enough to fail, so a highlight that merely brushes the card
            // from a neighbour does not count as a frame.
            if (!Gold(At(picture, point))) {
                return false;
            }
        }
        return true;
    }
};

TEST_F(RunScreenshotTest, HudBarsPausePanelAndHitTint) {
    EnterMainGame();
    Corvex::UnitAI* enemy = StandInEnemy();
    Corvex::Arx::NewUnit(enemy);
    // Half of the 100 hit points, so the filled part of the enemy's bar should end at its middle.
    enemy->hitPoint = 50;
    // Without regeneration the tank stays at exactly half while the frames before the capture run.
    tank->hpRegenRate = 0;
    tank->hitPoint = tank->GetFullHitPoint() * 0.5f;
    Frames(2);

    const rs::Image hud = Capture("run_interface_1280x720.png");
    ASSERT_EQ(hud.width, 1280);
    const auto* hudPanel = rs::FindObjectOfType<Corvex_UI::UIHUD>();
    ASSERT_NE(hudPanel, nullptr);
    const rs::RectTransform& hpBar = *hudPanel->sliderHPBar->GetComponent<rs::RectTransform>();
    // The samples at a quarter and three quarters lie far from the fill's edge at one half, so
    // rounding of the edge cannot change the result.
    EXPECT_TRUE(Red(At(hud, Within(hpBar, 0.25f, 0.5f)))) << "the hit-point bar is filled at a quarter";
    EXPECT_FALSE(Red(At(hud, Within(hpBar, 0.75f, 0.5f)))) << "and empty at three quarters";

    const Corvex_UI::UIUnitOverlay* bar = nullptr;
    for (const auto& entry : Corvex_UI::UIOverlayManager::GetInstance()->unitOverlayList) {
        bar = entry->unit.get() == enemy ? entry.get() : bar;
    }
    ASSERT_NE(bar, nullptr);
    // The offsets are measured from the left edge in fractions of fullSize, so they mean a quarter
    // and three quarters of the full bar whatever width rectT has now.
    const glm::vec2 barLeft = Within(*bar->rectT, 0, 0.5f);
    EXPECT_TRUE(Red(At(hud, barLeft + glm::vec2(bar->fullSize.x * 0.25f, 0)))) << "the enemy bar's left half";
    EXPECT_FALSE(Red(At(hud, barLeft + glm::vec2(bar->fullSize.x * 0.75f, 0)))) << "not its right half";

    const rs::RectTransform& level = *hudPanel->LevelText->GetComponent<rs::RectTransform>();
    // The place of the glyphs inside the label is not known, so a grid in steps of a twentieth is
    // searched for near-white pixels instead of testing one point.
    int bright = 0;
    for (float x = 0.05f; x < 1; x += 0.05f) {
        for (float y = 0.05f; y < 1; y += 0.05f) {
            const glm::ivec4 pixel = At(hud, Within(level, x, y));
            bright += pixel.r > 180 && pixel.g > 180 && pixel.b > 180 ? 1 : 0;
        }
    }
    EXPECT_GT(bright, 3) << "the level label shows its number";
    // The arena's own colour at this corner is not fixed, so the tint is judged against the same
    // pixel before the hit.
    const glm::ivec4 cornerBefore = hud.Pixel(4, 4);

    Corvex::Arx::PlayerDamaged(0.5f);
    const rs::Image hit = Capture("run_interface_hit_1280x720.png");
    const glm::ivec4 corner = hit.Pixel(4, 4);
    // Compares the lead of red over green. A corner of (100, 90, 80) has a lead of 10, so after
    // the hit the lead must be above 40 and green below 70.
    EXPECT_GT(corner.r - corner.g, cornerBefore.r - cornerBefore.g + 30)
        << "the corner is tinted after a hit";
    EXPECT_LT(corner.g, cornerBefore.g - 20);

    Corvex_UI::UIMainControl::PauseGame();
    Frames(20);
    const rs::Image paused = Capture("run_interface_paused_1280x720.png");
    const glm::ivec4 centre = paused.Pixel(320, 360);  // the panel's middle row, clear of its buttons
    // The expected colour is about (13, 20, 41). With a tolerance of 24 a dark grey such as (30,
    // 30, 30) would pass all three channels, which is why blue must also exceed red.
    EXPECT_NEAR(centre.r, 0.05f * 255, 24) << "the pause panel's colour at its centre";
    EXPECT_NEAR(centre.g, 0.08f * 255, 24);
    EXPECT_NEAR(centre.b, 0.16f * 255, 24);
    EXPECT_GT(centre.b, centre.r) << "the panel's blue over the arena";
}

TEST_F(RunScreenshotTest, HudForReview) {
    EnterMainGame();
    tank->hpRegenRate = 0;
    tank->hitPoint = tank->GetFullHitPoint() * 0.5f;
    Frames(2);
    const rs::Image hud = Capture("run_hud_1280x720.png");
    ASSERT_EQ(hud.width, 1280);
    // The label is reached by object names, so renaming WaveDirector, WaveHud or WaveTxt needs the
    // same change here.
    const auto* title = engine.world().Find("WaveDirector")->transform()->Find("WaveHud/WaveTxt");
    ASSERT_NE(title, nullptr);
    const rs::RectTransform& rect = *title->gameObject()->GetComponent<rs::RectTransform>();
    int bright = 0;
    for (float x = 0.05f; x < 1; x += 0.05f) {
        for (float y = 0.05f; y < 1; y += 0.1f) {
            const glm::ivec4 pixel = At(hud, Within(rect, x, y));
            bright += pixel.r > 180 && pixel.g > 180 && pixel.b > 180 ? 1 : 0;
        }
    }
    EXPECT_GT(bright, 3) << "the chapter title shows at the top, clear of the other texts";
}

TEST_F(RunScreenshotTest, TheLevelUpCardsArePickedWithAnArrowAndReturnUnderADrawnHighlight) {
    EnterMainGame();
    SelectSkillControler* offer = SelectSkillControler::_instance.get();
    ASSERT_NE(offer, nullptr);
    tank->GainExp(progression->GetExpToNextLevel());
    ASSERT_EQ(run->LevelAvariable, 1) << "one level gained, one card popup due";
    // Waits for the first shown card but gives up after 120 frames, so a popup that does not come
    // fails the assertions below instead of hanging the test.
    for (int frame = 0; frame < 120 && Cards(*offer).empty(); ++frame) {
        Frames(1);
    }
    ASSERT_TRUE(offer->PopupShown());
    const std::vector<BtnSelectSkill*> cards = Cards(*offer);
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_EQ(rs::Time::timeScale(), 0) << "the game stops under the cards";

    const rs::Image opened = Capture("run_cards_first_highlighted_1280x720.png");
    EXPECT_TRUE(FramedInGold(opened, *cards[0])) << "the popup comes up on the first card";
    EXPECT_FALSE(FramedInGold(opened, *cards[1]));

    // The time scale is still 0 here, so the highlight has to move without scaled time passing.
    script.TapKey(rs::KeyCode::RightArrow);
    Frames(1);
    const rs::Image moved = Capture("run_cards_second_highlighted_1280x720.png");
    EXPECT_FALSE(FramedInGold(moved, *cards[0])) << "the highlight left the first card";
    EXPECT_TRUE(FramedInGold(moved, *cards[1])) << "and is drawn round the second";
    EXPECT_FALSE(FramedInGold(moved, *cards[2]));

    const int highlighted = cards[1]->BtnID;
    // Levels are read before Return is tapped, because the check is on the change: plus one for
    // the highlighted card, none for the others.
    const int levelBefore = offer->GetGameSkillByID(highlighted)->SkillLevel;
    std::vector<int> othersBefore;
    // Only the outer cards are stored, so othersBefore[0] belongs to cards[0] and othersBefore[1]
    // to cards[2].
    for (const int i : {0, 2}) {
        othersBefore.push_back(offer->GetGameSkillByID(cards[i]->BtnID)->SkillLevel);
    }
    script.TapKey(rs::KeyCode::Return);
    Frames(1);
    EXPECT_EQ(offer->GetGameSkillByID(highlighted)->SkillLevel, levelBefore + 1)
        << "the highlighted card's skill";
    EXPECT_EQ(offer->GetGameSkillByID(cards[0]->BtnID)->SkillLevel, othersBefore[0]);
    EXPECT_EQ(offer->GetGameSkillByID(cards[2]->BtnID)->SkillLevel, othersBefore[1]);
    EXPECT_FALSE(offer->PopupShown()) << "the popup closed";
    EXPECT_EQ(rs::Time::timeScale(), 1) << "and the game runs again";
}

// Holding D for a second scrolls the arena under the camera: the props move left on screen, the
// start pad's pixels are found where the pad now projects and no longer where it stood, and the
// tank stays in view.
TEST_F(RunScreenshotTest, HoldingDScrollsTheArenaAndKeepsTheTankInView) {
    EnterMainGame();
    Frames(2);
    const rs::Camera* camera = rs::Camera::main();
    ASSERT_NE(camera, nullptr);
    const DecorObjectSpawn* decor = DecorObjectSpawn::_Instance.get();
    ASSERT_NE(decor, nullptr);
    ASSERT_TRUE(decor->StartBase);
    // A positive z means in front of the camera; points behind it can still project to plausible x
    // and y. The 40-pixel margin keeps out props at the very edge of the 1280x720 picture.
    const auto onScreen = [](const glm::vec3& point) {
        return point.z > 0 && point.x > 40 && point.x < 1240 && point.y > 40 && point.y < 680;
    };
    // Holds copies of the world positions, so the same points are projected before and after the
    // drive and any shift comes from the camera alone.
    std::vector<glm::vec3> props;
    for (const rs::Ref<rs::GameObject>& prop : decor->ListSpawnedDecor) {
        if (prop && prop->activeInHierarchy() &&
            onScreen(camera->WorldToScreenPoint(prop->transform()->position()))) {
            props.push_back(prop->transform()->position());
        }
    }
    std::vector<glm::vec3> pad;  // a ring inside the pad's rim, 5 across
    const glm::vec3 padCentre = decor->StartBase->transform()->position() + glm::vec3(0, 0.1f, 0);
    for (int step = 0; step < 12; ++step) {
        // Twelve steps of 30 degrees go once round: step 0 points along +x, step 3 along +z, both
        // 1.6 from the centre.
        const float angle = static_cast<float>(step) * 30 * rs::Math::kDeg2Rad;
        pad.push_back(padCentre + glm::vec3(std::cos(angle), 0, std::sin(angle)) * 1.6f);
    }
    // Projects with the camera as it stands at the time of the call, so the "before" lists must be
    // made before D is pressed.
    const auto project = [camera](const std::vector<glm::vec3>& points) {
        std::vector<glm::vec3> out;
        for (const glm::vec3& point : points) {
            out.push_back(camera->WorldToScreenPoint(point));
        }
        return out;
    };
    const std::vector<glm::vec3> propsBefore = project(props);
    const std::vector<glm::vec3> padBefore = project(pad);
    const rs::Image first = Capture("run_camera_before_1280x720.png");

    script.PressKey(rs::KeyCode::D);
    Frames(59);
    const rs::Image second = Capture("run_camera_after_1280x720.png");
    script.ReleaseKey(rs::KeyCode::D);

    // D is released only after the second capture and no frames are run in between, so these
    // projections belong to that picture.
    const std::vector<glm::vec3> propsAfter = project(props);
    for (size_t i = 0; i < props.size(); ++i) {
        EXPECT_LT(propsAfter[i].x, propsBefore[i].x - 40) << "prop " << i << " moved left on screen";
    }
    // Sums the differences of the three channels: (100, 100, 100) against (110, 95, 105) gives 20,
    // which counts as the same colour. Exactly 40 counts neither as followed nor as left.
    const auto apart = [](const glm::ivec4& a, const glm::ivec4& b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    };
    const std::vector<glm::vec3> padAfter = project(pad);
    int followed = 0;
    int left = 0;
    for (size_t i = 0; i < pad.size(); ++i) {
        const glm::ivec4 was = At(first, glm::vec2(padBefore[i]));
        followed += apart(At(second, glm::vec2(padAfter[i])), was) < 40 ? 1 : 0;
        left += apart(At(second, glm::vec2(padBefore[i])), was) > 40 ? 1 : 0;
    }
    // Up to four of the twelve points may miss, which leaves room for something covering part of
    // the ring.
    EXPECT_GE(followed, 8) << "the pad's colour is found where the pad now projects";
    EXPECT_GE(left, 6) << "and the picture changed where it stood";
    EXPECT_LT(padAfter[0].x, padBefore[0].x - 100) << "the pad scrolled well to the left";

    const glm::vec3 tankOnScreen = camera->WorldToScreenPoint(tank->transform()->position());
    // Being in view proves that the camera follows only if the tank has really moved, so the
    // distance is checked first.
    EXPECT_GT(tank->transform()->position().x, 3) << "the tank drove right";
    EXPECT_TRUE(onScreen(tankOnScreen)) << "the tank at " << tankOnScreen.x << ", " << tankOnScreen.y;
}

}  // namespace
}  // namespace progression_test
