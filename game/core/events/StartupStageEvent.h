#pragma once
// The start-up stage announcements of the bus; the game core publishes
// RequestTime and then Settings_Init when it is initialised.

#include "framework/events/IEvent.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

enum class StartupStage {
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

struct StartupStageEvent : framework::IEvent {
    HF_EVENT_BODY(StartupStageEvent)
    explicit StartupStageEvent(StartupStage s = StartupStage::NotSpecified) : stage(s) {}
    StartupStage stage;
};
HF_TYPE(StartupStageEvent, "Patterns.Scripts.TutorialSystem.StartupStageEvent", HF_BASES(framework::IEvent),
        .module = "Game")

} // namespace game
