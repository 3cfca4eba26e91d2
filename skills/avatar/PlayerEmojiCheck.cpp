/*
 * Loads the avatar template, finds its UiPlayerEmoji and reports what the component lacks. The
 * check is handed over through a static registration object, so no call to it appears here. A
 * missing component ends the check; later failures are gathered, so one run lists them all.
 */
#include "skills/avatar/PlayerEmojiCheck.h"

#include <string>

#include "core/services/DataCheck.h"
#include "platform/data/Assets.h"
#include "platform/ui/SpriteAtlas.h"
#include "skills/avatar/UiPlayerEmoji.h"

namespace {

// Never read afterwards: constructing it is what ties Check to the template's file name.
const DataCheck::Registration kRegistration(std::string(PlayerEmojiCheck::kTemplate) + ".json",
                                            &PlayerEmojiCheck::Check);

}  // namespace

void PlayerEmojiCheck::Check(DataCheckReport& report) {
    const std::string file = DataCheckReport::FileOf(kTemplate);
    const rs::GameObject* root = rs::Assets::LoadTemplate(kTemplate);
    // A template that fails to load and one without the component both give null and share one
    // failure.
    const UiPlayerEmoji* avatar = root ? root->GetComponentInChildren<UiPlayerEmoji>(true) : nullptr;
    if (avatar == nullptr) {
        report.Fail(file, "", "the avatar template loads", "cannot be loaded or holds no UiPlayerEmoji");
        return;
    }
    constexpr const char* kRule = "the avatar's parts are in place";
    if (!avatar->AvataEmoji) {
        report.Fail(file, "AvataEmoji", kRule, "names no face image");
    }
    if (!avatar->BubbleChat) {
        report.Fail(file, "BubbleChat", kRule, "names no speech bubble");
    }
    if (!avatar->ChatTxt) {
        report.Fail(file, "ChatTxt", kRule, "names no bubble text");
    }
    // GetEmoji answers an empty name for a face past the end: with 4 sprites, Nomal at index 4
    // would have none. Longer lists pass.
    if (static_cast<int>(avatar->ListAvataSprite.size()) < UiPlayerEmoji::kFaceCount) {
        report.Fail(file, "ListAvataSprite", "every face has a sprite",
                    "holds " + std::to_string(avatar->ListAvataSprite.size()) + " sprites, fewer than " +
                        std::to_string(UiPlayerEmoji::kFaceCount));
    }
    // Goes by the list's real size, so a short list still has its names checked and extra entries
    // are checked too.
    for (size_t i = 0; i < avatar->ListAvataSprite.size(); ++i) {
        if (rs::SpriteAtlas::Find(avatar->ListAvataSprite[i]) == nullptr) {
            report.Fail(file, "ListAvataSprite[" + std::to_string(i) + "]", "every face is in the atlas",
                        "names \"" + avatar->ListAvataSprite[i] + "\", which the atlas lacks");
        }
    }
    report.Count(std::string(kTemplate) + ": " + std::to_string(avatar->ListAvataSprite.size()) + " faces");
}
