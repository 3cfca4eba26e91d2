// Draws the interface atlas (data/ui/atlas.png) and its sprite list (data/ui/atlas.json).
//   atlasgen <output folder>
#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "AtlasCanvas.h"
#include "IconSet.h"

namespace {
constexpr int kAtlasSize = 1024;
constexpr int kGap = 2;  // keeps filtering from bleeding between sprites
}  // namespace

// Exits with 2 on wrong usage and 1 on failure. Each sprite is packed, painted and listed in a
// single pass, so the picture and the list share the same coordinates.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: atlasgen <output folder>\n");
        return 2;
    }
    // The icon painters draw text, so the font engine must be running before the loop.
    if (TTF_Init() != 0) {
        std::fprintf(stderr, "atlasgen: no font engine: %s\n", TTF_GetError());
        return 1;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    AtlasCanvas atlas(kAtlasSize, kAtlasSize);
    nlohmann::json sprites = nlohmann::json::array();
    // Shelf packing in list order, left to right, top to bottom.
    int x = kGap, y = kGap, shelf = 0;
    for (const IconSpec& icon : AllIcons()) {
        // A row of 64-pixel icons holds 15: the last starts at x = 926, and the next, at 992,
        // would need 1058 pixels.
        if (x + icon.width + kGap > kAtlasSize) {
            x = kGap;
            y += shelf + kGap;
            shelf = 0;
        }
        // Checked before painting, because the canvas would silently cut off whatever falls below
        // its edge.
        if (y + icon.height + kGap > kAtlasSize) {
            std::fprintf(stderr, "atlasgen: the atlas is full at %s\n", icon.name.c_str());
            return 1;
        }
        // Painters get absolute atlas coordinates and must keep within their own cell.
        icon.paint(atlas, x, y);
        sprites.push_back({{"name", icon.name},
                           {"x", x},
                           {"y", y},
                           {"w", icon.width},
                           {"h", icon.height},
                           {"border", {icon.border.x, icon.border.y, icon.border.z, icon.border.w}}});
        x += icon.width + kGap;
        // The tallest sprite of the row decides where the next row starts.
        shelf = std::max(shelf, icon.height);
    }
    if (!atlas.SavePng((folder / "atlas.png").string())) {
        std::fprintf(stderr, "atlasgen: cannot write the atlas picture\n");
        return 1;
    }
    // The list is written only once the picture has been saved.
    std::ofstream out(folder / "atlas.json");
    out << nlohmann::json{{"texture", "atlas.png"}, {"sprites", sprites}}.dump(1) << "\n";
    TTF_Quit();
    std::printf("atlasgen: %zu sprites written to %s\n", sprites.size(), folder.string().c_str());
    return out ? 0 : 1;
}
