/*
 * Drives a fixed set of HUD objects from the tutorial state in two ways. Waking switches the gated
 * parts on without looking at their feature flags; each later visibility event recomputes those
 * parts from the flags. The bus and the tutorial manager are looked up afresh on every use and
 * either may be null, and subscribed_ ties the subscription made on waking to its removal on
 * destruction.
 */
#include "screens/hud/tutorial/home/HomeTutorialUIController.h"

#include "framework/events/EventManager.h"
#include "game/core/GameCore.h"
#include "game/core/state/TutorialManager.h"
#include "platform/engine/ObjectApi.h"

namespace game::hud {
namespace {

framework::EventManager* Bus() {
    GameCore* core = GameCore::Instance();
    return core ? core->Bus() : nullptr;
}
TutorialManager* Tutorial() {
    GameCore* core = GameCore::Instance();
    return core ? core->GetTutorialManager() : nullptr;
}
void SetActive(const platform::WeakRef<platform::GameObject>& part, bool active) {
    if (platform::GameObject* go = part.Get()) go->SetActive(active);
}

}  // namespace

void HomeTutorialUIController::Awake() {
    TutorialManager* tutorial = Tutorial();
    if (tutorial && tutorial->IsHomeTutorialCompleted()) {
        // Leaves before subscribing, so subscribed_ stays false and OnDestroy has nothing to undo.
        platform::Destroy(*this);
        return;
    }
    if (framework::EventManager* bus = Bus()) {
        bus->Subscribe<ChangeTutorialUIVisibility>(this, &HomeTutorialUIController::OnChangeVisibility);
        subscribed_ = true;
    }
    // OnChangeVisibility reads the health flag, so the bar shown here also needs it set to survive
    // a later event.
    if (tutorial) tutorial->EnableHealth();
    SetActive(questsButton, true);
    SetActive(healthBar, true);
    for (const auto& part : experienceObjects) SetActive(part, true);
    SetActive(inventoryButton, true);
    SetActive(craftButton, true);
    SetActive(buildButton, true);
}

void HomeTutorialUIController::OnDestroy() {
    if (!subscribed_) return;
    if (framework::EventManager* bus = Bus())
        bus->Unsubscribe<ChangeTutorialUIVisibility>(this, &HomeTutorialUIController::OnChangeVisibility);
    subscribed_ = false;
}

void HomeTutorialUIController::OnChangeVisibility(const ChangeTutorialUIVisibility& e) {
    const TutorialManager* tutorial = Tutorial();
    // With mode true and crafting not enabled, the craft button is hidden; without a tutorial
    // manager every gated part is hidden, while otherHudObjects still follow mode.
    auto shown = [&](bool (ITutorialState::*enabled)() const) {
        return e.mode && tutorial && (tutorial->*enabled)();
    };
    SetActive(healthBar, shown(&ITutorialState::IsHealthEnabled));
    for (const auto& part : experienceObjects) SetActive(part, shown(&ITutorialState::IsExperienceEnabled));
    SetActive(inventoryButton, shown(&ITutorialState::IsInventoryEnabled));
    SetActive(questsButton, shown(&ITutorialState::IsQuestsEnabled));
    SetActive(craftButton, shown(&ITutorialState::IsCraftEnabled));
    SetActive(buildButton, shown(&ITutorialState::IsBuildEnabled));
    for (const auto& part : otherHudObjects) SetActive(part, e.mode);
}

}  // namespace game::hud
