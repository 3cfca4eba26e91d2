#pragma once

#include <string>
#include <vector>

#include "platform/runtime/Component.h"
#include "run/request/MenuServices.h"

// What the run's screens and the menu-side run screens ask of the menu (resource pictures, the
// reward effects, the top-bar refresh, chapter names and pictures), answered by the menu's own
// components where the scene has them. Installed while its object lives, in both scenes.
class MenuServiceHub : public rs::Component, public MenuServices {
    RS_COMPONENT(MenuServiceHub, rs::Component)
public:
    std::vector<std::string> ChapterPictures;  // chapter pictures by atlas name, as the card uses them
    RS_FIELDS(RS_F(ChapterPictures))

    const rs::Sprite* GetResSpriteByEnum(EtagResource resource) const override;
    void ShowGemFx() override;
    void ShowKeyVipFx() override;
    void IntitInfo() override;
    std::string ChapterName(int chapter) const override;
    const rs::Sprite* ChapterSprite(int chapter) const override;

protected:
    void Awake() override;
    void OnDestroy() override;
};
