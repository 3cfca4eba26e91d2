#pragma once

#include "platform/runtime/Ref.h"
#include "platform/runtime/World.h"

namespace rs {

// The three ways a controller claims its single-instance slot (a weak handle, so a destroyed
// instance reads as none after a scene change).
namespace Singleton {

// First wins: a later copy removes its whole object. Returns whether self holds the slot.
template <class T>
bool ClaimFirst(Ref<T>& slot, T* self) {
    if (slot && slot.get() != self) {
        Destroy(self->gameObject());
        return false;
    }
    slot = self;
    return true;
}

// First wins, but a later copy only stays inert (it is not removed).
template <class T>
bool ClaimIfNone(Ref<T>& slot, T* self) {
    if (slot && slot.get() != self) {
        return false;
    }
    slot = self;
    return true;
}

// Last created wins.
template <class T>
void ClaimLast(Ref<T>& slot, T* self) {
    slot = self;
}

}  // namespace Singleton

}  // namespace rs
