/*
 * Measures on-screen rectangles of the run's interface and checks them against the window, against
 * each other and against the story bubble. Rectangles are built up from element corners and
 * laid-out text lines, then merged down the tree of shown children. Every measurement follows at
 * least one frame after the last change of text or state. The last test checks the hit point text
 * and bar after damage that goes below zero.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "MainGameFixture.h"
#include "platform/data/Localization.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "progression/ui/UIHUD.h"
#include "run/story/StoryControl.h"

namespace progression_test {
namespace {

// One element of the run's HUD: the scene object at the top of its template and the path below it.
struct HudElement {
    // Looked up by name in the world; the path is then followed from that object's transform.
    const char* root;
    const char* path;
};

// Every element the HUD shows during a fight, each of which needs its own place on screen.
const HudElement kHudElements[] = {
    {"Interface", "HUD/HPBar"},
    {"Interface", "HUD/HPText"},
    {"Interface", "HUD/Weapon"},
    {"Interface", "HUD/ExpBar"},
    {"Interface", "HUD/LevelBadge"},
    {"Interface", "HUD/Score"},
    {"Interface", "HUD/Timer"},
    {"Interface", "BuffIcons"},
    {"Interface", "TouchPanel/MenuButton"},
    {"WaveDirector", "WaveHud/WaveTxt"},
    {"WaveDirector", "WaveHud/TextTimer"},
    {"WaveDirector", "WaveHud/EnemyCountTxt"},
    {"WaveDirector", "WaveHud/HpBar"},
    {"WaveDirector", "WaveHud/RoadMap"},
    {"Skill Offer", "SkillUi/HudActiveSlots"},
    {"Skill Offer", "SkillUi/HudBuffSlots"},
    {"Skill Offer", "SkillUi/CombineHud"},
    {"Skill Offer", "SkillUi/CombineListButton"},
    {"Main Game", "HUD/TotalKillTxt"},
    {"Main Game", "HUD/TotalCoinTxt"},
    {"EmojiBubble", "Avatar"},
};

// Screen rectangles in pixels, y up.
rs::UiRect Union(const rs::UiRect& a, const rs::UiRect& b) {
    // The smallest rectangle holding both, stored as its low corner and size.
    const glm::vec2 lo = glm::min(a.min, b.min);
    const glm::vec2 hi = glm::max(a.max(), b.max());
    return {lo, hi - lo};
}

rs::UiRect ScreenRect(const rs::RectTransform& rect) {
    const auto corners = rect.ScreenCorners();
    // Starts as a zero-sized box at one corner and grows over the others, so the result does not
    // depend on the corner order.
    rs::UiRect box{corners[0], glm::vec2(0.0f)};
    for (const glm::vec2& corner : corners) {
        box = Union(box, {corner, glm::vec2(0.0f)});
    }
    return box;
}

// Takes the scale of the nearest canvas at or above the object, or 1 if there is none. Text has to
// be laid out at this scale for its line positions to be in screen pixels.
float PixelsPerUnit(const rs::GameObject& object) {
    for (const rs::Transform* at = object.transform(); at != nullptr; at = at->parent()) {
        if (const auto* canvas = at->gameObject()->GetComponent<rs::Canvas>()) {
            return canvas->scaleFactor();
        }
    }
    return 1;
}

// The screen rectangle of each line a text draws (text may spill out of its element).
std::vector<rs::UiRect> TextLines(const rs::Text& text) {
    std::vector<rs::UiRect> lines;
    if (text.text.empty()) {
        return lines;
    }
    const float ppu = PixelsPerUnit(*text.gameObject());
    const rs::TextLayout layout = text.Layout(ppu);
    const glm::vec2 topLeft = text.GetComponent<rs::RectTransform>()->ScreenCorners()[1];
    for (const rs::TextLayout::Line& line : layout.lines()) {
        // A line without width draws nothing, and counting it would stretch the covered area for
        // no visible reason.
        if (line.width == 0) {
            continue;
        }
        // Line offsets run down from the top while screen y runs up, hence the subtraction. With
        // the element's top at 700, a line at offset 20 and a height of 24, the line spans y 656
        // to 680.
        const float top = topLeft.y - static_cast<float>(line.y);
        lines.push_back(
            {{topLeft.x + static_cast<float>(line.x), top - static_cast<float>(layout.lineHeight())},
             {static_cast<float>(line.width), static_cast<float>(layout.lineHeight())}});
    }
    return lines;
}

// What an element covers on screen: its own rectangle, its shown children's and their texts.
rs::UiRect Covered(const rs::GameObject& object) {
    // The object itself must have a RectTransform, as the result is dereferenced; children without
    // one are skipped below, along with everything under them.
    rs::UiRect box = ScreenRect(*object.GetComponent<rs::RectTransform>());
    if (const auto* text = object.GetComponent<rs::Text>()) {
        for (const rs::UiRect& line : TextLines(*text)) {
            box = Union(box, line);
        }
    }
    for (const rs::Transform* child : object.transform()->children()) {
        // Hidden children take no space. The flag of the starting object is not checked, so the
        // caller has to activate it first.
        if (child->gameObject()->activeSelf() && child->gameObject()->GetComponent<rs::RectTransform>()) {
            box = Union(box, Covered(*child->gameObject()));
        }
    }
    return box;
}

// The shared area must exceed half a pixel both ways, so neighbours that touch along an edge, or
// differ by rounding, do not count as overlapping.
bool Overlap(const rs::UiRect& a, const rs::UiRect& b) {
    const rs::UiRect both = a.Intersect(b);
    return both.size.x > 0.5f && both.size.y > 0.5f;
}

// Low corner, then size, with fractions cut off: a box at (10.7, 20) of 100 by 30 reads "(10,20
// 100x30)".
std::string Describe(const rs::UiRect& box) {
    return "(" + std::to_string(static_cast<int>(box.min.x)) + "," +
           std::to_string(static_cast<int>(box.min.y)) + " " + std::to_string(static_cast<int>(box.size.x)) +
           "x" + std::to_string(static_cast<int>(box.size.y)) + ")";
}

// "Main Game" in a window of each shape: every HUD element inside the window, none over another.
class HudLayoutTest : public MainGameRunTest, public ::testing::WithParamInterface<glm::ivec2> {
protected:
    // Returns null if either the root or the path is missing, so a caller can report which element
    // it was.
    rs::GameObject* Element(const HudElement& element) {
        rs::GameObject* root = engine.world().Find(element.root);
        if (root == nullptr) {
            return nullptr;
        }
        rs::Transform* found = root->transform()->Find(element.path);
        return found != nullptr ? found->gameObject() : nullptr;
    }
    // The texts at their widest in a long run, so a lengthy number still keeps to its place.
    void FillWidestTexts() {
        SetText({"Interface", "HUD/HPText"}, "9999/9999");
        SetText({"Interface", "HUD/Score"}, "Score: 999999");
        SetText({"Interface", "HUD/Timer"}, "Time Left: 59:59");
        SetText({"Interface", "HUD/LevelBadge/LevelText"}, "99");
        SetText({"Interface", "HUD/Weapon/TextAlt"}, "\xE2\x88\x9E/999");
        SetText({"WaveDirector", "WaveHud/TextTimer"}, "59:59");
        SetText({"WaveDirector", "WaveHud/EnemyCountTxt"}, "Total Left: 99");
        SetText({"Main Game", "HUD/TotalKillTxt"}, "99999");
        SetText({"Main Game", "HUD/TotalCoinTxt"}, "999999");
    }
    void SetText(const HudElement& element, const std::string& text) {
        rs::GameObject* object = Element(element);
        // A fatal assertion here leaves only this helper; the test fails but goes on with the next
        // text.
        ASSERT_NE(object, nullptr) << element.root << "/" << element.path;
        object->GetComponent<rs::Text>()->text = text;
    }
};

TEST_P(HudLayoutTest, EveryElementHasItsOwnPlaceInsideTheWindow) {
    EnterMainGame();
    const glm::ivec2 window = GetParam();
    // Resized after the scene has loaded, so the layout has to adapt to a change of window and not
    // just to its opening size.
    rs::Screen::SetSize(window.x, window.y);
    // Elements a fight shows only at times (the last enemies' count, a boss's bar) are shown as well.
    for (const HudElement& element : kHudElements) {
        rs::GameObject* object = Element(element);
        ASSERT_NE(object, nullptr) << element.root << "/" << element.path;
        object->SetActive(true);
    }
    FillWidestTexts();
    // Lets the layout take in the new window size, the activated elements and the long texts
    // before anything is measured.
    Frames(2);

    std::vector<rs::UiRect> boxes;
    for (const HudElement& element : kHudElements) {
        boxes.push_back(Covered(*Element(element)));
    }
    const rs::UiRect screen{{0, 0}, glm::vec2(window)};
    for (size_t i = 0; i < boxes.size(); ++i) {
        const std::string name = std::string(kHudElements[i].root) + "/" + kHudElements[i].path;
        // The part inside the window equals the box only if nothing sticks out. In a window 1280
        // wide, a box from x 1200 to 1300 is cut to 80 wide and so differs.
        EXPECT_EQ(screen.Intersect(boxes[i]), boxes[i])
            << name << " " << Describe(boxes[i]) << " leaves the window";
        // Starting after i compares each pair once and never an element with itself.
        for (size_t j = i + 1; j < boxes.size(); ++j) {
            EXPECT_FALSE(Overlap(boxes[i], boxes[j]))
                << name << " " << Describe(boxes[i]) << " overlaps " << kHudElements[j].root << "/"
                << kHudElements[j].path << " " << Describe(boxes[j]);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, HudLayoutTest,
                         ::testing::Values(glm::ivec2(1280, 720), glm::ivec2(1080, 1920)),
                         [](const ::testing::TestParamInfo<glm::ivec2>& info) {
                             // Gives names such as "1280x720"; test names may hold only letters,
                             // digits and underscores, so the separator is a letter.
                             return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

// Allows half a pixel on each side, so rounding of text positions does not fail the check.
bool Inside(const rs::UiRect& inner, const rs::UiRect& outer) {
    return inner.min.x >= outer.min.x - 0.5f && inner.min.y >= outer.min.y - 0.5f &&
           inner.max().x <= outer.max().x + 0.5f && inner.max().y <= outer.max().y + 0.5f;
}

// Words of a text, whatever the line breaks between them.
std::string Words(const std::string& text) {
    // A run of blanks becomes one space and leading blanks are dropped: "One \n two" gives "One
    // two". A blank at the end stays as a single space.
    std::string words;
    for (const char c : text) {
        const bool blank = c == ' ' || c == '\n';
        if (!blank) {
            words += c;
        } else if (!words.empty() && words.back() != ' ') {
            words += ' ';
        }
    }
    return words;
}

// Skips EnterMainGame, which would mark the first play as done and so bypass the story this
// fixture is for.
class HudStoryTest : public MainGameRunTest {};

TEST_F(HudStoryTest, EveryStoryLineWrapsWhollyInsideItsBubble) {
    rs::Screen::SetSize(1280, 720);
    ASSERT_TRUE(engine.LoadSceneNow("Main Game"));  // a new profile: the run opens with the story
    Frames(3);
    StoryControl* story = StoryControl::_instant.get();
    ASSERT_NE(story, nullptr);
    Seconds(10.1f);
    ASSERT_TRUE(story->HelpPanelBtn->activeSelf());
    // Runs from 0 up to and including kIceTapsHeld, so it presses once more than that constant.
    for (int tap = 0; tap <= StoryControl::kIceTapsHeld; ++tap) {
        story->HelpPanelBtn->GetComponent<rs::Button>()->Press();
    }
    Seconds(1.6f);
    ASSERT_TRUE(story->PanelTab->activeSelf()) << "the dialogue is open";
    rs::Button* tab = story->PanelTab->GetComponent<rs::Button>();
    int checked = 0;
    constexpr int kOpeningLines = 3;
    for (int line = 0; line < kOpeningLines; ++line) {
        ASSERT_TRUE(story->PanelTab->activeSelf());
        tab->Press();  // the first tap shows the whole line at once
        Frames(1);
        // The expected line comes from the same localization table, by key, so the test holds no
        // story text of its own.
        const std::string expected = rs::Localization::Get(StoryControl::LineKey("StoryTxt_", 0, line));
        ASSERT_EQ(story->CharTxt->text, expected);
        const rs::UiRect bubble = ScreenRect(*story->BubbleCHat->GetComponent<rs::RectTransform>());
        EXPECT_TRUE(Inside(bubble, {{0, 0}, {1280, 720}})) << "the bubble " << Describe(bubble);
        std::string shown;
        for (const rs::Text* text : {story->CharName.get(), story->CharTxt.get()}) {
            // Checks each drawn line and not the text element's rectangle, because text can spill
            // out of its element.
            for (const rs::UiRect& box : TextLines(*text)) {
                EXPECT_TRUE(Inside(box, bubble)) << text->text << ": a line " << Describe(box)
                                                 << " outside the bubble " << Describe(bubble);
            }
        }
        const float ppu = PixelsPerUnit(*story->CharTxt->gameObject());
        // Wrapping may move line breaks, so only the words are compared; a layout that dropped the
        // end of the line would differ.
        EXPECT_EQ(Words(story->CharTxt->Layout(ppu).PlainText()), Words(expected)) << "no words are cut off";
        ++checked;
        // No press after the last line checked, which leaves the dialogue where it is.
        if (line + 1 < kOpeningLines) {
            tab->Press();  // on to the next line
            Frames(1);
        }
    }
    EXPECT_EQ(checked, kOpeningLines);
}

TEST_F(MainGameRunTest, AHitDeeperThanTheHitPointsLeftShowsZero) {
    EnterMainGame();
    const auto* hud = rs::FindObjectOfType<Corvex_UI::UIHUD>();
    ASSERT_NE(hud, nullptr);
    // Without regeneration, hit points cannot climb back between the hits and the checks.
    tank->hpRegenRate = 0;
    // The first lethal hit of a run leaves 1 hit point; the next one goes below what is left while the
    // revive offer holds the tank.
    for (int hit = 0; hit < 2; ++hit) {
        Seconds(1);
        // Reset before each hit, so that a counter left by the previous hit does not carry over to
        // this one.
        tank->immunityCounter = -1;
        // Based on what is left at the time: 350 damage at 100 hit points, 251 at 1.
        tank->ApplyDamage(tank->hitPoint + 250);
    }
    ASSERT_FALSE(tank->IsDestroyed());
    // Makes sure the case is really reached; with hit points at zero or above, the checks below
    // would prove nothing about clamping.
    ASSERT_LT(tank->hitPoint, 0);
    for (int frame = 0; frame < 3; ++frame) {
        Frames(1);
        const std::string& text = hud->lbHP->text;
        // Searching back from position 0 matches only at the very start, so "0/100" passes while
        // "-250/100" and "10/100" fail.
        EXPECT_EQ(text.rfind("0/", 0), 0u) << text;
        EXPECT_EQ(hud->sliderHPBar->value(), 0);
    }
}

}  // namespace
}  // namespace progression_test
