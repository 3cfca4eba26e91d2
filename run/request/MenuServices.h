#pragma once

#include <string>

#include "core/services/CurrencyTags.h"

namespace rs {
struct Sprite;
}

// What the run's results and the menu-side run screens use of the menu scene (the sprite hub, the
// reward effects, the top bar and the chapter table). The menu installs its implementation in
// Corvex::HookSlot<MenuServices>; without one there are no pictures, the effects and the top-bar
// refresh do nothing and chapters are named "Chapter n".
class MenuServices {
public:
    virtual ~MenuServices() = default;

    // The picture of an upgrade resource (GetResSpriteByEnum of the sprite hub).
    virtual const rs::Sprite* GetResSpriteByEnum(EtagResource /*resource*/) const { return nullptr; }
    virtual void ShowGemFx() {}
    virtual void ShowKeyVipFx() {}
    // The top bar's refresh after a wallet change.
    virtual void IntitInfo() {}
    // Name and picture of chapter n (from 1) in the chapter table.
    virtual std::string ChapterName(int chapter) const { return "Chapter " + std::to_string(chapter); }
    virtual const rs::Sprite* ChapterSprite(int /*chapter*/) const { return nullptr; }
};
