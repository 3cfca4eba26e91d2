/*
 * Passes each sign-in request to the one installed provider and supplies a fallback answer when
 * there is none.
 */
#include "platform/runtime/GameServices.h"

#include <utility>

namespace rs {

std::unique_ptr<SignInProvider>& GameServices::Provider() {
    // Built on first use, so it exists however early a caller arrives.
    static std::unique_ptr<SignInProvider> provider;
    return provider;
}

void GameServices::SetSignInProvider(std::unique_ptr<SignInProvider> provider) {
    Provider() = std::move(provider);
}

void GameServices::Activate() {
    if (Provider()) {
        Provider()->Activate();
    }
}

void GameServices::Authenticate(std::function<void(SignInStatus)> done) {
    if (!Provider()) {
        if (done) {
            // Without a provider the callback runs before this function returns.
            done(SignInStatus::InternalError);
        }
        return;
    }
    Provider()->Authenticate(std::move(done));
}

bool GameServices::IsAuthenticated() {
    return Provider() && Provider()->IsAuthenticated();
}

GamePlayer GameServices::Player() {
    // The provider is asked for account details only while it reports a signed-in user.
    return IsAuthenticated() ? Provider()->Player() : GamePlayer{};
}

std::filesystem::path GameServices::CloudDirectory() {
    // Unlike the player and token, the folder needs a provider but no sign-in.
    return Provider() ? Provider()->CloudDirectory() : std::filesystem::path{};
}

std::string GameServices::ServiceToken() {
    return IsAuthenticated() ? Provider()->ServiceToken() : std::string{};
}

bool GameServices::KeepServiceToken(const std::string& token) {
    return IsAuthenticated() && Provider()->KeepServiceToken(token);
}

}  // namespace rs
