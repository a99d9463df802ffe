#pragma once
// The start-up gates' controllers: each carries one gate service into the
// framework for its popup, and turns the popup's buttons into the service's
// calls. The services manager creates them with their services (listed in
// settings/service_controllers.json).

#include <optional>
#include <string>

#include "framework/models/EmptyModel.h"
#include "services/controllers/ServiceController.h"
#include "services/device/AuthenticationManagerService.h"
#include "services/device/CheckSpaceService.h"
#include "services/device/UserAgreementService.h"
#include "services/version/CheckVersionService.h"

namespace ui {

class UserAgreementController : public services::ServiceController<services::UserAgreementService, framework::EmptyModel> {
    HF_TYPE_BODY(UserAgreementController)
public:
    std::optional<std::string> AgreementLink() const;
    // Opens the terms through the platform's link opener; false without a link.
    bool OpenAgreement() const;
    void Agree();
    void Decline();
};
HF_TYPE(UserAgreementController, "Scripts.Services.UserAgreementController",
        HF_BASES(services::ServiceController<services::UserAgreementService, framework::EmptyModel>), .module = "Game")

class SignInChoiceController
    : public services::ServiceController<services::AuthenticationManagerService, framework::EmptyModel> {
    HF_TYPE_BODY(SignInChoiceController)
public:
    void PlayAsGuest();
    void SignIn();
    bool IsConnecting() const { return Service() && Service()->IsConnecting(); }
};
HF_TYPE(SignInChoiceController, "Scripts.Services.SignInChoiceController",
        HF_BASES(services::ServiceController<services::AuthenticationManagerService, framework::EmptyModel>),
        .module = "Game")

class CheckSpaceController : public services::ServiceController<services::CheckSpaceService, framework::EmptyModel> {
    HF_TYPE_BODY(CheckSpaceController)
public:
    void Retry();
    void Quit();
};
HF_TYPE(CheckSpaceController, "Scripts.Services.CheckSpaceController",
        HF_BASES(services::ServiceController<services::CheckSpaceService, framework::EmptyModel>), .module = "Game")

class CheckVersionController : public services::ServiceController<services::CheckVersionService, framework::EmptyModel> {
    HF_TYPE_BODY(CheckVersionController)
public:
    void Quit();
};
HF_TYPE(CheckVersionController, "Scripts.Services.CheckVersionController",
        HF_BASES(services::ServiceController<services::CheckVersionService, framework::EmptyModel>), .module = "Game")

} // namespace ui
