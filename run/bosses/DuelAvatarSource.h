#pragma once

namespace rs {
class Sprite;
}

// What a boss bar needs of the duel spawner: the opponent's avatar picture. The duel spawner
// installs itself in the slot (Corvex::HookSlot<DuelAvatarSource>); without one there is none.
class DuelAvatarSource {
public:
    virtual ~DuelAvatarSource() = default;
    virtual const rs::Sprite* DuelUserAvata() const { return nullptr; }
};
