#pragma once

#include <string>
#include <string_view>

// The service's player tokens: 32 random bytes written as hex, handed to the player once; only
// their SHA-256 is stored, and hashes are compared in constant time.
class TokenHash {
public:
    // Empty when the system's random source fails.
    static std::string NewToken();
    static std::string Hash(std::string_view token);
    static bool Same(std::string_view a, std::string_view b);
};
