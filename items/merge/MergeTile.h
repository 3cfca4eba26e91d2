#pragma once

#include <string>

struct MyIten;
class SingerItem;

// Shows an owned item on a tile of the merge screen: picture, type icon, level, the frame of a
// given rarity and the badge of the top chest pools.
class MergeTile {
public:
    static constexpr const char* kLevelPrefix = "Lv.";

    // The badge marks the items of chest pools 6 and 7.
    static bool IsTopPool(const MyIten& item);
    static void Show(SingerItem& tile, const MyIten& item, int orderId, int level, int rarity);
    static void ShowFrame(SingerItem& tile, int rarity);
    // The item's picture, or its type's icon where the atlas has no picture of that name.
    static void ShowPicture(SingerItem& tile, const MyIten& item);
    static void ShowTypeIcon(SingerItem& tile, const MyIten& item);
    // Opacity of the picture and the frame, as the screen dims what cannot be chosen.
    static void SetAlpha(SingerItem& tile, float alpha);
    static std::string TypeIconName(const MyIten& item);
};
