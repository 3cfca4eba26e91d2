#pragma once

#include <utility>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace rs {

// Mesa's software renderer keeps memory of its own for the life of the process (shader variants
// compiled on the first draws, state made when a context is created) and drops the last pointer
// to it when its module is unloaded, where the leak checker cannot name the module any more. In
// sanitizer builds the leak checker ignores what one driver call allocates on this thread; the
// pause covers that call only, so a leak in our own drawing code is still reported. Other builds
// compile it away.
class DriverAllocationScope {
public:
    // Makes one driver call (a callable with no arguments) inside a scope and returns its result.
    template <typename DriverCall>
    static decltype(auto) Run(DriverCall&& call) {
        const DriverAllocationScope scope;
        return std::forward<DriverCall>(call)();
    }

#if defined(__SANITIZE_ADDRESS__)
    DriverAllocationScope() {
        __lsan_disable();
    }
    ~DriverAllocationScope() {
        __lsan_enable();
    }
#else
    DriverAllocationScope() {}  // user-provided, so a scope object never reads as unused
    ~DriverAllocationScope() {}
#endif
    DriverAllocationScope(const DriverAllocationScope&) = delete;
    DriverAllocationScope& operator=(const DriverAllocationScope&) = delete;
};

}  // namespace rs
