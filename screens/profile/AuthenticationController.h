#pragma once
// Carries the sign-in service into the framework for the sign-in panel: it
// turns the service's sign-in notices into OnConnectStateChanged (true when
// a sign-in succeeded) and starts a sign-in that may prompt the player once.

#include "framework/models/EmptyModel.h"
#include "platform/runtime/Event.h"
#include "services/controllers/ServiceController.h"
#include "services/device/AuthenticationService.h"

namespace ui {

class AuthenticationController
    : public services::ServiceController<services::AuthenticationService, framework::EmptyModel> {
    HF_TYPE_BODY(AuthenticationController)
public:
    platform::Event<bool>& OnConnectStateChanged() { return onConnectStateChanged_; }
    // Nothing raises it yet; kept for views that show a sign-in under way.
    platform::Event<bool>& OnConnecting() { return onConnecting_; }
    bool IsConnected() const { return Service() && Service()->IsAuthenticated(); }
    // Starts the sign-in and returns; the outcome arrives as OnConnectStateChanged.
    void Authorize();

protected:
    void InjectHandler() override;

private:
    platform::Connection stateConnection_;  // ends with the controller
    platform::Event<bool> onConnectStateChanged_{platform::EventErrorPolicy::LogAndContinue};
    platform::Event<bool> onConnecting_{platform::EventErrorPolicy::LogAndContinue};
};

HF_TYPE(AuthenticationController, "Scripts.Services.AuthenticationController",
        HF_BASES(services::ServiceController<services::AuthenticationService, framework::EmptyModel>),
        .module = "Game")

} // namespace ui
