#include "ShopIcons.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr int kChest = 112;
constexpr float kUnit = kChest / 128.0f;  // chests are drawn in 128 units
constexpr int kGlow = 96;
constexpr int kFrame = 64;

glm::vec4 Rgb(int hex, float alpha = 1) {
    return {((hex >> 16) & 0xFF) / 255.0f, ((hex >> 8) & 0xFF) / 255.0f, (hex & 0xFF) / 255.0f, alpha};
}

glm::vec4 Mix(const glm::vec4& a, const glm::vec4& b, float t) {
    return a + (b - a) * t;
}

// The colours of one kind of chest.
struct ChestLook {
    int body;            // the front of the box
    int lid;             // the lid above it
    int band;            // the metal bands and the rim
    int lock;            // the lock plate
    const char* emblem;  // a glyph on the lid, or none
};

// One chest drawn in a 128-unit box whose top-left corner is origin, scaled by scale: the lid from
// 20 to 56, the body from 52 to 104, so the box's middle row crosses the body's front.
void PaintChest(AtlasCanvas& c, int x, int y, glm::vec2 origin, float scale, const ChestLook& look) {
    const auto at = [&](float u, float v) { return origin + glm::vec2(u, v) * scale; };
    const auto box = [&](float u, float v, float hu, float hv, float r, int colour, float alpha = 1) {
        const glm::vec2 m = at(u, v);
        c.FillShape(
            x, y, kChest, kChest,
            [&](glm::vec2 p) { return Shape::RoundBox(p, m, glm::vec2(hu, hv) * scale, r * scale); },
            Rgb(colour, alpha));
    };
    box(64, 108, 54, 6, 6, 0x000000, 0.25f);  // shadow
    box(64, 78, 54, 26, 6, look.band);        // body outline
    box(64, 78, 50, 23, 4, look.body);        // body front
    box(64, 38, 56, 19, 14, look.band);       // lid outline
    box(64, 38, 52, 15, 11, look.lid);        // lid
    box(64, 30, 44, 3, 2, 0xFFFFFF, 0.25f);   // lid highlight
    box(64, 54, 56, 4, 2, look.band);         // rim between lid and body
    for (const float u : {24.0f, 104.0f}) {
        box(u, 66, 5, 40, 2, look.band);  // side bands over lid and body
    }
    box(64, 62, 11, 13, 3, look.lock);  // lock plate
    const glm::vec2 hole = at(64, 60);
    c.FillShape(
        x, y, kChest, kChest, [&](glm::vec2 p) { return Shape::Circle(p, hole, 3.5f * scale); },
        Rgb(0x1A1208));
    box(64, 67, 1.5f, 4, 1, 0x1A1208);
    if (look.emblem != nullptr) {
        const glm::vec2 mark = at(64, 37);
        c.Glyphs(look.emblem, mark.x, mark.y, static_cast<int>(std::lround(22 * scale)), Rgb(0xFFFFFF), true);
    }
}

IconSpec Chest(const std::string& name, const ChestLook& look) {
    return {name, kChest, kChest, {}, [=](AtlasCanvas& c, int x, int y) {
                PaintChest(c, x, y, glm::vec2(x, y), kUnit, look);
            }};
}

// Five chests as a pile: three at the back, two in front, and the count on a badge.
IconSpec ChestPack(const std::string& name, const ChestLook& look) {
    return {name, kChest, kChest, {}, [=](AtlasCanvas& c, int x, int y) {
                const glm::vec2 corner(x, y);
                for (const float u : {2.0f, 34.0f, 66.0f}) {
                    PaintChest(c, x, y, corner + glm::vec2(u, 4) * kUnit, 0.48f * kUnit, look);
                }
                for (const float u : {8.0f, 48.0f}) {
                    PaintChest(c, x, y, corner + glm::vec2(u, 44) * kUnit, 0.56f * kUnit, look);
                }
                const glm::vec2 badge = corner + glm::vec2(104, 22) * kUnit;
                c.FillShape(
                    x, y, kChest, kChest, [&](glm::vec2 p) { return Shape::Circle(p, badge, 19 * kUnit); },
                    Rgb(0xB71C1C));
                c.FillShape(
                    x, y, kChest, kChest, [&](glm::vec2 p) { return Shape::Circle(p, badge, 16 * kUnit); },
                    Rgb(0xE53935));
                c.Glyphs("x5", badge.x, badge.y, 16, Rgb(0xFFFFFF), true);
            }};
}

// A white glow fading from the middle to the edge; the image colour tints it.
IconSpec Glow(const std::string& name) {
    return {name, kGlow, kGlow, {}, [](AtlasCanvas& c, int x, int y) {
                const glm::vec2 m(x + kGlow / 2.0f, y + kGlow / 2.0f);
                for (int row = 0; row < kGlow; ++row) {
                    for (int col = 0; col < kGlow; ++col) {
                        const float d =
                            glm::length(glm::vec2(x + col + 0.5f, y + row + 0.5f) - m) / (kGlow / 2.0f);
                        const float fall = std::clamp(1.0f - d, 0.0f, 1.0f);
                        c.Blend(x + col, y + row, {1, 1, 1, fall * fall});
                    }
                }
            }};
}

// White rays around a bright core: the chest bursting open.
IconSpec Burst(const std::string& name) {
    return {name, kGlow, kGlow, {}, [](AtlasCanvas& c, int x, int y) {
                const glm::vec2 m(x + kGlow / 2.0f, y + kGlow / 2.0f);
                c.FillShape(
                    x, y, kGlow, kGlow, [&](glm::vec2 p) { return Shape::Star(p, m, 46, 12, 12); },
                    Rgb(0xFFFFFF, 0.55f));
                c.FillShape(
                    x, y, kGlow, kGlow, [&](glm::vec2 p) { return Shape::Star(p, m, 33, 10, 12); },
                    Rgb(0xFFFFFF, 0.7f));
                c.FillShape(
                    x, y, kGlow, kGlow, [&](glm::vec2 p) { return Shape::Circle(p, m, 14); }, Rgb(0xFFFFFF));
            }};
}

// A deal tile's card: a rim in the deal's colour around a face darkening downwards, sliced in nine.
IconSpec DealFrame(const std::string& name, int rim, int top, int bottom) {
    return {name, kFrame, kFrame, glm::vec4(20), [=](AtlasCanvas& c, int x, int y) {
                const glm::vec2 m(x + kFrame / 2.0f, y + kFrame / 2.0f);
                c.FillShape(
                    x, y, kFrame, kFrame,
                    [&](glm::vec2 p) {
                        return Shape::RoundBox(p, m, {31.5f, 31.5f}, 14);
                    },
                    Rgb(rim));
                for (int row = 0; row < kFrame; ++row) {
                    const glm::vec4 face = Mix(Rgb(top), Rgb(bottom), static_cast<float>(row) / (kFrame - 1));
                    c.FillShape(
                        x, y + row, kFrame, 1,
                        [&](glm::vec2 p) {
                            return Shape::RoundBox(p, m, {26.5f, 26.5f}, 9);
                        },
                        face);
                }
                c.FillShape(
                    x, y, kFrame, kFrame,
                    [&](glm::vec2 p) {
                        return Shape::RoundBox(p, m + glm::vec2(0, -22), {18, 1.5f}, 1.5f);
                    },
                    Rgb(0xFFFFFF, 0.35f));
            }};
}

}  // namespace

void AddShopIcons(std::vector<IconSpec>& icons) {
    const ChestLook nomal{0x8D5A2B, 0xA86B34, 0x4E4E56, 0xC0C4CC, nullptr};
    const ChestLook vip{0xF2B01E, 0xFFCA3A, 0x8E1B1B, 0xFFF1C1, nullptr};
    const ChestLook ice{0x4FC3F7, 0x81D4FA, 0x1A4F7A, 0xE1F5FE, "\xE2\x9D\x84"};
    const ChestLook eterner{0x7E3FBF, 0x9C5BD6, 0xE65100, 0xFFCC80, "\xE2\x98\x85"};
    icons.push_back(Chest("chest_nomal", nomal));
    icons.push_back(Chest("chest_vip", vip));
    icons.push_back(ChestPack("chest_nomal_x5", nomal));
    icons.push_back(ChestPack("chest_vip_x5", vip));
    icons.push_back(Chest("chest_ice", ice));
    icons.push_back(Chest("chest_eterner", eterner));
    icons.push_back(Glow("chest_glow"));
    icons.push_back(Burst("chest_burst"));
    icons.push_back(DealFrame("deal_frame_NOMAL", 0x9E9E9E, 0x3A4150, 0x232834));
    icons.push_back(DealFrame("deal_frame_GOOD", 0x26C6DA, 0x1F4650, 0x132A30));
    icons.push_back(DealFrame("deal_frame_EPIC", 0xE040FB, 0x4A2356, 0x2A1430));
    icons.push_back(DealFrame("deal_frame_gem", 0xF2B01E, 0x3A4A6A, 0x1E2740));
}
