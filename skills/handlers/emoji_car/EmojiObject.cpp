/*
 * Forwards each trigger entry to SkillContact with the car's HandlerSkillEmoji, or with null when
 * parrent is unset.
 */
#include "skills/handlers/emoji_car/EmojiObject.h"

#include "platform/runtime/ComponentRegistry.h"
#include "skills/SkillContact.h"
#include "skills/handlers/emoji_car/HandlerSkillEmoji.h"

RS_REGISTER_COMPONENT(EmojiObject);

void EmojiObject::OnTriggerEnter(rs::Collider& other) {
    SkillContact::Report(parrent ? parrent->GetComponent<HandlerSkillEmoji>() : nullptr, other);
}
