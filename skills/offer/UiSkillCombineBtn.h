#pragma once

#include <string>

#include "core/services/CombineSkill.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/UiImage.h"

class SkillCombineManager;

// A HUD button of a combination made this run: a tap shows the combination's info popup.
class UiSkillCombineBtn : public rs::Component {
    RS_COMPONENT(UiSkillCombineBtn, rs::Component)
public:
    const CombineSkill* _combineSkill = nullptr;
    rs::Ref<rs::Component> _Manager;  // the SkillCombineManager
    rs::Ref<rs::UiImage> Image1;
    rs::Ref<rs::UiImage> Image2;
    rs::Ref<rs::UiImage> MergeImage;
    RS_FIELDS(RS_F_COPY(_combineSkill), RS_F(_Manager), RS_F(Image1), RS_F(Image2), RS_F(MergeImage))

    void OnClickUiCombine();
    static void SetIcon(const rs::Ref<rs::UiImage>& image, const std::string& sprite);

protected:
    void Awake() override;
};
