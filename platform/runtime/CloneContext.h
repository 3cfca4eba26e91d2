#pragma once

#include <unordered_map>

#include "platform/runtime/Object.h"

namespace rs {

// While a tree is being copied, handles copied from the source tree are redirected to the
// matching objects of the copy, so references inside a copy point into the copy.
class CloneContext {
public:
    CloneContext();
    ~CloneContext();
    CloneContext(const CloneContext&) = delete;
    CloneContext& operator=(const CloneContext&) = delete;

    void Map(const Object* from, const Object* to);
    static Anchor* Redirect(Anchor* anchor);

private:
    std::unordered_map<Anchor*, Anchor*> map_;
    CloneContext* previous_;
};

}  // namespace rs
