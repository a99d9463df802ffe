/*
 * Between the started and canceled callbacks of an action an entry sits in held_, and Update runs
 * each entry once a frame against the player singleton. Inject enables the action assets,
 * Subscribe attaches the four callbacks and Unsubscribe detaches the same four. Without a player
 * the handlers do nothing but the entries stay, so a player that appears while a key is down is
 * driven from the next frame on.
 */
#include "game/player/InputController.h"

#include <algorithm>

#include "game/player/PlayerMainCharacterController.h"
#include "game/player/PlayerMovementController.h"
#include "platform/input/InputAction.h"
#include "platform/input/InputActionAsset.h"
#include "platform/runtime/Log.h"

namespace game {

namespace {

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

} // namespace

InputController::~InputController() = default;

bool InputController::IsSet(const platform::InputActionReference& reference) {
    return !reference.asset.empty() && !reference.action.empty();
}

// Null both for an unset reference and for one whose lookup throws, so callers just skip the
// binding; the exception ends as a warning in the log.
platform::InputAction* InputController::Resolve(const platform::InputActionReference& reference) {
    if (!IsSet(reference)) return nullptr;
    try {
        return reference.Action();
    } catch (const std::exception& error) {
        platform::Log::Warning(std::string("[INPUTDBG] ") + error.what());
        return nullptr;
    }
}

void InputController::Inject() {
    ModellessSceneController::Inject();
    platform::Log::Info("[INPUTDBG] InputController.Inject assets=" + std::to_string(assets.size()) +
                        " attackRef=" + TrueFalse(IsSet(attackReference)) +
                        " triggerRef=" + TrueFalse(IsSet(triggerReference)));
    // Each asset is tried on its own: one that fails to load is logged and the rest are still
    // enabled.
    for (const std::string& name : assets) {
        try {
            platform::InputActionAsset::LoadFromSettings(name).Enable();
        } catch (const std::exception& error) {
            platform::Log::Error(std::string("[INPUTDBG] ") + error.what());
        }
    }
}

void InputController::Subscribe() {
    ModellessSceneController::Subscribe();
    platform::Log::Info(std::string("[INPUTDBG] InputController.Subscribe attackRef=") +
                        TrueFalse(IsSet(attackReference)) + " triggerRef=" + TrueFalse(IsSet(triggerReference)));
    if (platform::InputAction* attack = Resolve(attackReference)) {
        attack->started.Add({this, &InputController::StartAttackHandler});
        attack->canceled.Add({this, &InputController::StopAttackHandler});
    }
    if (platform::InputAction* trigger = Resolve(triggerReference)) {
        trigger->started.Add({this, &InputController::TriggerStarted});
        trigger->canceled.Add({this, &InputController::TriggerCanceled});
    }
}

void InputController::Unsubscribe() {
    ModellessSceneController::Unsubscribe();
    if (platform::InputAction* attack = Resolve(attackReference)) {
        attack->started.Remove({this, &InputController::StartAttackHandler});
        attack->canceled.Remove({this, &InputController::StopAttackHandler});
    }
    if (platform::InputAction* trigger = Resolve(triggerReference)) {
        trigger->started.Remove({this, &InputController::TriggerStarted});
        trigger->canceled.Remove({this, &InputController::TriggerCanceled});
    }
}

void InputController::Update() {
    // A handler may add or remove others: run over this frame's copy.
    const std::vector<Held> held = held_;
    for (Held handler : held) {
        if (handler == Held::Attack)
            AttackHeld();
        else
            Interact();
    }
}

void InputController::AddHeld(Held handler) { held_.push_back(handler); }

// Takes out only the latest matching entry. base() of a reverse iterator points one element
// further on, so it is taken from the next one: with Attack, Interact, Attack held, releasing
// attack erases index 2. A release without an entry changes nothing.
void InputController::RemoveHeld(Held handler) {
    const auto found = std::find(held_.rbegin(), held_.rend(), handler);
    if (found != held_.rend()) held_.erase(std::next(found).base());
}

void InputController::StartAttackHandler(platform::CallbackContext&) {
    platform::Log::Info("[INPUTDBG] InputController.StartAttackHandler fired");
    AddHeld(Held::Attack);
}

// The call with the flag off starts no attack; it is there to clear the player's attackHeld_,
// which TryAttack does before any of its early returns.
void InputController::StopAttackHandler(platform::CallbackContext&) {
    RemoveHeld(Held::Attack);
    if (PlayerMainCharacterController* player = PlayerMainCharacterController::Instance())
        player->TryAttack(false, true, true);
}

void InputController::AttackHeld() {
    if (PlayerMainCharacterController* player = PlayerMainCharacterController::Instance())
        player->TryAttack(true, true, true);
}

// Interacts within the callback itself, so a tap that is over before the next Update still counts
// once.
void InputController::TriggerStarted(platform::CallbackContext&) {
    Interact();
    AddHeld(Held::Interact);
}

void InputController::TriggerCanceled(platform::CallbackContext&) { RemoveHeld(Held::Interact); }

void InputController::Interact() {
    PlayerMainCharacterController* player = PlayerMainCharacterController::Instance();
    if (!player) return;
    const PlayerMovementController* movement = player->Movement();
    // The entry stays held while the stick moves, so the interaction resumes by itself once the
    // stick is let go.
    if (movement && movement->IsStickActive()) return;
    player->Interact();
    player->SetInteractionFlag(true);
}

} // namespace game
