#pragma once
// A sign-in that takes 10 s of (dispatcher) time and then authorizes; for
// trying the sign-in panels by hand. It serves no provider, so the manager
// never picks it from the settings. Its background loop starts with the first
// sign-in (so that the unchosen candidate made at every start leaves no timer
// behind) and then looks once a second whether another started; Disconnect
// cancels a running one, which then ends unauthorized (connecting false)
// instead of authorizing. The loop ends with the behaviour.

#include <memory>
#include <optional>

#include "platform/runtime/Cancellation.h"
#include "services/device/AuthenticationBehaviourBase.h"

namespace services {

class DummyAuthenticationBehaviour : public AuthenticationBehaviourBase {
public:
    static constexpr int kPollMilliseconds = 1000;
    static constexpr int kSignInMilliseconds = 10000;

    DummyAuthenticationBehaviour();
    ~DummyAuthenticationBehaviour() override;

    platform::Task<bool> Initialize() override;
    void Connect() override;
    void Disconnect() override;
    bool IsEnoughSettings(const ServiceSettings& serviceSettings, std::vector<SettingsError>* errors) override;

private:
    platform::Task<void> Loop();
    void CancelPending();

    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::optional<platform::CancellationTokenSource> pending_;
    platform::Task<void> loop_;
    // Ends the loop's poll wait when the behaviour goes.
    platform::CancellationTokenSource stop_;
};

} // namespace services
