/*
 * Builds the list of sprites that make up the interface atlas, each with a name, a size, a
 * nine-slice border and a painter. Small factories return the specs, and nothing is drawn until
 * the caller runs a painter with a canvas and a top-left corner. Painters stack shapes from back
 * to front, usually a rim, a smaller fill and then a glyph. AllIcons calls the factories in a
 * fixed order and lets the menu and shop sets append theirs, and that order decides where sprites
 * land in the atlas.
 */
#include "IconSet.h"

#include "MenuIcons.h"
#include "ShopIcons.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>

namespace {

constexpr int kIcon = 64;

// Splits 0xRRGGBB into channels from 0 to 1: 0xF2B01E gives 242, 176 and 30, each divided by 255.
glm::vec4 Rgb(int hex, float alpha = 1) {
    return {((hex >> 16) & 0xFF) / 255.0f, ((hex >> 8) & 0xFF) / 255.0f, (hex & 0xFF) / 255.0f, alpha};
}

// For a 64-pixel cell at (2, 2) this is (34, 34), the shared corner of the four middle pixels, so
// shapes come out symmetric.
glm::vec2 Centre(int x, int y, int w, int h) {
    return {x + w / 2.0f, y + h / 2.0f};
}

// A round badge with a glyph: the common look of currencies and resources.
IconSpec Badge(const std::string& name, int fill, int rim, const std::string& glyph) {
    // The painter runs after this function has returned, so it captures its arguments by value.
    // The inner distance functions are called only during FillShape and may refer to locals.
    return {name, kIcon, kIcon, {}, [=](AtlasCanvas& c, int x, int y) {
                const glm::vec2 m = Centre(x, y, kIcon, kIcon);
                c.FillShape(
                    x, y, kIcon, kIcon, [&](glm::vec2 p) { return Shape::Circle(p, m, 29); }, Rgb(rim));
                // Radius 24 over the rim's 29 leaves a rim 5 pixels wide; the rim itself stays 3
                // pixels clear of the cell edge.
                c.FillShape(
                    x, y, kIcon, kIcon, [&](glm::vec2 p) { return Shape::Circle(p, m, 24); }, Rgb(fill));
                c.Glyphs(glyph, m.x, m.y, 30, Rgb(0xFFFFFF), true);
            }};
}

IconSpec Gem(const std::string& name, int fill, const std::string& glyph) {
    return {name, kIcon, kIcon, {}, [=](AtlasCanvas& c, int x, int y) {
                const glm::vec2 m = Centre(x, y, kIcon, kIcon);
                c.FillShape(
                    x, y, kIcon, kIcon,
                    [&](glm::vec2 p) {
                        return Shape::Diamond(p, m, {26, 30});
                    },
                    Rgb(0xFFFFFF));
                // Painted over the white stone, this smaller one leaves a white outline, 5 pixels
                // wide at the four tips.
                c.FillShape(
                    x, y, kIcon, kIcon,
                    [&](glm::vec2 p) {
                        return Shape::Diamond(p, m, {21, 25});
                    },
                    Rgb(fill));
                // An empty glyph leaves the stone plain.
                if (!glyph.empty()) {
                    c.Glyphs(glyph, m.x, m.y, 22, Rgb(0xFFFFFF), true);
                }
            }};
}

// A rarity frame: a rounded border in the rarity's colour around a transparent centre.
IconSpec Frame(const std::string& name, int color) {
    // The border of 14 takes in both corner curves: the inner box starts 8 pixels in (32 - 24) and
    // its radius adds 6. A smaller border would stretch the curves.
    return {name, kIcon, kIcon, {14, 14, 14, 14}, [=](AtlasCanvas& c, int x, int y) {
                const glm::vec2 m = Centre(x, y, kIcon, kIcon);
                c.FillShape(
                    x, y, kIcon, kIcon,
                    [&](glm::vec2 p) {
                        return Shape::RoundBox(p, m, {31, 31}, 10);
                    },
                    Rgb(color));
                // This lands on the opaque rim colour, so the alpha comes to 0.85 + 0.15 = 1 and
                // 15 percent of the rarity colour shows through the dark centre.
                c.FillShape(
                    x, y, kIcon, kIcon,
                    [&](glm::vec2 p) {
                        return Shape::RoundBox(p, m, {24, 24}, 6);
                    },
                    Rgb(0x1B1F2A, 0.85f));
            }};
}

// A tile with a glyph: item and skill icons.
IconSpec Tile(const std::string& name, int fill, const std::string& glyph, int shape) {
    return {name, kIcon, kIcon, {}, [=](AtlasCanvas& c, int x, int y) {
                const glm::vec2 m = Centre(x, y, kIcon, kIcon);
                // The shape argument indexes this table: 0 rounded square, 1 circle, 2
                // eight-pointed star, 3 diamond. It must not be negative, since % keeps the sign.
                const std::function<float(glm::vec2)> outline[4] = {
                    [&](glm::vec2 p) {
                        return Shape::RoundBox(p, m, {28, 28}, 8);
                    },
                    [&](glm::vec2 p) { return Shape::Circle(p, m, 29); },
                    [&](glm::vec2 p) { return Shape::Star(p, m, 31, 20, 8); },
                    [&](glm::vec2 p) {
                        return Shape::Diamond(p, m, {30, 30});
                    },
                };
                c.FillShape(x, y, kIcon, kIcon, outline[shape % 4], Rgb(fill));
                // The size counts bytes, not characters: "10" is drawn at 26, while a single
                // symbol of three UTF-8 bytes is drawn at 18.
                c.Glyphs(glyph, m.x, m.y, glyph.size() > 2 ? 18 : 26, Rgb(0xFFFFFF), true);
            }};
}

IconSpec Panel(const std::string& name, int fill, int rim, int radius) {
    const int size = 48;
    const float r = static_cast<float>(radius);
    // The corner curve ends radius + 0.5 pixels in, so radius + 4 keeps it inside the fixed
    // corners. Radius 12 gives a border of 16 and leaves 16 of the 48 pixels to stretch.
    return {name, size, size, glm::vec4(r + 4), [=](AtlasCanvas& c, int x, int y) {
                const glm::vec2 m = Centre(x, y, size, size);
                c.FillShape(
                    x, y, size, size,
                    [&](glm::vec2 p) {
                        return Shape::RoundBox(p, m, {23.5f, 23.5f}, r);
                    },
                    Rgb(rim));
                // Both the half size and the radius shrink by 3, which keeps the rim equally wide
                // around the corners. The radius must therefore be at least 3.
                c.FillShape(
                    x, y, size, size,
                    [&](glm::vec2 p) {
                        return Shape::RoundBox(p, m, {20.5f, 20.5f}, r - 3);
                    },
                    Rgb(fill));
            }};
}

// A round avatar face: yellow head, two eyes and the mouth drawn by the given distance function.
IconSpec Face(const std::string& name, std::function<float(glm::vec2 p, glm::vec2 m)> mouth) {
    return {name, kIcon, kIcon, {}, [=](AtlasCanvas& c, int x, int y) {
                const glm::vec2 m = Centre(x, y, kIcon, kIcon);
                c.FillShape(
                    x, y, kIcon, kIcon, [&](glm::vec2 p) { return Shape::Circle(p, m, 30); }, Rgb(0xC98A00));
                c.FillShape(
                    x, y, kIcon, kIcon, [&](glm::vec2 p) { return Shape::Circle(p, m, 27); }, Rgb(0xFFD23F));
                // The eyes sit 8 pixels above the centre, as y grows downwards.
                for (const float side : {-10.0f, 10.0f}) {
                    c.FillShape(
                        x, y, kIcon, kIcon,
                        [&](glm::vec2 p) { return Shape::Circle(p, m + glm::vec2(side, -8), 4); },
                        Rgb(0x3B2A00));
                }
                // The mouth function gets the pixel and the face centre, both in atlas
                // coordinates, and returns a signed distance like the Shape functions.
                c.FillShape(
                    x, y, kIcon, kIcon, [&](glm::vec2 p) { return mouth(p, m); }, Rgb(0x3B2A00));
            }};
}

}  // namespace

// Names end up in the sprite list as they are written here, so changing a spelling changes the
// sprite's id. Moving, adding or resizing an entry can shift the atlas position of the entries
// after it, but not of those before it.
std::vector<IconSpec> AllIcons() {
    std::vector<IconSpec> icons;
    // A constant distance of -1 means full coverage, so the whole square is solid with no soft
    // edge.
    icons.push_back({"white", 8, 8, {}, [](AtlasCanvas& c, int x, int y) {
                         c.FillShape(
                             x, y, 8, 8, [](glm::vec2) { return -1.0f; }, Rgb(0xFFFFFF));
                     }});
    // Nine-slice pieces, white so that an image colour tints them.
    icons.push_back(Panel("panel", 0xFFFFFF, 0xC8CCD6, 12));
    icons.push_back(Panel("button", 0xFFFFFF, 0xB0B6C4, 10));
    // Unlike the two pieces above, this one has a dark fill of its own.
    icons.push_back(Panel("slot", 0x2A3040, 0x596079, 8));
    icons.push_back({"knob", kIcon, kIcon, {}, [](AtlasCanvas& c, int x, int y) {
                         const glm::vec2 m = Centre(x, y, kIcon, kIcon);
                         c.FillShape(
                             x, y, kIcon, kIcon, [&](glm::vec2 p) { return Shape::Circle(p, m, 30); },
                             Rgb(0xFFFFFF));
                     }});
    // The five sprites before it take up the row to x = 228, and at 128 pixels tall it makes the
    // first row 128 high, so the second starts at y = 132.
    icons.push_back(
        {"joystick_ring", 128, 128, {}, [](AtlasCanvas& c, int x, int y) {
             const glm::vec2 m = Centre(x, y, 128, 128);
             c.FillShape(
                 x, y, 128, 128, [&](glm::vec2 p) { return Shape::Circle(p, m, 62); }, Rgb(0xFFFFFF, 0.25f));
             // The ring covers 58 to 62, so its outer edge meets that of the faint disc. Where
             // they overlap, the alpha is 0.8 + 0.25 * 0.2 = 0.85.
             c.FillShape(
                 x, y, 128, 128, [&](glm::vec2 p) { return Shape::Ring(p, m, 60, 4); }, Rgb(0xFFFFFF, 0.8f));
         }});
    icons.push_back({"checkmark", kIcon, kIcon, {}, [](AtlasCanvas& c, int x, int y) {
                         c.Glyphs("\xE2\x9C\x94", x + 32.0f, y + 32.0f, 46, Rgb(0xFFFFFF), true);
                     }});
    // Currencies and resources, by their currency ids.
    icons.push_back(Badge("coins", 0xF2B01E, 0xB7770B, "$"));
    icons.push_back(Gem("gems", 0x38B6FF, ""));
    icons.push_back(Badge("energy", 0x4CD964, 0x23913A, "\xE2\x9A\xA1"));
    icons.push_back(Badge("resrandom", 0x8E8E93, 0x55555A, "?"));
    icons.push_back(Badge("keynomal", 0xC7A76C, 0x8A6F3E, "\xE2\x9A\xB7"));
    icons.push_back(Badge("keyvip", 0xE040FB, 0x8E24AA, "\xE2\x9A\xB7"));
    icons.push_back(Badge("queenkey", 0xFF7043, 0xBF360C, "\xE2\x99\x9B"));
    icons.push_back(Badge("lockslot", 0x607D8B, 0x37474F, "\xE2\x97\x86"));
    const std::array<std::pair<const char*, int>, 6> resources = {{{"resgun", 0xE53935},
                                                                   {"rescore", 0x8E24AA},
                                                                   {"resgear", 0x6D4C41},
                                                                   {"resshield", 0x1E88E5},
                                                                   {"resenergy", 0x43A047},
                                                                   {"resaccelerator", 0xFB8C00}}};
    // Matched to resources by index, so both arrays must grow together. A slot left unfilled would
    // be a null pointer, which cannot become a std::string.
    const std::array<const char*, 6> resourceGlyphs = {"G", "C", "\xE2\x9A\x99", "S", "E", "A"};
    for (size_t i = 0; i < resources.size(); ++i) {
        icons.push_back(Gem(resources[i].first, resources[i].second, resourceGlyphs[i]));
    }
    // Rarity frames, by rarity name.
    const std::array<std::pair<const char*, int>, 6> rarities = {{{"frame_NOMAL", 0x9E9E9E},
                                                                  {"frame_GOOD", 0x43A047},
                                                                  {"frame_EPIC", 0x1E88E5},
                                                                  {"frame_LEGENDARY", 0x8E24AA},
                                                                  {"frame_MYTHIC", 0xFB8C00},
                                                                  {"frame_DIVINE", 0xE53935}}};
    // The frame_ prefix is part of the sprite name.
    for (const auto& [name, color] : rarities) {
        icons.push_back(Frame(name, color));
    }
    // Item types.
    const std::array<std::pair<const char*, const char*>, 6> items = {{{"item_Weapon", "\xE2\x9C\xB8"},
                                                                       {"item_Core", "\xE2\x97\x89"},
                                                                       {"item_Gear", "\xE2\x9A\x99"},
                                                                       {"item_Shield", "\xE2\x96\xA0"},
                                                                       {"item_Energy", "\xE2\x9A\xA1"},
                                                                       {"item_Accelerator", "\xC2\xBB"}}};
    // Item tiles share one fill and the rounded square, so only the glyph tells them apart.
    for (size_t i = 0; i < items.size(); ++i) {
        icons.push_back(Tile(items[i].first, 0x37474F, items[i].second, 0));
    }
    // Main guns and skills: numbered tiles in four shapes and a colour wheel.
    const std::array<const char*, 7> guns = {"Blaster", "Cannon",    "Dragon_Fire",  "Eternal_Light",
                                             "Gatling", "Ice_Blast", "Laser_Blaster"};
    for (size_t i = 0; i < guns.size(); ++i) {
        const std::string name = guns[i];
        // Each step adds 6 to red and 3 to green and leaves blue alone, so the last gun gets
        // 0x696C64 with no carry between channels. The label is the first two letters, such as
        // "Bl", on a diamond.
        icons.push_back(Tile("gun_" + name, 0x455A64 + static_cast<int>(i) * 0x060300, name.substr(0, 2), 3));
    }
    const std::array<int, 6> wheel = {0xE53935, 0xFB8C00, 0xFDD835, 0x43A047, 0x1E88E5, 0x8E24AA};
    for (int i = 0; i < 30; ++i) {
        // Six colours and three shapes advance together, so the look repeats every six skills: 4
        // and 10 are both blue stars, and the number tells them apart. Shape 0 is not used here.
        icons.push_back(Tile("skill_" + std::to_string(i), wheel[static_cast<size_t>(i) % wheel.size()],
                             std::to_string(i), 1 + i % 3));
    }
    // Gate and room icons, in the order the wave director lists them.
    const std::array<std::tuple<const char*, int, int, const char*>, 8> rooms = {
        {{"room_random", 0x8E24AA, 0x4A148C, "?"},
         {"room_gold", 0xF2B01E, 0xB7770B, "$"},
         {"room_heal", 0x4CD964, 0x23913A, "+"},
         {"room_merchant", 0x8D6E63, 0x4E342E, "M"},
         {"room_boss", 0xE53935, 0x8E1B1B, "B"},
         {"room_x2boss", 0xB71C1C, 0x5D0A0A, "2B"},
         {"room_skill", 0x1E88E5, 0x0D47A1, "S"},
         {"room_droppin", 0x7E57C2, 0x311B92, "P"}}};
    // The glyph is drawn in white on the fill, so fills need to be dark enough for it to show.
    for (const auto& [name, fill, rim, glyph] : rooms) {
        icons.push_back(Badge(name, fill, rim, glyph));
    }
    // Skill-tree abilities, in tree order.
    const std::array<const char*, 10> tree = {"Revive",     "Damage",     "AttackSpeed", "Hp",    "HpRegen",
                                              "CritChance", "CritDamage", "MoveSpeed",   "Lucky", "Rerool"};
    // Pairs with tree by index, so an ability added there needs its label at the same place here.
    const std::array<const char*, 10> treeGlyphs = {"+1", "AT", "AS", "HP", "RG",
                                                    "CC", "CD", "MS", "LK", "RR"};
    for (size_t i = 0; i < tree.size(); ++i) {
        // The ten abilities outrun the six colours, so CritDamage at index 6 has the same colour
        // as Revive. Every tile is a star.
        icons.push_back(Tile(std::string("tree_") + tree[i], wheel[i % wheel.size()], treeGlyphs[i], 2));
    }
    // Avatar faces of the run's speech bubble.
    icons.push_back(Face("face_Smile", [](glm::vec2 p, glm::vec2 m) {
        return std::max(Shape::Ring(p, m + glm::vec2(0, 2), 13, 2.5f), m.y + 4 - p.y);
    }));
    // A whole small ring, uncut, makes an open mouth 12 pixels below the centre.
    icons.push_back(Face("face_Suprise", [](glm::vec2 p, glm::vec2 m) {
        return Shape::Ring(p, m + glm::vec2(0, 12), 6, 2.5f);
    }));
    // The ring hangs 22 pixels below the centre and only the part above m.y + 14 stays, so the arc
    // curves downwards at its ends.
    icons.push_back(Face("face_Sad", [](glm::vec2 p, glm::vec2 m) {
        return std::max(Shape::Ring(p, m + glm::vec2(0, 22), 11, 2.5f), p.y - (m.y + 14));
    }));
    // The same cut as for the smile, but on a filled disc, gives a wide open mouth with a flat
    // top.
    icons.push_back(Face("face_Happy", [](glm::vec2 p, glm::vec2 m) {
        return std::max(Shape::Circle(p, m + glm::vec2(0, 4), 14), m.y + 6 - p.y);
    }));
    // The radius equals the half height, so the bar, 20 pixels wide and 4 tall, has fully round
    // ends.
    icons.push_back(Face("face_Nomal", [](glm::vec2 p, glm::vec2 m) {
        return Shape::RoundBox(p, m + glm::vec2(0, 12), {10, 2}, 2);
    }));
    // These come last, so changes in either set leave the positions of all sprites above
    // untouched.
    AddMenuIcons(icons);
    AddShopIcons(icons);
    return icons;
}
