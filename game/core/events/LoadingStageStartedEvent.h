#pragma once
// The stages of the game's start-up and first minutes, announced on the bus so
// that the analytics can follow them: the game core publishes RequestTime and
// then Settings_Init when it is initialised, the game manager's scene
// controller MainMenu_Loading when it is set up. Stages without a publisher
// stay in the enumeration so that their numbers do not move.

#include "framework/events/IEvent.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

enum class LoadingStage {
    NotSpecified = 0,
    RequestTime = 1,
    Settings_Init = 2,
    FB_Init = 3,
    LicenseAgreement = 4,
    InternetConnectionCheck = 5,
    CDN_Loading = 6,
    FreeSpaceCheck = 7,
    AssetBundlesCheck = 8,
    GP_Auth = 9,
    MainMenu_Loading = 10,
    Scene_Loading = 11,
    FirstCutscene = 12,
};

struct LoadingStageStartedEvent : framework::IEvent {
    HF_EVENT_BODY(LoadingStageStartedEvent)
    explicit LoadingStageStartedEvent(LoadingStage s = LoadingStage::NotSpecified) : stage(s) {}
    LoadingStage stage;
};
HF_TYPE(LoadingStageStartedEvent, "Patterns.Scripts.TutorialSystem.LoadingStageStartedEvent",
        HF_BASES(framework::IEvent), .module = "Game")

} // namespace game
