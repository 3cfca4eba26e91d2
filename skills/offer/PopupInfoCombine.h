#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

// The short info popup of a combination: hides itself 5 s of game time after each showing.
class PopupInfoCombine : public rs::Component {
    RS_COMPONENT(PopupInfoCombine, rs::Component)
public:
    static constexpr float kShownSeconds = 5;

    rs::Ref<rs::Text> Title;
    rs::Ref<rs::Text> Detail;
    rs::Ref<rs::UiImage> Image1;
    rs::Ref<rs::UiImage> Image2;
    rs::Ref<rs::UiImage> MergeImage;
    RS_FIELDS(RS_F(Title), RS_F(Detail), RS_F(Image1), RS_F(Image2), RS_F(MergeImage))

protected:
    void OnEnable() override;

private:
    rs::Routine HideLater();
};
