#pragma once

#include <cstdint>
#include <vector>

#include "platform/runtime/Collision.h"
#include "platform/runtime/Ref.h"

namespace rs {

class Collider;

// One touching pair found by a physics step; a has the lower serial.
struct ContactRecord {
    uint64_t serialA = 0;
    uint64_t serialB = 0;
    Ref<Collider> a;
    Ref<Collider> b;
    bool trigger = false;
    bool dropped = false;  // its enter was never delivered, so no exit is owed either
    Collision seenByA;     // collider / gameObject are filled in at delivery
    Collision seenByB;
};

// Turns the touching pairs of consecutive physics steps into enter / stay / exit notifications.
class ContactTracker {
public:
    void BeginStep() { current_.clear(); }
    void Add(ContactRecord record) { current_.push_back(std::move(record)); }
    // Delivers exits of pairs gone since the last step, then enters and stays in pair order.
    void Deliver();
    void Clear();

private:
    enum class Phase { Enter, Stay, Exit };
    static bool Before(const ContactRecord& x, const ContactRecord& y);
    static bool SamePair(const ContactRecord& x, const ContactRecord& y);
    static bool Notify(const ContactRecord& pair, Phase phase);
    static void NotifySide(Collider& self, Collider& other, const Collision& seen, bool trigger, Phase phase);

    std::vector<ContactRecord> previous_;
    std::vector<ContactRecord> current_;
};

}  // namespace rs
