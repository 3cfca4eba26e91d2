#pragma once

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace rs {

// Mesa's software renderer compiles shader variants on the first draws of a context and never
// frees some of that memory when the context goes. In sanitizer builds the leak checker is told
// to ignore what is allocated inside this scope (the drawing of one frame), so it keeps checking
// everything else; other builds compile it away.
class DriverAllocationScope {
public:
#if defined(__SANITIZE_ADDRESS__)
    DriverAllocationScope() { __lsan_disable(); }
    ~DriverAllocationScope() { __lsan_enable(); }
#else
    DriverAllocationScope() {}  // user-provided, so a scope object never reads as unused
    ~DriverAllocationScope() {}
#endif
    DriverAllocationScope(const DriverAllocationScope&) = delete;
    DriverAllocationScope& operator=(const DriverAllocationScope&) = delete;
};

}  // namespace rs
