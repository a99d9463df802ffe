/*
 * Forwards identity queries and sign-out straight to the platform instance and turns its callback
 * sign-in into awaitable calls. Authenticate chooses between the automatic and the interactive
 * form and hands the work to SignIn, which waits for the platform's answer. The choice rests on
 * firstAttemptSucceeded_, which is read and written under authenticateLock_. The platform instance
 * is looked up on each call, since it may not exist yet.
 */
#include "services/cloud/GameServicesAuthenticationRuntime.h"

#include <utility>

#include "platform/runtime/Log.h"
#include "services/cloud/CallbackWait.h"

namespace services {

namespace {
platform::GameServicesPlatform* Platform() { return platform::GameServicesPlatform::Instance(); }
} // namespace

bool GameServicesAuthenticationRuntime::IsAuthenticated() const { return Platform() && Platform()->IsAuthenticated(); }
std::string GameServicesAuthenticationRuntime::UserId() const { return Platform() ? Platform()->UserId() : ""; }
std::string GameServicesAuthenticationRuntime::UserDisplayName() const {
    return Platform() ? Platform()->UserDisplayName() : "";
}

platform::Task<platform::SignInStatus> GameServicesAuthenticationRuntime::Authenticate() {
    // Keeps this object, and so its locks, alive while the coroutine waits. Declared before guard,
    // it is destroyed after it.
    auto self = shared_from_this();
    auto guard = co_await authenticateLock_.Lock();
    // Tests for a value, not for true: a first attempt that answered with a failure also makes the
    // next call interactive.
    if (firstAttemptSucceeded_.has_value()) {
        platform::Log::Info(std::string(kTag) + " ManuallyAuthenticate");
        co_return co_await SignIn(true);
    }
    platform::Log::Info(std::string(kTag) + " Authenticate");
    const platform::SignInStatus status = co_await SignIn(false);
    firstAttemptSucceeded_ = status == platform::SignInStatus::Success;
    co_return status;
}

void GameServicesAuthenticationRuntime::SignOut() {
    if (auto* game = Platform()) game->SignOut();
    platform::Log::Info(std::string(kTag) + " SignOut");
}

platform::Task<platform::SignInStatus> GameServicesAuthenticationRuntime::SignIn(bool interactive) {
    auto self = shared_from_this();
    auto guard = co_await (interactive ? interactiveLock_ : automaticLock_).Lock();
    platform::SignInStatus status = platform::SignInStatus::InternalError;
    if (auto* game = Platform()) {
        // A sign-in the platform drops unanswered ends this wait (CallbackWait.h).
        auto [callback, answered] = detail::AwaitCallback<platform::SignInStatus>();
        // The exchange leaves the local callback empty, so this coroutine holds no copy that would
        // keep a dropped sign-in waiting.
        if (interactive)
            game->ManuallyAuthenticate(std::exchange(callback, {}));
        else
            game->Authenticate(std::exchange(callback, {}));
        status = co_await answered;
    }
    platform::Log::Info(std::string(kTag) + " " + (interactive ? "ManuallyAuthenticate" : "Authenticate") +
                        " status " + std::string(platform::SignInStatusName(status)));
    co_return status;
}

} // namespace services
