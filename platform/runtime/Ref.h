#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>

#include "platform/runtime/CloneContext.h"
#include "platform/runtime/Object.h"

namespace rs {

// Weak handle to an object, transform or component: reads as none once the target is destroyed
// (not when it is merely deactivated). Copying a handle inside a tree copy redirects it into the copy.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Acquire(target ? Base(target)->anchor() : nullptr); }
    Ref(const Ref& other) { Acquire(CloneContext::Redirect(other.anchor_)); }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}
    ~Ref() { Release(); }

    Ref& operator=(const Ref& other) {
        if (this != &other) {
            Anchor* next = CloneContext::Redirect(other.anchor_);
            if (next) {
                ++next->handles;
            }
            Release();
            anchor_ = next;
        }
        return *this;
    }
    Ref& operator=(T* target) { return *this = Ref(target); }
    Ref& operator=(std::nullptr_t) {
        Release();
        return *this;
    }

    T* get() const { return anchor_ && anchor_->target ? static_cast<T*>(anchor_->target) : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool alive() const { return get() != nullptr; }
    // Names the target the handle was made for and stays the same after that target dies.
    const void* identity() const { return anchor_; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

private:
    static const Object* Base(const T* target) { return target; }
    void Acquire(Anchor* anchor) {
        anchor_ = anchor;
        if (anchor_) {
            ++anchor_->handles;
        }
    }
    void Release() {
        if (anchor_ && --anchor_->handles == 0 && anchor_->target == nullptr) {
            delete anchor_;
        }
        anchor_ = nullptr;
    }

    Anchor* anchor_ = nullptr;
};

}  // namespace rs

// Hash containers key a handle on the target it was made for, not on the target's pointer (which
// reads as none once the target dies): an entry stays where it was put and can still be found and
// erased, and the dead handles of two targets remain two keys.
template <class T>
struct std::hash<rs::Ref<T>> {
    size_t operator()(const rs::Ref<T>& r) const noexcept { return std::hash<const void*>()(r.identity()); }
};

template <class T>
struct std::equal_to<rs::Ref<T>> {
    bool operator()(const rs::Ref<T>& a, const rs::Ref<T>& b) const noexcept {
        return a.identity() == b.identity();
    }
};
