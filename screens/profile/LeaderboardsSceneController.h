#pragma once
// A scene's way to the leaderboards: a control of the scene calls Refresh.

#include "framework/models/EmptyModel.h"
#include "services/controllers/SceneServiceController.h"
#include "services/device/LeaderboardService.h"

namespace ui {

class LeaderboardsSceneController
    : public services::SceneServiceController<services::LeaderboardService, framework::EmptyModel> {
    HF_TYPE_BODY(LeaderboardsSceneController)
public:
    void Refresh() {
        if (auto* leaderboards = GetService()) leaderboards->Refresh();
    }
};

HF_TYPE(LeaderboardsSceneController, "Scripts.Services.LeaderboardsSceneController",
        HF_BASES(services::SceneServiceController<services::LeaderboardService, framework::EmptyModel>),
        .module = "Game")

} // namespace ui
