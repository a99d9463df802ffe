#pragma once
// The panel that offers the player to sign in. It shows while the sign-in
// service is ready (Success) unless the player closed it; without a
// controller it stays hidden and its sign-in button does nothing.

#include "framework/views/IControllerHandler.h"
#include "framework/views/UIPanel.h"
#include "platform/codec/Record.h"
#include "platform/runtime/WeakRef.h"
#include "screens/profile/AuthenticationController.h"

namespace platform {
class Button;
}

namespace ui {

class AuthenticationView : public framework::UIPanel, public framework::IControllerHandler<AuthenticationController> {
    HF_TYPE_BODY(AuthenticationView)
public:
    platform::WeakRef<platform::Button> closeButton;
    platform::WeakRef<platform::Button> signInButton;

    void ListControllerHandlers(framework::ControllerHandlerList& list) override {
        list.Add<AuthenticationController>(*this);
    }
    void Initialize() override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void OnClose();
    void OnSignIn();
    platform::Connection state_;
};

HF_TYPE(AuthenticationView, "Scripts.Services.AuthenticationView", HF_BASES(framework::UIPanel), .module = "Game")
HF_RECORD_DERIVED(AuthenticationView, framework::UIPanel, closeButton, signInButton)

} // namespace ui
