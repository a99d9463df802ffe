/*
 * Runs a progress bar and a countdown, then blows up and hurts the characters inside its trigger.
 * Interact starts a single routine that goes through these stages and ends in Blast. Meanwhile the
 * trigger callbacks keep inside_ up to date, so the victims are those present at the blast, not
 * those present when the use began.
 */
#include "game/loot/containers/ExplosiveContainer.h"

#include <algorithm>
#include <cmath>

#include "game/locations/hud/InteractionProgressUI.h"
#include "game/locations/root/LocationSettings.h"
#include "game/player/BaseCharacterController.h"
#include "game/items/DamageInfo.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/Routine.h"

namespace game {
namespace {

// An unset or vanished object is skipped, so the scene objects passed here are optional.
void SetShown(const platform::WeakRef<platform::GameObject>& object, bool shown) {
    if (platform::GameObject* go = object.Get()) go->SetActive(shown);
}

} // namespace

// Not sealed and never opened through a window: nothing of the container's own wake.
void ExplosiveContainer::Awake() {}

void ExplosiveContainer::Start() {
    // No sealing and no window of its own: only the registration.
    InteractableObject::Start();
}

void ExplosiveContainer::Interact() {
    // An interactionTime of 0 turns this use off. The routine still counts as running during the
    // countdown, so another use then neither restarts nor doubles it.
    if (interactionTime == 0 || exploded_ || routine_.IsRunning()) return;
    routine_ = StartRoutine(FillAndBlast());
}

void ExplosiveContainer::OnTriggerEnter(platform::Collider& other) {
    platform::GameObject& body = other.GetGameObject();
    if (!body.CompareTag("Player") && !body.CompareTag("Enemy")) return;
    auto* character = body.GetComponent<BaseCharacterController>();
    if (!character) return;
    // Each character is listed once, so repeated enter events do not multiply the blast damage.
    for (const auto& entry : inside_)
        if (entry.Get() == character) return;
    inside_.emplace_back(character);
}

void ExplosiveContainer::OnTriggerExit(platform::Collider& other) {
    auto* character = other.GetGameObject().GetComponent<BaseCharacterController>();
    // Also drops entries whose character no longer exists.
    std::erase_if(inside_, [&](const auto& entry) { return !entry.Get() || entry.Get() == character; });
}

platform::Routine ExplosiveContainer::FillAndBlast() {
    // With an interactionTime of 1 and a tick of 0.25 this gives 4 steps. The small subtraction
    // keeps a quotient such as 4.00001 from rounding up to 5, and a tick of 0 or less gives a
    // single step.
    const int steps = tick > 0 ? static_cast<int>(std::ceil(interactionTime / tick - 1e-4f)) : 1;
    const float step = 1.0f / static_cast<float>(steps);
    float slider = 0;
    filling_ = true;
    if (InteractionProgressUI* widget = InteractionProgressUI::Instance()) {
        widget->Show();
        widget->SetProgress(0);
    }
    for (int done = 0; done < steps && filling_; ++done) {
        // The loop counts done rather than the slider, so the time to the blast is the same
        // without a widget.
        if (InteractionProgressUI* widget = InteractionProgressUI::Instance()) {
            widget->PlaceOver(GetTransform().Position());
            widget->SetProgress(slider += step);
        }
        co_await platform::WaitSeconds(tick);
    }
    // The busy flag is cleared before the countdown starts, leaving the player that time to get
    // out of the trigger.
    PlayerBusy(false);
    filling_ = false;
    SetOpened(true);
    if (InteractionProgressUI* widget = InteractionProgressUI::Instance()) widget->Hide();

    SetShown(countdownObject, true);
    co_await platform::WaitSeconds(kCountdownSeconds);
    Blast();
    routine_ = {};
}

void ExplosiveContainer::SetDestroyed() {
    SetShown(countdownObject, false);
    SetShown(afterBlastObject, true);
    // The check keeps a repeated call from making a second wreck.
    if (!wreck_.Get())
        if (platform::Prefab* wreckPrefab = wreckTemplate.Get()) {
            platform::Transform* parent = GetTransform().Parent();
            if (platform::GameObject* made = platform::Instantiate(*wreckPrefab, parent)) {
                wreck_ = made;
                // The placement object lends the wreck its position, rotation and scale and is
                // hidden below; without one the wreck stays as it was instantiated.
                if (platform::GameObject* place = placement.Get()) {
                    made->GetTransform().SetPosition(place->GetTransform().Position());
                    made->GetTransform().SetRotation(place->GetTransform().Rotation());
                    made->GetTransform().SetLocalScale(place->GetTransform().LocalScale());
                }
            }
        }
    SetShown(placement, false);
    usable = false;
    exploded_ = true;
}

void ExplosiveContainer::Blast() {
    SetShown(blastEffect, true);
    // Runs before the damage, so whatever the damage sets off already finds the container exploded
    // and unusable.
    SetDestroyed();
    // Copied first: a character's death may change who is inside.
    const std::vector<platform::WeakRef<BaseCharacterController>> inside = inside_;
    for (const auto& entry : inside) {
        BaseCharacterController* character = entry.Get();
        // Checked at each turn, because damage to an earlier character may have killed or removed
        // a later one in the copy.
        if (!character || character->GetGameObject().IsDestroyFlagged() || character->IsDead()) continue;
        character->TakeDamage({kBlastDamage, DamageType::Hit, GetGameObject().Name(), false, false});
    }
}

} // namespace game
