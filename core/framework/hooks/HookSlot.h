#pragma once

#include <optional>
#include <type_traits>

#include "platform/runtime/Object.h"
#include "platform/runtime/Ref.h"

namespace Corvex {

// The one live implementation of a hook that a later subsystem provides, or the hook's own
// neutral behaviour while no owner is installed. Owners install themselves when created and
// uninstall before they go away; an owner that is an engine object (a component) is also held
// weakly, so once it is destroyed the slot falls back to the neutral hook instead of calling it.
template <class Hook>
class HookSlot {
public:
    static Hook& Get() { return Live() ? *current_ : Neutral(); }
    static bool Installed() { return Live(); }
    static void Install(Hook* hook) {
        current_ = hook;
        if (const rs::Object* object = ObjectOf(hook)) {
            owner_.emplace(object);
        } else {
            owner_.reset();
        }
    }
    static void Uninstall(const Hook* hook) {
        if (current_ == hook) {
            current_ = nullptr;
            owner_.reset();
        }
    }

private:
    static const rs::Object* ObjectOf(Hook* hook) {
        if constexpr (std::is_polymorphic_v<Hook>) {
            return dynamic_cast<const rs::Object*>(hook);
        } else {
            return nullptr;
        }
    }
    static bool Live() {
        if (current_ != nullptr && owner_ && !*owner_) {
            Uninstall(current_);
        }
        return current_ != nullptr;
    }
    static Hook& Neutral() {
        static Hook neutral;
        return neutral;
    }
    static inline Hook* current_ = nullptr;
    static inline std::optional<rs::Ref<const rs::Object>> owner_;  // set when the hook is an object
};

}  // namespace Corvex
