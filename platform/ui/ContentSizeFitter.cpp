/*
 * Sets an element's size to the preferred size of its layout group or, without one, its text.
 */
#include "platform/ui/ContentSizeFitter.h"

#include "platform/runtime/ComponentRegistry.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace rs {

RS_REGISTER_COMPONENT(ContentSizeFitter);

void ContentSizeFitter::Fit() {
    RectTransform* rect = GetComponent<RectTransform>();
    if (!rect) {
        return;
    }
    // Starting from the current size means that an element with neither source keeps its size.
    // With only fitHeight set, 200x50 and a preferred 120x90 become 200x90.
    glm::vec2 wanted = rect->size();
    if (const LayoutGroup* group = GetComponent<LayoutGroup>()) {
        wanted = group->PreferredSize();
    } else if (const Text* text = GetComponent<Text>()) {
        wanted = text->PreferredSize();
    }
    glm::vec2 size = rect->size();
    if (fitWidth) {
        size.x = wanted.x;
    }
    if (fitHeight) {
        size.y = wanted.y;
    }
    rect->SetSize(size);
}

}  // namespace rs
