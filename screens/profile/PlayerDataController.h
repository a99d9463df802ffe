#pragma once
// Carries the authentication manager into the framework for the avatar: it
// says whether the player is signed in to an account.

#include "framework/models/EmptyModel.h"
#include "services/controllers/ServiceController.h"
#include "services/device/AuthenticationManagerService.h"

namespace ui {

class PlayerDataController
    : public services::ServiceController<services::AuthenticationManagerService, framework::EmptyModel> {
    HF_TYPE_BODY(PlayerDataController)
public:
    bool IsConnected() const { return Service() && Service()->IsAuthorized(); }
};

HF_TYPE(PlayerDataController, "Scripts.Services.PlayerDataController",
        HF_BASES(services::ServiceController<services::AuthenticationManagerService, framework::EmptyModel>),
        .module = "Game")

} // namespace ui
