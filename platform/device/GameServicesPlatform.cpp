/*
 * Plays the store's game services from a script kept in one process-wide state. Authenticate and
 * ManuallyAuthenticate record their call and share SignIn, which picks the scripted status, waits
 * out the latency in a coroutine, marks the instance signed in on success and then answers the
 * callback. The user's id, name and saved-games client come from the shared state, but are given
 * out only while the instance's signedIn_ is true.
 */
#include "platform/device/GameServicesPlatform.h"

#include "platform/device/SavedGamesStandIn.h"
#include "platform/device/StandInClock.h"
#include "platform/runtime/TaskUtilities.h"

namespace platform {

namespace {

// Whatever Reset has to drop lives here, so a new static setting belongs in this struct too.
struct PlatformState {
    GameServicesScript script;
    std::shared_ptr<GameServicesPlatform> instance;
    std::shared_ptr<ISavedGamesClient> savedGames;
    std::vector<std::string> calls;
    bool debugLogs = false;
};

PlatformState& State() {
    static PlatformState state;
    return state;
}

}  // namespace

std::string_view SignInStatusName(SignInStatus status) {
    switch (status) {
        case SignInStatus::Success: return "Success";
        case SignInStatus::InternalError: return "InternalError";
        case SignInStatus::Canceled: return "Canceled";
    }
    // Reached only by a value outside the enum; without a default case the compiler can warn when
    // a new status is not handled.
    return "Unknown";
}

bool GameServicesPlatform::IsSupported() { return State().script.supported; }
void GameServicesPlatform::SetDebugLogs(bool enabled) { State().debugLogs = enabled; }
bool GameServicesPlatform::DebugLogs() { return State().debugLogs; }

void GameServicesPlatform::Activate() {
    State().calls.push_back("Activate");
    // A repeated Activate is recorded but keeps the existing instance, and with it the signed-in
    // user.
    if (!State().instance) State().instance = std::make_shared<GameServicesPlatform>();
}

GameServicesPlatform* GameServicesPlatform::Instance() { return State().instance.get(); }

GameServicesScript& GameServicesPlatform::Script() { return State().script; }

void GameServicesPlatform::SetSavedGames(std::shared_ptr<ISavedGamesClient> client) {
    State().savedGames = std::move(client);
}

std::vector<std::string> GameServicesPlatform::Calls() { return State().calls; }

// The call record and the debug flag go as well. A pointer taken from Instance before this must be
// fetched again after the next Activate.
void GameServicesPlatform::Reset() { State() = PlatformState{}; }

void GameServicesPlatform::Authenticate(std::function<void(SignInStatus)> callback) {
    State().calls.push_back("Authenticate");
    SignIn(false, std::move(callback));
}

void GameServicesPlatform::ManuallyAuthenticate(std::function<void(SignInStatus)> callback) {
    State().calls.push_back("ManuallyAuthenticate");
    SignIn(true, std::move(callback));
}

void GameServicesPlatform::SignIn(bool interactive, std::function<void(SignInStatus)> callback) {
    // The instance a sign-in was asked of; a Reset meanwhile leaves the new one alone.
    std::weak_ptr<GameServicesPlatform> asked = State().instance;
    // Status and latency are read when the sign-in starts, so a script changed during the wait
    // affects only later sign-ins.
    const SignInStatus status = interactive ? State().script.interactiveSignIn : State().script.automaticSignIn;
    // The lambda captures nothing on purpose: the coroutine can outlive the closure object, while
    // its parameters are copied into the coroutine's own frame.
    auto answer = [](std::weak_ptr<GameServicesPlatform> of, int latency, SignInStatus outcome,
                     std::function<void(SignInStatus)> reply) -> Task<void> {
        co_await StandInLatency(latency);
        // Locked only after the wait, so the pending sign-in does not keep a dropped instance
        // alive. The callback is answered even when the instance is gone.
        auto instance = of.lock();
        // Set before the reply, so the callback can already read UserId or ask for SavedGames.
        if (instance && outcome == SignInStatus::Success) instance->signedIn_ = true;
        reply(outcome);
    };
    FireAndForget(answer(asked, State().script.signInLatencyMs, status, std::move(callback)), "GameServicesPlatform");
}

void GameServicesPlatform::SignOut() {
    State().calls.push_back("SignOut");
    signedIn_ = false;
}

bool GameServicesPlatform::IsAuthenticated() const { return signedIn_; }
std::string GameServicesPlatform::UserId() const { return signedIn_ ? State().script.userId : std::string(); }
std::string GameServicesPlatform::UserDisplayName() const {
    return signedIn_ ? State().script.displayName : std::string();
}

ISavedGamesClient* GameServicesPlatform::SavedGames() {
    if (!signedIn_) return nullptr;
    // Made on the first request and kept across SignOut, so the next sign-in gets the same client.
    if (!State().savedGames) State().savedGames = std::make_shared<SavedGamesStandIn>();
    return State().savedGames.get();
}

}  // namespace platform
