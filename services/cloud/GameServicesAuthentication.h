#pragma once
// The sign-in behaviour over the store's game services. Its initialisation
// awaits the activation and then asks once for the automatic sign-in, as the
// game services do on a device when they start, so that the local user is
// signed in without a prompt. Later, Connect decides from the interactivity
// whether it may show the sign-in screen:
//   NoPrompt         the current answer, nothing shown;
//   signed in        true, nothing shown;
//   CanPromptOnce    the stored outcome of the run's one prompt, or that prompt;
//   CanPromptAlways  a prompt (the interactive sign-in after the first attempt).
// A cancelled sign-in is a success with false; an internal error is a failure.
// Disconnect signs the player out without showing any screen, forgets the
// stored prompt-once outcome (the next CanPromptOnce may ask again) and tells
// the listeners that no one is signed in.

#include <memory>
#include <optional>

#include "services/cloud/GameServicesAuthenticationRuntime.h"
#include "services/device/IAuthenticationBehaviour.h"
#include "platform/runtime/TypeInfo.h"

namespace services {

class GameServicesService;

class GameServicesAuthentication : public IAuthenticationBehaviour {
public:
    static constexpr std::string_view kTag = "[GameServicesAuthentication]";

    GameServicesAuthentication();
    ~GameServicesAuthentication() override;

    int State() const override { return 0; }
    bool IsAuthenticated() const override;
    platform::Event<const std::optional<Result>&>& OnStateChanged() override { return onStateChanged_; }
    void Inject(ServicesManager& servicesManager) override;
    // True also when the activation failed.
    platform::Task<bool> Initialize() override;
    // "No authenticated account" while signed out.
    platform::Task<ValueResult<PlayerIdentity>> GetPlayer() override;
    platform::Task<ValueResult<bool>> Connect(SignInInteractivity signInInteractivity) override;
    // Nothing while signed out.
    void Disconnect() override;

    std::optional<bool> PromptOnceResult() const { return promptOnceResult_; }
    // The adapter; the device one from Initialize unless set (tests).
    void SetAdapter(std::shared_ptr<IGameServicesSignIn> adapter) { adapter_ = std::move(adapter); }

private:
    platform::Task<ValueResult<bool>> ConnectAsync(SignInInteractivity signInInteractivity);
    static ValueResult<bool> InternalErrorResult();

    GameServicesService* gameServices_ = nullptr;
    std::shared_ptr<IGameServicesSignIn> adapter_;
    std::optional<bool> promptOnceResult_;
    platform::Event<const std::optional<Result>&> onStateChanged_{platform::EventErrorPolicy::LogAndContinue};
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

HF_TYPE(GameServicesAuthentication, "Services.Cloud.GameServicesAuthentication", HF_BASES(IAuthenticationBehaviour),
        .module = "Services")

} // namespace services
