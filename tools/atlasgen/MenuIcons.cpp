/*
 * Adds the menu's sprites to the icon list: chapter landscapes, avatars, tab icons, nine-slice
 * frames, a lock and a loading picture. Landscapes and avatars take their variety from a single
 * seeded generator, passed by reference from one factory call to the next. All draws happen while
 * the specs are built and the painters keep only the results, so painting is repeatable. The rest
 * use fixed shapes and colours.
 */
#include "MenuIcons.h"

#include <array>
#include <cmath>
#include <random>
#include <string>

namespace {

// A fixed seed gives the same pictures on each run of a build; another value changes every
// landscape and avatar.
constexpr unsigned kSeed = 39061;
constexpr int kIcon = 64;
// The avatars draw after the chapters, so a different count here also changes every avatar.
constexpr int kChapterPictures = 10;
constexpr int kAvatars = 24;

glm::vec4 Rgb(int hex, float alpha = 1) {
    return {((hex >> 16) & 0xFF) / 255.0f, ((hex >> 8) & 0xFF) / 255.0f, (hex & 0xFF) / 255.0f, alpha};
}

// Blends all four channels, alpha included: t = 0 gives a and t = 1 gives b.
glm::vec4 Mix(const glm::vec4& a, const glm::vec4& b, float t) {
    return a + (b - a) * t;
}

// A landscape under a sky: a gradient, a sun and three ridges of hills, each from the draws.
IconSpec ChapterPicture(int index, std::mt19937& random) {
    const int w = 128;
    const int h = 80;
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    const std::array<int, 5> skies = {0x2B4C7E, 0x5B2A6E, 0x7A3B1E, 0x1E5B4F, 0x3A3A5C};
    const glm::vec4 sky = Rgb(skies[static_cast<size_t>(random() % skies.size())]);
    const glm::vec4 glow = Rgb(0xF6C177);
    // Relative to the picture, x lies from 20 to 108 and y from 14 to 34, so a sun of radius 9
    // stays inside the 128 by 80 cell.
    const glm::vec2 sun(20 + unit(random) * 88, 14 + unit(random) * 20);
    std::array<glm::vec3, 3> ridges{};  // base height, amplitude, phase
    for (glm::vec3& ridge : ridges) {
        // The amplitude runs from 4 to 12 pixels and the phase over about one full turn. Braces
        // evaluate left to right, so the amplitude is drawn first.
        ridge = {0, 4 + unit(random) * 8, unit(random) * 6.28f};
    }
    const float tint = unit(random);
    return {"chapter_" + std::to_string(index), w, h, {}, [=](AtlasCanvas& c, int x, int y) {
                for (int row = 0; row < h; ++row) {
                    // Each row is a strip one pixel high. The share of glow grows from 0 at the
                    // top to just under 0.6 at the bottom; row 40 gets 0.3.
                    const glm::vec4 colour = Mix(sky, glow, static_cast<float>(row) / h * 0.6f);
                    c.FillShape(
                        x, y + row, w, 1, [](glm::vec2) { return -1.0f; }, colour);
                }
                // The sun was placed relative to the picture, so the cell's corner is added to
                // reach atlas coordinates.
                c.FillShape(
                    x, y, w, h, [&](glm::vec2 p) { return Shape::Circle(p, sun + glm::vec2(x, y), 9); },
                    Rgb(0xFFF1C1));
                // Painted from back to front: the bases step down through 44, 56 and 68 pixels and
                // the brightness rises through 0.55, 0.75 and 0.95, so each nearer ridge covers
                // the one behind.
                for (size_t i = 0; i < ridges.size(); ++i) {
                    const float base = 44.0f + 12.0f * static_cast<float>(i);
                    const glm::vec3 ridge = ridges[i];
                    // The multiplication scales alpha as well, which is why the fill below sets it
                    // back to 1.
                    const glm::vec4 ground =
                        Mix(Rgb(0x3E5641), Rgb(0x6B4F3A), tint) * (0.55f + 0.2f * static_cast<float>(i));
                    c.FillShape(
                        x, y, w, h,
                        [&](glm::vec2 p) {
                            // Measuring from the picture's left edge keeps the hills the same
                            // wherever the sprite is packed.
                            const float local = p.x - static_cast<float>(x);
                            const float top = static_cast<float>(y) + base +
                                              ridge.y * std::sin(local / (14.0f + 6.0f * i) + ridge.z);
                            // Negative below the curve, so everything under the ridge line is
                            // filled. This is the vertical distance, not the shortest one.
                            return top - p.y;
                        },
                        glm::vec4(glm::vec3(ground), 1));
                }
            }};
}

// A round avatar: a coloured disc, a face and a hair band, the colours from the draws.
IconSpec Avatar(int index, std::mt19937& random) {
    const std::array<int, 8> backs = {0x1E88E5, 0x43A047, 0xE53935, 0x8E24AA,
                                      0xFB8C00, 0x00897B, 0x5E35B1, 0x6D4C41};
    const std::array<int, 4> skins = {0xF1C27D, 0xE0AC69, 0xC68642, 0x8D5524};
    const std::array<int, 5> hairs = {0x2B1B0E, 0x5A3825, 0xB7950B, 0x9E9E9E, 0xD84315};
    // Each avatar uses four draws: disc, skin, hair and smile. Adding or reordering a draw alters
    // this avatar and those after it.
    const glm::vec4 back = Rgb(backs[static_cast<size_t>(random() % backs.size())]);
    const glm::vec4 skin = Rgb(skins[static_cast<size_t>(random() % skins.size())]);
    const glm::vec4 hair = Rgb(hairs[static_cast<size_t>(random() % hairs.size())]);
    // The mouth's radius is a whole number from 8 to 13.
    const float smile = 8.0f + static_cast<float>(random() % 6);
    return {"avatar_" + std::to_string(index), kIcon, kIcon, {}, [=](AtlasCanvas& c, int x, int y) {
                const glm::vec2 m(x + 32.0f, y + 32.0f);
                c.FillShape(
                    x, y, kIcon, kIcon, [&](glm::vec2 p) { return Shape::Circle(p, m, 31); }, back);
                c.FillShape(
                    x, y, kIcon, kIcon,
                    [&](glm::vec2 p) { return Shape::Circle(p, m + glm::vec2(0, 4), 20); }, skin);
                // Only the part of the circle above m.y - 6 is kept. It is painted after the skin
                // and rises 4 pixels above it, so it covers the top of the head.
                c.FillShape(
                    x, y, kIcon, kIcon,
                    [&](glm::vec2 p) {
                        return std::max(Shape::Circle(p, m + glm::vec2(0, 2), 22), p.y - (m.y - 6));
                    },
                    hair);
                for (const float side : {-7.0f, 7.0f}) {
                    c.FillShape(
                        x, y, kIcon, kIcon,
                        [&](glm::vec2 p) { return Shape::Circle(p, m + glm::vec2(side, 2), 2.5f); },
                        Rgb(0x222222));
                }
                // The cut at m.y + 9 leaves the lower arc of the ring. Even at radius 13 it ends
                // about 20 pixels below the centre, within the head, which reaches 24.
                c.FillShape(
                    x, y, kIcon, kIcon,
                    [&](glm::vec2 p) {
                        return std::max(Shape::Ring(p, m + glm::vec2(0, 6), smile, 1.8f), m.y + 9 - p.y);
                    },
                    Rgb(0x7A2E2E));
            }};
}

// A bottom-bar tab icon: a rounded square with a glyph.
IconSpec TabIcon(const std::string& name, int fill, const std::string& glyph) {
    return {name, kIcon, kIcon, {}, [=](AtlasCanvas& c, int x, int y) {
                const glm::vec2 m(x + 32.0f, y + 32.0f);
                // A half size of 28 leaves a margin of 4 pixels on each side.
                c.FillShape(
                    x, y, kIcon, kIcon,
                    [&](glm::vec2 p) {
                        return Shape::RoundBox(p, m, {28, 28}, 12);
                    },
                    Rgb(fill));
                c.Glyphs(glyph, m.x, m.y, 30, Rgb(0xFFFFFF), true);
            }};
}

// A nine-slice frame with a coloured rim and a dark centre: the chapter card and reward frames.
IconSpec FramePanel(const std::string& name, int rim, int fill, float width) {
    const int size = 48;
    // The corner curves end 12.5 pixels in, so a border of 16 keeps them unstretched and leaves 16
    // pixels in the middle.
    return {name, size, size, glm::vec4(16), [=](AtlasCanvas& c, int x, int y) {
                const glm::vec2 m(x + 24.0f, y + 24.0f);
                c.FillShape(
                    x, y, size, size,
                    [&](glm::vec2 p) {
                        return Shape::RoundBox(p, m, {23.5f, 23.5f}, 12);
                    },
                    Rgb(rim));
                // Shrinking the radius by the rim width keeps the rim even around the corners:
                // width 4 gives radius 8, width 6 gives 6. The width must stay below 12.
                c.FillShape(
                    x, y, size, size,
                    [&](glm::vec2 p) {
                        return Shape::RoundBox(p, m, {23.5f - width, 23.5f - width}, 12 - width);
                    },
                    Rgb(fill));
            }};
}

IconSpec Lock() {
    return {"menu_lock", kIcon, kIcon, {}, [](AtlasCanvas& c, int x, int y) {
                const glm::vec2 m(x + 32.0f, y + 32.0f);
                // The shackle is the part of the ring above m.y - 4. The body starts at m.y - 5,
                // so the two overlap by a pixel and no gap shows.
                c.FillShape(
                    x, y, kIcon, kIcon,
                    [&](glm::vec2 p) {
                        return std::max(Shape::Ring(p, m + glm::vec2(0, -6), 13, 3.5f), p.y - (m.y - 4));
                    },
                    Rgb(0xCFD8DC));
                c.FillShape(
                    x, y, kIcon, kIcon,
                    [&](glm::vec2 p) {
                        return Shape::RoundBox(p, m + glm::vec2(0, 10), {19, 15}, 4);
                    },
                    Rgb(0xCFD8DC));
                // The keyhole goes last, on top of the body.
                c.FillShape(
                    x, y, kIcon, kIcon, [&](glm::vec2 p) { return Shape::Circle(p, m + glm::vec2(0, 9), 4); },
                    Rgb(0x37474F));
            }};
}

// The loading picture: a tank silhouette on a ring.
IconSpec Loading() {
    const int size = 128;
    return {"menu_loading", size, size, {}, [](AtlasCanvas& c, int x, int y) {
                const glm::vec2 m(x + 64.0f, y + 64.0f);
                c.FillShape(
                    x, y, size, size, [&](glm::vec2 p) { return Shape::Ring(p, m, 58, 5); }, Rgb(0xF2B01E));
                c.FillShape(
                    x, y, size, size,
                    [&](glm::vec2 p) {
                        return Shape::RoundBox(p, m + glm::vec2(0, 10), {34, 14}, 6);
                    },
                    Rgb(0x90A4AE));
                // The turret reaches 6 pixels into the hull, which starts at m.y - 4, so they read
                // as one shape.
                c.FillShape(
                    x, y, size, size,
                    [&](glm::vec2 p) {
                        return Shape::RoundBox(p, m + glm::vec2(-4, -8), {16, 10}, 5);
                    },
                    Rgb(0xB0BEC5));
                // The barrel starts 4 pixels inside the turret's right side and ends 44 pixels
                // from the centre, well within the ring's inner edge at 55.5.
                c.FillShape(
                    x, y, size, size,
                    [&](glm::vec2 p) {
                        return Shape::RoundBox(p, m + glm::vec2(26, -8), {18, 3}, 2);
                    },
                    Rgb(0xB0BEC5));
            }};
}

}  // namespace

void AddMenuIcons(std::vector<IconSpec>& icons) {
    // One generator serves both loops, so their order matters as much as their counts.
    std::mt19937 random(kSeed);
    for (int i = 0; i < kChapterPictures; ++i) {
        icons.push_back(ChapterPicture(i, random));
    }
    for (int i = 0; i < kAvatars; ++i) {
        icons.push_back(Avatar(i, random));
    }
    // From here on nothing draws from the generator, so these entries can change without altering
    // the pictures above.
    icons.push_back(TabIcon("tab_shop", 0xE53935, "$"));
    icons.push_back(TabIcon("tab_equip", 0x1E88E5, "\xE2\x9A\x99"));
    icons.push_back(TabIcon("tab_home", 0xF2B01E, "\xE2\x8C\x82"));
    icons.push_back(TabIcon("tab_skills", 0x43A047, "\xE2\x98\x85"));
    icons.push_back(TabIcon("tab_challenge", 0x8E24AA, "\xE2\x9A\x94"));
    // The two cards have a rim of 6 pixels, the reward frames below one of 4.
    icons.push_back(FramePanel("card_active", 0xF2B01E, 0x243046, 6));
    icons.push_back(FramePanel("card_locked", 0x596079, 0x1B1F2A, 6));
    icons.push_back(FramePanel("reward_frame_0", 0x38B6FF, 0x1B2A3A, 4));
    icons.push_back(FramePanel("reward_frame_1", 0xF2B01E, 0x2E2614, 4));
    icons.push_back(FramePanel("reward_frame_2", 0x43A047, 0x172A1A, 4));
    icons.push_back(FramePanel("reward_frame_3", 0xE040FB, 0x2A1630, 4));
    icons.push_back(Lock());
    icons.push_back(Loading());
}
