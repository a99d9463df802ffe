#pragma once
// The game services' sign-in as the sign-in behaviour reaches it, and its
// device form. The first Authenticate of a run asks for the automatic sign-in;
// every later one shows the interactive sign-in. Each kind of call runs one at
// a time: a second caller waits on its lock until the first has answered.

#include <memory>
#include <optional>
#include <string>

#include "platform/device/GameServicesPlatform.h"
#include "platform/runtime/AsyncLock.h"
#include "platform/runtime/Task.h"

namespace services {

class IGameServicesSignIn {
public:
    virtual ~IGameServicesSignIn() = default;
    virtual bool IsAuthenticated() const = 0;
    virtual std::string UserId() const = 0;
    virtual std::string UserDisplayName() const = 0;
    virtual platform::Task<platform::SignInStatus> Authenticate() = 0;
    // Signs the user out of the game services, without a screen.
    virtual void SignOut() = 0;
};

class GameServicesAuthenticationRuntime : public IGameServicesSignIn,
                                          public std::enable_shared_from_this<GameServicesAuthenticationRuntime> {
public:
    static constexpr std::string_view kTag = "[GameServicesAuthenticationRuntime]";

    bool IsAuthenticated() const override;
    std::string UserId() const override;
    std::string UserDisplayName() const override;
    // Without the game services' platform instance every sign-in answers
    // InternalError.
    platform::Task<platform::SignInStatus> Authenticate() override;
    void SignOut() override;

    std::optional<bool> FirstAttemptSucceeded() const { return firstAttemptSucceeded_; }

private:
    platform::Task<platform::SignInStatus> SignIn(bool interactive);

    platform::AsyncLock authenticateLock_;
    platform::AsyncLock automaticLock_;
    platform::AsyncLock interactiveLock_;
    std::optional<bool> firstAttemptSucceeded_;
};

} // namespace services
