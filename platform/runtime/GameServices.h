#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace rs {

// How a sign-in ended.
enum class SignInStatus { Success, InternalError, Canceled };

// The signed-in account as the game sees it.
struct GamePlayer {
    std::string id;
    std::string displayName;
};

// The device's game services, sign-in half: a provider plugs in at start-up. Until one does, every
// sign-in ends in an internal error and nobody is signed in.
class SignInProvider {
public:
    virtual ~SignInProvider() = default;
    virtual void Activate() {}
    // Calls done exactly once with how the sign-in ended.
    virtual void Authenticate(std::function<void(SignInStatus)> done) = 0;
    virtual bool IsAuthenticated() const = 0;
    virtual GamePlayer Player() const = 0;
    // The folder this account's online copies (local account file, saved games) live in.
    virtual std::filesystem::path CloudDirectory() const = 0;
    // The token the game's online record service gave this account; empty when none is kept.
    virtual std::string ServiceToken() const { return {}; }
    // Keeps that token with the account; false when it could not be kept.
    virtual bool KeepServiceToken(const std::string& /*token*/) { return false; }
};

class GameServices {
public:
    static void SetSignInProvider(std::unique_ptr<SignInProvider> provider);
    static void Activate();
    static void Authenticate(std::function<void(SignInStatus)> done);
    static bool IsAuthenticated();
    // Empty fields while nobody is signed in.
    static GamePlayer Player();
    static std::filesystem::path CloudDirectory();
    // Empty while nobody is signed in.
    static std::string ServiceToken();
    static bool KeepServiceToken(const std::string& token);

private:
    static std::unique_ptr<SignInProvider>& Provider();
};

}  // namespace rs
