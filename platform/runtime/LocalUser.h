#pragma once

#include <functional>
#include <string>

namespace rs {

// The signed-in local user of the device's game services: the second authentication that the
// saved-games requests stand behind, and the name the account shows.
class LocalUser {
public:
    // Calls done exactly once: true when the user is signed in afterwards.
    static void Authenticate(std::function<void(bool)> done);
    // Empty while nobody is signed in.
    static std::string UserName();
    static std::string Id();
};

}  // namespace rs
