#include "screens/hud/actions/CraftHudButton.h"

#include "framework/events/EventManager.h"
#include "game/core/GameCore.h"
#include "game/core/events/GameEvents.h"
#include "game/core/events/TutorialHighlightEvents.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerCraftController.h"
#include "game/core/manager/GameManagerExperienceController.h"
#include "game/core/state/TutorialManager.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Log.h"
#include "ui/windows/UIWindow.h"

namespace game::hud {

namespace {

void PublishBadge() {
    if (GameManager* manager = GameManager::Instance()) manager->Blueprints().PublishCraftBadge();
}

bool HomeTutorialCompleted() {
    GameCore* core = GameCore::Instance();
    TutorialManager* tutorial = core ? core->GetTutorialManager() : nullptr;
    // Without a tutorial there is nothing to report to.
    return !tutorial || tutorial->IsHomeTutorialCompleted();
}

} // namespace

void CraftHudButton::Start() { PublishBadge(); }

void CraftHudButton::OnEnable() {
    if (GameManager* manager = GameManager::Instance())
        levelChanged_ = manager->Experience().OnLevelChanged.Connect([](std::int32_t) { PublishBadge(); });
}

void CraftHudButton::OnDisable() { levelChanged_.Disconnect(); }

void CraftHudButton::OnClick() {
    HudActionButton::OnClick();
    if (tutorialStep && !HomeTutorialCompleted()) {
        tutorialStep = false;
        if (framework::EventManager* events = Bus()) events->Publish(TutorialStepEvent(TutorialStepId::CraftButtonPressed));
    }
    if (platform::GameObject* window = platform::GameObject::Find(kWindowName))
        if (auto* ui = window->GetComponent<windows::UIWindow>()) ui->Toggle();
    if (GameManager* manager = GameManager::Instance()) {
        manager->Blueprints().ResetNewCount();
        manager->Blueprints().PublishCraftBadge();
    }
    platform::Log::Info("[Hud] Craft pressed", this);
}

} // namespace game::hud
