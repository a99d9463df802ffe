/*
 * Answers who is signed in by asking the game services platform each time, and signs in through an
 * adapter. The order is Inject, Initialize, then Connect, because Initialize supplies the adapter
 * that a prompt needs. The coroutines keep local copies of the alive flag and the adapter, as the
 * object may be destroyed while they wait. The prompt-once outcome is shared state: ConnectAsync
 * stores it and Disconnect clears it.
 */
#include "services/cloud/GameServicesAuthentication.h"

#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"
#include "services/cloud/GameServicesService.h"
#include "services/core/ServicesManager.h"

namespace services {

GameServicesAuthentication::GameServicesAuthentication() = default;
// Waiting coroutines share ownership of the flag, so they can still read it after this object is
// gone.
GameServicesAuthentication::~GameServicesAuthentication() { *alive_ = false; }

bool GameServicesAuthentication::IsAuthenticated() const {
    auto* game = platform::GameServicesPlatform::Instance();
    return game && game->IsAuthenticated();
}

void GameServicesAuthentication::Inject(ServicesManager& servicesManager) {
    gameServices_ = servicesManager.Get<GameServicesService>();
}

platform::Task<bool> GameServicesAuthentication::Initialize() {
    auto alive = alive_;
    if (gameServices_) co_await gameServices_->Connect();
    if (!*alive) co_return false;
    // Made before the activation is checked, so Connect has an adapter even when activation
    // failed. One set earlier is kept.
    if (!adapter_) adapter_ = std::make_shared<GameServicesAuthenticationRuntime>();
    if (GameServicesService::IsActivated() && !IsAuthenticated()) {
        // The local copy keeps the adapter alive through the await. What follows uses only the
        // status and the static tag, so it needs no second alive check.
        auto adapter = adapter_;
        const platform::SignInStatus status = co_await adapter->Authenticate();
        platform::Log::Info(std::string(kTag) + " Automatic sign-in: " + std::string(platform::SignInStatusName(status)));
    }
    co_return true;
}

platform::Task<ValueResult<PlayerIdentity>> GameServicesAuthentication::GetPlayer() {
    auto* game = platform::GameServicesPlatform::Instance();
    if (game && game->IsAuthenticated())
        return platform::Task<ValueResult<PlayerIdentity>>::FromResult(
            Result::Success.With(PlayerIdentity(game->UserId(), game->UserDisplayName())));
    return platform::Task<ValueResult<PlayerIdentity>>::FromResult(
        Result::Failed.With("No authenticated account", PlayerIdentity()));
}

// Static, so ConnectAsync can call it after an await even when the object is gone.
ValueResult<bool> GameServicesAuthentication::InternalErrorResult() {
    return Result::Failed.With(std::string(kTag) + " Connect " +
                                   std::string(platform::SignInStatusName(platform::SignInStatus::InternalError)),
                               false);
}

platform::Task<ValueResult<bool>> GameServicesAuthentication::Connect(SignInInteractivity signInInteractivity) {
    return ConnectAsync(signInInteractivity);
}

platform::Task<ValueResult<bool>> GameServicesAuthentication::ConnectAsync(SignInInteractivity signInInteractivity) {
    const bool signedIn = IsAuthenticated();
    // Answered before the adapter check, so NoPrompt works before Initialize too.
    if (signInInteractivity == SignInInteractivity::NoPrompt) co_return Result::Success.With(signedIn);
    if (signedIn) co_return Result::Success.With(true);
    if (!adapter_) throw platform::InvalidOperationError(std::string(kTag) + " Connect before Initialize");
    auto alive = alive_;
    auto adapter = adapter_;
    if (signInInteractivity == SignInInteractivity::CanPromptOnce) {
        // A stored false counts as an answer: after a cancelled prompt, the next CanPromptOnce
        // returns success with false and shows nothing.
        if (promptOnceResult_.has_value()) co_return Result::Success.With(*promptOnceResult_);
        const platform::SignInStatus status = co_await adapter->Authenticate();
        const bool success = status == platform::SignInStatus::Success;
        // An internal error is stored as false as well: this call returns a failure, the next
        // CanPromptOnce a success with false.
        if (*alive) promptOnceResult_ = success;
        if (status == platform::SignInStatus::InternalError) co_return InternalErrorResult();
        co_return Result::Success.With(success);
    }
    // This path leaves the prompt-once outcome as it was.
    const platform::SignInStatus status = co_await adapter->Authenticate();
    if (status == platform::SignInStatus::InternalError) co_return InternalErrorResult();
    co_return Result::Success.With(status == platform::SignInStatus::Success);
}

void GameServicesAuthentication::Disconnect() {
    if (!IsAuthenticated()) return;
    // Without an adapter, as before Initialize, the platform is told directly.
    if (adapter_)
        adapter_->SignOut();
    else if (auto* game = platform::GameServicesPlatform::Instance())
        game->SignOut();
    // The outcome of the run's prompt was about the session that just ended.
    promptOnceResult_.reset();
    platform::Log::Info(std::string(kTag) + " Signed out");
    // Raised last, so a listener that calls Connect with CanPromptOnce finds the stored outcome
    // already cleared. Initialize and ConnectAsync do not raise this event.
    onStateChanged_.Invoke(std::optional<Result>(Result::Failed.WithError("Signed out")));
}

} // namespace services
