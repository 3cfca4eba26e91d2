#pragma once

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"

namespace rs {

// Shows or hides an authored object that may be missing from its template (then nothing happens).
inline void SetShown(GameObject* object, bool shown) {
    if (object != nullptr) {
        object->SetActive(shown);
    }
}

inline void SetShown(const Ref<GameObject>& object, bool shown) {
    SetShown(object.get(), shown);
}

// The same for the object a referenced component sits on.
template <class T>
void SetShown(const Ref<T>& part, bool shown) {
    if (part) {
        part->gameObject()->SetActive(shown);
    }
}

}  // namespace rs
