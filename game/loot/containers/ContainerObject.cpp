/*
 * Carries one use of a loot box from the player's interaction to the closing of its window.
 * Interact either calls Open at once or starts Fill, which advances the progress bar and then
 * calls Open itself. Open passes the use to the trigger, the box or the use handlers, in that
 * order of preference, and watches the window that appears. inUse_ turns away further uses until
 * HideProgress clears it, while opened_ lasts beyond the use and spares the next one the bar.
 */
#include "game/loot/containers/ContainerObject.h"

#include <cmath>

#include "game/locations/hud/InteractionProgressUI.h"
#include "game/locations/root/LocationSettings.h"
#include "game/loot/BoxTrigger.h"
#include "game/loot/BoxUI.h"
#include "game/player/PlayerMainCharacterController.h"
#include "platform/assets/Resources.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/nav/NavMeshObstacle.h"
#include "platform/runtime/Routine.h"
#include "ui/general/ITriggerUseHandler.h"
#include "ui/general/Player.h"
#include "ui/general/TriggerBase.h"
#include "ui/general/TriggerRangeHandler.h"

namespace game {

void ContainerObject::Awake() {
    // The obstacle component is what tells the two kinds apart: an object without one is treated
    // as a corpse.
    objectKind = GetComponent<platform::NavMeshObstacle>() ? InteractableKind::Box : InteractableKind::PlayerCorpse;
    trigger_ = GetComponent<general::TriggerBase>();
    // The search includes inactive children. With a maxRange of 2 the trigger radius becomes 2.25,
    // slightly wider than the interaction range.
    if (auto* range = GetGameObject().GetComponentInChildren<general::TriggerRangeHandler>(true))
        range->SetRadius(maxRange + kRangeMargin);
    FindBox();
    // Loaded once; the asset database keeps it.
    platform::Resources::Load<platform::Prefab>(kWidgetTemplate);
}

void ContainerObject::FindBox() {
    // Start calls this again after Awake; returning early here keeps a box that was unsealed in
    // between from being sealed a second time.
    if (box_.Get()) return;
    box_ = GetComponent<BoxTrigger>();
    if (BoxTrigger* box = box_.Get()) box->FirstCheck = true;
}

void ContainerObject::Start() {
    FindBox();
    if (LocationSettings* location = LocationSettings::Instance()) {
        // The location may already list this object, and a second entry is avoided by looking
        // first.
        bool listed = false;
        for (const auto& entry : location->Interactables()) listed = listed || entry.Get() == this;
        if (!listed) location->AddInteractable(*this);
    }
    BoxTrigger* box = box_.Get();
    opened_ = box && !box->FirstCheck;
}

void ContainerObject::Interact() {
    InteractableObject::Interact();
    if (inUse_) return;
    inUse_ = true;
    if (opened_) {
        Open();
        return;
    }
    BoxTrigger* box = box_.Get();
    const bool sealed = box && box->FirstCheck;
    opened_ = !sealed;
    // A sealed box with an interactionTime of 0 also opens at once, but opened_ stays false, so
    // the next use looks at the seal again.
    if (interactionTime != 0 && sealed) {
        if (fill_.IsRunning()) StopRoutine(fill_);
        fill_ = StartRoutine(Fill());
    } else {
        Open();
    }
}

void ContainerObject::Open() {
    PlayerMainCharacterController* player = PlayerMainCharacterController::Instance();
    platform::GameObject* user = player ? &player->GetGameObject() : nullptr;
    // Without a trigger of its own the box is used directly; a station without
    // a box (a workbench) is used by its own use handlers.
    if (general::TriggerBase* trigger = trigger_.Get()) {
        // The interaction brought the player into reach: in range by its own
        // measure, whether or not the player's trigger sphere has seen the box yet.
        if (!trigger->RangeHandler()) trigger->SetInRange(true);
        trigger->Use(player ? player->GetComponent<general::Player>() : nullptr);
    } else if (BoxTrigger* box = box_.Get()) {
        box->OnTriggerUsed(user);
    } else {
        for (general::ITriggerUseHandler* handler : GetGameObject().GetComponents<general::ITriggerUseHandler>()) {
            auto* behaviour = dynamic_cast<platform::Behaviour*>(handler);
            if (behaviour && !behaviour->IsActiveAndEnabled()) continue;
            // The first enabled handler that accepts the use ends the search, so one use is not
            // taken by two handlers.
            if (handler->OnTriggerUsed(user)) break;
        }
    }
    // A window shown for this use ends it when it closes.
    if (BoxTrigger* box = box_.Get(); box && box->IsOpen())
        if (BoxUI* window = box->boxUI(); window && !watchedWindow_.Get()) {
            // Remembering the window keeps repeated uses from registering the callback twice.
            watchedWindow_ = window;
            window->AddOnClosed({this, &ContainerObject::OnWindowClosed});
        }
    NotifyInteracted();
}

void ContainerObject::OnWindowClosed() {
    // Forgetting the window first lets the next Open register with it again.
    StopWatchingWindow();
    HideProgress();
}

void ContainerObject::StopWatchingWindow() {
    if (BoxUI* window = watchedWindow_.Get()) window->RemoveOnClosed({this, &ContainerObject::OnWindowClosed});
    watchedWindow_.Reset();
}

void ContainerObject::OnDestroy() {
    // The window may outlive this object, so its callback must be withdrawn before the object
    // goes.
    StopWatchingWindow();
    InteractableObject::OnDestroy();
}

void ContainerObject::PlayerBusy(bool busy) {
    if (PlayerMainCharacterController* player = PlayerMainCharacterController::Instance())
        player->SetInteractionFlag(busy);
}

void ContainerObject::HideProgress() {
    // Without a use in progress nothing is touched, so the player flags and the shared progress
    // widget are left alone. opened_ is not reset below: a finished box still opens at once, an
    // interrupted one needs the whole bar again.
    if (!inUse_) return;
    inUse_ = false;
    PlayerBusy(false);
    if (PlayerMainCharacterController* player = PlayerMainCharacterController::Instance()) player->SetInteracting(false);
    if (InteractionProgressUI* widget = InteractionProgressUI::Instance()) widget->Hide();
    if (fill_.IsRunning()) StopRoutine(fill_);
    fill_ = {};
}

platform::Routine ContainerObject::Fill() {
    InteractionProgressUI* widget = InteractionProgressUI::Instance();
    if (widget) {
        widget->Show();
        widget->PlaceOver(GetTransform().Position());
    }
    // Whole ticks, counted rather than summed: a float sum of forty 0.05 s
    // ticks falls short of 2 s and would take a forty-first.
    const int steps = tick > 0 ? static_cast<int>(std::ceil(interactionTime / tick - 1e-4f)) : 1;
    // An interaction time of 2 s at 0.05 s per tick gives 40 steps of 0.025 each; 2.02 s gives 41.
    // The bar moves before each wait, so it already stands full during the last tick.
    const float step = 1.0f / static_cast<float>(steps);
    float slider = 0;
    fillSteps_ = 0;
    if (widget) widget->SetProgress(slider);
    PlayerBusy(true);
    while (fillSteps_ < steps) {
        slider += step;
        ++fillSteps_;
        // Fetched anew at each step, since the widget can disappear while the routine waits.
        if (InteractionProgressUI* shown = InteractionProgressUI::Instance()) shown->SetProgress(slider);
        co_await platform::WaitSeconds(tick);
    }
    // Set only once the whole bar has run, so a routine stopped earlier leaves the box unopened.
    opened_ = true;
    PlayerBusy(false);
    Open();
    if (InteractionProgressUI* shown = InteractionProgressUI::Instance()) shown->Hide();
    fill_ = {};
}

} // namespace game
