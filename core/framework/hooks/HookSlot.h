#pragma once

namespace Corvex {

// The one live implementation of a hook that a later subsystem provides, or the hook's own
// neutral behaviour while no owner is installed. Owners install themselves when created and
// must uninstall before they go away.
template <class Hook>
class HookSlot {
public:
    static Hook& Get() { return current_ ? *current_ : Neutral(); }
    static bool Installed() { return current_ != nullptr; }
    static void Install(Hook* hook) { current_ = hook; }
    static void Uninstall(const Hook* hook) {
        if (current_ == hook) {
            current_ = nullptr;
        }
    }

private:
    static Hook& Neutral() {
        static Hook neutral;
        return neutral;
    }
    static inline Hook* current_ = nullptr;
};

}  // namespace Corvex
