/*
 * Keeps a per-thread chain of clone contexts linked through previous_; Redirect consults only the
 * innermost.
 */
#include "platform/runtime/CloneContext.h"

namespace rs {

namespace {
thread_local CloneContext* t_current = nullptr;
}

CloneContext::CloneContext() : previous_(t_current) {
    t_current = this;
}

CloneContext::~CloneContext() {
    // Contexts must therefore end in reverse order of creation, on the thread that made them.
    t_current = previous_;
}

void CloneContext::Map(const Object* from, const Object* to) {
    map_[from->anchor()] = to->anchor();
}

Anchor* CloneContext::Redirect(Anchor* anchor) {
    if (t_current == nullptr || anchor == nullptr) {
        return anchor;
    }
    const auto found = t_current->map_.find(anchor);
    // Anchors outside the copied tree have no entry and pass through unchanged.
    return found == t_current->map_.end() ? anchor : found->second;
}

}  // namespace rs
