#pragma once
// The stand-in of the store's game services on this device: the support
// check, activation (which creates the platform instance), the automatic and
// the interactive sign-in, the signed-in user, and the saved-games client.
//
// One per process, as on the device. What it answers comes from its script:
// a sign-in waits the latency on the stand-in clock and answers on the main
// thread; an automatic or interactive sign-in that succeeds signs the
// scripted user in, and SignOut signs the user out at once. The saved-games client is handed out only while a user is
// signed in (the device gives none before).

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device/SavedGamesClient.h"

namespace platform {

enum class SignInStatus { Success, InternalError, Canceled };
std::string_view SignInStatusName(SignInStatus status);

struct GameServicesScript {
    bool supported = true;
    SignInStatus automaticSignIn = SignInStatus::Success;
    SignInStatus interactiveSignIn = SignInStatus::Success;
    int signInLatencyMs = 0;
    std::string userId = "local-player";
    std::string displayName = "Local Player";
};

class GameServicesPlatform {
public:
    static bool IsSupported();
    static void SetDebugLogs(bool enabled);
    static bool DebugLogs();
    // Creates the platform instance once.
    static void Activate();
    // The holder of the platform instance: null until Activate.
    static GameServicesPlatform* Instance();

    void Authenticate(std::function<void(SignInStatus)> callback);
    void ManuallyAuthenticate(std::function<void(SignInStatus)> callback);
    // Forgets the signed-in user; a later automatic sign-in signs in again.
    void SignOut();
    bool IsAuthenticated() const;
    std::string UserId() const;
    std::string UserDisplayName() const;
    // Null while no user is signed in.
    ISavedGamesClient* SavedGames();

    // The script; the defaults sign in at once.
    static GameServicesScript& Script();
    // The saved-games client handed out; an in-memory stand-in unless set.
    static void SetSavedGames(std::shared_ptr<ISavedGamesClient> client);
    // "Activate", "Authenticate", "ManuallyAuthenticate", "SignOut", in order.
    static std::vector<std::string> Calls();
    // Drops the instance, the signed-in user, the client and the script (tests).
    static void Reset();

private:
    void SignIn(bool interactive, std::function<void(SignInStatus)> callback);

    bool signedIn_ = false;
};

}  // namespace platform
