/*
 * Gives the game a yes-or-no sign-in and the account's name, both drawn from GameServices.
 */
#include "platform/runtime/LocalUser.h"

#include <utility>

#include "platform/runtime/GameServices.h"

namespace rs {

void LocalUser::Authenticate(std::function<void(bool)> done) {
    // The callback moves into the lambda, since the sign-in may end after this function has
    // returned.
    GameServices::Authenticate([done = std::move(done)](SignInStatus status) {
        if (done) {
            done(status == SignInStatus::Success && GameServices::IsAuthenticated());
        }
    });
}

std::string LocalUser::UserName() {
    return GameServices::Player().displayName;
}

std::string LocalUser::Id() {
    return GameServices::Player().id;
}

}  // namespace rs
