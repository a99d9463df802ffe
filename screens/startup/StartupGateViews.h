#pragma once
// The popups of the start-up gates, each over its gate's controller:
// - the agreement: shown while the service waits for an answer; a link to
//   the terms, agree and decline;
// - the sign-in choice: shown while the service waits for a choice; guest
//   and sign in;
// - free space: shown exactly while the check has Failed; retry and quit
//   (Null leaves it as it is);
// - version: shown while checking (with the loading panel, the first
//   ServiceLoadingPanel of its container) and after Failed (with its failure
//   object instead, without hiding in between); quit.

#include "framework/views/IControllerHandler.h"
#include "platform/runtime/WeakRef.h"
#include "screens/startup/StartupGateControllers.h"
#include "screens/startup/StartupGateView.h"

namespace platform {
class Button;
class GameObject;
}

namespace services {
class ServiceLoadingPanel;
}

namespace ui {

// Fills in the controller plumbing of StartupGateView for one controller type.
template <class TController>
class GateViewOf : public StartupGateView, public framework::IControllerHandler<TController> {
public:
    void ListControllerHandlers(framework::ControllerHandlerList& list) override { list.Add<TController>(*this); }

protected:
    platform::Event<services::ServiceState>* StateEvent() const override {
        TController* controller = this->GetController();
        return controller ? &controller->OnChangeState() : nullptr;
    }
    services::ServiceState CurrentState() const override {
        TController* controller = this->GetController();
        return controller ? controller->State() : services::ServiceState::Null;
    }
    bool HasController() const override { return this->GetController() != nullptr; }
};

class UserAgreementView : public GateViewOf<UserAgreementController> {
    HF_TYPE_BODY(UserAgreementView)
public:
    platform::WeakRef<platform::Button> linkButton;
    platform::WeakRef<platform::Button> agreeButton;
    platform::WeakRef<platform::Button> declineButton;

    void ApplyState(services::ServiceState state) override;

protected:
    void ConnectButtons(bool connect) override;

private:
    void OnLink();
    void OnAgree();
    void OnDecline();
};
HF_TYPE(UserAgreementView, "Scripts.Services.UserAgreementView", HF_BASES(StartupGateView), .module = "Game")
HF_RECORD_DERIVED(UserAgreementView, StartupGateView, linkButton, agreeButton, declineButton)

class SignInChoiceView : public GateViewOf<SignInChoiceController> {
    HF_TYPE_BODY(SignInChoiceView)
public:
    platform::WeakRef<platform::Button> guestButton;
    platform::WeakRef<platform::Button> signInButton;

    void ApplyState(services::ServiceState state) override;

protected:
    void ConnectButtons(bool connect) override;

private:
    void OnGuest();
    void OnSignIn();
};
HF_TYPE(SignInChoiceView, "Scripts.Services.SignInChoiceView", HF_BASES(StartupGateView), .module = "Game")
HF_RECORD_DERIVED(SignInChoiceView, StartupGateView, guestButton, signInButton)

class CheckSpaceView : public GateViewOf<CheckSpaceController> {
    HF_TYPE_BODY(CheckSpaceView)
public:
    platform::WeakRef<platform::Button> retryButton;
    platform::WeakRef<platform::Button> quitButton;

    void ApplyState(services::ServiceState state) override;

protected:
    void ConnectButtons(bool connect) override;

private:
    void OnRetry();
    void OnQuit();
};
HF_TYPE(CheckSpaceView, "Scripts.Services.CheckSpaceView", HF_BASES(StartupGateView), .module = "Game")
HF_RECORD_DERIVED(CheckSpaceView, StartupGateView, retryButton, quitButton)

class CheckVersionView : public GateViewOf<CheckVersionController> {
    HF_TYPE_BODY(CheckVersionView)
public:
    platform::WeakRef<platform::GameObject> failureObject;
    platform::WeakRef<platform::Button> quitButton;

    void ApplyState(services::ServiceState state) override { UpdateState(state); }
    void UpdateState(services::ServiceState state);

protected:
    void ConnectButtons(bool connect) override;

private:
    void OnQuit();
};
HF_TYPE(CheckVersionView, "Scripts.Services.CheckVersionView", HF_BASES(StartupGateView), .module = "Game")
HF_RECORD_DERIVED(CheckVersionView, StartupGateView, failureObject, quitButton)

void RegisterStartupGateTypes(platform::TypeRegistry& registry);
void RegisterStartupGateComponents();

} // namespace ui
