#pragma once

#include <functional>

namespace rs {

// The social SDK as the game starts it: whether it is running, starting it with a callback for
// when it is ready, and telling it the app was activated.
class SocialProvider {
public:
    virtual ~SocialProvider() = default;
    virtual bool IsInitialized() const = 0;
    virtual void Init(std::function<void()> completed) = 0;
    virtual void ActivateApp() = 0;
};

}  // namespace rs
