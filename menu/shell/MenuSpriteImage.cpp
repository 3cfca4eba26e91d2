/*
 * Applies the configured sprite name once, on waking. A particle burst takes precedence: when the
 * object has one, an image on the same object is left alone, and the name is stored without the
 * warning an unknown image sprite gets.
 */
#include "menu/shell/MenuSpriteImage.h"

#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/DevLog.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiParticles.h"

RS_REGISTER_COMPONENT(MenuSpriteImage);

void MenuSpriteImage::Awake() {
    if (auto* burst = gameObject()->GetComponent<rs::UiParticles>()) {
        burst->sprite = SpriteName;
        return;
    }
    rs::UiImage* image = gameObject()->GetComponent<rs::UiImage>();
    if (image != nullptr && !SpriteName.empty() && !image->SetSprite(SpriteName)) {
        rs::DevLog().warn("the menu picture {} names the sprite {}, which the atlas lacks",
                          gameObject()->name(), SpriteName);
    }
}
